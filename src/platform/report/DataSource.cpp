/*
 * Finds columns by name and turns values into printed text, choosing the form by the type a value
 * holds. Dates go through shortDate() whether they stand alone or with a time, so they look the
 * same everywhere.
 */
#include "platform/report/DataSource.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace platform::report {

namespace {
const QLocale& slovak() {
    static const QLocale locale = [] {
        QLocale l(QLocale::Slovak, QLocale::Slovakia);
        // Thousands are not grouped: 1234.5 prints as 1234,5.
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}
}  // namespace

int DataSource::columnIndex(const QString& name) const {
    const int count = columnCount();
    // With duplicate names the leftmost column wins.
    for (int c = 0; c < count; ++c)
        if (columnName(c).compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// Day and month are not padded: 5 March 2024 gives 5.3.2024. An invalid date gives an empty
// string.
QString shortDate(const QDate& date) {
    return date.isValid()
               ? QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year())
               : QString();
}

QString displayText(const QVariant& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::QDate:
            return shortDate(value.toDate());
        case QMetaType::QTime:
            return value.toTime().toString(QStringLiteral("H:mm:ss"));
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            return shortDate(dt.date()) + QLatin1Char(' ') +
                   dt.time().toString(QStringLiteral("H:mm:ss"));
        }
        case QMetaType::Double:
        case QMetaType::Float:
            // Fifteen significant digits hide the binary rounding of a double: 0.1 + 0.2 prints as
            // 0,3.
            return slovak().toString(value.toDouble(), 'g', 15);
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("Áno") : QStringLiteral("Nie");
        default:
            return value.toString();
    }
}

}  // namespace platform::report
