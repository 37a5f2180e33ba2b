#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

namespace platform::db {
class Connection;
enum class Provider;
}  // namespace platform::db

// The values the program derives from the rows of PODN and PREV and keeps beside them, so that
// the lists take their order from an index and their searches from a substring index:
//  - PODN_PORADIE (IDPODN, FIRMA) and PREV_PORADIE (IDPREV, ULICA): the Slovak sort key of the
//    business name and of the establishment's street (platform::db::slovakSortKeyBytes), an
//    empty key for Null, so that the binary order of the key is the Slovak order on both
//    engines, empty values first;
//  - the searched texts folded (platform::db::searchFold), rowid = the row's id, a table per
//    searched column (PREV_HLADAJ_ULICA (ULICA), ...), so that a search of a short column never
//    reads the candidates or the pages of a long one: on SQLite under an FTS5 trigram index, on
//    PostgreSQL with a pg_trgm index.
// Every write of the program that adds or changes those rows goes through here, in the
// transaction of the row: the saves of the detail windows, the deletes, both imports.
namespace odvodene {

enum class Tabulka { PODN, PREV };

// The derived rows of one row anew, read from the row as it is now (after its insert or update).
void Zapis(platform::db::Connection& conn, Tabulka tabulka, qint64 id);
// The derived rows of a row that was deleted (or is no longer there).
void Zmaz(platform::db::Connection& conn, Tabulka tabulka, qint64 id);
// Every derived row of both tables as the rows are now, the rows read a batch at a time (the
// imports, after they wrote the tables; a register that lacks them). On PostgreSQL a derived row
// that is right already stays as it is.
void ObnovVsetky(platform::db::Connection& conn);

// Writes the derived rows of the rows added since the last ones written (by a program or a tool
// that does not write them): cheap when none is missing (the highest ids of the two tables
// compared). Runs before a list, its print or its export reads the register.
void Doplnit(platform::db::Connection& conn);

// The statements that create the derived tables and their indexes on an engine (the schema
// files hold the same).
QStringList Schema(bool postgres);

// A register whose searched texts are in one table per table searched (SQLite: under one
// substring index; PostgreSQL: under views of the column tables' names, or, made by version 3,
// with none) gets a table per column, the folded texts copied over. Nothing when the register
// has them.
void IndexyStlpcov(platform::db::Connection& conn);

// The searched columns of each table, as the list filter names them ("PODN.FIRMA").
bool JeHladany(const QString& stlpec);
// The condition that narrows a JETLIKE(stlpec, vzor) search through the substring index before
// JETLIKE decides, with the value of its marker; "" when the column is not searched this way or
// the pattern offers no run an index could use. On SQLite the trigram table answers from its
// index alone ("PREV.IDPREV IN (SELECT rowid FROM PREV_HLADAJ_PREDMET WHERE PREV_HLADAJ_PREDMET
// MATCH ?)", the pattern's trigrams); on PostgreSQL pg_trgm takes the folded LIKE pattern
// ("... WHERE PREDMET LIKE ?)").
struct Predfilter {
    QString sql;
    QString hodnota;
};
Predfilter PredfilterPre(platform::db::Provider provider, const QString& stlpec,
                         const QString& vzor);

// Whether a list's condition (the conditions of the list filter joined by "and") holds a
// narrowing condition on the table: then only a row that has one of the table's rows can meet
// it, and a LEFT JOIN of the table selects what an inner join selects.
bool VyzadujeRiadok(const QString& podmienka, Tabulka tabulka);

// The condition without its narrowing conditions (PredfilterPre), their values taken out of
// hodnoty: the same rows, for a reading that checks row after row along an order instead.
QString BezPredfiltrov(const QString& podmienka, QVariantList& hodnoty);

// The condition with each narrowing condition on the table's own id (PredfilterPre) reading
// the substring index for the ids in [od, po) only: the same rows among those ids, for a count
// in parts. Empty when the condition has none.
QString PredfiltreVRozsahu(const QString& podmienka, Tabulka tabulka, qint64 od, qint64 po);

}  // namespace odvodene
