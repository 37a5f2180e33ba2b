#pragma once

#include <QString>
#include <array>

#include "lists/common/Filter.h"
#include "lists/common/ZoznamDotaz.h"
#include "platform/db/Rowset.h"

namespace platform::db {
class Connection;
}

// The data of the entity register window: its list query, the detail reads and the delete.
// Every value is a parameter.
namespace subjekty {

// The register's select list; the grid shows it after its two marker columns.
inline const QString kStlpce = QStringLiteral(
    "PODN.IDPODN, PODN.ICO, PODN.FIRMA, PODN.FOBEC, PODN.STAV, PODN.VLASTNY, PODN.FULICA");
// Business name in Slovak order, a missing one first on both engines (as in the prints);
// equal names keep the order in which they were registered.
inline const QString kZoradenie = QStringLiteral("PODN.FIRMA COLLATE SK NULLS FIRST, PODN.IDPODN");

// The register's list over the shared filter (for OtvorRS: no limit).
zoznamy::Dotaz DotazZoznamu(const zoznamy::Filter& filter);

// The entity's row for the detail panel; empty when it no longer exists.
platform::db::Rowset CitajSubjekt(platform::db::Connection& spojenie, qint32 id);
// What the entity panels of the register and the overview show of a row of CitajSubjekt: the
// texts of the boxes txtPodn_0..11 (IČO, business name, title, seat street, seat municipality,
// postcode, first name, phone, note, surname, street, municipality) and the cancelled mark.
struct PanelSubjektu {
    std::array<QString, 12> polia;
    bool zruseny = false;
};
PanelSubjektu Panel(const platform::db::Rowset& rs);
// The entity's establishments ordered by their code: NAZOV, ADRESA ("ULICA OBEC PSC", a
// missing part as ""), STAV, VLASTNY.
platform::db::Rowset CitajPrevadzky(platform::db::Connection& spojenie, qint32 id);
QString AdresaPrevadzky(const QVariant& ulica, const QVariant& obec, const QVariant& psc);

enum class Odstranenie {
    Odstraneny,   // the entity is gone
    MaPrevadzky,  // refused: an establishment refers to it (also one added meanwhile)
    Neexistoval,  // there was no such entity any more
};
// Deletes the entity only when no establishment refers to it at that moment: test and delete
// are one statement, so an establishment added meanwhile on another workstation is never left
// without its entity.
Odstranenie OdstranSubjekt(platform::db::Connection& spojenie, qint32 id);

}  // namespace subjekty
