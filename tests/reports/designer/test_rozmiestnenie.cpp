/*
 * Checks how items are placed on the page, edited as rows of text and tested against the page
 * width. RozmXPoloziek sets positions in twips, RiadkyRozmiestnenia shows them as text in
 * millimetres, and UlozRozmiestnenie turns edited rows back into twips. OrezZlava and OrezSirku
 * cut typed values to the page, and KontrolaSirkyPoloziek reports what does not fit.
 */
#include <gtest/gtest.h>

#include "platform/db/AppError.h"
#include "reports/designer/Navrh.h"
#include "reports/designer/Rozmiestnenie.h"
#include "reports/sql/Zostava.h"

using namespace zostavy;
using namespace zostavy::navrh;

namespace {

// Leaves line, position and width unset, so that the placement under test has to supply them.
ZoznamPoloziek polozky(int n) {
    ZoznamPoloziek rs;
    rs.OtvorPomRs();
    for (int i = 1; i <= n; ++i) {
        Polozka p;
        p.STLPEC = QStringLiteral("PREV.X%1").arg(i);
        p.ALIAS = Alias(i);
        p.NAZOV = QStringLiteral("Položka %1").arg(i);
        p.TABULKA = QStringLiteral("PR");
        rs.Pridaj(p);
    }
    return rs;
}

}  // namespace

TEST(Rozmiestnenie, AutomaticPlacement) {
    const struct {
        qint32 strana;
        // Left offsets in millimetres of the five places on a line. In portrait each place is 32
        // wide and the next begins 37 further on, give or take rounding, which leaves a gap of
        // about 5.
        int zlava[5];
        int sirka;
    } strany[] = {{SirkaNaVysku, {0, 37, 73, 110, 147}, 32},
                  {SirkaNaSirku, {0, 54, 108, 162, 216}, 49}};
    for (const auto& s : strany) {
        // One item, a full line, the first item of a second line and the first of a third.
        for (int n : {1, 5, 6, 11}) {
            ZoznamPoloziek rs = polozky(n);
            RozmXPoloziek(rs, SirkaPolozky(s.strana));
            const auto riadky = RiadkyRozmiestnenia(rs);
            ASSERT_EQ(static_cast<int>(riadky.size()), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(riadky[i].riadok, QString::number(i / 5 + 1)) << n << " " << i;
                EXPECT_EQ(riadky[i].zlava, QString::number(s.zlava[i % 5])) << n << " " << i;
                EXPECT_EQ(riadky[i].sirka, QString::number(s.sirka));
                EXPECT_EQ(riadky[i].pismo, "Normálne");
            }
            EXPECT_TRUE(KontrolaSirkyPoloziek(rs, s.strana).ok);
            EXPECT_TRUE(KontrolaSirkyPoloziek(rs, s.strana).riadky.isEmpty());
        }
    }
    // Items added after the layout began start on a fresh line.
    ZoznamPoloziek rs = polozky(2);
    RozmXPoloziek(rs, 1793);
    Polozka nova;
    nova.STLPEC = "PODN.ICO";
    nova.ALIAS = "ST0099";
    rs.Pridaj(nova);
    RozmXPoloziek(rs, 1793);
    EXPECT_EQ(rs.polozky().back().R, 2);
    EXPECT_EQ(rs.polozky().back().S, 1);
    EXPECT_EQ(rs.polozky().back().T, 200);
}

TEST(Rozmiestnenie, ClampsAndWriteBack) {
    const QLocale sk(QLocale::Slovak);
    // The left offset is kept between 0 and the page width, and the item width between 2 and the
    // page width: 180 mm in portrait, 266 in landscape. Text that is not a number gives the lower
    // bound. The Slovak locale reads 1,5 as a decimal.
    const struct {
        const char* text;
        qint32 strana;
        const char* zlava;
        const char* sirka;
    } pripady[] = {
        {"-5", SirkaNaVysku, "0", "2"},      {"abc", SirkaNaVysku, "0", "2"},
        {"500", SirkaNaVysku, "180", "180"}, {"500", SirkaNaSirku, "266", "266"},
        {"1", SirkaNaVysku, "1", "2"},       {"x", SirkaNaVysku, "0", "2"},
        {"1,5", SirkaNaVysku, "1,5", "1,5"}, {"37", SirkaNaVysku, "37", "37"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(OrezZlava(p.text, p.strana, sk), p.zlava) << p.text;
        EXPECT_EQ(OrezSirku(p.text, p.strana, sk), p.sirka) << p.text;
    }

    ZoznamPoloziek rs = polozky(2);
    RozmXPoloziek(rs, 1793);
    auto riadky = RiadkyRozmiestnenia(rs);
    riadky[0].riadok = "3";
    riadky[0].zlava = "12,5";
    riadky[0].sirka = "40,5";
    riadky[0].pismo = "Tučné kurzíva";
    riadky[0].hlavicka = "Nová";
    riadky[1].riadok = "";  // a faulty row: nothing at all is written back
    // Row 0 is valid and comes before the faulty one, so its line stays unchanged only if every
    // row is checked before the first is stored.
    const ZoznamPoloziek pred = rs;
    EXPECT_THROW(UlozRozmiestnenie(rs, riadky, sk), platform::AppError);
    EXPECT_EQ(rs.polozky()[0].R, pred.polozky()[0].R);
    riadky[1].riadok = "1";
    UlozRozmiestnenie(rs, riadky, sk);
    const Polozka& p = rs.polozky()[0];
    EXPECT_EQ(p.R, 3);
    EXPECT_EQ(p.S, 1);  // the position stays
    EXPECT_EQ(p.T, 400);
    // A millimetre is 1440 / 25.4 twips, so 12.5 mm is 708.66, rounded to 709, and 40.5 mm is
    // 2296.
    EXPECT_EQ(p.L, 709);
    EXPECT_EQ(p.SIRKA, 2296);
    EXPECT_EQ(p.PISMO, "BI");
    EXPECT_EQ(p.HLAVICKA, "Nová");
    // A separator in a heading would break the saved record, so it is refused here as well.
    riadky[1].hlavicka = "a|b";
    EXPECT_THROW(UlozRozmiestnenie(rs, riadky, sk), platform::AppError);
}

TEST(Rozmiestnenie, WidthCheck) {
    ZoznamPoloziek rs = polozky(3);
    RozmXPoloziek(rs, 1793);
    auto& v = rs.polozky();
    // Line 1: two wide items, each on the page: the line message only.
    v[0].SIRKA = 5000;
    v[1].L = 5000;
    v[1].SIRKA = 5190;
    v[2].R = 2;
    KontrolaSirky k = KontrolaSirkyPoloziek(rs, SirkaNaVysku);
    EXPECT_TRUE(k.ok);
    ASSERT_EQ(k.riadky.size(), 1);
    EXPECT_EQ(k.riadky[0], "Celková šírka stĺpcov v 1. riadku je väčšia ako šírka papiera!");
    // Left 150 mm and 40 mm wide reaches past the page.
    v[2].L = zostavy::MmNaTwip(150);
    // Together 190 mm, about 10770 twips against 10200. An item past the page makes ok false, and
    // the message names it by NAZOV.
    v[2].SIRKA = zostavy::MmNaTwip(40);
    k = KontrolaSirkyPoloziek(rs, SirkaNaVysku);
    EXPECT_FALSE(k.ok);
    ASSERT_EQ(k.polozky.size(), 1);
    EXPECT_EQ(k.polozky[0],
              "Šírka položky Položka 3 a jej umiestnenie zľava presahuje šírku "
              "strany!\n               Zmente nastavenie položky");
    // Left 180 mm always fails, whatever the width.
    v[2].L = zostavy::MmNaTwip(180);
    v[2].SIRKA = zostavy::MmNaTwip(2);
    EXPECT_FALSE(KontrolaSirkyPoloziek(rs, SirkaNaVysku).ok);
}
