#include "core/locks/Zamky.h"

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"

namespace {

using platform::AppError;
using platform::db::Connection;

// Runs work against the database. Inside the caller's open transaction it runs under a
// savepoint: on PostgreSQL a failed statement would otherwise abort the whole transaction.
template <typename F>
void PodBodomUlozenia(Connection& spojenie, F&& praca) {
    if (!spojenie.inTransaction()) {
        praca();
        return;
    }
    spojenie.execute(QStringLiteral("SAVEPOINT ozar_zamok"));
    try {
        praca();
    } catch (const AppError&) {
        spojenie.execute(QStringLiteral("ROLLBACK TO SAVEPOINT ozar_zamok"));
        spojenie.execute(QStringLiteral("RELEASE SAVEPOINT ozar_zamok"));
        throw;
    }
    spojenie.execute(QStringLiteral("RELEASE SAVEPOINT ozar_zamok"));
}

// Runs a statement that may be refused by a unique index. Returns false when the unique index
// refused it; other failures are raised.
bool VlozAkNieJe(Connection& spojenie, const QString& sql, const QVariantList& hodnoty) {
    try {
        PodBodomUlozenia(spojenie, [&] { spojenie.execute(sql, hodnoty); });
    } catch (const AppError& e) {
        if (e.number() == platform::db::DB_E_INTEGRITYVIOLATION) return false;
        throw;
    }
    return true;
}

// The cause of the last failed release.
platform::AppError& pricina() {
    static platform::AppError chyba(0, QString());
    return chyba;
}

void Zapamataj(const std::exception& e) {
    if (const auto* chyba = dynamic_cast<const AppError*>(&e))
        pricina() = *chyba;
    else
        pricina() = AppError(0, QString::fromUtf8(e.what()));
}

const QString kVlozZaznam = QStringLiteral("INSERT INTO SEMAFR (XTAB, XID) VALUES (?, ?)");
const QString kVlozTabulku = QStringLiteral("INSERT INTO SEMAFT (XTAB, XLOCK) VALUES (?, ?)");
const QString kZamkniTabulku = QStringLiteral(
    "UPDATE SEMAFT SET XLOCK = TRUE WHERE XTAB = ? AND (XLOCK = FALSE OR XLOCK IS NULL)");
const QString kOdomkniTabulku = QStringLiteral("UPDATE SEMAFT SET XLOCK = FALSE WHERE XTAB = ?");

}  // namespace

bool ZamkniZaznam(const QString& nazov, qint32 id, bool zamknut) {
    if (zamknut) {
        // The unique index on (XTAB, XID) makes test and insert one step: of two workstations
        // inserting the same pair, the second is refused.
        return VlozAkNieJe(conn(), kVlozZaznam, {nazov, id});
    }
    try {
        Connection& spojenie = conn();
        PodBodomUlozenia(spojenie, [&] {
            spojenie.execute(QStringLiteral("DELETE FROM SEMAFR WHERE XTAB = ? AND XID = ?"),
                             {nazov, id});
        });
        return true;
    } catch (const std::exception& e) {
        Zapamataj(e);
        return false;
    }
}

bool ZamkniTabulku(const QString& nazov, bool zamknut) {
    if (zamknut) {
        Connection& spojenie = conn();
        // A conditional update whose row count decides; when no row was free, an insert that
        // the unique index on XTAB refuses when the row exists (held, or just created by
        // another workstation).
        if (spojenie.execute(kZamkniTabulku, {nazov}) > 0) return true;
        return VlozAkNieJe(spojenie, kVlozTabulku, {nazov, true});
    }
    try {
        Connection& spojenie = conn();
        int zmenene = 0;
        PodBodomUlozenia(spojenie, [&] { zmenene = spojenie.execute(kOdomkniTabulku, {nazov}); });
        if (zmenene > 0) return true;
        // No row yet: create it unlocked; when another workstation created it meanwhile, clear
        // the flag of that row.
        if (!VlozAkNieJe(spojenie, kVlozTabulku, {nazov, false}))
            PodBodomUlozenia(spojenie, [&] { spojenie.execute(kOdomkniTabulku, {nazov}); });
        return true;
    } catch (const std::exception& e) {
        Zapamataj(e);
        return false;
    }
}

platform::AppError PricinaOdomknutia() {
    return pricina();
}

void HlasenieChybyOdomknutia(const QString& location) {
    const AppError& chyba = pricina();
    HlasenieChyby(QStringLiteral("UNLOCK"), location, chyba.number(), chyba.description(),
                  chyba.source());
}

std::optional<bool> UlozPodZamkom(const QString& zamokTabulky,
                                  const std::optional<ZamokZaznamu>& uvolnit,
                                  const std::function<bool(Connection&)>& praca,
                                  const std::function<bool(int pokus)>& cakaj) {
    for (int pokus = 1;; ++pokus) {
        {
            Connection& spojenie = conn();
            platform::db::Transaction transakcia(spojenie);
            // Inside the transaction: the engine keeps other savers waiting until it ends, and a
            // save that dies takes its lock with it. What refuses it is a flag left set outside
            // a save (by an older version), or a row that another saver has just created.
            if (zamokTabulky.isEmpty() || ZamkniTabulku(zamokTabulky, true)) {
                if (!praca(spojenie)) return false;
                if (!zamokTabulky.isEmpty() && !ZamkniTabulku(zamokTabulky, false)) throw pricina();
                if (uvolnit && !ZamkniZaznam(uvolnit->nazov, uvolnit->id, false)) throw pricina();
                transakcia.commit();
                return true;
            }
        }
        if (!cakaj || !cakaj(pokus)) return std::nullopt;
    }
}
