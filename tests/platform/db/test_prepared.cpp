// Statements prepared once and run with new values: each insert reads back its own id, values
// follow the same rules as one-off statements, and errors are numbered.
#include "DbTestCommon.h"

namespace dbtest {
namespace {

using namespace platform::db;

class PreparedTest : public DbTest {};

TEST_P(PreparedTest, RunsManyTimesWithNewValues) {
    PreparedStatement add = conn().prepareInsert(
        QStringLiteral("INSERT INTO PODN (FIRMA, VLASTNY, STAV) VALUES (?, ?, ?)"),
        QStringLiteral("IDPODN"));
    QList<qint64> ids;
    for (const char* firma : {"a", "b", "c"})
        ids << add.insert({QString::fromLatin1(firma), true, QStringLiteral("1")});
    EXPECT_TRUE(ids[0] < ids[1] && ids[1] < ids[2]);

    PreparedStatement rename =
        conn().prepare(QStringLiteral("UPDATE PODN SET FIRMA = ? WHERE IDPODN = ?"));
    EXPECT_EQ(rename.execute({QStringLiteral("x'y"), ids[1]}), 1);
    EXPECT_EQ(rename.execute({QStringLiteral("z"), -1}), 0);
    const Rowset rs =
        conn().query(QStringLiteral("SELECT FIRMA, VLASTNY FROM PODN WHERE IDPODN = ?"), {ids[1]});
    EXPECT_EQ(rs.text(0, QStringLiteral("FIRMA")), QStringLiteral("x'y"));
    EXPECT_EQ(rs.value(0, QStringLiteral("VLASTNY")), QVariant(true));

    // A value that does not fit its column, and insert() on a statement that is no insert.
    EXPECT_EQ(errorOf([&] {
                  add.insert({QString(145, QLatin1Char('F')), false, QStringLiteral("1")});
              }),
              DB_E_DATAOVERFLOW);
    EXPECT_EQ(errorOf([&] { rename.insert({QStringLiteral("q"), ids[0]}); }), DB_E_ERRORSINCOMMAND);
    // The statement stays usable after an error.
    EXPECT_GT(add.insert({QStringLiteral("d"), false, QStringLiteral("1")}), ids[2]);
}

// Dates, times, Null and texts with every kind of letter go in as with one-off statements; a
// statement outliving its connection refuses to run instead of touching a closed database.
TEST_P(PreparedTest, ValuesRoundTripAndAClosedConnectionIsRefused) {
    conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('p')"));
    const qint64 idPodn =
        conn().query(QStringLiteral("SELECT MAX(IDPODN) FROM PODN")).value(0, 0).toLongLong();
    PreparedStatement add = conn().prepare(
        QStringLiteral("INSERT INTO PREV (IDPODN, NAZOV, OD1, DAT_ZMENY, POZNAMKA, VLASTNY) "
                       "VALUES (?, ?, ?, ?, ?, ?)"));
    EXPECT_EQ(add.execute({idPodn, QStringLiteral("Čučoriedka 😀"), QTime(8, 30), QDate(2024, 2, 29),
                           QVariant(), false}),
              1);
    const Rowset rs =
        conn().query(QStringLiteral("SELECT NAZOV, OD1, DAT_ZMENY, POZNAMKA, VLASTNY FROM PREV"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(0, QStringLiteral("NAZOV")), QStringLiteral("Čučoriedka 😀"));
    EXPECT_EQ(rs.value(0, QStringLiteral("OD1")), QVariant(QTime(8, 30)));
    EXPECT_EQ(rs.value(0, QStringLiteral("DAT_ZMENY")), QVariant(QDate(2024, 2, 29)));
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("POZNAMKA")));
    EXPECT_EQ(rs.value(0, QStringLiteral("VLASTNY")), QVariant(false));

    if (provider() != Provider::SQLite) return;  // PostgreSQL's statements live in the driver
    EXPECT_EQ(errorOf([&] { add.execute({idPodn}); }), DB_E_ERRORSINCOMMAND);
    auto other = db_->connect();
    PreparedStatement late =
        other->prepare(QStringLiteral("UPDATE PODN SET FIRMA = ? WHERE IDPODN = ?"));
    other->close();
    EXPECT_EQ(errorOf([&] { late.execute({QStringLiteral("x"), idPodn}); }), DB_E_OBJECTCLOSED);
}

OZAR_ON_BOTH_ENGINES(PreparedTest);

}  // namespace
}  // namespace dbtest
