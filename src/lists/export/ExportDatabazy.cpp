#include "lists/export/ExportDatabazy.h"

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "lists/common/ZoznamDotaz.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"

namespace exportdb {

namespace {

struct Stlpec {
    const char* nazov;
    int sirka;
    const char* zdroj;  // the qualified source column
};

const Stlpec kSubjekty[] = {
    {"ICO", 8, "PODN.ICO"},         {"PODN_SUB", 144, "PODN.FIRMA"},
    {"F_ULICA", 25, "PODN.FULICA"}, {"F_OBEC", 30, "PODN.FOBEC"},
    {"F_PSC", 5, "PODN.PSC"},       {"TELEFON", 50, "PODN.TELEFON"},
    {"POZNAMKA", 255, "PODN.POZN"}, {"STAV", 20, "PODN.STAV"},
    {"TITUL", 10, "PODN.TITUL"},    {"MENO", 36, "PODN.MENO"},
    {"PRIEZ", 36, "PODN.PRIEZ"},    {"ULICA", 25, "PODN.ULICA"},
    {"OBEC", 30, "PODN.OBEC"},
};

const Stlpec kPrevadzky[] = {
    {"ICO", 8, "PODN.ICO"},       {"PODN_SUB", 144, "PODN.FIRMA"}, {"F_ULICA", 25, "PODN.FULICA"},
    {"F_OBEC", 30, "PODN.FOBEC"}, {"F_PSC", 5, "PODN.PSC"},        {"P_NAZOV", 50, "PREV.NAZOV"},
    {"P_OBEC", 30, "PREV.OBEC"},  {"P_ULICA", 25, "PREV.ULICA"},   {"P_PSC", 5, "PREV.PSC"},
};

std::pair<const Stlpec*, int> Stlpce(Tabulka tabulka) {
    if (tabulka == Tabulka::Subjekty) return {kSubjekty, static_cast<int>(std::size(kSubjekty))};
    return {kPrevadzky, static_cast<int>(std::size(kPrevadzky))};
}

QString NazovTabulky(Tabulka tabulka) {
    return tabulka == Tabulka::Subjekty ? QStringLiteral("SUBJEKTY") : QStringLiteral("PREVADZKY");
}

bool RovnakySubor(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
    if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Removes the temporary file unless it was handed over.
struct DocasnySubor {
    QString cesta;
    ~DocasnySubor() {
        if (cesta.isEmpty()) return;
        QFile::remove(cesta);
        QFile::remove(cesta + QStringLiteral("-journal"));
        QFile::remove(cesta + QStringLiteral("-wal"));
        QFile::remove(cesta + QStringLiteral("-shm"));
    }
};

}  // namespace

QString VytvorenieTabulky(Tabulka tabulka) {
    QStringList stlpce{QStringLiteral("PC INTEGER PRIMARY KEY")};
    const auto [zoznam, pocet] = Stlpce(tabulka);
    for (int i = 0; i < pocet; ++i)
        stlpce << QStringLiteral("%1 VARCHAR(%2)")
                      .arg(QLatin1String(zoznam[i].nazov))
                      .arg(zoznam[i].sirka);
    return QStringLiteral("CREATE TABLE ") + NazovTabulky(tabulka) + QStringLiteral(" (") +
           stlpce.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString SlovoStavu(const QVariant& stav) {
    const QString text = stav.isNull() ? QString() : stav.toString();
    if (text == QLatin1String("A") || text == QLatin1String("a"))
        return QStringLiteral("prevedený");
    if (text == QLatin1String("3")) return QStringLiteral("zrušený");
    return QStringLiteral("aktívny");
}

QString ChybaCiela(const QString& ciel, const platform::db::Connection& evidencia) {
    const QFileInfo info(ciel);
    if (evidencia.provider() == platform::db::Provider::SQLite) {
        const QString register_ = QFileInfo(evidencia.path()).canonicalFilePath();
        const QString cesta = info.exists() ? info.canonicalFilePath()
                                            : QDir(info.absolutePath()).canonicalPath() +
                                                  QLatin1Char('/') + info.fileName();
        for (const char* pripona : {"", "-wal", "-shm", "-journal"}) {
            const QString subor = register_ + QLatin1String(pripona);
            if (cesta == subor || (info.exists() && RovnakySubor(ciel, subor)))
                return QStringLiteral(
                    "Zvolený súbor je databáza evidencie, ktorá je otvorená. "
                    "Zvoľte iný súbor!");
        }
    }
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return QStringLiteral("Zvolený súbor nie je obyčajný súbor. Zvoľte iný súbor!");
    return QString();
}

Vysledok Exportuj(platform::db::Connection& zdroj, Tabulka tabulka, const zoznamy::Filter& filter,
                  const QString& ciel, const std::function<void(qint64)>& zaciatok,
                  const std::function<bool(qint64)>& priebeh, int intervalMs) {
    const auto [zoznam, pocet] = Stlpce(tabulka);
    QStringList vyber{tabulka == Tabulka::Subjekty ? QStringLiteral("PODN.IDPODN")
                                                   : QStringLiteral("PREV.IDPREV")};
    for (int i = 0; i < pocet; ++i) vyber << QLatin1String(zoznam[i].zdroj);
    const zoznamy::Dotaz dotaz =
        zoznamy::DotazZoznamu(tabulka == Tabulka::Subjekty ? zoznamy::DruhZoznamu::Subjekty
                                                           : zoznamy::DruhZoznamu::Prevadzky,
                              vyber.join(QStringLiteral(", ")), filter, vyber.first());
    const platform::db::Rowset riadky = zdroj.query(dotaz.sql(), dotaz.hodnoty);

    Vysledok vysledok;
    if (riadky.isEmpty()) {
        vysledok.prazdny = true;
        return vysledok;
    }

    // A new file beside the target, readable by its owner only (QTemporaryFile makes it 0600).
    DocasnySubor docasny;
    {
        QTemporaryFile subor(QFileInfo(ciel).absoluteFilePath() + QStringLiteral(".XXXXXX"));
        subor.setAutoRemove(false);
        if (!subor.open())
            throw platform::AppError(75,
                                     QStringLiteral("Súbor %1 sa nedá vytvoriť: %2")
                                         .arg(QDir::toNativeSeparators(ciel), subor.errorString()),
                                     QStringLiteral("Ozar"));
        docasny.cesta = subor.fileName();
    }

    if (zaciatok) zaciatok(riadky.recordCount());
    {
        auto ciela = platform::db::Connection::open(platform::db::Provider::SQLite, docasny.cesta);
        // One file to hand over: no write-ahead log beside it.
        ciela->query(QStringLiteral("PRAGMA journal_mode=DELETE"));
        ciela->execute(VytvorenieTabulky(tabulka));
        QStringList nazvy{QStringLiteral("PC")};
        QStringList znacky{QStringLiteral("?")};
        for (int i = 0; i < pocet; ++i) {
            nazvy << QLatin1String(zoznam[i].nazov);
            znacky << QStringLiteral("?");
        }
        ciela->begin();
        platform::db::PreparedStatement vloz = ciela->prepare(
            QStringLiteral("INSERT INTO ") + NazovTabulky(tabulka) + QStringLiteral(" (") +
            nazvy.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
            znacky.join(QStringLiteral(", ")) + QLatin1Char(')'));
        const int stav = tabulka == Tabulka::Subjekty ? 8 : -1;  // the word, not the code
        QElapsedTimer hodiny;
        hodiny.start();
        QVariantList hodnoty;
        for (const QVariantList& riadok : riadky.rows()) {
            hodnoty.clear();
            hodnoty << vysledok.zapisane + 1;
            for (int i = 1; i <= pocet; ++i) {
                const QVariant& v = riadok[i];
                hodnoty << (i == stav ? QVariant(SlovoStavu(v)) : v);
            }
            vloz.execute(hodnoty);
            ++vysledok.zapisane;
            if (priebeh && hodiny.elapsed() >= intervalMs) {
                hodiny.restart();
                if (!priebeh(vysledok.zapisane)) {
                    vysledok.preruseny = true;
                    break;
                }
            }
        }
        if (priebeh && !vysledok.preruseny) priebeh(vysledok.zapisane);
        ciela->commit();
        ciela->close();
    }
    // The complete file takes the target's name in one step.
    if (std::rename(QFile::encodeName(docasny.cesta).constData(),
                    QFile::encodeName(ciel).constData()) != 0)
        throw platform::AppError(
            75, QStringLiteral("Súbor %1 sa nedá zapísať.").arg(QDir::toNativeSeparators(ciel)),
            QStringLiteral("Ozar"));
    docasny.cesta.clear();
    return vysledok;
}

}  // namespace exportdb
