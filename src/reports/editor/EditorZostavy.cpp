/*
 * Translates one row of TLAC into editable texts and grid cells and back again. On the way in,
 * NacitajZostavu cuts the layout text into records and RiadokZoZaznamu turns each into seven
 * cells. On the way out, UlozZostavu has Rozmiestnenie rebuild the text through ZaznamZRiadku and
 * then issues a single UPDATE. Both directions must agree on the field positions 0, 1 and 6 to 10
 * of a record. No state is kept between calls.
 */
#include "reports/editor/EditorZostavy.h"

#include <cmath>

#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "reports/definitions/Definicia.h"
#include "reports/designer/Rozmiestnenie.h"
#include "reports/sql/Zostava.h"

namespace zostavy::editor {

using platform::AppError;

namespace {

const QString kZdroj = QStringLiteral("Ozar.Zostavy");

// A whole number field as the grid shows it through f, or "" when it is no number.
template <typename F>
QString cislo(const QString& pole, F&& f) {
    // An unreadable number blanks only its own cell, because the AppError is caught here and the
    // rest of the record still loads.
    try {
        return f(CeleCislo(pole.trimmed()));
    } catch (const AppError&) {
        return QString();
    }
}

QString mm(qint32 twip) {
    return QString::number(static_cast<qint64>(TwipNaMm(twip)));
}

}  // namespace

RiadokMriezky RiadokZoZaznamu(const QString& zaznam) {
    const QStringList p = zaznam.split(QLatin1Char('^'));
    // value() gives an empty string past the end of the list, so a record with too few fields is
    // still read without an index check.
    const auto pole = [&](int i) { return p.value(i); };
    RiadokMriezky r;
    r[0] = pole(0);
    r[1] = pole(1);
    r[2] = cislo(pole(6), [](qint32 t) { return QString::number(t / 200 + 1); });
    r[3] = cislo(pole(7), mm);
    r[4] = cislo(pole(8), mm);
    const QString pismo = navrh::TextPisma(pole(9).toUpper());
    r[5] = pismo.isEmpty() ? navrh::TextPisma(QStringLiteral("N")) : pismo;
    r[6] = pole(10);
    return r;
}

double CisloNaZaciatku(const QString& text) {
    // Leading blanks, a sign, digits, one point, digits; the first other character ends it.
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
    bool bodka = false;
    // Only the first point is taken: "12.5 mm" gives 12.5, "1.2.3" gives 1.2 and "12,5" gives 12.
    // A lone sign fails the conversion below and yields 0.
    while (i < t.size() && (t[i].isDigit() || (t[i] == QLatin1Char('.') && !bodka))) {
        if (t[i] == QLatin1Char('.')) bodka = true;
        ++i;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}

QString ZaznamZRiadku(const RiadokMriezky& r) {
    bool ok = false;
    const int riadok = r[2].trimmed().toInt(&ok);
    // The range keeps T between 0 and 1999800. A blank cell fails toInt and is refused here as
    // well.
    if (!ok || riadok < 1 || riadok > 10000)
        throw AppError(13, QStringLiteral("Položka %1 nemá zadaný riadok.").arg(r[0]), kZdroj);
    QString pismo = navrh::PismoZTextu(r[5]);
    if (pismo.isEmpty()) pismo = QStringLiteral("N");
    // These three cells go into the record unchanged, whereas the numbers and the style are
    // rebuilt by conversion.
    for (int i : {0, 1, 6}) KontrolaOddelovacov(r[i], QStringLiteral("Rozmiestnenie"));
    // The order is the one RiadokZoZaznamu reads by index, so a field added or moved here must be
    // changed there too.
    const QStringList polia = {r[0],
                               r[1],
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString::number(riadok * 200 - 200),
                               QString::number(MmNaTwip(CisloNaZaciatku(r[3]))),
                               QString::number(MmNaTwip(CisloNaZaciatku(r[4]))),
                               pismo,
                               r[6]};
    return polia.join(QLatin1Char('^'));
}

QString Rozmiestnenie(const std::vector<RiadokMriezky>& riadky) {
    // Rows without an item are skipped before they are checked, so an empty line number in them
    // raises nothing.
    QStringList zaznamy;
    for (const RiadokMriezky& r : riadky)
        if (!r[0].isEmpty()) zaznamy << ZaznamZRiadku(r);
    return zaznamy.join(QLatin1Char('|'));
}

qint32 SirkaZParametrov(const QString& parametre) {
    bool ok = false;
    const double sirka = parametre.section(QLatin1Char('|'), 0, 0).trimmed().toDouble(&ok);
    // The comparison is strict: "10200" stays 10200, "12000|1" becomes 15100, and text that is no
    // number falls back to 10200.
    return ok && sirka > 10200 ? 15100 : 10200;
}

ImportovanaZostava NacitajZostavu(platform::db::Connection& conn, qint32 IDTZ) {
    const platform::db::Rowset rs =
        conn.query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ = ?"), {IDTZ});
    ImportovanaZostava z;
    if (rs.recordCount() != 1) return z;
    z.najdena = true;
    const auto t = [&](const char* stlpec) { return rs.text(0, QString::fromLatin1(stlpec)); };
    z.Nazov = t("Nazov");
    z.Zahlavie = t("Zahlavie");
    z.PodZahlavie = t("PodZahlavie");
    z.Popis = t("Popis");
    z.Zaklad = t("Zaklad");
    z.Tabulka = t("Tabulka");
    z.Kriterium = t("Kriterium");
    z.Triedenie = t("Triedenie");
    z.sirkaStrany = SirkaZParametrov(t("Parametre"));
    // Padding with empty rows up to MinRiadkov comes after the records, and those rows vanish
    // again on saving because their item is empty.
    for (const QString& zaznam : Zaznamy(t("Rozmiestnenie")))
        z.riadky.push_back(RiadokZoZaznamu(zaznam));
    while (z.riadky.size() < MinRiadkov) z.riadky.push_back({});
    return z;
}

void UlozZostavu(platform::db::Connection& conn, qint32 IDTZ, const ImportovanaZostava& z) {
    const struct {
        const QString& text;
        const char* pole;
    } kratke[] = {{z.Nazov, "Názov tlačovej zostavy"},
                  {z.Zahlavie, "Záhlavie 1"},
                  {z.PodZahlavie, "Záhlavie 2"},
                  {z.Popis, "Popis tlačovej zostavy"}};
    for (const auto& k : kratke)
        if (k.text.size() > 255)
            throw AppError(
                ChybaPolozky,
                QStringLiteral("%1 je dlhší ako 255 znakov.").arg(QString::fromUtf8(k.pole)),
                kZdroj);
    // Built before the UPDATE, so that a faulty row raises its error while the stored report is
    // still untouched.
    const QString rozmiestnenie = Rozmiestnenie(z.riadky);
    const int zmenene = conn.execute(
        QStringLiteral("UPDATE TLAC SET Nazov = ?, Zahlavie = ?, PodZahlavie = ?, Popis = ?, "
                       "Zaklad = ?, Tabulka = ?, Kriterium = ?, Triedenie = ?, Parametre = ?, "
                       "Rozmiestnenie = ? WHERE IDTZ = ?"),
        {z.Nazov, z.Zahlavie, z.PodZahlavie, z.Popis, z.Zaklad, z.Tabulka, z.Kriterium, z.Triedenie,
         QString::number(z.sirkaStrany > 10200 ? 15100 : 10200), rozmiestnenie, IDTZ});
    // A count of zero means that the row disappeared after it was loaded; without this test the
    // save would seem to have worked.
    if (zmenene != 1)
        throw AppError(platform::db::DB_E_NOCURRENTRECORD,
                       QStringLiteral("Tlačová zostava už neexistuje."), kZdroj);
}

}  // namespace zostavy::editor
