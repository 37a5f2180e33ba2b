// The list prints on both engines: the rows and order a print takes, the designs as set at
// print, the messages, and the PDF a clerk gets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <set>

#include "core/services/Globals.h"
#include "lists/common/Filter.h"
#include "lists/prints/TlacZoznamu.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/settings/AppPaths.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/WhenModal.h"

using platform::report::Layout;
using platform::report::PlacedItem;

namespace {

// The print query as "Tlač" builds it: the committed shared filter through the list builder.
tlac::DotazTlace query(ZdrojTlace zdroj, const TlacoveVolby& v,
                       const zoznamy::Filter& filter = {}) {
    // The filter travels through shared state, not as an argument, so it has to be committed
    // before the query is built. Called without a filter, this commits an empty one and the filter
    // of an earlier call can't leak in.
    zoznamy::PotvrdFilter(filter);
    return tlac::DotazPreTlac(zdroj, v);
}

// Text of the named item in every detail row of every page, in print order.
QStringList column(const Layout& layout, const QString& item) {
    // Only Section1 is read, which leaves out headings and footers; the pages are joined, so the
    // result is one list for the whole report.
    QStringList texts;
    for (int p = 0; p < layout.pageCount(); ++p)
        for (const PlacedItem& placed : layout.page(p))
            if (placed.name == item && placed.section == "Section1") texts << placed.text();
    return texts;
}

// Row -1 stands for items outside the detail rows, such as the heading; detail rows count from 0.
// The pointer leads into the vector passed in, so callers keep the page in a variable of their own
// as long as they use it.
const PlacedItem* find(const std::vector<PlacedItem>& items, const QString& name, int row = -1) {
    for (const PlacedItem& item : items)
        if (item.name == name && item.row == row) return &item;
    return nullptr;
}

// Options as a confirmed dialog leaves them: TlacZos is what lets TlacZoznamu go on. The defaults
// give numbered, plain type 1 in the first order; triedenie 0 means no order.
TlacoveVolby volby(const QString& zahlavie, bool cis = true, bool bold = false, qint16 typ = 1,
                   int triedenie = 1) {
    TlacoveVolby v;
    v.TlacZos = true;
    v.Zahlavie = zahlavie;
    v.Cis = cis;
    v.Bold = bold;
    v.TypZos = typ;
    v.Triedenie = triedenie;
    return v;
}

// Long enough to need several lines, and closed by words of its own, so a lost last line would
// show.
const QString LongActivities = QStringLiteral(
    "maloobchod s potravinami, nápojmi a tabakovými výrobkami; pohostinská činnosť; "
    "ubytovacie služby v ubytovacích zariadeniach s prevádzkovaním pohostinstva; "
    "sprostredkovateľská činnosť v oblasti obchodu a služieb; koniec činností");

// Five entities whose order of entry, numbers, names and towns each give a different sequence, so
// one order can't be taken for another.
class ListPrint : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        // The shared filter outlives a test and would narrow the next one's prints.
        zoznamy::VymazFilter();
        auto& c = *ConnGlob;
        // Town and postcode are variants so that they can be null; the returned id is needed where
        // establishments are added.
        const auto entity = [&](const char* ico, const char* firma, const QVariant& obec,
                                const QVariant& psc) {
            return c.insert(QStringLiteral("INSERT INTO PODN (ICO, FIRMA, FULICA, FOBEC, PSC, "
                                           "VLASTNY, STAV) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            {QString::fromUtf8(ico), QString::fromUtf8(firma),
                             QStringLiteral("Hlavná 1"), obec, psc, true, QStringLiteral("1")},
                            QStringLiteral("IDPODN"));
        };
        const auto cierna =
            entity("111", "Čierna s.r.o.", QStringLiteral("Žilina"), QStringLiteral("01001"));
        entity("555", "Cyril", QStringLiteral("Šaľa"), QStringLiteral("92701"));
        const auto hrad = entity("333", "Hrad", QStringLiteral("Ľubochňa"), QVariant());
        entity("222", "Chata", QStringLiteral("Čadca"), QStringLiteral("02201"));
        entity("444", "ab s.r.o.", QVariant(), QVariant());
        // The postcode is left null, which leaves a trailing blank in the printed address.
        const auto prevadzka = [&](qint64 podn, const char* ulica, const char* nazov,
                                   const QString& predmet) {
            c.insert(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, OBEC, PSC, NAZOV, PREDMET, "
                                    "VLASTNY, STAV) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {podn, QString::fromUtf8(ulica), QStringLiteral("Žilina"), QVariant(),
                      QString::fromUtf8(nazov), predmet, true, QStringLiteral("1")},
                     QStringLiteral("IDPREV"));
        };
        // Three establishments of one entity on one street: the entity prints once.
        prevadzka(cierna, "Kvetná 2", "Obchod", LongActivities);
        prevadzka(cierna, "Kvetná 4", "Bufet", QStringLiteral("bufet"));
        prevadzka(cierna, "Kvetná 6", "Sklad", QString());
        prevadzka(hrad, "Zámocká 1", "Reštaurácia", QStringLiteral("pohostinstvo"));
    }

    // Builds the layout without a preview, with a fixed office name and date so that the printed
    // text can be compared exactly. The pointer is null when the query finds no row.
    std::unique_ptr<Layout> prepare(ZdrojTlace zdroj, const TlacoveVolby& v,
                                    const zoznamy::Filter& filter = {}) {
        const auto q = query(zdroj, v, filter);
        return tlac::PripravTlac(*ConnGlob, tlac::ZostavaPre(zdroj, v), q.sql, q.hodnoty, v,
                                 QStringLiteral("Mestský úrad Žilina"), QDate(2026, 12, 17));
    }

    testing_support::AppEnv env;
};

}  // namespace

TEST_P(ListPrint, OrderChosenInTheDialogDecidesRowsAndRunningNumbers) {
    // Position 1 goes by ICO, 111 to 555, though the rows were entered as 111, 555, 333, 222, 444.
    // In Slovak order Č follows C and "ch" is a letter after H, so Cyril comes before Čierna and
    // Chata after Hrad.
    const struct {
        int position;
        QStringList firms;
    } cases[] = {
        {2, {"ab s.r.o.", "Cyril", "Čierna s.r.o.", "Hrad", "Chata"}},  // Slovak order
        {3, {"ab s.r.o.", "Cyril", "Čierna s.r.o.", "Hrad", "Chata"}},  // "Právna forma" prints
        {1, {"Čierna s.r.o.", "Chata", "Hrad", "ab s.r.o.", "Cyril"}},
        {4, {"ab s.r.o.", "Čadca", "Ľubochňa", "Šaľa", "Žilina"}},  // by town; names below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        auto layout = prepare(ZdrojTlace::Evidencia, volby("Zoznam", true, false, 1, c.position));
        ASSERT_TRUE(layout);
        // Sorted by town, the entity without one comes first with an empty text, so the town
        // column is compared here instead of the names.
        if (c.position == 4) {
            EXPECT_EQ(column(*layout, "Text4"),
                      (QStringList{"", "Čadca", "Ľubochňa", "Šaľa", "Žilina"}));
        } else {
            EXPECT_EQ(column(*layout, "Text2"), c.firms);
        }
        // The numbers follow the printed order and not the table, so they are the same in each
        // order; each has a blank in front and a point behind.
        EXPECT_EQ(column(*layout, "Text6"), (QStringList{" 1.", " 2.", " 3.", " 4.", " 5."}));
    }
    // "žiadne": no order at all, every entity once.
    EXPECT_FALSE(query(ZdrojTlace::Evidencia, volby("", true, false, 1, 0)).sql.contains("ORDER"));
    EXPECT_EQ(column(*prepare(ZdrojTlace::Evidencia, volby("", true, false, 1, 0)), "Text2").size(),
              5);
}

TEST_P(ListPrint, EntityMatchedByThreeEstablishmentsPrintsOnce) {
    // The pattern fits Kvetná 2, 4 and 6, all of Čierna s.r.o., so a plain join would give the
    // entity three times.
    const zoznamy::Filter kvetna{
        "JETLIKE(PREV.ULICA, ?)", {QStringLiteral("Kvetná%")}, true, false};
    auto layout = prepare(ZdrojTlace::Evidencia, volby("K", true, false, 1, 2), kvetna);
    ASSERT_TRUE(layout);
    EXPECT_EQ(column(*layout, "Text2"), QStringList{"Čierna s.r.o."});
    // The postcode is printed as text and keeps its leading zero.
    EXPECT_EQ(column(*layout, "Text5"), QStringList{"01001"});
}

TEST_P(ListPrint, NoRowMeansNoLayoutAndTheMessage) {
    const zoznamy::Filter nikde{"PREV.ULICA = ?", {QStringLiteral("Nikde")}, true, false};
    EXPECT_EQ(prepare(ZdrojTlace::Evidencia, volby(""), nikde), nullptr);

    int previews = 0;
    // If a preview did open, its own event loop would run this timer, which counts it and closes
    // it instead of leaving the test hanging.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget()) {
            ++previews;
            QApplication::activeModalWidget()->close();
        }
    });
    const auto q = query(ZdrojTlace::Evidencia, volby(""), nikde);
    tlac::TlacZoznamu(ZdrojTlace::Evidencia, q.sql, q.hodnoty, volby(""), nullptr);
    // With no preview the timer is still waiting. It runs here, while the counter it refers to
    // still exists.
    QApplication::processEvents();
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].text, "Výber neobsahuje žiadny záznam!");
    EXPECT_EQ(env.messages.boxes[0].icon, platform::ui::MsgIcon::Critical);
}

TEST_P(ListPrint, PrintOpensTheModalPreviewAndErrorsCarryTheCallersCode) {
    QString caption;
    int pages = 0;
    auto token = std::make_shared<int>(0);
    // What is to be checked is copied out before the preview closes, as the checks run only after
    // the print call has returned.
    testing_support::WhenModal<platform::report::ReportPreview>(
        [&](platform::report::ReportPreview* preview) {
            caption = preview->windowTitle();
            pages = preview->pageCount();
            preview->close();
        },
        token);
    const auto q = query(ZdrojTlace::Prehlad, volby("Prehľad", true, false, 2));
    tlac::TlacZoznamu(ZdrojTlace::Prehlad, q.sql, q.hodnoty, volby("Prehľad", true, false, 2),
                      nullptr);
    token.reset();
    EXPECT_EQ(caption, "Tlačová zostava");
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(env.messages.boxes.isEmpty());

    // A query the database refuses: the error report with the window's code, nothing shown.
    tlac::TlacZoznamu(ZdrojTlace::Evidencia, QStringLiteral("SELECT NIC FROM NIKDE"), {}, volby(""),
                      nullptr);
    tlac::TlacZoznamu(ZdrojTlace::Prehlad, QStringLiteral("SELECT NIC FROM NIKDE"), {}, volby(""),
                      nullptr);
    ASSERT_EQ(env.messages.boxes.size(), 2);
    EXPECT_TRUE(env.messages.boxes[0].text.startsWith("Chyba č.:"));
    QFile log(platform::settings::AppPaths::errorLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The line ends on both sides belong to the search: the code must fill a line alone, so
    // "13-17" would not pass for "3-17".
    EXPECT_TRUE(text.contains("\r\n3-17\r\n"));
    EXPECT_TRUE(text.contains("\r\n1-17\r\n"));

    // Not confirmed: nothing happens at all.
    TlacoveVolby zrusene;
    // TlacZos is left at its default here. The statement is the same bad one, so had it been run,
    // a third message would have come.
    tlac::TlacZoznamu(ZdrojTlace::Evidencia, QStringLiteral("SELECT NIC FROM NIKDE"), {}, zrusene,
                      nullptr);
    EXPECT_EQ(env.messages.boxes.size(), 2);
}

TEST_P(ListPrint, OverviewDesignsSetBoldAddressAndGrowTheActivities) {
    // Plain is printed before and after bold is set only through the options, so each design must
    // take the setting from them at every print.
    for (bool bold : {false, true}) {
        auto overview = prepare(ZdrojTlace::Prehlad, volby("P", true, bold, 1));
        ASSERT_TRUE(overview);
        const auto items = overview->page(0);
        // Bold reaches only some of the columns: Text1 and Text2 follow the option here while
        // Text5 stays plain, and in the detailed design Text1 follows it while Text6 doesn't.
        EXPECT_EQ(find(items, "Text1", 0)->font.bold, bold);
        EXPECT_EQ(find(items, "Text2", 0)->font.bold, bold);
        EXPECT_FALSE(find(items, "Text5", 0)->font.bold);
        EXPECT_EQ(find(items, "Label3")->backColor, QColor(0xE0, 0xE0, 0xE0));

        auto detail = prepare(ZdrojTlace::Prehlad, volby("D", true, bold, 2));
        ASSERT_TRUE(detail);
        const auto rows = detail->page(0);
        EXPECT_EQ(find(rows, "Text1", 0)->font.bold, bold);
        EXPECT_FALSE(find(rows, "Text6", 0)->font.bold);
    }
    auto detail = prepare(ZdrojTlace::Prehlad, volby("D", true, false, 2));
    EXPECT_EQ(column(*detail, "Text1"), (QStringList{"Kvetná 2 Žilina ", "Kvetná 4 Žilina ",
                                                     "Kvetná 6 Žilina ", "Zámocká 1 Žilina "}));
    // The entity has a postcode, so its address ends with it; the establishments above have none
    // and end with the blank that would stand before it.
    EXPECT_EQ(column(*detail, "Text4").first(), "Hlavná 1 Žilina 01001");
    const auto items = detail->page(0);
    const PlacedItem* activities = find(items, "Text7", 0);
    // At least two lines, or the checks of the items pushed down would prove nothing; joined with
    // blanks they must give the text back whole.
    ASSERT_GT(activities->lines.size(), 1);
    EXPECT_EQ(activities->lines.join(' '), LongActivities);
    // The entity line and the separator move under the grown activities.
    EXPECT_GE(find(items, "Text8", 0)->rect.top(), activities->rect.bottom());
    // Checked from top to bottom: activities, entity line, separator, next row. Any item left at
    // its designed height would overlap the one before.
    EXPECT_GT(find(items, "Line2", 0)->rect.top(), find(items, "Text8", 0)->rect.top());
    EXPECT_GT(find(items, "Text2", 1)->rect.top(), find(items, "Line2", 0)->rect.top());
}

TEST_P(ListPrint, PdfCarriesHeadingDateNumbersFooterAndSlovakLetters) {
    // The PDF is read back with an outside tool, so without it the test is skipped and not failed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    QTemporaryDir dir;
    // Writes the report and reads its text back. The -layout switch keeps the columns of a row on
    // one line, which the patterns below rely on, and "-" sends the text to standard output.
    const auto pdf = [&](bool cis) {
        auto layout = prepare(ZdrojTlace::Evidencia,
                              volby("Podnikateľské subjekty – Žilina", cis, false, 1, 2));
        const QString file = dir.filePath(cis ? "s.pdf" : "bez.pdf");
        platform::report::writePdf(*layout, file);
        QProcess p;
        p.start("pdftotext", {"-layout", file, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString text = pdf(true);
    EXPECT_TRUE(text.contains("Podnikateľské subjekty – Žilina"));
    EXPECT_TRUE(text.contains("17.12.2026"));
    // Sorted by name, "ab s.r.o." is number 1 and Čierna s.r.o., after Cyril, number 3; the
    // pattern ties the number, the ICO and the name to one line.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\s*1\\.\\s+444\\s+ab s\\.r\\.o\\.")));
    EXPECT_TRUE(text.contains(QRegularExpression(
        "\\n\\s*3\\.\\s+111\\s+Čierna s\\.r\\.o\\.\\s+Hlavná 1\\s+Žilina\\s+01001")));
    // The dollar sign matches at the end of the whole text, so the footer must be the last thing
    // printed, with the page number after the office.
    EXPECT_TRUE(text.contains(QRegularExpression("Mestský úrad Žilina\\s+1\\s*$")));
    EXPECT_TRUE(text.contains("P.č.") && text.contains("Obchodné meno") && text.contains("PSČ"));

    // Without numbering the office name ends the text. The second check makes sure that the page
    // number 1 has gone and not only moved.
    const QString plain = pdf(false);
    EXPECT_TRUE(plain.contains(QRegularExpression("Mestský úrad Žilina\\s*$")));
    EXPECT_FALSE(plain.contains(QRegularExpression("Žilina\\s+1\\s*$")));
}

// A heading wider than the page prints whole on more lines, above the date and the line.
TEST_P(ListPrint, LongHeadingWrapsAboveTheDateInEveryReport) {
    const QString heading = QStringLiteral(
        "Zoznam podnikateľských subjektov mesta Žilina – veľmi dlhé záhlavie, ktoré sa "
        "nezmestí na jeden riadok strany a musí sa zalomiť");
    // The three designs: the register has one, the overview has one for each of its two types.
    for (const auto& [zdroj, typ] :
         {std::pair{ZdrojTlace::Evidencia, 1}, std::pair{ZdrojTlace::Prehlad, 1},
          std::pair{ZdrojTlace::Prehlad, 2}}) {
        auto layout = prepare(zdroj, volby(heading, true, false, typ));
        ASSERT_TRUE(layout);
        const auto items = layout->page(0);
        const PlacedItem* title = find(items, "lblZahlavie");
        ASSERT_NE(title, nullptr);
        EXPECT_GT(title->lines.size(), 1);
        // Joined with blanks, the lines must give the heading back, so no word is lost at a break.
        EXPECT_EQ(title->lines.join(' '), heading);
        const PlacedItem* line = find(items, "Line1");
        ASSERT_NE(line, nullptr);
        // The line has to lie under the grown heading; at its designed height it would run through
        // the text.
        EXPECT_GT(line->rect.top(), title->rect.bottom());
    }
}

// A business name longer than its column prints whole on more lines in all three reports; the
// next row starts under it.
TEST_P(ListPrint, LongBusinessNameWrapsInItsColumn) {
    const QString meno = QStringLiteral(
        "Čierna s.r.o. – organizačná zložka podniku zahraničnej osoby, Štúrova ulica 12, Žilina, "
        "prevádzka Ľubochňa");
    // The entity with three establishments gets the long name, so it appears in the overview's
    // designs as well as in the register.
    ConnGlob->execute(QStringLiteral("UPDATE PODN SET FIRMA = ? WHERE ICO = '111'"), {meno});
    // Each design keeps the business name in an item of another name, so the item is given with
    // the design.
    for (const auto& [zdroj, typ, polozka] : {std::tuple{ZdrojTlace::Evidencia, 1, "Text2"},
                                              std::tuple{ZdrojTlace::Prehlad, 1, "Text5"},
                                              std::tuple{ZdrojTlace::Prehlad, 2, "Text9"}}) {
        auto layout = prepare(zdroj, volby("Z", true, false, typ, 2));
        ASSERT_TRUE(layout);
        const auto items = layout->page(0);
        const PlacedItem* dlhe = nullptr;
        // Found by its text, as its row depends on the order. The loop doesn't stop at the first
        // match, so the last row with this name on the page is the one kept.
        for (const PlacedItem& item : items)
            if (item.name == polozka && item.lines.join(' ') == meno) dlhe = &item;
        ASSERT_NE(dlhe, nullptr) << polozka;
        EXPECT_GT(dlhe->lines.size(), 1) << polozka;
        const PlacedItem* dalsi = find(items, polozka, dlhe->row + 1);
        // The long name may stand in the page's last row, and then there is no row below to
        // compare.
        if (dalsi) {
            EXPECT_GE(dalsi->rect.top(), dlhe->rect.bottom()) << polozka;
        }
    }
}

// Numbers made mostly of "1" are narrower than others: they once shrank by a size reckoned in
// proportion, which left them a hair too wide, and the point was cut off.
TEST_P(ListPrint, EveryRunningNumberPrintsWholeWithItsPoint) {
    // One statement makes 19200 entities, i running from 1 while it is below 19200, which is
    // enough to reach the five-digit numbers made of ones.
    ConnGlob->execute(QStringLiteral(
        "INSERT INTO PODN (ICO, FIRMA, VLASTNY, STAV) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 19200) "
        "SELECT 'x', 'Firma', TRUE, '1' FROM n"));
    // No order is asked for: the running number comes from the row's place in the print, so it
    // doesn't matter which entity gets it.
    const auto layout = prepare(ZdrojTlace::Evidencia, volby("Zoznam", true, false, 1, 0));
    ASSERT_TRUE(layout);
    // Mostly numbers full of ones, from 11100 to 11109 and 11120 to 11199, with a few others such
    // as 1 and 19200 beside them.
    std::set<int> cisla = {10111, 11011, 19111, 19200, 1, 11111};
    for (int n = 11100; n <= 11109; ++n) cisla.insert(n);
    for (int n = 11120; n <= 11199; ++n) cisla.insert(n);
    std::set<int> najdene;
    for (int p = 0; p < layout->pageCount(); ++p) {
        for (const PlacedItem& item : layout->page(p)) {
            // Rows count from 0 and the printed numbers from 1, so number 11111 is looked for in
            // row 11110.
            if (item.name != "Text6" || item.section != "Section1" || !cisla.count(item.row + 1))
                continue;
            SCOPED_TRACE(item.row + 1);
            najdene.insert(item.row + 1);
            EXPECT_EQ(item.text(), QStringLiteral(" %1.").arg(item.row + 1));
            // Measured in the font the item was really given, after any shrinking, so a text wider
            // than its box by a fraction fails too.
            EXPECT_LE(layout->measurer().width(item.font, item.text()), item.rect.width());
        }
    }
    // Each chosen number must have been met; without this a report that ended early would pass.
    EXPECT_EQ(najdene, cisla);
}

// The fixture's tests run on both engines; the test below builds its rows in memory and needs
// neither.
OZAR_ON_BOTH_ENGINES(ListPrint);

TEST(RunningNumber, GoesOnPastTheSixteenBitRangeInItsOwnColumn) {
    std::vector<QVariantList> rows;
    // The first column holds the row's index padded to eight digits, so row 32767 carries
    // "00032767" and a mix-up with the running number would show.
    for (int i = 0; i < 40000; ++i)
        rows.push_back({QStringLiteral("%1").arg(i, 8, 10, QChar('0')), QStringLiteral("Firma"),
                        QString(), QString(), QString()});
    auto data = std::make_shared<tlac::RiadkyTlace>(
        platform::db::Rowset({"XICO", "XFIRMA", "XULICA", "XOBEC", "XPSC"}, std::move(rows)));
    // The five columns of the query keep places 0 to 4 and the running number is added behind them
    // as column 5.
    EXPECT_EQ(data->columnName(5), "PC");
    // Row 32767, counted from 0, is number 32768, the first that a signed 16-bit integer can't
    // hold.
    EXPECT_EQ(data->value(32767, 5).toString(), " 32768.");
    EXPECT_EQ(data->value(32767, 0).toString(), "00032767");  // the data column is untouched

    // The layout is put together by hand from the design, the rows and a measurer, the same parts
    // a print uses, without a query.
    const Layout layout(tlac::NavrhZostavy(Zostava::DataReport2, volby("Veľa"), ""), data,
                        std::make_shared<platform::report::FontMeasurer>(), QDate(2026, 1, 1));
    const auto last = layout.page(layout.pageCount() - 1);
    // The last of the 40000 rows has index 39999 and must be on the last page.
    const PlacedItem* number = find(last, "Text6", 39999);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), " 40000.");  // whole, in a smaller size if need be
    // On the last page the page number equals the number of pages, so the page count is checked
    // over a long report as well.
    EXPECT_EQ(find(last, "lblCislaStr")->text(), QString::number(layout.pageCount()));
}
