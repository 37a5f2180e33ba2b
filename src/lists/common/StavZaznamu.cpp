/*
 * Turns raw database values into a row state and into cell text, with Null tested first in both
 * functions.
 */
#include "lists/common/StavZaznamu.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace zoznamy {

StavZaznamu StavZHodnoty(const QVariant& stav) {
    if (stav.isNull()) return StavZaznamu::Zruseny;
    const QString text = stav.toString();
    if (text == QLatin1String("1")) return StavZaznamu::Aktivny;
    if (text.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0) return StavZaznamu::Prevedeny;
    return StavZaznamu::Zruseny;
}

QString TextBunky(const QVariant& hodnota) {
    if (hodnota.isNull()) return QString();
    switch (hodnota.typeId()) {
        // NastavPrimFlex compares this text with "True" to decide on the pencil, so the word must
        // stay the same in both places.
        case QMetaType::Bool:
            return hodnota.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QDate:
            return QLocale().toString(hodnota.toDate(), QLocale::ShortFormat);
        // Times keep a fixed 24-hour form, 7:05 giving "07:05", while dates follow the default
        // locale.
        case QMetaType::QTime:
            return hodnota.toTime().toString(QStringLiteral("HH:mm"));
        default:
            return hodnota.toString();
    }
}

}  // namespace zoznamy
