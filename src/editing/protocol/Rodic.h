#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace editing {

// Inside the caller's transaction: whether the row `id` of `tabulka` (key column `stlpec`)
// exists, holding it until the transaction ends (PostgreSQL: a row lock; SQLite: the write
// transaction holds the whole database). A child row written under this test and a delete of
// the parent that tests for children cannot both succeed. Table and column are the program's
// own names, never user input.
bool ZamkniRodica(platform::db::Connection& conn, const QString& tabulka, const QString& stlpec,
                  qint32 id);

}  // namespace editing
