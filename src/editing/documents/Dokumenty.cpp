/*
 * Gathers the values and the template for a document on a decision, writes a file and starts an
 * editor on it. NacitajHodnoty reads the three rows into one table of texts, and Vyhladavanie
 * wraps such a table as the lookup type of platform::office. Absent rows, kinds and names come
 * back as empty results; an unusable template name or file throws ChybaDokumentu, and a failed
 * write throws AppError.
 */
#include "editing/documents/Dokumenty.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTime>
#include <cmath>

#include "platform/db/AppError.h"
#include "platform/db/Connection.h"

using platform::db::Connection;

namespace dokumenty {

QString HodnotaAkoText(const QVariant& hodnota, const QLocale& locale) {
    if (hodnota.isNull() || !hodnota.isValid()) return QString();
    switch (hodnota.typeId()) {
        case QMetaType::Bool:
            return hodnota.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
            return QString::number(hodnota.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = hodnota.toDouble();
            QLocale bezSkupin = locale;
            bezSkupin.setNumberOptions(QLocale::OmitGroupSeparator);
            // Whole amounts go out without a decimal part, 1500.0 as "1500"; below 1e15 the cast
            // to qint64 is exact and cannot overflow. Others keep the locale's decimal sign, and
            // 'f' avoids an exponent.
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
                return QString::number(static_cast<qint64>(d));
            return bezSkupin.toString(d, 'f', QLocale::FloatingPointShortest);
        }
        case QMetaType::QDate:
            return locale.toString(hodnota.toDate(), QLocale::ShortFormat);
        case QMetaType::QTime:
            return locale.toString(hodnota.toTime(), QLocale::ShortFormat);
        case QMetaType::QDateTime: {
            const QDateTime dt = hodnota.toDateTime();
            // A time of exactly midnight is taken as a plain date and is not printed.
            if (dt.time() == QTime(0, 0)) return locale.toString(dt.date(), QLocale::ShortFormat);
            return locale.toString(dt.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                   locale.toString(dt.time(), QLocale::ShortFormat);
        }
        default:
            return hodnota.toString();
    }
}

Hodnoty NacitajHodnoty(Connection& conn, qint32 idPodn, qint32 idPrev, qint32 idRozh,
                       const QLocale& locale) {
    struct Riadok {
        const char* predpona;
        const char* dotaz;
        qint32 id;
    };
    const Riadok riadky[] = {
        {"PODN_", "SELECT * FROM PODN WHERE IDPODN = ?", idPodn},
        {"PREV_", "SELECT * FROM PREV WHERE IDPREV = ?", idPrev},
        {"ROZH_", "SELECT * FROM ROZH WHERE IDROZH = ?", idRozh},
    };
    Hodnoty hodnoty;
    for (const Riadok& r : riadky) {
        const auto rs = conn.query(QString::fromLatin1(r.dotaz), {r.id});
        // A missing row adds no names, so a lookup of them gives nullopt; a Null column is there
        // with an empty text.
        if (rs.isEmpty()) continue;
        if (QLatin1String(r.predpona) == QLatin1String("ROZH_")) hodnoty.rozhodnutieExistuje = true;
        // The prefix keeps equal column names apart, as PREV_IDPREV and ROZH_IDPREV.
        for (int c = 0; c < rs.fieldCount(); ++c)
            hodnoty.podlaNazvu.insert(QLatin1String(r.predpona) + rs.fieldName(c).toUpper(),
                                      HodnotaAkoText(rs.value(0, c), locale));
    }
    return hodnoty;
}

platform::office::PlaceholderLookup Vyhladavanie(const QHash<QString, QString>& hodnoty) {
    // The table is captured by value, so the lookup does not depend on the caller's copy. Names
    // match in any case: "podn_firma" finds PODN_FIRMA.
    return [hodnoty](const QString& nazov) -> std::optional<QString> {
        const auto it = hodnoty.constFind(nazov.toUpper());
        if (it == hodnoty.constEnd()) return std::nullopt;
        return *it;
    };
}

std::optional<QString> NazovSablony(Connection& conn, const QString& druh) {
    const auto rs =
        conn.query(QStringLiteral("SELECT SABLONA FROM CISELNIK WHERE KOD = ?"), {druh});
    if (rs.isEmpty()) return std::nullopt;
    const QString nazov = rs.text(0, QStringLiteral("SABLONA"));
    if (nazov.isEmpty()) return std::nullopt;
    return nazov;
}

// Swaps the part from the last dot on: "povolenie.v2.dot" with ".rtf" gives "povolenie.v2.rtf".
// The name ".." must be refused before that, as it holds a dot and would pass the extension test.
QString NazovSuboru(const QString& sablona, const QString& pripona) {
    if (sablona.contains(QLatin1Char('/')) || sablona.contains(QLatin1Char('\\')) ||
        sablona == QLatin1String(".") || sablona == QLatin1String(".."))
        throw ChybaDokumentu(ChybaDokumentu::Druh::Cesta,
                             QStringLiteral("The template name holds a directory."));
    const qsizetype bodka = sablona.lastIndexOf(QLatin1Char('.'));
    if (bodka < 0)
        throw ChybaDokumentu(ChybaDokumentu::Druh::ZlyFormat,
                             QStringLiteral("The template name has no extension."));
    return sablona.left(bodka) + pripona;
}

QString CestaKSablone(const QString& adresar, const QString& subor) {
    // An empty directory would otherwise make QDir use the current one.
    if (adresar.isEmpty()) return QString();
    return QDir(adresar).filePath(subor);
}

bool TenIstySubor(const QString& a, const QString& b) {
    const QString ka = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; without the first test two
    // missing files would count as the same.
    return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}

QByteArray CitajSablonu(const QString& cesta) {
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        throw ChybaDokumentu(ChybaDokumentu::Druh::Cesta, subor.errorString());
    if (subor.size() > platform::office::kMaxTemplateBytes)
        throw ChybaDokumentu(ChybaDokumentu::Druh::ZlyFormat,
                             QStringLiteral("The template is too large."));
    QByteArray obsah = subor.readAll();
    // readAll itself gives no sign of a read error, only a shorter result, so the error state is
    // checked afterwards.
    if (subor.error() != QFileDevice::NoError)
        throw ChybaDokumentu(ChybaDokumentu::Druh::Cesta, subor.errorString());
    return obsah;
}

void ZapisAtomicky(const QString& cesta, const QByteArray& obsah) {
    QSaveFile subor(cesta);
    // Never write in place: a failure must leave the old file whole.
    subor.setDirectWriteFallback(false);
    const auto chyba = [&] {
        throw platform::AppError(
            75,
            QStringLiteral("Súbor %1 sa nepodarilo zapísať: %2").arg(cesta, subor.errorString()),
            QStringLiteral("Ozar"));
    };
    // chyba throws, so no step runs after a failed one. The data reaches cesta only with commit().
    if (!subor.open(QIODevice::WriteOnly)) chyba();
    if (subor.write(obsah) != obsah.size()) {
        subor.cancelWriting();
        chyba();
    }
    if (!subor.commit()) chyba();
}

bool SpustiEditor(const QString& editor, const QString& dokument) {
    const QString nastavenie = editor.trimmed();
    if (nastavenie.isEmpty()) return false;
    QString program;
    QStringList argumenty;
    // A setting that names a program as a whole may hold blanks ("/opt/my editor/run").
    const QFileInfo cely(nastavenie);
    if (cely.isAbsolute() ? (cely.isFile() && cely.isExecutable()) : false) {
        program = nastavenie;
    } else if (!cely.isAbsolute() && !QStandardPaths::findExecutable(nastavenie).isEmpty()) {
        program = QStandardPaths::findExecutable(nastavenie);
    } else {
        // Not startable as a whole, so the setting is split: "editor -n" becomes the program
        // editor with the argument -n, followed by the document.
        argumenty = QProcess::splitCommand(nastavenie);
        if (argumenty.isEmpty()) return false;
        program = argumenty.takeFirst();
        if (!QFileInfo(program).isAbsolute()) program = QStandardPaths::findExecutable(program);
        if (program.isEmpty()) return false;
    }
    const QFileInfo subor(dokument);
    // Absolute, because the editor starts in the document's own directory, where a relative path
    // would point elsewhere.
    argumenty.append(subor.absoluteFilePath());
    // True means only that the process was started, not that it opened the document.
    return QProcess::startDetached(program, argumenty, subor.absolutePath());
}

}  // namespace dokumenty
