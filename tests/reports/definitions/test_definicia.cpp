/*
 * Checks the text form in which a report definition is kept, and the list of items it is built
 * from. Records are joined by | and their fields by ^. The Zapis functions write such text and the
 * Citaj functions read it back, so several cases run a value through both and compare. Failures
 * are compared by number through cisloChyby, where 0 would mean that nothing was thrown. The later
 * cases cover alias numbering, the page parameters, the join clauses and the rules by which
 * ZoznamPoloziek accepts, sorts and drops items.
 */
#include <gtest/gtest.h>

#include "platform/db/AppError.h"
#include "reports/ChybaZostavy.h"
#include "reports/definitions/Definicia.h"

using namespace zostavy;

namespace {

using testing_support::cisloChyby;

// Sets just the column, alias and table, the fields that the refusals in ItemList turn on.
Polozka polozka(const QString& stlpec, const QString& alias, const QString& tabulka) {
    Polozka p;
    p.STLPEC = stlpec;
    p.ALIAS = alias;
    p.TABULKA = tabulka;
    return p;
}

}  // namespace

TEST(Definicia, RecordsRoundTripAndShortRecordsFail) {
    EXPECT_TRUE(CitajKriteria("").empty());
    EXPECT_TRUE(CitajTriedenie("").empty());
    EXPECT_TRUE(CitajRozmiestnenie("").empty());
    EXPECT_EQ(ZapisKriteria({}), "");

    // The last record has an empty condition. It is still written with its closing ^, so it keeps
    // three fields and can be read back.
    const std::vector<Kriterium> kriteria = {{"PS", "PODN.FOBEC", "= <?>"},
                                             {"PR", "PREV.STAV", "In ('1','3')"},
                                             {"RO", "ROZH.DAT_ROZH", ""}};
    const QString k = ZapisKriteria(kriteria);
    EXPECT_EQ(k, "PS^PODN.FOBEC^= <?>|PR^PREV.STAV^In ('1','3')|RO^ROZH.DAT_ROZH^");
    const auto spat = CitajKriteria(k);
    ASSERT_EQ(spat.size(), 3u);
    EXPECT_EQ(spat[1].podmienka, "In ('1','3')");
    EXPECT_EQ(spat[2].podmienka, "");

    EXPECT_EQ(ZapisTriedenie({{"PS", "PODN.FIRMA", "ASC"}, {"PR", "PREV.OBEC", "DESC"}}),
              "PS^PODN.FIRMA^ASC|PR^PREV.OBEC^DESC");

    // A doubled separator leaves an empty record, which is too short for every reader.
    for (const char* zle : {"a||b", "PS^PODN.ICO^= 1||PS^PODN.ICO^= 2", "PS^PODN.ICO", "|"}) {
        // In the second text the first and last records are complete criteria, so the criteria
        // reader fails there on the empty middle record alone.
        EXPECT_EQ(cisloChyby([&] { CitajKriteria(zle); }), ChybaMaloPoli) << zle;
        EXPECT_EQ(cisloChyby([&] { CitajTriedenie(zle); }), ChybaMaloPoli) << zle;
        EXPECT_EQ(cisloChyby([&] { CitajRozmiestnenie(zle); }), ChybaMaloPoli) << zle;
    }
}

TEST(Definicia, LayoutRecords) {
    // The values stand in record order: column, alias, name, table, line R, position S, top T,
    // left L, width, font and heading. L may be negative, as -50 in the second item shows.
    Polozka a{"PODN.ICO", "ST0001", "IČO", "PS", 1, 1, 0, 0, 1793, "N", "IČO"};
    Polozka pc{"PorCislo", "PC", "Poradové číslo", "PC", 2, 1, 200, -50, 1400, "BI", "P.č."};
    const QString z = ZapisRozmiestnenie({a, pc});
    EXPECT_EQ(z,
              "PODN.ICO^ST0001^IČO^PS^1^1^0^0^1793^N^IČO|"
              "PorCislo^PC^Poradové číslo^PC^2^1^200^-50^1400^BI^P.č.");
    const auto spat = CitajRozmiestnenie(z);
    ASSERT_EQ(spat.size(), 2u);
    EXPECT_EQ(spat[1].L, -50);
    EXPECT_EQ(spat[1].HLAVICKA, "P.č.");
    EXPECT_EQ(spat[0].SIRKA, 1793);

    // A definition file's rows leave fields 3 to 6 empty.
    const QString imp = ZapisRozmiestnenie({a}, true);
    EXPECT_EQ(imp, "PODN.ICO^ST0001^^^^^0^0^1793^N^IČO");
    const auto impSpat = CitajRozmiestnenie(imp, true);
    EXPECT_EQ(impSpat[0].R, 0);
    EXPECT_EQ(impSpat[0].NAZOV, "");
    // Without the flag the same text still has its eleven fields, so the count passes, but the
    // empty R is then refused as a number.
    EXPECT_EQ(cisloChyby([&] { CitajRozmiestnenie(imp); }), ChybaCisla);

    // Each text has the full eleven fields, so the field count cannot be what fails. The eighth,
    // L, is in turn a letter, a fraction, empty and too large for 32 bits.
    for (const char* zle : {"A^B^C^D^1^1^0^x^1^N^H", "A^B^C^D^1^1^0^1.5^1^N^H",
                            "A^B^C^D^1^1^0^^1^N^H", "A^B^C^D^1^1^0^99999999999^1^N^H"})
        EXPECT_EQ(cisloChyby([&] { CitajRozmiestnenie(zle); }), ChybaCisla) << zle;

    EXPECT_EQ(ZapisZaklad({a, pc}), "PODN.ICO AS ST0001, PorCislo AS PC");
}

TEST(Definicia, SeparatorsAreRefusedInEveryText) {
    Polozka p{"PODN.ICO", "ST0001", "IČO", "PS", 1, 1, 0, 0, 1793, "N", "IČO"};
    // The member pointer runs the same checks on the name and on the heading.
    for (QString Polozka::*pole : {&Polozka::NAZOV, &Polozka::HLAVICKA}) {
        for (const char* zly : {"a|b", "a^b"}) {
            Polozka x = p;
            x.*pole = zly;
            EXPECT_EQ(cisloChyby([&] { ZapisRozmiestnenie({x}); }), ChybaOddelovaca) << zly;
            ZoznamPoloziek zoznam;
            // Any AppError will do here; what matters is that the refused item is not left in the
            // list.
            EXPECT_NE(cisloChyby([&] { zoznam.Pridaj(x); }), 0) << zly;
            EXPECT_EQ(zoznam.pocet(), 0);
        }
    }
    // Quotes do not protect a separator: the writer refuses it instead of escaping it, since a
    // reader would split the record there.
    EXPECT_EQ(cisloChyby([&] { ZapisKriteria({{"PS", "PODN.ICO", "= 'a|b'"}}); }), ChybaOddelovaca);
    EXPECT_EQ(cisloChyby([&] { ZapisKriteria({{"PS", "PODN.ICO", "= 2^3"}}); }), ChybaOddelovaca);
    EXPECT_EQ(cisloChyby([&] { ZapisTriedenie({{"PS", "PODN.ICO", "ASC^"}}); }), ChybaOddelovaca);
    Polozka ciarka = p;
    // ZapisZaklad joins its entries with commas, so a comma inside an alias would read as the
    // start of another entry.
    ciarka.ALIAS = "ST0001,x";
    EXPECT_EQ(cisloChyby([&] { ZapisZaklad({ciarka}); }), ChybaOddelovaca);
}

TEST(Definicia, AliasesAndParameters) {
    EXPECT_EQ(Alias(1), "ST0001");
    EXPECT_EQ(Alias(12), "ST0012");
    EXPECT_EQ(Alias(1234), "ST1234");
    // Only the last four digits are kept: 12345 gives 2345. Aliases therefore repeat after ten
    // thousand numbers.
    EXPECT_EQ(Alias(12345), "ST2345");

    qint32 pocitadlo = 0;
    EXPECT_EQ(DalsiAlias(&pocitadlo, {}), "ST0001");
    EXPECT_EQ(pocitadlo, 1);
    // Past ST9999 the digits repeat: an alias still in use is skipped.
    pocitadlo = 10000;
    // The counter moves to 10001 and 10002, whose aliases ST0001 and ST0002 are taken, and stops
    // at 10003, which gives ST0003. The skipped numbers stay used up.
    EXPECT_EQ(DalsiAlias(&pocitadlo, {"ST0001", "ST0002"}), "ST0003");
    EXPECT_EQ(pocitadlo, 10003);

    // The text holds either the width alone or all three fields. With the width alone, join is -1,
    // and writing it back must give the width alone again.
    const struct {
        const char* text;
        qint32 sirka;
        int join;
        bool porCislo;
    } pripady[] = {
        {"10200|0|True", 10200, 0, true},
        {"15100|4|False", 15100, 4, false},
        {"15100", 15100, -1, false},
    };
    for (const auto& c : pripady) {
        const Parametre p = CitajParametre(c.text);
        EXPECT_EQ(p.sirka, c.sirka) << c.text;
        EXPECT_EQ(p.join, c.join) << c.text;
        EXPECT_EQ(p.porCislo, c.porCislo) << c.text;
        EXPECT_EQ(ZapisParametre(p), c.text);
    }
    EXPECT_EQ(cisloChyby([] { CitajParametre("10200|4"); }), ChybaMaloPoli);
    EXPECT_EQ(cisloChyby([] { CitajParametre("široká"); }), ChybaCisla);
    // Empty text counts as one field that is not a number, so the error differs from that of the
    // two-field text above.
    EXPECT_EQ(cisloChyby([] { CitajParametre(""); }), ChybaCisla);

    EXPECT_EQ(FromText(4), " PODN LEFT JOIN PREV ON PODN.IDPODN = PREV.IDPODN");
    // JoinOption finds the number back from the clause, so it must undo FromText.
    EXPECT_EQ(JoinOption(FromText(6)), 6);
    EXPECT_EQ(FromText(8), "");
}

TEST(Definicia, ItemList) {
    ZoznamPoloziek rs;
    rs.OtvorPomRs();
    rs.Pridaj({"PODN.ICO", "ST0001", "IČO", "PS", 2, 1, 200, 0, 1793, "N", "IČO"});
    rs.Pridaj({"PODN.FIRMA", "ST0002", "Obchodné meno", "PS", 1, 2, 0, 2077, 1793, "N", "x"});
    rs.Pridaj({"PorCislo", "PC", "Poradové číslo", "PC", 1, 1, 0, 0, 1400, "N", "P.č."});
    // The refusals share one error number, so each item breaks a single rule: a repeated column,
    // then an alias that differs only in case, then the table code PSX.
    EXPECT_EQ(cisloChyby([&] { rs.Pridaj(polozka("PODN.ICO", "ST0009", "PS")); }), ChybaPolozky);
    EXPECT_EQ(cisloChyby([&] { rs.Pridaj(polozka("PODN.MENO", "st0002", "PS")); }), ChybaPolozky);
    EXPECT_EQ(cisloChyby([&] { rs.Pridaj(polozka("PODN.MENO", "ST0003", "PSX")); }), ChybaPolozky);
    // Sorts by line and then by position within it: PC is at 1/1, ST0002 at 1/2 and ST0001 at 2/1,
    // the reverse of the order in which they were added.
    rs.Zorad();
    EXPECT_EQ(rs.polozky()[0].ALIAS, "PC");
    EXPECT_EQ(rs.polozky()[1].ALIAS, "ST0002");
    EXPECT_EQ(rs.polozky()[2].ALIAS, "ST0001");
    ASSERT_NE(rs.NajdiAlias("PC"), nullptr);
    // Removal goes by column name and reports whether an item was found, so the second call
    // returns false.
    EXPECT_TRUE(rs.Odstran("PODN.FIRMA"));
    EXPECT_FALSE(rs.Odstran("PODN.FIRMA"));
    EXPECT_EQ(rs.pocet(), 2);
    rs.OtvorPomRs();
    EXPECT_EQ(rs.pocet(), 0);

    for (int i = 1; i <= ZoznamPoloziek::MaxPoloziek; ++i)
        rs.Pridaj(polozka(QStringLiteral("PREV.X%1").arg(i), Alias(i), "PR"));
    // The column is new, and so is ST0099 as long as the limit stays below 99, which leaves the
    // full list as the reason for the refusal.
    EXPECT_EQ(cisloChyby([&] { rs.Pridaj(polozka("PREV.Y", Alias(99), "PR")); }), ChybaPolozky);
}
