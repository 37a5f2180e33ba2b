#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "reports/definitions/Definicia.h"
#include "reports/designer/Navrh.h"

namespace platform::db {
class Connection;
}

// Saving a design as one row of TLAC and reading it back.
namespace zostavy::navrh {

// Everything of a design that the row holds.
struct NavrhZostavy {
    QString nazov, zahlavie, podzahlavie, popis;
    std::vector<Polozka> polozky;  // the item list in its current order
    std::vector<KlucTriedenia> usporiadanie;
    std::vector<Kriterium> kriteria;
    int spojenie = 0;  // join option 0..7
    qint32 sirkaStrany = SirkaNaVysku;
    bool porCislo = true;
};

// The values of the structured columns (VytvorFrom, VytvorOrderBy, VytvorKrit, VytvorRozm,
// VytvorParametre and the select list). Raises AppError when any of them cannot be written
// (a separator in a text), so that nothing partial is ever stored.
struct StlpceZostavy {
    QString zaklad, tabulka, kriterium, triedenie, rozmiestnenie, parametre;
};
StlpceZostavy VytvorStlpce(const NavrhZostavy& navrh);

// Writes the design in one transaction: a new row for NovaZostava (returns its IDTZ), or the
// eleven columns of row idZostavy (DB_E_NOROW when that row no longer exists).
qint32 UlozZostavu(platform::db::Connection& conn, const NavrhZostavy& navrh, bool nova,
                   qint32 idZostavy);

// A saved design read back record by record. A damaged record is skipped and named in
// vynechane; a join option outside 0..7 leaves option 0 and sets zlySpojenie.
struct NacitanyNavrh {
    NavrhZostavy navrh;
    std::vector<Triedenie> triedenie;  // the stored order records, as stored
    bool zlySpojenie = false;
    QStringList vynechane;
};
// Raises AppError DB_E_NOROW when the row does not exist.
NacitanyNavrh CitajZostavu(platform::db::Connection& conn, qint32 idZostavy);

// The alias counter after loading: the greatest number of an "ST" + four digits alias, or 0.
qint32 NajvyssiAlias(const std::vector<Polozka>& polozky);

}  // namespace zostavy::navrh
