#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

#include "reports/definitions/Definicia.h"

// The layout step of the report designer without widgets: automatic placement, the layout grid's
// rows, their write-back into the item list and the width check.
namespace zostavy::navrh {

// Style words of PISMO: "N" "Normálne", "I" "Kurzíva", "B" "Tučné", "BI" "Tučné kurzíva"; both
// give "" for anything else.
QString TextPisma(const QString& pismo);
QString PismoZTextu(const QString& text);
QStringList TextyPisma();

// Places the items that have no place yet (R or S 0) five to a line, on fresh lines after the
// highest line in use, then sorts the list by line and position.
void RozmXPoloziek(ZoznamPoloziek& rs, qint32 sirkaPolozky);

// One row of the layout grid: Položka, Riadok, Zľava (mm), Šírka (mm), Písmo, V záhlaví, key.
struct RiadokRozmiestnenia {
    QString nazov, riadok, zlava, sirka, pismo, hlavicka, stlpec;
};
std::vector<RiadokRozmiestnenia> RiadkyRozmiestnenia(const ZoznamPoloziek& rs);

// What a typed left offset or width becomes in its cell: a value not above 0 (left) or 1
// (width), or no number at all, becomes "0" or "2", one above the page width in millimetres
// becomes that width; anything else stays as typed. Numbers follow the locale.
QString OrezZlava(const QString& text, qint32 sirkaStrany, const QLocale& locale = QLocale());
QString OrezSirku(const QString& text, qint32 sirkaStrany, const QLocale& locale = QLocale());

// Writes the grid's rows back into the item list: all rows or none. A row whose line is no whole
// number from 1 up, or whose left or width is no number, raises AppError 13 naming the item and
// changes nothing. S stays. A row whose key matches no item is skipped.
void UlozRozmiestnenie(ZoznamPoloziek& rs, const std::vector<RiadokRozmiestnenia>& riadky,
                       const QLocale& locale = QLocale());

// The width check: one information message per line whose widths add up to more than the page
// width less 20 twips, one critical message per item that reaches past the page width less 10;
// ok is false when there is any of the latter.
struct KontrolaSirky {
    bool ok = true;
    QStringList riadky;   // information messages
    QStringList polozky;  // critical messages
};
KontrolaSirky KontrolaSirkyPoloziek(const ZoznamPoloziek& rs, qint32 sirkaStrany);

}  // namespace zostavy::navrh
