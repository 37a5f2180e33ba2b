/*
 * Turns values from a DOS table into what the register stores, and generates and continues
 * establishment codes. The text conversions first bring a value to raw bytes with bajty and then
 * map them through one lookup table in preved, which is filled on first use. The time and date
 * conversions answer Null for whatever they cannot accept, while DalsieC throws. NasledujuciKod
 * and DalsieC belong together: the first finds the number to go on from, the second formats it.
 */
#include "Konverzie.h"

#include <QDate>
#include <QTime>

#include "platform/db/AppError.h"
#include "platform/dbf/DbfTable.h"
#include "platform/settings/Cp1250.h"

std::array<quint16, 128> TabL2W{};

namespace {

constexpr std::array<quint16, 128> kL2W = {
    199, 252, 233, 226, 228, 249, 230, 231, 179, 235, 213, 245, 238, 143, 196, 198,  // 128..143
    201, 197, 229, 244, 246, 188, 190, 140, 156, 214, 220, 141, 157, 163, 215, 232,  // 144..159
    225, 237, 243, 250, 165, 185, 142, 158, 202, 234, 172, 159, 200, 186, 171, 187,  // 160..175
    20,  177, 128, 129, 130, 193, 194, 204, 170, 131, 132, 133, 134, 175, 191, 135,  // 176..191
    136, 137, 139, 144, 145, 146, 195, 227, 147, 148, 149, 150, 151, 152, 153, 164,  // 192..207
    240, 208, 207, 203, 239, 210, 205, 206, 236, 155, 160, 166, 169, 222, 217, 174,  // 208..223
    211, 223, 212, 209, 241, 242, 138, 154, 192, 218, 224, 219, 253, 221, 254, 180,  // 224..239
    173, 189, 178, 162, 161, 167, 247, 184, 176, 168, 255, 251, 216, 248, 181, 183,  // 240..255
};

// Byte -> character, built from TabL2W once it is filled (the database stores Unicode, so the
// Windows-1250 code is turned into its character at once).
std::array<char16_t, 256> gZnaky{};
// Set once both tables are filled; until then TabL2W and gZnaky hold only zeros, so preved checks
// it before its first look-up.
bool gNaplnene = false;

// Stored bytes and decimal text pass through as they are. A date becomes day.month.year without
// leading zeros, so 5 March 2001 gives "5.3.2001".
QByteArray bajty(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();
    if (value.typeId() == qMetaTypeId<platform::dbf::Decimal>())
        return value.value<platform::dbf::Decimal>().text;
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("d.M.yyyy")).toLatin1();
    return platform::settings::toCp1250(value.toString());
}

// One byte gives exactly one character, so the result has length n and the loop writes every
// position of the uninitialized string.
QString preved(const char* p, qsizetype n) {
    if (!gNaplnene) NaplnL2W();
    QString out(n, Qt::Uninitialized);
    QChar* o = out.data();
    // Without the cast to unsigned char, a byte from 128 up could become a negative index where
    // char is signed.
    for (qsizetype i = 0; i < n; ++i) o[i] = QChar(gZnaky[static_cast<unsigned char>(p[i])]);
    return out;
}

}  // namespace

// TabL2W has to be copied first because the second loop reads it. Byte 130, for example, takes
// entry 2, which is 233, and Windows-1250 code 233 is "é".
void NaplnL2W() {
    TabL2W = kL2W;
    for (int b = 0; b < 128; ++b) gZnaky[b] = char16_t(b);
    for (int i = 0; i < 128; ++i)
        gZnaky[128 + i] = platform::settings::cp1250Char(TabL2W[i]).unicode();
    gNaplnene = true;
}

// Trimming works on the bytes before conversion, so only blanks in the source are cut, never a
// character the table produces.
QVariant KonverziaL2W(const QVariant& value) {
    if (value.isNull()) return QVariant();
    const QByteArray b = bajty(value);
    qsizetype zaciatok = 0;
    qsizetype koniec = b.size();
    while (zaciatok < koniec && b[zaciatok] == ' ') ++zaciatok;
    while (koniec > zaciatok && b[koniec - 1] == ' ') --koniec;
    return preved(b.constData() + zaciatok, koniec - zaciatok);
}

QVariant DosText(const QVariant& value) {
    if (value.isNull()) return QVariant();
    const QByteArray b = bajty(value);
    return preved(b.constData(), b.size());
}

QVariant KonverziaCasu(const QVariant& value) {
    if (value.isNull()) return QVariant();
    QByteArray text;
    if (value.typeId() == qMetaTypeId<platform::dbf::Decimal>())
        text = value.value<platform::dbf::Decimal>().text.trimmed();
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        text = QByteArray::number(value.toLongLong());
    else
        return QVariant();  // not a number
    if (text.startsWith('+')) text.remove(0, 1);
    if (text.startsWith('-')) {
        // Any negative time but -0.00 lies before midnight; -0.00 is 0.00, no time either.
        return QVariant();
    }
    const qsizetype bodka = text.indexOf('.');
    const QByteArray cele = bodka < 0 ? text : text.left(bodka);
    QByteArray desatinne = bodka < 0 ? QByteArray() : text.mid(bodka + 1);
    // Cuts or pads to two digits: "8.3" gives "30", "8.295" gives "29" and "8" gives "00".
    desatinne = desatinne.left(2).leftJustified(2, '0');
    bool ok = false;
    // Text such as ".5" has no hour digits and counts as hour 0, giving 00:50; ok is still false
    // then, so the next check looks at it only when there were digits.
    const int h = cele.isEmpty() ? 0 : cele.toInt(&ok);
    if (!cele.isEmpty() && !ok) return QVariant();
    const int m = desatinne.toInt(&ok);
    if (!ok) return QVariant();
    if ((h == 0 && m == 0) || h < 0 || h > 23 || m > 59) return QVariant();
    return QTime(h, m, 0);
}

// The type is tested first, so a null value, a number or text ends at the last return as Null.
QVariant DatumNull(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) {
        const QDate d = value.toDate();
        return d.isValid() && d != QDate(1899, 12, 30) ? value : QVariant();
    }
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() && dt != QDateTime(QDate(1899, 12, 30), QTime(0, 0)) ? value
                                                                                 : QVariant();
    }
    return QVariant();
}

QString DalsieC(qint32 n) {
    // A seventh digit would also make a code that NasledujuciKod no longer counts.
    if (n < 1 || n > 999999)
        throw platform::AppError(
            6, QStringLiteral("Kódy prevádzok sú vyčerpané: ďalší kód za C999999 neexistuje."),
            QStringLiteral("Ozar"));
    return QLatin1Char('C') + QString::number(n).rightJustified(6, QLatin1Char('0'));
}

// The whole street is replaced, not just the matching part; a street without the fragment comes
// back unchanged.
QString UlicaPrevadzky(const QString& ulica) {
    return ulica.contains(QLatin1String("cinn. bez"), Qt::CaseSensitive)
               ? QStringLiteral("činnosť bez prevádzky")
               : ulica;
}

// "C000007", "c000012" and "C12" give 13, as the last is too short to count. With C999999 present
// the result is 1000000, which DalsieC refuses.
qint32 NasledujuciKod(const QStringList& kody) {
    qint32 najvacsi = 0;
    for (const QString& kod : kody) {
        if (kod.size() != 7 || (kod[0] != QLatin1Char('C') && kod[0] != QLatin1Char('c'))) continue;
        bool cisla = true;
        // Each character is checked because toInt alone would also accept a sign, as in "C+00012".
        for (int i = 1; i < 7; ++i)
            cisla = cisla && kod[i] >= QLatin1Char('0') && kod[i] <= QLatin1Char('9');
        if (cisla) najvacsi = std::max(najvacsi, kod.mid(1).toInt());
    }
    return najvacsi + 1;
}
