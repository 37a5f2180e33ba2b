/*
 * Converts between column values and the fixed-width texts of masked date and time boxes. Writing
 * to a box first reduces the value to a QTime or QDate, whatever type the column delivered, and
 * then formats it with padded digits. Reading compares the text with the untouched mask before
 * anything else, so an empty box is never treated as a malformed entry.
 */
#include "core/lists/Masky.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include "core/services/Sluzby.h"
#include "platform/ui/MaskBox.h"
#include "platform/ui/MessageService.h"

namespace {

// Pads to two digits with a leading zero, since the mask has a fixed place for each digit: 7 gives
// "07", 12 stays "12".
QString Dve(int cislo) {
    return QStringLiteral("%1").arg(cislo, 2, 10, QLatin1Char('0'));
}

// A time of a column value; invalid when the value holds none.
QTime CasZHodnoty(const QVariant& hodnota) {
    if (hodnota.isNull()) return {};
    switch (hodnota.typeId()) {
        case QMetaType::QTime:
            return hodnota.toTime();
        case QMetaType::QDateTime:
            return hodnota.toDateTime().time();
        case QMetaType::QDate:
            // A date without a time counts as midnight, so the box shows 00:00 instead of being
            // emptied.
            return hodnota.toDate().isValid() ? QTime(0, 0) : QTime();
        case QMetaType::QString: {
            const QString text = hodnota.toString().trimmed();
            // The whole text has to fit a format: "8:05:30" fails "H:mm" because of the seconds
            // left over and is taken by "H:mm:ss".
            for (const char* format : {"H:mm", "H:mm:ss", "HH:mm", "HH:mm:ss"}) {
                const QTime cas = QTime::fromString(text, QLatin1String(format));
                if (cas.isValid()) return cas;
            }
            return {};
        }
        default:
            return {};
    }
}

QDate DatumZHodnoty(const QVariant& hodnota) {
    if (hodnota.isNull()) return {};
    switch (hodnota.typeId()) {
        case QMetaType::QDate:
            return hodnota.toDate();
        case QMetaType::QDateTime:
            return hodnota.toDateTime().date();
        case QMetaType::QString:
            // Text from a column is read year first, as "2024-03-05", not in the day-first order
            // of the boxes.
            return QDate::fromString(hodnota.toString().trimmed(), Qt::ISODate);
        default:
            return {};
    }
}

}  // namespace

QDate DatumZTextu(const QString& text) {
    static const QRegularExpression vzor(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4})$"));
    const QRegularExpressionMatch zhoda = vzor.match(text);
    if (!zhoda.hasMatch()) return {};
    // QDate refuses the 31st of February, month 13 and year 0 by itself.
    return QDate(zhoda.captured(3).toInt(), zhoda.captured(2).toInt(), zhoda.captured(1).toInt());
}

bool KontrolaDatumu(platform::ui::MaskBox* box, const QString& sprava) {
    const QString text = box->maskedText();
    // A half-filled box such as "05-03-____" is neither the empty mask nor a date, so it gets the
    // message.
    if (text == kPrazdnyDatum || DatumZTextu(text).isValid()) return true;
    KurzorCakaj(false);
    platform::ui::msgBox(sprava, platform::ui::MsgIcon::Critical);
    return false;
}

QVariant CasZMasky(platform::ui::MaskBox* box) {
    const QString text = box->maskedText();
    if (text == kPrazdnyCas) return QVariant();
    // The database layer stores "hh:mm" as a time; anything else it refuses.
    return text;
}

void CasDoMasky(const QVariant& hodnota, platform::ui::MaskBox* box) {
    const QTime cas = CasZHodnoty(hodnota);
    // Seconds are dropped: 08:30:45 is shown as "08:30".
    box->setMaskedText(cas.isValid() ? Dve(cas.hour()) + u':' + Dve(cas.minute()) : kPrazdnyCas);
}

void DatumDoMasky(const QVariant& hodnota, platform::ui::MaskBox* box) {
    const QDate datum = DatumZHodnoty(hodnota);
    // QDate also accepts years before 1, which the four digits of the mask cannot show.
    if (!datum.isValid() || datum.year() < 1) return;
    box->setMaskedText(Dve(datum.day()) + u'-' + Dve(datum.month()) + u'-' +
                       QStringLiteral("%1").arg(datum.year(), 4, 10, QLatin1Char('0')));
}
