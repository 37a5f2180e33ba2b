/*
 * Hands the report list window the callbacks for its four actions and gives the main window's menu
 * an opener for it. Registering runs none of them; each callback receives the window it is to work
 * on. Where a callback uses the window again after a longer job, it holds a QPointer, as the
 * window may be gone by then.
 */
#include "reports/Registracia.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "core/mainwindow/MenuOkna.h"
#include "core/services/Sluzby.h"
#include "platform/ui/Form.h"
#include "reports/editor/frmTLAC_UPR_T.h"
#include "reports/excel/ExportExcel.h"
#include "reports/files/SuborZostavy.h"
#include "reports/list/frmTLAC.h"

void RegistrujOknaZostav() {
    // The report list's Excel export, definition files and the imported-report editor.
    frmTLAC::NastavAkciu(frmTLAC::Akcia::ExportExcel, [](frmTLAC* okno) {
        const auto id = okno->IDTZ();
        if (!id) return;
        okno->cmdExcel->setEnabled(false);
        // Cleared before the start, or an interruption left from an earlier export would stop this
        // one at once.
        okno->Prerusenie = false;
        QPointer<frmTLAC> o(okno);
        // The export is told to stop when the flag is set or the window no longer exists.
        zostavy::ExportExcel(okno, *id, [o] { return !o || o->Prerusenie; });
        // The selection may have changed during the export, so the button's state is worked out
        // again.
        if (o) o->cmdExcel->setEnabled(o->IDTZ().has_value());
    });
    frmTLAC::NastavAkciu(frmTLAC::Akcia::Exportovat, [](frmTLAC* okno) {
        if (const auto id = okno->IDTZ()) zostavy::ExportNavrhu(okno, QString::number(*id));
    });
    frmTLAC::NastavAkciu(frmTLAC::Akcia::Importovat, [](frmTLAC* okno) {
        QPointer<frmTLAC> o(okno);
        // The pointer is tested after the import, which may outlast the window.
        if (zostavy::ImportNavrhu(okno) && o) o->AktualizaciaCbo();
    });
    frmTLAC::NastavAkciu(frmTLAC::Akcia::UpravitImportovanu, [](frmTLAC* okno) {
        const auto id = okno->IDTZ();
        if (!id) return;
        KurzorCakaj(true);
        frmTLAC_UPR_T::Otvor(okno, *id);
    });

    // One instance, modeless, owned by the main window, opened under the hourglass.
    RegistrujOtvarac(MenuOkno::TlacoveZostavy, [](QWidget* hlavne) {
        platform::ui::openForm<frmTLAC>(
            hlavne,
            {.single = QStringLiteral("frmTLAC"), .waitCursor = true, .closeIfLoadFails = true});
    });
}
