#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <array>

// The conversions of DOS data that both imports share. Values come as the DBF reader delivers
// them (platform/dbf/DbfTable.h): character and memo columns as the stored code-page-852 bytes,
// numbers as exact decimal text, dates as QDate, a missing value as a null QVariant.

// Entry i: the Windows-1250 code that stands for the code-page-852 byte 128 + i. This is the
// register's own table, not the published code page: the box-drawing characters go onto
// punctuation, caron and breve are swapped and 255 becomes the middle dot. Registers filled
// earlier hold texts converted by it, so it must not change.
extern std::array<quint16, 128> TabL2W;

// Fills TabL2W; every later call writes the same constants.
void NaplnL2W();

// Null stays Null; otherwise the value loses its blanks (code 32 only) at both ends and each
// byte from 128 up is replaced through TabL2W. Blanks only give "" (not Null).
QVariant KonverziaL2W(const QVariant& value);
// The same byte conversion without trimming (values taken over as delivered: IČO, codes,
// postcodes); Null stays Null.
QVariant DosText(const QVariant& value);

// A DOS time stored as the number hours.minutes: the time of day h:m, or Null for no value,
// a value that is not a number, 0.00, an hour outside 0..23 or minutes above 59. The minutes are
// the first two decimal digits of the number's text, so 8.29 is 08:29 and 8.3 is 08:30.
QVariant KonverziaCasu(const QVariant& value);

// A date other than the zero date (30 December 1899) unchanged; anything else Null.
QVariant DatumNull(const QVariant& value);

// The next generated establishment code, "C" and six digits: 1 gives "C000001". A number
// outside 1..999999 is an AppError: codes must never wrap onto codes already given.
QString DalsieC(qint32 n);

// The street to store for an establishment: a street that contains "cinn. bez" (case
// sensitive) becomes "činnosť bez prevádzky".
QString UlicaPrevadzky(const QString& ulica);

// The code counter that continues after the codes present: one above the greatest number among
// the codes that are exactly "C" or "c" and six digits, 1 when there is none.
qint32 NasledujuciKod(const QStringList& kody);
