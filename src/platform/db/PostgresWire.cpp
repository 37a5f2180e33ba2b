/*
 * Carries statements, values and results across libpq's text format in both directions. Outbound,
 * numberMarkers rewrites the SQL in one left-to-right scan that copies quoted text and comments
 * whole, and Parameters turns the values into text plus an array of pointers into that text.
 * Inbound, kindOfType maps a column's type OID to a Kind, and valueOf parses the cell text by that
 * Kind. The order of the values is what ties them to $1, $2 and so on, and the pointers hold only
 * while the Parameters object lives.
 */
#include "PostgresWire.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform::db::pg {

namespace {

bool isIdentifierChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end of a dollar-quoted constant's opening tag ($$ or $tag$) that starts at i, or -1.
qsizetype dollarTagEnd(const QString& sql, qsizetype i) {
    // A digit cannot start a tag, so "$1" gives -1 and stays plain text, while "$$" at 0 gives 2
    // and "$a1$" gives 4.
    qsizetype j = i + 1;
    if (j < sql.size() && (sql[j].isLetter() || sql[j] == u'_')) {
        while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
    }
    return j < sql.size() && sql[j] == u'$' ? j + 1 : -1;
}

}  // namespace

// Markers are numbered in the order they appear: "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND
// b = '?' AND c = $2" with markers 2. An unclosed quote, comment or dollar constant runs to the
// end of the text, so a ? behind it is not counted.
NumberedStatement numberMarkers(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    int markers = 0;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Copies sql[i, end) unchanged and moves past it.
    const auto copyTo = [&](qsizetype end) {
        out.append(QStringView(sql).mid(i, end - i));
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        // PostgreSQL allows $ inside a name, so a $ right after a name character must not open a
        // dollar-quoted constant. Otherwise the markers behind a name such as a$b$ could be
        // swallowed.
        const bool tokenStart = i == 0 || !isIdentifierChar(sql[i - 1]);
        if (c == u'?') {
            out += u'$' + QString::number(++markers);
            ++i;
        } else if (c == u'\'' || c == u'"') {
            // A string constant or a quoted name; a doubled quote stays inside. E'...' takes a
            // backslash before any character, the quote included.
            const bool escapes = c == u'\'' && i > 0 &&
                                 (sql[i - 1] == u'E' || sql[i - 1] == u'e') &&
                                 (i == 1 || !isIdentifierChar(sql[i - 2]));
            qsizetype j = i + 1;
            while (j < n) {
                if (escapes && sql[j] == u'\\') {
                    // The skipped pair may end past the text when the backslash is the last
                    // character, which is why the copy below is capped at n.
                    j += 2;
                } else if (sql[j] == c) {
                    // In 'it''s' the two middle quotes are taken as a pair and the scan goes on; a
                    // single quote ends the constant.
                    if (j + 1 < n && sql[j + 1] == c)
                        j += 2;
                    else
                        break;
                } else {
                    ++j;
                }
            }
            copyTo(std::min(j + 1, n));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            // The newline is left for the next turn of the loop, which copies it as an ordinary
            // character.
            copyTo(end < 0 ? n : end);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // Block comments nest.
            qsizetype j = i + 2;
            int depth = 1;
            while (j < n && depth > 0) {
                if (sql[j] == u'/' && j + 1 < n && sql[j + 1] == u'*') {
                    ++depth;
                    j += 2;
                } else if (sql[j] == u'*' && j + 1 < n && sql[j + 1] == u'/') {
                    --depth;
                    j += 2;
                } else {
                    ++j;
                }
            }
            copyTo(j);
        } else if (c == u'$' && tokenStart && dollarTagEnd(sql, i) > 0) {
            const qsizetype open = dollarTagEnd(sql, i);
            const QStringView tag = QStringView(sql).mid(i, open - i);
            // The search starts after the opening tag so that it cannot find that tag itself. The
            // closing tag must be identical, so $b$ inside $a$...$a$ is just content.
            const qsizetype close = sql.indexOf(tag, open);
            copyTo(close < 0 ? n : close + tag.size());
        } else {
            ++i;
            out += c;
        }
    }
    return {out.toUtf8(), markers};
}

// Works in two passes: first the text of every value, then the pointers, once texts_ no longer
// changes. Both vectors keep one entry per value, in the order of the markers.
Parameters::Parameters(const QVariantList& values) {
    texts_.reserve(values.size());
    pointers_.reserve(values.size());
    // A null byte array is Null, as the Qt driver wrote it.
    const auto isNull = [](const QVariant& value) {
        return !value.isValid() || value.isNull() ||
               (value.typeId() == QMetaType::QByteArray &&
                static_cast<const QByteArray*>(value.constData())->isNull());
    };
    for (const QVariant& value : values) {
        if (isNull(value)) {
            // A placeholder keeps texts_[i] in step with values[i]; the second pass tests the
            // value again and gives it a null pointer.
            texts_.emplace_back();
            continue;
        }
        switch (value.typeId()) {
            case QMetaType::QString:
                texts_.push_back(static_cast<const QString*>(value.constData())->toUtf8());
                break;
            case QMetaType::QDate:
                texts_.push_back(value.toDate().toString(Qt::ISODate).toLatin1());
                break;
            case QMetaType::QTime:
                texts_.push_back(QLocale::c().toString(value.toTime(), u"hh:mm:ss.zzz").toLatin1());
                break;
            // Converted to UTC before formatting, because the text ends in a literal Z: 14:30 at
            // two hours ahead of UTC is sent as 12:30:00.000Z.
            case QMetaType::QDateTime:
                texts_.push_back(
                    QLocale::c()
                        .toString(value.toDateTime().toUTC(), u"yyyy-MM-ddThh:mm:ss.zzz'Z'")
                        .toLatin1());
                break;
            case QMetaType::Bool:
                texts_.emplace_back(value.toBool() ? "true" : "false");
                break;
            case QMetaType::QByteArray:
                // The bytes 01 FF become \x01ff; an empty but non-null array becomes \x alone,
                // which is an empty bytea and not Null.
                texts_.push_back("\\x" + value.toByteArray().toHex());
                break;
            case QMetaType::Float:
            case QMetaType::Double: {
                const double d = value.toDouble();
                // NaN and the infinities are spelled out in the words valueOf also recognises,
                // instead of relying on Qt's own spelling of them.
                if (std::isnan(d))
                    texts_.emplace_back("NaN");
                else if (std::isinf(d))
                    texts_.emplace_back(d < 0 ? "-Infinity" : "Infinity");
                else
                    texts_.push_back(value.toString().toLatin1());
                break;
            }
            default:
                texts_.push_back(value.toString().toUtf8());
                break;
        }
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        // An empty text is "", never Null: the QByteArray of it may have no data of its own.
        pointers_.push_back(isNull(value)        ? nullptr
                            : texts_[i].isNull() ? ""
                                                 : texts_[i].constData());
    }
}

// The numbers are PostgreSQL's fixed OIDs of built-in types. Types without a case, such as enums
// and other user-defined ones, fall to Text, so their values reach the caller as the server wrote
// them. A numeric goes through double, so digits beyond double's precision are rounded.
Kind kindOfType(unsigned typeOid) {
    switch (typeOid) {
        case 16:  // bool
            return Kind::Bool;
        case 20:  // int8
            return Kind::LongLong;
        case 21:    // int2
        case 23:    // int4
        case 24:    // regproc
        case 28:    // xid
        case 29:    // cid
        case 2278:  // void, which the Qt driver took for oid (26, which reads as text)
            return Kind::Int;
        case 700:   // float4
        case 701:   // float8
        case 1700:  // numeric
            return Kind::Double;
        case 702:   // abstime
        case 703:   // reltime
        case 1082:  // date
            return Kind::Date;
        case 1083:  // time
        case 1266:  // timetz
            return Kind::Time;
        case 1114:  // timestamp
        case 1184:  // timestamptz
            return Kind::DateTime;
        case 17:  // bytea
            return Kind::Bytes;
        default:
            return Kind::Text;
    }
}

// The text must end in a zero byte even though length is given: the Int, Double and Bytes cases
// pass it to functions that look for that byte. A null cell has to be handled by the caller, since
// the text is read without a check.
QVariant valueOf(Kind kind, const char* text, int length, Unescape unescape) {
    switch (kind) {
        case Kind::Text:
            return QString::fromUtf8(text, length);
        case Kind::Bool:
            return QVariant(text[0] == 't');
        case Kind::Int:
            // atoi yields 0 for empty text, so an empty value of a column mapped to Int reads as
            // 0.
            return QVariant(std::atoi(text));
        case Kind::LongLong: {
            // fromRawData wraps the caller's buffer without copying it, which is enough because
            // the bytes are parsed before returning.
            const QByteArray digits = QByteArray::fromRawData(text, length);
            if (text[0] == '-') return QVariant(digits.toLongLong());
            return QVariant(digits.toULongLong());
        }
        case Kind::Double: {
            bool ok = false;
            double d = QByteArray::fromRawData(text, length).toDouble(&ok);
            if (!ok) {
                if (qstricmp(text, "NaN") == 0)
                    d = std::nan("");
                else if (qstricmp(text, "Infinity") == 0)
                    d = HUGE_VAL;
                else if (qstricmp(text, "-Infinity") == 0)
                    d = -HUGE_VAL;
                else
                    return QVariant();
            }
            return QVariant(d);
        }
        case Kind::Date:
            return QVariant(QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate));
        case Kind::Time:
            return QVariant(QTime::fromString(QString::fromLatin1(text, length), Qt::ISODate));
        case Kind::DateTime: {
            // "yyyy-MM-dd hh:mm:ss[.f][+hh]": an offset of hours alone gets its minutes.
            QString s = QString::fromLatin1(text, length);
            // Keeps the index below in range and turns short special values such as "infinity" (8
            // characters) into a null QDateTime.
            if (s.size() < 10) return QVariant(QDateTime());
            // In "2024-05-01 12:00:00+02" the third character from the end is the +, so the text
            // becomes "...+02:00". With "+05:30" or with no offset that character is a colon and
            // the text stays as it is.
            const QChar sign = s[s.size() - 3];
            if (sign == u'-' || sign == u'+') s += QStringLiteral(":00");
            // Text without an offset is parsed as local time already, so toLocalTime changes only
            // values that carried one.
            return QVariant(QDateTime::fromString(s, Qt::ISODate).toLocalTime());
        }
        case Kind::Bytes:
            return QVariant(unescape(text));
    }
    return QVariant();
}

}  // namespace platform::db::pg
