#pragma once

// What a statement, its values and its results look like between the program and a PostgreSQL
// server in libpq's text format. Apart from the connection, so that each rule is tested alone.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace platform::db::pg {

// A statement with its `?` markers numbered $1, $2, ... in UTF-8, and how many there are. A
// marker is any `?` outside a string constant ('...', E'...', $tag$...$tag$), a quoted name and a
// comment, as SQLite reads it: so PostgreSQL's operators that contain `?` (jsonb's `?|`, the
// geometric `?-`) are markers too, and the program writes their functions instead.
struct NumberedStatement {
    QByteArray text;
    int markers = 0;
};
NumberedStatement numberMarkers(const QString& sql);

// The values of a statement's markers in libpq's text format, a null value as a null pointer.
// Each value means what it meant in the literal the Qt driver wrote for it: a text as it is, a
// date "yyyy-MM-dd", a time "hh:mm:ss.zzz", a date and time as UTC, a Yes/No "true"/"false", a
// byte array as bytea's hex, a number in the shortest form that reads back the same. The server
// reads each as the type the statement gives its marker.
class Parameters {
public:
    // values: already checked and converted for the server (Connection's one conversion).
    explicit Parameters(const QVariantList& values);
    int count() const { return static_cast<int>(pointers_.size()); }
    const char* const* values() const { return pointers_.data(); }

private:
    std::vector<QByteArray> texts_;
    std::vector<const char*> pointers_;
};

// How a result column of this type reads, as the Qt driver read it: the program's code expects
// these kinds.
enum class Kind : unsigned char {
    Text,      // QString (every type not named below)
    Bool,      // bool
    Int,       // int: int2, int4
    LongLong,  // bigint: qlonglong when negative, qulonglong otherwise
    Double,    // double: float4, float8, numeric
    Date,      // QDate
    Time,      // QTime: time, timetz
    DateTime,  // QDateTime in local time: timestamp, timestamptz
    Bytes,     // QByteArray: bytea
};
Kind kindOfType(unsigned typeOid);

// A non-null value of a column that is no Text. bytea: unescape decodes the server's text
// (libpq's PQunescapeBytea, passed in so that this file needs no library).
using Unescape = QByteArray (*)(const char* text);
QVariant valueOf(Kind kind, const char* text, int length, Unescape unescape);

}  // namespace platform::db::pg
