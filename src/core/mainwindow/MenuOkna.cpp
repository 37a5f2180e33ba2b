#include "core/mainwindow/MenuOkna.h"

#include <map>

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

namespace {

std::map<MenuOkno, OtvaracOkna>& otvarace() {
    static std::map<MenuOkno, OtvaracOkna> mapa;
    return mapa;
}

void otvor(MenuOkno okno, QWidget* hlavne) {
    const auto it = otvarace().find(okno);
    if (it == otvarace().end() || !it->second) {
        OznamNedostupne();
        return;
    }
    it->second(hlavne);
}

}  // namespace

void RegistrujOtvarac(MenuOkno okno, OtvaracOkna otvarac) {
    otvarace()[okno] = std::move(otvarac);
}

void OtvorTlacoveZostavy(QWidget* hlavne) {
    otvor(MenuOkno::TlacoveZostavy, hlavne);
}

void OtvorEvidenciu(QWidget* hlavne) {
    otvor(MenuOkno::Evidencia, hlavne);
}

void OtvorPrehladPrevadzok(QWidget* hlavne) {
    otvor(MenuOkno::PrehladPrevadzok, hlavne);
}

void OtvorDruhyRozhodnuti(QWidget* hlavne) {
    otvor(MenuOkno::DruhyRozhodnuti, hlavne);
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

void OtvorImportZoZivnostenskehoUradu(QWidget* hlavne) {
    otvor(MenuOkno::ImportZoZivnostenskehoUradu, hlavne);
}

void OtvorImportPovodnejDatabazy(QWidget* hlavne) {
    otvor(MenuOkno::ImportPovodnejDatabazy, hlavne);
}

void OtvorUvolnenieZaznamov(QWidget* hlavne) {
    auto* okno = new frmSEMAF();
    okno->load();
    okno->showModeless(hlavne);
}
