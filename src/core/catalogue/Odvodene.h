#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include "platform/db/DerivedRows.h"

namespace platform::db {
class Connection;
}  // namespace platform::db

// The values the program derives from the rows of PODN and PREV and keeps beside them
// (platform/db/DerivedRows.h), so that the lists take their order from an index and their
// searches from a substring index:
//  - PODN_PORADIE (IDPODN, FIRMA) and PREV_PORADIE (IDPREV, ULICA): the Slovak sort key of the
//    business name and of the establishment's street;
//  - the searched texts folded, a table per searched column (PREV_HLADAJ_ULICA (ULICA), ...);
//  - PODN_ZMENY and PREV_ZMENY: the ids whose derived rows may be stale, written by the tables'
//    own triggers whoever changes a row (the program, the sqlite3 shell, psql, a restore).
// The program writes a row's derived rows in the row's transaction (the saves of the detail
// windows, the deletes, both imports); rows that others changed are brought up to date before a
// list reads the register, and at the login when many are pending. A pending row is never lost
// from a list or a search meanwhile.
namespace odvodene {

enum class Tabulka { PODN, PREV };

// What is derived from a table's rows, and where it is kept.
const platform::db::DerivedTable& Definicia(Tabulka tabulka);
QList<platform::db::DerivedTable> Definicie();

// The derived rows of one row anew, read from the row as it is now (after its insert, update or
// delete), in the transaction that wrote the row.
void Zapis(platform::db::Connection& conn, Tabulka tabulka, qint64 id);
inline void Zmaz(platform::db::Connection& conn, Tabulka tabulka, qint64 id) {
    Zapis(conn, tabulka, id);
}

// Every derived row of both tables as the rows are now, the rows read a batch at a time (the
// imports after they wrote the tables, a register upgraded), in the caller's transaction. On
// PostgreSQL a derived row that is right already stays as it is.
void ObnovVsetky(platform::db::Connection& conn, const platform::db::DerivedProgress& priebeh = {});

// Before a list, its print or its export reads the register: the rows that others changed since
// the last time, a batch of them at most (many are left to the login, behind its progress
// window). Cheap when none is pending: one query that the connection keeps prepared.
void Doplnit(platform::db::Connection& conn);

// At the login: how many rows of both tables wait for their derived rows (rows without a sort
// key or without searched texts are made pending first).
qint64 Cakajuce(platform::db::Connection& conn);
// Brings every pending row up to date, a batch per transaction, telling the progress after each.
void DoplnitVsetky(platform::db::Connection& conn, const platform::db::DerivedProgress& priebeh);

// The statements that create the derived tables, their indexes and the change tracking on an
// engine (the schema files hold the same).
QStringList Schema(bool postgres);

// A register whose searched texts are in one table per table searched gets a table per column.
void IndexyStlpcov(platform::db::Connection& conn);

// The searched columns of each table, as the list filter names them ("PODN.FIRMA").
bool JeHladany(const QString& stlpec);
// The condition that narrows a JETLIKE(stlpec, vzor) search through the substring index before
// JETLIKE decides, with the value of its marker; "" when the column is not searched this way or
// the pattern offers no run an index could use (platform::db::searchCondition).
struct Predfilter {
    QString sql;
    QString hodnota;
};
Predfilter PredfilterPre(const platform::db::Connection& conn, const QString& stlpec,
                         const QString& vzor);

// Whether a list's condition (the conditions of the list filter joined by "and") holds a
// narrowing condition on the table: then only a row that has one of the table's rows can meet
// it, and a LEFT JOIN of the table selects what an inner join selects.
bool VyzadujeRiadok(const QString& podmienka, Tabulka tabulka);

// The condition without its narrowing conditions (PredfilterPre), their values taken out of
// hodnoty: the same rows, for a reading that checks row after row along an order instead.
QString BezPredfiltrov(const QString& podmienka, QVariantList& hodnoty);

// The condition with each narrowing condition on the table's own id reading the substring index
// for the ids in [od, po) only: the same rows among those ids, for a count in parts. Empty when
// the condition has none.
QString PredfiltreVRozsahu(const QString& podmienka, Tabulka tabulka, qint64 od, qint64 po);

}  // namespace odvodene
