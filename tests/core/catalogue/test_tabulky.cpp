// The register's table list, which the database layer relies on to map PostgreSQL's folded names
// back and to know a register, against what the schema files make: each of its tables with
// exactly its columns, spelt alike (PostgreSQL folds unquoted names to lower case). The schema
// files hold more tables (derived ones, the version): those are not the list's business.
#include <gtest/gtest.h>

#include <QSet>

#include "core/catalogue/Tabulky.h"
#include "support/QStringPrinter.h"
#include "support/TestDb.h"

using platform::db::Provider;
using testing_support::TestDb;

namespace {

class ZoznamTabuliek : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override { OZAR_REQUIRE_ENGINE(GetParam()); }
};

// The columns as the engine's own catalogue names them (never through the layer's mapping).
QStringList stlpceVSchema(platform::db::Connection& conn, const QString& tabulka) {
    const auto rs =
        conn.provider() == Provider::SQLite
            ? conn.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabulka})
            : conn.query(QStringLiteral("SELECT column_name::text FROM "
                                        "information_schema.columns WHERE "
                                        "table_schema = current_schema() AND "
                                        "table_name = lower(CAST(? AS text))"),
                         {tabulka});
    QStringList stlpce;
    for (int r = 0; r < rs.recordCount(); ++r) stlpce << rs.value(r, 0).toString();
    stlpce.sort();
    return stlpce;
}

}  // namespace

TEST_P(ZoznamTabuliek, EveryTableOfTheListHasExactlyItsColumnsInTheSchemaFile) {
    TestDb db(GetParam());
    ASSERT_FALSE(TabulkyRegistra().isEmpty());
    for (const platform::db::TableDefinition& t : TabulkyRegistra()) {
        SCOPED_TRACE(t.name.toStdString());
        QStringList ocakavane;
        for (const QString& stlpec : t.columns)
            ocakavane << (GetParam() == Provider::PostgreSQL ? stlpec.toLower() : stlpec);
        ocakavane.sort();
        EXPECT_EQ(stlpceVSchema(db.conn(), t.name), ocakavane);
    }
}

OZAR_ON_BOTH_ENGINES(ZoznamTabuliek);
