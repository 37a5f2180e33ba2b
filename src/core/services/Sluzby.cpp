#include "core/services/Sluzby.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <cmath>
#include <optional>

#include "platform/settings/AppPaths.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageService.h"

using platform::settings::AppPaths;

void HlasenieChyby(const QString& mode, const QString& location) {
    HlasenieChyby(mode, location, 0, QString(), QString());
}

void HlasenieChyby(const QString& mode, const QString& location, qint32 number,
                   const QString& description, const QString& source) {
    KurzorCakaj(false);
    QString text;
    if (mode.toUpper() == QLatin1String("UNLOCK")) {
        text = QStringLiteral("Chyba pri odomknutí záznamu!") + QLatin1Char('\n') +
               QStringLiteral("Kontaktujte správcu aplikácie");
        // The cause, so that the administrator learns more than that it failed.
        if (!description.isEmpty())
            text += QStringLiteral("\n\nChyba č.:") + QString::number(number) + QLatin1Char(' ') +
                    description;
    } else
        text =
            QStringLiteral("Chyba č.:") + QString::number(number) + QLatin1Char(' ') + description;
    platform::ui::msgBox(text, platform::ui::MsgIcon::Critical);
    ZapisChybu(location, QString::number(number), description, source);
}

QString DlhyCas(const QTime& cas, const QLocale& locale) {
    // Qt's long time format ends in the time zone, which the log's time line does not hold.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString bezZony;
    bool vUvodzovkach = false;
    for (const QChar c : format) {
        if (c == u'\'') vUvodzovkach = !vUvodzovkach;
        if (!vUvodzovkach && c == u't') continue;
        bezZony += c;
    }
    return locale.toString(cas, bezZony.simplified());
}

void ZapisChybu(const QString& location, const QString& number, const QString& description,
                const QString& source) {
    // A line break inside a field would break the six-line layout of the record.
    const auto oneLine = [](QString s) {
        s.replace(QLatin1String("\r\n"), QLatin1String(" "));
        s.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return s;
    };
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    const QString eol = QStringLiteral("\r\n");
    const QString record =
        QString(62, QLatin1Char('-')) + eol + locale.toString(now.date(), QLocale::ShortFormat) +
        QLatin1Char(' ') + DlhyCas(now.time(), locale) + eol + oneLine(location) + eol +
        oneLine(number) + eol + oneLine(description) + eol + oneLine(source) + eol;

    const QString path = AppPaths::errorLog();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // One write, so that records of two processes appending at once do not interleave.
    log.write(record.toUtf8());
    log.close();
}

QString CitajINI(const QString& section, const QString& key, const QString& file) {
    return platform::settings::readIni(section, key, file);
}

bool ZapisINI(const QString& section, const QString& key, const QString& value,
              const QString& file) {
    return platform::settings::writeIni(section, key, value, file);
}

QString SuborINI() {
    return AppPaths::iniFile();
}

void KurzorCakaj(bool on) {
    platform::ui::Application::setWaitCursor(on);
}

bool FormularNacitany(const QString& name) {
    return platform::ui::FormRegistry::isLoaded(name);
}

bool KontrolaUvodzoviek(const QLineEdit* box) {
    if (!box) return false;
    const QString text = box->text();
    if (text.isEmpty()) return false;
    return text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\''));
}

namespace {

// The whole part of a number written with the locale's decimal separator (blanks around it
// allowed); nullopt when the text is no number or the whole part does not fit an int.
std::optional<int> celaCast(const QString& value) {
    bool ok = false;
    const double d = QLocale().toDouble(value.trimmed(), &ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    const double whole = std::trunc(d);
    if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace

qint16 PocetTabZTextu(const QString& value) {
    const auto n = celaCast(value);
    if (!n || *n < 100 || *n > 9999) return 100;
    return static_cast<qint16>(*n);
}

bool JePravda(const QString& value) {
    return value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

int ZalozkaZTextu(const QString& value) {
    const auto n = celaCast(value);
    if (!n || *n < 1 || *n > 6) return 1;
    return *n;
}

QString ZalozkaDoTextu(int zalozka) {
    return QLatin1Char(' ') + QString::number(zalozka);
}
