/*
 * Brings the program up to its login window and holds two steps that the login calls later. Main
 * returns while the login window is still open, so everything after it happens in the event loop.
 * NacitajNastavenia runs once a user is accepted, and VarujCitatelnuDatabazu once ConnGlob is
 * open.
 */
#include "core/startup/Start.h"

#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <memory>

#include "core/catalogue/Katalog.h"
#include "core/catalogue/Tabulky.h"
#include "core/resources/Zdroje.h"
#include "core/services/Globals.h"
#include "core/services/Napoveda.h"
#include "core/services/Sluzby.h"
#include "core/startup/frmLOGIN.h"
#include "platform/settings/SingleInstance.h"
#include "platform/settings/TemporaryFiles.h"
#include "platform/ui/MessageService.h"

using namespace platform::ui;

bool Main() {
    NazovApl = QStringLiteral("Ozar");
    // Set before the first message can appear, which is the one about a second copy.
    MessageService::setCaption(NazovApl);
    InicializujZdroje();
    // A plain QCoreApplication has no windows, so the icon and the desktop name are left alone
    // there.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setWindowIcon(IkonaAplikacie());
        // The desktop matches the program's windows to its entry (ozar.desktop) by this name.
        QGuiApplication::setDesktopFileName(QStringLiteral("ozar"));
    }

    // Static, so that the lock is held after Main returns and until the program ends.
    static std::unique_ptr<platform::settings::SingleInstance> instance;
    instance = std::make_unique<platform::settings::SingleInstance>();
    // Tested before the left temporaries are removed, so a second copy ends without touching the
    // files of the running one.
    if (!instance->acquire()) {
        msgBox(QStringLiteral("Aplikácia je už na tomto počítači spustená!"), MsgIcon::Information);
        return false;
    }

    // What a killed export or document left behind is no result.
    platform::settings::removeLeftTemporaries();
    napoveda::InstalujF1();
    NaplnPolia();
    DefinujTabulky();
    // NacitajNastavenia does not read the footer, so it is read here, once per run.
    PataZostavy = CitajINI(QStringLiteral("PARAMETRE"), QStringLiteral("PATA"), SuborINI());

    auto* login = new frmLOGIN();
    login->load();
    login->showModeless(nullptr);
    return true;
}

void NacitajNastavenia() {
    const QString ini = SuborINI();
    const QString sekcia = QStringLiteral("PARAMETRE");
    CestaSablony = CitajINI(sekcia, QStringLiteral("SABLONY"), ini);
    CestaRozhodnutia = CitajINI(sekcia, QStringLiteral("ROZHODNUTIA"), ini);
    EditorRTF = CitajINI(sekcia, QStringLiteral("EDITOR RTF"), ini);
    PocetTab = PocetTabZTextu(CitajINI(sekcia, QStringLiteral("POCET TAB"), ini));
    CelPocet = JePravda(CitajINI(sekcia, QStringLiteral("CEL POCET"), ini));
    ZobrazCas = JePravda(CitajINI(sekcia, QStringLiteral("CAS"), ini));
}

void VarujCitatelnuDatabazu() {
    // Keyed by path: going back to a register already reported stays quiet, while another one gets
    // its own warning.
    static QSet<QString> varovane;
    if (!ConnGlob || !ConnGlob->readableByOthers() || varovane.contains(ConnGlob->path())) return;
    varovane.insert(ConnGlob->path());
    platform::ui::msgBox(
        QStringLiteral("Databázu evidencie %1 môžu čítať aj iní používatelia tohto počítača, "
                       "hoci obsahuje aj heslá používateľov.\n"
                       "Požiadajte správcu, aby ju sprístupnil len jej vlastníkovi "
                       "(chmod 600 a pre jej adresár chmod 700).")
            .arg(QDir::toNativeSeparators(ConnGlob->path())),
        platform::ui::MsgIcon::Exclamation);
}
