#pragma once

#include <QString>
#include <QStringList>

// The field catalogue: column names of PODN, PREV, ROZH and CISELNIK with their captions.
inline QStringList PoliaPODN, PopisPODN;
inline QStringList PoliaPREV, PopisPREV;
inline QStringList PoliaROZH, PopisROZH;
inline QStringList PoliaCIS, PopisCIS;

void NaplnPolia();
QString PopisPola(const QString& tabulka, const QString& pole);
QString NazovTabulky(int cislo);
int IndexTabulky(const QString& skratka);
QString PopisTabulky(const QString& tabulka);
QString SkratkaTabulky(const QString& tabulka);
// True when the database of ConnGlob holds all eight tables (TabulkyRegistra).
bool KontrolaDatabazy();
