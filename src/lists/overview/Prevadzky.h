#pragma once

#include <QString>

#include "lists/common/Filter.h"
#include "lists/common/ZoznamDotaz.h"
#include "platform/db/Rowset.h"

namespace platform::db {
class Connection;
}

// The data of the establishment overview: its list query and the reads of its detail panel.
// Every value is a parameter; every read is by id through an index.
namespace prevadzky {

// The overview's select list; the grid shows it after its two marker columns.
inline const QString kStlpce = QStringLiteral(
    "PREV.IDPREV, PREV.OBEC, PREV.ULICA, PREV.NAZOV, PREV.STAV, PREV.VLASTNY, PODN.IDPODN, "
    "PODN.FIRMA");
// Street in Slovak order, a missing one first on both engines (as in the prints); equal
// streets keep the order in which they were registered.
inline const QString kZoradenie = QStringLiteral("PREV.ULICA COLLATE SK NULLS FIRST, PREV.IDPREV");

// The overview's list over the shared filter (for OtvorRS: no limit). Every establishment is
// one row, also one whose entity is missing (its entity columns are Null).
zoznamy::Dotaz DotazZoznamu(const zoznamy::Filter& filter);

// The establishment's row for the panel; empty when it no longer exists.
platform::db::Rowset CitajPrevadzku(platform::db::Connection& spojenie, qint32 id);
// The establishment's decisions with the text of their kind (Null when the kind is not in
// CISELNIK): IDROZH, EVID ("REG_ROK/REG_CISLO"), TEXT, DAT_ZIAD, DAT_ROZH, DAT_PLATN.
platform::db::Rowset CitajRozhodnutia(platform::db::Connection& spojenie, qint32 id);

// The INI keys of the overview in "PARAMETRE": "NP" (the name column shown) and "TB" (the
// selected tab, 1..6).
bool NazovZobrazeny(const QString& np);
int VybranaZalozka(const QString& tb);  // 1..6; anything else 1

}  // namespace prevadzky
