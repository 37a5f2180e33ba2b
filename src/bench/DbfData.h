#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

// The DBF files that the imports read, made up like the register (Generator.h), and the rows the
// imports would store from them, for the bare engine's bulk load of the same rows.
namespace bench {

// A bulk load: one statement and its rows.
struct Zapis {
    QString sql;
    std::vector<QVariantList> riadky;
};

// The trade licensing office's file of about `riadkov` rows (one row per activity of an
// establishment, sorted by IČO and code), for entities from number `prvy` on: the entities of a
// register of n >= prvy + ... overlap it, the rest are new. Returns what a replacing import
// stores: entities, then establishments (their IDPODN the entity's place in the file).
std::vector<Zapis> ZapisSuborZO(const QString& subor, int riadkov, int prvy, quint64 seed);

// The legacy program's directory (PODN, PREV with memos, ROZH with memos, CISELNIK, HESLA) of n
// entities. Returns what the import stores.
std::vector<Zapis> ZapisAdresarOrig(const QString& adresar, int n, quint64 seed);

}  // namespace bench
