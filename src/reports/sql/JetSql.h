#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

#include "platform/db/Connection.h"

// The SQL of report definitions is kept in the Jet dialect (it is the exchange format of the
// definition files). At run time it is translated for the engine in use by a parser that knows
// a closed list of constructs; everything else is refused with AppError ChybaZostavy and a
// Slovak description, never passed through. What is accepted:
//
//   SELECT [DISTINCT] [TOP n] items FROM tables [WHERE condition] [ORDER BY keys]
//   items: expressions [AS alias], *, TABLE.*; tables: PODN, PREV, ROZH, CISELNIK [AS alias],
//   joined by [INNER|LEFT|RIGHT] JOIN ... ON or by commas, in parentheses;
//   'text' and "text" literals, numbers, #date# literals, True, False, Null, ? parameters
//   (only when the caller allows them), TABLE.COLUMN and [name] columns of the four tables;
//   + - * / Mod &, = <> < > <= >=, [Not] Like, Is [Not] Null, [Not] In (list | subquery),
//   [Not] Between .. And .., Exists (subquery), Not, And, Or; the functions Date, Now, Time,
//   Year, Month, Day, Hour, Minute, Second, UCase, LCase, Len, Left, Right, Mid, Trim, LTrim,
//   RTrim, InStr, IIf, IsNull and Nz.
//
// Jet's meaning holds on both engines: text comparisons disregard letter case (also for
// Slovak letters), Like has Jet's patterns (% _ [abc] [!abc]), Null sorts first in ascending
// order, aliases come back spelled as written. TOP n returns the first n rows (rows tied with
// the last one are not added).
namespace zostavy {

// Number of the refusal (a statement the engine would not run).
inline constexpr qint32 ChybaZostavy = -2147217900;

// Far above what a designer writes, far below what exhausts the stack of the translation:
// deeper nesting (parentheses, Not, signs, functions, subqueries, tables in parentheses) is
// refused, and so are longer chains (And, Or, &, +, joins), which make the tree that the
// translation walks as high. (An engine may refuse less deep queries itself: SQLite's parser
// holds about a hundred open constructs; that refusal is told in Slovak by OtvorDotazZostavy.)
inline constexpr int MaxVnorenie = 64;
inline constexpr int MaxHlbkaVyrazu = 200;
// The longest translated query; also bounds the work of translating any text.
inline constexpr int MaxDlzkaDotazu = 1024 * 1024;

struct JetToken {
    enum Kind { Word, Bracket, String, Date, Number, Op, Param, Placeholder, End };
    Kind kind = End;
    QString text;  // Word/Number/Op: as written; Bracket/String/Date: the content, unescaped
    int start = 0;
    int length = 0;
};

// Splits Jet text into tokens. Refuses (ChybaZostavy) ";", comments, named parameters
// (":x", "@x", "$1"), characters outside the dialect, unclosed literals, and "?" unless
// allowParams. "<?>" outside literals is a Placeholder token.
std::vector<JetToken> JetTokeny(const QString& text, bool allowParams);

// The text of a Jet string literal with this content.
QString JetRetazec(const QString& content);

// A value parsed from a date literal's content or a typed date: d.M.yyyy, yyyy-MM-dd,
// M/d/yyyy, each optionally with a time H:mm[:ss] [AM|PM], or a time alone. Invalid
// QVariant when it is none of these. Dates come back as QDate, times as QTime, both as
// QDateTime.
QVariant JetDatum(const QString& text);

// A number as the program shows it: an optional sign, digits, optionally split in groups of
// three by spaces, and a decimal part after a comma or a point ("16,5", "-1 250", "16.5").
// A whole number comes back as qlonglong, any other as double; an invalid QVariant when the
// text is none of these.
QVariant JetCislo(const QString& text);

// A text as a message quotes it: one longer than najviac characters (enough for any name, date
// or answer a clerk writes) is cut, "…" at the cut.
QString TextDoHlasenia(const QString& text, qsizetype najviac = 80);

// An engine's query: SQL and its parameters in order.
struct PrelozenyDotaz {
    QString sql;
    QVariantList parametre;
};

// Translates one Jet SELECT with ? parameters (their values in order) for the engine. Each value
// is bound at the place of its own ? whatever the order in which the translation was built.
// With maxRiadkov > 0 the query returns at most maxRiadkov + 1 rows (TOP n within the bound
// stays as written), so that the caller sees that the bound is passed without reading more.
PrelozenyDotaz PrelozJet(const QString& jet, const QVariantList& parametre,
                         platform::db::Provider provider, int maxRiadkov = 0);

// The engine's query from a text whose parameters are written $n (n the index into hodnoty,
// outside quotes): each marker becomes ? and the values follow in the markers' text order.
PrelozenyDotaz PoradieParametrov(const QString& sql, const QVariantList& hodnoty);

}  // namespace zostavy
