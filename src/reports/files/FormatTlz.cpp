// The .tlz format itself (declared in SuborZostavy.h): no file, database or window here, so that
// damaged files can be tried on it alone.
#include "platform/db/AppError.h"
#include "platform/settings/Cp1250.h"
#include "reports/definitions/Definicia.h"
#include "reports/files/SuborZostavy.h"

namespace zostavy {

using platform::AppError;

namespace {

const QString kZdroj = QStringLiteral("Ozar.Zostavy");

// The position is the line number in the file, counted from 0. The order must match ZnackyTlz,
// HodnotyTlz and the column list of the INSERT in ImportujZostavu.
const QStringList kStlpce = {QStringLiteral("Nazov"),         QStringLiteral("Popis"),
                             QStringLiteral("Zahlavie"),      QStringLiteral("PodZahlavie"),
                             QStringLiteral("Zaklad"),        QStringLiteral("Tabulka"),
                             QStringLiteral("Kriterium"),     QStringLiteral("Triedenie"),
                             QStringLiteral("Rozmiestnenie"), QStringLiteral("Parametre")};

QString jedenRiadok(const QString& text) {
    QString out = text;
    // The pair goes first, so that "a\r\nb" becomes "a b" with one blank; replacing the single
    // characters first would give two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

}  // namespace

const QStringList& StlpceTlz() {
    return kStlpce;
}

const QStringList& ZnackyTlz() {
    // Each tag has four characters, the number that CitajTlz cuts from the front of a line.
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
    // With Uprava set, the two columns hold record lists and are turned into SQL text: column
    // "Cena" with condition "> 5" gives "(Cena > 5)", further ones joined by AND. Otherwise they
    // hold finished SQL text and go out as they are.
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
        // Fields past the eleventh are cut off, and fields 2 to 5 are emptied but keep their
        // separators, so later fields hold their positions: a^b^c^d^e^f^g^h^i^j^k becomes
        // a^b^^^^^g^h^i^j^k.
        QStringList polia = Polia(zaznam, 11).mid(0, 11);
        for (int i = 2; i <= 5; ++i) polia[i].clear();
        zaznamy << polia.join(QLatin1Char('^'));
    }
    h << zaznamy.join(QLatin1Char('|'));

    QString par;
    // Null gives an empty line, while a stored "" is an error. Of several parts only the first is
    // exported: "x|y|z" gives "x".
    if (!r.Parametre.isNull()) {
        par = r.Parametre.toString();
        if (par.isEmpty())
            throw AppError(ChybaMaloPoli, QStringLiteral("Parametre tlačovej zostavy sú prázdne."),
                           kZdroj);
        par = par.section(QLatin1Char('|'), 0, 0);
    }
    h << par;

    // Done last, over all ten values, because a line break left in one of them would shift the
    // lines after it when the file is read.
    for (QString& hodnota : h) hodnota = jedenRiadok(hodnota);
    return h;
}

QByteArray ZapisTlz(const QStringList& hodnoty) {
    QByteArray out;
    for (int i = 0; i < ZnackyTlz().size(); ++i) {
        // value() yields "" for a missing entry, so ten lines are written even from a shorter
        // list.
        const QString hodnota = hodnoty.value(i);
        for (const QChar c : hodnota) {
            // cp1250Code answers '?' for a character the code page lacks, so a real question mark
            // has to be let through first. Raising here prevents a silent replacement in the file.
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
    // A UTF-8 byte order mark selects UTF-8 and is skipped; without it the bytes are read as
    // Windows-1250, the encoding ZapisTlz writes.
    if (obsah.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(obsah.mid(3));
    else
        text = platform::settings::fromCp1250(obsah);

    QStringList riadky;
    qsizetype zaciatok = 0;
    const qsizetype n = text.size();
    // Stops at the tenth line; whatever follows it is ignored.
    for (qsizetype i = 0; i < n && riadky.size() < 10; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        riadky << text.mid(zaciatok, i - zaciatok);
        // Skips the second half of "\r\n", which would otherwise count as an additional empty
        // line. A lone "\r" or "\n" ends a line too.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
        zaciatok = i + 1;
    }
    if (riadky.size() < 10 && zaciatok < n) riadky << text.mid(zaciatok);  // no line end at EOF
    if (riadky.size() < 10)
        throw AppError(62, QStringLiteral("Súbor tlačovej zostavy má menej ako desať riadkov."),
                       kZdroj);
    QStringList hodnoty;
    // Position alone decides which value a line holds; the tag is cut off without being compared.
    // A line of four characters or fewer gives "".
    for (const QString& riadok : riadky) hodnoty << riadok.mid(4);
    return hodnoty;
}

}  // namespace zostavy
