/*
 * Runs the export of a list from the user's side: it asks for the target, checks it, then drives
 * the progress window through two callbacks. The first creates the window once the row count is
 * known, the second moves the bar and tells the exporter whether to go on. Both share one holder,
 * whose destructor closes the window on a normal return and on an exception alike. The cancel
 * request travels through a property of the list window, which the second callback reads at each
 * call.
 */
#include "lists/export/ExportOkna.h"

#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <limits>

#include "core/progress/frmPriebeh.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "lists/common/Filter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageService.h"

using platform::ui::MessageService;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

// Closes the progress window however the export ends.
struct OknoPriebehu {
    // Turns null when the window is destroyed elsewhere, so neither the destructor nor krok
    // touches a dead object.
    QPointer<frmPriebeh> okno;
    ~OknoPriebehu() {
        if (okno) okno->unload();
    }
};

}  // namespace

void ExportujZoznam(platform::ui::Form* okno, exportdb::Tabulka tabulka) {
    const QString ciel = MessageService::instance().saveFile(
        okno, QStringLiteral("Exportovaná databáza"), CestaRozhodnutia,
        QStringLiteral("Databázy SQLite (*.db);;Všetky súbory (*)"));
    platform::ui::Application::yield();
    if (ciel.isEmpty()) return;

    const QString chyba = exportdb::ChybaCiela(ciel, conn());
    if (!chyba.isEmpty()) {
        msgBox(chyba, MsgIcon::Critical);
        return;
    }
    if (QFileInfo::exists(ciel) &&
        msgBox(QStringLiteral("Databáza v zvolenom adresári už existuje!\n") + QString(14, u' ') +
                   QStringLiteral("Prepísať databázu?"),
               MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;

    KurzorCakaj(true);
    OknoPriebehu priebeh;
    const auto zaciatok = [&](qint64 spolu) {
        priebeh.okno = new frmPriebeh();
        priebeh.okno->Zdroj = tabulka == exportdb::Tabulka::Subjekty
                                  ? QStringLiteral("ExportMDB")
                                  : QStringLiteral("ExportMDBPrehlad");
        // Must precede the first call of krok: a cancelled earlier export leaves the property
        // true, which would stop this one at once.
        okno->setProperty("Prerusenie", false);
        KurzorCakaj(false);
        // The bar counts in int: 3 000 000 000 rows give the maximum 2 147 483 647, and krok caps
        // its value there.
        priebeh.okno->prbPriebeh->setRange(
            0, static_cast<int>(std::min<qint64>(spolu, std::numeric_limits<int>::max())));
        priebeh.okno->prbPriebeh->setValue(0);
        priebeh.okno->setWindowTitle(QStringLiteral("Priebeh exportu do databázy MS Access"));
        priebeh.okno->setWindowModality(Qt::ApplicationModal);
        priebeh.okno->load();
        priebeh.okno->showModeless(okno);
        platform::ui::Application::yield();
    };
    const auto krok = [&](qint64 zapisane) {
        if (priebeh.okno)
            priebeh.okno->prbPriebeh->setValue(
                static_cast<int>(std::min<qint64>(zapisane, priebeh.okno->prbPriebeh->maximum())));
        platform::ui::Application::yield();
        return !okno->property("Prerusenie").toBool();
    };
    const exportdb::Vysledok vysledok =
        exportdb::Exportuj(conn(), tabulka, zoznamy::AktualnyFilter(), ciel, zaciatok, krok);
    KurzorCakaj(false);
    if (vysledok.prazdny)
        msgBox(QStringLiteral("Výber neobsahuje žiadny záznam!"), MsgIcon::Critical);
}
