/*
 * Converts a designed report to a TLAC row and back. Saving formats all the columns before it
 * opens a transaction, then inserts or updates and commits. Loading is tolerant: it takes the list
 * columns record by record, drops those that cannot be read and reports them in vynechane with a
 * count, so a damaged definition still opens. Zaklad and Tabulka are written but not read back,
 * because the items and the join are restored from Rozmiestnenie and Parametre.
 */
#include "reports/designer/Ulozenie.h"

#include <QRegularExpression>

#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"

namespace zostavy::navrh {

// The items feed both Zaklad and Rozmiestnenie, and the join number both Tabulka and Parametre, so
// each pair must come from the same design to stay consistent. A separator inside a text makes the
// formatters raise here, before the database is touched.
StlpceZostavy VytvorStlpce(const NavrhZostavy& n) {
    StlpceZostavy s;
    s.zaklad = ZapisZaklad(n.polozky);
    s.triedenie = ZapisTriedenie(ZaznamyTriedenia(n.usporiadanie));
    s.tabulka = FromText(n.spojenie);
    s.kriterium = ZapisKriteria(n.kriteria);
    s.rozmiestnenie = ZapisRozmiestnenie(n.polozky);
    s.parametre = ZapisParametre({n.sirkaStrany, n.spojenie, n.porCislo});
    return s;
}

qint32 UlozZostavu(platform::db::Connection& conn, const NavrhZostavy& n, bool nova,
                   qint32 idZostavy) {
    const StlpceZostavy s = VytvorStlpce(n);
    // The order must match the column lists of both statements below, as the parameters are bound
    // by position. The true value marks the row as made in the designer.
    const QVariantList hodnoty = {n.nazov,        n.zahlavie,      n.podzahlavie, n.popis,
                                  s.zaklad,       s.triedenie,     s.tabulka,     s.kriterium,
                                  QVariant(true), s.rozmiestnenie, s.parametre};
    platform::db::Transaction t(conn);
    qint32 id = idZostavy;
    if (nova) {
        id = static_cast<qint32>(conn.insert(
            QStringLiteral(
                "INSERT INTO TLAC (Nazov, Zahlavie, PodZahlavie, Popis, Zaklad, Triedenie, "
                "Tabulka, Kriterium, Uprava, Rozmiestnenie, Parametre) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            hodnoty, QStringLiteral("IDTZ")));
    } else {
        QVariantList p = hodnoty;
        // The id comes last, for the placeholder in the WHERE clause.
        p.append(idZostavy);
        const int zmenene = conn.execute(
            QStringLiteral("UPDATE TLAC SET Nazov = ?, Zahlavie = ?, PodZahlavie = ?, Popis = ?, "
                           "Zaklad = ?, Triedenie = ?, Tabulka = ?, Kriterium = ?, Uprava = ?, "
                           "Rozmiestnenie = ?, Parametre = ? WHERE IDTZ = ?"),
            p);
        // No matching row means the report was deleted since it was opened; raising here skips the
        // commit.
        if (zmenene != 1)
            throw platform::AppError(platform::db::DB_E_NOROW,
                                     QStringLiteral("Tlačová zostava bola medzitým odstránená."),
                                     QStringLiteral("Ozar.Zostavy"));
    }
    t.commit();
    return id;
}

// Aliases of any other form, such as PC, are ignored, and a list without a match gives 0. ST0007
// and ST0012 give 12; used as the counter for NovaPolozka, that makes ST0013 the next alias.
qint32 NajvyssiAlias(const std::vector<Polozka>& polozky) {
    static const QRegularExpression vzor(QStringLiteral("^ST(\\d{4})$"));
    qint32 m = 0;
    for (const Polozka& p : polozky) {
        const auto zhoda = vzor.match(p.ALIAS);
        if (zhoda.hasMatch()) m = std::max(m, zhoda.captured(1).toInt());
    }
    return m;
}

NacitanyNavrh CitajZostavu(platform::db::Connection& conn, qint32 idZostavy) {
    const platform::db::Rowset rs = conn.query(
        QStringLiteral("SELECT Nazov, Zahlavie, PodZahlavie, Popis, Triedenie, Kriterium, "
                       "Rozmiestnenie, Parametre FROM TLAC WHERE IDTZ = ?"),
        {QVariant(idZostavy)});
    if (rs.isEmpty())
        throw platform::AppError(platform::db::DB_E_NOROW,
                                 QStringLiteral("Tlačová zostava sa v databáze nenašla."),
                                 QStringLiteral("Ozar.Zostavy"));
    NacitanyNavrh r;
    NavrhZostavy& n = r.navrh;
    n.nazov = rs.text(0, QStringLiteral("Nazov"));
    n.zahlavie = rs.text(0, QStringLiteral("Zahlavie"));
    n.podzahlavie = rs.text(0, QStringLiteral("PodZahlavie"));
    n.popis = rs.text(0, QStringLiteral("Popis"));

    // For example, "15100|4|True" gives landscape, join 4 and the row number switched on. A lone
    // width leaves the join and the row number at their defaults, and a null column leaves all
    // three.
    if (!rs.isNull(0, QStringLiteral("Parametre"))) {
        const QStringList f = rs.text(0, QStringLiteral("Parametre")).split(QLatin1Char('|'));
        bool ok = false;
        const int w = f.value(0).trimmed().toInt(&ok);
        // Any width above portrait is brought to the landscape width, so only the two known page
        // sizes come out of loading.
        if (ok && w > SirkaNaVysku) n.sirkaStrany = SirkaNaSirku;
        if (!ok) r.vynechane.append(QStringLiteral("orientácia listu"));
        if (f.size() > 1) {
            const int j = f[1].trimmed().toInt(&ok);
            if (ok && j >= 0 && j <= 7)
                n.spojenie = j;
            else
                r.zlySpojenie = true;
        }
        if (f.size() > 2)
            n.porCislo = f[2].trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    }

    ZoznamPoloziek polozky;
    int zlePolozky = 0;
    for (const QString& z : Zaznamy(rs.text(0, QStringLiteral("Rozmiestnenie")))) {
        try {
            const std::vector<Polozka> jedna = CitajRozmiestnenie(z);
            // Going through the list applies its rules as well: a duplicate column or alias, or an
            // entry beyond the 41st, raises AppError and is counted as unreadable.
            polozky.Pridaj(jedna.front());
        } catch (const platform::AppError&) {
            ++zlePolozky;
        }
    }
    n.polozky = polozky.polozky();
    if (zlePolozky > 0) r.vynechane.append(QStringLiteral("položky zostavy (%1)").arg(zlePolozky));

    int zleTriedenie = 0;
    for (const QString& z : Zaznamy(rs.text(0, QStringLiteral("Triedenie")))) {
        try {
            // These stay raw records outside navrh, since a stored record has no caption and a
            // KlucTriedenia needs one.
            r.triedenie.push_back(CitajTriedenie(z).front());
        } catch (const platform::AppError&) {
            ++zleTriedenie;
        }
    }
    if (zleTriedenie > 0) r.vynechane.append(QStringLiteral("usporiadanie (%1)").arg(zleTriedenie));

    int zleKriteria = 0;
    for (const QString& z : Zaznamy(rs.text(0, QStringLiteral("Kriterium")))) {
        try {
            n.kriteria.push_back(CitajKriteria(z).front());
        } catch (const platform::AppError&) {
            ++zleKriteria;
        }
    }
    if (zleKriteria > 0) r.vynechane.append(QStringLiteral("kritériá (%1)").arg(zleKriteria));
    return r;
}

}  // namespace zostavy::navrh
