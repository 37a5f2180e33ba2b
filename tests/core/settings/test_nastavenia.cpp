/*
 * Drives the settings window and the directory picker the way a user does, and checks what reaches
 * the INI file, the global variables and the open main window. The Settings fixture gives the
 * globals known values, a window opened by otvor() shows them, and its save button writes the
 * edited values to both the file and the globals. Picker builds on that fixture for the modal
 * picker, which blocks inside the click that opens it, so the work on it has to be queued before
 * the click. Windows unload themselves on a button, and TearDown clears away whatever a test
 * leaves open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "core/mainwindow/frmMain.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "core/settings/Nastavenia.h"
#include "core/settings/frmCESTA.h"
#include "core/settings/frmNASTAVENIA.h"
#include "platform/ui/Form.h"
#include "support/AppEnv.h"
#include "support/Klavesnica.h"

using platform::ui::FormRegistry;
using platform::ui::MsgIcon;
using testing_support::AppEnv;

// GoogleTest finds this printer through the namespace of the argument. QString is a global type,
// so the function must stay outside the unnamed namespace below, or failures would not print the
// text in this readable form.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Delivers the key straight to the widget, whichever one has the focus, and returns after it has
// been handled. The events may live on the stack because sendEvent does not take them over.
void stlac(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

TEST(RowLimitRule, OutOfRangeOrNoNumberBecomes1000) {
    const QString dp = QLocale::system().decimalPoint();
    // Both ends of 100 to 9999 are accepted. Unlike PocetTabZTextu, a bad text becomes 1000 and
    // not 100, and an accepted text is returned unchanged: 150.7 keeps its fraction, while 99.5
    // lies below the limit and is replaced.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"50", "1000"},
        {"99", "1000"},
        {"0", "1000"},
        {"", "1000"},
        {"ab", "1000"},
        {"-5", "1000"},
        {"100", "100"},
        {"9999", "9999"},
        {"150", "150"},
        {"12a", "1000"},
        {"99" + dp + "5", "1000"},
        {"150" + dp + "7", "150" + dp + "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PocetTabPoKontrole(c.text), c.expected) << c.text.toStdString();
}

TEST(PickerPath, EndsInOneSlashAndEmptyIsNoChoice) {
    // A slash is added only where none ends the path, so the root stays "/". A text of blanks
    // counts as empty and gets no slash, which would turn "no choice" into the root directory.
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/home/uradnik/Sablony", "/home/uradnik/Sablony/"},
        {"/home/uradnik/Sablony/", "/home/uradnik/Sablony/"},
        {"/", "/"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdresarSLomkou(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected))
            << c.path;
}

TEST(PickerPath, UnavailableMount) {
    QTemporaryDir dir;
    EXPECT_TRUE(DiskDostupny(dir.path()));
    EXPECT_TRUE(DiskDostupny(QStringLiteral("/")));
    EXPECT_FALSE(DiskDostupny(dir.filePath(QStringLiteral("chyba"))));
    // An existing path is not enough: a regular file is refused just like a name that does not
    // exist.
    QFile file(dir.filePath(QStringLiteral("subor")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(DiskDostupny(file.fileName()));
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals live as long as the process, so all eight are set again before each test.
        // 250 lies inside the allowed range and differs from the fallback 1000, so a kept value
        // cannot be mistaken for a corrected one.
        PocetTab = 250;
        CelPocet = false;
        ZobrazCas = true;
        PataZostavy = QStringLiteral("Mestský úrad");
        CestaSablony = QStringLiteral("/srv/ozar/sablony/");
        CestaRozhodnutia = QStringLiteral("/srv/ozar/rozhodnutia/");
        EditorRTF = QStringLiteral("/usr/bin/ted");
        CestaDB = QStringLiteral("/srv/ozar/ozar.db");
    }
    void TearDown() override {
        // Forms are unloaded first and the main window is deleted after them. Deleting a null
        // instance does nothing, so tests without a main window need no check.
        for (QWidget* w : FormRegistry::loaded())
            if (auto* form = qobject_cast<platform::ui::Form*>(w)) form->unload();
        delete frmMain::instance();
        // No event loop runs between tests, so objects waiting for deleteLater are destroyed here
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tests do not delete the window they get. It unloads itself when it is saved or
    // cancelled, and TearDown unloads the others. EXPECT is used because the function returns a
    // value.
    frmNASTAVENIA* otvor() {
        auto* f = new frmNASTAVENIA();
        EXPECT_TRUE(f->load());
        return f;
    }
    // Reads the file and not the globals, so a test can tell which of the two stores a save has
    // reached.
    static QString ini(const char* key) {
        return CitajINI(QStringLiteral("PARAMETRE"), QString::fromLatin1(key), SuborINI());
    }

    // As a member it is built before SetUp and destroyed after TearDown, so messages raised while
    // windows unload are still caught.
    AppEnv env;
};

TEST_F(Settings, LoadShowsTheGlobals) {
    auto* f = otvor();
    EXPECT_EQ(f->txtPocet->text(), QStringLiteral("250"));
    // Four characters are enough for the highest limit, 9999.
    EXPECT_EQ(f->txtPocet->maxLength(), 4);
    EXPECT_EQ(f->txtPata->maxLength(), 100);
    EXPECT_EQ(f->txtPata->text(), PataZostavy);
    EXPECT_FALSE(f->chkCelkovyPocet->isChecked());
    EXPECT_TRUE(f->chkCas->isChecked());
    EXPECT_EQ(f->txtSablona->text(), CestaSablony);
    EXPECT_EQ(f->txtRozhodnutie->text(), CestaRozhodnutia);
    EXPECT_EQ(f->txtRTFEditor->text(), EditorRTF);
    EXPECT_EQ(f->txtDatabaza->text(), CestaDB);
    // The database path is only displayed in this window; the login is where it is chosen.
    EXPECT_TRUE(f->txtDatabaza->isReadOnly());
    EXPECT_EQ(f->tbsNastavenia->currentIndex(), 0);
    EXPECT_EQ(f->tbsNastavenia->tabText(0), QStringLiteral("Zobrazenie"));
    EXPECT_EQ(f->tbsNastavenia->tabText(1), QStringLiteral("Cesty k súborom"));
    // Only the frame of the page shown is enabled, which keeps the controls of the hidden page out
    // of reach of the keyboard.
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("frNastavenia_0"))->isEnabled());
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("frNastavenia_1"))->isEnabled());
}

TEST_F(Settings, SaveWritesEveryKeyAndTheGlobals) {
    // The main window has to exist before the save, because saving also touches the time panel of
    // its status bar.
    auto* main = new frmMain();
    main->sbStatusBar->setPanelText(1, QStringLiteral("0,25 s"));
    auto* f = otvor();
    f->txtPocet->setText(QStringLiteral("500"));
    f->chkCelkovyPocet->setChecked(true);
    f->txtPata->setText(QStringLiteral("Obec Dolná Ves"));
    f->txtSablona->setText(QStringLiteral("/home/u/šablóny/"));
    f->txtRozhodnutie->setText(QStringLiteral("/home/u/rozh"));  // written as typed
    f->txtRTFEditor->setText(QStringLiteral("/usr/bin/abiword"));
    f->cmdUlozit->click();

    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_EQ(ini("SABLONY"), QStringLiteral("/home/u/šablóny/"));
    // A slash is added to a path from the picker, not to one typed into the box.
    EXPECT_EQ(ini("ROZHODNUTIA"), QStringLiteral("/home/u/rozh"));
    EXPECT_EQ(ini("EDITOR RTF"), QStringLiteral("/usr/bin/abiword"));
    EXPECT_EQ(ini("POCET TAB"), QStringLiteral("500"));
    EXPECT_EQ(ini("PATA"), QStringLiteral("Obec Dolná Ves"));
    EXPECT_EQ(ini("CEL POCET"), QStringLiteral("True"));
    EXPECT_EQ(ini("CAS"), QStringLiteral("True"));
    EXPECT_EQ(PocetTab, 500);
    EXPECT_TRUE(CelPocet);
    EXPECT_TRUE(ZobrazCas);
    EXPECT_EQ(PataZostavy, QStringLiteral("Obec Dolná Ves"));
    EXPECT_EQ(CestaSablony, QStringLiteral("/home/u/šablóny/"));
    EXPECT_EQ(CestaRozhodnutia, QStringLiteral("/home/u/rozh"));
    EXPECT_EQ(EditorRTF, QStringLiteral("/usr/bin/abiword"));
    // The time option was loaded as ticked and left so, therefore the save keeps the panel.
    EXPECT_EQ(main->sbStatusBar->panelText(1), QStringLiteral("0,25 s"));  // time still shown

    // Unticking the time option empties the main window's time panel at once.
    f = otvor();
    // The new window was loaded from the globals of the first save, so both options start ticked
    // and are really changed here.
    f->chkCas->setChecked(false);
    f->chkCelkovyPocet->setChecked(false);
    f->cmdUlozit->click();
    EXPECT_EQ(main->sbStatusBar->panelText(1), QString());
    // Options are stored as the words True and False; True is the word that JePravda accepts.
    EXPECT_EQ(ini("CAS"), QStringLiteral("False"));
    EXPECT_EQ(ini("CEL POCET"), QStringLiteral("False"));
    EXPECT_FALSE(ZobrazCas);
    EXPECT_FALSE(CelPocet);
}

TEST_F(Settings, CancelWritesNothing) {
    // Both ways of giving up are tried: the button and the Escape key.
    for (const bool escape : {false, true}) {
        auto* f = otvor();
        f->txtPocet->setText(QStringLiteral("700"));
        f->txtPata->setText(QStringLiteral("iná"));
        f->chkCas->setChecked(false);
        if (escape)
            stlac(f, Qt::Key_Escape);
        else
            f->cmdZrusit->click();
        EXPECT_TRUE(f->isUnloaded());
    }
    // The file does not even exist, so nothing was written, not even values that had stayed the
    // same.
    EXPECT_FALSE(QFile::exists(SuborINI()));
    EXPECT_EQ(PocetTab, 250);
    EXPECT_EQ(PataZostavy, QStringLiteral("Mestský úrad"));
    EXPECT_TRUE(ZobrazCas);
}

TEST_F(Settings, RowLimitIsCheckedBeforeAnythingIsStored) {
    // Enter in the box saves without the box losing the focus.
    for (const char* text : {"50", "abc", "", "0"}) {
        SCOPED_TRACE(text);
        // The pass before left 1000 here. Without the reset, a save that changed nothing would
        // still pass the last check.
        PocetTab = 250;
        auto* f = otvor();
        f->txtPocet->setText(QString::fromLatin1(text));
        // A click made by the program does not move the focus, so the check that runs on leaving
        // the box is skipped and the save has to apply the rule itself.
        f->cmdUlozit->click();
        EXPECT_TRUE(f->isUnloaded());
        EXPECT_EQ(ini("POCET TAB"), QStringLiteral("1000"));
        EXPECT_EQ(PocetTab, 1000);
    }
}

TEST_F(Settings, RowLimitBoxOnLeaving) {
    auto* f = otvor();
    // Only the event is sent; the real focus stays where it is. That allows each reason for the
    // loss of focus to be tried on its own.
    const auto opusti = [f](Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(f->txtPocet, &event);
    };
    f->txtPocet->setText(QStringLiteral("99"));
    opusti(Qt::ActiveWindowFocusReason);  // another window took the focus: not a leaving
    EXPECT_EQ(f->txtPocet->text(), QStringLiteral("99"));
    opusti(Qt::TabFocusReason);
    EXPECT_EQ(f->txtPocet->text(), QStringLiteral("1000"));
    // The upper end of the range survives the check on leaving.
    f->txtPocet->setText(QStringLiteral("9999"));
    opusti(Qt::MouseFocusReason);
    EXPECT_EQ(f->txtPocet->text(), QStringLiteral("9999"));
}

TEST_F(Settings, UnwritableIniIsReported) {
    // A directory where the file should be: no write can succeed, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(SuborINI()));
    auto* f = otvor();
    f->txtPata->setText(QStringLiteral("nová pätička"));
    f->cmdUlozit->click();
    // The save writes several keys, yet a failure is reported by a single message.
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].text,
              QStringLiteral("Nastavenia sa nepodarilo uložiť do súboru %1!").arg(SuborINI()));
    EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Critical);
    // The window stays open after the failure, although the globals already hold the new values.
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_EQ(PataZostavy, QStringLiteral("nová pätička"));  // the run goes on with it
}

TEST_F(Settings, CtrlTabSwitchesTabsFromAnyControl) {
    auto* f = otvor();
    // The focus checks in the loop rest on an active window, so the test stops here if it cannot
    // get one.
    ASSERT_TRUE(testing_support::Aktivuj(f));
    // With two pages, forwards and backwards both lead to the other one: from 1 forwards wraps to
    // 0, from 0 backwards wraps to 1. Backtab and Tab with Shift both count as backwards. The last
    // row shows that Tab without Ctrl leaves the page alone.
    const struct {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {0, Qt::Key_Tab, Qt::ControlModifier, 1},
        {1, Qt::Key_Tab, Qt::ControlModifier, 0},  // after the last, the first
        {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},  // before the first
        {1, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {0, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, 1},
        {0, Qt::Key_Tab, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        f->tbsNastavenia->setCurrentIndex(c.from);
        // The key goes to a box on the page shown, because the frame of the other page is
        // disabled. It also shows that the switch works from an inner control and not just from
        // the window.
        QWidget* target = c.from == 0 ? static_cast<QWidget*>(f->txtPata) : f->txtSablona;
        stlac(target, c.key, c.modifiers);
        EXPECT_EQ(f->tbsNastavenia->currentIndex(), c.to) << c.from << " " << int(c.modifiers);
        EXPECT_TRUE(f->frNastavenia[c.to]->isEnabled());
        // 1 - c.to is the other of the two pages.
        EXPECT_FALSE(f->frNastavenia[1 - c.to]->isEnabled());
        // The page shown has the focus in its first box.
        if (c.to != c.from) {
            // Checked only when the page has changed; the plain Tab of the last row moves the
            // focus by the ordinary rules.
            EXPECT_EQ(f->focusWidget(), c.to == 0 ? f->txtPocet : f->txtSablona) << c.from;
        }
    }
}

TEST_F(Settings, EditorDialog) {
    auto* f = otvor();
    f->tbsNastavenia->setCurrentIndex(1);
    // Queues one answer for the next file dialog. The second click below finds none left, which
    // counts as a cancelled dialog.
    env.messages.answerFile(QStringLiteral("/opt/office/bin/writer"));
    f->cmdCestaDialog->click();
    ASSERT_EQ(env.messages.fileDialogs.size(), 1);
    EXPECT_EQ(env.messages.fileDialogs[0].title, QStringLiteral("Externý RTF editor"));
    EXPECT_FALSE(env.messages.fileDialogs[0].save);
    EXPECT_EQ(f->txtRTFEditor->text(), QStringLiteral("/opt/office/bin/writer"));
    f->cmdCestaDialog->click();  // cancelled: the box keeps its text
    EXPECT_EQ(f->txtRTFEditor->text(), QStringLiteral("/opt/office/bin/writer"));
}

// Directory picker.

class Picker : public Settings {
protected:
    // Presses a "..." button of the settings window and works the modal picker it opens.
    void vyberCez(frmNASTAVENIA* f, int button, const std::function<void(frmCESTA*)>& action) {
        // The picker buttons sit on the second page. Its frame must be enabled first, since
        // click() does nothing on a disabled button.
        f->tbsNastavenia->setCurrentIndex(1);
        bool ran = false;
        // Queued before the click: the timer fires in the event loop of the modal picker, while
        // click() below is still waiting. The captured locals are therefore alive when the action
        // runs.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<frmCESTA*>(FormRegistry::find(QStringLiteral("frmCESTA")));
            ran = picker != nullptr;
            if (!picker) {
                // If some other modal window has opened, it is closed, or click() would never
                // return and the test would hang. ran stays false and reports the failure.
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            action(picker);
            // An action that leaves the picker open must not keep the click waiting either.
            if (!picker->isUnloaded()) picker->unload();
        });
        f->cmdCesta[button]->click();
        EXPECT_TRUE(ran);
        // Destroys the closed picker now, so that a later call meets only the one it opens itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns void so that ASSERT_TRUE can be used. Making the directory current in the tree is
    // all it does; the picker's own handling of that change then fills txtCesta.
    static void zvolAdresar(frmCESTA* picker, const QString& path) {
        auto* model = qobject_cast<QFileSystemModel*>(picker->DirAdresar->model());
        ASSERT_TRUE(model);
        picker->DirAdresar->setCurrentIndex(model->index(path));
    }

    QTemporaryDir dir;
};

TEST_F(Picker, StartsAtTheChosenDirectoryOrHome) {
    const QString nastaveny = dir.filePath(QStringLiteral("sablony"));
    ASSERT_TRUE(QDir().mkpath(nastaveny));
    // An existing start directory is shown without its closing slash. An empty start and one that
    // does not exist both lead to the home directory.
    const struct {
        QString zaciatok;
        QString ocakavany;
    } pripady[] = {
        {nastaveny + QStringLiteral("/"), nastaveny},
        {QString(), QDir::homePath()},
        {dir.filePath(QStringLiteral("neexistuje/")), QDir::homePath()},
    };
    for (const auto& p : pripady) {
        auto* picker = new frmCESTA();
        picker->setZaciatok(p.zaciatok);
        ASSERT_TRUE(picker->load());
        EXPECT_EQ(picker->txtCesta->text(), p.ocakavany) << p.zaciatok.toStdString();
        // The drive box has to agree with the directory: it shows the root of the mount on which
        // the directory lies.
        EXPECT_EQ(picker->drvDisk->currentData().toString(), QStorageInfo(p.ocakavany).rootPath());
        EXPECT_NE(picker->txtCesta->text(), QCoreApplication::applicationDirPath());
        // The chosen directory is the current one of the tree, shown in view.
        picker->show();
        const QModelIndex current = picker->DirAdresar->currentIndex();
        ASSERT_TRUE(current.isValid());
        // Being current is not enough; the row must also lie at least partly inside the visible
        // part of the tree.
        EXPECT_TRUE(picker->DirAdresar->viewport()->rect().intersects(
            picker->DirAdresar->visualRect(current)));
        picker->unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* picker = new frmCESTA();
    ASSERT_TRUE(picker->load());
    // The list of files is there to look at, not to choose from.
    EXPECT_FALSE(picker->filSubory->isEnabled());

    // Choosing a directory shows its files and its path.
    QDir(dir.path()).mkdir(QStringLiteral("podadresar"));
    QFile file(dir.filePath(QStringLiteral("vzor.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    zvolAdresar(picker, dir.path());
    EXPECT_EQ(picker->txtCesta->text(), dir.path());
    // The directory holds one file and one subdirectory, so a count of 1 shows that directories
    // are left out of the file list.
    ASSERT_EQ(picker->filSubory->count(), 1);
    EXPECT_EQ(picker->filSubory->item(0)->text(), QStringLiteral("vzor.rtf"));
}

TEST_F(Picker, HandsTheChoiceToTheSettingsWindow) {
    auto* f = otvor();
    vyberCez(f, 0, [&](frmCESTA* p) {
        zvolAdresar(p, dir.path());
        p->cmdUlozit->click();
    });
    // The picker shows the path without a slash; the slash is added when the path is handed over.
    EXPECT_EQ(f->txtSablona->text(), dir.path() + QStringLiteral("/"));
    // Opened again, the picker starts where the box points.
    vyberCez(f, 0, [&](frmCESTA* p) { EXPECT_EQ(p->txtCesta->text(), dir.path()); });
    // Button 0 belongs to the templates and button 1 to the decisions, so the first choices must
    // not have touched the other box.
    EXPECT_EQ(f->txtRozhodnutie->text(), CestaRozhodnutia);

    vyberCez(f, 1, [&](frmCESTA* p) {
        zvolAdresar(p, QStringLiteral("/"));
        p->cmdUlozit->click();
    });
    EXPECT_EQ(f->txtRozhodnutie->text(), QStringLiteral("/"));  // the root is never doubled

    // A typed path: one that does not exist is refused and the picker stays; an existing one
    // is handed over. Then an emptied box and Zrušiť.
    const QString typed = dir.filePath(QStringLiteral("nove"));
    vyberCez(f, 1, [&](frmCESTA* p) {
        p->txtCesta->setText(typed);
        p->cmdUlozit->click();
        EXPECT_FALSE(p->isUnloaded());
        // A failed ASSERT leaves only this lambda. vyberCez then unloads the picker, so the click
        // still returns.
        ASSERT_EQ(env.messages.boxes.size(), 1);
        EXPECT_EQ(env.messages.boxes[0].text,
                  QStringLiteral("Adresár %1 neexistuje!\nZadajte existujúci adresár.").arg(typed));
        // The directory is created while the picker is open. The second press accepts the same
        // text, so existence is checked at each press.
        ASSERT_TRUE(QDir().mkpath(typed));
        p->cmdUlozit->click();
        EXPECT_TRUE(p->isUnloaded());
    });
    EXPECT_EQ(f->txtRozhodnutie->text(), typed + QStringLiteral("/"));
    env.messages.clear();
    vyberCez(f, 0, [&](frmCESTA* p) {
        p->txtCesta->clear();
        p->cmdUlozit->click();
    });
    // Confirming an empty box counts as no choice: the settings window keeps its earlier path and
    // no message appears.
    EXPECT_EQ(f->txtSablona->text(), dir.path() + QStringLiteral("/"));
    vyberCez(f, 0, [&](frmCESTA* p) {
        zvolAdresar(p, QStringLiteral("/"));
        p->cmdZrusit->click();
    });
    EXPECT_EQ(f->txtSablona->text(), dir.path() + QStringLiteral("/"));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(Picker, HandsTheChoiceToTheLegacyImport) {
    // The import window empties Adresar before it opens the picker.
    auto* import = new platform::ui::Form(QStringLiteral("frmIMPORT_ORIG"));
    const struct {
        QString typed;
        bool ok;
        QString expected;
    } cases[] = {
        {dir.path(), true, dir.path() + "/"},
        {"/", true, "/"},
        {"", true, ""},
        {dir.path(), false, ""},
    };
    for (const auto& c : cases) {
        import->setProperty("Adresar", QString());
        // The picker is only loaded here, not run as a modal window, so its buttons can be clicked
        // directly without a timer.
        auto* picker = new frmCESTA();
        picker->load();
        picker->txtCesta->setText(c.typed);
        (c.ok ? picker->cmdUlozit : picker->cmdZrusit)->click();
        // OK and cancel both close the picker. The property differs only through what is handed
        // over: a typed path after OK, nothing after cancel.
        EXPECT_TRUE(picker->isUnloaded());
        EXPECT_EQ(import->property("Adresar").toString(), c.expected) << c.typed.toStdString();
    }
    import->unload();
}

TEST_F(Picker, UnavailableDriveKeepsTheDirectory) {
    auto* picker = new frmCESTA();
    picker->load();
    zvolAdresar(picker, QStringLiteral("/"));
    // Remembered because the refused choice has to put the drive box back to this entry.
    const int before = picker->drvDisk->currentIndex();
    const QString missing = dir.filePath(QStringLiteral("odpojeny"));
    // The picker takes the path from the data of the entry, so an added entry behaves like a
    // drive. This one points to a directory that was never created.
    picker->drvDisk->addItem(missing, missing);
    // Changing the index triggers the picker's check at once, with no click needed.
    picker->drvDisk->setCurrentIndex(picker->drvDisk->count() - 1);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].text, QStringLiteral("Príslušný disk nie je k dispozícii"));
    EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(picker->txtCesta->text(), QStringLiteral("/"));
    EXPECT_EQ(picker->drvDisk->currentIndex(), before);

    // An available one moves the directory list to it.
    picker->drvDisk->addItem(dir.path(), dir.path());
    picker->drvDisk->setCurrentIndex(picker->drvDisk->count() - 1);
    EXPECT_EQ(picker->txtCesta->text(), dir.path());
    // Still the one box from before, so the available drive raised no message.
    EXPECT_EQ(env.messages.boxes.size(), 1);
}

}  // namespace
