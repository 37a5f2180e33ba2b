#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/Rowset.h"

// The report query of a stored definition and its confined run.
//
// A report query is Jet-dialect SQL with ? markers and the values bound to them, in order:
// every answer typed at a "<?>" prompt is a parameter, never text of the SQL. Use:
//
//     if (auto dotaz = zostavy::VytvorSQLZostavy(idtz)) {          // asks the prompts
//         Rowset rs = zostavy::OtvorDotazZostavy(*ConnGlob, *dotaz);  // throws AppError
//         ... columns are found by alias (Rowset lookups disregard case)
//     }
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

// Builds the report query of the TLAC row IDTZ on ConnGlob, asking each "<?>" prompt through the
// message service's input box (title "Tlač zostavy"). Any failure (no such row, a short record,
// a refused fragment, an answer that is no date where a date is written) is reported with
// HlasenieChyby("STANDARD", "GF1") and yields nothing.
std::optional<DotazZostavy> VytvorSQLZostavy(qint32 IDTZ);

// The same from the row's values; raises AppError instead of reporting.
DotazZostavy ZostavDotaz(const DefiniciaDotazu& definicia);

// Time limit of one report query.
inline constexpr int LimitZostavyMs = 60000;
// The PostgreSQL role under which report queries run (created by the schema).
inline const QString RolaZostav = QStringLiteral("ozar_zostavy");

// Translates the query for the connection's engine and runs it confined to reading PODN, PREV,
// ROZH and CISELNIK within the time limit. Raises AppError: ChybaZostavy (JetSql.h) for a query
// that is refused before it runs (also recorded in error.log, location "GF2"), DB_E_CANCELED
// when the time limit ended it, the engine's error otherwise; descriptions are Slovak where
// they are ours.
platform::db::Rowset OtvorDotazZostavy(platform::db::Connection& conn, const DotazZostavy& dotaz,
                                       int limitMs = LimitZostavyMs);

// Twips and millimetres of the layout grids, rounded half to even; AppError 6 (overflow) when
// the result leaves the 32-bit range.
double TwipNaMm(qint32 twip);
qint32 MmNaTwip(double mm);

}  // namespace zostavy
