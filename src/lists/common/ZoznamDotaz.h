#pragma once

#include <QString>
#include <QVariantList>

#include "core/lists/KluceNajprv.h"
#include "core/lists/PocetPoCastiach.h"
#include "lists/common/Filter.h"

namespace zoznamy {

// What a list shows one row of.
enum class DruhZoznamu {
    Subjekty,   // one row per entity (PODN): the register, its print and its export
    Prevadzky,  // one row per establishment (PREV) with its entity: the overview, its print
                // and its export; an establishment whose entity is missing is still listed
};

// A list query: the text without the word SELECT (what OtvorRS takes) and its parameter values.
struct Dotaz {
    QString telo;          // " <columns> FROM ... [WHERE ...] [ORDER BY ...]", no SELECT
    QVariantList hodnoty;  // the values of every `?` in telo, in order
    int limit = 0;         // 0: all rows
    // "SELECT COUNT(*) FROM <the list's table> [WHERE ...]" with the same values: the number of
    // rows of the whole list, read without the order's key table, so that the list itself can
    // stop at its limit while reading the key's index.
    QString pocet;
    // The list's first rows read along the order's key index, row after row, without the
    // substring index: when a search is met by most rows, the first rows of the list are among
    // the first few thousand keys, and the substring index would first collect every match.
    // It reads at most 8 × (PocetTab + 1) keys: when that gives more than the rows wanted, they
    // are the list's first rows; else the list is read as usual. Empty where it cannot serve
    // (no search narrowed by the index, no order by a stored key, or joins in a subquery).
    QString prechod;
    QVariantList prechodHodnoty;
    // The count in parts over ranges of the list's own ids (OtvorRS): where the condition narrows
    // those ids through the substring index, each part reads the index for its ids only. Not
    // offered for a condition in an id subquery or without such a narrowing.
    PocetPoCastiach pocetPoCastiach;
    // The list read keys first (OtvorRS): where the condition picks the ids in a subquery and
    // the order is by a stored key alone, the first keys among those ids are chosen before any
    // row of the list is read. Not offered with a limit of the list's own.
    KluceNajprv kluceNajprv;

    // The whole statement: "SELECT " + telo, with " LIMIT n" when limit > 0.
    QString sql() const;
};

// The one builder of list queries over the shared filter. The list windows, the list prints and
// the list exports all call it, so that they always select the same rows.
//
//  druh:       entities or establishments (above).
//  stlpce:     the select list, with qualified names ("PODN.IDPODN, PODN.FIRMA"). Entity lists
//              may name PODN columns only; establishment lists PREV and PODN columns (the PODN
//              ones are Null for an establishment without entity).
//  filter:     the committed shared filter (AktualnyFilter()). Its condition and values are put
//              in unchanged; nothing the user typed ever becomes SQL text.
//  zoradenie:  what follows ORDER BY ("PODN.FIRMA COLLATE SK, PODN.IDPODN"), "" for no order.
//              An order by the stored Slovak keys ("PODN_PORADIE.FIRMA, PODN_PORADIE.IDPODN",
//              "PREV_PORADIE.ULICA, ...") joins PODN_PORADIE or PREV_PORADIE to the list's
//              table; every row of the register has its key (core/catalogue/Odvodene.h).
//  limit:      at most this many rows (LIMIT), 0 for all. OtvorRS adds its own limit: pass 0.
//
// Every row of the table meeting the filter is listed exactly once: a filter that needs PREV
// or ROZH selects the ids through a subquery over the joins
//   entities:       PODN.IDPODN IN (SELECT PODN.IDPODN FROM PODN LEFT JOIN PREV ...
//                                   [LEFT JOIN ROZH ...] WHERE <filter>)
//   establishments: PREV.IDPREV IN (SELECT PREV.IDPREV FROM PREV LEFT JOIN PODN ...
//                                   LEFT JOIN ROZH ... WHERE <filter>)
// so an entity with three matching establishments is one row (and counts once), and two
// entities whose shown columns are equal stay two rows. An entity condition together with an
// establishment condition must be met by the same establishment's row of the join.
//
// The result runs unchanged on SQLite and PostgreSQL through platform::db::Connection.
//  prechodKlucov: > 0 joins only that many first keys of the order (Dotaz::prechod).
Dotaz DotazZoznamu(DruhZoznamu druh, const QString& stlpce, const Filter& filter,
                   const QString& zoradenie = QString(), int limit = 0, int prechodKlucov = 0);

}  // namespace zoznamy
