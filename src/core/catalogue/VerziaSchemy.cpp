#include "core/catalogue/VerziaSchemy.h"

#include <QMap>
#include <QRegularExpression>
#include <functional>

#include "core/catalogue/Odvodene.h"
#include "core/resources/Zdroje.h"
#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"

using platform::AppError;
using platform::db::Connection;

namespace verzia_schemy {

namespace {

const QString kTabulka = QStringLiteral("VERZIA_SCHEMY");

bool MaTabulku(Connection& conn) {
    for (const QString& t : conn.tables())
        if (t.compare(kTabulka, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Fills MenoFold where it is missing: rows of a register just upgraded, rows that a program of
// version 1 added since, rows that the sqlite3 shell or psql wrote. A fold that another row has
// already, or that several rows without one share, is left out: those names cannot log in until
// the administrator removes the surplus rows in the users window, and every other name works.
QStringList DoplnKluceMien(Connection& conn) {
    const auto rs = conn.query(
        QStringLiteral("SELECT Meno FROM HESLA WHERE MenoFold IS NULL AND Meno IS NOT NULL"));
    if (rs.isEmpty()) return {};
    QMap<QString, QStringList> podlaKluca;
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QString meno = rs.text(r, QStringLiteral("Meno"));
        podlaKluca[platform::db::foldCase(meno)] << meno;
    }
    QStringList kolizie;
    for (auto it = podlaKluca.cbegin(); it != podlaKluca.cend(); ++it) {
        const bool obsadeny =
            it.value().size() > 1 ||
            !conn.query(QStringLiteral("SELECT 1 FROM HESLA WHERE MenoFold = ?"), {it.key()})
                 .isEmpty();
        if (!obsadeny) {
            try {
                conn.execute(QStringLiteral("UPDATE HESLA SET MenoFold = ? WHERE Meno = ? AND "
                                            "MenoFold IS NULL"),
                             {it.key(), it.value().first()});
                continue;
            } catch (const AppError& e) {
                // Written meanwhile by another workstation's login: the same collision.
                if (e.number() != platform::db::DB_E_INTEGRITYVIOLATION) throw;
            }
        }
        kolizie << it.value();
    }
    return kolizie;
}

// 1 -> 2: user names stay unique without regard to case through a stored fold instead of an
// index on a function that only the program knows, so that the register is a plain database
// for the engines' own tools.
void Verzia2(Connection& conn) {
    conn.execute(QStringLiteral("CREATE TABLE VERZIA_SCHEMY (VERZIA INTEGER NOT NULL)"));
    conn.execute(QStringLiteral("INSERT INTO VERZIA_SCHEMY (VERZIA) VALUES (1)"));
    conn.execute(QStringLiteral("ALTER TABLE HESLA ADD COLUMN MenoFold TEXT"));
    DoplnKluceMien(conn);
    conn.execute(QStringLiteral("DROP INDEX HESLA_MENO"));
    conn.execute(QStringLiteral("CREATE UNIQUE INDEX HESLA_MENO ON HESLA (MenoFold)"));
}

// 2 -> 3: the lists' Slovak order from an index over stored sort keys, their searches
// narrowed by a substring index over folded copies of the searched texts (Odvodene.h). The
// same objects as the schema files create; each engine has its own kind of substring index.
// Their rows are written by the rebuild that ends every upgrade from before version 8.
void Verzia3(Connection& conn) {
    const bool pg = conn.provider() == platform::db::Provider::PostgreSQL;
    for (const QString& prikaz : odvodene::Schema(pg)) conn.execute(prikaz);
}

// 3 -> 4: a substring index per searched column instead of one per table, so that a search of
// a street or a name reads only that column's candidates.
void Verzia4(Connection& conn) {
    odvodene::IndexyStlpcov(conn);
}

// The definition of a function as the PostgreSQL schema file makes it (the first of that name),
// to replace an older one.
QString DefiniciaFunkcie(const QString& meno) {
    // From the name to the ";" after the body: a body in "$$" ends with "$$" alone at the start
    // of a line, a body after RETURN (one expression) with the first ";" at a line's end.
    static const QRegularExpression prikaz(
        QStringLiteral("CREATE FUNCTION .*?(?:\\nRETURN .*?;|\\$\\$\\n.*?\\n\\$\\$;)(?=\\n)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString schema = SchemaDatabazy(true);
    const qsizetype od = schema.indexOf(QStringLiteral("CREATE FUNCTION ") + meno + u'(');
    const QRegularExpressionMatch m =
        od < 0 ? QRegularExpressionMatch()
               : prikaz.match(schema, od, QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
        throw AppError(platform::db::DB_E_ERRORSINCOMMAND,
                       QStringLiteral("The schema file has no function %1.").arg(meno),
                       QStringLiteral("Ozar"));
    return m.captured(0).replace(0, 6, QStringLiteral("CREATE OR REPLACE"));
}

// PostgreSQL's JETLIKE as the schema file makes it: the functions that build its regular
// expression and the case data they read, all of them, so that a register left between two
// steps still searches.
void NahradJetLike(Connection& conn) {
    if (conn.provider() != platform::db::Provider::PostgreSQL) return;
    for (const char* meno : {"jetlike_folds", "jetlike_case_codes", "jetlike_case_chars",
                             "jetlike_char", "jetlike_regex", "jetlike"})
        conn.execute(DefiniciaFunkcie(QString::fromLatin1(meno)));
}

// 4 -> 5: on PostgreSQL, JETLIKE's regular expression without an anchor where the pattern has
// a "%" at that end, which the regex engine searches much faster (JETLIKE as this program
// makes it). SQLite's JETLIKE is the program's own.
void Verzia5(Connection& conn) {
    NahradJetLike(conn);
}

// 5 -> 6: on PostgreSQL too a table per searched column instead of views of one table, whose
// candidates lay among every other searched text; and an index that gives a search the
// establishment's street and business without reading the establishment's whole row.
void Verzia6(Connection& conn) {
    odvodene::IndexyStlpcov(conn);
    if (conn.provider() == platform::db::Provider::PostgreSQL)
        conn.execute(
            QStringLiteral("CREATE INDEX IF NOT EXISTS prev_idprev_ulica ON PREV (IDPREV) INCLUDE "
                           "(IDPODN, ULICA)"));
}

// 6 -> 7: on PostgreSQL, JETLIKE finds what the program's own JETLIKE finds on SQLite: every
// character of a letter's simple case fold (the Kelvin sign for "k", "ſ" for "s", "ẞ" for "ß"),
// instead of the letter's upper and lower case alone. The searched texts stay as they are.
void Verzia7(Connection& conn) {
    NahradJetLike(conn);
}

// 7 -> 8: the ids whose derived rows may be stale, kept by the tables' own triggers whoever
// writes a row (a register made by version 3 has them already). The derived rows are rebuilt
// after the steps: rows written before by a tool may have left them stale.
void Verzia8(Connection& conn) {
    const auto provider = conn.provider();
    for (const auto& t : odvodene::Definicie()) {
        bool ma = false;
        for (const QString& tabulka : conn.tables())
            if (tabulka.compare(t.changesTable, Qt::CaseInsensitive) == 0) ma = true;
        if (ma) continue;
        for (const QString& prikaz : platform::db::changeTrackingSchema(provider, t))
            conn.execute(prikaz);
    }
}

// 8 -> 9: on PostgreSQL the triggers mark a pending row's searched texts as Null (a new row gets
// them), so that a search takes its candidates, pending rows among them, from one table; Null
// values are stored as "" instead, and the rows pending now are marked.
void Verzia9(Connection& conn) {
    for (const auto& t : odvodene::Definicie()) platform::db::markPendingTexts(conn, t);
}

// Step k brings version k + 1 to version k + 2.
const std::function<void(Connection&)> kKroky[] = {Verzia2, Verzia3, Verzia4, Verzia5,
                                                   Verzia6, Verzia7, Verzia8, Verzia9};
static_assert(std::size(kKroky) == kAktualna - 1, "one step per version");

// The first version whose derived rows are right in every register that has it.
constexpr int kSpravneOdvodene = 8;

int CitajVerziu(Connection& conn) {
    if (!MaTabulku(conn)) return 1;
    const auto rs = conn.query(QStringLiteral("SELECT MAX(VERZIA) FROM VERZIA_SCHEMY"));
    const QVariant v = rs.isEmpty() ? QVariant() : rs.value(0, 0);
    return v.isValid() && !v.isNull() ? v.toInt() : 1;
}

[[noreturn]] void Novsia(int verzia) {
    throw AppError(platform::db::DB_E_ERRORSINCOMMAND,
                   QStringLiteral("Databázu aplikácie už upravila novšia verzia programu Ozar "
                                  "(verzia databázy %1, tento program pozná verziu %2).\n"
                                  "Nainštalujte na tento počítač novšiu verziu programu.")
                       .arg(verzia)
                       .arg(kAktualna),
                   QStringLiteral("Ozar"));
}

}  // namespace

int Verzia(Connection& conn) {
    return CitajVerziu(conn);
}

void Aktualizuj(Connection& conn, const Priebeh& priebeh) {
    const auto oznam = [&](int hotovo, int celkom, const QString& text) {
        if (priebeh) priebeh(hotovo, celkom, text);
    };
    int verzia = CitajVerziu(conn);
    if (verzia > kAktualna) Novsia(verzia);
    if (verzia < kAktualna) {
        // Every step in one transaction that holds the register against other workstations'
        // writes: a failure, a cancel or a kill leaves the register at the version it had.
        platform::db::Transaction t(conn, platform::db::Transaction::Exclusive);
        // Another workstation may have upgraded it while this one waited for the register.
        verzia = CitajVerziu(conn);
        const int povodna = verzia;
        try {
            for (; verzia < kAktualna; ++verzia) {
                oznam(verzia - povodna, kAktualna - povodna,
                      QStringLiteral("Úprava na verziu %1").arg(verzia + 1));
                kKroky[verzia - 1](conn);
            }
            if (povodna < kSpravneOdvodene) {
                odvodene::ObnovVsetky(conn, [&](qint64 hotovo, qint64 celkom) {
                    oznam(static_cast<int>(hotovo), static_cast<int>(celkom),
                          QStringLiteral("Položky zoznamov a vyhľadávania"));
                });
                for (const auto& d : odvodene::Definicie()) platform::db::analyzeDerived(conn, d);
            }
            if (povodna < kAktualna)
                conn.execute(QStringLiteral("UPDATE VERZIA_SCHEMY SET VERZIA = ?"), {kAktualna});
            t.commit();
        } catch (const AppError& e) {
            QString text = QStringLiteral(
                               "Databázu aplikácie sa nepodarilo upraviť na verziu %1; "
                               "zostala vo verzii %2.")
                               .arg(kAktualna)
                               .arg(povodna);
            if (conn.provider() == platform::db::Provider::PostgreSQL)
                text += QStringLiteral(
                    " Prvé prihlásenie po inštalácii novej verzie programu "
                    "musí urobiť vlastník tabuliek databázy.");
            throw AppError(e.number(), text + QLatin1Char('\n') + e.description(), e.source());
        }
    }
    if (verzia > kAktualna) Novsia(verzia);
}

QStringList DoplnMena(Connection& conn) {
    // Cheap when nothing is missing: HESLA holds a handful of rows.
    if (conn.query(QStringLiteral("SELECT 1 FROM HESLA WHERE MenoFold IS NULL AND Meno IS NOT "
                                  "NULL LIMIT 1"))
            .isEmpty())
        return {};
    return DoplnKluceMien(conn);
}

}  // namespace verzia_schemy
