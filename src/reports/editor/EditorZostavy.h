#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/db/Connection.h"

// The imported-report editor without widgets: a report row whose query is SQL text, its layout
// as grid rows in whole millimetres and style words, and the save back into the same row.
//
// The grid holds every layout record (at least 41 rows, more when the layout has more), so a
// save never drops one. A value that cannot be read costs only its own cell; an empty
// "Položka" drops the row from the saved layout.
namespace zostavy::editor {

// Grid rows the editor always has: 40 items and the row-number item.
inline constexpr int MinRiadkov = 41;

// Columns 1..7 of the grid: Položka, Alias, Riadok, Zľava (mm), Šírka (mm), Písmo, V záhlaví.
using RiadokMriezky = std::array<QString, 7>;

struct ImportovanaZostava {
    bool najdena = false;
    QString Nazov, Zahlavie, PodZahlavie, Popis, Zaklad, Tabulka, Kriterium, Triedenie;
    qint32 sirkaStrany = 10200;  // 15100 when Parametre's first field is above 10200
    std::vector<RiadokMriezky> riadky;
};

// A layout record as a grid row: line T ÷ 200 + 1, L and SIRKA in whole millimetres, the style
// word of PISMO (anything but N, I, B, BI in any case is "Normálne").
RiadokMriezky RiadokZoZaznamu(const QString& zaznam);
// A grid row as a layout record with NAZOV, TABULKA, R and S empty. Raises AppError 13 when the
// line is no whole number from 1 up.
QString ZaznamZRiadku(const RiadokMriezky& riadok);
// The layout text of the rows with an item, in order, joined by "|".
QString Rozmiestnenie(const std::vector<RiadokMriezky>& riadky);
// The number at the start of a text, with a point as decimal separator; 0 when there is none.
double CisloNaZaciatku(const QString& text);
// The page width of Parametre: 15100 when its first field is a number above 10200.
qint32 SirkaZParametrov(const QString& parametre);

// The row IDTZ (najdena false when there is none).
ImportovanaZostava NacitajZostavu(platform::db::Connection& conn, qint32 IDTZ);
// Writes the texts, "10200" or "15100" as Parametre and the layout into the row IDTZ; Uprava is
// left alone. Raises AppError when a text is longer than its column, when a row's line is not a
// number (nothing is written then) or when the row no longer exists.
void UlozZostavu(platform::db::Connection& conn, qint32 IDTZ, const ImportovanaZostava& zostava);

}  // namespace zostavy::editor
