/*
 * Checks the page design that NavrhNahladu makes from a list of items for the designer's preview.
 * The first test reads the sections and labels of the design directly. The second passes a design
 * through Layout and looks at where a label lands on the finished page. Positions and widths are
 * in twips.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/report/Layout.h"
#include "reports/designer/Nahlad.h"

using namespace zostavy;
using namespace zostavy::navrh;
using platform::report::ReportDesign;

namespace {

// The column, alias and heading all come from n, so a label can be matched to its item by number.
Polozka polozka(int n, int t, int l, int sirka, const char* pismo) {
    Polozka p;
    p.STLPEC = QStringLiteral("PREV.X%1").arg(n);
    p.ALIAS = Alias(n);
    p.HLAVICKA = QStringLiteral("Stĺpec %1").arg(n);
    p.T = t;
    p.L = l;
    p.SIRKA = sirka;
    p.PISMO = pismo;
    return p;
}

}  // namespace

TEST(Nahlad, HeadingsAtTheirPlacesAndStyles) {
    for (bool portret : {true, false}) {
        const ReportDesign d = NavrhNahladu({}, portret, "Obec", "");
        const int w = portret ? 10200 : 15100;
        EXPECT_EQ(d.width, w);
        EXPECT_EQ(d.section("Section4").item("lblZahlavie").width, w);
        EXPECT_EQ(d.section("Section4").item("lblPodZahlavie").width, w - 100);
        EXPECT_EQ(d.section("Section2").item("Line2").width, w - 100);
        // The one element left is Line2, which is there even without items.
        EXPECT_EQ(d.section("Section2").items.size(), 1u);  // no item: no heading
        EXPECT_EQ(d.title, "DataReport1");
    }

    const struct {
        const char* pismo;
        bool bold, italic;
    } styly[] = {{"N", false, false}, {"B", true, false}, {"b", true, false}, {"I", false, true},
                 {"BI", true, true},  {"", true, true},   {"x", true, true}};
    std::vector<Polozka> polozky;
    int n = 0;
    for (const auto& s : styly) {
        ++n;
        polozky.push_back(polozka(n, 400, 1134, 1701, s.pismo));
    }
    const ReportDesign d = NavrhNahladu(polozky, true, "", "");
    for (int i = 1; i <= n; ++i) {
        // Labels are numbered from 1 in list order, so Label1 belongs to styly[0].
        const auto& l = d.section("Section2").item(QStringLiteral("Label%1").arg(i));
        // The heading stands 200 below the item's own top: 400 + 200 = 600.
        EXPECT_EQ(l.top, 600);
        EXPECT_EQ(l.left, 1134);
        EXPECT_EQ(l.width, 1701);
        EXPECT_EQ(l.height, 200);
        EXPECT_EQ(l.caption, QStringLiteral("Stĺpec %1").arg(i));
        EXPECT_EQ(l.font.bold, styly[i - 1].bold) << styly[i - 1].pismo;
        EXPECT_EQ(l.font.italic, styly[i - 1].italic) << styly[i - 1].pismo;
    }
}

TEST(Nahlad, FortyOneItemsAndAGrowingPageHeader) {
    std::vector<Polozka> polozky;
    for (int i = 1; i <= 41; ++i) polozky.push_back(polozka(i, ((i - 1) / 2) * 200, 0, 1000, "N"));
    const ReportDesign d = NavrhNahladu(polozky, false, "Záhlavie", "Podzáhlavie");
    const platform::report::Layout layout(d, std::make_shared<platform::report::TableSource>(),
                                          std::make_shared<platform::report::FontMeasurer>(),
                                          QDate(2026, 1, 1));
    ASSERT_EQ(layout.pageCount(), 1);
    // Without this flag the test would pass if Label41 were missing from the page, because the
    // position check would never run.
    bool najdeny = false;
    for (const auto& item : layout.page(0)) {
        if (item.name == "Label41") {
            najdeny = true;
            // Line 21 stands 200 + 4000 twips into the page header, under the 930-twip header.
            EXPECT_EQ(item.rect.top(), 930 + 4200);
        }
    }
    EXPECT_TRUE(najdeny);
}
