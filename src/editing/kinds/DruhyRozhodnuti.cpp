/*
 * Runs the SQL that lists, adds, changes, deletes and locks decision kinds. The writers report an
 * ordinary refusal as a Vysledok and let other database errors through as AppError. Uprav and
 * Odstran work inside a Transaction that lasts only if commit is reached, so an earlier return or
 * throw undoes what they did.
 */
#include "editing/kinds/DruhyRozhodnuti.h"

#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"

using platform::AppError;
using platform::db::Connection;
using platform::db::Transaction;

namespace druhy {

namespace {

bool jeDuplicita(const AppError& e) {
    return e.number() == platform::db::DB_E_INTEGRITYVIOLATION;
}

}  // namespace

// Ordering by KOD after TEXT fixes the order of kinds that share a name.
QString DotazZoznamu() {
    return QStringLiteral(" KOD, TEXT, SABLONA from CISELNIK order by TEXT COLLATE SK, KOD");
}

bool Existuje(Connection& conn, const QString& kod) {
    return !conn.query(QStringLiteral("SELECT KOD FROM CISELNIK WHERE KOD = ?"), {kod}).isEmpty();
}

Vysledok Vloz(Connection& conn, const Druh& druh) {
    // This lookup answers the usual duplicate early; a code inserted elsewhere between it and the
    // INSERT surfaces as an integrity violation below.
    if (Existuje(conn, druh.kod)) return Vysledok::Duplicitny;
    try {
        conn.execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES (?, ?, ?)"),
                     {druh.kod, druh.text, druh.sablona});
    } catch (const AppError& e) {
        if (jeDuplicita(e)) return Vysledok::Duplicitny;
        throw;
    }
    return Vysledok::Ulozene;
}

Vysledok Uprav(Connection& conn, const QString& staryKod, const Druh& druh) {
    const bool novyKod = druh.kod != staryKod;
    // Asked only for a changed code, since an unchanged one would find the kind itself: saving "A"
    // as "A" with a new name must pass.
    if (novyKod && Existuje(conn, druh.kod)) return Vysledok::Duplicitny;
    Transaction t(conn);
    try {
        const int zmenene = conn.execute(
            QStringLiteral("UPDATE CISELNIK SET KOD = ?, TEXT = ?, SABLONA = ? WHERE KOD = ?"),
            {druh.kod, druh.text, druh.sablona, staryKod});
        if (zmenene == 0)
            throw AppError(platform::db::DB_E_NOROW,
                           QStringLiteral("Druh rozhodnutia bol medzičasom odstránený."),
                           QStringLiteral("Ozar"));
    } catch (const AppError& e) {
        if (jeDuplicita(e)) return Vysledok::Duplicitny;
        throw;
    }
    if (novyKod)
        conn.execute(QStringLiteral("UPDATE ROZH SET DRUH_ROZH = ? WHERE DRUH_ROZH = ?"),
                     {druh.kod, staryKod});
    t.commit();
    return Vysledok::Ulozene;
}

Vysledok Odstran(Connection& conn, const QString& kod) {
    Transaction t(conn);
    // The delete locks the kind first; only then can no decision of it appear unseen.
    conn.execute(QStringLiteral("DELETE FROM CISELNIK WHERE KOD = ?"), {kod});
    const auto pouzite =
        conn.query(QStringLiteral("SELECT IDROZH FROM ROZH WHERE DRUH_ROZH = ? LIMIT 1"), {kod});
    if (!pouzite.isEmpty()) return Vysledok::Pouzivany;  // rolled back
    t.commit();
    return Vysledok::Ulozene;
}

bool ZamkniDruh(Connection& conn, const QString& kod) {
    // Assigning KOD to itself changes no data but makes the database lock the row; the affected
    // row count tells whether the kind exists.
    return conn.execute(QStringLiteral("UPDATE CISELNIK SET KOD = KOD WHERE KOD = ?"), {kod}) > 0;
}

}  // namespace druhy
