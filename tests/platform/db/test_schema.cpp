// The schema files on both engines: names, order, types, widths, defaults, keys, indexes.
#include <QDate>
#include <QStringList>
#include <QTime>
#include <vector>

#include "DbTestCommon.h"

namespace dbtest {
namespace {

// K key, T text of `width`, M memo, L long, F double, D date, H time, B yes/no
struct Column {
    const char* name;
    // The letter picks what the tests do with a column: K is left out of the insert of Nulls, T
    // and M go through the text test, and T alone is also tried one character too long. The
    // remaining letters all get the same treatment: the column must take Null.
    char type;
    // Counted in characters and read for T alone, so other entries leave it out. A T entry must
    // state it: with 0 the "full" text would be empty and a text of one character would be
    // expected to fail.
    int width = 0;
};

struct Table {
    const char* name;
    // Kept in the order of the schema, because the list is compared position by position with the
    // fields of SELECT *.
    std::vector<Column> columns;
};

// The expected register, built at the first call and shared by the tests that walk through all
// tables. A column added to the schema, moved or respelled needs the same change here. Tables
// without a K entry, such as CISELNIK, have every column filled by the insert of Nulls.
const std::vector<Table>& registerTables() {
    static const std::vector<Table> tables = {
        {"PODN",
         {{"IDPODN", 'K'},
          {"ICO", 'T', 8},
          {"FIRMA", 'T', 144},
          {"FOBEC", 'T', 30},
          {"FULICA", 'T', 25},
          {"PSC", 'T', 5},
          {"TELEFON", 'T', 45},
          {"TITUL", 'T', 10},
          {"MENO", 'T', 36},
          {"PRIEZ", 'T', 36},
          {"OBEC", 'T', 30},
          {"ULICA", 'T', 25},
          {"POZN", 'T', 255},
          {"VLASTNY", 'B'},
          {"STAV", 'T', 1}}},
        {"PREV", {{"IDPREV", 'K'},       {"IDPODN", 'L'},
                  {"KOD_PREV", 'T', 7},  {"OBEC", 'T', 30},
                  {"ULICA", 'T', 25},    {"PSC", 'T', 5},
                  {"NAZOV", 'T', 50},    {"LIST_VLAST", 'T', 40},
                  {"ZL", 'T', 40},       {"KL", 'T', 40},
                  {"ZDR_UST", 'T', 40},  {"MF", 'T', 40},
                  {"PREDMET", 'M'},      {"OD1", 'H'},
                  {"DO1", 'H'},          {"OD2", 'H'},
                  {"DO2", 'H'},          {"OD3", 'H'},
                  {"DO3", 'H'},          {"OD4", 'H'},
                  {"DO4", 'H'},          {"OD5", 'H'},
                  {"DO5", 'H'},          {"OD6", 'H'},
                  {"DO6", 'H'},          {"OD7", 'H'},
                  {"DO7", 'H'},          {"POZNCAS", 'T', 100},
                  {"TELEFON", 'T', 45},  {"POZNAMKA", 'T', 255},
                  {"VLASTNIK", 'T', 85}, {"VLOBEC", 'T', 30},
                  {"VLULICA", 'T', 25},  {"VLPSC", 'T', 5},
                  {"VLASTNY", 'B'},      {"STAV", 'T', 1},
                  {"OPERATOR", 'T', 30}, {"DAT_ZMENY", 'D'}}},
        {"ROZH",
         {{"IDROZH", 'K'},
          {"IDPREV", 'L'},
          {"DRUH_ROZH", 'T', 2},
          {"REG_CISLO", 'T', 10},
          {"REG_ROK", 'T', 4},
          {"DAT_ZIAD", 'D'},
          {"DAT_ROZH", 'D'},
          {"DAT_PLATN", 'D'},
          {"PRERUSENIE", 'T', 255},
          {"OPERATOR", 'T', 30},
          {"DAT_ZMENY", 'D'},
          {"POPLSPR", 'F'},
          {"POPLMST", 'F'},
          {"DAT_ZAPSPR", 'D'},
          {"DAT_ZAPMST", 'D'},
          {"DOVOD", 'M'}}},
        {"CISELNIK", {{"KOD", 'T', 2}, {"TEXT", 'T', 40}, {"SABLONA", 'T', 255}}},
        {"HESLA",
         {{"Meno", 'T', 15},
          {"Heslo", 'T', 128},
          {"Prava", 'T', 16},
          {"celemeno", 'T', 30},
          {"MenoFold", 'M'}}},
        {"SEMAFR", {{"XTAB", 'T', 10}, {"XID", 'L'}}},
        {"SEMAFT", {{"XTAB", 'T', 10}, {"XLOCK", 'B'}}},
        {"TLAC",
         {{"IDTZ", 'K'},
          {"Nazov", 'T', 255},
          {"Popis", 'T', 255},
          {"Zahlavie", 'T', 255},
          {"PodZahlavie", 'T', 255},
          {"Zaklad", 'M'},
          {"Tabulka", 'M'},
          {"Kriterium", 'M'},
          {"Triedenie", 'M'},
          {"Rozmiestnenie", 'M'},
          {"Parametre", 'T', 255},
          {"Uprava", 'B'}}},
    };
    return tables;
}

// For the plain ASCII names and SQL of this file. Accented values go through QStringLiteral
// instead, as their bytes would come out wrong when read as Latin-1.
QString q(const char* text) {
    return QString::fromLatin1(text);
}

// Tests count rows after their own inserts, expecting for example exactly one after one INSERT, so
// the tables they touch must be empty when a test begins.
class Schema : public DbTest {};

TEST_P(Schema, HoldsTheEightTablesWithTheirColumnsInOrderAndSpelling) {
    const QStringList tables = conn().tables();
    for (const Table& table : registerTables()) {
        // Tables beyond the listed ones do not fail the test; a listed one that is absent or
        // spelled in another case does.
        EXPECT_TRUE(tables.contains(q(table.name))) << table.name;
        QStringList expected;
        for (const Column& c : table.columns) expected << q(c.name);
        // The condition is never true, so the result brings the field names without any rows.
        const auto rs =
            conn().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
        // Comparing whole lists catches a column too many as well as one missing, misplaced or
        // written in another case.
        EXPECT_EQ(rs.fieldNames(), expected) << table.name;
    }
}

TEST_P(Schema, EveryNonKeyColumnTakesNull) {
    for (const Table& table : registerTables()) {
        QStringList names, marks;
        QVariantList nulls;
        for (const Column& c : table.columns) {
            // The key is left for the database to fill in.
            if (c.type == 'K') continue;
            names << q(c.name);
            marks << QStringLiteral("?");
            nulls << QVariant();
        }
        // One row takes Null in all these columns at once; names, marks and nulls grow together,
        // so each mark has its value.
        conn().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table.name, names.join(u','), marks.join(u',')),
                       nulls);
        const auto rs =
            conn().query(QStringLiteral("SELECT %1 FROM %2").arg(names.join(u','), table.name));
        ASSERT_EQ(rs.recordCount(), 1) << table.name;
        for (int i = 0; i < rs.fieldCount(); ++i)
            EXPECT_TRUE(rs.value(0, i).isNull()) << table.name << "." << qPrintable(names[i]);
    }
}

// A text fits up to its width in characters (accented letters count one each); one more is
// refused, never cut. "" stays "", distinct from Null.
TEST_P(Schema, EveryTextColumnTakesEmptyTextAndItsWidthButNotOneMore) {
    for (const Table& table : registerTables()) {
        for (const Column& c : table.columns) {
            if (c.type != 'T' && c.type != 'M') continue;
            const QString insert =
                QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table.name, c.name);
            // The table is the first argument and the column the second, hence %2 before %1:
            // "SELECT ICO FROM PODN".
            const QString where = QStringLiteral("SELECT %2 FROM %1").arg(table.name, c.name);
            // Each of these letters is one character but two bytes in UTF-8: FIRMA gets 144
            // characters in 288 bytes, so a limit counted in bytes would refuse it.
            const QString full =
                c.type == 'T' ? QString(c.width, QChar(u'Ž')) : QString(20000, QChar(u'ô'));
            conn().execute(insert, {QStringLiteral("")});
            conn().execute(insert, {full});
            // The empty text sorts first, which makes row 0 the "" and row 1 the full text.
            auto rs = conn().query(where + QStringLiteral(" ORDER BY %1").arg(c.name));
            ASSERT_EQ(rs.recordCount(), 2) << table.name << "." << c.name;
            // Checked apart from the text, since a Null also turns into an empty QString and would
            // pass the next line.
            EXPECT_FALSE(rs.value(0, 0).isNull()) << c.name;
            EXPECT_EQ(rs.value(0, 0).toString(), QString()) << c.name;
            EXPECT_EQ(rs.value(1, 0).toString(), full) << c.name;
            if (c.type == 'T') {
                EXPECT_EQ(errorOf([&] { conn().execute(insert, {full + QStringLiteral("x")}); }),
                          platform::db::DB_E_DATAOVERFLOW)
                    << table.name << "." << c.name;
                // Still two rows: the refused text, 145 characters for FIRMA, was not stored in a
                // shortened form either.
                EXPECT_EQ(conn().query(where).recordCount(), 2) << c.name;
            }
            // Clears the table for its next column; otherwise FIRMA would find the two rows of ICO
            // too and count four.
            conn().execute(QStringLiteral("DELETE FROM %1").arg(table.name));
        }
    }
}

// Each INSERT leaves the yes/no column out, so the value read back is the schema's default.
TEST_P(Schema, YesNoColumnsDefaultToFalse) {
    conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('a')"));
    conn().execute(QStringLiteral("INSERT INTO PREV (ULICA) VALUES ('a')"));
    conn().execute(QStringLiteral("INSERT INTO SEMAFT (XTAB) VALUES ('PODN')"));
    conn().execute(QStringLiteral("INSERT INTO TLAC (Nazov) VALUES ('a')"));
    for (const auto& [table, column] : {std::pair{"PODN", "VLASTNY"},
                                        {"PREV", "VLASTNY"},
                                        {"SEMAFT", "XLOCK"},
                                        {"TLAC", "Uprava"}}) {
        const auto rs = conn().query(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
        ASSERT_EQ(rs.recordCount(), 1);
        // The type is checked besides the value: the column must come back as a Bool, not as a
        // number 0.
        EXPECT_EQ(rs.value(0, 0).typeId(), QMetaType::Bool) << table;
        EXPECT_EQ(rs.value(0, 0), QVariant(false)) << table;
    }
    // The filters of the lists compare with TRUE / FALSE.
    EXPECT_EQ(
        conn().query(QStringLiteral("SELECT * FROM PREV WHERE VLASTNY = FALSE")).recordCount(), 1);
}

// Deleting the row with the highest id is the telling case. With ids 1 and 2, and 2 deleted, a
// database that takes the highest remaining id plus one would give 2 again; the third insert must
// get more than 2.
TEST_P(Schema, IdsAreNeverReusedAfterTheLastRowIsDeleted) {
    for (const auto& [table, key, column] : {std::tuple{"PODN", "IDPODN", "FIRMA"},
                                             {"PREV", "IDPREV", "ULICA"},
                                             {"ROZH", "IDROZH", "DRUH_ROZH"},
                                             {"TLAC", "IDTZ", "Nazov"}}) {
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column);
        const qint64 first = conn().insert(insert, {QStringLiteral("a")}, q(key));
        const qint64 second = conn().insert(insert, {QStringLiteral("b")}, q(key));
        EXPECT_GT(second, first) << table;
        EXPECT_EQ(
            conn().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key), {second}),
            1);
        const qint64 third = conn().insert(insert, {QStringLiteral("c")}, q(key));
        EXPECT_GT(third, second) << table;
    }
}

TEST_P(Schema, ANewSqliteRegisterHasPagesOf16KB) {
    if (provider() != Provider::SQLite) GTEST_SKIP() << "SQLite's page size";
    EXPECT_EQ(conn().query(QStringLiteral("PRAGMA page_size")).value(0, 0).toInt(), 16384);
}

TEST_P(Schema, UniqueIndexesRefuseASecondEqualRow) {
    // The first row must go in; the second is then refused or accepted. Rows of earlier cases stay
    // in the table, so a new case needs values that do not collide with theirs.
    struct Case {
        const char* sql;
        QVariantList first, second;
        bool refused;
    };
    // The pairs show which columns make a row equal: SEMAFR goes by both, so PREV 7 and PREV 8 fit
    // together, while SEMAFT goes by XTAB and CISELNIK by KOD, whatever the other column holds.
    const Case cases[] = {
        {"INSERT INTO SEMAFR (XTAB, XID) VALUES (?, ?)", {"PODN", 5}, {"PODN", 5}, true},
        {"INSERT INTO SEMAFR (XTAB, XID) VALUES (?, ?)", {"PREV", 7}, {"PREV", 8}, false},
        {"INSERT INTO SEMAFT (XTAB, XLOCK) VALUES (?, ?)", {"PODN", true}, {"PODN", false}, true},
        {"INSERT INTO CISELNIK (KOD, TEXT) VALUES (?, ?)", {"A1", "x"}, {"A1", "y"}, true},
        // User names: one name whatever the case of its letters (the program writes the
        // fold with the name); accents still count.
        {"INSERT INTO HESLA (Meno, MenoFold) VALUES (?, FOLDCASE(?))",
         {QStringLiteral("Ján"), QStringLiteral("Ján")},
         {QStringLiteral("JÁN"), QStringLiteral("JÁN")},
         true},
        {"INSERT INTO HESLA (Meno, MenoFold) VALUES (?, FOLDCASE(?))",
         {QStringLiteral("Ľuba"), QStringLiteral("Ľuba")},
         {QStringLiteral("ľUBA"), QStringLiteral("ľUBA")},
         true},
        {"INSERT INTO HESLA (Meno, MenoFold) VALUES (?, FOLDCASE(?))",
         {QStringLiteral("Peter"), QStringLiteral("Peter")},
         {QStringLiteral("Péter"), QStringLiteral("Péter")},
         false},
    };
    for (const Case& c : cases) {
        conn().execute(q(c.sql), c.first);
        // An accepted second row is checked too, as error 0, so an index that is too strict fails
        // here like one that is missing.
        EXPECT_EQ(errorOf([&] { conn().execute(q(c.sql), c.second); }),
                  c.refused ? platform::db::DB_E_INTEGRITYVIOLATION : 0)
            << c.sql << " " << qPrintable(c.second.value(0).toString());
    }
}

OZAR_ON_BOTH_ENGINES(Schema);

}  // namespace
}  // namespace dbtest
