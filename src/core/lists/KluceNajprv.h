#pragma once

#include <QString>

namespace zoznamy {

// A list that picks its ids in a subquery and is ordered by a stored key alone, read keys
// first: the first keys are chosen among the matching ids, and only their rows are read and
// joined. As one statement the list reads and joins every match's row before the order and the
// limit cut it (PostgreSQL joins before it sorts); here the order and the limit come first.
//   SELECT <columns> FROM <tables> JOIN (SELECT <kluce> LIMIT n) K ON K.ID = ... ORDER BY ...
struct KluceNajprv {
    QString tabulka;  // the key table, also the name of the chosen keys ("PODN_PORADIE")
    QString kluce;    // " K.ID, K.KEY FROM K WHERE K.ID IN (SELECT ...) ORDER BY K.KEY, K.ID"
    QString stlpce;   // " <columns>" of the list
    QString od;       // " FROM <the list's tables> JOIN "
    QString za;       // " K ON K.ID = <table>.ID ORDER BY K.KEY, K.ID"
    bool platny() const { return !kluce.isEmpty(); }
    // The list's first `limit` rows.
    QString sLimitom(int limit) const;
    // The same rows with the number of rows of the whole list (kStlpecPoctu) in front of their
    // own columns, as DotazSPoctom gives them.
    QString sPoctom(int limit) const;
};

}  // namespace zoznamy
