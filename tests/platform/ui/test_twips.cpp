// Sizes in twips at the font in use, Qt's own texts in Slovak, and file dialogs that show their
// columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/Application.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"
#include "support/CeleTexty.h"

using namespace platform::ui;

// At scale 1.0 a pixel is 15 twips, so 1500 twips make 100 pixels. A 4-point font still gets 1.0,
// the lower limit; at 20 points the scale passes 2, and the same 1500 twips take more than 200
// pixels.
TEST(Twips, ScaleFollowsTheFontAndNeverShrinks) {
    QFont small = QApplication::font();
    small.setPointSize(4);
    EXPECT_DOUBLE_EQ(twipScale(small), 1.0);
    EXPECT_EQ(twipsToPixels(1500, small), 100);

    QFont large = QApplication::font();
    large.setPointSize(20);
    EXPECT_GT(twipScale(large), 2.0);
    EXPECT_GT(twipsToPixels(1500, large), 200);
    // Back and forth at the same font gives the twips again (within a pixel).
    EXPECT_NEAR(pixelsToTwips(twipsToPixels(5020, large), large), 5020, 15 * twipScale(large));

    // Zero and negative sizes give no pixels, but a single twip, a small fraction of a pixel,
    // still gives one, so a thin item doesn't vanish.
    EXPECT_EQ(twipsToPixels(0), 0);
    EXPECT_EQ(twipsToPixels(-5), 0);
    EXPECT_EQ(twipsToPixels(1), 1);
    EXPECT_EQ(twipsToSize(1500, 300), QSize(twipsToPixels(1500), twipsToPixels(300)));
}

// A box of the width it was drawn at keeps its own text whole, whatever the font.
TEST(Twips, ABoxIsNeverNarrowerThanItsText) {
    for (int points : {8, 11, 16}) {
        QPushButton button(QStringLiteral("Zmena používateľa a hesla"));
        QFont font = button.font();
        font.setPointSize(points);
        // The font has to be set before the size, since setTwipSize converts with the font the
        // widget has at that moment.
        button.setFont(font);
        // At scale 1.0, 600 twips are only 40 pixels, too narrow for this caption, so the button
        // has to grow to its size hint.
        setTwipSize(&button, 600, 375);
        EXPECT_GE(button.width(), button.sizeHint().width()) << points;
        EXPECT_GE(button.height(), button.sizeHint().height()) << points;
        QLabel label(QStringLiteral("x"));
        label.setFont(font);
        // Here the text is far narrower than the 3000 twips asked for, so the converted width must
        // be kept exactly, neither grown nor shrunk to the text.
        setTwipSize(&label, 3000);
        EXPECT_EQ(label.width(), twipsToPixels(3000, font)) << points;
    }
}

TEST(QtTexts, StandardButtonsAndDialogsSpeakSlovak) {
    // The translations must be in place before the button box is built, because it takes its
    // captions when it creates the buttons. Without them the remaining checks mean nothing, hence
    // the assert.
    ASSERT_TRUE(Application::installTranslations());
    EXPECT_TRUE(Application::installTranslations());  // once is enough
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    // The Alt-letter mark is removed so that only the wording is compared, wherever the "&"
    // stands.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Zrušiť"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')),
              QStringLiteral("Otvoriť"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Hľadať v:"));
}

TEST(QtTexts, FileDialogOpensWideEnoughForItsColumns) {
    QFileDialog dialog(nullptr, QStringLiteral("Databáza aplikácie"), QDir::homePath());
    // A native dialog would be laid out by the system; Qt's own one has a widget size that can be
    // measured.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    sizeFileDialog(&dialog);
    const QFontMetrics metrics(dialog.font());
    // The limits are in average characters and lines of the dialog's own font, so they grow with
    // it instead of being fixed pixel counts.
    EXPECT_GE(dialog.width(), metrics.averageCharWidth() * 100);
    EXPECT_GE(dialog.height(), metrics.lineSpacing() * 25);
}

// The windows' tests find a cut text with this check; it must see each kind of cut.
TEST(CeleTexty, FindsEachKindOfCutText) {
    QWidget okno;
    auto* lbl = new QLabel(QStringLiteral("Obchodné meno subjektu:"), &okno);
    auto* cmd = new QPushButton(QStringLiteral("Nastaviť filter"), &okno);
    auto* popis =
        new QLabel(QStringLiteral("Všetky údaje budú odstránené a nahradené novými."), &okno);
    popis->setWordWrap(true);
    auto* chk = new QCheckBox(QStringLiteral("Zobraziť názov prevádzky"), &okno);
    auto* tabs = new QTabWidget(&okno);
    // With scroll buttons a narrow bar could scroll to its captions; without them, captions that
    // don't fit are cut.
    tabs->tabBar()->setUsesScrollButtons(false);
    for (const char* nadpis : {"Základné údaje", "Otváracie hodiny", "Predmet činnosti"})
        tabs->addTab(new QWidget(tabs), QString::fromUtf8(nadpis));
    auto* grid = new QTableWidget(1, 1, &okno);
    grid->setHorizontalHeaderLabels({QStringLiteral("Dátum rozhodnutia")});
    // The column must first fit its header, or the check for no cut text below would already fail.
    grid->resizeColumnsToContents();
    auto* layout = new QVBoxLayout(&okno);
    for (QWidget* w : std::initializer_list<QWidget*>{lbl, popis, cmd, chk, tabs, grid})
        layout->addWidget(w);
    // Showing the window runs the layout, so the first two checks see real sizes and prove that
    // whole texts raise no false report.
    okno.show();
    EXPECT_EQ(testing_support::OrezaneTexty(&okno).join('\n').toStdString(), "");
    EXPECT_EQ(testing_support::PresahObrazovky(&okno).toStdString(), "");

    for (QWidget* w : std::initializer_list<QWidget*>{lbl, cmd, chk, tabs}) w->setFixedWidth(40);
    grid->setColumnWidth(0, 30);
    // One line of height at 80 pixels of width cuts the wrapped label from below, where the other
    // widgets are cut at the side.
    popis->setFixedSize(80, popis->fontMetrics().height());
    const QString cut = testing_support::OrezaneTexty(&okno).join(QLatin1Char('\n'));
    for (const char* text : {"Obchodné meno subjektu:", "Všetky údaje", "Nastaviť filter",
                             "Zobraziť názov prevádzky", "Otváracie hodiny", "Dátum rozhodnutia"})
        EXPECT_TRUE(cut.contains(QString::fromUtf8(text))) << text << "\n" << cut.toStdString();

    // First a wide, low window and then a narrow, tall one, so that width and height are each
    // tried as the side that doesn't fit.
    okno.setFixedSize(1400, 500);
    EXPECT_NE(testing_support::PresahObrazovky(&okno), QString());
    okno.setFixedSize(600, 720);
    EXPECT_NE(testing_support::PresahObrazovky(&okno), QString());
}
