/*
 * Turns report definitions from packed text columns into lists of structs and back. "|" parts the
 * records and "^" the fields; there is no escaping, so the writers refuse values that hold either
 * sign. Reading goes through Zaznamy, then Polia, then CeleCislo for the numbers, and each reader
 * must keep the field order of its writer. Errors are thrown as AppError. ZoznamPoloziek holds the
 * items of one report and checks each before adding it.
 */
#include "reports/definitions/Definicia.h"

#include <algorithm>

#include "platform/db/AppError.h"

namespace zostavy {

namespace {

const QString kZdroj = QStringLiteral("Ozar.Zostavy");

// Declared as never returning, so a function with a result, such as DalsiAlias, may end in this
// call.
[[noreturn]] void chyba(qint32 cislo, const QString& popis) {
    throw platform::AppError(cislo, popis, kZdroj);
}

// The position in this table is the number that FromText takes and JoinOption returns, so the
// order must stay. Both functions have the count of eight written in and must change with the
// table. The leading blank belongs to each text.
const char* const kFromTexty[] = {
    " PODN",
    " PREV",
    " CISELNIK RIGHT JOIN ROZH ON CISELNIK.KOD = ROZH.DRUH_ROZH",
    " CISELNIK",
    " PODN LEFT JOIN PREV ON PODN.IDPODN = PREV.IDPODN",
    " (PODN RIGHT JOIN PREV ON PODN.IDPODN = PREV.IDPODN) RIGHT JOIN (CISELNIK RIGHT JOIN ROZH ON "
    "CISELNIK.KOD = ROZH.DRUH_ROZH) ON PREV.IDPREV = ROZH.IDPREV",
    " (PODN RIGHT JOIN PREV ON PODN.IDPODN = PREV.IDPODN) LEFT JOIN (CISELNIK RIGHT JOIN ROZH ON "
    "CISELNIK.KOD = ROZH.DRUH_ROZH) ON PREV.IDPREV = ROZH.IDPREV",
    " PODN RIGHT JOIN PREV ON PODN.IDPODN = PREV.IDPODN",
};

void dlzka(const QString& text, int max, const char* pole) {
    // The limit itself is allowed: an alias of 10 characters passes, one of 11 does not.
    if (text.size() > max)
        chyba(ChybaPolozky, QStringLiteral("Text poľa %1 je dlhší ako %2 znakov.")
                                .arg(QLatin1String(pole))
                                .arg(max));
}

QString zlozPolia(const QStringList& polia, const QString& pole) {
    // A "^" inside a value would move every later field one place on when the record is read back.
    for (const QString& p : polia) KontrolaOddelovacov(p, pole);
    return polia.join(QLatin1Char('^'));
}

}  // namespace

bool ObsahujeOddelovac(const QString& text) {
    return text.contains(QLatin1Char('|')) || text.contains(QLatin1Char('^'));
}

void KontrolaOddelovacov(const QString& text, const QString& pole) {
    if (ObsahujeOddelovac(text))
        chyba(ChybaOddelovaca,
              QStringLiteral("%1 nesmie obsahovať znaky \"|\" a \"^\".").arg(pole));
}

QStringList Zaznamy(const QString& stlpec) {
    // An empty column means no records. Splitting it would give one empty record, which Polia
    // would then refuse as too short.
    if (stlpec.isEmpty()) return {};
    return stlpec.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

QStringList Polia(const QString& zaznam, int minPoli) {
    // Empty fields are kept because fields are known by position: "A^^B" is three fields with "B"
    // still the third.
    QStringList polia = zaznam.split(QLatin1Char('^'), Qt::KeepEmptyParts);
    // Only too few fields are an error; the readers here ignore extra ones at the end.
    if (polia.size() < minPoli)
        chyba(ChybaMaloPoli, QStringLiteral("Záznam definície zostavy \"%1\" má menej ako %2 polí.")
                                 .arg(zaznam)
                                 .arg(minPoli));
    return polia;
}

qint32 CeleCislo(const QString& pole) {
    bool ok = false;
    const QString t = pole.trimmed();
    const qint32 n = t.toInt(&ok, 10);
    // toInt also accepts a leading plus, so the form is checked separately: " -12 " reads as -12,
    // while "+5" and a lone "-" are refused. Numbers too large for 32 bits already fail in toInt.
    static const auto jeCislo = [](const QString& s) {
        if (s.isEmpty()) return false;
        const int zaciatok = s.front() == QLatin1Char('-') ? 1 : 0;
        if (s.size() == zaciatok) return false;
        for (int i = zaciatok; i < s.size(); ++i)
            if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9')) return false;
        return true;
    };
    if (!ok || !jeCislo(t))
        chyba(ChybaCisla,
              QStringLiteral("Pole definície zostavy \"%1\" nie je celé číslo.").arg(pole));
    return n;
}

QString Alias(qint32 n) {
    // The last four digits count: 7 gives "ST0007", and 12345 gives "ST2345", so numbers above
    // 9999 begin again.
    return QStringLiteral("ST") + (QStringLiteral("000") + QString::number(n)).right(4);
}

// The caller's counter moves on past taken aliases too, so the next call goes on from there. With
// the counter at 3 and ST0004 in use, the result is ST0005 and the counter ends at 5.
QString DalsiAlias(qint32* pocitadlo, const QStringList& pouzite) {
    // Ten thousand steps cover every four-digit alias once.
    for (int krok = 0; krok < 10000; ++krok) {
        *pocitadlo += 1;
        const QString alias = Alias(*pocitadlo);
        if (!pouzite.contains(alias, Qt::CaseInsensitive)) return alias;
    }
    chyba(ChybaPolozky, QStringLiteral("Zostava nemá voľný alias položky."));
}

QString FromText(int j) {
    if (j < 0 || j > 7) return QString();
    return QString::fromLatin1(kFromTexty[j]);
}

int JoinOption(const QString& tabulka) {
    // The whole text must match, the leading blank included; -1 means that it is not in the table.
    for (int j = 0; j < 8; ++j)
        if (tabulka == QString::fromLatin1(kFromTexty[j])) return j;
    return -1;
}

std::vector<Kriterium> CitajKriteria(const QString& stlpec) {
    std::vector<Kriterium> result;
    for (const QString& z : Zaznamy(stlpec)) {
        const QStringList p = Polia(z, 3);
        result.push_back({p[0], p[1], p[2]});
    }
    return result;
}

// An empty list gives an empty string, which CitajKriteria reads back as an empty list.
QString ZapisKriteria(const std::vector<Kriterium>& zaznamy) {
    QStringList z;
    for (const Kriterium& k : zaznamy)
        z.append(zlozPolia({k.kod, k.stlpec, k.podmienka}, QStringLiteral("Kritérium")));
    return z.join(QLatin1Char('|'));
}

std::vector<Triedenie> CitajTriedenie(const QString& stlpec) {
    std::vector<Triedenie> result;
    for (const QString& z : Zaznamy(stlpec)) {
        const QStringList p = Polia(z, 3);
        result.push_back({p[0], p[1], p[2]});
    }
    return result;
}

QString ZapisTriedenie(const std::vector<Triedenie>& zaznamy) {
    QStringList z;
    for (const Triedenie& t : zaznamy)
        z.append(zlozPolia({t.kod, t.stlpec, t.smer}, QStringLiteral("Triedenie")));
    return z.join(QLatin1Char('|'));
}

std::vector<Polozka> CitajRozmiestnenie(const QString& stlpec, bool importovana) {
    std::vector<Polozka> result;
    for (const QString& z : Zaznamy(stlpec)) {
        const QStringList p = Polia(z, 11);
        Polozka x;
        x.STLPEC = p[0];
        x.ALIAS = p[1];
        // An imported report has these four fields empty. Passing an empty R or S to CeleCislo
        // would throw, so they are skipped and the members keep their initial values.
        if (!importovana) {
            x.NAZOV = p[2];
            x.TABULKA = p[3];
            x.R = CeleCislo(p[4]);
            x.S = CeleCislo(p[5]);
        }
        x.T = CeleCislo(p[6]);
        x.L = CeleCislo(p[7]);
        x.SIRKA = CeleCislo(p[8]);
        x.PISMO = p[9];
        x.HLAVICKA = p[10];
        result.push_back(std::move(x));
    }
    return result;
}

QString ZapisRozmiestnenie(const std::vector<Polozka>& polozky, bool importovana) {
    QStringList z;
    for (const Polozka& x : polozky) {
        const QString prazdne;
        // The four fields unused by an imported report are written empty, not left out, so that T
        // stays at index 6 and the record keeps the 11 fields the reader demands.
        z.append(zlozPolia(
            {x.STLPEC, x.ALIAS, importovana ? prazdne : x.NAZOV, importovana ? prazdne : x.TABULKA,
             importovana ? prazdne : QString::number(x.R),
             importovana ? prazdne : QString::number(x.S), QString::number(x.T),
             QString::number(x.L), QString::number(x.SIRKA), x.PISMO, x.HLAVICKA},
            QStringLiteral("Položka zostavy")));
    }
    return z.join(QLatin1Char('|'));
}

QString ZapisZaklad(const std::vector<Polozka>& polozky) {
    QStringList items;
    for (const Polozka& x : polozky) {
        // Commas part the items of the result, so one inside a column or alias would read as a
        // further item.
        for (const QString& t : {x.STLPEC, x.ALIAS})
            if (t.contains(QLatin1Char(',')) || ObsahujeOddelovac(t))
                chyba(ChybaOddelovaca,
                      QStringLiteral(
                          "Stĺpec a alias položky nesmú obsahovať čiarku, \"|\" ani \"^\"."));
        // Two items give, for example, "X AS ST0001, Y AS ST0002".
        items.append(x.STLPEC + QStringLiteral(" AS ") + x.ALIAS);
    }
    return items.join(QStringLiteral(", "));
}

Parametre CitajParametre(const QString& text) {
    Parametre p;
    const QStringList f = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    // Splitting always yields at least one part, so f[0] exists; an empty text fails here as not
    // being a number.
    p.sirka = CeleCislo(f[0]);
    // A single number is a complete short form; the other members keep their initial values. Two
    // parts are refused below.
    if (f.size() == 1) return p;
    if (f.size() < 3)
        chyba(ChybaMaloPoli,
              QStringLiteral("Parametre zostavy \"%1\" majú menej ako 3 polia.").arg(text));
    p.join = CeleCislo(f[1]);
    // Case and outer blanks do not matter; any text other than "True" counts as false.
    p.porCislo = f[2].trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    return p;
}

QString ZapisParametre(const Parametre& p) {
    // A negative join selects the short form. Otherwise sirka 120, join 2 and porCislo set give
    // "120|2|True".
    if (p.join < 0) return QString::number(p.sirka);
    return QStringLiteral("%1|%2|%3")
        .arg(p.sirka)
        .arg(p.join)
        .arg(p.porCislo ? QStringLiteral("True") : QStringLiteral("False"));
}

// Throws at the first rule broken. Lengths come first, then the separators in all text fields,
// then the comma, which is barred only from the two fields that ZapisZaklad joins.
void KontrolaPolozky(const Polozka& x) {
    dlzka(x.STLPEC, 100, "STLPEC");
    dlzka(x.ALIAS, 10, "ALIAS");
    dlzka(x.NAZOV, 100, "NAZOV");
    dlzka(x.TABULKA, 2, "TABULKA");
    dlzka(x.PISMO, 2, "PISMO");
    dlzka(x.HLAVICKA, 255, "HLAVICKA");
    for (const QString& t : {x.STLPEC, x.ALIAS, x.NAZOV, x.TABULKA, x.PISMO, x.HLAVICKA})
        KontrolaOddelovacov(t, QStringLiteral("Položka zostavy"));
    for (const QString& t : {x.STLPEC, x.ALIAS})
        if (t.contains(QLatin1Char(',')))
            chyba(ChybaOddelovaca,
                  QStringLiteral("Stĺpec a alias položky nesmú obsahovať čiarku."));
}

void ZoznamPoloziek::Pridaj(const Polozka& polozka) {
    // All checks come before the item is stored, so a refused item leaves the list and otvoreny_
    // as they were.
    KontrolaPolozky(polozka);
    if (pocet() >= MaxPoloziek)
        chyba(ChybaPolozky,
              QStringLiteral("Zostava môže mať najviac %1 položiek.").arg(MaxPoloziek));
    // Columns are compared exactly, aliases without regard to case, in line with DalsiAlias.
    for (const Polozka& x : polozky_)
        if (x.STLPEC == polozka.STLPEC || x.ALIAS.compare(polozka.ALIAS, Qt::CaseInsensitive) == 0)
            chyba(ChybaPolozky, QStringLiteral("Položka %1 (%2) už v zostave je.")
                                    .arg(polozka.STLPEC, polozka.ALIAS));
    polozky_.push_back(polozka);
    otvoreny_ = true;
}

bool ZoznamPoloziek::Odstran(const QString& stlpec) {
    const auto it = std::find_if(polozky_.begin(), polozky_.end(),
                                 [&](const Polozka& x) { return x.STLPEC == stlpec; });
    // An unknown column is no error; false tells the caller that nothing was removed.
    if (it == polozky_.end()) return false;
    polozky_.erase(it);
    return true;
}

// The pointer leads to the item in the list, so changes made through it take effect there without
// the checks of Pridaj. Don't keep it across Pridaj, Odstran or Zorad, which can move items.
Polozka* ZoznamPoloziek::Najdi(const QString& stlpec) {
    for (Polozka& x : polozky_)
        if (x.STLPEC == stlpec) return &x;
    return nullptr;
}

Polozka* ZoznamPoloziek::NajdiAlias(const QString& alias) {
    for (Polozka& x : polozky_)
        if (x.ALIAS == alias) return &x;
    return nullptr;
}

void ZoznamPoloziek::Zorad() {
    std::stable_sort(polozky_.begin(), polozky_.end(), [](const Polozka& a, const Polozka& b) {
        // Ordered by R, then by S: (2,1), (1,5), (1,2) become (1,2), (1,5), (2,1). The stable sort
        // keeps items with equal R and S in their present order.
        return a.R != b.R ? a.R < b.R : a.S < b.S;
    });
}

}  // namespace zostavy
