#pragma once

#include <QByteArray>
#include <QString>

namespace platform::settings {

// Windows-1250 both ways. A character the code page lacks becomes '?'; the five bytes the code
// page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 controls of the same value.
QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);
// The code of one character, or '?' (63) when the code page lacks it.
int cp1250Code(QChar c);
QChar cp1250Char(int code);

}  // namespace platform::settings
