#include "reports/files/SuborZostavy.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/settings/Cp1250.h"
#include "platform/ui/MessageService.h"
#include "reports/definitions/Definicia.h"

namespace zostavy {

using platform::AppError;

namespace {

const QString kZdroj = QStringLiteral("Ozar.Zostavy");

const QStringList kStlpce = {QStringLiteral("Nazov"),         QStringLiteral("Popis"),
                             QStringLiteral("Zahlavie"),      QStringLiteral("PodZahlavie"),
                             QStringLiteral("Zaklad"),        QStringLiteral("Tabulka"),
                             QStringLiteral("Kriterium"),     QStringLiteral("Triedenie"),
                             QStringLiteral("Rozmiestnenie"), QStringLiteral("Parametre")};

// Columns of at most 255 characters, by line index.
bool maLimit255(int i) {
    return i <= 3 || i == 9;
}

QString jedenRiadok(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

}  // namespace

const QStringList& ZnackyTlz() {
    static const QStringList znacky = {QStringLiteral("NAZ:"), QStringLiteral("POP:"),
                                       QStringLiteral("ZAH:"), QStringLiteral("POD:"),
                                       QStringLiteral("SEL:"), QStringLiteral("FRO:"),
                                       QStringLiteral("WHE:"), QStringLiteral("ORD:"),
                                       QStringLiteral("ROZ:"), QStringLiteral("PAR:")};
    return znacky;
}

QStringList HodnotyTlz(const RiadokZostavy& r) {
    QStringList h;
    h << r.Nazov.toString() << r.Popis.toString() << r.Zahlavie.toString()
      << r.PodZahlavie.toString() << r.Zaklad.toString() << r.Tabulka.toString();

    QString where;
    QString order;
    if (r.Uprava) {
        QStringList casti;
        for (const Kriterium& k : CitajKriteria(r.Kriterium.toString()))
            casti << QLatin1Char('(') + k.stlpec + QLatin1Char(' ') + k.podmienka +
                         QLatin1Char(')');
        where = casti.join(QStringLiteral(" AND "));
        casti.clear();
        for (const Triedenie& t : CitajTriedenie(r.Triedenie.toString()))
            casti << t.stlpec + QLatin1Char(' ') + t.smer;
        order = casti.join(QStringLiteral(", "));
    } else {
        where = r.Kriterium.toString();
        order = r.Triedenie.toString();
    }
    h << where << order;

    QStringList zaznamy;
    for (const QString& zaznam : Zaznamy(r.Rozmiestnenie.toString())) {
        QStringList polia = Polia(zaznam, 11).mid(0, 11);
        for (int i = 2; i <= 5; ++i) polia[i].clear();
        zaznamy << polia.join(QLatin1Char('^'));
    }
    h << zaznamy.join(QLatin1Char('|'));

    QString par;
    if (!r.Parametre.isNull()) {
        par = r.Parametre.toString();
        if (par.isEmpty())
            throw AppError(ChybaMaloPoli, QStringLiteral("Parametre tlačovej zostavy sú prázdne."),
                           kZdroj);
        par = par.section(QLatin1Char('|'), 0, 0);
    }
    h << par;

    for (QString& hodnota : h) hodnota = jedenRiadok(hodnota);
    return h;
}

QByteArray ZapisTlz(const QStringList& hodnoty) {
    QByteArray out;
    for (int i = 0; i < ZnackyTlz().size(); ++i) {
        const QString hodnota = hodnoty.value(i);
        for (const QChar c : hodnota) {
            if (c != QLatin1Char('?') && platform::settings::cp1250Code(c) == '?')
                throw AppError(5,
                               QStringLiteral("Pole %1 obsahuje znak „%2“, ktorý sa do súboru "
                                              "tlačovej zostavy nedá zapísať.")
                                   .arg(kStlpce.at(i), QString(c)),
                               kZdroj);
        }
        out += platform::settings::toCp1250(ZnackyTlz().at(i) + hodnota);
        out += "\r\n";
    }
    return out;
}

QStringList CitajTlz(const QByteArray& obsah) {
    QString text;
    if (obsah.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(obsah.mid(3));
    else
        text = platform::settings::fromCp1250(obsah);

    QStringList riadky;
    qsizetype zaciatok = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && riadky.size() < 10; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        riadky << text.mid(zaciatok, i - zaciatok);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
        zaciatok = i + 1;
    }
    if (riadky.size() < 10 && zaciatok < n) riadky << text.mid(zaciatok);  // no line end at EOF
    if (riadky.size() < 10)
        throw AppError(62, QStringLiteral("Súbor tlačovej zostavy má menej ako desať riadkov."),
                       kZdroj);
    QStringList hodnoty;
    for (const QString& riadok : riadky) hodnoty << riadok.mid(4);
    return hodnoty;
}

void ExportujZostavu(platform::db::Connection& conn, qint32 IDTZ, const QString& subor) {
    const platform::db::Rowset rs =
        conn.query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ = ?"), {IDTZ});
    RiadokZostavy r;
    r.Nazov = rs.value(0, QStringLiteral("Nazov"));  // 3021 when the report is gone
    r.Popis = rs.value(0, QStringLiteral("Popis"));
    r.Zahlavie = rs.value(0, QStringLiteral("Zahlavie"));
    r.PodZahlavie = rs.value(0, QStringLiteral("PodZahlavie"));
    r.Zaklad = rs.value(0, QStringLiteral("Zaklad"));
    r.Tabulka = rs.value(0, QStringLiteral("Tabulka"));
    r.Kriterium = rs.value(0, QStringLiteral("Kriterium"));
    r.Triedenie = rs.value(0, QStringLiteral("Triedenie"));
    r.Rozmiestnenie = rs.value(0, QStringLiteral("Rozmiestnenie"));
    r.Parametre = rs.value(0, QStringLiteral("Parametre"));
    r.Uprava = rs.value(0, QStringLiteral("Uprava")).toBool();
    const QByteArray obsah = ZapisTlz(HodnotyTlz(r));

    QSaveFile f(subor);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        throw AppError(
            75, QStringLiteral("Súbor %1 nemožno zapísať: %2").arg(subor, f.errorString()), kZdroj);
}

qint32 ImportujZostavu(platform::db::Connection& conn, const QString& subor) {
    const QFileInfo info(subor);
    if (!info.isFile())
        throw AppError(53, QStringLiteral("Súbor %1 neexistuje.").arg(subor), kZdroj);
    if (info.size() > MaxVelkostTlz)
        throw AppError(62, QStringLiteral("Súbor %1 nie je súbor tlačovej zostavy.").arg(subor),
                       kZdroj);
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(75, QStringLiteral("Súbor %1 nemožno čítať.").arg(subor), kZdroj);
    const QStringList hodnoty = CitajTlz(f.read(MaxVelkostTlz + 1));

    QVariantList parametre;
    for (int i = 0; i < hodnoty.size(); ++i) {
        if (maLimit255(i) && hodnoty.at(i).size() > 255)
            throw AppError(ChybaPolozky,
                           QStringLiteral("Pole %1 je dlhšie ako 255 znakov.").arg(kStlpce.at(i)),
                           kZdroj);
        parametre << hodnoty.at(i);
    }
    return static_cast<qint32>(conn.insert(
        QStringLiteral("INSERT INTO TLAC (Nazov, Popis, Zahlavie, PodZahlavie, Zaklad, Tabulka, "
                       "Kriterium, Triedenie, Rozmiestnenie, Parametre, Uprava) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, FALSE)"),
        parametre, QStringLiteral("IDTZ")));
}

namespace {
const QString kFilter = QStringLiteral("Súbory tlačových zostáv (*.tlz);;Všetky typy súborov (*)");
}

void ExportNavrhu(QWidget* okno, const QString& txtIDTZ) {
    if (PouzPrava == QLatin1String("C")) return;
    bool cislo = false;
    const qint32 id = txtIDTZ.trimmed().toInt(&cislo);
    if (!cislo) return;
    const QString subor = platform::ui::MessageService::instance().saveFile(
        okno, QStringLiteral("Export návrhu tlačovej zostavy"), QString(), kFilter);
    QApplication::processEvents();
    if (subor.isEmpty()) return;
    sChybou(QStringLiteral("20-5"), [&] { ExportujZostavu(conn(), id, subor); });
}

bool ImportNavrhu(QWidget* okno) {
    if (PouzPrava == QLatin1String("C")) return false;
    const QString subor = platform::ui::MessageService::instance().openFile(
        okno, QStringLiteral("Import návrhu tlačovej zostavy"), QString(), kFilter);
    QApplication::processEvents();
    if (subor.isEmpty()) return false;
    return sChybou(QStringLiteral("20-4"), [&] { ImportujZostavu(conn(), subor); });
}

}  // namespace zostavy
