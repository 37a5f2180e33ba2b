/*
 * Turns the item list into an editable layout grid and back, with places kept in twips and shown
 * in millimetres. RozmXPoloziek first gives unplaced items a line and position,
 * RiadkyRozmiestnenia then renders the list as text rows, and UlozRozmiestnenie parses the edited
 * rows and finds each item again by its STLPEC. A line number and its top offset are tied together
 * throughout by T = (R - 1) * 200. KontrolaSirkyPoloziek works on the stored twips, so it sees
 * grid edits only after they are written back.
 */
#include "reports/designer/Rozmiestnenie.h"

#include <algorithm>
#include <cmath>

#include "platform/db/AppError.h"
#include "reports/sql/Zostava.h"

namespace zostavy::navrh {

namespace {

// Each pair is the stored code and its shown word. Both lookups search this table, and its row
// order is the order TextyPisma offers.
const char* const kPisma[4][2] = {
    {"N", "Normálne"}, {"I", "Kurzíva"}, {"B", "Tučné"}, {"BI", "Tučné kurzíva"}};

int mmStrany(qint32 sirkaStrany) {
    return static_cast<int>(TwipNaMm(sirkaStrany));
}

QString orez(const QString& text, qint32 sirkaStrany, const QLocale& locale, double dolna,
             const QString& nahrada) {
    bool ok = false;
    const double v = locale.toDouble(text.trimmed(), &ok);
    // The lower bound itself is refused: for a width, 1 becomes "2" while 1.5 stays as typed.
    if (!ok || v <= dolna) return nahrada;
    if (v > mmStrany(sirkaStrany)) return QString::number(mmStrany(sirkaStrany));
    return text;
}

}  // namespace

QString TextPisma(const QString& pismo) {
    for (const auto& p : kPisma)
        if (pismo == QString::fromUtf8(p[0])) return QString::fromUtf8(p[1]);
    return QString();
}

QString PismoZTextu(const QString& text) {
    for (const auto& p : kPisma)
        if (text == QString::fromUtf8(p[1])) return QString::fromUtf8(p[0]);
    return QString();
}

QStringList TextyPisma() {
    QStringList r;
    for (const auto& p : kPisma) r.append(QString::fromUtf8(p[1]));
    return r;
}

void RozmXPoloziek(ZoznamPoloziek& rs, qint32 sirkaPolozky) {
    bool zacate = false;
    qint32 tMax = 0;
    for (const Polozka& p : rs.polozky()) {
        zacate = zacate || p.R > 0 || p.S > 0;
        tMax = std::max(tMax, p.T);
    }
    const int c = static_cast<int>(std::nearbyint(tMax / 200.0)) + (zacate ? 1 : 0);
    int d = 5 * c + 1;
    for (Polozka& p : rs.polozky()) {
        // An item missing either number is placed anew, losing the other one together with its old
        // offsets and width.
        if (p.R != 0 && p.S != 0) continue;
        p.R = (d - 1) / 5 + 1;
        p.S = d - 5 * p.R + 5;
        p.T = (p.R - 1) * 200;
        p.L = (p.S - 1) * (sirkaPolozky + 284);
        p.SIRKA = sirkaPolozky;
        ++d;
    }
    rs.Zorad();
}

std::vector<RiadokRozmiestnenia> RiadkyRozmiestnenia(const ZoznamPoloziek& rs) {
    std::vector<RiadokRozmiestnenia> r;
    for (const Polozka& p : rs.polozky())
        r.push_back({p.NAZOV, QString::number(p.T / 200 + 1),
                     QString::number(static_cast<int>(TwipNaMm(p.L))),
                     QString::number(static_cast<int>(TwipNaMm(p.SIRKA))), TextPisma(p.PISMO),
                     p.HLAVICKA, p.STLPEC});
    return r;
}

QString OrezZlava(const QString& text, qint32 sirkaStrany, const QLocale& locale) {
    return orez(text, sirkaStrany, locale, 0, QStringLiteral("0"));
}

QString OrezSirku(const QString& text, qint32 sirkaStrany, const QLocale& locale) {
    return orez(text, sirkaStrany, locale, 1, QStringLiteral("2"));
}

void UlozRozmiestnenie(ZoznamPoloziek& rs, const std::vector<RiadokRozmiestnenia>& riadky,
                       const QLocale& locale) {
    // Changes are collected first and applied only after every row has passed, so an exception
    // midway leaves the list untouched. The stored pointers rely on nothing being added, removed
    // or sorted in the meantime.
    struct Zmena {
        Polozka* polozka;
        Polozka nova;
    };
    std::vector<Zmena> zmeny;
    for (const RiadokRozmiestnenia& r : riadky) {
        Polozka* p = rs.Najdi(r.stlpec);
        if (!p) continue;
        const auto zle = [&](const QString& co) {
            throw platform::AppError(
                13, QStringLiteral("Položka %1 má chybne zadaný %2.").arg(r.nazov, co),
                QStringLiteral("Ozar.Zostavy"));
        };
        bool ok = false;
        const int riadok = r.riadok.trimmed().toInt(&ok);
        if (!ok || riadok < 1) zle(QStringLiteral("riadok"));
        const double zlava = locale.toDouble(r.zlava.trimmed(), &ok);
        if (!ok) zle(QStringLiteral("okraj zľava"));
        const double sirka = locale.toDouble(r.sirka.trimmed(), &ok);
        if (!ok) zle(QStringLiteral("šírku"));
        KontrolaOddelovacov(r.hlavicka, QStringLiteral("Text v záhlaví"));
        KontrolaOddelovacov(r.nazov, QStringLiteral("Názov položky"));
        // Starting from a copy keeps what the grid does not edit: alias, table code and S.
        Polozka n = *p;
        n.NAZOV = r.nazov;
        n.R = riadok;
        n.T = (riadok - 1) * 200;
        n.L = MmNaTwip(zlava);
        n.SIRKA = MmNaTwip(sirka);
        const QString pismo = PismoZTextu(r.pismo);
        // An unknown style word keeps the item's previous style.
        if (!pismo.isEmpty()) n.PISMO = pismo;
        n.HLAVICKA = r.hlavicka;
        // Runs last because it has to judge the new texts, not the old ones.
        KontrolaPolozky(n);
        zmeny.push_back({p, n});
    }
    for (const Zmena& z : zmeny) *z.polozka = z.nova;
}

KontrolaSirky KontrolaSirkyPoloziek(const ZoznamPoloziek& rs, qint32 sirkaStrany) {
    KontrolaSirky k;
    int rMax = 0;
    for (const Polozka& p : rs.polozky()) rMax = std::max(rMax, p.R);
    for (int i = 1; i <= rMax; ++i) {
        // Only widths are summed, not gaps or offsets, in 64 bits so that large widths cannot
        // overflow. In portrait a line may total 10180 twips and an item may end at 10190.
        qint64 sucet = 0;
        for (const Polozka& p : rs.polozky())
            if (p.R == i) sucet += p.SIRKA;
        if (sucet > sirkaStrany - 20)
            k.riadky.append(
                QStringLiteral("Celková šírka stĺpcov v %1. riadku je väčšia ako šírka papiera!")
                    .arg(i));
    }
    for (const Polozka& p : rs.polozky()) {
        if (static_cast<qint64>(p.L) + p.SIRKA > sirkaStrany - 10) {
            k.polozky.append(QStringLiteral("Šírka položky ") + p.NAZOV +
                             QStringLiteral(" a jej umiestnenie zľava presahuje šírku strany!\n"
                                            "               Zmente nastavenie položky"));
            // Only an item past the edge fails the check; a line that is too wide leaves ok true.
            k.ok = false;
        }
    }
    return k;
}

}  // namespace zostavy::navrh
