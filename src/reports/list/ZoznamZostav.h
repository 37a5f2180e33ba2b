#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

// The data and rules behind the report list window: the list of reports, one report's texts,
// the delete, and which buttons each right gets.
namespace zostavy::zoznam {

struct PolozkaZoznamu {
    qint32 idtz = 0;
    QString nazov;
};
// Every report of TLAC (id and name), in the order of their ids.
std::vector<PolozkaZoznamu> NacitajZoznam(platform::db::Connection& conn);

struct Detail {
    QString popis, zahlavie, podzahlavie;  // Null as ""
    QVariant parametre;                    // Null stays Null: such a report is refused
    bool uprava = true;
};
// The texts of one report; nothing when the row is gone.
std::optional<Detail> NacitajDetail(platform::db::Connection& conn, qint32 idtz);

// Deletes the report; the id is a parameter.
void Odstran(platform::db::Connection& conn, qint32 idtz);

// Only "S" and "Z" change reports; any other value, a damaged one too, reads only.
bool MozeMenit(const QString& pravo);

struct StavTlacidiel {
    bool nova, upravit, odstranit, importovat, exportovat, tlac, excel;
    bool operator==(const StavTlacidiel&) const = default;
};
// The window opened, or no report chosen (also after a delete or a refused report).
StavTlacidiel BezVyberu(const QString& pravo);
// A report chosen; maMeno false for a report saved without a name. importovat is what the
// button showed before (a report without a name leaves it as it was).
StavTlacidiel PoVybere(const QString& pravo, bool maMeno, bool importovat);

}  // namespace zostavy::zoznam
