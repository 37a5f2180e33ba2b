/*
 * Checks the catalogue of the register's tables and columns, first by itself and then against a
 * real database. NaplnPolia fills the shared arrays of column names and descriptions, and the
 * tests that use them call it first. The later tests run once for each database engine and put
 * KontrolaDatabazy before a complete register, one with a table missing or renamed, and a closed
 * connection. They tell two kinds of failure apart: a register that does not fit gives a plain
 * false, while a database error also shows a message and writes to the log.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/catalogue/Katalog.h"
#include "core/services/Globals.h"
#include "platform/db/DbErrors.h"
#include "platform/settings/AppPaths.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using platform::db::Provider;
using testing_support::TestDb;

TEST(Katalog, ArraysInTableOrder) {
    NaplnPolia();
    NaplnPolia();  // filling again does not add to the arrays
    EXPECT_EQ(PoliaPODN.size(), 15);
    EXPECT_EQ(PoliaPREV.size(), 38);
    EXPECT_EQ(PoliaROZH.size(), 16);
    EXPECT_EQ(PoliaCIS.size(), 3);
    // A description belongs to the column at the same index, so each pair of arrays must be
    // equally long.
    EXPECT_EQ(PopisPODN.size(), PoliaPODN.size());
    EXPECT_EQ(PopisPREV.size(), PoliaPREV.size());
    EXPECT_EQ(PopisROZH.size(), PoliaROZH.size());
    EXPECT_EQ(PopisCIS.size(), PoliaCIS.size());

    // Entries 12 to 27, from PREDMET to POZNCAS. Between them the opening hours lie in pairs, so
    // day d opens at index 11 + 2d and closes at 12 + 2d.
    EXPECT_EQ(PoliaPREV.mid(12, 16),
              QStringList({"PREDMET", "OD1", "DO1", "OD2", "DO2", "OD3", "DO3", "OD4", "DO4", "OD5",
                           "DO5", "OD6", "DO6", "OD7", "DO7", "POZNCAS"}));
    // Thursday is day 4: 11 + 2 * 4 = 19. Sunday, day 7, closes at 12 + 2 * 7 = 26.
    EXPECT_EQ(PopisPREV[19], "Štvrtok - od");
    EXPECT_EQ(PopisPREV[26], "Nedeľa - do");
    EXPECT_EQ(PoliaCIS, QStringList({"KOD", "TEXT", "SABLONA"}));
    EXPECT_EQ(PopisCIS, QStringList({"Kód", "Druh rozhodnutia", "Šablóna rozhodnutia"}));
    EXPECT_EQ(PopisROZH[14], "Dátum zaplatenia miest. popl.");
}

TEST(Katalog, Lookups) {
    NaplnPolia();
    // The table's name is found in any case, the column's only as written: "podn" with "FIRMA"
    // gives a text, "PODN" with "firma" none. The same column can read differently by table, as
    // STAV does, and anything unknown gives an empty text.
    const struct {
        const char* tabulka;
        const char* pole;
        const char* popis;
    } popisy[] = {
        {"podn", "FIRMA", "Obchodné meno"},
        {"PODN", "firma", ""},
        {"PREV", "OD3", "Streda - od"},
        {"PODN", "STAV", "Stav (1 - aktívny, 3 - zrušený)"},
        {"Prev", "STAV", "Stav (1 - aktívna, 3 - zrušená)"},
        {"PREV", "POZNAMKA", "Poznámka"},
        {"PODN", "POZN", "Poznámka"},
        {"PODN", "POZNAMKA", ""},
        {"ROZH", "DOVOD", "Odôvodnenie rozhodnutia"},
        {"ciselnik", "SABLONA", "Šablóna rozhodnutia"},
        {"HESLA", "Meno", ""},
        {"", "", ""},
    };
    for (const auto& c : popisy)
        EXPECT_EQ(PopisPola(c.tabulka, c.pole), QString::fromUtf8(c.popis))
            << c.tabulka << "." << c.pole;

    EXPECT_EQ(NazovTabulky(0), "PODN");
    EXPECT_EQ(NazovTabulky(3), "CISELNIK");
    // Indexes run from 0 to 3; one past either end gives an empty name instead of reading outside
    // the array.
    EXPECT_EQ(NazovTabulky(4), "");
    EXPECT_EQ(NazovTabulky(-1), "");

    EXPECT_EQ(IndexTabulky("ro"), 2);
    EXPECT_EQ(IndexTabulky("PR"), 1);
    EXPECT_EQ(IndexTabulky("Cr"), 3);
    EXPECT_EQ(IndexTabulky("PS"), 0);
    // An unknown abbreviation gives 0, the same as "PS", so a caller cannot tell from the result
    // that it was unknown.
    EXPECT_EQ(IndexTabulky("XX"), 0);
    EXPECT_EQ(IndexTabulky(""), 0);

    EXPECT_EQ(PopisTabulky("PREV"), "Prevádzka");
    EXPECT_EQ(PopisTabulky("CISELNIK"), "Číselník rozhodnutí");
    // These two lookups want the name in capitals, unlike IndexTabulky, which takes "ro" as well
    // as "PR".
    EXPECT_EQ(PopisTabulky("prev"), "");
    EXPECT_EQ(SkratkaTabulky("ROZH"), "RO");
    EXPECT_EQ(SkratkaTabulky("PODN"), "PS");
    EXPECT_EQ(SkratkaTabulky("rozh"), "");
    EXPECT_EQ(SkratkaTabulky("HESLA"), "");
}

namespace {

class KontrolaDatabazyTest : public testing_support::ConnGlobTest {
protected:
    // Collects the message boxes, so a test can count them and read the last one without anyone
    // closing a window.
    testing_support::AppEnv env_;
};

// All eight tables the check demands, also the four that have no column array in the catalogue.
const char* const kTabulky[] = {"HESLA", "SEMAFR", "SEMAFT", "TLAC",
                                "PODN",  "PREV",   "ROZH",   "CISELNIK"};

}  // namespace

// The catalogue's column names are the register's, in the register's order.
TEST_P(KontrolaDatabazyTest, CatalogueMatchesTheSchema) {
    NaplnPolia();
    const std::pair<const char*, const QStringList*> tabulky[] = {
        {"PODN", &PoliaPODN}, {"PREV", &PoliaPREV}, {"ROZH", &PoliaROZH}, {"CISELNIK", &PoliaCIS}};
    for (const auto& [tabulka, polia] : tabulky) {
        const auto rs = ConnGlob->query(QStringLiteral("SELECT * FROM %1").arg(tabulka));
        QStringList names = rs.fieldNames();
        if (GetParam() == Provider::PostgreSQL)  // the server folds unquoted names
            for (QString& name : names) name = name.toUpper();
        // SELECT * returns the columns in the order of the table, so this compares the order as
        // well as the names.
        EXPECT_EQ(names, *polia) << tabulka;
    }
}

TEST_P(KontrolaDatabazyTest, CompleteRegisterPassesEvenWithExtraObjects) {
    // Passing before anything is added makes sure that the second result speaks of the extra table
    // and view.
    EXPECT_TRUE(KontrolaDatabazy());
    ConnGlob->execute("CREATE TABLE EXTRA (X INTEGER)");
    ConnGlob->execute("CREATE VIEW AKTIVNE AS SELECT * FROM PODN WHERE STAV = '1'");
    EXPECT_TRUE(KontrolaDatabazy());
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
}

TEST_P(KontrolaDatabazyTest, EachMissingTableFails) {
    for (const char* tabulka : kTabulky) {
        // A dropped table stays dropped, so each round starts with a new register and lacks
        // exactly one table.
        db_.reset();
        ConnGlob.reset();
        db_ = std::make_unique<TestDb>(GetParam());
        ConnGlob = db_->connect();
        ConnGlob->execute(QStringLiteral("DROP TABLE %1").arg(tabulka));
        EXPECT_FALSE(KontrolaDatabazy()) << tabulka;
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty());  // a missing table is no error
}

TEST_P(KontrolaDatabazyTest, NameInOtherCaseFails) {
    if (GetParam() == Provider::SQLite) {
        // SQLite compares names without case, so the rename goes through a temporary name.
        ConnGlob->execute("ALTER TABLE PODN RENAME TO PODN_TMP");
        ConnGlob->execute("ALTER TABLE PODN_TMP RENAME TO Podn");
    } else {
        // The quotes keep the capital P. Without them PostgreSQL would fold the new name to podn,
        // the name the table already has.
        ConnGlob->execute("ALTER TABLE PODN RENAME TO \"Podn\"");
    }
    EXPECT_FALSE(KontrolaDatabazy());
}

TEST_P(KontrolaDatabazyTest, SchemaErrorIsReportedAndFails) {
    // A closed connection makes the reading of the schema itself fail, which is not the same as a
    // table that is not there.
    ConnGlob->close();
    EXPECT_FALSE(KontrolaDatabazy());
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_TRUE(env_.messages.lastText().startsWith(
        QStringLiteral("Chyba č.:%1 ").arg(platform::db::DB_E_OBJECTCLOSED)))
        << env_.messages.lastText().toStdString();
    QFile log(platform::settings::AppPaths::errorLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Records in the log end their lines with CR LF. The third line holds the place of the error
    // and the fourth its number.
    const QStringList lines = QString::fromUtf8(log.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[2], "GF-KDB");
    EXPECT_EQ(lines[3], QString::number(platform::db::DB_E_OBJECTCLOSED));
}

// Creates the runs of the TEST_P tests above, one set for each engine; without it they would have
// no parameter to run with.
OZAR_ON_BOTH_ENGINES(KontrolaDatabazyTest);
