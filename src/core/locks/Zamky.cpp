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

namespace {

// Longest part of an establishment's address shown in a lock's description.
constexpr int kDlzkaAdresy = 65;

}  // namespace

std::vector<RiadokSemaft> ZamkyTabuliek(Connection& conn) {
    const auto rs = conn.query(QStringLiteral("SELECT XTAB, XLOCK FROM SEMAFT"));
    std::vector<RiadokSemaft> zamky;
    for (int i = 0; i < rs.recordCount(); ++i)
        zamky.push_back({rs.text(i, QStringLiteral("XTAB")), rs.value(i, QStringLiteral("XLOCK"))});
    return zamky;
}

std::vector<RiadokSemafr> ZamkyZaznamov(Connection& conn) {
    const auto rs = conn.query(QStringLiteral("SELECT XTAB, XID FROM SEMAFR"));
    std::vector<RiadokSemafr> zamky;
    for (int i = 0; i < rs.recordCount(); ++i)
        zamky.push_back({rs.text(i, QStringLiteral("XTAB")), rs.text(i, QStringLiteral("XID"))});
    return zamky;
}

QString PopisZamknutehoZaznamu(Connection& conn, const QString& tabulka, qint64 id) {
    const QString nazov = tabulka.toUpper();
    if (nazov == QLatin1String("PODN")) {
        const auto rs = conn.query(QStringLiteral("SELECT ICO FROM PODN WHERE IDPODN = ?"), {id});
        if (!rs.isEmpty() && !rs.isNull(0, QStringLiteral("ICO")))
            return QStringLiteral("IČO: ") + rs.text(0, QStringLiteral("ICO"));
    } else if (nazov == QLatin1String("PREV")) {
        const auto rs =
            conn.query(QStringLiteral("SELECT OBEC, ULICA FROM PREV WHERE IDPREV = ?"), {id});
        if (!rs.isEmpty()) {
            const QString adresa =
                rs.text(0, QStringLiteral("OBEC")) + u' ' + rs.text(0, QStringLiteral("ULICA"));
            return QStringLiteral("Adresa prevádzky: ") + adresa.left(kDlzkaAdresy);
        }
    } else if (nazov == QLatin1String("ROZH")) {
        const auto rs = conn.query(
            QStringLiteral("SELECT REG_ROK, REG_CISLO FROM ROZH WHERE IDROZH = ?"), {id});
        if (!rs.isEmpty())
            return QStringLiteral("Registračné číslo rozhodnutia: ") +
                   rs.text(0, QStringLiteral("REG_ROK")) + u'/' +
                   rs.text(0, QStringLiteral("REG_CISLO"));
    }
    return QString();
}

void UvolniVsetkyZamky(Connection& conn) {
    platform::db::Transaction transakcia(conn);
    conn.execute(QStringLiteral("DELETE FROM SEMAFR"));
    conn.execute(QStringLiteral("DELETE FROM SEMAFT"));
    transakcia.commit();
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
