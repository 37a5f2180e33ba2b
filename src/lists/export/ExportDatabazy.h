#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "lists/common/Filter.h"

namespace platform::db {
class Connection;
}

// The export of a list into a new database file (the list windows' "Export Access"), without
// widgets. The file is an SQLite database that LibreOffice Base, the sqlite3 shell and ODBC
// clients open; it holds one table, SUBJEKTY (entity register) or PREVADZKY (establishment
// overview), with the counter PC and text columns of fixed widths, Null kept as Null and "" as
// "". The file is written beside the target under a temporary name and takes the target's
// name only when it is complete (a cancel commits the rows written so far), so an existing
// file is never left half replaced. It is readable by its owner only: it holds personal data.
namespace exportdb {

enum class Tabulka { Subjekty, Prevadzky };

// The statement that creates the table, with its columns in their order.
QString VytvorenieTabulky(Tabulka tabulka);
// SUBJEKTY.STAV: "prevedený" for "A" or "a", "zrušený" for "3", "aktívny" for everything else.
QString SlovoStavu(const QVariant& stav);

// Why the target may not be written, "" when it may: the open register itself or one of its
// companion files (by any path: a symlink, a relative path, a hard link), or an existing thing
// that is not a regular file.
QString ChybaCiela(const QString& ciel, const platform::db::Connection& evidencia);

struct Vysledok {
    qint64 zapisane = 0;     // rows in the new file
    bool prazdny = false;    // the filter selected nothing: no file was written
    bool preruseny = false;  // cancelled: the file holds the rows written so far
};

// Writes every row that the filter selects (no row limit) into `ciel`, replacing an existing
// file. `zaciatok` gets the number of rows before the first is written; `priebeh` is called a
// few times a second (every `intervalMs`) with the rows written so far and returns false to
// stop. A failure throws and leaves any existing file untouched. An SQLite register is copied
// by the engine itself, `davka` rows at a time, from one snapshot.
Vysledok Exportuj(platform::db::Connection& zdroj, Tabulka tabulka, const zoznamy::Filter& filter,
                  const QString& ciel, const std::function<void(qint64 spolu)>& zaciatok,
                  const std::function<bool(qint64 zapisane)>& priebeh, int intervalMs = 200,
                  int davka = 5000);

}  // namespace exportdb
