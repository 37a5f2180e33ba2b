#include "core/mainwindow/MenuOkna.h"

#include <map>

#include "core/locks/frmSEMAF.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "core/settings/frmNASTAVENIA.h"
#include "core/users/frmMENOaHESLO.h"
#include "core/users/frmPOUZIVATEL.h"
#include "platform/ui/Form.h"

using namespace platform::ui;

namespace {

std::map<MenuOkno, OtvaracOkna>& otvarace() {
    static std::map<MenuOkno, OtvaracOkna> mapa;
    return mapa;
}

void otvor(MenuOkno okno, QWidget* hlavne) {
    const auto it = otvarace().find(okno);
    if (it != otvarace().end() && it->second) it->second(hlavne);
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

// A window whose Load failed has reported it and still opens, as the windows' own rules say.
void OtvorNastavenia(QWidget* hlavne) {
    openForm<frmNASTAVENIA>(hlavne, {.modal = true});
}

void OtvorZmenuHesla(QWidget* hlavne) {
    openForm<frmMENOaHESLO>(hlavne, {.modal = true});
}

// Accounts are kept only in a window that read them: one whose load failed does not open.
void OtvorPouzivatelov(QWidget* hlavne) {
    openForm<frmPOUZIVATEL>(hlavne, {.modal = true, .closeIfLoadFails = true});
}

void OtvorImportZoZivnostenskehoUradu(QWidget* hlavne) {
    otvor(MenuOkno::ImportZoZivnostenskehoUradu, hlavne);
}

void OtvorImportPovodnejDatabazy(QWidget* hlavne) {
    otvor(MenuOkno::ImportPovodnejDatabazy, hlavne);
}

void OtvorUvolnenieZaznamov(QWidget* hlavne) {
    openForm<frmSEMAF>(hlavne);
}
