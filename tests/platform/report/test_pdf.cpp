// The layer's output as a reader sees it: a PDF written through the real fonts, its text
// extracted with pdftotext; and the preview driven through its controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/report/Layout.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ScriptedMessageService.h"

using namespace platform::report;

namespace {

// Builds the one design all layouts here print. The assertions on the printed text rest on its
// split: S4 carries the heading and the date and comes out once, at the top of the first page, S2
// and S3 come out on every page, and S1 is printed once per row.
ReportDesign listDesign(const QString& heading) {
    ReportDesign d = ReportDesign::banded("Tlačová zostava", 10200, "S4", "S2", "S1", "S3", "S5");
    d.section("S4").height = 705;
    Item title = d.label("lblZahlavie", 0, 0, 10035, 360, heading);
    title.font.pointSize = 14.25;
    title.font.bold = true;
    title.align = Align::Center;
    d.section("S4").add(title);
    // The right edge falls at 8595 + 1440 = 10035, the same as the title's, and the top at 375
    // clears the title, which ends at 360.
    Item date = d.field("Label8", ItemKind::Date, 8595, 375, 1440, 240);
    date.align = Align::Right;
    d.section("S4").add(date);
    d.section("S4").add(ReportDesign::line("Line1", 0, 645, 10020));
    d.section("S2").height = 350;
    Item head = d.label("Label2", 0, 0, 3000, 200, "Obchodné meno");
    head.backColor = QColor(0xE0, 0xE0, 0xE0);
    d.section("S2").add(head);
    // The row height decides how many pages a test gets: 120 rows need 120 * 257 = 30840 units of
    // height, more than one page holds.
    d.section("S1").height = 257;
    d.section("S1").add(d.text("Text1", 0, 0, 9000, 200, "FIRMA"));
    d.section("S3").height = 440;
    d.section("S3").add(d.label("lblVlastnik", 0, 200, 9315, 210, "Mestský úrad Žilina"));
    // Ends at 200 + 240 = 440, exactly the height of S3, so a taller item needs a taller section.
    d.section("S3").add(d.field("lblCislaStr", ItemKind::PageNumber, 9690, 200, 450, 240));
    return d;
}

// The single column must keep the name FIRMA, since Text1 of the design is bound to it. Rows are
// numbered from 1, so the last one carries the count itself.
std::shared_ptr<TableSource> firms(int count) {
    std::vector<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QStringLiteral("Ťažba ľadu Čierna Voda %1").arg(i + 1)});
    return std::make_shared<TableSource>(QStringList{"FIRMA"}, std::move(rows));
}

// Runs pdftotext with "-" as output file, so the text arrives on standard output. The result is
// empty when the program does not start or takes over 30 seconds; the caller then finds no pages
// and stops at its page count check.
QString pdfText(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

TEST(Fonts, ArialResolvesToAnInstalledMetricCompatibleFamily) {
    const QString family = resolveFamily(QStringLiteral("Arial"));
    EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        << family.toStdString();
    const QFont font = twipFont(FontSpec{});
    // QFontInfo reports the font Qt really picked, so a silent substitution would show up here as
    // another family name.
    EXPECT_EQ(QFontInfo(font).family(), family);
}

TEST(Pdf, TextOfThePrintReadsBackWithSlovakLettersOnEveryPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zoznam.pdf"));
    // The date is passed in rather than taken from the clock, so that the printed 17.12.2026 can
    // be checked on any day.
    const Layout layout(listDesign(QStringLiteral("Zoznam podnikateľov – Šaľa")), firms(120),
                        std::make_shared<FontMeasurer>(), QDate(2026, 12, 17));
    // Has to stop the test, because pages[1] is read below.
    ASSERT_GE(layout.pageCount(), 2);
    writePdf(layout, file);

    const QString text = pdfText(file);
    // pdftotext ends every page with a form feed, the last one too. Without SkipEmptyParts the
    // empty rest after it would count as one page more than the layout has.
    const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), layout.pageCount());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zoznam podnikateľov – Šaľa")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("17.12.2026")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Zoznam podnikateľov")));
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Obchodné meno"))) << p;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Mestský úrad Žilina"))) << p;
        // Here $ matches only at the end of the page's text, so the number must be the last thing
        // on the page. The \b keeps page 1 from being satisfied by a number such as 11.
        EXPECT_TRUE(pages[p].contains(QRegularExpression(QStringLiteral("\\b%1\\s*$").arg(p + 1))))
            << p;
    }
    // The line break closes the number; without it row 10 or 100 would match as well.
    EXPECT_TRUE(text.contains(QStringLiteral("Ťažba ľadu Čierna Voda 1\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ťažba ľadu Čierna Voda 120")));
}

// Page numbers come in two forms here: currentPage and showPage count from 0, the number box from
// 1. Each file dialog uses up one answerFile, and each box shown is kept in messages.boxes, so the
// order of answers and calls matters.
TEST(Preview, NavigatesPagesAndSavesThePdfThroughTheFileDialogService) {
    platform::ui::ScriptedMessageService messages;
    const Layout layout(listDesign(QStringLiteral("Náhľad")), firms(150),
                        std::make_shared<FontMeasurer>(), QDate(2026, 1, 2));
    // With three pages or more, page 2 is neither the first nor the last, so the jump through the
    // number box cannot pass by accident.
    ASSERT_GE(layout.pageCount(), 3);
    ReportPreview preview(layout);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Tlačová zostava"));
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_FALSE(preview.findChild<QToolButton*>("previousPage")->isEnabled());
    preview.findChild<QToolButton*>("lastPage")->click();
    EXPECT_EQ(preview.currentPage(), layout.pageCount() - 1);
    EXPECT_FALSE(preview.findChild<QToolButton*>("nextPage")->isEnabled());
    preview.findChild<QSpinBox*>("pageNumber")->setValue(2);
    EXPECT_EQ(preview.currentPage(), 1);
    // A page past the end is brought back to the last one instead of being refused.
    preview.showPage(1000);
    EXPECT_EQ(preview.currentPage(), layout.pageCount() - 1);
    preview.show();
    preview.grab();  // paints the page on demand

    QTemporaryDir dir;
    messages.answerFile(dir.filePath(QStringLiteral("nahlad")));  // no suffix: .pdf is added
    EXPECT_TRUE(preview.savePdf());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("nahlad.pdf"))));

    // The directory does not exist, so writing fails; savePdf must return false and report it in
    // one critical box.
    messages.answerFile(QStringLiteral("/nonexistent-directory/x.pdf"));
    EXPECT_FALSE(preview.savePdf());
    ASSERT_EQ(messages.boxes.size(), 1);
    EXPECT_EQ(messages.boxes[0].icon, platform::ui::MsgIcon::Critical);
    EXPECT_FALSE(preview.savePdf());  // cancelled dialog: nothing written, nothing said
    EXPECT_EQ(messages.boxes.size(), 1);

    // An existing file is replaced only after the clerk says so.
    const QString existing = dir.filePath(QStringLiteral("nahlad.pdf"));
    // Cuts the PDF to 3 bytes. The size then tells whether the file was written: still 3 after No,
    // larger after Yes.
    QFile(existing).resize(3);
    messages.answerFile(existing);
    messages.answer(platform::ui::MsgResult::No);
    EXPECT_FALSE(preview.savePdf());
    ASSERT_EQ(messages.boxes.size(), 2);
    EXPECT_EQ(messages.boxes[1].buttons, platform::ui::MsgButtons::YesNo);
    EXPECT_EQ(QFileInfo(existing).size(), 3);
    messages.answerFile(existing);
    messages.answer(platform::ui::MsgResult::Yes);
    EXPECT_TRUE(preview.savePdf());
    EXPECT_GT(QFileInfo(existing).size(), 3);
}

TEST(Preview, PageWidthAndWholePageFitTheWindowAsSoonAsItIsShown) {
    const Layout layout(listDesign(QStringLiteral("Náhľad")), firms(10),
                        std::make_shared<FontMeasurer>(), QDate(2026, 1, 2));
    ReportPreview preview(layout);
    preview.resize(900, 800);
    preview.show();
    auto* scroll = preview.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Read only after show(), since the viewport gets its real size with the window's layout.
    const QSize room = scroll->viewport()->size();
    auto* zoom = preview.findChild<QComboBox*>("zoom");
    ASSERT_EQ(zoom->currentText(), QStringLiteral("Šírka strany"));
    const QWidget* page = scroll->widget();
    // The page may stay up to 40 pixels narrower than the viewport but never wider, which would
    // call for sideways scrolling.
    EXPECT_GE(page->width(), room.width() - 40);
    EXPECT_LE(page->width(), room.width());

    zoom->setCurrentIndex(zoom->findText(QStringLiteral("Celá strana")));
    // Measured again because a change of zoom can add or remove scroll bars, and with them change
    // the viewport.
    const QSize whole = scroll->viewport()->size();
    EXPECT_LE(page->height(), whole.height());
    // A page keeps its proportions, so it can fill the window in one direction only; it is enough
    // that either side comes within 40 pixels.
    EXPECT_TRUE(page->height() >= whole.height() - 40 || page->width() >= whole.width() - 40);
}

// The page keys turn the pages wherever the focus is, the page number box and the zoom list
// included: Home/End and Ctrl+Home/Ctrl+End to the first/last page, PgUp/PgDn one page from the
// page shown.
TEST(Preview, PageKeysWhereverTheFocusIs) {
    const Layout layout(listDesign(QStringLiteral("Náhľad")), firms(150),
                        std::make_shared<FontMeasurer>(), QDate(2026, 1, 2));
    ASSERT_GE(layout.pageCount(), 3);
    const int posledna = layout.pageCount() - 1;
    ReportPreview preview(layout);
    preview.show();
    // One key press and the page, counted from 0, that must be shown after it.
    struct Krok {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    // The steps depend on each other: each starts from the page the one before left. The first is
    // End, which does not depend on the starting page, so the list can be replayed for every
    // widget. PageDown on the last page and PageUp on the first must stay put.
    const Krok kroky[] = {
        {Qt::Key_End, Qt::NoModifier, posledna},
        {Qt::Key_PageUp, Qt::NoModifier, posledna - 1},
        {Qt::Key_Home, Qt::NoModifier, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 1},
        {Qt::Key_End, Qt::ControlModifier, posledna},
        {Qt::Key_PageUp, Qt::NoModifier, posledna - 1},
        {Qt::Key_PageDown, Qt::NoModifier, posledna},
        {Qt::Key_PageDown, Qt::NoModifier, posledna},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_PageUp, Qt::NoModifier, 0},
    };
    const QList<QWidget*> ciele{&preview, preview.findChild<QSpinBox*>("pageNumber"),
                                preview.findChild<QComboBox*>("zoom"),
                                preview.findChild<QPushButton*>("print")};
    for (QWidget* ciel : ciele) {
        ASSERT_NE(ciel, nullptr);
        // A combo box normally takes Home, End and the page keys to change its own choice. The
        // index is compared after the steps to show that the keys turned pages and left the zoom
        // alone.
        const int zvacsenie = preview.findChild<QComboBox*>("zoom")->currentIndex();
        for (const Krok& k : kroky) {
            QTest::keyClick(ciel, static_cast<Qt::Key>(k.key), k.modifiers);
            EXPECT_EQ(preview.currentPage(), k.page) << ciel->metaObject()->className();
        }
        EXPECT_EQ(preview.findChild<QComboBox*>("zoom")->currentIndex(), zvacsenie);
    }
    // The buttons have Alt letters of their own.
    EXPECT_TRUE(platform::ui::mnemonicProblems(&preview).isEmpty());
}
