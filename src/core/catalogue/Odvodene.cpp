#include "core/catalogue/Odvodene.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Connection.h"

using platform::db::Connection;
using platform::db::Provider;

namespace odvodene {

namespace {

struct Definicia {
    QString tabulka, id, poradie, kluc, hladaj;
    QStringList stlpce;  // the searched columns
};

const Definicia& Def(Tabulka t) {
    static const Definicia podn{
        QStringLiteral("PODN"),
        QStringLiteral("IDPODN"),
        QStringLiteral("PODN_PORADIE"),
        QStringLiteral("FIRMA"),
        QStringLiteral("PODN_HLADAJ"),
        {QStringLiteral("FIRMA"), QStringLiteral("FULICA"), QStringLiteral("FOBEC"),
         QStringLiteral("MENO"), QStringLiteral("POZN"), QStringLiteral("PRIEZ"),
         QStringLiteral("ULICA"), QStringLiteral("OBEC")}};
    static const Definicia prev{
        QStringLiteral("PREV"),
        QStringLiteral("IDPREV"),
        QStringLiteral("PREV_PORADIE"),
        QStringLiteral("ULICA"),
        QStringLiteral("PREV_HLADAJ"),
        {QStringLiteral("NAZOV"), QStringLiteral("ULICA"), QStringLiteral("OBEC"),
         QStringLiteral("POZNAMKA"), QStringLiteral("PREDMET")}};
    return t == Tabulka::PODN ? podn : prev;
}

// The substring index of one searched column, a table of its own, so that a search of a
// short column reads only that column's candidates.
QString TabulkaStlpca(const Definicia& d, const QString& stlpec) {
    return d.hladaj + QLatin1Char('_') + stlpec;
}

// A table of derived rows: its name, its id column and its value column.
struct OdvodenaTabulka {
    QString nazov, id, stlpec;
};

// Every table of a table's derived rows: its searched columns' tables in their order, then the
// sort keys'.
std::vector<OdvodenaTabulka> OdvodeneTabulky(const Definicia& d) {
    std::vector<OdvodenaTabulka> t;
    for (const QString& s : d.stlpce)
        t.push_back({TabulkaStlpca(d, s), QStringLiteral("rowid"), s});
    t.push_back({d.poradie, d.id, d.kluc});
    return t;
}

// The column tables of a table. On PostgreSQL without their trigram indexes
// (IndexyTrigramov): a table filled at once is indexed faster after its rows.
QStringList SchemaHladania(const Definicia& d, bool postgres) {
    QStringList p;
    for (const QString& s : d.stlpce)
        p << (postgres
                  ? QStringLiteral("CREATE TABLE %1 (rowid integer PRIMARY KEY, %2 text)")
                  : QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, tokenize='trigram', "
                                   "detail=none)"))
                 .arg(TabulkaStlpca(d, s), s);
    return p;
}

// PostgreSQL: the trigram index of every column table. pg_trgm is one per database: found where
// it is, or created in public.
QString IndexyTrigramov() {
    QString indexy;
    for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV})
        for (const QString& s : Def(t).stlpce) {
            const QString tabulka = TabulkaStlpca(Def(t), s);
            indexy += QStringLiteral(
                          "EXECUTE format('CREATE INDEX %1_trgm ON %2 USING gin (%3 "
                          "%I.gin_trgm_ops)', s);\n")
                          .arg(tabulka.toLower(), tabulka, s);
        }
    return QStringLiteral(
               "DO $$\nDECLARE s text;\nBEGIN\n"
               "SELECT n.nspname INTO s FROM pg_extension e JOIN pg_namespace n ON n.oid = "
               "e.extnamespace WHERE e.extname = 'pg_trgm';\n"
               "IF s IS NULL THEN CREATE EXTENSION pg_trgm SCHEMA public; s := 'public'; END "
               "IF;\n") +
           indexy + QStringLiteral("END\n$$");
}

// What every narrowing condition of a table's searched column begins with.
QString ZaciatokPredfiltra(const Definicia& d) {
    return QStringLiteral("%1.%2 IN (SELECT rowid FROM %3_").arg(d.tabulka, d.id, d.hladaj);
}

// Where the narrowing condition that starts at `zaciatok` ends (its ")"), past its one marker:
// "<start> ... MATCH ?)" or "... LIKE ?)"; -1 for text that is not one of ours.
qsizetype KoniecPredfiltra(const QString& text, qsizetype zaciatok) {
    const qsizetype znacka = text.indexOf(u'?', zaciatok);
    const qsizetype koniec = text.indexOf(u')', zaciatok);
    return znacka < 0 || koniec < znacka ? -1 : koniec;
}

// PostgreSQL: statements that change rows as one (the last one's, the others in its WITH), so
// that a row's derived rows in all their tables cost one round trip to the server.
QString JedenPrikaz(const QStringList& prikazy) {
    QStringList s;
    for (qsizetype i = 0; i + 1 < prikazy.size(); ++i)
        s << QStringLiteral("z%1 AS (%2)").arg(i).arg(prikazy[i]);
    return (s.isEmpty()
                ? QString()
                : QStringLiteral("WITH ") + s.join(QStringLiteral(", ")) + QLatin1Char(' ')) +
           prikazy.back();
}

// The statements that write the derived rows of up to kRadov rows at once, prepared once: one
// statement per row would cost a round trip each on a server.
class Zapisovac {
public:
    // Rows per statement: on PostgreSQL all the tables' rows are one statement, far below its
    // 65 535 markers; SQLite's are one per table.
    static constexpr int kRadov = 500;

    // zosulad (PostgreSQL): a row whose derived row is there already rewrites it only where it
    // differs, so that a text that stays the same is not taken into its trigram index again.
    Zapisovac(Connection& conn, const Definicia& d, bool zosulad = false)
        : conn_(conn),
          d_(d),
          pg_(conn.provider() == Provider::PostgreSQL),
          zosulad_(pg_ && zosulad) {}

    // riadky: the id, the key column, then the searched columns (the SELECT of Vyber()).
    void zapis(const platform::db::Rowset& rs) {
        const auto riadky = rs.rows();
        for (int i = 0; i < riadky.size(); i += kRadov) {
            const int n = std::min(riadky.size() - i, kRadov);
            QVariantList poradie;
            std::vector<QVariantList> hladaj(d_.stlpce.size());  // a row in each column's table
            for (int r = i; r < i + n; ++r) {
                const auto riadok = riadky.at(r);
                const QVariant& kluc = riadok.at(1);
                poradie << riadok.at(0)
                        << (kluc.isNull() ? QByteArray("")
                                          : platform::db::slovakSortKeyBytes(kluc.toString()));
                for (int j = 2; j < riadok.size(); ++j) {
                    QVariantList& ciel = hladaj[j - 2];
                    ciel << riadok.at(0);
                    ciel << (riadok.at(j).isNull()
                                 ? QVariant()
                                 : QVariant(platform::db::searchFold(riadok.at(j).toString())));
                }
            }
            if (pg_) {
                QVariantList vsetky;
                for (const QVariantList& h : hladaj) vsetky << h;
                prikaz(kVsetky, n).execute(vsetky << poradie);
                continue;
            }
            prikaz(kPoradie, n).execute(poradie);
            for (size_t t = 0; t < hladaj.size(); ++t)
                prikaz(static_cast<int>(t), n).execute(hladaj[t]);
        }
    }

private:
    static constexpr int kPoradie = -1;  // the sort keys' table
    static constexpr int kVsetky = -2;   // every table at once, the sort keys' last

    // The statement of n rows for a target (kPoradie, kVsetky, else column t's table): one for a
    // whole batch, one more for a batch's remainder.
    platform::db::PreparedStatement& prikaz(int ciel, int n) {
        const auto kluc = std::pair{ciel, n};
        auto it = prikazy_.find(kluc);
        if (it != prikazy_.end()) return it->second;
        const std::vector<OdvodenaTabulka> tabulky = OdvodeneTabulky(d_);
        QString sql;
        if (ciel == kVsetky) {
            QStringList prikazy;
            for (const OdvodenaTabulka& t : tabulky) prikazy << sqlTabulky(t, n);
            sql = JedenPrikaz(prikazy);
        } else {
            sql = sqlTabulky(ciel == kPoradie ? tabulky.back() : tabulky.at(ciel), n);
        }
        return prikazy_.emplace(kluc, conn_.prepare(sql)).first->second;
    }

    QString sqlTabulky(const OdvodenaTabulka& t, int n) const {
        QStringList riadky;
        for (int i = 0; i < n; ++i) riadky << QStringLiteral("(?, ?)");
        QString sql =
            QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ").arg(t.nazov, t.id, t.stlpec) +
            riadky.join(QStringLiteral(", "));
        if (zosulad_)
            sql += QStringLiteral(
                       " ON CONFLICT (%1) DO UPDATE SET %2 = EXCLUDED.%2 WHERE "
                       "%3.%2 IS DISTINCT FROM EXCLUDED.%2")
                       .arg(t.id, t.stlpec, t.nazov);
        return sql;
    }

    Connection& conn_;
    const Definicia& d_;
    const bool pg_;
    const bool zosulad_;
    std::map<std::pair<int, int>, platform::db::PreparedStatement> prikazy_;
};

QString Vyber(const Definicia& d) {
    return QStringLiteral("SELECT %1, %2, %3 FROM %4")
        .arg(d.id, d.kluc, d.stlpce.join(QStringLiteral(", ")), d.tabulka);
}

}  // namespace

void Zapis(Connection& conn, Tabulka tabulka, qint64 id) {
    Zmaz(conn, tabulka, id);
    const Definicia& d = Def(tabulka);
    const auto rs = conn.query(Vyber(d) + QStringLiteral(" WHERE %1 = ?").arg(d.id), {id});
    if (rs.isEmpty()) return;
    Zapisovac(conn, d).zapis(rs);
}

void Zmaz(Connection& conn, Tabulka tabulka, qint64 id) {
    QStringList prikazy;
    for (const OdvodenaTabulka& t : OdvodeneTabulky(Def(tabulka)))
        prikazy << QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.nazov, t.id);
    if (conn.provider() == Provider::PostgreSQL) {
        conn.execute(JedenPrikaz(prikazy), QVariantList(prikazy.size(), id));
        return;
    }
    for (const QString& prikaz : prikazy) conn.execute(prikaz, {id});
}

namespace {

// The derived rows of every row whose id is above `od`, a batch at a time: a register's texts
// need not fit in memory at once.
void ZapisOd(Connection& conn, const Definicia& d, qint64 od, bool zosulad = false) {
    Zapisovac zapisovac(conn, d, zosulad);
    constexpr int kDavka = 2000;
    const QString davka =
        Vyber(d) + QStringLiteral(" WHERE %1 > ? ORDER BY %1 LIMIT %2").arg(d.id).arg(kDavka);
    qint64 posledne = od;
    for (;;) {
        const auto rs = conn.query(davka, {posledne});
        zapisovac.zapis(rs);
        if (rs.recordCount() < kDavka) break;
        posledne = rs.rows().back().at(0).toLongLong();
    }
}

}  // namespace

void ObnovVsetky(Connection& conn) {
    for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV}) {
        const Definicia& d = Def(t);
        if (conn.provider() == Provider::PostgreSQL) {
            // Derived rows only of ids below every row's (a replacing import's rows all take
            // new ids) all go, and the rows' are written anew. Else the derived rows of rows
            // that are gone go, and every other row's are compared and written where they
            // differ or are missing: a trigram index takes every text of a row written anew
            // again, which costs far more than the comparison.
            const QVariant stare =
                conn.query(QStringLiteral("SELECT (SELECT MAX(%1) FROM %2) < (SELECT MIN(%1) "
                                          "FROM %3)")
                               .arg(d.id, d.poradie, d.tabulka))
                    .value(0, 0);
            const bool vsetkyStare = stare.isNull() || stare.toBool();
            QStringList prikazy;
            for (const OdvodenaTabulka& tab : OdvodeneTabulky(d))
                prikazy << QStringLiteral("DELETE FROM ") + tab.nazov +
                               (vsetkyStare ? QString()
                                            : QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM "
                                                             "%1 WHERE %1.%2 = %3.%4)")
                                                  .arg(d.tabulka, d.id, tab.nazov, tab.id));
            conn.execute(JedenPrikaz(prikazy));
            ZapisOd(conn, d, -1, !vsetkyStare);
            continue;
        }
        conn.execute(QStringLiteral("DELETE FROM ") + d.poradie);
        // A substring index made anew is much cheaper than one emptied row by row.
        for (const QString& s : d.stlpce)
            conn.execute(QStringLiteral("DROP TABLE ") + TabulkaStlpca(d, s));
        for (const QString& prikaz : SchemaHladania(d, false)) conn.execute(prikaz);
        ZapisOd(conn, d, -1);
    }
}

void Doplnit(Connection& conn) {
    // The highest ids of both tables and their derived rows in one statement: it runs before
    // every list, and on a server each statement is a round trip.
    static const QString kNajvyssie = [] {
        QStringList stlpce;
        for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV}) {
            const Definicia& d = Def(t);
            stlpce << QStringLiteral("(SELECT MAX(%1) FROM %2), (SELECT MAX(%1) FROM %3)")
                          .arg(d.id, d.tabulka, d.poradie);
        }
        return QStringLiteral("SELECT ") + stlpce.join(QStringLiteral(", "));
    }();
    const auto rs = conn.queryKept(kNajvyssie);
    for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV}) {
        const Definicia& d = Def(t);
        const int stlpec = t == Tabulka::PODN ? 0 : 2;
        const QVariant zaklad = rs.value(0, stlpec);
        const QVariant odvodene = rs.value(0, stlpec + 1);
        if (zaklad.isNull() || (!odvodene.isNull() && odvodene.toLongLong() >= zaklad.toLongLong()))
            continue;
        const qint64 od = odvodene.isNull() ? -1 : odvodene.toLongLong();
        if (conn.inTransaction()) {
            ZapisOd(conn, d, od);
            continue;
        }
        try {
            platform::db::Transaction transakcia(conn);
            ZapisOd(conn, d, od);
            transakcia.commit();
        } catch (const platform::AppError&) {
            // Another workstation wrote them meanwhile (the same keys): nothing is missing.
        }
    }
}

QStringList Schema(bool postgres) {
    QStringList p =
        postgres
            ? QStringList{
                  QStringLiteral("CREATE TABLE PODN_PORADIE (IDPODN integer PRIMARY KEY, FIRMA "
                                 "bytea NOT NULL)"),
                  QStringLiteral("CREATE INDEX podn_poradie_firma ON PODN_PORADIE (FIRMA, IDPODN)"),
                  QStringLiteral("CREATE TABLE PREV_PORADIE (IDPREV integer PRIMARY KEY, ULICA "
                                 "bytea NOT NULL)"),
                  QStringLiteral("CREATE INDEX prev_poradie_ulica ON PREV_PORADIE (ULICA, IDPREV)"),
              }
            : QStringList{
                  QStringLiteral("CREATE TABLE PODN_PORADIE (IDPODN INTEGER PRIMARY KEY, FIRMA "
                                 "BLOB NOT NULL)"),
                  QStringLiteral("CREATE INDEX PODN_PORADIE_FIRMA ON PODN_PORADIE (FIRMA)"),
                  QStringLiteral("CREATE TABLE PREV_PORADIE (IDPREV INTEGER PRIMARY KEY, ULICA "
                                 "BLOB NOT NULL)"),
                  QStringLiteral("CREATE INDEX PREV_PORADIE_ULICA ON PREV_PORADIE (ULICA)"),
              };
    p << SchemaHladania(Def(Tabulka::PODN), postgres)
      << SchemaHladania(Def(Tabulka::PREV), postgres);
    if (postgres) p << IndexyTrigramov();
    return p;
}

void IndexyStlpcov(Connection& conn) {
    const bool pg = conn.provider() == Provider::PostgreSQL;
    bool spolocna = false;
    for (const QString& t : conn.tables())
        if (t.compare(Def(Tabulka::PREV).hladaj, Qt::CaseInsensitive) == 0) spolocna = true;
    if (!spolocna) return;  // the register got the column tables with the sort keys
    for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV}) {
        const Definicia& d = Def(t);
        if (pg)
            for (const QString& s : d.stlpce) {
                // Their names are taken by views of the one table, or (version 3) by its
                // indexes, which go with it.
                const QString tabulka = TabulkaStlpca(d, s);
                const auto druh = conn.query(
                    QStringLiteral("SELECT relkind = 'v' FROM pg_class WHERE relname = ? AND "
                                   "relnamespace = current_schema()::regnamespace"),
                    {tabulka.toLower()});
                if (!druh.isEmpty())
                    conn.execute((druh.value(0, 0).toBool() ? QStringLiteral("DROP VIEW ")
                                                            : QStringLiteral("DROP INDEX ")) +
                                 tabulka);
            }
        for (const QString& prikaz : SchemaHladania(d, pg)) conn.execute(prikaz);
        // The folded texts are there already: copied, not derived again.
        for (const QString& s : d.stlpce)
            conn.execute(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3")
                             .arg(TabulkaStlpca(d, s), s, d.hladaj));
        conn.execute(QStringLiteral("DROP TABLE ") + d.hladaj);
    }
    if (!pg) return;
    conn.execute(IndexyTrigramov());
    // The planner knows the new tables at once, not when the server's autovacuum gets to them.
    for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV})
        for (const QString& s : Def(t).stlpce)
            conn.execute(QStringLiteral("ANALYZE ") + TabulkaStlpca(Def(t), s));
}

bool JeHladany(const QString& stlpec) {
    const int bodka = stlpec.indexOf(u'.');
    if (bodka < 0) return false;
    const QString tabulka = stlpec.left(bodka);
    const QString meno = stlpec.mid(bodka + 1);
    if (tabulka == QLatin1String("PODN")) return Def(Tabulka::PODN).stlpce.contains(meno);
    if (tabulka == QLatin1String("PREV")) return Def(Tabulka::PREV).stlpce.contains(meno);
    return false;
}

Predfilter PredfilterPre(Provider provider, const QString& stlpec, const QString& vzor) {
    if (!JeHladany(stlpec)) return {};
    const QString like = platform::db::likePrefilter(vzor);
    if (like.isEmpty()) return {};
    const Definicia& d =
        Def(stlpec.startsWith(QLatin1String("PODN.")) ? Tabulka::PODN : Tabulka::PREV);
    const QString meno = stlpec.mid(stlpec.indexOf(u'.') + 1);
    const QString tabulka = TabulkaStlpca(d, meno);
    Predfilter p;
    if (provider == Provider::PostgreSQL) {
        p = {QStringLiteral("%1.%2 IN (SELECT rowid FROM %3 WHERE %4 LIKE ?)")
                 .arg(d.tabulka, d.id, tabulka, meno),
             like};
    } else {
        // FTS5's LIKE would read every candidate's text to check what JETLIKE checks anyway.
        p = {QStringLiteral("%1.%2 IN (SELECT rowid FROM %3 WHERE %3 MATCH ?)")
                 .arg(d.tabulka, d.id, tabulka),
             platform::db::trigramQuery(like)};
    }
    Q_ASSERT(p.sql.startsWith(ZaciatokPredfiltra(d)) && !p.hodnota.isEmpty());
    return p;
}

QString BezPredfiltrov(const QString& podmienka, QVariantList& hodnoty) {
    QString text = podmienka;
    for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV}) {
        // Each follows its JETLIKE condition: " and <start> ... LIKE ?)".
        const QString zaciatok = QStringLiteral(" and ") + ZaciatokPredfiltra(Def(t));
        for (qsizetype i = text.indexOf(zaciatok); i >= 0; i = text.indexOf(zaciatok, i)) {
            const qsizetype koniec = KoniecPredfiltra(text, i);
            if (koniec < 0) break;
            const qsizetype poradie = QStringView(text).left(text.indexOf(u'?', i)).count(u'?');
            if (poradie < hodnoty.size()) hodnoty.removeAt(poradie);
            text.remove(i, koniec + 1 - i);
        }
    }
    return text;
}

QString PredfiltreVRozsahu(const QString& podmienka, Tabulka tabulka, qint64 od, qint64 po) {
    // The bounds are the program's own numbers.
    const QString zaciatok = ZaciatokPredfiltra(Def(tabulka));
    const QString rozsah = QStringLiteral(" AND rowid >= %1 AND rowid < %2").arg(od).arg(po);
    QString text = podmienka;
    bool najdeny = false;
    for (qsizetype i = text.indexOf(zaciatok); i >= 0; i = text.indexOf(zaciatok, i + 1)) {
        const qsizetype koniec = KoniecPredfiltra(text, i);
        if (koniec < 0) return QString();
        text.insert(koniec, rozsah);
        najdeny = true;
    }
    return najdeny ? text : QString();
}

bool VyzadujeRiadok(const QString& podmienka, Tabulka tabulka) {
    return podmienka.contains(ZaciatokPredfiltra(Def(tabulka)));
}

}  // namespace odvodene
