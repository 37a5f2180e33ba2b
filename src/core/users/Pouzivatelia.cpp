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

std::optional<Ucet> Najdi(Connection& conn, const QString& meno) {
    const auto rs = conn.query(
        QStringLiteral("SELECT Meno, Heslo, Prava, celemeno FROM HESLA WHERE MenoFold = ?"),
        {kluc(meno)});
    if (rs.isEmpty()) return std::nullopt;
    return Ucet{rs.text(0, QStringLiteral("Meno")), rs.text(0, QStringLiteral("Heslo")),
                rs.text(0, QStringLiteral("Prava")), rs.text(0, QStringLiteral("celemeno"))};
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
    const int changed =
        heslo ? conn.execute(QStringLiteral("UPDATE HESLA SET Heslo = ?, Prava = ?, celemeno = ? "
                                            "WHERE MenoFold = ?"),
                             {*heslo, prava, celemeno, kluc(meno)})
              : conn.execute(QStringLiteral("UPDATE HESLA SET Prava = ?, celemeno = ? "
                                            "WHERE MenoFold = ?"),
                             {prava, celemeno, kluc(meno)});
    if (changed == 0) ZaznamOdstraneny();
}

void ZmenHeslo(Connection& conn, const QString& meno, const QString& heslo) {
    if (conn.execute(QStringLiteral("UPDATE HESLA SET Heslo = ? WHERE MenoFold = ?"),
                     {heslo, kluc(meno)}) == 0)
        ZaznamOdstraneny();
}

void Odstran(Connection& conn, const QString& meno) {
    if (conn.execute(QStringLiteral("DELETE FROM HESLA WHERE MenoFold = ?"), {kluc(meno)}) == 0)
        ZaznamOdstraneny();
}

void ZaznamOdstraneny() {
    throw AppError(platform::db::DB_E_NOROW,
                   QStringLiteral("Záznam používateľa bol medzičasom odstránený."),
                   QStringLiteral("Ozar"));
}

}  // namespace pouzivatelia
