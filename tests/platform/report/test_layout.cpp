// Pagination and placement checked on the laid-out pages, with a measurer whose answers are
// known: every character 100 twips wide at the report font's 8.25 pt (in proportion to the
// size), every line 200 twips high.
#include <gtest/gtest.h>

#include <set>

#include "platform/db/AppError.h"
#include "platform/report/Layout.h"

using namespace platform::report;

namespace {

class FixedMeasurer : public TextMeasurer {
public:
    // The width has no rounding, so the expected numbers can be worked out by hand: 10 characters
    // at 8.25 pt take 1000 twips, and at half that size 500.
    double width(const FontSpec& font, const QString& text) const override {
        return 100.0 * text.size() * font.pointSize / 8.25;
    }
    int lineHeight(const FontSpec&) const override { return 200; }
};

// A page whose printable area is 3000 twips high: page 1 holds the report header (500) and the
// page header (300), the page footer (300) takes the bottom, so 9 detail bands of 200 fit on
// page 1 and 12 on every later page.
PageSetup smallPage() {
    PageSetup setup;
    setup.pageWidth = 5000;
    setup.pageHeight = 3000;
    // Without margins the printable area is the whole page, and item positions are page positions.
    setup.marginLeft = setup.marginTop = setup.marginRight = setup.marginBottom = 0;
    return setup;
}

// The section names are short forms that the tests use to reach a band. txtA, bound to column A,
// is 1000 twips wide and so holds 10 characters; tests that need another shape change their own
// copy of the design.
ReportDesign testDesign() {
    ReportDesign d = ReportDesign::banded("Test", 4000, "RH", "PH", "D", "PF", "RF");
    d.section("RH").height = 500;
    d.section("RH").add(d.label("lblTitle", 0, 0, 4000, 300, "Zoznam"));
    d.section("RH").add(d.field("lblDate", ItemKind::Date, 2000, 300, 1500, 200));
    d.section("PH").height = 300;
    d.section("PH").add(d.label("lblHead", 0, 0, 1000, 200, "Meno"));
    d.section("D").height = 200;
    d.section("D").add(d.text("txtA", 0, 0, 1000, 200, "A"));
    d.section("PF").height = 300;
    d.section("PF").add(d.label("lblFoot", 0, 100, 2000, 200, "Päta"));
    d.section("PF").add(d.field("lblPage", ItemKind::PageNumber, 3500, 100, 400, 200));
    return d;
}

// Makes a source with one column, A. Values count from 1 and layout rows from 0, so row 0 holds
// "r1".
std::shared_ptr<TableSource> rows(int count, const QString& prefix = "r") {
    std::vector<QVariantList> data;
    for (int i = 0; i < count; ++i) data.push_back({prefix + QString::number(i + 1)});
    return std::make_shared<TableSource>(QStringList{"A"}, std::move(data));
}

// Fixes the date, the measurer and the page, so that a result depends on the design and the data
// alone. The design is taken by value: a test can change its own afterwards without touching this
// layout. Errors in the design are thrown from here, as the constructor does the checking.
Layout makeLayout(ReportDesign design, std::shared_ptr<const DataSource> data) {
    return Layout(std::move(design), std::move(data), std::make_shared<FixedMeasurer>(),
                  QDate(2026, 3, 7), smallPage());
}

// A set, because a row places one item for each control in its band and would otherwise be listed
// more than once; it also puts the rows in ascending order.
std::vector<int> detailRows(const Layout& layout, int page) {
    std::set<int> found;
    for (const PlacedItem& item : layout.page(page))
        if (item.section == "D") found.insert(item.row);
    return {found.begin(), found.end()};
}

// Returns the first item of that name, or null; a negative row matches any row. The pointer leads
// into the given vector, so a vector returned by page() must be kept in a variable if the pointer
// is used beyond the same expression.
const PlacedItem* find(const std::vector<PlacedItem>& items, const QString& name, int row = -1) {
    for (const PlacedItem& item : items)
        if (item.name == name && (row < 0 || item.row == row)) return &item;
    return nullptr;
}

}  // namespace

// The number of entries is also the expected number of pages; no rows still give one page.
struct PaginationCase {
    int rows;
    std::vector<int> rowsPerPage;
};

class Pagination : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, RowsFillPagesInOrderUnderHeadersAndAboveTheFooter) {
    const auto& c = GetParam();
    const Layout layout = makeLayout(testDesign(), rows(c.rows));
    // Must end the test when it fails, as the loop indexes rowsPerPage by page.
    ASSERT_EQ(layout.pageCount(), static_cast<int>(c.rowsPerPage.size()));
    // Runs on across the pages, so a row that is lost, repeated or out of order fails at its
    // place.
    int next = 0;
    for (int p = 0; p < layout.pageCount(); ++p) {
        const auto items = layout.page(p);
        const auto found = detailRows(layout, p);
        ASSERT_EQ(static_cast<int>(found.size()), c.rowsPerPage[p]) << "page " << p + 1;
        for (int row : found) EXPECT_EQ(row, next++);
        // The report header only on the first page, the page header and footer on every page.
        EXPECT_EQ(find(items, "lblTitle") != nullptr, p == 0);
        const PlacedItem* head = find(items, "lblHead");
        ASSERT_TRUE(head);
        // Under the report header of 500 on the first page, at the very top on later ones.
        EXPECT_EQ(head->rect.top(), p == 0 ? 500 : 0);
        const PlacedItem* foot = find(items, "lblFoot");
        ASSERT_TRUE(foot);
        // The footer band starts at 3000 - 300 = 2700, and the label lies 100 below its top.
        EXPECT_EQ(foot->rect.top(), 2700 + 100);
        for (const PlacedItem& item : items)
            if (item.section == "D") {
                // QRect's bottom() is top + height - 1, so one is added to get the edge.
                EXPECT_LE(item.rect.bottom() + 1, 2700);
            }
    }
    EXPECT_EQ(next, c.rows);
}

// The counts lie on both sides of each page break. Page 1 has 2700 - 800 = 1900 twips for details,
// which is 9 whole bands, and later pages have 2700 - 300 = 2400, which is 12. So 9 and 21 rows
// fill their last page exactly, and 10 and 22 put one row on a new page.
INSTANTIATE_TEST_SUITE_P(Rows, Pagination,
                         ::testing::Values(PaginationCase{0, {0}}, PaginationCase{1, {1}},
                                           PaginationCase{9, {9}}, PaginationCase{10, {9, 1}},
                                           PaginationCase{21, {9, 12}},
                                           PaginationCase{22, {9, 12, 1}}));

TEST(Layout, FirstDetailBandStartsUnderThePageHeader) {
    const Layout layout = makeLayout(testDesign(), rows(12));
    // The report header of 500 and the page header of 300 come first. Row 9 opens page 2 at 300,
    // as only the page header is repeated there.
    EXPECT_EQ(find(layout.page(0), "txtA", 0)->rect.top(), 800);
    EXPECT_EQ(find(layout.page(0), "txtA", 8)->rect.top(), 800 + 8 * 200);
    EXPECT_EQ(find(layout.page(1), "txtA", 9)->rect.top(), 300);
    EXPECT_EQ(find(layout.page(0), "txtA", 0)->text(), "r1");
}

TEST(Layout, PageNumbersAndDateFollowTheirItemsVisibility) {
    ReportDesign design = testDesign();
    Layout numbered = makeLayout(design, rows(30));
    // 30 rows make 9 + 12 + 9.
    ASSERT_EQ(numbered.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const auto items = numbered.page(p);  // kept: find points into it
        const PlacedItem* number = find(items, "lblPage");
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text(), QString::number(p + 1));
    }
    // Day and month print without leading zeros, from the date that makeLayout passes in and not
    // from the clock.
    EXPECT_EQ(find(numbered.page(0), "lblDate")->text(), "7.3.2026");

    // Hiding the number must leave the page count as it was, since the footer band keeps its
    // height.
    design.section("PF").item("lblPage").visible = false;
    Layout plain = makeLayout(design, rows(30));
    ASSERT_EQ(plain.pageCount(), 3);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(find(plain.page(p), "lblPage"), nullptr);
}

TEST(Layout, EmptyHeadingAndFooterPrintEmptyAndTakeTheirPlace) {
    ReportDesign design = testDesign();
    // An empty caption isn't the same as a hidden item: the item is still placed, with empty text.
    design.section("RH").item("lblTitle").caption = "";
    design.section("PF").item("lblFoot").caption = "";
    const Layout layout = makeLayout(design, rows(3));
    const auto items = layout.page(0);
    ASSERT_TRUE(find(items, "lblTitle"));
    EXPECT_EQ(find(items, "lblTitle")->text(), "");
    EXPECT_EQ(find(items, "lblFoot")->text(), "");
    // The report header keeps its 500 twips, so the page header doesn't move up.
    EXPECT_EQ(find(items, "lblHead")->rect.top(), 500);
}

TEST(Layout, GrowingTextWrapsAndMovesTheItemsBelowItDown) {
    ReportDesign d = testDesign();
    Section& detail = d.section("D");
    // The band has room for txtBelow under txtA, and the line at 380 is the lowest item. The added
    // items cover both cases: one starts level with the growing item, the others below it.
    detail.height = 400;
    detail.item("txtA").canGrow = true;  // 10 characters to a line
    detail.add(d.text("txtBeside", 1100, 0, 1000, 200, "B"));
    detail.add(d.text("txtBelow", 0, 200, 1000, 200, "B"));
    detail.add(ReportDesign::line("lineAfter", 0, 380, 4000));
    auto data = std::make_shared<TableSource>(
        QStringList{"A", "B"},
        std::vector<QVariantList>{{"aaaa bbbb cccc", "x"}, {"short", "y"}, {"", "z"}});
    const Layout layout = makeLayout(d, data);
    const auto items = layout.page(0);

    const PlacedItem* grown = find(items, "txtA", 0);
    // Nine characters fit in the width of 10, and the third word would make 14, so it moves to a
    // second line. Two lines of 200 make the item 400 high, a growth of 200.
    EXPECT_EQ(grown->lines, (QStringList{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(grown->rect.height(), 400);
    EXPECT_EQ(find(items, "txtBeside", 0)->rect.top(), 800);       // beside: stays
    EXPECT_EQ(find(items, "txtBelow", 0)->rect.top(), 800 + 400);  // moved by the growth
    // 380 within the band plus the growth of 200.
    EXPECT_EQ(find(items, "lineAfter", 0)->rect.top(), 800 + 580);
    // The band grew by the same 200: the next row starts 600 lower.
    EXPECT_EQ(find(items, "txtA", 1)->rect.top(), 800 + 600);
    // Row 1 doesn't grow, so its second item keeps the designed distance of 200.
    EXPECT_EQ(find(items, "txtBelow", 1)->rect.top(), 800 + 600 + 200);
    // An empty value keeps the item's own height.
    EXPECT_EQ(find(items, "txtA", 2)->rect.top(), 800 + 600 + 400);
    EXPECT_EQ(find(items, "txtA", 2)->rect.height(), 200);
}

TEST(Layout, TextThatDoesNotGrowIsCutToItsWidthAndFirstLine) {
    auto data = std::make_shared<TableSource>(
        QStringList{"a"},
        std::vector<QVariantList>{{"Obchodné meno dlhé"}, {"prvý\r\ndruhý"}, {QVariant()}});
    const Layout layout = makeLayout(testDesign(), data);  // column found without regard to case
    const auto items = layout.page(0);
    // Ten characters of 100 twips fill the width of 1000; the cut may fall inside a word.
    EXPECT_EQ(find(items, "txtA", 0)->text(), "Obchodné m");
    // Only the text before the line break is printed, though the rest would fit in the width.
    EXPECT_EQ(find(items, "txtA", 1)->text(), "prvý");
    EXPECT_EQ(find(items, "txtA", 2)->text(), "");
}

TEST(Layout, ItemMarkedToShrinkPrintsItsWholeTextSmaller) {
    ReportDesign d = testDesign();
    d.section("D").item("txtA").shrinkToFit = true;
    // " 100000." has 8 characters and takes 800 twips at 8.25 pt. In proportion 500 / 800 * 8.25 =
    // 5.16 pt would fit, and the size taken is 5.0. The 40 characters of the last row would need
    // about 1 pt, so they stop at half size, where 50 twips a character leave room for 10.
    d.section("D").item("txtA").width = 500;  // 5 characters at full size
    auto data = std::make_shared<TableSource>(
        QStringList{"A"}, std::vector<QVariantList>{{" 1."}, {" 100000."}, {QString(40, 'x')}});
    const auto items = makeLayout(d, data).page(0);
    EXPECT_EQ(find(items, "txtA", 0)->font.pointSize, 8.25);
    EXPECT_EQ(find(items, "txtA", 1)->text(), " 100000.");
    EXPECT_EQ(find(items, "txtA", 1)->font.pointSize, 5.0);
    EXPECT_EQ(find(items, "txtA", 2)->font.pointSize, 8.25 / 2);  // never below half, then cut
    EXPECT_EQ(find(items, "txtA", 2)->text(), QString(10, 'x'));
}

// Real fonts round their advances at each size, so a text is not exactly narrower in proportion
// to a smaller size: the shrunk size is measured before it is taken.
TEST(Layout, ShrunkSizeIsMeasuredNotOnlyReckoned) {
    // Adds 30 twips to each text below full size, so that a size reckoned by proportion alone
    // comes out too wide.
    class RoundingMeasurer : public FixedMeasurer {
    public:
        double width(const FontSpec& font, const QString& text) const override {
            return FixedMeasurer::width(font, text) + (font.pointSize < 8.25 ? 30 : 0);
        }
    };
    ReportDesign d = testDesign();
    d.section("D").item("txtA").shrinkToFit = true;
    d.section("D").item("txtA").width = 500;
    auto data = std::make_shared<TableSource>(QStringList{"A"},
                                              std::vector<QVariantList>{{" 100000."}, {" 10."}});
    const Layout layout(d, data, std::make_shared<RoundingMeasurer>(), QDate(2026, 3, 7),
                        smallPage());
    const auto items = layout.page(0);
    // In proportion 5 pt (484.8 + 30 twips, too wide); 4.75 pt fits (460.6 + 30).
    EXPECT_EQ(find(items, "txtA", 0)->text(), " 100000.");
    EXPECT_EQ(find(items, "txtA", 0)->font.pointSize, 4.75);
    EXPECT_EQ(find(items, "txtA", 1)->font.pointSize, 8.25);  // what fits keeps its size
}

TEST(Layout, BandTallerThanAPageContinuesOnTheNextPagesLineByLine) {
    ReportDesign d = testDesign();
    // txtA grows while txtAfter, bound to the same column, lies below it and must come after its
    // last line.
    d.section("D").item("txtA").canGrow = true;
    d.section("D").add(d.text("txtAfter", 0, 200, 1000, 200, "A"));
    QStringList words;
    // Each word has 7 characters, and two with a blank would need 15, more than the 10 that fit.
    // So each word gets its own line, and the printed lines can be compared with the list of
    // words.
    for (int i = 0; i < 30; ++i) words << QStringLiteral("slovo%1").arg(i, 2, 10, QChar('0'));
    auto data = std::make_shared<TableSource>(
        QStringList{"A"}, std::vector<QVariantList>{{"pred"}, {words.join(' ')}, {"po"}});
    const Layout layout = makeLayout(d, data);

    // 30 lines of 200 = 6000 twips: more than a page; the band starts on a page of its own.
    QStringList printed;
    // Counts the pages on which the long item prints something, once per page however many pieces
    // lie there.
    int pagesOfRow1 = 0;
    for (int p = 0; p < layout.pageCount(); ++p) {
        bool here = false;
        for (const PlacedItem& item : layout.page(p)) {
            if (item.section == "D") {
                // The continued pieces must stay above the footer too.
                EXPECT_LE(item.rect.bottom() + 1, 2700) << "page " << p;
            }
            if (item.name == "txtA" && item.row == 1) {
                printed << item.lines;
                here = true;
            }
        }
        pagesOfRow1 += here;
    }
    EXPECT_EQ(printed, words);
    // A later page has room for 12 lines, so 30 lines need 12 + 12 + 6.
    EXPECT_EQ(pagesOfRow1, 3);
    // Page 1 still has space after row 0, but the tall band isn't started in it.
    EXPECT_EQ(detailRows(layout, 0), (std::vector<int>{0}));
    EXPECT_EQ(detailRows(layout, layout.pageCount() - 1).back(), 2);
}

TEST(Layout, ItemTallerThanAPageIsCutAndThePaginationEnds) {
    ReportDesign d = testDesign();
    // Fixed items of 7000 twips, each far taller than the 2400 a page offers, and with no lines at
    // which to break.
    d.section("D").height = 7000;
    d.section("D").item("txtA").height = 7000;
    const Layout layout = makeLayout(d, rows(2));
    // Only bounds are checked: the tall rows must spread over several pages, and the count must
    // stay small, which shows that each page makes progress.
    EXPECT_GE(layout.pageCount(), 4);
    EXPECT_LE(layout.pageCount(), 8);
}

TEST(Layout, LongPaginationReportsItsRowsAndLaysOutTheSame) {
    // The caller hears of the rows done at every step, and the pages do not depend on it.
    ReportDesign d = testDesign();
    // Growing text makes each band's height depend on its data: "riadok s textom 1" needs two
    // lines, so the rows have to be measured during pagination.
    d.section("D").item("txtA").canGrow = true;
    std::vector<std::pair<int, int>> calls;
    const Layout watched(d, rows(200, "riadok s textom "), std::make_shared<FixedMeasurer>(),
                         QDate(2026, 3, 7), smallPage(),
                         [&](int done, int total) { calls.emplace_back(done, total); });
    // A call comes after every 64 rows. 4 * 64 is beyond 200, so 192 is the last one, and there is
    // no closing call with the full count. The list is complete before any page is asked for, so
    // the calls come from the constructor.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{64, 200}, {128, 200}, {192, 200}}));
    const Layout plain = makeLayout(d, rows(200, "riadok s textom "));
    ASSERT_EQ(watched.pageCount(), plain.pageCount());
    for (int page = 0; page < plain.pageCount(); ++page) {
        const auto a = watched.page(page);
        const auto b = plain.page(page);
        // Ends the test on a difference, since the loop indexes both lists by the same number.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].rect, b[i].rect);
            EXPECT_EQ(a[i].lines, b[i].lines);
        }
    }
}

TEST(Layout, BandReachesDownToItsLowestVisibleItem) {
    ReportDesign d = testDesign();
    // The line makes the band deeper than its stated height, as otherwise the first detail row
    // would be printed across it.
    d.section("PH").add(ReportDesign::line("lineUnder", 0, 450, 4000));  // below the 300 height
    const Layout layout = makeLayout(d, rows(2));
    const auto items = layout.page(0);
    EXPECT_EQ(find(items, "lineUnder")->rect.top(), 500 + 450);
    // Compared without an exact position: the test asks only that the row starts below the line.
    EXPECT_GT(find(items, "txtA", 0)->rect.top(), 500 + 450);

    d.section("PH").item("lineUnder").visible = false;  // hidden: no room, not printed
    const Layout hidden = makeLayout(d, rows(2));
    EXPECT_EQ(find(hidden.page(0), "lineUnder"), nullptr);
    // Back at 500 + 300, the designed heights alone.
    EXPECT_EQ(find(hidden.page(0), "txtA", 0)->rect.top(), 800);
}

TEST(Layout, ErrorsOfTheDesignAreReportedNotLaidOut) {
    ReportDesign unknown = testDesign();
    unknown.section("D").add(unknown.text("txtX", 0, 0, 100, 200, "NEZNAMY"));
    // Hidden, so it would never be printed; its column is checked all the same.
    unknown.section("D").item("txtX").visible = false;
    try {
        makeLayout(unknown, rows(1));
        FAIL() << "an unknown bound column must be an error";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.number(), 3265);
    }

    ReportDesign crowded = testDesign();
    // 2800 and the footer's 300 exceed the page's 3000, so no detail band could ever be placed.
    // This must be an error and not an endless run of pages.
    crowded.section("PH").height = 2800;  // header and footer fill the page
    EXPECT_THROW(makeLayout(crowded, rows(1)), platform::AppError);

    // Asking for an unknown section or item throws and doesn't create one, so a misspelt name in a
    // report shows at once.
    EXPECT_THROW(testDesign().section("Section9"), platform::AppError);
    EXPECT_THROW(testDesign().section("D").item("Text99"), platform::AppError);
}

TEST(Layout, A4FitsTheDesignWidthsUprightAndOnItsSide) {
    // A4 is about 11906 twips wide and 16838 high, at 1440 to the inch. The left and right margins
    // together may therefore take about 1700 twips in either position before a design of these
    // widths no longer fits.
    EXPECT_GE(PageSetup::a4(Orientation::Portrait).bodyWidth(), 10200);
    EXPECT_GE(PageSetup::a4(Orientation::Landscape).bodyWidth(), 15100);
    EXPECT_GT(PageSetup::a4(Orientation::Portrait).bodyHeight(),
              PageSetup::a4(Orientation::Landscape).bodyHeight());
}

TEST(DisplayText, ValuesPrintInSlovakForms) {
    // A null prints as nothing, so an empty database field leaves its place blank.
    EXPECT_EQ(displayText(QVariant()), "");
    EXPECT_EQ(displayText(QDate(2003, 12, 31)), "31.12.2003");
    // The hour has no leading zero, while minutes and seconds have two digits, and the seconds
    // print even when they are zero.
    EXPECT_EQ(displayText(QTime(8, 5)), "8:05:00");
    EXPECT_EQ(displayText(2.5), "2,5");
    // A whole number held as a double prints without decimals, grouping or an exponent.
    EXPECT_EQ(displayText(1234567.0), "1234567");
    // A logical value prints as a word, not as 1 or "true".
    EXPECT_EQ(displayText(true), "Áno");
    EXPECT_EQ(displayText(42), "42");
}
