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

    // Each searched column's folded texts under the name a search reads (a table of its own
    // on SQLite, a view on PostgreSQL); a missing row is a missing text.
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

OZAR_ON_BOTH_ENGINES(Odvodene);
