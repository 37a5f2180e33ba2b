#include <gtest/gtest.h>

#include <map>

#include "core/catalogue/Odvodene.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Connection.h"
#include "support/TestDb.h"

using platform::db::Provider;
using testing_support::TestDb;

namespace {

class Odvodene : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override { OZAR_REQUIRE_ENGINE(GetParam()); }
};

}  // namespace

// Rows written by SQL get their derived rows in batches: every row its own key and folded
// texts, in the right columns, across the batches' edges and a last, shorter batch.
TEST_P(Odvodene, MissingRowsAreFilledInBatchesEachWithItsOwnValues) {
    TestDb db(GetParam());
    auto& conn = db.conn();
    const auto vloz = [&](int od, int po) {
        conn.execute(
            QStringLiteral("INSERT INTO PODN (FIRMA, FULICA, OBEC) WITH RECURSIVE n(i) AS (SELECT "
                           "CAST(? AS INTEGER) "
                           "UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) SELECT "
                           "CASE WHEN i % 7 = 0 "
                           "THEN NULL ELSE 'Štúr ' || CAST(i AS VARCHAR(10)) END, 'Ulica ' || "
                           "CAST(i AS VARCHAR(10)), NULL FROM n"),
            {od, po});
    };
    vloz(1, 2601);
    odvodene::Doplnit(conn);
    vloz(2602, 3100);  // added later: only these are missing at the next opening
    odvodene::Doplnit(conn);

    // Each searched column's folded texts in the table a search reads; a missing row is a
    // missing text.
    std::map<qint64, QVariantList> odvodene;
    for (const QString& stlpec :
         {QStringLiteral("FIRMA"), QStringLiteral("FULICA"), QStringLiteral("OBEC")}) {
        const auto hladaj = conn.query(
            QStringLiteral("SELECT rowid, %1 FROM PODN_HLADAJ_%1 ORDER BY rowid").arg(stlpec));
        EXPECT_EQ(hladaj.recordCount(), 3100) << stlpec.toStdString();
        for (const auto& r : hladaj.rows()) {
            QVariantList& riadok = odvodene[r.at(0).toLongLong()];
            riadok.resize(riadok.size() + 1);
            riadok.back() = r.at(1);
        }
    }
    const auto poradie = conn.query(QStringLiteral("SELECT IDPODN, FIRMA FROM PODN_PORADIE"));
    for (const auto& r : poradie.rows()) odvodene[r.at(0).toLongLong()] << r.at(1);

    const auto podn = conn.query(QStringLiteral("SELECT IDPODN, FIRMA, FULICA FROM PODN"));
    ASSERT_EQ(podn.recordCount(), 3100);
    EXPECT_EQ(poradie.recordCount(), 3100);
    int chyby = 0;
    for (const auto& r : podn.rows()) {
        const QVariant& firma = r.at(1);
        const QVariantList ocakavane{
            firma.isNull() ? QVariant() : QVariant(platform::db::searchFold(firma.toString())),
            platform::db::searchFold(r.at(2).toString()), QVariant(),
            firma.isNull() ? QByteArray("") : platform::db::slovakSortKeyBytes(firma.toString())};
        const QVariantList& dane = odvodene[r.at(0).toLongLong()];
        const auto rovnake = [](const QVariant& a, const QVariant& b) {
            return a.isNull() == b.isNull() && a.toString() == b.toString();
        };
        const bool zhoda = dane.size() == 4 && rovnake(dane.at(0), ocakavane.at(0)) &&
                           rovnake(dane.at(1), ocakavane.at(1)) && dane.at(2).isNull() &&
                           dane.at(3).toByteArray() == ocakavane.at(3).toByteArray();
        if (!zhoda && ++chyby <= 3) ADD_FAILURE() << "row " << r.at(0).toLongLong();
    }
    EXPECT_EQ(chyby, 0);
}

// A saved row's derived rows are written anew in every table, and a deleted row's go with it,
// the other rows' left as they are (on PostgreSQL all of a row's tables in one statement).
TEST_P(Odvodene, ARowsDerivedRowsFollowItsChangeAndItsDelete) {
    TestDb db(GetParam());
    auto& conn = db.conn();
    conn.execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('Prvá'), ('Druhá')"));
    conn.execute(
        QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET, NAZOV) VALUES "
                       "(1, 'Hlavná', 'oprava', NULL), (2, 'Nová', 'predaj', 'Obchod')"));
    odvodene::Doplnit(conn);
    conn.execute(
        QStringLiteral("UPDATE PREV SET ULICA = 'Štúrova', NAZOV = 'Dielňa', PREDMET = "
                       "NULL WHERE IDPREV = 1"));
    odvodene::Zapis(conn, odvodene::Tabulka::PREV, 1);
    conn.execute(QStringLiteral("DELETE FROM PREV WHERE IDPREV = 2"));
    odvodene::Zmaz(conn, odvodene::Tabulka::PREV, 2);
    conn.execute(QStringLiteral("UPDATE PODN SET FIRMA = 'Ďurčo' WHERE IDPODN = 2"));
    odvodene::Zapis(conn, odvodene::Tabulka::PODN, 2);

    // Every derived table's rows as "id=value", in the order of the ids.
    const auto riadky = [&](const QString& tabulka, const QString& id, const QString& stlpec) {
        QStringList v;
        const auto rs = conn.query(
            QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(id, stlpec, tabulka));
        for (const auto& r : rs.rows())
            v << QStringLiteral("%1=%2")
                     .arg(r.at(0).toLongLong())
                     .arg(r.at(1).isNull() ? QStringLiteral("NULL") : r.at(1).toString());
        return v.join(QLatin1Char(' '));
    };
    const QString rowid = QStringLiteral("rowid");
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_ULICA"), rowid, QStringLiteral("ULICA")),
              QStringLiteral("1=sturova"));
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_NAZOV"), rowid, QStringLiteral("NAZOV")),
              QStringLiteral("1=dielna"));
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_PREDMET"), rowid, QStringLiteral("PREDMET")),
              QStringLiteral("1=NULL"));
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_OBEC"), rowid, QStringLiteral("OBEC")),
              QStringLiteral("1=NULL"));
    EXPECT_EQ(conn.query(QStringLiteral("SELECT IDPREV, ULICA FROM PREV_PORADIE")).recordCount(),
              1);
    EXPECT_EQ(
        conn.query(QStringLiteral("SELECT ULICA FROM PREV_PORADIE")).value(0, 0).toByteArray(),
        platform::db::slovakSortKeyBytes(QStringLiteral("Štúrova")));
    EXPECT_EQ(riadky(QStringLiteral("PODN_HLADAJ_FIRMA"), rowid, QStringLiteral("FIRMA")),
              QStringLiteral("1=prva 2=durco"));
    EXPECT_EQ(conn.query(QStringLiteral("SELECT FIRMA FROM PODN_PORADIE WHERE IDPODN = 2"))
                  .value(0, 0)
                  .toByteArray(),
              platform::db::slovakSortKeyBytes(QStringLiteral("Ďurčo")));
}

OZAR_ON_BOTH_ENGINES(Odvodene);
