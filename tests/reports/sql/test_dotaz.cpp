/*
 * Turns stored report definitions into query text with parameters and compares both exactly,
 * without a database. A definition's prompts are listed by VyzvyDotazu, and ZostavDotaz then takes
 * one answer for each prompt, in the same order, and returns the text with question marks and the
 * values to bind. Faulty definitions and answers must end in an error with a set number. The last
 * tests cover two helpers of the same code: converting between twips and millimetres, and reading
 * a number as a user types it.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "core/catalogue/Katalog.h"
#include "platform/db/AppError.h"
#include "reports/ChybaZostavy.h"
#include "reports/sql/JetSql.h"
#include "reports/sql/Zostava.h"
#include "support/AppEnv.h"

using namespace zostavy;

namespace {

using testing_support::cisloChyby;

// One definition and what must come of it. The texts are plain UTF-8 and are converted when used.
// Fewer answers than prompts may be given; the rest count as empty.
struct Pripad {
    const char* nazov;
    bool uprava;
    const char* zaklad;
    const char* tabulka;
    const char* kriterium;
    const char* triedenie;
    QStringList odpovede;
    QStringList otazky;  // prompts asked (column captions), in order
    const char* sql;
    QVariantList parametre;
};

}  // namespace

// The catalogue must be filled first, because the prompts' captions come from it. A column that it
// lacks gets an empty caption: "podn.ico" in small letters is asked as ": " alone, yet still works
// in the query.
TEST(VytvorSQLZostavy, BuildsTextAndParameters) {
    NaplnPolia();
    // With uprava true the criterion is a list of records parted by bars, each of a code, a column
    // and a condition: "PS^PODN.FOBEC^= <?>" answered "Nitra" gives "(PODN.FOBEC = ?)" and the
    // value. A record has one prompt even if the marker stands in it twice, so "5" fills both ends
    // of Between, and an empty answer drops the record. With uprava false the criterion is running
    // text: each marker after a column is a prompt, and an empty answer stays as an empty value.
    const Pripad pripady[] = {
        {"no criteria",
         true,
         "PODN.ICO AS ST0001, PODN.FIRMA AS ST0002",
         " PODN",
         "",
         "",
         {},
         {},
         "Select PODN.ICO AS ST0001,  PODN.FIRMA AS ST0002 from  PODN",
         {}},
        {"row number dropped",
         true,
         "PorCislo AS PC, PODN.ICO AS ST0001, porcislo2 AS X",
         " PODN",
         "",
         "",
         {},
         {},
         "Select  PODN.ICO AS ST0001 from  PODN",
         {}},
        {"prompt and fixed criterion",
         true,
         "PODN.ICO AS ST0001, PODN.FIRMA AS ST0002",
         " PODN",
         "PS^PODN.FOBEC^= <?>|PS^PODN.STAV^= '1'",
         "PS^PODN.FIRMA^ASC|PS^PODN.ICO^DESC",
         {"Nitra"},
         {"Obec (adresa subjektu): "},
         "Select PODN.ICO AS ST0001,  PODN.FIRMA AS ST0002 from  PODN where (PODN.FOBEC = ?) AND "
         "(PODN.STAV = '1') order by PODN.FIRMA ASC, PODN.ICO DESC",
         {"Nitra"}},
        {"every prompt empty",
         true,
         "PODN.ICO AS ST0001, PODN.FIRMA AS ST0002",
         " PODN",
         "PS^PODN.FOBEC^= <?>|PS^PODN.FOBEC^Like '<?>%'",
         "",
         {},
         {"Obec (adresa subjektu): ", "Obec (adresa subjektu): "},
         "Select PODN.ICO AS ST0001,  PODN.FIRMA AS ST0002 from  PODN",
         {}},
        {"two prompts in one condition",
         true,
         "PODN.ICO AS ST0001, PODN.FIRMA AS ST0002",
         " PODN",
         "PS^PODN.ICO^Between <?> And <?>",
         "",
         {"5"},
         {"IČO: "},
         "Select PODN.ICO AS ST0001,  PODN.FIRMA AS ST0002 from  PODN where (PODN.ICO Between ? "
         "And ?)",
         {"5", "5"}},
        {"prompt in a pattern",
         true,
         "PODN.ICO AS ST0001, PODN.FIRMA AS ST0002",
         " PODN",
         "PS^PODN.FIRMA^Like '<?>%'|PS^PODN.FOBEC^Like '%<?>%'",
         "",
         {"Al", "ava"},
         {"Obchodné meno: ", "Obec (adresa subjektu): "},
         "Select PODN.ICO AS ST0001,  PODN.FIRMA AS ST0002 from  PODN where (PODN.FIRMA Like (? & "
         "'%')) AND (PODN.FOBEC Like ('%' & ? & '%'))",
         {"Al", "ava"}},
        {"quoted prompt alone",
         true,
         "PODN.ICO AS ST0001",
         " PODN",
         "PS^PODN.FIRMA^= '<?>'",
         "",
         {"Alfa"},
         {"Obchodné meno: "},
         "Select PODN.ICO AS ST0001 from  PODN where (PODN.FIRMA = ?)",
         {"Alfa"}},
        {"prompt in a date",
         true,
         "ROZH.IDROZH AS ST0001",
         " ROZH",
         "RO^ROZH.DAT_ROZH^> #<?>#",
         "",
         {"31.12.2003"},
         {"Dátum rozhodnutia: "},
         "Select ROZH.IDROZH AS ST0001 from  ROZH where (ROZH.DAT_ROZH > ?)",
         {QDate(2003, 12, 31)}},
        {"answers stay values",
         true,
         "PODN.ICO AS ST0001",
         " PODN",
         "PS^PODN.FIRMA^= <?>|PS^PODN.MENO^= <?>",
         "",
         {"O'Neil", "'); DELETE FROM TLAC; --"},
         {"Obchodné meno: ", "Meno (fyzická osoba): "},
         "Select PODN.ICO AS ST0001 from  PODN where (PODN.FIRMA = ?) AND (PODN.MENO = ?)",
         {"O'Neil", "'); DELETE FROM TLAC; --"}},
        {"column outside the catalogue",
         true,
         "PODN.ICO AS ST0001",
         " PODN",
         "PS^podn.ico^= <?>",
         "",
         {"1"},
         {": "},
         "Select PODN.ICO AS ST0001 from  PODN where (podn.ico = ?)",
         {"1"}},
        {"comma in a literal",
         true,
         "PODN.ICO AS ST0001, 'a,b' AS ST0002, Mid(PODN.FIRMA,1,2) AS ST0003",
         " PODN",
         "",
         "",
         {},
         {},
         "Select PODN.ICO AS ST0001,  'a,b' AS ST0002,  Mid(PODN.FIRMA,1,2) AS ST0003 from  PODN",
         {}},
        {"imported, three prompts",
         false,
         "PODN.ICO, PREV.OBEC",
         " PODN LEFT JOIN PREV ON PODN.IDPODN = PREV.IDPODN",
         "(PODN.ICO = <?>) AND (PODN.FIRMA Like '<?>%') OR PREV.OBEC = <?> ",
         "PODN.ICO DESC",
         {"123", "Al", ""},
         {"IČO: ", "Obchodné meno: ", "Obec (adresa prevádzky): "},
         "Select PODN.ICO,  PREV.OBEC from  PODN LEFT JOIN PREV ON PODN.IDPODN = PREV.IDPODN where "
         "(PODN.ICO = ?) AND (PODN.FIRMA Like (? & '%')) OR PREV.OBEC = ?  order by PODN.ICO DESC",
         {"123", "Al", ""}},
        {"imported, parenthesised column",
         false,
         "PODN.ICO",
         " PODN",
         "(PODN.ICO = <?>)",
         "",
         {"9"},
         {"IČO: "},
         "Select PODN.ICO from  PODN where (PODN.ICO = ?)",
         {"9"}},
        {"imported, leading prompt",
         false,
         "PODN.ICO",
         " PODN",
         "<?> = PODN.ICO AND PODN.FIRMA = <?>",
         "",
         {},
         {},
         "Select PODN.ICO from  PODN where <?> = PODN.ICO AND PODN.FIRMA = <?>",
         {}},
    };
    for (const Pripad& p : pripady) {
        // The blanks in the expected texts matter. Column parts are cut at commas and keep their
        // leading blank, hence two blanks after a comma, while a comma within quotes or brackets
        // cuts nothing.
        DefiniciaDotazu d;
        d.zaklad = QString::fromUtf8(p.zaklad);
        d.tabulka = QString::fromUtf8(p.tabulka);
        d.kriterium = QString::fromUtf8(p.kriterium);
        d.triedenie = QString::fromUtf8(p.triedenie);
        d.uprava = p.uprava;
        DotazZostavy dotaz;
        // An error in one case is recorded under its name, and the loop goes on to the next case.
        try {
            QStringList otazky;
            for (const Vyzva& v : VyzvyDotazu(d))
                otazky.append(PopisPola(v.tabulka, v.stlpec) + QStringLiteral(": "));
            EXPECT_EQ(otazky, p.otazky) << p.nazov;
            // Brought up to the number of prompts before the call, because ZostavDotaz refuses a
            // list of another length.
            QStringList odpovede = p.odpovede;
            while (odpovede.size() < otazky.size()) odpovede.append(QString());
            dotaz = ZostavDotaz(d, odpovede);
        } catch (const platform::AppError& e) {
            ADD_FAILURE() << p.nazov << ": " << e.description().toStdString();
            continue;
        }
        EXPECT_EQ(dotaz.sql, QString::fromUtf8(p.sql)) << p.nazov;
        // Answers travel here and never in the text: quotes inside them arrive unchanged, and a
        // marker between # signs yields a QDate, so "31.12.2003" becomes 31 December 2003.
        EXPECT_EQ(dotaz.parametre, p.parametre) << p.nazov;
    }
}

// The number tells where a definition failed: 9 for a record with too few parts or a column
// without a dot, 5 when the column before a prompt in running text cannot be found, 13 for an
// answer that is no date, and ChybaZostavy for text that a report may not contain. In running text
// the column must have a dot and a blank after it, so "PODN.ICO=<?>" gives 5.
TEST(VytvorSQLZostavy, RefusesFaultyDefinitions) {
    NaplnPolia();
    const struct {
        const char* nazov;
        bool uprava;
        const char* tabulka;
        const char* kriterium;
        const char* triedenie;
        QStringList odpovede;
        qint32 cislo;
    } pripady[] = {
        {"short criterion record", true, " PODN", "PS^PODN.ICO", "", {}, 9},
        {"short order record", true, " PODN", "", "PS^PODN.ICO", {}, 9},
        {"prompted column without a dot", true, " PODN", "PS^ICO^= <?>", "", {"1"}, 9},
        {"no dot before the prompt", false, " PODN", "ICO = <?> ", "", {}, 5},
        {"no blank after the column", false, " PODN", "PODN.ICO=<?>", "", {}, 5},
        {"marker in a condition", true, " PODN", "PS^PODN.ICO^= ?", "", {}, ChybaZostavy},
        {"named parameter", false, " PODN", "PODN.ICO = :ico", "", {}, ChybaZostavy},
        {"stacked statement in FROM", true, " PODN; DELETE FROM TLAC", "", "", {}, ChybaZostavy},
        {"comment in the order", false, " PODN", "", "PODN.ICO -- x", {}, ChybaZostavy},
        {"answer that is no date", true, " ROZH", "RO^ROZH.DAT_ROZH^= #<?>#", "", {"zajtra"}, 13},
    };
    for (const auto& p : pripady) {
        DefiniciaDotazu d;
        d.zaklad = QStringLiteral("PODN.ICO AS ST0001");
        d.tabulka = QString::fromUtf8(p.tabulka);
        d.kriterium = QString::fromUtf8(p.kriterium);
        d.triedenie = QString::fromUtf8(p.triedenie);
        d.uprava = p.uprava;
        EXPECT_EQ(cisloChyby([&] { ZostavDotaz(d, p.odpovede); }), p.cislo) << p.nazov;
    }
    // Only zaklad is required. Left Null, it gives 94 both when the prompts are listed and when
    // the query is built.
    DefiniciaDotazu bezZakladu;
    bezZakladu.tabulka = QStringLiteral(" PODN");
    EXPECT_EQ(cisloChyby([&] { VyzvyDotazu(bezZakladu); }), 94);
    EXPECT_EQ(cisloChyby([&] { ZostavDotaz(bezZakladu, {}); }), 94);
    // Null criteria and order count as empty texts.
    DefiniciaDotazu nully;
    nully.zaklad = QStringLiteral("PODN.ICO AS ST0001");
    nully.tabulka = QStringLiteral(" PODN");
    EXPECT_EQ(ZostavDotaz(nully, {}).sql, "Select PODN.ICO AS ST0001 from  PODN");
    // The answers must be those of the definition's prompts.
    DefiniciaDotazu dvaja = nully;
    dvaja.kriterium = QStringLiteral("PS^PODN.FOBEC^= <?>|PS^PODN.ICO^= <?>");
    // Two prompts and one answer: the mismatch is refused instead of leaving the second prompt
    // empty.
    EXPECT_EQ(cisloChyby([&] { ZostavDotaz(dvaja, {QStringLiteral("x")}); }), 5);
}

TEST(VytvorSQLZostavy, TwipsAndMillimetres) {
    EXPECT_EQ(MmNaTwip(5), 284);
    EXPECT_EQ(MmNaTwip(15), 850);
    EXPECT_EQ(MmNaTwip(32), 1814);
    EXPECT_EQ(MmNaTwip(0), 0);
    EXPECT_EQ(MmNaTwip(-5), -284);
    EXPECT_EQ(TwipNaMm(284), 5);
    EXPECT_EQ(TwipNaMm(10200), 180);
    EXPECT_EQ(TwipNaMm(15100), 266);
    EXPECT_EQ(TwipNaMm(1793), 32);
    // A value too large for the conversion is an error in either direction, not a wrapped number.
    EXPECT_EQ(cisloChyby([] { MmNaTwip(1e10); }), 6);
    EXPECT_EQ(cisloChyby([] { TwipNaMm(300000000); }), 6);
}

// A comma or a point marks the decimals, and blanks, the no-break one too, may part the thousands,
// but only in full groups of three: "12 345 678" is a number and "12 34" is not. Exponents, a
// missing digit before the comma and digits of other scripts are refused. Text without decimals
// gives a whole number, unless it is too large for one: twenty nines come back as the double 1e20.
TEST(VytvorSQLZostavy, NumbersAsTheProgramShowsThem) {
    const struct {
        const char* text;
        QVariant cislo;  // invalid: no number
    } pripady[] = {
        {"16,5", 16.5},
        {"16.5", 16.5},
        {"-3,25", -3.25},
        {"+7", qlonglong(7)},
        {" 40 ", qlonglong(40)},
        {"1 250,75", 1250.75},
        {"1\u00a0250", qlonglong(1250)},
        {"12 345 678", qlonglong(12345678)},
        {"0,0", 0.0},
        {"99999999999999999999", 1e20},
        {"", QVariant()},
        {"1,2,3", QVariant()},
        {"1.000,5", QVariant()},
        {"12 34", QVariant()},
        {",5", QVariant()},
        {"1e3", QVariant()},
        {"16;5", QVariant()},
        {"- ", QVariant()},
        {"٣", QVariant()},
    };
    for (const auto& p : pripady) {
        const QVariant c = JetCislo(QString::fromUtf8(p.text));
        EXPECT_EQ(c.isValid(), p.cislo.isValid()) << p.text;
        if (!p.cislo.isValid()) continue;
        EXPECT_EQ(c.typeId(), p.cislo.typeId()) << p.text;
        EXPECT_EQ(c.toDouble(), p.cislo.toDouble()) << p.text;
    }
}
