/*
 * Runs report queries written in Jet's SQL against a small register on both engines and checks
 * which rows come back. The tests hand a query text and its values to OtvorDotazZostavy, some of
 * them after ZostavDotaz or VytvorSQLZostavy has built the text from a definition. Expected
 * results are sets of ids from the rows that the fixture inserts before each test. Other tests
 * check what must be refused, the bounds on time, rows, bytes and nesting, and that the connection
 * still works afterwards. Where a test adds no rows of its own, a text of the tables taken at the
 * start can be compared with one taken at the end.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSet>
#include <functional>
#include <set>
#include <tuple>

#include "core/catalogue/Katalog.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/settings/AppPaths.h"
#include "reports/ChybaZostavy.h"
#include "reports/definitions/Definicia.h"
#include "reports/sql/JetSql.h"
#include "reports/sql/VyzvyZostavy.h"
#include "reports/sql/Zostava.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using namespace zostavy;
using platform::db::Rowset;
using testing_support::cisloChyby;

namespace {

// Two entities, three establishments (one of an entity that does not exist), three decisions
// (one of an establishment that does not exist, one of a kind that the code list lacks).
const char* const kFixture[] = {
    "INSERT INTO PODN (IDPODN, ICO, FIRMA, FOBEC, STAV, VLASTNY) VALUES "
    "(1, '123', 'Alfa', 'Bratislava', '1', TRUE), (2, '456', 'beta', 'čadca', '3', FALSE)",
    "INSERT INTO PREV (IDPREV, IDPODN, KOD_PREV, OBEC, OD1) VALUES "
    "(10, 1, 'B000001', 'Bratislava', '08:00:00'), (11, 99, 'C000001', 'Zvolen', NULL), "
    "(12, 1, 'B000002', 'Nitra', NULL)",
    "INSERT INTO ROZH (IDROZH, IDPREV, DRUH_ROZH, DAT_ROZH, POPLSPR) VALUES "
    "(100, 10, 'A1', '2003-12-31', 100.5), (101, 11, 'ZZ', NULL, NULL), "
    "(102, 999, 'A1', '2004-01-01', 20)",
    "INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES ('A1', 'Povolenie', ''), ('B2', 'Zrusenie', "
    "'')",
    "INSERT INTO HESLA (Meno, Heslo, Prava, celemeno) VALUES ('admin', 'hash', 'x', 'Správca')",
    "INSERT INTO TLAC (Nazov, Zaklad, Tabulka, Kriterium, Triedenie, Rozmiestnenie, Parametre, "
    "Uprava) VALUES ('Obce', 'PODN.ICO AS ST0001, PODN.FOBEC AS ST0002, PorCislo AS PC', ' PODN', "
    "'PS^PODN.FOBEC^Like ''<?>%''', 'PS^PODN.FOBEC^DESC', '', '10200|0|True', TRUE)",
};

// Gives each test the register of kFixture and short ways to run a query: spusti for the rows,
// idcka for the ids, odmietnutie for the error number. The row counts and ids in the tests rest on
// kFixture, so a row added there changes many expectations.
class ZostavaSql : public testing_support::ConnGlobTest {
protected:
    // The base class comes first, as the inserts need its connection. If it skips the test, that
    // ends only its own SetUp, so the skip has to be checked here before the connection is used.
    // The snapshot is taken last, to include the inserted rows.
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        NaplnPolia();
        for (const char* sql : kFixture) ConnGlob->execute(QString::fromUtf8(sql));
        pred_ = obsah();
    }

    // Every row of every table that a report must never change.
    QString obsah() {
        // Puts the tables into one text, fields parted by bars and rows by line ends. Sorting by
        // the first column makes the same content always give the same text, so two snapshots can
        // be compared directly.
        QString out;
        for (const char* t : {"TLAC", "HESLA", "PODN", "PREV", "ROZH", "CISELNIK"}) {
            const Rowset rs = ConnGlob->query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(t));
            for (const auto& row : rs.rows()) {
                for (const QVariant& v : row) out += v.toString() + QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        }
        return out;
    }

    // Runs Jet text as it stands, past the builder that makes it from a definition. The limits
    // default to the program's own; a test passes smaller ones to reach a bound quickly.
    Rowset spusti(const QString& jet, const QVariantList& parametre = {},
                  int limitMs = LimitZostavyMs, int maxRiadkov = MaxRiadkovZostavy,
                  qint64 maxBajtov = MaxBajtovZostavy) {
        return OtvorDotazZostavy(*ConnGlob, DotazZostavy{jet, parametre}, limitMs, maxRiadkov,
                                 maxBajtov);
    }

    // Returns the first column as a set, so neither the order of the rows nor a row given twice
    // shows here. Tests that care about either look at the Rowset itself.
    QSet<int> idcka(const QString& jet, const QVariantList& parametre = {}) {
        const Rowset rs = spusti(jet, parametre);
        QSet<int> r;
        for (int i = 0; i < rs.recordCount(); ++i) r.insert(rs.value(i, 0).toInt());
        return r;
    }

    // Returns the number of the error that refused the query, or 0 when it ran.
    qint32 odmietnutie(const QString& jet, const QVariantList& parametre = {},
                       int limitMs = LimitZostavyMs) {
        try {
            spusti(jet, parametre, limitMs);
        } catch (const platform::AppError& e) {
            return e.number();
        }
        return 0;
    }

    testing_support::AppEnv env_;
    QString pred_;
};

}  // namespace

// Texts compare without regard to case, Slovak letters included, in =, In, Like and InStr alike.
// In a pattern % stands for any text, [AB] for one of the letters and [!a] for any other, while *
// is an ordinary character, so 'A*' finds nothing. True equals -1. A date between # signs is read
// month first, or year first with dashes, and a date in quotes may have the Slovak form.
TEST_P(ZostavaSql, JetConstructsKeepTheirMeaning) {
    // Each set follows from the kFixture rows. POPLSPR / 2 > 50 keeps 100, as half of 100.5 is
    // 50.25. POPLSPR * 2 + 1 = 41 keeps 102 with its 20. Nz(POPLSPR, 0) = 0 keeps 101, where the
    // value is Null. Mid(FIRMA, 2, 2) = 'et' keeps 2, "beta".
    const struct {
        const char* from;
        const char* podmienka;
        QSet<int> ocakavane;
    } pripady[] = {
        {"PODN", "PODN.FIRMA = 'alfa'", {1}},
        {"PODN", "PODN.FIRMA <> 'ALFA'", {2}},
        {"PODN", "PODN.FOBEC = \"ČADCA\"", {2}},
        {"PODN", "PODN.FOBEC In ('ČADCA', 'x')", {2}},
        {"PODN", "PODN.FOBEC Like 'Č%'", {2}},
        {"PODN", "PODN.FIRMA Like 'al%'", {1}},
        {"PODN", "PODN.FIRMA Like '[AB]%'", {1, 2}},
        {"PODN", "PODN.FIRMA Like '[!a]%'", {2}},
        {"PODN", "PODN.FIRMA Like 'A*'", {}},
        {"PODN", "PODN.FIRMA Not Like 'A%'", {2}},
        {"PODN", "[PODN].[FIRMA] = 'Alfa'", {1}},
        {"PODN", "PODN.VLASTNY = True", {1}},
        {"PODN", "PODN.VLASTNY = False", {2}},
        {"PODN", "PODN.VLASTNY = -1", {1}},
        {"PODN", "PODN.STAV In ('1','3')", {1, 2}},
        {"PODN", "PODN.ICO Is Null", {}},
        {"PODN", "PODN.ICO Is Not Null", {1, 2}},
        {"PODN", "PODN.FIRMA & 'x' = 'Alfax'", {1}},
        {"PODN", "PODN.FIRMA & PODN.ICO = 'beta456'", {2}},
        {"PODN", "IIf(PODN.STAV='1','a','c') = 'a'", {1}},
        {"PODN", "UCase(PODN.FOBEC) = 'ČADCA'", {2}},
        {"PODN", "LCase(PODN.FIRMA) = 'alfa'", {1}},
        {"PODN", "Len(PODN.FIRMA) = 4", {1, 2}},
        {"PODN", "Left(PODN.FIRMA, 2) = 'AL'", {1}},
        {"PODN", "Right(PODN.ICO, 2) = '56'", {2}},
        {"PODN", "Mid(PODN.FIRMA, 2, 2) = 'et'", {2}},
        {"PODN", "Trim(' ' & PODN.FIRMA & ' ') = 'Alfa'", {1}},
        {"PODN", "InStr(PODN.FIRMA, 'LF') = 2", {1}},
        {"PODN", "PODN.IDPODN Mod 2 = 0", {2}},
        {"PODN", "PODN.IDPODN Between 2 And 5", {2}},
        {"PODN", "Not (PODN.IDPODN = 1 Or PODN.IDPODN > 5)", {2}},
        {"PODN", "PODN.IDPODN In (Select PREV.IDPODN from PREV)", {1}},
        {"PODN", "Exists (Select * from PREV where PREV.IDPODN = PODN.IDPODN)", {1}},
        {"ROZH", "ROZH.DAT_ROZH > #12/30/2003#", {100, 102}},
        {"ROZH", "ROZH.DAT_ROZH = #2003-12-31#", {100}},
        {"ROZH", "ROZH.DAT_ROZH = '31.12.2003'", {100}},
        {"ROZH", "ROZH.DAT_ROZH Between '2003-12-01' And '31.12.2003'", {100}},
        {"ROZH", "Year(ROZH.DAT_ROZH) = 2004", {102}},
        {"ROZH", "Month(ROZH.DAT_ROZH) = 12 And Day(ROZH.DAT_ROZH) = 31", {100}},
        {"ROZH", "Nz(ROZH.POPLSPR, 0) = 0", {101}},
        {"ROZH", "IsNull(ROZH.DAT_ROZH)", {101}},
        {"ROZH", "ROZH.DAT_ROZH < Date() And ROZH.DAT_ROZH < Now()", {100, 102}},
        {"ROZH", "ROZH.POPLSPR / 2 > 50", {100}},
        {"ROZH", "ROZH.POPLSPR * 2 + 1 = 41", {102}},
        {"PREV", "PREV.OD1 = #08:00#", {10}},
        {"PREV", "Hour(PREV.OD1) = 8 And Minute(PREV.OD1) = 0", {10}},
    };
    // The column that identifies a row of each table, which is what the query selects.
    const QHash<QString, QString> kluc = {
        {"PODN", "PODN.IDPODN"}, {"ROZH", "ROZH.IDROZH"}, {"PREV", "PREV.IDPREV"}};
    for (const auto& p : pripady) {
        const QString from = QString::fromUtf8(p.from);
        const QString jet = QStringLiteral("Select %1 AS ST0001 from  %2 where (%3)")
                                .arg(kluc.value(from), from, QString::fromUtf8(p.podmienka));
        try {
            // An error is caught for each case, so that one construct which fails to translate
            // does not hide the result of the others.
            EXPECT_EQ(idcka(jet), p.ocakavane) << p.podmienka;
        } catch (const platform::AppError& e) {
            ADD_FAILURE() << p.podmienka << ": " << e.description().toStdString();
        }
    }
    EXPECT_EQ(obsah(), pred_);
}

// Goes from the ready-made FROM texts through sorting, names and bound values to a whole stored
// definition.
TEST_P(ZostavaSql, JoinsOrderAliasesAndParameters) {
    // Row counts for the FROM texts 0 to 7 over kFixture. Number 0 reads the two entities alone;
    // number 5 keeps all three decisions, even 102, whose establishment does not exist.
    const int riadky[] = {2, 3, 3, 2, 3, 3, 3, 3};
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(spusti(QStringLiteral("Select * from") + FromText(j)).recordCount(), riadky[j])
            << j;

    // Null first in ascending order, last in descending; aliases come back as written.
    Rowset rs =
        spusti(QStringLiteral("Select ROZH.IDROZH AS ST0001, ROZH.DAT_ROZH AS ST0002 from  ROZH "
                              "order by ROZH.DAT_ROZH ASC"));
    EXPECT_EQ(rs.fieldName(0), "ST0001");
    // Decision 101 has no date, so its place shows where Null sorts: first here, last in the
    // descending query further down. The engines differ in this by default.
    EXPECT_EQ(rs.value(0, 0).toInt(), 101);
    EXPECT_EQ(rs.value(1, "ST0002").toDate(), QDate(2003, 12, 31));
    // Sorting may name the alias of a column as well as the column itself.
    rs = spusti(QStringLiteral("Select ROZH.IDROZH AS ST0001 from  ROZH order by ST0001 DESC"));
    EXPECT_EQ(rs.value(0, 0).toInt(), 102);
    rs = spusti(
        QStringLiteral("Select ROZH.IDROZH AS ST0001 from  ROZH order by ROZH.DAT_ROZH DESC"));
    EXPECT_EQ(rs.value(2, 0).toInt(), 101);
    // TOP must apply after the sorting: "čadca" of entity 2 comes before "Bratislava" when sorted
    // downwards.
    rs = spusti(QStringLiteral("Select TOP 1 PODN.IDPODN from PODN order by PODN.FOBEC DESC"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0, 0).toInt(), 2);

    // Answers are values: quotes and statements in them are only text.
    const QString firma =
        QStringLiteral("Select PODN.IDPODN AS ST0001 from  PODN where (PODN.FIRMA = ?)");
    EXPECT_EQ(idcka(firma, {QStringLiteral("ALFA")}), QSet<int>({1}));
    EXPECT_EQ(idcka(firma, {QStringLiteral("O'Neil")}), QSet<int>());
    EXPECT_EQ(idcka(firma, {QStringLiteral("'); DELETE FROM TLAC; --")}), QSet<int>());
    // Only one value is given for two question marks in the text. The one in 'what?' stands within
    // quotes and is no place for a value.
    EXPECT_EQ(
        idcka(QStringLiteral("Select PODN.IDPODN from PODN where PODN.FIRMA Like ('%' & ? & '%') "
                             "and PODN.FOBEC <> 'what?'"),
              {QStringLiteral("LF")}),
        QSet<int>({1}));
    const QString datum = QStringLiteral("Select ROZH.IDROZH from ROZH where ROZH.DAT_ROZH = ?");
    EXPECT_EQ(idcka(datum, {QDate(2003, 12, 31)}), QSet<int>({100}));
    // A text bound against a date column is read as a date first, so it selects the same row as
    // the QDate above, and a word that is no date is refused.
    EXPECT_EQ(idcka(datum, {QStringLiteral("31.12.2003")}), QSet<int>({100}));
    EXPECT_EQ(odmietnutie(datum, {QStringLiteral("zajtra")}), ChybaZostavy);
    EXPECT_EQ(idcka(QStringLiteral("Select PODN.IDPODN from PODN where PODN.VLASTNY = ?"),
                    {QStringLiteral("Nie")}),
              QSet<int>({2}));

    // The stored definition end to end: prompt, build, run; the row number is no column.
    env_.messages.answerInput(QStringLiteral("b"));
    const qint32 idtz =
        ConnGlob->query(QStringLiteral("SELECT IDTZ FROM TLAC")).value(0, 0).toInt();
    const auto dotaz = VytvorSQLZostavy(idtz);
    ASSERT_TRUE(dotaz.has_value());
    rs = OtvorDotazZostavy(*ConnGlob, *dotaz);
    ASSERT_EQ(rs.recordCount(), 1);
    // Columns are found by name without regard to case. Of the three parts of the stored Zaklad
    // only two come back, since the running number is left out of the query.
    EXPECT_EQ(rs.text(0, "st0002"), "Bratislava");
    EXPECT_EQ(rs.fieldCount(), 2);

    // An id with no stored report gives no query and one message. The count of one also shows that
    // the steps before raised no box.
    EXPECT_FALSE(VytvorSQLZostavy(idtz + 100).has_value());
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_TRUE(env_.messages.lastText().startsWith("Chyba č.:3021 "));
    EXPECT_EQ(obsah(), pred_);
}

// Each answer selects by its own prompt's column, however many prompts of one type a report has
// and in whatever order the translation is built.
TEST_P(ZostavaSql, AnswersAreBoundAtTheirOwnPrompts) {
    // The values are chosen so that answers in the wrong places would show. With POPLSPR >= 10 and
    // <= 200 decision 100 is found; with the two exchanged nothing could match. A designed Between
    // takes one answer for both ends, so "100.5" selects exactly 100.5, while a Between in running
    // text asks twice.
    const struct {
        const char* nazov;
        bool uprava;
        const char* kriterium;
        QStringList odpovede;
        QSet<int> ocakavane;
    } pripady[] = {
        {"designed, text and pattern",
         true,
         "PS^PODN.FOBEC^= <?>|PS^PODN.ICO^Like '<?>%'",
         {"Bratislava", "12"},
         {100}},
        {"designed, text and number",
         true,
         "PS^PODN.FOBEC^= <?>|RO^ROZH.POPLSPR^> <?>",
         {"Bratislava", "50"},
         {100}},
        {"designed, two dates",
         true,
         "RO^ROZH.DAT_ROZH^>= <?>|RO^ROZH.DAT_ROZH^< <?>",
         {"1.12.2003", "1.1.2004"},
         {100}},
        {"designed, three numbers",
         true,
         "RO^ROZH.POPLSPR^>= <?>|RO^ROZH.POPLSPR^<= <?>|RO^ROZH.IDROZH^<> <?>",
         {"10", "200", "102"},
         {100}},
        {"designed, between", true, "RO^ROZH.POPLSPR^Between <?> And <?>", {"100.5"}, {100}},
        {"imported, text and pattern",
         false,
         "PODN.FOBEC = <?> AND PODN.ICO Like '<?>%'",
         {"Bratislava", "12"},
         {100}},
        {"imported, between", false, "ROZH.POPLSPR BETWEEN <?> AND <?>", {"100", "200"}, {100}},
        {"imported, between decimal commas",
         false,
         "ROZH.POPLSPR BETWEEN <?> AND <?>",
         {"16,5", "100,5"},
         {100, 102}},
        {"imported, between dates",
         false,
         "ROZH.DAT_ROZH Between <?> And <?>",
         {"1.12.2003", "31.12.2003"},
         {100}},
        {"imported, three of one type",
         false,
         "ROZH.POPLSPR > <?> AND ROZH.POPLSPR < <?> AND ROZH.IDROZH <> <?>",
         {"10", "200", "100"},
         {102}},
    };
    for (const auto& p : pripady) {
        DefiniciaDotazu d;
        d.zaklad = QStringLiteral("ROZH.IDROZH AS ST0001");
        // This FROM text keeps every decision and joins the other tables to it, so a criterion may
        // use columns of either PODN or ROZH.
        d.tabulka = FromText(5);
        d.kriterium = QString::fromUtf8(p.kriterium);
        d.uprava = p.uprava;
        try {
            // Builds and runs in one step. An error from either part counts against this case
            // only.
            const Rowset rs = OtvorDotazZostavy(*ConnGlob, ZostavDotaz(d, p.odpovede));
            QSet<int> r;
            for (int i = 0; i < rs.recordCount(); ++i) r.insert(rs.value(i, 0).toInt());
            EXPECT_EQ(r, p.ocakavane) << p.nazov;
        } catch (const platform::AppError& e) {
            ADD_FAILURE() << p.nazov << ": " << e.description().toStdString();
        }
    }
}

// A typed answer is read as the program shows values of its column's type, whatever the engine:
// it selects the rows that the same value, bound as a value of that type, selects. An answer
// that is no such value is refused by name, never compared as text.
TEST_P(ZostavaSql, AnswersAreReadAsTheProgramShowsValues) {
    // Adds decisions with fees of 16.5, 40 and 1250.75, so that decimals and thousands have
    // something to select. Decision 105 has no date and must stay out of the date cases.
    ConnGlob->execute(
        QStringLiteral("INSERT INTO ROZH (IDROZH, IDPREV, DRUH_ROZH, DAT_ROZH, POPLSPR) VALUES "
                       "(103, 10, 'A1', '2004-06-30', 16.5), (104, 12, 'A1', '2005-01-02', 40), "
                       "(105, 12, 'A1', NULL, 1250.75)"));
    // Each case holds the answers as typed and the same values with their types. Between "16,5"
    // and "40" come 103 with 16.5, 102 with 20 and 104 with 40, both ends included. An answer with
    // decimals is not rounded to fit a column of whole numbers: "102,4" finds nothing, and <=
    // "101,5" keeps 100 and 101.
    const struct {
        const char* podmienka;
        QStringList odpovede;
        QVariantList hodnoty;  // the same values typed
        QSet<int> ocakavane;
    } pripady[] = {
        // Numbers: the decimal comma, a point too, spaces between thousands, a sign.
        {"ROZH.POPLSPR Between ? And ?", {"16,5", "40"}, {16.5, 40}, {102, 103, 104}},
        {"ROZH.POPLSPR Between ? And ?", {"16.5", "40,0"}, {16.5, 40.0}, {102, 103, 104}},
        {"ROZH.POPLSPR > ?", {"99,5"}, {99.5}, {100, 105}},
        {"ROZH.POPLSPR = ?", {" 1 250,75 "}, {1250.75}, {105}},
        {"ROZH.POPLSPR > ?", {"-3"}, {-3}, {100, 102, 103, 104, 105}},
        {"ROZH.POPLSPR In (?, ?)", {"16,5", "20"}, {16.5, 20}, {102, 103}},
        {"ROZH.IDROZH = ?", {"102,0"}, {102.0}, {102}},
        {"ROZH.IDROZH = ?", {"102,4"}, {102.4}, {}},
        {"ROZH.IDROZH <= ?", {"101,5"}, {101.5}, {100, 101}},
        {"Year(ROZH.DAT_ROZH) = ?", {"2004"}, {2004}, {102, 103}},
        {"ROZH.POPLSPR * ? > 200", {"2,5"}, {2.5}, {100, 105}},
        // Dates as the program shows them, and the other forms a date literal takes.
        {"ROZH.DAT_ROZH = ?", {"31.12.2003"}, {QDate(2003, 12, 31)}, {100}},
        {"ROZH.DAT_ROZH = ?", {"2003-12-31"}, {QDate(2003, 12, 31)}, {100}},
        {"ROZH.DAT_ROZH Between ? And ?",
         {"1. 1. 2004", "30.6.2004"},
         {QDate(2004, 1, 1), QDate(2004, 6, 30)},
         {102, 103}},
        // Yes/No.
        {"PODN.VLASTNY = ?", {"Áno"}, {true}, {1}},
        {"PODN.VLASTNY = ?", {"nie"}, {false}, {2}},
        {"PODN.VLASTNY <> ?", {"-1"}, {true}, {2}},
        // Text stays text, compared without regard to case; a number-like answer too.
        {"PODN.FIRMA = ?", {"ALFA"}, {QStringLiteral("alfa")}, {1}},
        {"PODN.ICO = ?", {"123"}, {QStringLiteral("123")}, {1}},
        {"PODN.ICO = ?", {"123,0"}, {QStringLiteral("123,0")}, {}},
    };
    const QHash<QString, QString> kluc = {{"PODN", "PODN.IDPODN"}, {"ROZH", "ROZH.IDROZH"}};
    for (const auto& p : pripady) {
        const QString podmienka = QString::fromUtf8(p.podmienka);
        // Takes the table's name from the condition: what stands before the first dot, and of that
        // what follows the last bracket. "Year(ROZH.DAT_ROZH) = ?" gives "Year(ROZH" and then
        // "ROZH".
        const QString tabulka = podmienka.section(QLatin1Char('.'), 0, 0).section('(', -1);
        const QString jet = QStringLiteral("Select %1 from %2 where %3")
                                .arg(kluc.value(tabulka), tabulka, podmienka);
        QVariantList odpovede;
        for (const QString& o : p.odpovede) odpovede.append(o);
        try {
            // The typed values run first and set the standard; the same query with the answers as
            // text must then select the same rows.
            EXPECT_EQ(idcka(jet, p.hodnoty), p.ocakavane) << p.podmienka;
            EXPECT_EQ(idcka(jet, odpovede), p.ocakavane)
                << p.podmienka << " " << p.odpovede.join('|').toStdString();
        } catch (const platform::AppError& e) {
            ADD_FAILURE() << p.podmienka << " " << p.odpovede.join('|').toStdString() << ": "
                          << e.description().toStdString();
        }
    }

    // Answers that are no value of the column's type: refused, in Slovak, by name.
    const struct {
        const char* podmienka;
        const char* odpoved;
        const char* veta;
    } zle[] = {
        {"ROZH.POPLSPR > ?", "16;5", "nie je číslo"},
        {"ROZH.POPLSPR > ?", "1,2,3", "nie je číslo"},
        {"ROZH.POPLSPR > ?", "1.000,5", "nie je číslo"},
        {"ROZH.POPLSPR > ?", "sto", "nie je číslo"},
        {"ROZH.POPLSPR > ?", "", "nie je číslo"},
        {"ROZH.IDROZH In (?)", "1e3", "nie je číslo"},
        {"ROZH.POPLSPR * ? > 1", "x2", "nie je číslo"},
        {"ROZH.DAT_ROZH = ?", "31.13.2003", "nie je dátum"},
        {"ROZH.DAT_ROZH < ?", "zajtra", "nie je dátum"},
        {"PODN.VLASTNY = ?", "možno", "nie je Áno ani Nie"},
    };
    for (const auto& z : zle) {
        const QString podmienka = QString::fromUtf8(z.podmienka);
        const QString tabulka = podmienka.section(QLatin1Char('.'), 0, 0);
        const QString jet = QStringLiteral("Select %1 from %2 where %3")
                                .arg(kluc.value(tabulka), tabulka, podmienka);
        try {
            spusti(jet, {QString::fromUtf8(z.odpoved)});
            // Reached only if the query ran, which is itself the failure.
            ADD_FAILURE() << z.podmienka << " ran with " << z.odpoved;
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.number(), ChybaZostavy) << z.odpoved;
            // The message opens with the answer in quotes, so a user with several prompts can see
            // which one was wrong.
            EXPECT_TRUE(e.description().startsWith(
                QStringLiteral("\"%1\" ").arg(QString::fromUtf8(z.odpoved))))
                << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(z.veta)))
                << e.description().toStdString();
        }
    }
    // A quoted value in the definition is read the same way.
    EXPECT_EQ(idcka("Select ROZH.IDROZH from ROZH where ROZH.POPLSPR > '99,5'"),
              QSet<int>({100, 105}));
    EXPECT_EQ(odmietnutie("Select ROZH.IDROZH from ROZH where ROZH.POPLSPR > '9x'"), ChybaZostavy);
    // A long answer is named by its beginning.
    const QString dlha(100000, QLatin1Char('7'));
    // A hundred thousand digits must not end up in a message box: the message keeps the first 40
    // or more, marks the cut with an ellipsis and stays under 200 characters.
    try {
        spusti(QStringLiteral("Select ROZH.IDROZH from ROZH where ROZH.DAT_ROZH = ?"), {dlha});
        ADD_FAILURE() << "a long answer ran";
    } catch (const platform::AppError& e) {
        EXPECT_LT(e.description().size(), 200) << e.description().toStdString();
        EXPECT_TRUE(e.description().startsWith("\"" + dlha.left(40)));
        EXPECT_TRUE(e.description().contains(QChar(0x2026)));
    }
}

// Right joins, nested too, join on codes without regard to case, Slovak letters included; they
// give the rows and the columns of "*" in the order written, on both engines.
TEST_P(ZostavaSql, RightJoinsKeepTheirRowsAndColumns) {
    // The new codes begin with small letters, and the decisions below use them in the other case:
    // 'a1' for 'A1', 'Č3' for 'č3', 'b2' for 'B2'. A join that minded case would lose their texts.
    ConnGlob->execute(QStringLiteral(
        "INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES ('č3', 'Čistenie', ''), ('d4', 'Iné', "
        "'')"));
    ConnGlob->execute(QStringLiteral(
        "INSERT INTO ROZH (IDROZH, IDPREV, DRUH_ROZH) VALUES (103, 12, 'a1'), (104, 11, 'Č3'), "
        "(105, NULL, 'b2')"));
    // Decision, its code's text, establishment, entity; 0 for Null.
    using Riadok = std::tuple<int, QString, int, int>;
    // Reads the four columns as tuples into a multiset: the order of the rows does not matter, but
    // a row given twice does. Null becomes 0 or an empty text, which no id here equals.
    const auto riadky = [&](const QString& from) {
        const Rowset rs = spusti(
            QStringLiteral("Select ROZH.IDROZH, CISELNIK.TEXT, PREV.IDPREV, PODN.IDPODN from") +
            from);
        std::multiset<Riadok> r;
        for (int i = 0; i < rs.recordCount(); ++i)
            r.insert({rs.value(i, 0).toInt(), rs.value(i, 1).toString(), rs.value(i, 2).toInt(),
                      rs.value(i, 3).toInt()});
        return r;
    };
    // All six decisions appear once. 101 has a kind with no entry in the code list and an
    // establishment whose entity 99 does not exist. 102 points to an establishment that does not
    // exist, and 105 to none, so both lack establishment and entity.
    const std::multiset<Riadok> vsetkyRozhodnutia = {
        {100, "Povolenie", 10, 1}, {101, "", 11, 0},         {102, "Povolenie", 0, 0},
        {103, "Povolenie", 12, 1}, {104, "Čistenie", 11, 0}, {105, "Zrusenie", 0, 0}};
    EXPECT_EQ(riadky(FromText(5)), vsetkyRozhodnutia);
    EXPECT_EQ(riadky(" CISELNIK RIGHT JOIN (PODN RIGHT JOIN (PREV RIGHT JOIN ROZH ON PREV.IDPREV "
                     "= ROZH.IDPREV) ON PODN.IDPODN = PREV.IDPODN) ON CISELNIK.KOD = "
                     "ROZH.DRUH_ROZH"),
              vsetkyRozhodnutia);
    // Establishments without a decision stay; decisions of no establishment do not.
    EXPECT_EQ(riadky(FromText(6)), (std::multiset<Riadok>{{100, "Povolenie", 10, 1},
                                                          {101, "", 11, 0},
                                                          {104, "Čistenie", 11, 0},
                                                          {103, "Povolenie", 12, 1}}));
    // A chain of right joins: each joins all that stands before it.
    EXPECT_EQ(riadky(" PODN RIGHT JOIN PREV ON PODN.IDPODN = PREV.IDPODN RIGHT JOIN ROZH ON "
                     "PREV.IDPREV = ROZH.IDPREV LEFT JOIN CISELNIK ON CISELNIK.KOD = "
                     "ROZH.DRUH_ROZH"),
              vsetkyRozhodnutia);
    // A comma joins what stands on its right as a whole.
    EXPECT_EQ(spusti(QStringLiteral("Select PODN.IDPODN from PODN, PREV RIGHT JOIN ROZH ON "
                                    "PREV.IDPREV = ROZH.IDPREV"))
                  .recordCount(),
              2 * 6);

    Rowset rs = spusti(QStringLiteral("Select * from") + FromText(5));
    // With * the columns must come in the order of the tables as written, each table complete, so
    // their number is the sum of the four tables' columns.
    const int stlpce = ConnGlob->columns("PODN").size() + ConnGlob->columns("PREV").size() +
                       ConnGlob->columns("CISELNIK").size() + ConnGlob->columns("ROZH").size();
    ASSERT_EQ(rs.fieldCount(), stlpce);
    EXPECT_EQ(rs.fieldName(0), "IDPODN");
    EXPECT_EQ(rs.fieldName(1), "ICO");
    // ROZH stands last and has 16 columns, so its first one is 16 from the end.
    EXPECT_EQ(rs.fieldName(stlpce - 16), "IDROZH");
    // The same with tables under other names: the columns keep their own names, and 'Č3' finds the
    // text of 'č3'.
    rs =
        spusti(QStringLiteral("Select * from CISELNIK AS c RIGHT JOIN ROZH AS r ON c.KOD = "
                              "r.DRUH_ROZH where r.IDROZH = 104"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fieldName(0), "KOD");
    EXPECT_EQ(rs.text(0, "TEXT"), QString::fromUtf8("Čistenie"));

    // SQLite reaches each table or join after the first through an index (one it builds where
    // the register has none), never reading it whole again for each row before it: the nested
    // right joins of a register of thousands of entities take seconds, not minutes.
    if (GetParam() != platform::db::Provider::SQLite) return;
    for (const QString& from :
         {FromText(2), FromText(5), FromText(6), FromText(7),
          QStringLiteral(" PODN INNER JOIN PREV ON PODN.OBEC = PREV.OBEC"),
          QStringLiteral(" ROZH LEFT JOIN CISELNIK ON ROZH.DRUH_ROZH = CISELNIK.KOD")}) {
        // The translation is taken without running it, so that the plan can be asked for the very
        // text that the engine would get.
        const PrelozenyDotaz d = PrelozJet(QStringLiteral("Select * from") + from, {}, GetParam());
        const Rowset plan = ConnGlob->query(QStringLiteral("EXPLAIN QUERY PLAN ") + d.sql);
        // In the plan SCAN means reading a table from end to end and SEARCH means going through an
        // index. Steps with the same parent are loops nested in each other, so a second SCAN under
        // one parent would be repeated for each row of the loop before it. One for each parent is
        // the outermost loop, which has to read everything.
        QHash<int, int> citania;  // whole reads of a table or join, per loop nest
        QString popis;
        for (int i = 0; i < plan.recordCount(); ++i) {
            const QString krok = plan.text(i, "detail");
            popis += krok + QLatin1Char('\n');
            if (krok.startsWith(QLatin1String("SCAN "))) ++citania[plan.value(i, "parent").toInt()];
        }
        for (int n : citania) EXPECT_EQ(n, 1) << from.toStdString() << "\n" << popis.toStdString();
    }
}

// Nesting that a report really uses runs on both engines; nesting up to the translator's limit
// runs or is refused by the engine, and then in Slovak first ("parser stack overflow" after
// it); a report with more rows than the bound, and a bad Like pattern, are told in Slovak.
TEST_P(ZostavaSql, LimitsOfAReportAreToldInSlovak) {
    const auto opakuj = [](const QString& kus, int n) {
        QString out;
        for (int i = 0; i < n; ++i) out += kus;
        return out;
    };
    // Each function builds a condition nested about n deep that still holds for entity 1 alone,
    // the one whose STAV is '1'. The result therefore tells a right evaluation from a wrong one,
    // not only whether the query ran.
    const std::function<QString(int)> vnorenia[] = {
        [&](int n) { return opakuj("(", n) + "PODN.STAV = '1'" + opakuj(")", n); },
        [&](int n) { return opakuj("NOT NOT ", n / 2) + "PODN.STAV = '1'"; },
        [&](int n) {
            // The long joined text is never 'X' for either entity, so this part is true for both
            // and STAV alone decides.
            return "UCase(" + opakuj("PODN.FIRMA & ", n) + "PODN.ICO) <> 'X' AND PODN.STAV = '1'";
        },
        [&](int n) { return opakuj("PODN.STAV <> 'x' AND ", n) + "PODN.STAV = '1'"; },
        [&](int n) {
            // An odd number of Not turns the meaning round, so the innermost condition is turned
            // as well. With n = 6 there are three of them around STAV <> '1', which again comes to
            // STAV = '1'. The minus signs below are balanced in the same way.
            const int k = n / 2;
            return opakuj("Not (", k) + (k % 2 ? "PODN.STAV <> '1'" : "PODN.STAV = '1'") +
                   opakuj(")", k);
        },
        [&](int n) { return opakuj("- ", n) + "PODN.IDPODN " + (n % 2 ? "= -1" : "= 1"); },
        [&](int n) {
            return opakuj("UCase(PODN.FIRMA & ", n) + "PODN.ICO" + opakuj(")", n) +
                   " <> 'X' AND PODN.STAV = '1'";
        },
        [&](int n) {
            return opakuj("PODN.IDPODN In (Select PODN.IDPODN from PODN where ", n) +
                   "PODN.STAV = '1'" + opakuj(")", n);
        },
        [&](int n) { return opakuj("Mid(", n) + "PODN.STAV" + opakuj(", 1, 1)", n) + " = '1'"; },
    };
    for (const auto& kriterium : vnorenia) {
        const auto jet = [&](int k) {
            return QStringLiteral("Select PODN.IDPODN from PODN where ") + kriterium(k);
        };
        try {
            // Four levels are taken as what real reports need, so here a refusal counts as a
            // failure.
            EXPECT_EQ(idcka(jet(4)), QSet<int>({1})) << jet(4).toStdString();
        } catch (const platform::AppError& e) {
            ADD_FAILURE() << jet(4).toStdString() << ": " << e.description().toStdString();
        }
        // The deepest that the translator takes.
        int n = MaxHlbkaVyrazu + 1;
        while (n > 0 && cisloChyby([&] { PrelozJet(jet(n), {}, GetParam()); }) != 0) --n;
        // The loop above starts one level beyond MaxHlbkaVyrazu and goes down until the translator
        // accepts the text. Ending below 4 would contradict the step before.
        ASSERT_GE(n, 4) << jet(1).toStdString();
        try {
            EXPECT_EQ(idcka(jet(n)), QSet<int>({1})) << n << ": " << jet(1).toStdString();
        } catch (const platform::AppError& e) {
            // The translator accepts this depth, but an engine's own parser may not. Either
            // outcome is allowed, provided that a refusal opens with the Slovak sentence.
            EXPECT_TRUE(e.description().startsWith(
                QString::fromUtf8("Dotaz tlačovej zostavy je pre databázu príliš zložitý")))
                << n << " " << jet(1).toStdString() << ": " << e.description().toStdString();
        }
    }

    // Returns the text of the error, or an empty text when the query ran, so a missing refusal
    // fails the comparisons that follow.
    const auto popis = [&](const QString& jet, int maxRiadkov = MaxRiadkovZostavy) {
        try {
            spusti(jet, {}, LimitZostavyMs, maxRiadkov);
        } catch (const platform::AppError& e) {
            return e.description();
        }
        return QString();
    };
    // The set opened by [ is never closed. The first line of the message is the Slovak sentence,
    // and the lines after it must quote the pattern.
    const QString zlyVzor = popis("Select PODN.IDPODN from PODN where PODN.FIRMA Like '[AB%'");
    EXPECT_TRUE(zlyVzor.startsWith(QString::fromUtf8("Vzor porovnania Like")))
        << zlyVzor.toStdString();
    EXPECT_TRUE(zlyVzor.section('\n', 1).contains("[AB%")) << zlyVzor.toStdString();
    // The engine's words quote a long pattern by its beginning only.
    const QString dlhyVzor = popis("Select PODN.IDPODN from PODN where PODN.FIRMA Like '[AB" +
                                   QString(100000, QLatin1Char('x')) + "%'");
    EXPECT_TRUE(dlhyVzor.startsWith(QString::fromUtf8("Vzor porovnania Like")))
        << dlhyVzor.left(500).toStdString();
    EXPECT_LT(dlhyVzor.size(), 600);

    // Two entities, three establishments, three decisions: 18 rows in all.
    const QString kriz = QStringLiteral("Select PODN.IDPODN from PODN, PREV, ROZH");
    // The bound itself is still allowed: 2 x 3 x 3 = 18 rows pass with a bound of 18 and are
    // refused with 17.
    EXPECT_EQ(spusti(kriz, {}, LimitZostavyMs, 18).recordCount(), 18);
    const QString viac = popis(kriz, 17);
    EXPECT_TRUE(viac.startsWith(QString::fromUtf8("Tlačová zostava má viac ako 17 riadkov")))
        << viac.toStdString();
    // The bound counts the rows that the query returns, not those it joins: five of the eighteen
    // come back, so 17 is enough.
    EXPECT_EQ(spusti("Select TOP 5 PODN.IDPODN from PODN, PREV, ROZH", {}, LimitZostavyMs, 17)
                  .recordCount(),
              5);
    EXPECT_EQ(obsah(), pred_);
}

// A report's data is bounded in bytes as well as in rows: rows of long texts end the reading at
// the bound, told in Slovak, however many rows more the query would give; the connection works
// on.
TEST_P(ZostavaSql, WideRowsEndAtTheByteBound) {
    {
        // Adds entities 3 to 40 and decisions 103 to 140, which makes 40 and 41 rows in all. The
        // block ends the transaction before the queries start, and one transaction spares a commit
        // for each of the 76 inserts.
        platform::db::Transaction t(*ConnGlob);
        for (int i = 3; i <= 40; ++i) {
            ConnGlob->execute(
                QStringLiteral("INSERT INTO PODN (IDPODN, ICO, FIRMA) VALUES (?, ?, ?)"),
                {i, QString::number(i), QString(100, QLatin1Char('F'))});
            ConnGlob->execute(
                QStringLiteral("INSERT INTO ROZH (IDROZH, IDPREV, DRUH_ROZH) VALUES (?, 10, 'A1')"),
                {100 + i});
        }
        t.commit();
    }
    // 20 columns, each a column joined to itself 60 times: 40 x 41 rows of 120 000 characters,
    // far within the row bound.
    QStringList stlpce;
    // Sixty times a name of 100 characters is 6 000 for a column, and twenty such columns make the
    // 120 000 characters of a row. Nine such rows already exceed a megabyte.
    for (int c = 0; c < 20; ++c)
        stlpce.append(QStringList(60, QStringLiteral("PODN.FIRMA")).join(QStringLiteral(" & ")) +
                      QStringLiteral(" AS S%1").arg(c));
    const QString siroky = QStringLiteral("Select ") + stlpce.join(QStringLiteral(", ")) +
                           QStringLiteral(" from PODN, ROZH");
    constexpr qint64 kMegabajt = 1024 * 1024;
    // Each refusal for size must carry the number 7, which sets it apart from a query stopped by
    // the time limit.
    const auto popis = [&](const QString& jet, int limitMs) {
        try {
            spusti(jet, {}, limitMs, MaxRiadkovZostavy, kMegabajt);
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.number(), 7) << e.description().toStdString();
            return e.description();
        }
        return QString();
    };
    const QString viac = popis(siroky, LimitZostavyMs);
    EXPECT_TRUE(viac.startsWith(QString::fromUtf8("Tlačová zostava má viac ako 1 MB údajov")))
        << viac.toStdString();
    // Some 16 GB of rows: only a reading that stops at the bound (and stops the engine) ends
    // before the memory runs out or the time limit, which is longer than any test may run.
    const QString bezKonca =
        siroky + QStringLiteral(", PREV AS a, PREV AS b, PREV AS c, PREV AS d");
    // The four further joins of three establishments multiply the 1 640 rows by 81. The limit is
    // three hours, so a result within the test's time can only come from the byte bound, and the
    // message must equal the one for the smaller query.
    EXPECT_EQ(popis(bezKonca, 3 * 3600 * 1000), viac);

    // A reading broken off halfway must not leave a transaction open on the shared connection. The
    // forty short names then fit easily under the same bound.
    EXPECT_FALSE(ConnGlob->inTransaction());
    EXPECT_EQ(spusti(QStringLiteral("Select PODN.FIRMA from PODN"), {}, LimitZostavyMs,
                     MaxRiadkovZostavy, kMegabajt)
                  .recordCount(),
              40);
}

TEST_P(ZostavaSql, ReportsReadTheRegisterAndNothingElse) {
    // All of these must be refused with the same number: tables outside the register, also when
    // hidden in a subquery or a UNION; a second statement, comments and INTO; functions and names
    // that are not on the translator's list; other kinds of parameters; a question mark without a
    // value and a prompt left unfilled; and forms of SELECT that reports do not use.
    const char* const odmietnute[] = {
        "Select PODN.ICO from PODN where PODN.ICO In (Select Meno from HESLA)",
        "Select PODN.ICO from PODN where PODN.ICO In (Select HESLA.Heslo from HESLA)",
        "Select PODN.ICO from PODN where (PODN.ICO = '1') UNION Select Heslo from HESLA",
        "Select PODN.ICO from PODN where (PODN.ICO = '1'); DELETE FROM TLAC",
        "Select PODN.ICO INTO X from PODN",
        "Select PODN.ICO from PODN IN 'c:\\ine.mdb'",
        "Select PODN.ICO from PODN where PODN.ICO = '1' -- x",
        "Select PODN.ICO from PODN where PODN.ICO = '1' /* x */",
        "Select PODN.ICO from PODN where Format(PODN.ICO, 'x') = '1'",
        "Select PODN.ICO from PODN where pg_sleep(5) Is Null",
        "Select sqlite_version() from PODN",
        "Select current_user from PODN",
        "Select PODN.ICO from TLAC, PODN",
        "Select PODN.ICO from PODN where :x = 1",
        "Select PODN.ICO from PODN where @x = 1",
        "Select PODN.ICO from PODN where $1 = 1",
        "Select PODN.ICO from PODN where PODN.ICO = ?",
        "Select PODN.ICO from PODN where <?> = PODN.ICO",
        "Select PODN.ICO from PODN where PODN.NEEXISTUJE = 1",
        "Select TOP 10 PERCENT PODN.ICO from PODN",
        "Select DISTINCTROW PODN.ICO from PODN",
        "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT n FROM r",
    };
    for (const char* jet : odmietnute)
        EXPECT_EQ(odmietnutie(QString::fromUtf8(jet)), ChybaZostavy) << jet;

    // The user gets only the message, so the log is read to see that a refusal leaves a trace
    // there as well.
    QFile log(platform::settings::AppPaths::errorLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("GF2"));

    // The engine's own walls, below the translator: writes and other tables are refused.
    platform::db::Confinement c;
    c.readableTables = {"PODN", "PREV", "ROZH", "CISELNIK"};
    c.postgresRole = RolaZostav;
    c.timeLimitMs = 5000;
    for (const char* sql : {"SELECT * FROM HESLA", "SELECT * FROM TLAC", "DELETE FROM TLAC",
                            "UPDATE PODN SET FIRMA = 'x'",
                            "SELECT * FROM PODN WHERE ICO IN (SELECT Meno FROM HESLA)"}) {
        EXPECT_THROW(ConnGlob->queryConfined(QString::fromUtf8(sql), {}, c), platform::AppError)
            << sql;
    }
    // The same confinement lets a plain read of a listed table through, so the refusals above do
    // not come from a confinement that blocks everything.
    EXPECT_EQ(ConnGlob->queryConfined(QStringLiteral("SELECT ICO FROM PODN"), {}, c).recordCount(),
              2);

    // A query that would run for ever is ended at the time limit.
    QString nekonecny = QStringLiteral("Select PODN.IDPODN from PODN");
    QString sucet = QStringLiteral("PODN.IDPODN");
    // Forty more copies of PODN make 41 tables of two rows, 2 to the power of 41 combinations. The
    // sum takes in every table, so no combination can be ruled out before the last join, and the
    // limit of 300 ms is reached.
    for (int i = 0; i < 40; ++i) {
        nekonecny += QStringLiteral(", PODN AS p%1").arg(i);
        sucet += QStringLiteral(" + p%1.IDPODN").arg(i);
    }
    nekonecny += QStringLiteral(" where ") + sucet + QStringLiteral(" < 0");
    EXPECT_EQ(odmietnutie(nekonecny, {}, 300), platform::db::DB_E_CANCELED);

    // On the server, a clerk's login that is no member of the report role is told how to get
    // it; once a member, it reads the register through the role.
    if (GetParam() == platform::db::Provider::PostgreSQL) {
        // Roles on PostgreSQL belong to the whole server and not to a schema. The schema's name
        // within the role's name keeps runs in different schemas from using the same role.
        const QString schema =
            ConnGlob->query(QStringLiteral("SELECT current_schema()")).text(0, "current_schema");
        const QString clerk = QStringLiteral("ozar_clerk_") + schema;
        ConnGlob->execute(QStringLiteral("CREATE ROLE %1 LOGIN").arg(clerk));
        // Without this right the login could not reach the tables in the schema at all, and the
        // test would fail for another reason than the missing report role.
        ConnGlob->execute(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, clerk));
        // The last user= of a connection string counts, whatever login the tests run under.
        const QString path = db_->path() + QStringLiteral(" user=%1").arg(clerk);
        {
            // Opened in a block of its own, so that the clerk's connection is closed before the
            // role is dropped below.
            auto clerkConn =
                platform::db::Connection::open(platform::db::Provider::PostgreSQL, path);
            const DotazZostavy dotaz{QStringLiteral("Select PODN.IDPODN from PODN"), {}};
            try {
                OtvorDotazZostavy(*clerkConn, dotaz);
                ADD_FAILURE() << "ran without the report role";
            } catch (const platform::AppError& e) {
                EXPECT_TRUE(e.description().contains("GRANT ozar_zostavy TO"))
                    << e.description().toStdString();
            }
            // Granted by the first connection while the clerk's stays open: the membership counts
            // from the next query on, with no new login.
            ConnGlob->execute(QStringLiteral("GRANT ozar_zostavy TO %1").arg(clerk));
            EXPECT_EQ(OtvorDotazZostavy(*clerkConn, dotaz).recordCount(), 2);
            // Membership opens the register only; the table of users stays closed to the clerk.
            EXPECT_THROW(
                OtvorDotazZostavy(*clerkConn, {QStringLiteral("Select HESLA.Meno from HESLA"), {}}),
                platform::AppError);
        }
        // PostgreSQL refuses to drop a role that still holds rights, so the right to the schema
        // has to be taken away first.
        ConnGlob->execute(QStringLiteral("DROP OWNED BY %1").arg(clerk));
        ConnGlob->execute(QStringLiteral("DROP ROLE %1").arg(clerk));
    }

    // The connection works on as before.
    EXPECT_EQ(idcka(QStringLiteral("Select PODN.IDPODN from PODN")), QSet<int>({1, 2}));
    EXPECT_FALSE(ConnGlob->inTransaction());
    EXPECT_EQ(obsah(), pred_);
}

// The columns come in the order of the table, with the type named alike on both engines. A name
// that is no table, or that holds more than a name, gives an empty list and no error.
TEST_P(ZostavaSql, ColumnCatalogue) {
    const auto stlpce = ConnGlob->columns(QStringLiteral("ROZH"));
    ASSERT_EQ(stlpce.size(), 16);
    EXPECT_EQ(stlpce[0].name, "IDROZH");
    EXPECT_EQ(stlpce[6].name, "DAT_ROZH");
    EXPECT_EQ(stlpce[6].type, "date");
    EXPECT_TRUE(ConnGlob->columns(QStringLiteral("NIC")).isEmpty());
    EXPECT_TRUE(ConnGlob->columns(QStringLiteral("PODN; x")).isEmpty());
}

OZAR_ON_BOTH_ENGINES(ZostavaSql);
