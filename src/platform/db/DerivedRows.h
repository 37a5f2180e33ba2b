#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>
#include <functional>

namespace platform::db {

class Connection;
enum class Provider;

// Rows derived from the rows of one table and kept beside them, so that lists take their order
// from an index and searches their candidates from a substring index:
//  - sortTable (id, sortColumn): the key of the row's sortColumn in Slovak order
//    (slovakSortKeyBytes; an empty key for Null), so that the binary order of the keys is the
//    list's order on both engines;
//  - a table per searched column, "<searchPrefix>_<column>" (rowid = the row's id), holding the
//    column's text folded (searchFold): SQLite under an FTS5 trigram index, PostgreSQL with a
//    pg_trgm index;
//  - changesTable (id): the ids whose derived rows may be stale.
//
// Triggers of the table itself write changesTable at every insert, delete and change of a
// derived column, whoever writes the row: the program, the sqlite3 shell, psql, a restore. They
// use the engines' own SQL only (SQLite: plain triggers; PostgreSQL: PL/pgSQL), so the register
// stays a plain database for the engines' tools. A new row also gets its raw text as a
// provisional sort key, so that a list joined on the keys never loses it. On PostgreSQL a new
// row, and a searched column that changed, also get a Null text in the column's table, which
// stores a Null value as "".
//
// What holds at every commit, on both engines: a row's derived rows are right, or its id is in
// changesTable. A search therefore takes the pending ids as candidates too (searchCondition), and
// a list may show a pending row out of order, never without it. refreshRows() and
// refreshPending() bring pending rows up to date.
struct DerivedTable {
    QString table;         // "PODN"
    QString id;            // "IDPODN"
    QString sortTable;     // "PODN_PORADIE"
    QString sortColumn;    // "FIRMA"
    QString searchPrefix;  // "PODN_HLADAJ"
    QStringList searched;  // the searched columns
    QString changesTable;  // "PODN_ZMENY"

    // The table of one searched column: "<searchPrefix>_<column>".
    QString searchTable(const QString& column) const;
};

// Told after each batch of a long rewrite: rows done of all. May throw to stop the work (a
// cancelled progress window); the caller's transaction then rolls it back.
using DerivedProgress = std::function<void(qint64 done, qint64 total)>;

// The statements that create a table's derived tables, their indexes and the change tracking on
// an engine (the schema files hold the same).
QStringList derivedSchema(Provider provider, const DerivedTable& table);
// The change tracking alone: changesTable and the triggers (a register made before it).
QStringList changeTrackingSchema(Provider provider, const DerivedTable& table);
// PostgreSQL: a register whose pending rows' searched texts were not marked gets the triggers'
// functions and the indexes that mark them, "" for its Null values and a Null text for every
// pending row (nothing on SQLite).
void markPendingTexts(Connection& conn, const DerivedTable& table);

// The derived rows of these ids anew, read from the rows as they are now (a row that is gone
// loses its derived rows), and the ids no longer pending. Runs in the caller's transaction, which
// must also hold the rows' own change: a row and its derived rows are written as one.
void refreshRows(Connection& conn, const DerivedTable& table, const QList<qint64>& ids);

// Brings up to limit pending ids up to date, the oldest first, in a transaction of its own
// (or the caller's); returns how many it took. Rows that another workstation is writing are
// waited for (a bounded wait), so that what is written is what they commit.
int refreshPending(Connection& conn, const DerivedTable& table, int limit);

// The number of pending ids.
qint64 pendingCount(Connection& conn, const DerivedTable& table);

// Where the first or last ids of the rows and of their derived rows differ (derived rows emptied
// or cut off by hand, a register restored in parts without its triggers), every row without a
// key or searched texts and every derived row without its row becomes pending. Cheap when they
// agree (the ends are read from the indexes): for the login.
void enqueueMissing(Connection& conn, const DerivedTable& table);

// Every derived row of the table anew, as the rows are now, the rows read a batch at a time;
// nothing pending afterwards (the imports, a register converted). In the caller's transaction.
// On PostgreSQL a derived row that is right already stays as it is.
void rebuildAll(Connection& conn, const DerivedTable& table, const DerivedProgress& progress = {});

// A search condition on a searched column narrowed through its substring index before the exact
// check (JETLIKE) decides, with the value of its marker; "" where the pattern offers no run an
// index could use. likePattern is the LIKE pattern over folded texts (likePrefilter). The
// pending ids are candidates too: "<table>.<id> IN (SELECT rowid FROM <search table> WHERE ...
// ? ...)", the pending ids after the marker (SQLite: a union with them; PostgreSQL: the rows
// whose text is Null).
struct SearchCondition {
    QString sql;
    QString value;
};
SearchCondition searchCondition(const Connection& conn, const DerivedTable& table,
                                const QString& column, const QString& likePattern);

// Whether a condition (conditions joined by " and ") holds a search condition on the table.
bool hasSearchCondition(const QString& condition, const DerivedTable& table);
// The condition without the search conditions of the tables, their values taken out of values:
// the same rows, for a reading that checks row after row along an order instead.
QString withoutSearchConditions(const QString& condition, const QList<DerivedTable>& tables,
                                QVariantList& values);
// The condition with each search condition on the table's own id reading the substring index
// for the ids in [from, to) only: the same rows among those ids. "" when it holds none.
QString searchConditionsInRange(const QString& condition, const DerivedTable& table, qint64 from,
                                qint64 to);

// A register whose searched texts are in one table per table searched (SQLite: under one
// substring index; PostgreSQL: under views of the column tables' names, or with none) gets a
// table per column, empty: a rebuild (rebuildAll) fills them. Nothing when the register has them.
void convertSharedSearchTables(Connection& conn, const QList<DerivedTable>& tables);

// PostgreSQL: the planner's statistics of the derived tables and the pending ids taken now (after
// a rebuild), not when the server's autovacuum gets to them. SQLite: nothing.
void analyzeDerived(Connection& conn, const DerivedTable& table);

}  // namespace platform::db
