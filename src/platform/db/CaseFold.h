#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform::db {

// The case fold of names compared without regard to case: the text SQL's FOLDCASE gives on
// both engines, for comparisons made in the program itself.
QString foldCase(QStringView text);

// The folded copy that the substring indexes hold: every character case-folded as JETLIKE
// folds it, then without its accent ("Štúrova" -> "sturova"), one character for one, so that
// a value JETLIKE accepts always holds the folded runs of the pattern (likePrefilter).
QString searchFold(QStringView text);

// A LIKE pattern over searchFold texts that every value matching the JETLIKE pattern matches
// (a necessary condition, for an index to narrow the rows before JETLIKE decides): literal runs
// folded, "%" for "%", "_" for "_" and for any class whose members do not fold alike. "" when
// the pattern is malformed or has no run of three characters an index could use.
QString likePrefilter(QStringView jetPattern);

// The same necessary condition as an FTS5 query over a trigram index: every three characters of
// every literal run of the LIKE pattern, each a quoted term, all of which a row must hold. The
// index answers it alone, without reading each candidate's text as its LIKE does (JETLIKE
// decides afterwards anyway). "" when no run has three characters.
QString trigramQuery(QStringView likePattern);

// The key of a text in Slovak order (COLLATE SK) as bytes whose binary order is that order;
// an empty text's key is not empty, so that a Null stored as an empty key sorts before it.
QByteArray slovakSortKeyBytes(QStringView text);

}  // namespace platform::db
