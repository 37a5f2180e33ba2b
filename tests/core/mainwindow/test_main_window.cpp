/*
 * Drives the main window through its menu actions, keys, window states and stored settings, and
 * checks which items are enabled, where the window stands after a restart and how it treats other
 * open windows. The fixture keeps a test environment and a live frmMain; prihlas() puts a user
 * into the globals and has the window initialise itself, and stav() then takes the enabled flags
 * as one comparable value. Some tests delete the window and build it again, because the stored
 * geometry is read during construction. Message texts, help calls and the end of the program are
 * read from the environment's records.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "core/mainwindow/MenuOkna.h"
#include "core/mainwindow/frmMain.h"
#include "core/services/Globals.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Twips.h"
#include "support/AppEnv.h"

using platform::ui::FormRegistry;
using testing_support::AppEnv;

namespace {

// The states of the menu table for one user: S, Z, C or the bootstrap administrator.
struct Stav {
    // The order matters: stav() and the constants below fill these flags by position, so a new one
    // has to go to the same place in each of them and in PrintTo().
    bool tlac, evid, cis, koniec, zmenaPouz, nastavenia, heslo, prava, import, importOrig, odomk;
};

Stav stav(const frmMain& m) {
    return {m.mnuTlacZostavy->isEnabled(),
            m.mnuEvid->isEnabled(),
            m.mnuCis->isEnabled(),
            m.mnuProgramKoniec->isEnabled(),
            m.mnuServisDB->isEnabled(),
            m.mnuZobrazNastavenia->isEnabled(),
            m.mnuServisZmenaHesla->isEnabled(),
            m.mnuServisNastavenie->isEnabled(),
            m.mnuImport->isEnabled(),
            m.mnuImportOrig->isEnabled(),
            m.mnuServisOdomknutie->isEnabled()};
}

// Comparing raw bytes works because the struct holds nothing but bools and so has no padding. A
// member of another type could bring in bytes with no defined value.
bool operator==(const Stav& a, const Stav& b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as a row of
// digits in member order; kBoot reads 00011101000.
void PrintTo(const Stav& s, std::ostream* os) {
    for (bool b : {s.tlac, s.evid, s.cis, s.koniec, s.zmenaPouz, s.nastavenia, s.heslo, s.prava,
                   s.import, s.importOrig, s.odomk})
        *os << (b ? '1' : '0');
}

const Stav kSpravca{true, true, true, true, true, true, true, true, true, true, true};
// Right Z differs from S in the last four flags: access rights, both imports and the release of
// records are off.
const Stav kZmena{true, true, true, true, true, true, true, false, false, false, false};
const Stav kCitanie = kZmena;
// The bootstrap administrator keeps only the end of the program, the change of user, the settings
// and the access rights.
const Stav kBoot{false, false, false, true, true, true, false, true, false, false, false};

class MainWindow : public ::testing::Test {
protected:
    // Asks the class for the live window, since a test may have deleted okno and left the pointer
    // dangling. Deleting null does nothing.
    void TearDown() override { delete frmMain::instance(); }
    // The globals are written first because Inicializacia() takes no arguments and works from
    // them. The name is read as UTF-8 for letters such as the "á" in "Ján".
    void prihlas(const char* meno, const char* pravo) {
        PouzMeno = QString::fromUtf8(meno);
        PouzPrava = QString::fromLatin1(pravo);
        okno->Inicializacia();
    }
    // Declared before okno, as members are built in this order: the environment has to stand when
    // the frmMain constructor runs.
    AppEnv env;
    frmMain* okno = new frmMain();
};

TEST_F(MainWindow, MenuTableAndStructure) {
    const QStringList menus{QStringLiteral("Súbor"), QStringLiteral("Podnikateľské subjekty"),
                            QStringLiteral("Číselníky"), QStringLiteral("Servis"),
                            QStringLiteral("Nápoveda")};
    // The captions keep their text; each top-level menu has its own Alt letter.
    QStringList captions;
    // A set drops duplicates, so two menus sharing a letter would make it smaller than the list of
    // five captions.
    QSet<QString> pismena;
    for (QAction* a : okno->menuBar()->actions()) {
        captions << QString(a->text()).remove(QLatin1Char('&'));
        // The key sequence is empty when the text has no "&" before a letter.
        const QKeySequence alt = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(alt.isEmpty()) << a->text().toStdString();
        pismena.insert(alt.toString());
    }
    EXPECT_EQ(captions, menus);
    EXPECT_EQ(pismena.size(), menus.size());

    QStringList servis;
    // Separators are written as "-" so that the grouping of the items is compared along with their
    // order.
    for (QAction* a : okno->mnuServis->actions())
        servis << (a->isSeparator() ? "-" : platform::ui::plainCaption(a->text()));
    EXPECT_EQ(servis, (QStringList{"Zmena používateľa", "-", "Nastavenia...", "-", "Zmena hesla",
                                   "Nastavenie prístupových práv", "-", "Import údajov zo ŽO OÚ",
                                   "-", "Import pôvodnej databázy", "-", "Uvoľnenie záznamov"}));
    EXPECT_EQ(okno->mnuTlacZostavy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(okno->findChild<QAction*>(QStringLiteral("mnuEvidPrev")), okno->mnuEvidPrev);

    // Before the first login only the user administration is off.
    EXPECT_FALSE(okno->mnuServisNastavenie->isEnabled());
    EXPECT_TRUE(okno->mnuImport->isEnabled());
}

// The windows below reach the main window only through its interface: the status bar panels and
// the menu item of each window, and nothing once the window is gone.
TEST_F(MainWindow, ServesTheWindowsBelow) {
    // A fatal check, because the next lines call through this pointer.
    ASSERT_EQ(HlavneOkno::Aktualne(), okno);
    HlavneOkno::Aktualne()->TextPanelu(1, QStringLiteral("0,25 s"));
    EXPECT_EQ(okno->sbStatusBar->panelText(1), QStringLiteral("0,25 s"));
    EXPECT_EQ(okno->sbStatusBar->panelText(2), QString());

    const std::pair<MenuOkno, QAction*> polozky[] = {
        {MenuOkno::TlacoveZostavy, okno->mnuTlacZostavy},
        {MenuOkno::Evidencia, okno->mnuEvidPodnTab},
        {MenuOkno::PrehladPrevadzok, okno->mnuEvidPrev},
        {MenuOkno::DruhyRozhodnuti, okno->mnuCisRozhod},
        {MenuOkno::ImportZoZivnostenskehoUradu, okno->mnuImport},
        {MenuOkno::ImportPovodnejDatabazy, okno->mnuImportOrig}};
    // One item at a time is switched off, and the inner loop checks that the other five stay on.
    // Switching it on again gives the next pass the same start.
    for (const auto& [menu, polozka] : polozky) {
        HlavneOkno::Aktualne()->PovolPolozku(menu, false);
        for (const auto& [ina, inaPolozka] : polozky)
            EXPECT_EQ(inaPolozka->isEnabled(), ina != menu) << inaPolozka->text().toStdString();
        HlavneOkno::Aktualne()->PovolPolozku(menu, true);
        EXPECT_TRUE(polozka->isEnabled());
    }

    delete okno;
    EXPECT_EQ(HlavneOkno::Aktualne(), nullptr);
}

TEST_F(MainWindow, F10OpensTheFirstMenu) {
    okno->show();
    okno->activateWindow();
    // The key press is meant for an active window; without one the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    QTest::keyClick(okno, Qt::Key_F10);
    EXPECT_EQ(okno->menuBar()->activeAction(), okno->mnuProgram->menuAction());
    EXPECT_TRUE(okno->mnuProgram->isVisible());
    // The open popup is closed by hand before its window is hidden, so that it does not stay over
    // the next test.
    okno->mnuProgram->close();
    okno->hide();
}

// One window goes through all the logins, so flags left by the previous user would show: after
// "peter" with C, "Ján" must get the imports back. "VELKO" and "velko" both give the bootstrap row
// although their right is S, so the name decides there, whatever its case.
TEST_F(MainWindow, InicializaciaOverAChangeOfUsers) {
    const struct {
        const char* meno;
        const char* pravo;
        Stav ocakavany;
    } kroky[] = {
        {"Ján", "S", kSpravca},   {"VELKO", "S", kBoot},  {"eva", "Z", kZmena},
        {"peter", "C", kCitanie}, {"velko", "S", kBoot},  {"Ján", "S", kSpravca},
        {"peter", "C", kCitanie}, {"Ján", "S", kSpravca},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(std::string(k.meno) + "/" + k.pravo);
        prihlas(k.meno, k.pravo);
        EXPECT_EQ(stav(*okno), k.ocakavany);
    }
}

// The position is cut and not rounded: 1000 / 15 is 66.7 and gives 66.
TEST_F(MainWindow, GeometryDefaultsSavedAndRestored) {
    // First start: at 1000, 1000 twips (15 a pixel) with 6500 x 6500 twips at the font's scale.
    EXPECT_EQ(okno->pos(), QPoint(66, 66));
    EXPECT_EQ(okno->size(), platform::ui::twipsToSize(6500, 6500));

    okno->move(200, 100);
    okno->resize(640, 480);
    // Closing stores the geometry and reports the end of the program to the environment; the
    // object itself lives on until the delete below.
    okno->close();
    EXPECT_EQ(env.ended, 1);
    {
        QSettings s(QStringLiteral("Ozar"), QStringLiteral("Ozar"));
        s.beginGroup(QStringLiteral("Settings"));
        // The left edge is stored at 15 twips a pixel, 200 * 15 = 3000, while the width goes
        // through pixelsToTwips().
        EXPECT_EQ(s.value(QStringLiteral("MainLeft")).toString(), QStringLiteral("3000"));
        EXPECT_EQ(s.value(QStringLiteral("MainWidth")).toString(),
                  QString::number(platform::ui::pixelsToTwips(640)));
    }
    delete okno;
    okno = new frmMain();
    EXPECT_EQ(okno->pos(), QPoint(200, 100));
    EXPECT_EQ(okno->size(), QSize(640, 480));

    // Closing while minimised keeps what was stored.
    okno->resize(500, 300);
    // The size was changed to 500 x 300 just before, so a save made while minimised would show up
    // in the next window instead of 640 x 480.
    okno->showMinimized();
    okno->close();
    delete okno;
    okno = new frmMain();
    EXPECT_EQ(okno->size(), QSize(640, 480));
}

TEST_F(MainWindow, GeometryNotANumberFallsBackAndMinimumSizeHolds) {
    // The fixture has already built a window with the default geometry. It goes first, so that the
    // one built below reads the values written here.
    delete okno;
    {
        QSettings s(QStringLiteral("Ozar"), QStringLiteral("Ozar"));
        s.beginGroup(QStringLiteral("Settings"));
        // The two values fail in different ways: the width is no number and falls back to 6500
        // twips, while the height is a number but too small and is raised to the minimum.
        s.setValue(QStringLiteral("MainWidth"), QStringLiteral("široké"));
        s.setValue(QStringLiteral("MainHeight"), QStringLiteral("10"));
    }
    okno = new frmMain();
    EXPECT_EQ(okno->width(), platform::ui::twipsToPixels(6500));
    EXPECT_EQ(okno->height(), platform::ui::twipsToPixels(945));  // 945 twips at least
    // The minimum also holds for a later resize: 10 x 10 pixels ends at 6000 x 945 twips.
    okno->resize(10, 10);
    EXPECT_EQ(okno->size(), platform::ui::twipsToSize(6000, 945));
}

TEST_F(MainWindow, MinimisingHidesTheOtherWindowsAndRestoringShowsThem) {
    okno->show();
    auto* zoznam = new platform::ui::Form(QStringLiteral("frmPODN_TAB"));
    zoznam->showModeless(okno);
    // Restoring may show only what minimising has hidden. A window that is loaded but was never
    // shown tells this apart from showing every loaded one.
    auto* skryte = new platform::ui::Form(QStringLiteral("frmSKRYTE"));
    skryte->load();  // loaded, never shown
    okno->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(zoznam->isVisible());
    okno->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(zoznam->isVisible());
    EXPECT_FALSE(skryte->isVisible());
    zoznam->unload();
    skryte->unload();
}

TEST_F(MainWindow, ImportsRefusedOnlyWhileAnotherWindowIsVisible) {
    prihlas("Ján", "S");
    int otvorene = 0;
    // A counter stands in for the import window. The lambda refers to a local variable, so the
    // opener has to be replaced by an empty one before the test ends.
    RegistrujOtvarac(MenuOkno::ImportPovodnejDatabazy, [&otvorene](QWidget*) { ++otvorene; });
    auto* skryte = new platform::ui::Form(QStringLiteral("frmSKRYTE"));
    // A loaded but hidden window does not block the import, so the first trigger gets through.
    skryte->load();
    okno->mnuImportOrig->trigger();
    EXPECT_EQ(otvorene, 1);
    EXPECT_TRUE(env.messages.boxes.isEmpty());

    auto* zoznam = new platform::ui::Form(QStringLiteral("frmPODN_TAB"));
    zoznam->showModeless(okno);
    okno->mnuImportOrig->trigger();
    okno->mnuImport->trigger();
    // Still 1 from the first trigger; the two refused imports left one message each.
    EXPECT_EQ(otvorene, 1);
    EXPECT_EQ(env.messages.texts(),
              QStringList(2, QStringLiteral("Zatvorte okrem hlavného všetky okná aplikácie!")));
    zoznam->unload();
    skryte->unload();
    RegistrujOtvarac(MenuOkno::ImportPovodnejDatabazy, {});
}

TEST_F(MainWindow, KoniecEndsAtOnceWithoutClosingCode) {
    struct Detail : platform::ui::Form {
        using Form::Form;
        int closed = 0;
        void onUnload() override { ++closed; }
    };
    auto* detail = new Detail(QStringLiteral("frmPODN_DET"));
    detail->showModeless(okno);
    okno->mnuProgramKoniec->trigger();
    EXPECT_EQ(env.ended, 1);
    // Read before the unload() below, which is the test's own cleaning up.
    EXPECT_EQ(detail->closed, 0);
    detail->unload();
}

// Every menu item has its Alt letter, unique within its menu: in an open menu the letter chooses
// the item; the letter of a disabled item does nothing.
TEST_F(MainWindow, MenuItemsHaveAltLetters) {
    for (QMenu* menu :
         {okno->mnuProgram, okno->mnuEvid, okno->mnuCis, okno->mnuServis, okno->mnuPomoc})
        EXPECT_TRUE(platform::ui::mnemonicProblems(menu).isEmpty())
            << platform::ui::mnemonicProblems(menu).join(u'\n').toStdString();
    okno->show();
    // popup() returns at once, unlike exec(), so the key can be sent to the open menu.
    okno->mnuPomoc->popup(QPoint(0, 0));
    QTest::keyClick(okno->mnuPomoc,
                    platform::ui::mnemonicOf(okno->mnuPomocKontext->text()).toLatin1());
    ASSERT_EQ(env.messages.helpShown.size(), 1);
    EXPECT_EQ(env.messages.helpTopics, QStringList{QString()});

    prihlas("citatel", "C");
    // The check of the letter means something only if right C has really switched the item off.
    ASSERT_FALSE(okno->mnuImport->isEnabled());
    okno->mnuServis->popup(QPoint(0, 0));
    QTest::keyClick(okno->mnuServis, platform::ui::mnemonicOf(okno->mnuImport->text()).toLatin1());
    EXPECT_EQ(FormRegistry::find(QStringLiteral("frmIMPORTfast")), nullptr);
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    okno->mnuServis->hide();
}

TEST_F(MainWindow, HelpAndAbout) {
    okno->mnuPomocKontext->trigger();
    ASSERT_EQ(env.messages.helpShown.size(), 1);
    EXPECT_FALSE(env.messages.helpShown[0].isEmpty());
}

}  // namespace

namespace {

TEST_F(MainWindow, AboutBoxIsModalAndClosesWithItsButton) {
    QString verzia;
    bool modal = false;
    // The box is modal and trigger() returns only after it closes, so the checks are queued
    // beforehand and run in the box's own event loop. The click at their end lets trigger()
    // return.
    QTimer::singleShot(0, [&] {
        QWidget* about = FormRegistry::find(QStringLiteral("frmOPROG"));
        ASSERT_NE(about, nullptr);
        modal = about->isModal();
        verzia = about->findChild<QLabel*>(QStringLiteral("lblVerzia"))->text();
        // Legible: every text shows whole, and the program's name shows once.
        int nazvy = 0;
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            if (label->text() == QLatin1String("Ozar")) ++nazvy;
        }
        EXPECT_EQ(nazvy, 1);
        EXPECT_GE(about->width(), 250);
        about->findChild<QPushButton*>(QStringLiteral("cmdZrusit"))->click();
    });
    okno->mnuPomocOprog->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(verzia, QStringLiteral("Verzia: 1.71"));
    // Delivers the pending deferred deletions now, as no event loop runs here that would do it
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FormRegistry::isLoaded(QStringLiteral("frmOPROG")));
}

}  // namespace
