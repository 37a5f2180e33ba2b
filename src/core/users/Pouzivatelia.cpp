#include "core/users/Pouzivatelia.h"

#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"

using platform::AppError;
using platform::db::Connection;

namespace pouzivatelia {

namespace {

// The stored key of a name: its case fold, the same on both engines.
QString kluc(const QString& meno) {
    return platform::db::foldCase(meno);
}

}  // namespace

QStringList Mena(Connection& conn) {
    const auto rs = conn.query(QStringLiteral("Select MENO from HESLA"));
    QStringList names;
    names.reserve(rs.recordCount());
    for (int row = 0; row < rs.recordCount(); ++row)
        names.append(rs.text(row, QStringLiteral("Meno")));
    return names;
}

bool MaUcty(Connection& conn) {
    return !conn.query(QStringLiteral("SELECT 1 FROM HESLA LIMIT 1")).isEmpty();
}

namespace {

// The row of a name as the users window lists it: the row stored under exactly this name
// without a fold (a tool wrote it; it cannot log in, see verzia_schemy::DoplnMena), else the row
// whose fold the name has. Decided before the statement runs: a condition that looked at the
// other rows would change as a DELETE goes.
struct Riadok {
    QString podmienka;
    QVariantList hodnoty;
};

Riadok riadokSpravy(Connection& conn, const QString& meno) {
    if (!conn.query(QStringLiteral("SELECT 1 FROM HESLA WHERE Meno = ? AND MenoFold IS NULL"),
                    {meno})
             .isEmpty())
        return {QStringLiteral("Meno = ? AND MenoFold IS NULL"), {meno}};
    return {QStringLiteral("MenoFold = ?"), {kluc(meno)}};
}

std::optional<Ucet> ucet(const platform::db::Rowset& rs) {
    if (rs.isEmpty()) return std::nullopt;
    return Ucet{rs.text(0, QStringLiteral("Meno")), rs.text(0, QStringLiteral("Heslo")),
                rs.text(0, QStringLiteral("Prava")), rs.text(0, QStringLiteral("celemeno"))};
}

const QString kStlpce = QStringLiteral("SELECT Meno, Heslo, Prava, celemeno FROM HESLA WHERE ");

}  // namespace

std::optional<Ucet> Najdi(Connection& conn, const QString& meno) {
    return ucet(conn.query(kStlpce + QStringLiteral("MenoFold = ?"), {kluc(meno)}));
}

std::optional<Ucet> NajdiNaSpravu(Connection& conn, const QString& meno) {
    const Riadok r = riadokSpravy(conn, meno);
    return ucet(conn.query(kStlpce + r.podmienka, r.hodnoty));
}

bool Vytvor(Connection& conn, const Ucet& ucet) {
    try {
        conn.execute(QStringLiteral("INSERT INTO HESLA (Meno, MenoFold, Heslo, Prava, celemeno) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {ucet.meno, kluc(ucet.meno), ucet.heslo, ucet.prava, ucet.celemeno});
    } catch (const AppError& e) {
        if (e.number() == platform::db::DB_E_INTEGRITYVIOLATION) return false;
        throw;
    }
    return true;
}

void Uprav(Connection& conn, const QString& meno, const std::optional<QString>& heslo,
           const QString& prava, const QString& celemeno) {
    const Riadok r = riadokSpravy(conn, meno);
    const int changed =
        heslo ? conn.execute(QStringLiteral("UPDATE HESLA SET Heslo = ?, Prava = ?, celemeno = ? "
                                            "WHERE ") +
                                 r.podmienka,
                             QVariantList{*heslo, prava, celemeno} + r.hodnoty)
              : conn.execute(
                    QStringLiteral("UPDATE HESLA SET Prava = ?, celemeno = ? WHERE ") + r.podmienka,
                    QVariantList{prava, celemeno} + r.hodnoty);
    if (changed == 0) ZaznamOdstraneny();
}

void ZmenHeslo(Connection& conn, const QString& meno, const QString& heslo) {
    if (conn.execute(QStringLiteral("UPDATE HESLA SET Heslo = ? WHERE MenoFold = ?"),
                     {heslo, kluc(meno)}) == 0)
        ZaznamOdstraneny();
}

void Odstran(Connection& conn, const QString& meno) {
    const Riadok r = riadokSpravy(conn, meno);
    if (conn.execute(QStringLiteral("DELETE FROM HESLA WHERE ") + r.podmienka, r.hodnoty) == 0)
        ZaznamOdstraneny();
}

void ZaznamOdstraneny() {
    throw AppError(platform::db::DB_E_NOROW,
                   QStringLiteral("Záznam používateľa bol medzičasom odstránený."),
                   QStringLiteral("Ozar"));
}

}  // namespace pouzivatelia
