#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

class QLineEdit;

// Shared services every window calls: error reporting, INI access, hourglass, window registry.

// Reports the error being handled (set by the caller's catch through the overload below):
// message box and a record in error.log. mode "UNLOCK" (any case) reports a failed release,
// with its cause when the description holds one.
void HlasenieChyby(const QString& mode, const QString& location);
void HlasenieChyby(const QString& mode, const QString& location, qint32 number,
                   const QString& description, const QString& source);
// The time in the system's long time format, without a time zone (error.log's time line).
QString DlhyCas(const QTime& cas, const QLocale& locale);
// Appends one six-line record to error.log; a log that cannot be written costs nothing.
void ZapisChybu(const QString& location, const QString& number, const QString& description,
                const QString& source);

// Runs body and reports any AppError (or other exception) through HlasenieChyby with the mode
// "STANDARD" and the given location. Returns false when an error was reported.
template <typename F>
bool sChybou(const QString& location, F&& body);

QString CitajINI(const QString& section, const QString& key, const QString& file);
// False when the file could not be written (callers that care warn the user).
bool ZapisINI(const QString& section, const QString& key, const QString& value,
              const QString& file);
// The full path of Ozar.ini.
QString SuborINI();

void KurzorCakaj(bool on);
bool FormularNacitany(const QString& name);
bool KontrolaUvodzoviek(const QLineEdit* box);

// The INI readers' default rules.
qint16 PocetTabZTextu(const QString& value);  // "POCET TAB": whole part 100..9999, else 100
bool JePravda(const QString& value);          // "CEL POCET", "CAS", "NP": "TRUE" in any case
int ZalozkaZTextu(const QString& value);      // "TB": 1..6, else 1
QString ZalozkaDoTextu(int zalozka);          // "TB" as written: the number after one blank

#include "core/services/SluzbyImpl.h"
