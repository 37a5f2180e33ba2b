#pragma once

#include <QString>
#include <QVariant>

namespace platform::ui {
class MaskBox;
}

// Date boxes use the mask "##-##-####", time boxes "##:##", with "_" as the prompt; the
// untouched texts below mean "no value".
inline const QString kPrazdnyDatum = QStringLiteral("__-__-____");
inline const QString kPrazdnyCas = QStringLiteral("__:__");

// True for an empty date box or a real calendar date written dd-mm-yyyy. Otherwise turns the
// hourglass off, shows `sprava` as a critical message and returns false.
bool KontrolaDatumu(platform::ui::MaskBox* box, const QString& sprava);
// Null for an empty time box, otherwise the box's text unchanged (not validated here; a time
// column stores "08:30" as the time 08:30:00 and refuses what is no time).
QVariant CasZMasky(platform::ui::MaskBox* box);
// A time value as hh:mm; Null or anything that is no time empties the box.
void CasDoMasky(const QVariant& hodnota, platform::ui::MaskBox* box);
// A date value as dd-mm-yyyy; Null or anything that is no date leaves the box as it is.
void DatumDoMasky(const QVariant& hodnota, platform::ui::MaskBox* box);

// The date of a dd-mm-yyyy text, invalid when the text is no real calendar date.
QDate DatumZTextu(const QString& text);
