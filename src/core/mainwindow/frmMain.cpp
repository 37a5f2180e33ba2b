/*
 * Runs the program's frame window: menus, status bar, user rights, saved geometry. The constructor
 * registers the window, builds the menus and applies the stored place and size; OtvorHlavneOkno()
 * creates it at the first login and calls Inicializacia() after each one, so rights are applied
 * anew to the same menus. Menu clicks go to the Otvor functions or are handled here. FormRegistry
 * lists the loaded windows, and the loops over it hide and restore them together or hold back an
 * import while another one is visible. Closing the window saves its geometry and ends the program.
 */
#include "core/mainwindow/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <algorithm>
#include <memory>

#include "core/mainwindow/MenuOkna.h"
#include "core/mainwindow/frmOPROG.h"
#include "core/services/Globals.h"
#include "core/services/Heslo.h"
#include "core/services/Sluzby.h"
#include "core/startup/frmLOGIN.h"
#include "platform/settings/AppPaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using namespace platform::ui;

namespace {

// The same window that HlavneOkno::Aktualne() gives, but with its full type; set in the
// constructor and cleared in the destructor.
frmMain* g_instance = nullptr;

constexpr int kMinWidthTwips = 6000;
constexpr int kMinHeightTwips = 945;

// The per-user settings of the program, group "Settings".
std::unique_ptr<QSettings> nastaveniaOkna() {
    // QSettings can be neither copied nor moved, so the object with its group already open goes to
    // the caller in a unique_ptr.
    auto settings = std::make_unique<QSettings>(QStringLiteral("Ozar"), QStringLiteral("Ozar"));
    settings->beginGroup(QStringLiteral("Settings"));
    return settings;
}

// The number is read through its text form, the way saveGeometry() stores it. A missing key yields
// the fallback; so does text that is no whole number, e.g. "12.5" with fallback 1000 gives 1000.
int citajTwips(QSettings& settings, const QString& key, int fallback) {
    bool ok = false;
    const int value = settings.value(key, QString::number(fallback)).toString().toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

frmMain* frmMain::instance() {
    return g_instance;
}

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    g_instance = this;
    Registruj(this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ozar"));
    // Takes this window out of Qt's own quitting after the last window closes; closeEvent() ends
    // the program explicitly through Application::endProgram().
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* plocha = new QWidget(this);
    plocha->setObjectName(QStringLiteral("plocha"));
    plocha->setAutoFillBackground(true);
    plocha->setBackgroundRole(QPalette::Dark);
    setCentralWidget(plocha);

    sbStatusBar = new PanelStatusBar(2, this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    setStatusBar(sbStatusBar);

    buildMenus();
    // Must come before loadGeometry(), which uses minimumSize() as the lower limit of the restored
    // size.
    setMinimumSize(twipsToSize(kMinWidthTwips, kMinHeightTwips));
    FormRegistry::add(this);
    loadGeometry();
}

frmMain::~frmMain() {
    FormRegistry::remove(this);
    if (g_instance == this) g_instance = nullptr;
    Odregistruj(this);
}

// A change of user comes through here again: the existing window is kept with its place and size,
// and only the rights are applied anew.
void OtvorHlavneOkno() {
    frmMain* hlavne = frmMain::instance();
    if (!hlavne) {
        hlavne = new frmMain();
        hlavne->show();
    }
    hlavne->Inicializacia();
}

void frmMain::TextPanelu(int panel, const QString& text) {
    sbStatusBar->setPanelText(panel, text);
}

// The switch has no default, so a compiler can warn when a new MenuOkno value gets no menu item
// here. A value without an item changes nothing.
void frmMain::PovolPolozku(MenuOkno okno, bool povolena) {
    QAction* polozka = nullptr;
    switch (okno) {
        case MenuOkno::TlacoveZostavy:
            polozka = mnuTlacZostavy;
            break;
        case MenuOkno::Evidencia:
            polozka = mnuEvidPodnTab;
            break;
        case MenuOkno::PrehladPrevadzok:
            polozka = mnuEvidPrev;
            break;
        case MenuOkno::DruhyRozhodnuti:
            polozka = mnuCisRozhod;
            break;
        case MenuOkno::ImportZoZivnostenskehoUradu:
            polozka = mnuImport;
            break;
        case MenuOkno::ImportPovodnejDatabazy:
            polozka = mnuImportOrig;
            break;
    }
    if (polozka) polozka->setEnabled(povolena);
}

void frmMain::Aktivuj() {
    activateWindow();
}

void frmMain::Zaostri() {
    raise();
    activateWindow();
}

void frmMain::buildMenus() {
    // Passing this as the context object ends each connection with the window, so the handlers
    // that capture this cannot run after it is gone.
    auto polozka = [this](QMenu* menu, const char* name, const QString& caption, auto&& handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto ponuka = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        // A menu is both a QMenu and the action that stands for it in the bar; both get the name,
        // so a search by objectName finds either.
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    mnuProgram = ponuka("mnuProgram", QStringLiteral("&Súbor"));
    mnuTlacZostavy = polozka(mnuProgram, "mnuTlacZostavy", QStringLiteral("Tlačové zostavy"),
                             [this] { OtvorTlacoveZostavy(this); });
    mnuTlacZostavy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuProgram->addSeparator();
    mnuProgramKoniec = polozka(mnuProgram, "mnuProgramKoniec", QStringLiteral("Koniec"),
                               [] { Application::endProgram(); });

    mnuEvid = ponuka("mnuEvid", QStringLiteral("&Podnikateľské subjekty"));
    mnuEvidPodnTab = polozka(mnuEvid, "mnuEvidPodnTab", QStringLiteral("Evidencia"),
                             [this] { OtvorEvidenciu(this); });
    mnuEvid->addSeparator();
    mnuEvidPrev = polozka(mnuEvid, "mnuEvidPrev", QStringLiteral("Prehľad prevádzok"),
                          [this] { OtvorPrehladPrevadzok(this); });

    mnuCis = ponuka("mnuCis", QStringLiteral("Čís&elníky"));
    mnuCisRozhod = polozka(mnuCis, "mnuCisRozhod", QStringLiteral("Rozhodnutia"),
                           [this] { OtvorDruhyRozhodnuti(this); });

    mnuServis = ponuka("mnuServis", QStringLiteral("Se&rvis"));
    mnuServisDB = polozka(mnuServis, "mnuServisDB", QStringLiteral("Zmena používateľa"),
                          [this] { zmenaPouzivatela(); });
    mnuServis->addSeparator();
    mnuZobrazNastavenia = polozka(mnuServis, "mnuZobrazNastavenia", QStringLiteral("Nastavenia..."),
                                  [this] { OtvorNastavenia(this); });
    mnuServis->addSeparator();
    mnuServisZmenaHesla = polozka(mnuServis, "mnuServisZmenaHesla", QStringLiteral("Zmena hesla"),
                                  [this] { OtvorZmenuHesla(this); });
    mnuServisNastavenie =
        polozka(mnuServis, "mnuServisNastavenie", QStringLiteral("Nastavenie prístupových práv"),
                [this] { OtvorPouzivatelov(this); });
    mnuServis->addSeparator();
    mnuImport = polozka(mnuServis, "mnuImport", QStringLiteral("Import údajov zo ŽO OÚ"), [this] {
        if (!importRefused()) OtvorImportZoZivnostenskehoUradu(this);
    });
    mnuServis->addSeparator();
    mnuImportOrig =
        polozka(mnuServis, "mnuImportOrig", QStringLiteral("Import pôvodnej databázy"), [this] {
            if (!importRefused()) OtvorImportPovodnejDatabazy(this);
        });
    mnuServis->addSeparator();
    mnuServisOdomknutie =
        polozka(mnuServis, "mnuServisOdomknutie", QStringLiteral("Uvoľnenie záznamov"),
                [this] { OtvorUvolnenieZaznamov(this); });

    mnuPomoc = ponuka("mnuPomoc", QStringLiteral("&Nápoveda"));
    mnuPomocKontext = polozka(mnuPomoc, "mnuPomocKontext", QStringLiteral("Obsah"), [this] {
        MessageService::instance().showHelp(this, platform::settings::AppPaths::helpFile());
    });
    mnuPomoc->addSeparator();
    mnuPomocOprog = polozka(mnuPomoc, "mnuPomocOprog", QStringLiteral("O programe"), [this] {
        auto* okno = new frmOPROG();
        okno->load();
        okno->showModal(this);
    });

    // Alt with the underlined letter opens a menu; F10 opens the first one, as desktop programs
    // do.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("F10"));
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(mnuProgram->menuAction()); });

    // Each item has its Alt letter within its menu, as the menus have theirs in the bar.
    for (QMenu* menu : {mnuProgram, mnuEvid, mnuCis, mnuServis, mnuPomoc})
        platform::ui::assignMnemonics(menu);

    // Before the first login only the user administration is off.
    mnuServisNastavenie->setEnabled(false);
}

// Works on menus that an earlier login may have changed, so it first switches back on what the
// administrator account loses below. Example: after that account, a user with right "C" gets
// mnuEvid, mnuCis, printing and the password change back, while the imports, the lock release and
// the user administration go off. The items for changing the user and for the settings are not
// touched here.
void frmMain::Inicializacia() {
    mnuEvid->setEnabled(true);
    mnuCis->setEnabled(true);
    mnuServisZmenaHesla->setEnabled(true);
    mnuTlacZostavy->setEnabled(true);

    if (PouzPrava == QLatin1String("S")) {
        mnuServisNastavenie->setEnabled(true);
        mnuImport->setEnabled(true);
        mnuImportOrig->setEnabled(true);
        mnuServisOdomknutie->setEnabled(true);
        // The account named by MenoSpravcu(), matched without regard to case, keeps the user
        // administration but loses records, code lists, printing, imports, password change and
        // lock release. This has to follow the enabling above, part of which it takes back.
        if (PouzMeno.compare(MenoSpravcu(), Qt::CaseInsensitive) == 0) {
            for (QAction* a : {mnuTlacZostavy, mnuServisZmenaHesla, mnuImport, mnuImportOrig,
                               mnuServisOdomknutie})
                a->setEnabled(false);
            mnuEvid->setEnabled(false);
            mnuCis->setEnabled(false);
        }
    }
    // Switched off explicitly, because an earlier login with right "S" leaves these items enabled.
    if (PouzPrava == QLatin1String("C") || PouzPrava == QLatin1String("Z")) {
        for (QAction* a : {mnuImport, mnuImportOrig, mnuServisOdomknutie, mnuServisNastavenie})
            a->setEnabled(false);
    }
}

void frmMain::loadGeometry() {
    const auto settings = nastaveniaOkna();
    const int left = citajTwips(*settings, QStringLiteral("MainLeft"), 1000);
    const int top = citajTwips(*settings, QStringLiteral("MainTop"), 1000);
    const int width = citajTwips(*settings, QStringLiteral("MainWidth"), 6500);
    const int height = citajTwips(*settings, QStringLiteral("MainHeight"), 6500);
    // The place is a place on the screen; the size holds the window's texts, so it follows
    // the font as every size in twips does.
    move(left / platform::ui::kTwipsPerPixel, top / platform::ui::kTwipsPerPixel);
    resize(twipsToPixels(width), twipsToPixels(height));
    // Kept whole on the screen it opens on (a smaller screen, a larger scale than before).
    if (const QScreen* obrazovka = screen()) {
        // The order of the two limits matters: the size is first cut to the room on the screen,
        // then raised to the minimum, so the minimum wins on a very small screen.
        resize(
            size().boundedTo(platform::ui::windowRoom(this, obrazovka)).expandedTo(minimumSize()));
        const QRect volne = obrazovka->availableGeometry();
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // does not allow. Example: with a free area from 0 to 1919 and a width of 2000, the limit
        // would be -81; it becomes 0 and the window starts at the left edge.
        move(std::clamp(x(), volne.left(), std::max(volne.left(), volne.right() - this->width())),
             std::clamp(y(), volne.top(), std::max(volne.top(), volne.bottom() - this->height())));
    }
}

// The counterpart of loadGeometry(), with the same split: the place uses the fixed factor, the
// size the one that follows the font. Mixing them would shift or resize the window at each start.
// A minimised window is not saved, so the earlier values stay.
void frmMain::saveGeometry() {
    if (isMinimized()) return;
    const auto settings = nastaveniaOkna();
    settings->setValue(QStringLiteral("MainLeft"),
                       QString::number(x() * platform::ui::kTwipsPerPixel));
    settings->setValue(QStringLiteral("MainTop"),
                       QString::number(y() * platform::ui::kTwipsPerPixel));
    settings->setValue(QStringLiteral("MainWidth"), QString::number(pixelsToTwips(width())));
    settings->setValue(QStringLiteral("MainHeight"), QString::number(pixelsToTwips(height())));
    // Written out at once, since closeEvent() ends the program right after this.
    settings->sync();
}

// The geometry is saved before endProgram(), while the window still has its place and size.
void frmMain::closeEvent(QCloseEvent* event) {
    saveGeometry();
    event->accept();
    Application::endProgram();
}

// Minimises and restores the other windows together with this one. The minimised flag set on each
// visible window before it is hidden is the mark by which the other branch finds it again; a
// window hidden earlier gets no mark and stays hidden.
void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const QList<QWidget*> others = FormRegistry::loaded();
    if (isMinimized()) {
        // A window that is loaded but hidden stays as it is.
        for (QWidget* w : others) {
            if (w == this || !w->isVisible()) continue;
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
            w->hide();
        }
    } else {
        // Maximising passes through here too; windows without the minimised flag are then left
        // alone.
        for (QWidget* w : others) {
            if (w == this || !(w->windowState() & Qt::WindowMinimized)) continue;
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->show();
        }
    }
}

// Asked at the moment of the click, before either import opens. The first other visible window is
// enough for the message and a refusal; windows that are loaded but hidden do not count.
bool frmMain::importRefused() {
    for (QWidget* w : FormRegistry::loaded()) {
        if (w != this && w->isVisible()) {
            msgBox(QStringLiteral("Zatvorte okrem hlavného všetky okná aplikácie!"),
                   MsgIcon::Critical);
            return true;
        }
    }
    return false;
}

// The other windows are unloaded before the login shows, so none opened under the previous user's
// right stays behind. This window stays, and OtvorHlavneOkno() finds it again.
void frmMain::zmenaPouzivatela() {
    FormRegistry::unloadAllExcept(this);
    auto* login = new frmLOGIN();
    login->load();
    login->showModal(nullptr);
    Application::yield();
}
