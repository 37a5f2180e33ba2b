#include "core/mainwindow/MenuOkna.h"

#include "core/locks/frmSEMAF.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "core/settings/frmNASTAVENIA.h"
#include "core/users/frmMENOaHESLO.h"
#include "core/users/frmPOUZIVATEL.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageService.h"

using namespace platform::ui;

void OznamNedostupne() {
    msgBox(QStringLiteral("Táto časť programu zatiaľ nie je k dispozícii."), MsgIcon::Information);
}

void OtvorTlacoveZostavy(QWidget*) {
    KurzorCakaj(true);
    KurzorCakaj(false);
    OznamNedostupne();
}

void OtvorEvidenciu(QWidget*) {
    KurzorCakaj(true);
    KurzorCakaj(false);
    OznamNedostupne();
}

void OtvorPrehladPrevadzok(QWidget*) {
    KurzorCakaj(true);
    KurzorCakaj(false);
    OznamNedostupne();
}

void OtvorDruhyRozhodnuti(QWidget*) {
    KurzorCakaj(true);
    KurzorCakaj(false);
    OznamNedostupne();
}

namespace {

// A modal window of the main window; pending events run after it closes.
template <typename Okno>
void otvorModalne(QWidget* hlavne) {
    // A window whose Load failed has reported it and still opens, as the windows' own rules say.
    auto* okno = new Okno();
    okno->load();
    okno->showModal(hlavne);
    Application::yield();
}

}  // namespace

void OtvorNastavenia(QWidget* hlavne) {
    otvorModalne<frmNASTAVENIA>(hlavne);
}

void OtvorZmenuHesla(QWidget* hlavne) {
    otvorModalne<frmMENOaHESLO>(hlavne);
}

void OtvorPouzivatelov(QWidget* hlavne) {
    otvorModalne<frmPOUZIVATEL>(hlavne);
}

void OtvorImportZoZivnostenskehoUradu(QWidget*) {
    OznamNedostupne();
}

void OtvorImportPovodnejDatabazy(QWidget*) {
    OznamNedostupne();
}

void OtvorUvolnenieZaznamov(QWidget* hlavne) {
    auto* okno = new frmSEMAF();
    okno->load();
    okno->showModeless(hlavne);
}
