#include "core/mainwindow/MenuOkna.h"

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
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

void OtvorNastavenia(QWidget*) { OznamNedostupne(); }

void OtvorZmenuHesla(QWidget*) { OznamNedostupne(); }

void OtvorPouzivatelov(QWidget*) { OznamNedostupne(); }

void OtvorImportZoZivnostenskehoUradu(QWidget*) { OznamNedostupne(); }

void OtvorImportPovodnejDatabazy(QWidget*) { OznamNedostupne(); }

void OtvorUvolnenieZaznamov(QWidget*) { OznamNedostupne(); }
