#pragma once

class QWidget;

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

// The notice for a part of the program that this version does not have yet.
void OznamNedostupne();
