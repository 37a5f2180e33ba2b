// The connection on both engines: values, results, errors, transactions and the functions
// the register's SQL relies on (JETLIKE, COLLATE SK, UPPER / LOWER).
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTime>

#include "DbTestCommon.h"
#include "JetLikeCases.h"
#include "platform/db/JetLike.h"

namespace dbtest {
namespace {

using namespace platform::db;

// The fixture for the tests that run on both engines. Its two helpers write and read PODN, so that
// a test can state its rows and the expected names in a line each.
class ConnectionTest : public DbTest {
protected:
    // Returns the new row's IDPODN. A null QString is stored as an empty text, so a test that
    // needs a Null in FIRMA has to write NULL in the SQL itself.
    qint64 addEntity(const QString& firma) {
        return conn().insert(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"), {firma},
                             QStringLiteral("IDPODN"));
    }
    // The query must give a column called FIRMA, since the values are read by that name. The list
    // keeps the order of the result, so a query for several rows needs an ORDER BY for a fixed
    // outcome.
    QStringList firms(const QString& sql, const QVariantList& params = {}) {
        QStringList result;
        const Rowset rs = conn().query(sql, params);
        for (int i = 0; i < rs.recordCount(); ++i) result << rs.text(i, QStringLiteral("FIRMA"));
        return result;
    }
};

TEST_P(ConnectionTest, DatesTimesYesNoAndNullComeBackAsTheyWent) {
    // The row mixes a date, a number, an empty text, a null QString and invalid QVariants, so that
    // the ways of saying "nothing" can be told apart when they come back.
    const qint64 rozh = conn().insert(
        QStringLiteral("INSERT INTO ROZH (DAT_ZIAD, DAT_ROZH, POPLSPR, POPLMST, REG_CISLO, "
                       "PRERUSENIE, DOVOD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {QDate(2003, 5, 13), QVariant(), 1234.5, QVariant(), QStringLiteral(""), QString(),
         QVariant()},
        QStringLiteral("IDROZH"));
    auto rs = conn().query(QStringLiteral("SELECT * FROM ROZH WHERE IDROZH = ?"), {rozh});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0, QStringLiteral("DAT_ZIAD")), QVariant(QDate(2003, 5, 13)));
    // The kind is checked apart from the value: SQLite has no date type of its own, so there the
    // QDate has to be made by the layer above the engine.
    EXPECT_EQ(rs.value(0, QStringLiteral("DAT_ZIAD")).typeId(), QMetaType::QDate);
    // A Null comes back as an invalid QVariant, not as an invalid QDate wrapped in a valid one.
    EXPECT_FALSE(rs.value(0, QStringLiteral("DAT_ROZH")).isValid());
    EXPECT_DOUBLE_EQ(rs.value(0, QStringLiteral("POPLSPR")).toDouble(), 1234.5);
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("POPLMST")));
    // An empty text is "", a null QString too (an empty box writes ""); only Null is Null.
    EXPECT_FALSE(rs.isNull(0, QStringLiteral("REG_CISLO")));
    EXPECT_FALSE(rs.isNull(0, QStringLiteral("PRERUSENIE")));
    EXPECT_EQ(rs.text(0, QStringLiteral("PRERUSENIE")), QString());
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("DOVOD")));

    // The same round trip for times and a yes/no column. 23:59:59 is the last second of the day
    // and shows that seconds are kept, which 8:30 alone would not.
    const qint64 prev =
        conn().insert(QStringLiteral("INSERT INTO PREV (OD1, DO1, OD2, VLASTNY, DAT_ZMENY) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {QTime(8, 30), QTime(23, 59, 59), QVariant(), true, QDate(1999, 12, 31)},
                      QStringLiteral("IDPREV"));
    rs = conn().query(QStringLiteral("SELECT OD1, DO1, OD2, VLASTNY, DAT_ZMENY FROM PREV "
                                     "WHERE IDPREV = ?"),
                      {prev});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0, QStringLiteral("OD1")), QVariant(QTime(8, 30)));
    EXPECT_EQ(rs.value(0, QStringLiteral("OD1")).typeId(), QMetaType::QTime);
    EXPECT_EQ(rs.value(0, QStringLiteral("DO1")), QVariant(QTime(23, 59, 59)));
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("OD2")));
    EXPECT_EQ(rs.value(0, QStringLiteral("VLASTNY")), QVariant(true));
    EXPECT_EQ(rs.value(0, QStringLiteral("DAT_ZMENY")), QVariant(QDate(1999, 12, 31)));

    // Dates compare as dates in SQL on both engines.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT IDROZH FROM ROZH WHERE DAT_ZIAD >= ? AND "
                                        "DAT_ZIAD < ?"),
                         {QDate(2003, 5, 1), QDate(2003, 6, 1)})
                  .recordCount(),
              1);
}

TEST_P(ConnectionTest, ValuesThatAreNoDateOrTimeAreRefused) {
    // One statement aims at a time column and the other at a date column; the same text fits
    // neither, so both conversions are exercised.
    for (const char* sql :
         {"INSERT INTO PREV (OD1) VALUES (?)", "INSERT INTO ROZH (DAT_ZIAD) VALUES (?)"}) {
        EXPECT_EQ(
            errorOf([&] { conn().execute(QString::fromLatin1(sql), {QStringLiteral("25:99 x")}); }),
            DB_E_CANTCONVERTVALUE)
            << sql;
    }
    // The refusal has to come before anything is stored: a row with the odd text in OD1 would show
    // up here.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT * FROM PREV")).recordCount(), 0);
}

// A time column keeps one form on both engines, whether it was handed a QTime or the text of
// a time box.
TEST_P(ConnectionTest, TimesAreStoredInOneFormWhateverTheirInput) {
    // Three ways of giving a time meet in one row: text without seconds, a QTime and text with
    // seconds. The fourth value is Null and must not become midnight.
    const qint64 id = conn().insert(
        QStringLiteral("INSERT INTO PREV (OD1, DO1, OD2, DO2) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("08:30"), QTime(17, 5), QStringLiteral("00:00:59"), QVariant()},
        QStringLiteral("IDPREV"));
    // The conversion has to work for an UPDATE as well. DO2 goes from Null to a time here, and the
    // plain number for IDPREV passes among the times unchanged.
    conn().execute(QStringLiteral("UPDATE PREV SET DO2 = ?, OD3 = ? WHERE IDPREV = ?"),
                   {QStringLiteral("23:59"), QTime(6, 0), id});
    const Rowset rs = conn().query(
        QStringLiteral("SELECT OD1, DO1, OD2, DO2, OD3, DO3 FROM PREV WHERE IDPREV = ?"), {id});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0, QStringLiteral("OD1")), QVariant(QTime(8, 30)));
    EXPECT_EQ(rs.value(0, QStringLiteral("DO1")), QVariant(QTime(17, 5)));
    EXPECT_EQ(rs.value(0, QStringLiteral("OD2")), QVariant(QTime(0, 0, 59)));
    EXPECT_EQ(rs.value(0, QStringLiteral("DO2")), QVariant(QTime(23, 59)));
    EXPECT_EQ(rs.value(0, QStringLiteral("OD3")), QVariant(QTime(6, 0)));
    // DO3 was named in neither statement, so it shows what an untouched time column reads as.
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("DO3")));
    // The stored text itself, as other programs reading the file see it.
    const Rowset text = conn().query(
        QStringLiteral("SELECT CAST(OD1 AS VARCHAR(8)) AS T1, CAST(DO2 AS VARCHAR(8)) AS T2 "
                       "FROM PREV WHERE IDPREV = ?"),
        {id});
    // The text "08:30" went in without seconds and lies in the column with them.
    EXPECT_EQ(text.text(0, QStringLiteral("T1")), QStringLiteral("08:30:00"));
    EXPECT_EQ(text.text(0, QStringLiteral("T2")), QStringLiteral("23:59:00"));
    // As texts, "08:30" and "08:30:00" differ. The row is found because the stored time and the
    // QTime parameter take the same form; otherwise the count would be 0.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT IDPREV FROM PREV WHERE OD1 = ?"), {QTime(8, 30)})
                  .recordCount(),
              1);
    // The cases lie just outside what is allowed: one minute past 23:59, an hour too high,
    // trailing text, an unfilled input mask and minute 60. PostgreSQL's own time type would take
    // 24:00, so there the refusal is not the type's doing.
    for (const char* zle : {"24:00", "25:00", "8:30 x", "__:__", "12:60"})
        EXPECT_EQ(errorOf([&] {
                      // There is no WHERE, so the statement would reach the one row in PREV if the
                      // value got through.
                      conn().execute(QStringLiteral("UPDATE PREV SET OD4 = ?"),
                                     {QString::fromLatin1(zle)});
                  }),
                  DB_E_CANTCONVERTVALUE)
            << zle;
}

// A NUL inside a text would be measured short by SQLite and break the statement on
// PostgreSQL: the layer refuses it before either engine sees it.
TEST_P(ConnectionTest, TextWithNulIsRefusedBeforeTheEngine) {
    // The text is 5 characters up to the NUL and 502 in all. A length taken up to the NUL would
    // see just "Firma" and let the long rest go by unnoticed.
    QString firma = QStringLiteral("Firma");
    firma.append(QChar(0));
    firma.append(QString(496, QLatin1Char('x')));
    EXPECT_EQ(errorOf([&] {
                  conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"), {firma});
              }),
              DB_E_CANTCONVERTVALUE);
    // Parameters of a query pass the same check as those of a command. The value here is one NUL
    // character, which is a text of length 1 and not an empty one.
    EXPECT_EQ(errorOf([&] {
                  conn().query(QStringLiteral("SELECT * FROM PODN WHERE FIRMA = ?"),
                               {QString(QChar(0))});
              }),
              DB_E_CANTCONVERTVALUE);
    // Neither refused statement may leave a row, so the count after the next insert is exactly 1.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT * FROM PODN")).recordCount(), 0);
    // The connection is still good for the next statement.
    addEntity(QStringLiteral("Firma"));
    EXPECT_EQ(conn().query(QStringLiteral("SELECT * FROM PODN")).recordCount(), 1);
}

TEST_P(ConnectionTest, ParametersAreValuesNeverSql) {
    // The text holds both kinds of quote, a statement end, an SQL comment and a question mark. The
    // last matters too: a marker inside a value must not be counted as a place for another
    // parameter.
    const QString tricky = QStringLiteral("O'Brien\"; DROP TABLE PODN; -- ?");
    const qint64 id = addEntity(tricky);
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN WHERE IDPODN = ?"), {id}),
              QStringList{tricky});
    // The same text works as a filter, so it is compared as a whole and PODN is still there to be
    // read.
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN WHERE FIRMA = ?"), {tricky}).size(), 1);
}

TEST_P(ConnectionTest, ResultKnowsItsCountAndFindsFieldsWithoutRegardToCase) {
    // A Rowset made without a query is not open, which sets it apart from the result of a query
    // that found no rows.
    EXPECT_FALSE(Rowset().isOpen());
    for (const char* f : {"Alfa", "Beta", "Gama"}) addEntity(QString::fromLatin1(f));
    // Names without quotes are folded to lower case by PostgreSQL and kept as written by SQLite.
    // Looking fields up without regard to case gives callers one behaviour for both.
    Rowset rs =
        conn().query(QStringLiteral("SELECT IDPODN, firma AS Nazov_Firmy, FIRMA FROM PODN "
                                    "ORDER BY IDPODN"));
    EXPECT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("nazov_firmy")), 1);
    // Column 1 is also made from firma, but it goes by its alias, so the name "Firma" leads to
    // column 2.
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("Firma")), 2);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("nic")), -1);
    EXPECT_EQ(rs.text(2, QStringLiteral("firma")), QStringLiteral("Gama"));
    // fieldIndex answers -1 for an unknown name, while value raises an error: a misspelt field
    // cannot pass for a Null.
    EXPECT_EQ(errorOf([&] { rs.value(0, QStringLiteral("nic")); }), DB_E_ITEMNOTFOUND);
    // Three rows are numbered 0 to 2, so row 3 is the first one past the end.
    EXPECT_EQ(errorOf([&] { rs.value(3, 0); }), DB_E_NOCURRENTRECORD);
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    // Asking a closed result for its count is allowed and gives 0.
    EXPECT_EQ(rs.recordCount(), 0);

    const Rowset none = conn().query(QStringLiteral("SELECT * FROM PODN WHERE 1 = 0"));
    EXPECT_TRUE(none.isOpen());
    EXPECT_TRUE(none.isEmpty());
    // A result without rows still knows its columns. The 15 is the number of columns in PODN, so
    // adding one to the table means changing it here.
    EXPECT_EQ(none.fieldCount(), 15);
}

TEST_P(ConnectionTest, ResultColumnsKeepTheirNamesAndValuesTheirKinds) {
    addEntity(QStringLiteral("Žltá ľalia"));
    // The columns cover a constant, a stored text, a real, a typed Null and a parameter in the
    // select list, each under a name of its own.
    const Rowset rs = conn().query(
        QStringLiteral("SELECT 1 AS \"Pocet riadkov\", FIRMA AS \"p.firma\", CAST(2.5 AS REAL) "
                       "AS cislo, CAST(NULL AS INTEGER) AS prazdne, ? AS hodnota FROM PODN"),
        {QStringLiteral("ä")});
    ASSERT_EQ(rs.recordCount(), 1);
    // A quoted name keeps its blanks and dots.
    EXPECT_EQ(rs.fieldNames(), (QStringList{QStringLiteral("Pocet riadkov"),
                                            QStringLiteral("p.firma"), QStringLiteral("cislo"),
                                            QStringLiteral("prazdne"), QStringLiteral("hodnota")}));
    EXPECT_EQ(rs.value(0, 0).toLongLong(), 1);
    EXPECT_EQ(rs.value(0, 1), QVariant(QStringLiteral("Žltá ľalia")));
    EXPECT_DOUBLE_EQ(rs.value(0, 2).toDouble(), 2.5);
    // The CAST gives the Null a type in SQL, yet it still comes back as an invalid value.
    EXPECT_FALSE(rs.value(0, 3).isValid());
    EXPECT_EQ(rs.value(0, 4), QVariant(QStringLiteral("ä")));
    if (provider() == Provider::SQLite) {
        EXPECT_EQ(rs.value(0, 0).typeId(), QMetaType::LongLong);
        EXPECT_EQ(rs.value(0, 2).typeId(), QMetaType::Double);
        const Rowset blob = conn().query(QStringLiteral("SELECT x'00ff41' AS b"));
        // The bytes begin with a zero, so the length 3 is given explicitly; a length found by
        // looking for the end would be 0. The literal is split because "A" right after \xff would
        // be read as another hex digit.
        EXPECT_EQ(blob.value(0, 0), QVariant(QByteArray("\x00\xff"
                                                        "A",
                                                        3)));
        // A marker without a value stays Null; two statements at once are refused.
        EXPECT_FALSE(conn().query(QStringLiteral("SELECT ? AS x")).value(0, 0).isValid());
        // SQLite prepares the first statement of a text and leaves the rest over, so the second
        // would be dropped silently if the layer did not look for it.
        EXPECT_EQ(errorOf([&] { conn().query(QStringLiteral("SELECT 1; SELECT 2")); }),
                  DB_E_ERRORSINCOMMAND);
    }
    // A statement that is no query gives an empty result and does its work.
    EXPECT_EQ(conn().query(QStringLiteral("DELETE FROM PODN")).fieldCount(), 0);
    // The row added at the top is gone, which shows that the DELETE ran although it was passed to
    // query.
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT * FROM PODN")).isEmpty());
}

// A result of many rows lies in blocks: every row in its place, whether read by number or in
// order, cut to its first rows or without a column.
TEST_P(ConnectionTest, ALongResultKeepsEveryRowAndCanBeCutOrNarrowed) {
    // Checks every row of a numbered result, by iteration and by index. The parameter first is how
    // many leading columns are gone: with 0 the columns are i, t, e, z; with 1 the text t sits at
    // index 0, e at 1 and z at 2, and the number can no longer be compared.
    const auto expectRows = [](const Rowset& rs, int rows, int first) {
        // An ASSERT inside a lambda leaves the lambda and not the test, so the calls after a
        // failed one still run.
        ASSERT_EQ(rs.recordCount(), rows);
        int i = 0;
        for (const auto& row : rs.rows()) {
            const int n = i + 1;
            ASSERT_EQ(row.size(), rs.fieldCount());
            if (first == 0) {
                EXPECT_EQ(row.at(0).toInt(), n);
            }
            EXPECT_EQ(row.at(1 - first).toString(), QStringLiteral("Žltá %1").arg(n));
            EXPECT_EQ(row.at(2 - first), QVariant(QString()));
            EXPECT_FALSE(row.at(3 - first).isValid());
            EXPECT_EQ(rs.value(i, 1 - first).toString(), row.at(1 - first).toString());
            ++i;
        }
        // Guards the iteration itself: rows() might stop early although recordCount is right.
        EXPECT_EQ(i, rows);
    };
    // The rows are generated by the query, so the test needs no table. Row index r holds the
    // number r + 1 and the text "Žltá " with that number.
    Rowset rs = conn().query(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "SELECT i, 'Žltá ' || i AS t, '' AS e, NULL AS z FROM n ORDER BY i"));
    expectRows(rs, 1000, 0);
    // A text is a value as QVariant(const QString&) makes it: a copy changed through its data
    // leaves the result's own alone.
    const QVariant hodnota = rs.value(5, 1);
    EXPECT_EQ(hodnota.typeId(), QMetaType::QString);
    EXPECT_EQ(rs.value(5, 2).isNull(), QVariant(QString()).isNull());
    QVariant kopia = hodnota;
    // data() gives write access to what the copy holds. If the copy shared its text with the
    // result, the "!" would turn up there too.
    static_cast<QString*>(kopia.data())->append(u'!');
    EXPECT_EQ(kopia.toString(), QStringLiteral("Žltá 6!"));
    EXPECT_EQ(rs.value(5, 1).toString(), QStringLiteral("Žltá 6"));
    // Taken from the last row, which is gone from the cut to 999 onwards; it is compared again
    // after close.
    const QString text = rs.value(999, 1).toString();
    // The numbers fall because each cut works on what the one before left. 1000 removes nothing,
    // and the neighbours around 16 and 32 would show a cut that is off by one row.
    for (const int n : {1000, 999, 33, 32, 17, 16, 15, 1}) {
        rs.truncate(n);
        expectRows(rs, n, 0);
    }
    // The remaining columns move one place to the left, hence the 1 as the last argument of
    // expectRows below.
    rs.removeColumn(0);
    EXPECT_EQ(rs.fieldNames(),
              (QStringList{QStringLiteral("t"), QStringLiteral("e"), QStringLiteral("z")}));
    expectRows(rs, 1, 1);
    rs.truncate(0);
    EXPECT_TRUE(rs.isEmpty());
    // A result cut to nothing stays open, just like one that found no rows; close is what ends it.
    EXPECT_TRUE(rs.isOpen());
    rs.close();
    // A value taken from the result outlives it.
    EXPECT_EQ(text, QStringLiteral("Žltá 1000"));

    // Here the extra column comes first and the result was not cut before. Removing it leaves i,
    // t, e, z, the layout that expectRows takes with 0, so the numbers are compared too.
    Rowset siroky = conn().query(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "SELECT 'x' AS k, i, 'Žltá ' || i AS t, '' AS e, NULL AS z FROM n ORDER BY i"));
    siroky.removeColumn(0);
    expectRows(siroky, 40, 0);
}

// A kept query reads the data as it is at each run, holds nothing between runs (its table can
// be dropped on the same connection) and follows the schema as it changes.
TEST_P(ConnectionTest, AKeptQueryReadsTheDataAsItIsNow) {
    // The same text is passed to queryKept twice, with an insert between. A layer that kept the
    // result instead of the query would answer 1 again the second time.
    const QString sql = QStringLiteral("SELECT COUNT(*) AS n, MAX(FIRMA) AS f FROM PODN");
    addEntity(QStringLiteral("Adam"));
    EXPECT_EQ(conn().queryKept(sql).value(0, 0).toInt(), 1);
    addEntity(QStringLiteral("Žofia"));
    const Rowset rs = conn().queryKept(sql);
    EXPECT_EQ(rs.fieldNames(), (QStringList{QStringLiteral("n"), QStringLiteral("f")}));
    EXPECT_EQ(rs.value(0, 0).toInt(), 2);
    EXPECT_EQ(rs.value(0, 1).toString(), QStringLiteral("Žofia"));

    const QString docasna = QStringLiteral("SELECT COUNT(*) FROM DOCASNA");
    conn().execute(QStringLiteral("CREATE TABLE DOCASNA (x INTEGER)"));
    conn().execute(QStringLiteral("INSERT INTO DOCASNA VALUES (1)"));
    EXPECT_EQ(conn().queryKept(docasna).value(0, 0).toInt(), 1);
    // SQLite refuses to drop a table while a statement on the same connection is still reading it,
    // so the kept query must have been ended after its run.
    conn().execute(QStringLiteral("DROP TABLE DOCASNA"));
    // The test asks for an error and leaves its number open; what matters is that the kept query
    // does not answer from a table that is gone.
    EXPECT_NE(errorOf([&] { conn().queryKept(docasna); }), 0);
    conn().execute(QStringLiteral("CREATE TABLE DOCASNA (x INTEGER, y INTEGER)"));
    // The new table has the old name but other columns and no rows. The answer 0 and not 1 shows
    // that the kept query was brought up to the new table.
    EXPECT_EQ(conn().queryKept(docasna).value(0, 0).toInt(), 0);
}

// A connection with kept queries and companions for statements at once still closes its file.
TEST(ConnectionOpen, KeptQueriesAndCompanionsGoWithTheirConnection) {
    // Counts the entries of Linux's /proc/self/fd that point to the file. The path is made
    // canonical first because those links name the resolved path, and the temporary folder may
    // itself be reached through a link.
    const auto openHandles = [](const QString& path) {
        int n = 0;
        const QString target = QFileInfo(path).canonicalFilePath();
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd :
             fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (QFile::symLinkTarget(fds.filePath(fd)) == target) ++n;
        return n;
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.db"));
    auto c = Connection::createSqlite(path);
    c->execute(QStringLiteral("CREATE TABLE T (x INTEGER)"));
    // Leaves a kept query on the connection. SQLite does not let go of a file while a statement on
    // it is unfinished, so close has to end the kept ones first.
    EXPECT_EQ(c->queryKept(QStringLiteral("SELECT COUNT(*) FROM T")).value(0, 0).toInt(), 0);
    // Three statements at once bring in the companions, whose handles on the file must go with the
    // connection as well.
    EXPECT_EQ(c->queryAtOnce({QStringLiteral("SELECT 1 FROM T"), QStringLiteral("SELECT 2 FROM T"),
                              QStringLiteral("SELECT 3 FROM T")})
                  .size(),
              3u);
    // Without this check the count of 0 after close would also be met by a lambda that finds
    // nothing at all.
    ASSERT_GT(openHandles(path), 0);
    // Closed explicitly while c still lives, so it is close that is tested and not the destructor.
    c->close();
    EXPECT_EQ(openHandles(path), 0);
}

// Several statements at once give what each gives alone; a failure of one is raised after all
// have ended; inside a transaction they see its changes; a cancel ends them.
TEST_P(ConnectionTest, StatementsRunAtOnceGiveWhatEachGivesAlone) {
    for (int i = 0; i < 300; ++i) addEntity(QStringLiteral("Firma %1").arg(i));
    // The first two split the table by id, the third gives a long list and the fourth a single row
    // with a Null in it. Each has one marker, because the one list of values serves them all.
    const QStringList casti{
        QStringLiteral("SELECT COUNT(*), MIN(FIRMA) FROM PODN WHERE IDPODN < 100 AND FIRMA <> ?"),
        QStringLiteral("SELECT COUNT(*), MIN(FIRMA) FROM PODN WHERE IDPODN >= 100 AND FIRMA <> ?"),
        QStringLiteral("SELECT FIRMA FROM PODN WHERE FIRMA <> ? ORDER BY IDPODN"),
        QStringLiteral("SELECT COUNT(*), NULL FROM PODN WHERE FIRMA = ?")};
    const QVariantList hodnoty{QStringLiteral("Firma 7")};
    for (int kolo = 0; kolo < 2; ++kolo) {  // the second time on the companions kept
        // The results come in the order of the statements, whichever of them ends first: entry i
        // belongs to casti[i].
        const std::vector<Rowset> naraz = conn().queryAtOnce(casti, hodnoty);
        ASSERT_EQ(naraz.size(), 4u);
        for (qsizetype i = 0; i < casti.size(); ++i) {
            const Rowset sam = conn().query(casti[i], hodnoty);
            ASSERT_EQ(naraz[i].recordCount(), sam.recordCount()) << i;
            for (int r = 0; r < sam.recordCount(); ++r)
                for (int c = 0; c < sam.fieldCount(); ++c)
                    EXPECT_EQ(naraz[i].value(r, c), sam.value(r, c)) << i << " " << r;
        }
        // The two id ranges cover the whole table and leave out "Firma 7", so together they count
        // 300 - 1 = 299 wherever the ids begin.
        EXPECT_EQ(naraz[0].value(0, 0).toInt() + naraz[1].value(0, 0).toInt(), 299);
        EXPECT_EQ(naraz[2].recordCount(), 299);
    }
    // The first statement is good and the second names a table that does not exist; one failure is
    // enough for the whole call to fail.
    EXPECT_NE(errorOf([&] {
                  conn().queryAtOnce({casti[0], QStringLiteral("SELECT * FROM NIKDE WHERE 1 = ?")},
                                     hodnoty);
              }),
              0);
    {
        // The second "Firma 7" is not committed, so another connection would still count 1. Both
        // answers are 2, one old row and one new. The block ends without a commit, which takes the
        // row back.
        Transaction t(conn());
        addEntity(QStringLiteral("Firma 7"));
        const std::vector<Rowset> naraz = conn().queryAtOnce({casti[3], casti[3]}, hodnoty);
        EXPECT_EQ(naraz[0].value(0, 0).toInt(), 2);
        EXPECT_EQ(naraz[1].value(0, 0).toInt(), 2);
    }
    // The cancel comes before the statements start, so the request has to hold until then and not
    // be lost because nothing was running.
    conn().canceller()->cancel();
    EXPECT_EQ(errorOf([&] { conn().queryAtOnce(casti, hodnoty); }), DB_E_CANCELED);
}

TEST_P(ConnectionTest, ExecuteCountsTheRowsItChanged) {
    for (const char* f : {"a", "b", "c"}) addEntity(QString::fromLatin1(f));
    // Of a, b and c two differ from "a". The count is of rows changed, not of rows in the table.
    EXPECT_EQ(conn().execute(QStringLiteral("UPDATE PODN SET STAV = ? WHERE FIRMA <> ?"),
                             {QStringLiteral("3"), QStringLiteral("a")}),
              2);
    // Deleting nothing is no error; a caller that needs a row to be there has to look at the
    // count.
    EXPECT_EQ(
        conn().execute(QStringLiteral("DELETE FROM PODN WHERE FIRMA = ?"), {QStringLiteral("x")}),
        0);
}

TEST_P(ConnectionTest, InsertReturnsTheNewRowsOwnId) {
    const qint64 a = addEntity(QStringLiteral("prvý"));
    const qint64 b = addEntity(QStringLiteral("druhý"));
    EXPECT_NE(a, b);
    // It is not enough that the ids differ: the second one has to lead to the second row.
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN WHERE IDPODN = ?"), {b}),
              QStringList{QStringLiteral("druhý")});
    // An insert that adds nothing has no id to give.
    EXPECT_EQ(errorOf([&] {
                  // SQLite goes on reporting the id of the last successful insert. Without a
                  // check, this call would hand back the id of "druhý" as if it were new.
                  conn().insert(QStringLiteral("INSERT INTO PODN (FIRMA) SELECT FIRMA FROM PODN "
                                               "WHERE 1 = 0"),
                                {}, QStringLiteral("IDPODN"));
              }),
              DB_E_ERRORSINCOMMAND);
}

TEST_P(ConnectionTest, DriverErrorsBecomeNumberedErrors) {
    // A statement and the number its failure must carry, the same on both engines.
    struct Case {
        const char* sql;
        qint32 number;
    };
    // A table that does not exist has a number of its own, for reading and for deleting alike. A
    // column that does not exist shares the general number with a misspelt command.
    for (const Case& c : {Case{"SELECT * FROM NEEXISTUJE", DB_E_NOTABLE},
                          Case{"DELETE FROM NEEXISTUJE", DB_E_NOTABLE},
                          Case{"SELEC * FROM PODN", DB_E_ERRORSINCOMMAND},
                          Case{"SELECT NEEXISTUJE FROM PODN", DB_E_ERRORSINCOMMAND}}) {
        // Caught by hand and not through errorOf, because the description and the source are
        // looked at as well as the number.
        try {
            conn().query(QString::fromLatin1(c.sql));
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), c.number) << c.sql;
            EXPECT_FALSE(e.description().isEmpty());
            EXPECT_FALSE(e.source().isEmpty());
        }
    }
    // The same mapping for a parameterised statement.
    EXPECT_EQ(
        errorOf([&] { conn().query(QStringLiteral("SELECT * FROM NEEXISTUJE WHERE X = ?"), {1}); }),
        DB_E_NOTABLE);
}

// What the clerk reads first is a Slovak sentence that says what happened and what to do; the
// engine's own words follow on the next line, for the administrator. Known by the engine's codes,
// whatever language its messages are in.
TEST_P(ConnectionTest, EngineFailuresTellWhatHappenedInSlovakFirst) {
    // The row that the first case collides with: it uses the same KOD.
    conn().execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('A1', 'x')"));
    struct Case {
        const char* sql;
        qint32 number;
        // The start of the expected description. What follows may differ between the engines, so
        // it is not compared word for word.
        const char* veta;
    };
    // One statement for each kind of failure. SQLite by itself enforces neither the length of a
    // text column nor the form of a time, so the overflow and conversion cases also show that the
    // register's tables have such limits there.
    const Case cases[] = {
        {"INSERT INTO CISELNIK (KOD, TEXT) VALUES ('A1', 'y')", DB_E_INTEGRITYVIOLATION,
         "Taký záznam už v databáze je"},
        {"SELECT * FROM NEEXISTUJE", DB_E_NOTABLE, "V databáze chýba tabuľka"},
        {"INSERT INTO PODN (ICO) VALUES ('123456789')", DB_E_DATAOVERFLOW,
         "Hodnota sa do svojho poľa v databáze nezmestí"},
        {"INSERT INTO PREV (OD1) VALUES ('24:00')", DB_E_CANTCONVERTVALUE,
         "Hodnota nemá tvar, aký jej pole v databáze pripúšťa"},
        {"SELECT JETLIKE('a', '[a')", DB_E_BADPATTERN, "Vzor na porovnanie textu je chybný"},
        {"SELEC * FROM PODN", DB_E_ERRORSINCOMMAND, "Databáza odmietla príkaz programu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            conn().execute(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_TRUE(e.description().startsWith(QString::fromUtf8(c.veta)))
                << e.description().toStdString();
            EXPECT_FALSE(e.detail().isEmpty());
            // Everything after the first line break must equal detail(). For "sentence\nengine
            // text" the section from index 1 is "engine text", even when that has several lines
            // itself.
            EXPECT_EQ(e.description().section(QLatin1Char('\n'), 1), e.detail());
        }
    }
    // The one row is the first 'x'; the refused duplicate neither joined nor replaced it.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT * FROM CISELNIK")).recordCount(), 1);
}

// Another connection holds a row (PostgreSQL) or the register's write lock (SQLite): a statement
// waits for it as long as the lock wait allows, then fails saying so, and nothing of its
// transaction is written; when the lock goes, the same work goes through.
TEST_P(ConnectionTest, AWaitForAnotherConnectionsLockIsBounded) {
    // The wait is taken over when a connection is opened. The two made here get 200 ms, which
    // keeps the test short, and those opened later get 10000.
    platform::db::setLockWaitMs(200);
    auto mine = db_->connect();
    auto other = db_->connect();
    platform::db::setLockWaitMs(10000);
    const qint64 id = addEntity(QStringLiteral("Pôvodná"));
    const QString update = QStringLiteral("UPDATE PODN SET FIRMA = ? WHERE IDPODN = ?");
    // The work that is tried with and without the lock. It writes to CISELNIK before PODN: on
    // PostgreSQL the insert succeeds and then the UPDATE meets the locked row, so an empty
    // CISELNIK proves that the insert was taken back.
    const auto zmen = [&](const QString& firma) {
        Transaction t(*mine);
        mine->execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('N1', ?)"), {firma});
        mine->execute(update, {firma, id});
        t.commit();
    };
    // Runs zmen against the lock and checks all that must hold after it: the number, the sentence,
    // no open transaction on mine, the old name in PODN and nothing in CISELNIK.
    const auto drzane = [&] {
        try {
            zmen(QStringLiteral("Nová"));
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), platform::db::DB_E_BUSY);
            EXPECT_TRUE(e.description().startsWith(QString::fromUtf8(
                "Údaje práve používa iná pracovná stanica, preto sa akcia nevykonala a nič sa "
                "neuložilo.")))
                << e.description().toStdString();
        }
        // The error left zmen before the commit, so the Transaction went out of scope and ended
        // what it had begun.
        EXPECT_FALSE(mine->inTransaction());
        EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN")), QStringList{"Pôvodná"});
        EXPECT_EQ(conn().query(QStringLiteral("SELECT * FROM CISELNIK")).recordCount(), 0);
    };

    other->begin();
    // PostgreSQL locks single rows, so other must hold the very row that zmen changes. SQLite has
    // one write lock for the whole file, so a write to any table will do.
    if (provider() == Provider::PostgreSQL)
        other->queryForUpdate(QStringLiteral("SELECT FIRMA FROM PODN WHERE IDPODN = ?"), {id});
    else
        other->execute(QStringLiteral("INSERT INTO SEMAFT (XTAB, XLOCK) VALUES ('X', FALSE)"));
    drzane();
    // Lets go of the lock before the next case, so that the exclusive begin below starts from a
    // free database.
    other->rollback();

    // The schema's upgrade: an exclusive transaction waits for another no longer.
    other->beginExclusive();
    EXPECT_EQ(errorOf([&] { Transaction t(*mine, Transaction::Exclusive); }),
              platform::db::DB_E_BUSY);
    // Here the constructor itself throws, and C++ runs no destructor for an object that was not
    // finished. The failed begin therefore has to leave mine without a transaction by its own
    // means.
    EXPECT_FALSE(mine->inTransaction());
    other->rollback();

    // Both locks are gone, and the connection that failed twice does the same work without being
    // opened again.
    zmen(QStringLiteral("Nová"));
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN")), QStringList{"Nová"});
    if (provider() == Provider::PostgreSQL) {
        // Only waits for locks end: a statement that runs long is not cut.
        EXPECT_EQ(mine->query(QStringLiteral("SHOW statement_timeout")).value(0, 0).toString(),
                  QStringLiteral("0"));
        // The sleep of 400 ms is twice the lock wait of this connection, so a limit put on whole
        // statements would cut it.
        EXPECT_NO_THROW(mine->query(QStringLiteral("SELECT pg_sleep(0.4)")));
    }
}

TEST_P(ConnectionTest, TablesListsTablesAndViewsInTheirStoredSpelling) {
    conn().execute(QStringLiteral("CREATE VIEW ZOZNAM AS SELECT FIRMA FROM PODN"));
    // A table whose name differs only in case is not the register's table.
    conn().execute(QStringLiteral("DROP TABLE TLAC"));
    // The quotes keep the mixed case. TLAC had to be dropped first because SQLite takes table
    // names that differ in case for the same table.
    conn().execute(QStringLiteral("CREATE TABLE \"Tlac\" (x integer)"));
    const QStringList tables = conn().tables();
    for (const char* t : {"PODN", "PREV", "ROZH", "CISELNIK", "HESLA", "SEMAFR", "SEMAFT"})
        EXPECT_TRUE(tables.contains(QString::fromLatin1(t))) << t;
    // The view was created without quotes, and the engines differ in the case they store for such
    // a name, so it is compared without regard to case.
    EXPECT_TRUE(tables.contains(QStringLiteral("ZOZNAM"), Qt::CaseInsensitive));
    EXPECT_TRUE(tables.contains(QStringLiteral("Tlac")));
    // The listing gives the stored spelling: a caller that looks for TLAC must not be satisfied by
    // "Tlac".
    EXPECT_FALSE(tables.contains(QStringLiteral("TLAC")));
}

TEST_P(ConnectionTest, TransactionsCommitOrLeaveNothingBehind) {
    conn().begin();
    EXPECT_TRUE(conn().inTransaction());
    // Transactions do not nest. The refused begin leaves the first one open, and the rollback
    // below still takes back the insert made after it.
    EXPECT_EQ(errorOf([&] { conn().begin(); }), DB_E_ERRORSINCOMMAND);
    addEntity(QStringLiteral("zrušený"));
    conn().rollback();
    EXPECT_FALSE(conn().inTransaction());

    conn().begin();
    addEntity(QStringLiteral("uložený"));
    conn().commit();

    // The missing table raises an error before the commit is reached. On SQLite a failed statement
    // undoes just itself, so the row before it would stay in the open transaction if the
    // Transaction did not roll back on its way out.
    try {
        Transaction t(conn());
        addEntity(QStringLiteral("nedokončený"));
        conn().execute(QStringLiteral("INSERT INTO NEEXISTUJE VALUES (1)"));
        t.commit();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), DB_E_NOTABLE);
    }
    EXPECT_FALSE(conn().inTransaction());
    // Of three names one was rolled back, one committed and one lost to the error; the committed
    // one is left.
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN")), QStringList{"uložený"});
    // Another connection sees only what was committed.
    EXPECT_EQ(db_->connect()->query(QStringLiteral("SELECT * FROM PODN")).recordCount(), 1);
}

TEST_P(ConnectionTest, ScriptRunsEveryStatementAndReportsItsError) {
    conn().executeScript(
        QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('A1', 'Povolenie');\n"
                       "INSERT INTO CISELNIK (KOD, TEXT) VALUES ('Z1', 'Zrušenie');\n"));
    EXPECT_EQ(conn().query(QStringLiteral("SELECT * FROM CISELNIK")).recordCount(), 2);
    // Errors in a script go through the same mapping as those of single statements. The test looks
    // at the number and not at whether the DELETE before the failure stands.
    EXPECT_EQ(errorOf([&] {
                  conn().executeScript(QStringLiteral("DELETE FROM CISELNIK; DELETE FROM NIC;"));
              }),
              DB_E_NOTABLE);
}

TEST_P(ConnectionTest, JetLikeInSqlAgreesWithTheCases) {
    // The cases come from a table of values, patterns and expected answers, and both engines must
    // agree with it. The texts are UTF-16, hence fromUtf16.
    for (const auto& c : kJetLikeCases) {
        const QString value = QString::fromUtf16(c.value);
        const QString pattern = QString::fromUtf16(c.pattern);
        // Value and pattern go in as parameters, so quotes or question marks in a case need no
        // escaping.
        const Rowset rs = conn().query(QStringLiteral("SELECT JETLIKE(?, ?)"), {value, pattern});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.value(0, 0).toBool(), c.matches)
            << qPrintable(value) << " LIKE " << qPrintable(pattern);
    }
    // A Null on either side gives Null and not false, whether it is written in the SQL or bound as
    // a parameter.
    const Rowset nulls =
        conn().query(QStringLiteral("SELECT JETLIKE(NULL, 'a'), JETLIKE('a', ?)"), {QVariant()});
    EXPECT_TRUE(nulls.value(0, 0).isNull());
    EXPECT_TRUE(nulls.value(0, 1).isNull());
}

TEST_P(ConnectionTest, JetLikeFiltersRowsAndRefusesABadPattern) {
    // Three names that begin alike but for case and accents, one that does not match and an empty
    // one. The next two lines add a null QString, stored as empty, and a real Null; none of the
    // empty rows may pass the filter.
    for (const char* f : {"Šaľa s.r.o.", "SALA a.s.", "Sálová", "Bratislava", ""})
        addEntity(QString::fromUtf8(f));
    addEntity(QString());
    conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (NULL)"));
    // The lists [sš] and [aá] name both forms of each letter, so all three names match: Šaľa by š
    // and a, SALA by s and a, Sálová by s and á. Upper case in the data is no obstacle.
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN WHERE JETLIKE(FIRMA, ?) "
                                   "ORDER BY IDPODN"),
                    {QStringLiteral("[sš][aá]%")}),
              (QStringList{QStringLiteral("Šaľa s.r.o."), QStringLiteral("SALA a.s."),
                           QStringLiteral("Sálová")}));
    // The pattern is in capitals and finds "Šaľa s.r.o." but not "SALA a.s.": case is ignored,
    // accents are not.
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN WHERE JETLIKE(FIRMA, 'ŠAĽA%')")),
              QStringList{QStringLiteral("Šaľa s.r.o.")});
    // The rows added above matter here: on an empty table the engine would have no value to call
    // JETLIKE with, and the bad pattern could go unnoticed.
    for (const char16_t* p : kBadJetPatterns) {
        const QString pattern = QString::fromUtf16(p);
        EXPECT_EQ(errorOf([&] {
                      conn().query(QStringLiteral("SELECT FIRMA FROM PODN WHERE JETLIKE(FIRMA, ?)"),
                                   {pattern});
                  }),
                  DB_E_BADPATTERN)
            << qPrintable(pattern);
    }
    // The same refusal for a pattern written in the SQL and a query that reads no table.
    EXPECT_EQ(errorOf([&] { conn().query(QStringLiteral("SELECT JETLIKE('a', '[a')")); }),
              DB_E_BADPATTERN);
}

TEST_P(ConnectionTest, JetLikeMatchesNumbersAndDatesByTheirText) {
    // The two rows differ in every column that is matched below, and DRUH_ROZH serves as their
    // label in the results.
    conn().execute(
        QStringLiteral("INSERT INTO ROZH (IDPREV, DAT_ROZH, DRUH_ROZH) VALUES (?, ?, ?)"),
        {125, QDate(2003, 5, 13), QStringLiteral("A1")});
    conn().execute(
        QStringLiteral("INSERT INTO ROZH (IDPREV, DAT_ROZH, DRUH_ROZH) VALUES (?, ?, ?)"),
        {7, QDate(2004, 1, 2), QStringLiteral("B2")});
    // The column's name is put into the text by arg, because a marker can stand for a value but
    // not for a name. The pattern stays a parameter.
    const auto matching = [&](const char* column, const char* pattern) {
        QStringList kinds;
        const Rowset rs = conn().query(
            QStringLiteral("SELECT DRUH_ROZH FROM ROZH WHERE JETLIKE(%1, ?) ORDER BY IDROZH")
                .arg(QString::fromLatin1(column)),
            {QString::fromLatin1(pattern)});
        for (int i = 0; i < rs.recordCount(); ++i) kinds << rs.text(i, QStringLiteral("DRUH_ROZH"));
        return kinds;
    };
    // 125 is matched as the text "125", which begins with 1; 7 does not.
    EXPECT_EQ(matching("IDPREV", "1%"), QStringList{"A1"});
    // The list stands for exactly one character, so "7" matches and "125", with three, does not.
    EXPECT_EQ(matching("IDPREV", "[0-9]"), QStringList{"B2"});
    // A date is matched in its year-month-day form, here "2003-05-13", on both engines.
    EXPECT_EQ(matching("DAT_ROZH", "2003-05-%"), QStringList{"A1"});
    EXPECT_EQ(matching("DRUH_ROZH", "[ab]_"), (QStringList{"A1", "B2"}));
}

TEST_P(ConnectionTest, CollateSkSortsInSlovakOrder) {
    // The order shows the rules of the Slovak alphabet: Č after C, Ch as a letter of its own after
    // H, Š after S and Ž after Z. The accent on Á decides nothing while other letters differ, so
    // Ábel comes before Adam by b and d.
    const QStringList expected = {"Ábel", "Adam", "cesta", "Čaj",  "Hrad", "Chata",
                                  "Iglu", "Sova", "Šaty",  "Zima", "Žaba"};
    // Put in out of order, so that a query that ignored the collation and gave the rows by id
    // would fail.
    for (const char* f :
         {"Žaba", "Chata", "Iglu", "Šaty", "cesta", "Adam", "Hrad", "Zima", "Čaj", "Sova", "Ábel"})
        addEntity(QString::fromUtf8(f));
    EXPECT_EQ(firms(QStringLiteral("SELECT FIRMA FROM PODN ORDER BY FIRMA COLLATE SK")), expected);
    // The collation has to work on a column written with its table, and together with DESC and
    // LIMIT: the last two of the expected names, turned round.
    EXPECT_EQ(firms(QStringLiteral("SELECT PODN.FIRMA FROM PODN ORDER BY PODN.FIRMA COLLATE SK "
                                   "DESC LIMIT 2")),
              (QStringList{"Žaba", "Zima"}));
}

// The database's order and the program's (the grid's sort) must agree, punctuation, digits,
// case and accents included.
TEST_P(ConnectionTest, CollateSkAgreesWithTheProgramsSlovakOrder) {
    // Groups of words that differ in one respect: a blank, a hyphen, case, an accent, the number
    // of digits. The empty text belongs to them as the lowest border.
    const QStringList words = {"a b",  "ab",          "A",    "a",      "10",    "9",
                               "Ch",   "CH",          "ch",   "č",      "Č",     "c",
                               "ô",    "o",           "ó",    "Ďaleko", "dáma",  "x-ray",
                               "xray", "Šaľa s.r.o.", "Sala", "Zeleň",  "zeleň", ""};
    for (const QString& w : words) addEntity(w);
    // IDPODN settles the order of words that the collation holds equal, so the result is the same
    // at every run.
    const QStringList sorted =
        firms(QStringLiteral("SELECT FIRMA FROM PODN ORDER BY FIRMA COLLATE SK, IDPODN"));
    ASSERT_EQ(sorted.size(), words.size());
    // Comparing neighbours is enough, since an order carries over from pair to pair. Equal words
    // are allowed, hence "at most 0", and writing i + 1 < size leaves the last word without a
    // partner out.
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i)
        EXPECT_LE(compareSlovak(sorted[i], sorted[i + 1]), 0)
            << qPrintable(sorted[i]) << " / " << qPrintable(sorted[i + 1]);
}

TEST_P(ConnectionTest, UpperAndLowerKnowAccentedLetters) {
    // SQLite's own UPPER and LOWER change the letters A to Z alone, so Á, Š, Ľ and Ô would stay as
    // they are without the layer's functions.
    const Rowset rs = conn().query(QStringLiteral("SELECT LOWER(?), UPPER(?), LOWER(NULL)"),
                                   {QStringLiteral("JÁN ŠAĽA Ô"), QStringLiteral("ján šaľa ô")});
    EXPECT_EQ(rs.value(0, 0).toString(), QStringLiteral("ján šaľa ô"));
    EXPECT_EQ(rs.value(0, 1).toString(), QStringLiteral("JÁN ŠAĽA Ô"));
    EXPECT_TRUE(rs.value(0, 2).isNull());
    conn().execute(QStringLiteral("INSERT INTO HESLA (Meno, celemeno) VALUES (?, ?)"),
                   {QStringLiteral("Ján"), QStringLiteral("Ján Novák")});
    // Both sides go through LOWER, so a name typed as "JÁN" finds the stored "Ján". With plain
    // ASCII folding the Á would differ from á and nobody would be found.
    const Rowset user =
        conn().query(QStringLiteral("SELECT * FROM HESLA WHERE LOWER(Meno) = LOWER(?)"),
                     {QStringLiteral("JÁN")});
    ASSERT_EQ(user.recordCount(), 1);
    EXPECT_EQ(user.text(0, QStringLiteral("celemeno")), QStringLiteral("Ján Novák"));
}

// The register's functions work for a caller whose search path does not name the register's
// schema (PostgreSQL), and FOLDCASE folds alike on both engines.
TEST_P(ConnectionTest, FunctionsWorkWithAnotherSearchPathAndFoldAlike) {
    // Stays empty on SQLite, where "%1JETLIKE" becomes plain "JETLIKE". On PostgreSQL it is the
    // schema's name with a dot, since the functions are not found by their bare names once the
    // path is changed.
    QString schema;
    if (provider() == Provider::PostgreSQL) {
        schema = conn().query(QStringLiteral("SELECT current_schema()")).value(0, 0).toString() +
                 QStringLiteral(".");
        // The path set here also holds inside the functions unless they set their own, so one that
        // leans on the caller's path for its helpers would fail.
        conn().execute(QStringLiteral("SET search_path TO public"));
    }
    // One arg call fills in all three places of %1. The 42 is a number in the SQL, so JETLIKE has
    // to take more than texts.
    const Rowset rs = conn().query(
        QStringLiteral("SELECT %1JETLIKE(?, ?), %1JETLIKE(42, ?), %1FOLDCASE(?)").arg(schema),
        {QStringLiteral("Šaľa"), QStringLiteral("š[a-z]ľ%"), QStringLiteral("4_"),
         QStringLiteral("ΟΔΟΣ Straße İ")});
    EXPECT_TRUE(rs.value(0, 0).toBool());
    EXPECT_TRUE(rs.value(0, 1).toBool());
    // Full case folding, not plain lower case: the sigma at the end of the word becomes the
    // ordinary σ, ß becomes "ss", and İ becomes i with a combining dot above.
    EXPECT_EQ(rs.value(0, 2).toString(), QString::fromUtf16(u"οδοσ strasse i\u0307"));
    // chopped(1) drops the dot again, so "name." gives "name", and the connection ends the test
    // with the search path it had.
    if (provider() == Provider::PostgreSQL)
        conn().execute(QStringLiteral("SET search_path TO ") + schema.chopped(1));
}

TEST_P(ConnectionTest, ClosedConnectionRefusesWork) {
    // A connection of the test's own is closed, so that the one of the fixture stays usable.
    auto other = db_->connect();
    EXPECT_TRUE(other->isOpen());
    other->close();
    EXPECT_FALSE(other->isOpen());
    // A connection closed on purpose is not opened again by the next statement, unlike one whose
    // session the server ended.
    EXPECT_EQ(errorOf([&] { other->query(QStringLiteral("SELECT * FROM PODN")); }),
              DB_E_OBJECTCLOSED);
}

// A TEST_P body runs only once its suite is instantiated with parameters; without this line none
// of the tests above would run.
OZAR_ON_BOTH_ENGINES(ConnectionTest);

// ---- opening ---------------------------------------------------------------------------

TEST(ConnectionOpen, MissingSqliteFileIsRefusedAndNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chyba.db"));
    // SQLite creates a file that is not there when it opens it with its usual flags. A mistyped
    // path would then give an empty database instead of an error.
    EXPECT_EQ(errorOf([&] { Connection::open(Provider::SQLite, path); }), DB_E_CANTCONNECT);
    EXPECT_FALSE(QFile::exists(path));
    // A folder exists, so a check for existence alone would let it through.
    EXPECT_EQ(errorOf([&] { Connection::open(Provider::SQLite, dir.path()); }), DB_E_CANTCONNECT);
}

// A file that the engine cannot use is refused with a sentence that tells the clerk why.
TEST(ConnectionOpen, FilesTheEngineCannotUseAreRefusedWithTheReason) {
    QTemporaryDir dir;
    // Runs the call and returns the description of its error, or an empty text if there was none.
    // An empty text begins with none of the expected sentences, so a call that wrongly succeeds
    // fails the test too.
    const auto chyba = [](const auto& call) {
        try {
            call();
        } catch (const AppError& e) {
            return e.description();
        }
        return QString();
    };
    const QString text = dir.filePath(QStringLiteral("text.db"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Enough bytes for a database header, but not the ones SQLite expects. SQLite does not look at
    // the contents until the first access, so open itself has to read from the file to notice.
    file.write(QByteArray(4096, 'x'));
    // Closing writes out what QFile holds in its buffer; before that the engine might find an
    // empty file, which it accepts.
    file.close();
    EXPECT_EQ(errorOf([&] { Connection::open(Provider::SQLite, text); }), DB_E_CANTCONNECT);
    EXPECT_TRUE(chyba([&] {
                    Connection::open(Provider::SQLite, text);
                }).startsWith(QString::fromUtf8("Zvolený súbor nie je databáza")));
    EXPECT_TRUE(chyba([&] {
                    Connection::open(Provider::SQLite, dir.filePath("nie.db"));
                }).startsWith(QString::fromUtf8("Súbor databázy ")));

    // A register beside which the engine cannot make its log file (as in a folder that is
    // read-only), or its shared-memory file (it can only read then).
    const QString register_ = dir.filePath(QStringLiteral("ozar.db"));
    // The connection is a temporary and ends with this statement. The last one to close takes the
    // -wal and -shm files with it, which leaves their names free for the folders made below.
    Connection::createSqlite(register_)->executeScript(
        QStringLiteral("CREATE TABLE T (A INTEGER); PRAGMA journal_mode=WAL;"));
    // A folder with the name of the log file stands in for a place where the log cannot be made,
    // and it works whatever rights the user running the test has.
    ASSERT_TRUE(QDir().mkdir(register_ + QStringLiteral("-wal")));
    const QString bezLogu = chyba([&] {
        Connection::open(Provider::SQLite, register_)->query(QStringLiteral("SELECT * FROM T"));
    });
    EXPECT_TRUE(bezLogu.startsWith(QString::fromUtf8("Súbor databázy sa nedá otvoriť")))
        << bezLogu.toStdString();
    // The first obstacle goes before the second is set up, so that the next sentence has one cause
    // alone.
    ASSERT_TRUE(QDir().rmdir(register_ + QStringLiteral("-wal")));
    ASSERT_TRUE(QDir().mkdir(register_ + QStringLiteral("-shm")));
    // This case needs a write: the reason is that the database can be read but not changed, and a
    // query would not bring it out.
    const QString lenCitat = chyba([&] {
        Connection::open(Provider::SQLite, register_)
            ->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    });
    EXPECT_TRUE(lenCitat.startsWith(QString::fromUtf8("Do databázy sa nedá zapisovať")))
        << lenCitat.toStdString();
}

// Opening a file chosen by mistake must not change it; a register is switched to WAL.
TEST(ConnectionOpen, OnlyARegisterIsSwitchedToWal) {
    // Gives an empty array when the file cannot be read; the size check below keeps two such
    // arrays from counting as equal.
    const auto fileBytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTemporaryDir dir;
    const QString foreign = dir.filePath(QStringLiteral("cudzia.db"));
    // Opening refuses a file that does not exist, so an empty one is made first; SQLite takes it
    // as a new database.
    QFile(foreign).open(QIODevice::WriteOnly);
    {
        // The block closes the connection before the bytes are read, so that the comparison starts
        // from a finished file.
        auto c = Connection::open(Provider::SQLite, foreign);
        c->executeScript(
            QStringLiteral("CREATE TABLE ADRESY (MENO TEXT);"
                           "INSERT INTO ADRESY VALUES ('a');"));
    }
    const QByteArray before = fileBytes(foreign);
    // Also makes sure that the byte at index 18, read next, exists.
    ASSERT_GT(before.size(), 20);
    EXPECT_EQ(before.at(18), 1);  // rollback journal
    {
        auto c = Connection::open(Provider::SQLite, foreign);
        // The file has none of the register's tables. It is opened and read as usual, but its
        // journal mode is left alone.
        EXPECT_FALSE(c->isRegister());
        EXPECT_EQ(c->query(QStringLiteral("SELECT * FROM ADRESY")).recordCount(), 1);
    }
    // Byte for byte the same: a switch to WAL and back, or a changed header, would show here.
    EXPECT_EQ(fileBytes(foreign), before);
    EXPECT_FALSE(QFile::exists(foreign + QStringLiteral("-wal")));

    TestDb db(Provider::SQLite);
    EXPECT_TRUE(db.conn().isRegister());
    EXPECT_EQ(db.conn().query(QStringLiteral("PRAGMA journal_mode")).value(0, 0).toString(),
              QStringLiteral("wal"));
    // A second connection to the same register finds it in WAL too, so opening does not switch it
    // away.
    EXPECT_EQ(db.connect()->query(QStringLiteral("PRAGMA journal_mode")).value(0, 0).toString(),
              QStringLiteral("wal"));
}

TEST(ConnectionOpen, UnreachablePostgresServerIsRefused) {
    try {
        // Nothing is expected to listen on this port of the machine itself, so the refusal comes
        // quickly; connect_timeout limits the wait if it does not.
        Connection::open(Provider::PostgreSQL,
                         QStringLiteral("host=127.0.0.1 port=1 dbname=ozar connect_timeout=5"));
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), DB_E_CANTCONNECT);
        // A Slovak sentence for the clerk first, the server's words on the next line.
        EXPECT_TRUE(e.description().startsWith(
            QString::fromUtf8("Pripojenie k databázovému serveru sa nepodarilo.")))
            << e.description().toStdString();
        // The second line has to hold something: a bare sentence would leave the administrator
        // without the reason.
        EXPECT_FALSE(e.description().section(QLatin1Char('\n'), 1).trimmed().isEmpty());
    }
}

// A session the server ended (an administrator, a restart) between two actions is opened again
// by the next action, which runs as usual, set up as before. A transaction that went with the
// session is reported and leaves nothing behind; the action after it works again.
TEST(ConnectionLost, TheNextActionConnectsAgainUnlessATransactionWentWithTheSession) {
    if (!TestDb::postgresAvailable()) GTEST_SKIP() << "OZAR_TEST_PG not set";
    TestDb db(Provider::PostgreSQL);
    // The connection opened next takes 1234 ms with it. The value is set to another right after,
    // so the check below can tell the connection's own setting from the one in force at the time
    // of reconnecting.
    platform::db::setLockWaitMs(1234);
    auto conn = db.connect();
    platform::db::setLockWaitMs(10000);
    // Ends the session of conn from outside: conn tells its own process number, and the fixture's
    // other connection ends that process. Asking anew each time is needed because every
    // reconnection gets another number.
    const auto zabi = [&] {
        const qint64 pid =
            conn->query(QStringLiteral("SELECT pg_backend_pid()")).value(0, 0).toLongLong();
        // Waits until the session has ended.
        ASSERT_TRUE(db.conn()
                        .query(QStringLiteral("SELECT pg_terminate_backend(?, 30000)"), {pid})
                        .value(0, 0)
                        .toBool());
    };
    conn->execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"), {QStringLiteral("A")});

    // The first thing after the loss is a single query. It has to connect again without the caller
    // noticing and find the row stored before.
    zabi();
    EXPECT_EQ(
        conn->query(QStringLiteral("SELECT FIRMA FROM PODN WHERE FIRMA = ?"), {QStringLiteral("A")})
            .text(0, "FIRMA"),
        QStringLiteral("A"));
    EXPECT_EQ(conn->query(QStringLiteral("SHOW client_encoding")).value(0, 0).toString(),
              QStringLiteral("UTF8"));
    // 1234 and not 10000: the new session is set up from what the connection kept, not from the
    // present global value.
    EXPECT_EQ(conn->query(QStringLiteral("SHOW lock_timeout")).value(0, 0).toString(),
              QStringLiteral("1234ms"));
    // This time the first thing after the loss is the start of a transaction. Nothing was written
    // in it yet, so connecting again loses nothing and B is saved.
    zabi();
    {
        Transaction t(*conn);
        conn->execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"), {QStringLiteral("B")});
        t.commit();
    }

    // A transaction that had written when its session ended.
    try {
        Transaction t(*conn);
        conn->execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"), {QStringLiteral("C")});
        // The session ends with C written but not committed, so the server drops C. If the next
        // statement quietly connected again, D would be saved without C and the transaction would
        // be half done.
        zabi();
        conn->execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"), {QStringLiteral("D")});
        t.commit();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), DB_E_CANTCONNECT);
        EXPECT_TRUE(e.description().startsWith(QString::fromUtf8(
            "Spojenie s databázovým serverom sa prerušilo, preto sa rozpracované ukladanie "
            "zrušilo a nič sa neuložilo.")))
            << e.description().toStdString();
    }
    // The connection must count the transaction as over although there was no session left to send
    // a rollback to; otherwise the next begin would be refused.
    EXPECT_FALSE(conn->inTransaction());
    const Rowset rs = conn->query(QStringLiteral("SELECT FIRMA FROM PODN ORDER BY FIRMA"));
    // A and B are there, C and D are not. That the query works at all shows that the connection
    // opened a new session after the reported error.
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text(1, "FIRMA"), QStringLiteral("B"));
}

// A PostgreSQL server of the test's own, made by the tests' script, so that the test can
// restart it.
class OwnServer {
public:
    // Starts the server and learns its folder and port from the script. If that fails, both stay
    // empty and started() says so; a constructor cannot use ASSERT, so the test has to ask.
    OwnServer() {
        // What the start command prints goes to the error channel, so that the output holds
        // nothing but the line with the folder and the port.
        const QString out =
            bash(QStringLiteral("pg_test_server_start >&2 && echo \"$PG_TEST_DIR $PG_TEST_PORT\""));
        const QStringList parts = out.trimmed().split(QLatin1Char(' '));
        // Exactly two parts are taken. A failed start gives an empty output, which splits into one
        // part, and a folder with a blank in its name would count as not started.
        if (parts.size() == 2) {
            dir_ = parts[0];
            port_ = parts[1];
        }
    }
    // Stops the server even when an ASSERT ended the test early, and does nothing if none was
    // started.
    ~OwnServer() {
        if (!dir_.isEmpty()) bash(QStringLiteral("pg_test_server_stop"));
    }
    bool started() const { return !dir_.isEmpty(); }
    // Of use after started() has returned true; before that the port is empty.
    QString conninfo() const {
        return QStringLiteral("host=127.0.0.1 port=%1 user=ozar dbname=ozar").arg(port_);
    }
    // bash returns an empty text for a failure, so the "ok" is there to make a success differ from
    // it even when the restart prints nothing.
    bool restart() { return !bash(QStringLiteral("pg_test_server_restart && echo ok")).isEmpty(); }

private:
    // Runs commands with the script's functions; their output.
    QString bash(const QString& commands) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every call is a new bash that knows nothing of the earlier ones, so the folder is handed
        // over in the environment. In the call from the constructor it is still empty.
        env.insert(QStringLiteral("PG_TEST_DIR"), dir_);
        p.setProcessEnvironment(env);
        // Error output goes straight to that of the test, where it can be read after a failure,
        // and stays out of the text returned here.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With bash -c the first argument after the commands becomes $0. The script's path is
        // passed that way and not pasted into the commands, so blanks or quotes in it do no harm.
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("source \"$0\" && ") + commands,
                 TestDb::sourceFile(QStringLiteral("scripts/pg-test-server.sh"))});
        // A bash that cannot be started, one still running after two minutes and a non-zero exit
        // all give the same empty text. In the second case QProcess ends the process when p goes
        // out of scope.
        if (!p.waitForFinished(120000) || p.exitCode() != 0) return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString dir_;
    QString port_;
};

// The server restarts between two actions: the next action does its work without a word,
// saves included.
TEST(ConnectionLost, AfterAServerRestartTheNextActionWorks) {
    if (!TestDb::postgresAvailable()) GTEST_SKIP() << "OZAR_TEST_PG not set";
    // Declared before conn and so destroyed after it: the connection is closed while the server
    // still runs.
    OwnServer server;
    ASSERT_TRUE(server.started());
    auto conn = Connection::open(Provider::PostgreSQL, server.conninfo());
    conn->executeScript(QStringLiteral("CREATE TABLE ZOZNAM (MENO varchar(20))"));
    // A save as the program does it, with its own transaction, so that the restart can be met by a
    // begin and not just by a single statement.
    const auto pridaj = [&](const char* meno) {
        Transaction t(*conn);
        conn->execute(QStringLiteral("INSERT INTO ZOZNAM (MENO) VALUES (?)"),
                      {QString::fromUtf8(meno)});
        t.commit();
    };
    pridaj("pred");

    ASSERT_TRUE(server.restart());
    // Each of the three restarts is followed by another kind of first action: a query here, then a
    // transaction, then a single UPDATE.
    EXPECT_EQ(conn->query(QStringLiteral("SELECT MENO FROM ZOZNAM")).recordCount(), 1);
    ASSERT_TRUE(server.restart());
    EXPECT_NO_THROW(pridaj("po"));
    ASSERT_TRUE(server.restart());
    // The count 2 covers "pred" and "po", so the transaction after the second restart was saved,
    // and once.
    EXPECT_EQ(conn->execute(QStringLiteral("UPDATE ZOZNAM SET MENO = MENO || '!'")), 2);
    // "po!" sorts before "pred!" because o comes before r, so row 1 is "pred!". One exclamation
    // mark shows that the UPDATE was not run twice.
    EXPECT_EQ(conn->query(QStringLiteral("SELECT MENO FROM ZOZNAM ORDER BY MENO")).text(1, "MENO"),
              QStringLiteral("pred!"));
}

TEST(ConnectionOpen, ProviderNames) {
    // Names are read without regard to case, as the lower-case spelling shows.
    EXPECT_EQ(providerFromName(QStringLiteral("postgresql")), Provider::PostgreSQL);
    EXPECT_EQ(providerFromName(QStringLiteral("SQLite")), Provider::SQLite);
    // The name of the Jet provider is accepted as well and leads to SQLite.
    EXPECT_EQ(providerFromName(QStringLiteral("Microsoft.Jet.OLEDB.4.0")), Provider::SQLite);
    // The other direction gives one fixed spelling, whatever form the name was read from.
    EXPECT_EQ(providerName(Provider::PostgreSQL), QStringLiteral("PostgreSQL"));
}

}  // namespace
}  // namespace dbtest
