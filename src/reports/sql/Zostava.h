#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Rowset.h"

// The report query of a stored definition and its confined run; no widget here (the prompts
// are asked by the caller, see reports/sql/VyzvyZostavy.h).
//
// A report query is Jet-dialect SQL with ? markers and the values bound to them, in order:
// every answer typed at a "<?>" prompt is a parameter, never text of the SQL. Use:
//
//     const DefiniciaDotazu d = CitajDefiniciu(conn, idtz);
//     QStringList odpovede;                       // one per prompt, asked by the window
//     for (const Vyzva& v : VyzvyDotazu(d)) odpovede << ...;
//     Rowset rs = OtvorDotazZostavy(conn, ZostavDotaz(d, odpovede));  // each throws AppError
//     ... columns are found by alias (Rowset lookups disregard case)
namespace zostavy {

struct DotazZostavy {
    QString sql;  // Jet dialect, ? for each parameter
    QVariantList parametre;
};

// The columns of a TLAC row that the builder reads. Null is an invalid QVariant.
struct DefiniciaDotazu {
    QVariant zaklad, tabulka, kriterium, triedenie;
    bool uprava = true;
};

// The column whose value a "<?>" prompt asks for, as the definition writes it (trimmed).
struct Vyzva {
    QString tabulka, stlpec;
};

// The TLAC row IDTZ. AppError DB_E_NOCURRENTRECORD when there is none.
DefiniciaDotazu CitajDefiniciu(platform::db::Connection& conn, qint32 IDTZ);

// The prompts the definition asks, in the order they are asked: a designer report one for each
// criterion record whose condition holds "<?>" (its answer stands for every "<?>" of it, an empty
// answer drops the record), an imported report one for each "<?>" of its criteria text (none
// when the text begins with "<?>"). Raises AppError for a malformed definition (a short record,
// a column without ".", a refused fragment), before anything is asked.
std::vector<Vyzva> VyzvyDotazu(const DefiniciaDotazu& definicia);

// The report query with the answers to VyzvyDotazu's prompts, one each, in the same order; each
// answer is bound at the place of its own prompt. Raises AppError as VyzvyDotazu does, and for
// an answer that is no date where the condition writes a date literal (13).
DotazZostavy ZostavDotaz(const DefiniciaDotazu& definicia, const QStringList& odpovede);

// Time limit of one report query.
inline constexpr int LimitZostavyMs = 60000;
// The most rows a report query may return (far above any real report; a cross join of the
// register's tables would otherwise fill the memory until the time limit).
inline constexpr int MaxRiadkovZostavy = 1000000;
// The most data a report query may return, its texts counted in UTF-8 (far above any real
// report; within the row bound, rows of long texts repeated would fill the memory).
inline constexpr qint64 MaxBajtovZostavy = qint64(256) * 1024 * 1024;
// The PostgreSQL role under which report queries run (created by the schema).
inline const QString RolaZostav = QStringLiteral("ozar_zostavy");

// Translates the query for the connection's engine and runs it confined to reading PODN, PREV,
// ROZH and CISELNIK within the time limit, reading at most maxRiadkov rows and maxBajtov bytes
// (0: no bound; bytes counted as Confinement::maxBytes counts them). Raises AppError:
// ChybaZostavy (JetSql.h) for a query that is refused before it runs (also recorded in
// error.log, location "GF2"), DB_E_CANCELED when the time limit ended it, 7 when it has more
// rows or bytes than the bound (the reading stops there), the engine's number otherwise. Every
// description begins with a Slovak sentence; the engine's own text follows on the next line.
platform::db::Rowset OtvorDotazZostavy(platform::db::Connection& conn, const DotazZostavy& dotaz,
                                       int limitMs = LimitZostavyMs,
                                       int maxRiadkov = MaxRiadkovZostavy,
                                       qint64 maxBajtov = MaxBajtovZostavy);

// Twips and millimetres of the layout grids, rounded half to even; AppError 6 (overflow) when
// the result leaves the 32-bit range.
double TwipNaMm(qint32 twip);
qint32 MmNaTwip(double mm);

}  // namespace zostavy
