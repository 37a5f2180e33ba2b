// Printing a designed report: the template's geometry as set for a print, checked on the laid-out
// page; the running number; and the whole print on both engines through the modal preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "core/progress/frmPriebeh.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "reports/print/TlacZostavy.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/WhenModal.h"

using platform::report::Layout;
using platform::report::PlacedItem;
using platform::report::ReportDesign;
using namespace zostavy;
using namespace zostavy::tlac;

namespace {

class FixedMeasurer : public platform::report::TextMeasurer {
public:
    double width(const platform::report::FontSpec&, const QString& t) const override {
        return 100.0 * t.size();
    }
    int lineHeight(const platform::report::FontSpec&) const override { return 200; }
};

// Builds one item of a report's layout. STLPEC is the same "PODN.X" for all, since these tests
// find the data by ALIAS: a field prints the column of the row source, or of the query, that bears
// the alias.
Polozka polozka(const QString& alias, qint32 t, qint32 l, qint32 sirka, const QString& pismo,
                const QString& hlavicka) {
    Polozka p;
    p.STLPEC = QStringLiteral("PODN.X");
    p.ALIAS = alias;
    p.T = t;
    p.L = l;
    p.SIRKA = sirka;
    p.PISMO = pismo;
    p.HLAVICKA = hlavicka;
    return p;
}

// Two lines: two items on the first, one on the second.
std::vector<Polozka> dveRiadky() {
    return {polozka("ST0001", 0, 0, 2000, "N", "Obchodné meno"),
            polozka("ST0002", 0, 2284, 1500, "B", "IČO"), polozka("PC", 200, 0, 600, "BI", "P.č.")};
}

// Gives n rows under the three aliases that dveRiadky uses. Row 0 is "Firma 1", "0", 1 and row 1
// is "Firma 2", "1", 2, so the three columns can be told apart by their values. PC is a number
// here, the other two are texts.
std::shared_ptr<platform::report::TableSource> riadky(int n) {
    std::vector<QVariantList> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({QStringLiteral("Firma %1").arg(i + 1), QStringLiteral("%1").arg(i), i + 1});
    return std::make_shared<platform::report::TableSource>(QStringList{"ST0001", "ST0002", "PC"},
                                                           std::move(rows));
}

// Finds a placed item by name and row; the default row -1 is that of items outside the detail
// rows, such as headings and lines of the page header. Null means that the item was not placed on
// the page. The pointer leads into the vector given, so a vector made within a call serves only
// until the end of that statement.
const PlacedItem* najdi(const std::vector<PlacedItem>& items, const QString& name, int row = -1) {
    for (const PlacedItem& i : items)
        if (i.name == name && i.row == row) return &i;
    return nullptr;
}

// Lays the design out with the fixed measurer and a fixed print date, 4 May 2026, which the date
// field must show as "4.5.2026" whatever day the tests run.
Layout rozloz(const ReportDesign& d, int n = 2) {
    return Layout(d, riadky(n), std::make_shared<FixedMeasurer>(), QDate(2026, 5, 4));
}

}  // namespace

// Works out the geometry for items on two lines, T 0 and T 200. Headings start 200 below the top
// of the page header, so they stand at 200 and 400. Fields start at the top of their row: two
// lines of 200 and 50 more make the row 450 high, with its line at 425.
TEST(NavrhTlace, TwoLinesPortraitAsThePartPlacesThem) {
    const ReportDesign d = NavrhTlace(dveRiadky(), SirkaNaVysku, VolbyTlace{}, "Obec");
    EXPECT_EQ(d.orientation, platform::report::Orientation::Portrait);
    EXPECT_EQ(d.section("Section2").height, 600);
    EXPECT_EQ(d.section("Section1").height, 450);

    const auto items = rozloz(d).page(0);
    const int ph = 1185;  // the page header starts under the report header
    EXPECT_EQ(najdi(items, "Label1")->rect.top(), ph + 200);
    EXPECT_EQ(najdi(items, "Label3")->rect.top(), ph + 400);
    EXPECT_EQ(najdi(items, "Label2")->rect.left(), 2284);
    // Label2 does not keep its SIRKA of 1500. It takes what remains of the page width to the right
    // of its L of 2284, less 50.
    EXPECT_EQ(najdi(items, "Label2")->rect.width(), SirkaNaVysku - 2284 - 50);
    const PlacedItem* line1 = najdi(items, "Line1");
    EXPECT_EQ(line1->rect.top(), ph + 650);  // under the headings, below the band's 600
    EXPECT_EQ(line1->rect.width(), 10150);
    const int row0 = najdi(items, "Text1", 0)->rect.top();
    // The top of the first row is read from the page rather than fixed, and what follows is
    // measured from it, so only distances within and between rows are checked: the second row
    // starts 450 below the first.
    EXPECT_GT(row0, line1->rect.top());
    EXPECT_EQ(najdi(items, "Text3", 0)->rect.top(), row0 + 200);
    EXPECT_EQ(najdi(items, "Line3", 0)->rect.top(), row0 + 425);
    EXPECT_EQ(najdi(items, "Text1", 1)->rect.top(), row0 + 450);
    EXPECT_EQ(najdi(items, "Text1", 0)->text(), "Firma 1");
    EXPECT_EQ(najdi(items, "Text3", 1)->text(), "2");
    // Slots without an item print nothing.
    EXPECT_EQ(najdi(items, "Text4", 0), nullptr);
    EXPECT_EQ(najdi(items, "Label4"), nullptr);
    EXPECT_EQ(najdi(items, "lblDatum")->text(), "4.5.2026");
    EXPECT_EQ(najdi(items, "lblVlastnik")->text(), "Obec");
    EXPECT_EQ(najdi(items, "lblCislaStr")->text(), "1");
}

// Checks that parts at the right edge follow the page width of 15100: the date starts 1500 before
// the edge (13600), the page number 500 before it (14600), and the second header line and both
// rules end 50 short of it (15050). The body of the page set up for printing must hold the whole
// width.
TEST(NavrhTlace, LandscapeMeasuresFromTheWholeWidth) {
    const ReportDesign d = NavrhTlace(dveRiadky(), SirkaNaSirku, VolbyTlace{}, "");
    EXPECT_EQ(d.orientation, platform::report::Orientation::Landscape);
    EXPECT_EQ(d.width, 15100);
    EXPECT_EQ(d.section("Section4").item("lblDatum").left, 13600);
    EXPECT_EQ(d.section("Section4").item("lblZahlavie").width, 15100);
    EXPECT_EQ(d.section("Section4").item("lblPodZahlavie").width, 15050);
    EXPECT_EQ(d.section("Section3").item("lblCislaStr").left, 14600);
    EXPECT_EQ(d.section("Section2").item("Line1").width, 15050);
    EXPECT_EQ(d.section("Section1").item("Line3").width, 15050);
    EXPECT_GE(rozloz(d).pageSetup().bodyWidth(), 15100);
}

// A style code turns off what it does not name, and only when it is one of the known codes in
// capitals. "B" leaves bold alone, "N" leaves neither, while "x" and the small "b" match nothing
// and keep both bold and italic.
TEST(NavrhTlace, StyleCodesSwitchBoldAndItalicOff) {
    const struct {
        const char* pismo;
        bool bold, italic;
    } cases[] = {{"N", false, false}, {"B", true, false}, {"I", false, true},
                 {"BI", true, true},  {"x", true, true},  {"b", true, true}};
    for (const auto& c : cases) {
        const ReportDesign d = NavrhTlace({polozka("ST0001", 0, 0, 1000, c.pismo, "H")},
                                          SirkaNaVysku, VolbyTlace{}, "");
        const auto& f = d.section("Section1").item("Text1").font;
        EXPECT_EQ(f.bold, c.bold) << c.pismo;
        EXPECT_EQ(f.italic, c.italic) << c.pismo;
        // Headings stay bold whatever the item's code: the code governs the field below them only.
        EXPECT_TRUE(d.section("Section2").item("Label1").font.bold);
    }
}

// Builds the design twice from the same options, first with texts and fonts set, then with the
// switches turned over. The font for data also applies to the column headings, the font for the
// header to the lines above them.
TEST(NavrhTlace, OptionsOfTheWindowDecideHeaderFontsNumbersLineAndWrapping) {
    VolbyTlace v;
    v.txtZahlavie = "Zoznam";
    v.txtPodzahlavie = "Podnadpis";
    v.fontZahlavia = "Liberation Serif";
    v.fontUdajov = "Liberation Mono";
    ReportDesign d = NavrhTlace(dveRiadky(), SirkaNaVysku, v, "");
    EXPECT_EQ(d.section("Section4").item("lblZahlavie").caption, "Zoznam");
    EXPECT_EQ(d.section("Section4").item("lblPodZahlavie").font.family, "Liberation Serif");
    EXPECT_EQ(d.section("Section1").item("Text2").font.family, "Liberation Mono");
    EXPECT_EQ(d.section("Section2").item("Label2").font.family, "Liberation Mono");
    EXPECT_EQ(d.section("Section1").item("Text2").font.pointSize, 9);  // sizes stay
    EXPECT_TRUE(d.section("Section3").item("lblCislaStr").visible);

    // The header texts stay filled in v, so the empty caption further down comes from the switch
    // zahlavie alone and not from a missing text.
    v.zahlavie = false;
    v.cislaStr = false;
    v.ciara = false;
    v.grow = true;
    d = NavrhTlace(dveRiadky(), SirkaNaVysku, v, "");
    EXPECT_EQ(d.section("Section4").item("lblZahlavie").caption, "");
    EXPECT_FALSE(d.section("Section3").item("lblCislaStr").visible);
    EXPECT_FALSE(d.section("Section1").item("Line3").visible);
    // A part made invisible must be absent from the laid-out page too, not merely marked in the
    // design, hence the look at the placed items after the look at the design.
    const auto items = rozloz(d).page(0);
    EXPECT_EQ(najdi(items, "Line3", 0), nullptr);
    EXPECT_EQ(najdi(items, "lblCislaStr"), nullptr);
    EXPECT_TRUE(najdi(items, "lblDatum"));  // the date prints without the header lines
    // Every field may grow; hidden ones are bound to the first item's column.
    EXPECT_TRUE(d.section("Section1").item("Text40").canGrow);
    EXPECT_EQ(d.section("Section1").item("Text40").dataColumn, "ST0001");
}

// The template has room for 41 items. They are laid five to a line: item 40 gets T 1600 and L 0,
// and being bound to PC it prints "1" in row 0. Its slot is Text41, since slots count from 1 while
// the captions count from 0, which gives "H40".
TEST(NavrhTlace, FortyOneItemsPrintAndAMissingColumnIsAnError) {
    std::vector<Polozka> polozky;
    for (int i = 0; i < 41; ++i)
        polozky.push_back(polozka(i == 40 ? "PC" : "ST0001", (i / 5) * 200, (i % 5) * 2000, 1800,
                                  "N", QStringLiteral("H%1").arg(i)));
    const Layout layout = rozloz(NavrhTlace(polozky, SirkaNaVysku, VolbyTlace{}, ""));
    EXPECT_EQ(najdi(layout.page(0), "Text41", 0)->text(), "1");
    EXPECT_EQ(najdi(layout.page(0), "Label41")->text(), "H40");

    // The layout is written to its stored text and read back: 41 items survive the round trip, and
    // with a forty-second the reading throws.
    QString rozmiestnenie = ZapisRozmiestnenie(polozky);
    EXPECT_EQ(PolozkyZostavy(rozmiestnenie, false).size(), 41u);
    polozky.push_back(polozka("ST0002", 1000, 0, 100, "N", "navyše"));
    EXPECT_THROW(PolozkyZostavy(ZapisRozmiestnenie(polozky), false), platform::AppError);

    // The alias ST0009 is no column of the rows that riadky supplies, so the print must fail
    // rather than leave the field empty.
    EXPECT_THROW(rozloz(NavrhTlace({polozka("ST0009", 0, 0, 100, "N", "H")}, SirkaNaVysku,
                                   VolbyTlace{}, "")),
                 platform::AppError);
}

// The running number is added as a last column PC, counted from 1 in the order the rows came: "b",
// "a" and Null get 1, 2 and 3 with no sorting, and a row of Null is counted too. A query that
// already has such a column, in small letters as well, is refused even when it has no rows.
TEST(RsTLAC, RunningNumberFollowsTheQueryOrderAndAClashIsRefused) {
    auto rs = VytvorRSTlacZostavy(platform::db::Rowset({"st0001"}, {{"b"}, {"a"}, {QVariant()}}));
    EXPECT_EQ(rs->columnIndex("PC"), 1);
    EXPECT_EQ(rs->value(0, 1).toInt(), 1);
    EXPECT_EQ(rs->value(2, 1).toInt(), 3);
    EXPECT_TRUE(rs->value(2, 0).isNull());
    EXPECT_EQ(rs->columnIndex("ST0001"), 0);  // aliases as PostgreSQL folds them
    EXPECT_THROW(VytvorRSTlacZostavy(platform::db::Rowset({"ST0001", "pc"}, {})),
                 platform::AppError);
}

// The width is the part of the parameters before the first bar. Anything but the exact text
// "10200" means the wide page of 15100, including a trailing blank and an empty text.
TEST(SirkaStrany, OnlyExactly10200IsUpright) {
    EXPECT_EQ(SirkaStrany("10200|0|True"), 10200);
    EXPECT_EQ(SirkaStrany("10200"), 10200);
    EXPECT_EQ(SirkaStrany("10200 |0|True"), 15100);
    EXPECT_EQ(SirkaStrany("15100|1|False"), 15100);
    EXPECT_EQ(SirkaStrany(""), 15100);
}

namespace {

using testing_support::WhenModal;

// Runs whole prints against a database: a definition is stored with report, entities with entity,
// and print sends the stored report through TlacZostavy and brings back what the preview showed.
// Message boxes are collected in env, which lets a test count them and read their texts.
class ReportPrint : public testing_support::ConnGlobTest {
protected:
    // Stores a designed report (Uprava true) with no criterion and returns its IDTZ. The number
    // join picks the tables through FromText, 0 unless the test needs another. A test that wants a
    // criterion sets it afterwards with an UPDATE.
    qint64 report(const QString& sql, const QString& triedenie, const std::vector<Polozka>& p,
                  const QVariant& parametre = QStringLiteral("10200|0|True"), int join = 0) {
        return ConnGlob->insert(
            "INSERT INTO TLAC (Nazov, Zaklad, Tabulka, Kriterium, Triedenie, Rozmiestnenie, "
            "Parametre, Uprava) VALUES ('Z', ?, ?, '', ?, ?, ?, ?)",
            {sql, FromText(join), triedenie, ZapisRozmiestnenie(p), parametre, true}, "IDTZ");
    }
    void entity(const QString& ico, const QString& firma) {
        ConnGlob->execute("INSERT INTO PODN (ICO, FIRMA) VALUES (?, ?)", {ico, firma});
    }
    // Prints and returns the items of the preview's first page; none when no preview opened.
    std::vector<PlacedItem> print(qint64 id, const VolbyTlace& v, int* pages = nullptr) {
        std::vector<PlacedItem> naStrane;
        bool shown = false;
        // The callback below works on local variables by reference. The token is therefore given
        // up as soon as TlacZostavy returns, while those variables still exist.
        auto token = std::make_shared<int>(0);
        // The callback has to be in place before the print starts, because TlacZostavy does not
        // return while its modal preview is open.
        WhenModal<platform::report::ReportPreview>(
            [&](platform::report::ReportPreview* preview) {
                shown = true;
                EXPECT_EQ(preview->windowTitle(), "Tlačová zostava");
                // The placed items are copied out while the preview is alive, since its layout may
                // not outlast it.
                naStrane = preview->layout().page(0);
                if (pages) *pages = preview->pageCount();
                // Written from the very layout that the preview shows, and only when a test has
                // set pdf beforehand.
                if (!pdf.isEmpty()) platform::report::writePdf(preview->layout(), pdf);
                // Without this the modal preview would stay open and the print would never come
                // back.
                preview->close();
            },
            token);
        TlacZostavy(static_cast<qint32>(id), v, nullptr);
        token.reset();
        if (!shown) naStrane.clear();
        previewShown = shown;
        return naStrane;
    }
    // Collects one field's texts over the rows of a page, in the order in which they were placed.
    // Items outside the rows have a negative row number and are left out, so a report without data
    // gives an empty list.
    static QStringList column(const std::vector<PlacedItem>& strana, const QString& name) {
        QStringList texts;
        for (const PlacedItem& i : strana)
            if (i.name == name && i.row >= 0) texts << i.text();
        return texts;
    }

    testing_support::AppEnv env;
    QString pdf;
    bool previewShown = false;
    // An item's place in this list, not its position on the page, gives its slot: PC stands
    // leftmost at L 0 but is third in the list, so its values are found under Text3.
    const std::vector<Polozka> items = {polozka("ST0001", 0, 600, 4000, "N", "Obchodné meno"),
                                        polozka("ST0002", 0, 4900, 1500, "B", "IČO"),
                                        polozka("PC", 0, 0, 500, "N", "P.č.")};
    // PorCislo is no column of the register. The query builder drops that part, and the print adds
    // the column PC itself.
    const QString zaklad = "PODN.FIRMA AS ST0001, PODN.ICO AS ST0002, PorCislo AS PC";
};

}  // namespace

// The entities are entered in an order other than the expected one, so only the report's own
// sorting can give it. Case does not count, which puts "ab" first, and Č is a letter after C, so
// "Cyril" comes before "Čierna" although i precedes y.
TEST_P(ReportPrint, PrintsTheRowsInTheReportsOrderNumberedAfreshEachTime) {
    entity("2", "Čierna");
    entity("1", "Cyril");
    entity("3", "ab");
    const qint64 id = report(zaklad, "PS^PODN.FIRMA^ASC", items);
    VolbyTlace v;
    v.txtZahlavie = "Subjekty";
    // Printing twice shows that the numbers begin at 1 again and do not run on from the print
    // before.
    for (int run = 0; run < 2; ++run) {
        const auto page = print(id, v);
        ASSERT_TRUE(previewShown);
        EXPECT_EQ(column(page, "Text1"), (QStringList{"ab", "Cyril", "Čierna"}));
        EXPECT_EQ(column(page, "Text3"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(najdi(page, "lblZahlavie")->text(), "Subjekty");
    }
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
}

// Covers time, Yes/No and date columns, with a filled row and a row of Nulls. Half past seven
// prints as "7:30:00" without a leading zero, Null prints as nothing, and the engines must agree
// on all of it although they store these types differently.
TEST_P(ReportPrint, ValuesPrintInOneFormWhateverTheirType) {
    ConnGlob->execute("INSERT INTO PREV (NAZOV, OD1, VLASTNY, DAT_ZMENY) VALUES ('Bufet', ?, ?, ?)",
                      {QTime(7, 30), true, QDate(2003, 12, 31)});
    ConnGlob->execute("INSERT INTO PREV (NAZOV, OD1, VLASTNY, DAT_ZMENY) VALUES ('Nič', ?, ?, ?)",
                      {QVariant(), false, QVariant()});
    const std::vector<Polozka> p = {polozka("ST0001", 0, 0, 2000, "N", "Názov"),
                                    polozka("ST0002", 0, 2000, 1500, "N", "Od"),
                                    polozka("ST0003", 0, 3500, 1000, "N", "Vlastná"),
                                    polozka("ST0004", 0, 4500, 1500, "N", "Zmena")};
    // Sorting by name fixes which value comes first in the lists below: "Bufet" with its values,
    // then "Nič" with the Nulls.
    const qint64 id = report(
        "PREV.NAZOV AS ST0001, PREV.OD1 AS ST0002, PREV.VLASTNY AS ST0003, PREV.DAT_ZMENY AS "
        "ST0004",
        "PR^PREV.NAZOV^ASC", p, QStringLiteral("10200|1|False"), 1);
    const auto page = print(id, VolbyTlace{});
    ASSERT_TRUE(previewShown);
    EXPECT_EQ(column(page, "Text2"), (QStringList{"7:30:00", ""}));
    EXPECT_EQ(column(page, "Text3"), (QStringList{"Áno", "Nie"}));
    EXPECT_EQ(column(page, "Text4"), (QStringList{"31.12.2003", ""}));
}

// An empty result is no failure: one message of the information kind, and still a preview of a
// single page with the headings. The stored width of 15100 puts the date at 13600, as in the
// landscape layout.
TEST_P(ReportPrint, NoRowGivesTheMessageAndAPreviewWithHeadingsOnly) {
    const qint64 id = report(zaklad, "", items, QStringLiteral("15100|0|True"));
    int pages = 0;
    const auto page = print(id, VolbyTlace{}, &pages);
    ASSERT_TRUE(previewShown);
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].text,
              "Tlačová zostava podľa zadaných kritérií neobsahuje žiadny záznam!");
    EXPECT_EQ(env.messages.boxes[0].icon, platform::ui::MsgIcon::Information);
    EXPECT_EQ(najdi(page, "Label1")->text(), "Obchodné meno");
    EXPECT_EQ(najdi(page, "lblDatum")->rect.left(), 13600);  // landscape read at print time
    EXPECT_TRUE(column(page, "Text1").isEmpty());
}

// Four ways to fail, each with its own number of boxes. The boxes are emptied between them, so
// each count belongs to one print.
TEST_P(ReportPrint, FailuresEndInOneMessageWithTheReasonAndNoPreview) {
    entity("1", "Firma");
    // An item whose alias is no column of the query.
    const qint64 missing = report(zaklad, "", {polozka("ST0009", 0, 0, 1000, "N", "X")});
    print(missing, VolbyTlace{});
    EXPECT_FALSE(previewShown);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].text,
              "Chyba v tlačovej zostave\nStĺpec ST0009 nie je medzi údajmi zostavy.");
    EXPECT_EQ(env.messages.boxes[0].icon, platform::ui::MsgIcon::Critical);

    // A designer criterion typed without an operator: the refused construct is named.
    env.messages.clear();
    const qint64 bezOperatora = report(zaklad, "", items);
    // The criterion is written straight into the table because report always stores an empty one.
    ConnGlob->execute("UPDATE TLAC SET Kriterium = ? WHERE IDTZ = ?",
                      {QStringLiteral("PO^PODN.OBEC^Žilina"), bezOperatora});
    print(bezOperatora, VolbyTlace{});
    EXPECT_FALSE(previewShown);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    const QStringList riadky = env.messages.boxes[0].text.split('\n');
    // The first line is the print's own heading and the second the reason. The count is asserted
    // first, as the next lines index into the list.
    ASSERT_EQ(riadky.size(), 2) << env.messages.boxes[0].text.toStdString();
    EXPECT_EQ(riadky[0], "Chyba v tlačovej zostave");
    EXPECT_TRUE(riadky[1].contains("Žilina")) << riadky[1].toStdString();

    // A query the builder could not make: its own report, then the print's message alone.
    env.messages.clear();
    const qint64 bezZakladu = report(zaklad, "", items);
    ConnGlob->execute("UPDATE TLAC SET Zaklad = NULL WHERE IDTZ = ?", {bezZakladu});
    print(bezZakladu, VolbyTlace{});
    EXPECT_FALSE(previewShown);
    // The builder reports its own error in the first box and returns no query. The print then has
    // no reason to add, so its heading stands alone in the second.
    ASSERT_EQ(env.messages.boxes.size(), 2);
    EXPECT_TRUE(env.messages.boxes[0].text.startsWith("Chyba č.:"))
        << env.messages.boxes[0].text.toStdString();
    EXPECT_EQ(env.messages.boxes[1].text, "Chyba v tlačovej zostave");

    // A query that already has a column PC: the copy fails ("20-8") and the print stops there.
    env.messages.clear();
    // Here PC is a real column of the query, which clashes with the running number that the print
    // wants to add under the same name.
    const qint64 clash = report("PODN.FIRMA AS ST0001, PODN.ICO AS PC", "", items);
    print(clash, VolbyTlace{});
    EXPECT_FALSE(previewShown);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.boxes[0].text.startsWith("Chyba č.:"));
}

// Reads the PDF back as text, so that Slovak letters and the order of the rows are checked in the
// file itself. Sorting by ICO downwards gives 87654321 the number 1 and 12345678 the number 2.
TEST_P(ReportPrint, PdfOfASmallReportReadsBack) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    entity("12345678", "Ťažba ľadu s.r.o.");
    entity("87654321", "Žltá ruža");
    const qint64 id = report(zaklad, "PS^PODN.ICO^DESC", items);
    QTemporaryDir dir;
    // Setting this member makes print write the file while the preview is open.
    pdf = dir.filePath("zostava.pdf");
    VolbyTlace v;
    v.txtZahlavie = "Podnikateľské subjekty";
    v.txtPodzahlavie = "podľa IČO";
    PataZostavy = "Obecný úrad";
    print(id, v);
    // PataZostavy is global, so it is emptied at once, before the assertion that could leave the
    // test early and pass the text on to later prints.
    PataZostavy.clear();
    ASSERT_TRUE(previewShown);
    QProcess p;
    // With -layout the fields of one printed row stay on one line of text, which the patterns
    // below need.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Podnikateľské subjekty"));
    EXPECT_TRUE(text.contains("podľa IČO"));
    EXPECT_TRUE(text.contains(QDate::currentDate().toString("d.M.yyyy")));
    EXPECT_TRUE(text.contains(QRegularExpression("1\\s+Žltá ruža\\s+87654321")));
    EXPECT_TRUE(text.contains(QRegularExpression("2\\s+Ťažba ľadu s\\.r\\.o\\.\\s+12345678")));
    // The owner's name and the page number must be the last thing in the text, since $ here stands
    // for its end.
    EXPECT_TRUE(text.contains(QRegularExpression("Obecný úrad\\s+1\\s*$")));
}

// Two entities joined forty times make 2 to the power of 40 combinations. The criterion adds up
// the ids of all forty tables, so it can be judged only once the last one is joined, and the query
// is still running when the button is clicked.
TEST_P(ReportPrint, ARunawayQueryEndsWithinASecondOfZrusitAndTheRegisterIsUnchanged) {
    entity("1", "a");
    entity("2", "b");
    // An imported report whose cross join of forty tables would outrun the time limit.
    QString tabulka = " PODN";
    QString sucet = "PODN.IDPODN";
    for (int i = 1; i < 40; ++i) {
        tabulka += QStringLiteral(", PODN AS p%1").arg(i);
        sucet += QStringLiteral(" + p%1.IDPODN").arg(i);
    }
    // Stored with Uprava false, so the criterion is taken as plain query text and not as records
    // of the designer.
    const qint64 id = ConnGlob->insert(
        "INSERT INTO TLAC (Nazov, Zaklad, Tabulka, Kriterium, Triedenie, Rozmiestnenie, "
        "Parametre, Uprava) VALUES ('Z', 'PODN.FIRMA AS ST0001', ?, ?, '', ?, '10200|0|True', ?)",
        {tabulka, sucet + " < 0", ZapisRozmiestnenie({items[0]}), false}, "IDTZ");

    // The timer stays invalid until the click, and so tells later whether the progress window ever
    // appeared.
    QElapsedTimer odKliku;
    bool modalne = false;
    auto token = std::make_shared<int>(0);
    WhenModal<frmPriebeh>(
        [&](frmPriebeh* okno) {
            // Modal for the whole program: the other windows and their menus are inert.
            modalne = okno->windowModality() == Qt::ApplicationModal &&
                      QApplication::activeModalWidget() == okno &&
                      okno->windowTitle() == NadpisPripravy;
            // Started before the click, so that the time includes the handling of the click, the
            // stopping of the engine and the return from TlacZostavy.
            odKliku.start();
            okno->cmdZrusit->click();
        },
        token);
    // No preview is expected. Should one open all the same, it is noted and closed, so that the
    // test fails instead of hanging.
    WhenModal<platform::report::ReportPreview>(
        [&](platform::report::ReportPreview* preview) {
            previewShown = true;
            preview->close();
        },
        token);
    TlacZostavy(static_cast<qint32>(id), VolbyTlace{}, nullptr);
    // Checked first because elapsed has no defined result on a timer that was never started.
    ASSERT_TRUE(odKliku.isValid());
    EXPECT_LT(odKliku.elapsed(), 1000);
    token.reset();
    EXPECT_TRUE(modalne);
    EXPECT_FALSE(previewShown);
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
    // Runs on the connection whose query was just cancelled, so it also shows that the connection
    // still works.
    EXPECT_EQ(ConnGlob->query("SELECT FIRMA FROM PODN ORDER BY ICO").recordCount(), 2);
}

// The TEST_P bodies above are only patterns; they run once they are instantiated here, for each
// engine.
OZAR_ON_BOTH_ENGINES(ReportPrint);
