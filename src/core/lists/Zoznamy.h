#pragma once

#include <QString>
#include <QVariantList>

#include "core/lists/KluceNajprv.h"
#include "core/lists/PocetPoCastiach.h"
#include "platform/db/Rowset.h"
#include "platform/ui/PanelStatusBar.h"

class QWidget;

// Opens a list on ConnGlob with the row limit PocetTab.
//  dotaz:   the query without the word SELECT: select list, FROM and any WHERE / ORDER BY; it
//           runs as written on both engines (a list that must not repeat a row picks its ids
//           in a subquery: SELECT DISTINCT would refuse an ORDER BY on a column it does not
//           select, and would merge rows that only look alike).
//  hodnoty: the values of the query's `?` markers, in order; bound to every statement run here.
// Writes the record counts into panels 2 and 1 of stavovyRiadok and, when ZobrazCas is on, the
// query time into panel 1 of the main window's status bar. Errors are reported here; the rowset
// is then left closed, which the callers read as an empty list. okno is not used.
// dotazPoctu: the list's own count statement with the same values (zoznamy::Dotaz::pocet),
// used wherever the count runs apart from the limited list (below); empty: derived from dotaz.
// prechod, prechodHodnoty: the list's first rows read along its order's key index first
// (zoznamy::Dotaz::prechod); taken when it gives more rows than the limit, the count (if shown)
// then read apart.
// pocetPoCastiach: the count apart in parts (zoznamy::Dotaz::pocetPoCastiach), read at once on
// SQLite (zoznamy::Spocitaj).
// kluceNajprv: the same list read keys first (zoznamy::Dotaz::kluceNajprv), with the same
// values; where given, the rows are read through it.
void OtvorRS(const QString& dotaz, const QVariantList& hodnoty,
             platform::ui::PanelStatusBar* stavovyRiadok, platform::db::Rowset& rs, QWidget* okno,
             const QString& dotazPoctu = QString(), const QString& prechod = QString(),
             const QVariantList& prechodHodnoty = {},
             const zoznamy::PocetPoCastiach& pocetPoCastiach = {},
             const zoznamy::KluceNajprv& kluceNajprv = {});

namespace zoznamy {

// The statements OtvorRS runs, exposed for tests. Where the list is offered read keys first
// (kluceNajprv), its rows are read that way.
// The list with at most `limit` rows.
QString DotazSLimitom(const QString& dotaz, int limit, const KluceNajprv& kluceNajprv = {});
// The list with at most `limit` rows and, in front of its own columns, the number of rows of
// the whole list (kStlpecPoctu) in every row: one statement in place of the count and the list.
// Empty where the two statements serve better: a query without typed values to search for
// (`hodnoty` empty) or without a WHERE condition, or one whose select list begins with DISTINCT
// or ALL and so cannot take the column.
inline const QString kStlpecPoctu = QStringLiteral("OZAR_POCET_CELKOM");
QString DotazSPoctom(const QString& dotaz, const QVariantList& hodnoty, int limit,
                     const KluceNajprv& kluceNajprv = {});
// The rows of DotazSPoctom without the count column; pocet := the count (0 for no row).
platform::db::Rowset BezPoctu(platform::db::Rowset spolu, qint64& pocet);
// The number of rows of the whole list; a final ORDER BY is left out, it only costs time.
QString DotazPocet(const QString& dotaz);
// The query time as the status bar shows it: seconds with two decimals and " s".
QString TextCasu(double sekundy);

}  // namespace zoznamy
