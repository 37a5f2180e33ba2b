#pragma once

#include <functional>

class QWidget;

// The windows of the subsystems above the core (lists, editing, reports, imports) are opened by
// the main window's menus through openers that those subsystems register at start-up, so that the
// core never includes a window above it. main() registers every opener before the login.
enum class MenuOkno {
    TlacoveZostavy,
    Evidencia,
    PrehladPrevadzok,
    DruhyRozhodnuti,
    ImportZoZivnostenskehoUradu,
    ImportPovodnejDatabazy,
};
using OtvaracOkna = std::function<void(QWidget* hlavne)>;
void RegistrujOtvarac(MenuOkno okno, OtvaracOkna otvarac);

// The windows that the main window's menus open, each with its opening rules (owner, modal or
// modeless, hourglass). `hlavne` is the main window.
void OtvorTlacoveZostavy(QWidget* hlavne);
void OtvorEvidenciu(QWidget* hlavne);
void OtvorPrehladPrevadzok(QWidget* hlavne);
void OtvorDruhyRozhodnuti(QWidget* hlavne);
void OtvorNastavenia(QWidget* hlavne);
void OtvorZmenuHesla(QWidget* hlavne);
void OtvorPouzivatelov(QWidget* hlavne);
void OtvorImportZoZivnostenskehoUradu(QWidget* hlavne);
void OtvorImportPovodnejDatabazy(QWidget* hlavne);
void OtvorUvolnenieZaznamov(QWidget* hlavne);
