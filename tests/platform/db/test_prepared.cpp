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

OZAR_ON_BOTH_ENGINES(PreparedTest);

}  // namespace
}  // namespace dbtest
