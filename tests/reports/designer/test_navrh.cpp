/*
 * Checks the rules behind the report designer's steps without opening its window. Steps are
 * numbered from 0. The tests cover when a step may be left and which buttons it enables, how items
 * and the row-number item enter the list, how ordering keys are added and moved, and how database
 * type names become captions.
 */
#include <gtest/gtest.h>

#include "reports/designer/Navrh.h"

using namespace zostavy;
using namespace zostavy::navrh;

TEST(Navrh, StepChecksAndButtons) {
    // A null chyba means that the step may be left. The name matters at step 0 and the number of
    // chosen items at step 1; steps 2 and 4 pass with neither.
    const struct {
        int krok;
        const char* nazov;
        int vybrane;
        const char* chyba;
    } pripady[] = {
        {0, "", 0, "Zadajte názov tlačovej zostavy!"},
        {0, "   ", 0, nullptr},  // blanks are a name
        {0, "Zoznam", 0, nullptr},
        {1, "", 0, "Zvoľte vybrané položky pre tlačovú zostavu!"},
        {1, "", 1, nullptr},
        {2, "", 0, nullptr},
        {4, "", 0, nullptr},
    };
    for (const auto& p : pripady) {
        const auto chyba = ChybaOdchodu(p.krok, QString::fromUtf8(p.nazov), p.vybrane);
        if (p.chyba)
            EXPECT_EQ(chyba.value_or(QString()), QString::fromUtf8(p.chyba)) << p.krok;
        else
            EXPECT_FALSE(chyba.has_value()) << p.krok << " " << p.nazov;
    }
    // The columns are back, next, save and preview. Save waits for the last step, while preview is
    // already open at step 4.
    const bool tlacidla[6][4] = {{false, true, false, false}, {true, true, false, false},
                                 {true, true, false, false},  {true, true, false, false},
                                 {true, true, false, true},   {true, false, true, true}};
    for (int k = 0; k < 6; ++k) {
        const Tlacidla t = StavTlacidiel(k);
        EXPECT_EQ(t.naspat, tlacidla[k][0]) << k;
        EXPECT_EQ(t.dalej, tlacidla[k][1]) << k;
        EXPECT_EQ(t.ulozit, tlacidla[k][2]) << k;
        EXPECT_EQ(t.nahlad, tlacidla[k][3]) << k;
    }
    EXPECT_EQ(SirkaPolozky(SirkaNaVysku), 1793);
    EXPECT_EQ(SirkaPolozky(SirkaNaSirku), 2773);
    // The heading counts from 1, so step 3 is shown as 4.
    EXPECT_EQ(NadpisKroku(3), "  4. Určenie kritérií výberu  ");
}

TEST(Navrh, RowNumberItemAndNewItems) {
    ZoznamPoloziek rs;
    rs.OtvorPomRs();
    // The counter has to carry on from the aliases already in use: 5 becomes 6 and gives ST0006.
    qint32 pocitadlo = 5;  // a reopened report with ST0001..ST0005
    rs.Pridaj(NovaPolozka(&pocitadlo, rs, "PS", "IČO", "PODN.ICO"));
    const Polozka& p = rs.polozky().back();
    EXPECT_EQ(p.ALIAS, "ST0006");
    EXPECT_EQ(p.NAZOV, "IČO");
    EXPECT_EQ(p.HLAVICKA, "IČO");
    EXPECT_EQ(p.TABULKA, "PS");
    // Zero for the line and the width marks an item that has not been placed yet.
    EXPECT_EQ(p.R, 0);
    EXPECT_EQ(p.SIRKA, 0);
    EXPECT_EQ(p.PISMO, "N");

    PridaniePorCisla(rs, true);
    // Asking again must not add a second one: the count stays at two, IČO and the row number.
    PridaniePorCisla(rs, true);
    EXPECT_EQ(rs.pocet(), 2);
    Polozka* pc = rs.NajdiAlias("PC");
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->STLPEC, "PorCislo");
    EXPECT_EQ(pc->HLAVICKA, "P.č.");
    EXPECT_EQ(pc->SIRKA, 1400);
    // Marks the present item, so that the check after removing and adding it again can tell a new
    // item from the old one. The item is looked up afresh there because pc pointed at the removed
    // one.
    pc->R = 3;
    PridaniePorCisla(rs, false);
    EXPECT_EQ(rs.NajdiAlias("PC"), nullptr);
    PridaniePorCisla(rs, true);
    EXPECT_EQ(rs.NajdiAlias("PC")->R, 0);  // a fresh, unplaced item
    EXPECT_EQ(rs.pocet(), 2);
}

TEST(Navrh, OrderingKeys) {
    std::vector<KlucTriedenia> k;
    EXPECT_TRUE(PridajKluc(k, {"PS", "Obchodné meno", "PODN.FIRMA", true}));
    EXPECT_FALSE(PridajKluc(k, {"PS", "Obchodné meno", "PODN.FIRMA", true}));
    // The same caption is accepted for another column, so the caption is not what makes a key a
    // duplicate.
    EXPECT_TRUE(PridajKluc(k, {"PR", "Obchodné meno", "PREV.NAZOV", true}));
    EXPECT_TRUE(PridajKluc(k, {"PS", "IČO", "PODN.ICO", false}));
    // The first key cannot move up nor the last one down; both calls return false.
    EXPECT_FALSE(PosunKluc(k, 0, -1));
    EXPECT_FALSE(PosunKluc(k, 2, 1));
    EXPECT_TRUE(PosunKluc(k, 2, -1));
    EXPECT_EQ(ZapisTriedenie(ZaznamyTriedenia(k)),
              "PS^PODN.FIRMA^ASC|PS^PODN.ICO^DESC|PR^PREV.NAZOV^ASC");
}

TEST(Navrh, TypeNames) {
    const struct {
        const char* typ;
        const char* nazov;
    } pripady[] = {
        {"INTEGER", "Celé číslo"},
        {"integer", "Celé číslo"},
        {"double precision", "Desatinné číslo"},
        {"REAL", "Desatinné číslo"},
        {"DATE", "Dátum, čas"},
        {"time without time zone", "Dátum, čas"},
        {"BOOLEAN", "True/False"},
        {"character varying", "Text"},
        {"TEXT", "Text"},
        {"numeric", ""},
        {"smallint", ""},
        {"", ""},
    };
    // Letter case does not matter, and dates and times share one caption. Names without a caption,
    // such as numeric and smallint, give empty text instead of an error.
    for (const auto& p : pripady)
        EXPECT_EQ(DatovyTyp(TypovyKod(QString::fromUtf8(p.typ))), QString::fromUtf8(p.nazov))
            << p.typ;
}
