/*
 * Supplies the step rules of the designer as functions that keep no state of their own: everything
 * they change belongs to the caller and comes in as a list or counter. A chosen column becomes an
 * item through NovaPolozka, which reads the list for used aliases but leaves the adding to the
 * caller. Ordering keys are gathered and moved in a vector whose sequence ZaznamyTriedenia carries
 * over into the stored records. Column types take two steps, from the declared name to a code with
 * TypovyKod and from the code to a caption with DatovyTyp.
 */
#include "reports/designer/Navrh.h"

#include <cmath>

namespace zostavy::navrh {

QString NadpisKroku(int krok) {
    static const char* const nadpisy[PocetKrokov] = {
        "  1. Zadanie základných údajov tlačovej zostavy  ",
        "  2. Výber údajových položiek tlačovej zostavy  ",
        "  3. Usporiadanie podľa položiek  ",
        "  4. Určenie kritérií výberu  ",
        "  5. Rozmiestnenie položiek do riadkov a stĺpcov  ",
        "  6. Určenie spôsobu výberu údajov a prepojenia tabuliek  ",
    };
    return krok >= 0 && krok < PocetKrokov ? QString::fromUtf8(nadpisy[krok]) : QString();
}

QString PopisSpojenia(int j) {
    static const char* const popisy[8] = {
        "zahrnúť všetky záznamy z tabuľky podnikateľských subjektov",
        "zahrnúť všetky záznamy z tabuľky prevádzok",
        "zahrnúť všetky záznamy z tabuľky rozhodnutí a príslušné záznamy z tabuľky číselníka "
        "rozhodnutí",
        "zahrnúť všetky záznamy z tabuľky číselníka rozhodnutí",
        "zahrnúť všetky záznamy z tabuľky podnikateľských subjektov a príslušné záznamy z tabuľky "
        "prevádzok",
        "zahrnúť všetky záznamy z tabuľky rozhodnutí a príslušné záznamy z tabuliek prevádzok, "
        "podnikateľských subjektov a číselníka rozhodnutí",
        "zahrnúť všetky záznamy z tabuľky prevádzok a príslušné záznamy z tabuliek rozhodnutí, "
        "číselníka rozhodnutí a podnikateľských subjektov",
        "zahrnúť všetky záznamy z tabuľky prevádzok a príslušné záznamy z tabuľky podnikateľských "
        "subjektov",
    };
    return j >= 0 && j < 8 ? QString::fromUtf8(popisy[j]) : QString();
}

// 1136 is four gaps of 284 twips, the gap RozmXPoloziek leaves between neighbours, and 100 is kept
// free at the edge. Portrait gives (10200 - 1236) / 5 = 1792.8, so 1793; landscape gives 2772.8,
// so 2773.
qint32 SirkaPolozky(qint32 sirkaStrany) {
    return static_cast<qint32>(std::nearbyint((sirkaStrany - 100 - 1136) / 5.0));
}

// Only steps 0 and 1 can refuse; every other step number passes. The name is tested untrimmed,
// which is why blanks count as a name.
std::optional<QString> ChybaOdchodu(int krok, const QString& nazov, int pocetVybranych) {
    if (krok == 0 && nazov.isEmpty()) return QStringLiteral("Zadajte názov tlačovej zostavy!");
    if (krok == 1 && pocetVybranych == 0)
        return QStringLiteral("Zvoľte vybrané položky pre tlačovú zostavu!");
    return std::nullopt;
}

// Values follow the member order naspat, dalej, ulozit, nahlad. Step 0 enables only dalej, step 4
// enables naspat, dalej and nahlad, and step 5 trades dalej for ulozit.
Tlacidla StavTlacidiel(int krok) {
    return {krok > 0, krok<PocetKrokov - 1, krok == PocetKrokov - 1, krok> 3};
}

void PridaniePorCisla(ZoznamPoloziek& rs, bool pridaj) {
    if (pridaj) {
        // The item is recognised by its alias, so a caption edited in the layout grid does not
        // lead to a second one.
        if (rs.NajdiAlias(AliasPorCisla)) return;
        Polozka p;
        p.STLPEC = StlpecPorCisla;
        p.ALIAS = AliasPorCisla;
        p.NAZOV = QStringLiteral("Poradové číslo");
        p.HLAVICKA = QStringLiteral("P.č.");
        p.TABULKA = QStringLiteral("PC");
        // This width holds only while the item is unplaced: R and S are still 0, so RozmXPoloziek
        // will overwrite it with the common item width.
        p.SIRKA = 1400;
        rs.Pridaj(p);
        return;
    }
    auto& polozky = rs.polozky();
    for (auto it = polozky.begin(); it != polozky.end(); ++it) {
        if (it->ALIAS == AliasPorCisla) {
            // The erase invalidates the iterator, so the loop must end here; aliases are unique,
            // so there is no second match to look for.
            polozky.erase(it);
            return;
        }
    }
}

Polozka NovaPolozka(qint32* pocitadloAlias, const ZoznamPoloziek& rs, const QString& kod,
                    const QString& popis, const QString& stlpec) {
    QStringList pouzite;
    for (const Polozka& x : rs.polozky()) pouzite.append(x.ALIAS);
    Polozka p;
    // The counter moves on even if the caller then fails to add the item, so its number is passed
    // over next time.
    p.ALIAS = DalsiAlias(pocitadloAlias, pouzite);
    p.STLPEC = stlpec;
    p.NAZOV = popis;
    p.HLAVICKA = popis;
    p.TABULKA = kod;
    return p;
}

bool PridajKluc(std::vector<KlucTriedenia>& kluce, const KlucTriedenia& kluc) {
    // The column is not compared: two keys with the same code and caption count as one even if
    // their stlpec differs.
    for (const KlucTriedenia& k : kluce)
        if (k.kod == kluc.kod && k.popis == kluc.popis) return false;
    kluce.push_back(kluc);
    return true;
}

bool PosunKluc(std::vector<KlucTriedenia>& kluce, int i, int smer) {
    const int j = i + smer;
    // Both positions are checked before the swap, so moving row 0 up (j = -1) or the last row down
    // leaves the list as it was.
    if (i < 0 || i >= static_cast<int>(kluce.size()) || j < 0 ||
        j >= static_cast<int>(kluce.size()))
        return false;
    std::swap(kluce[i], kluce[j]);
    return true;
}

std::vector<Triedenie> ZaznamyTriedenia(const std::vector<KlucTriedenia>& kluce) {
    std::vector<Triedenie> r;
    for (const KlucTriedenia& k : kluce)
        r.push_back(
            {k.kod, k.stlpec, k.vzostupne ? QStringLiteral("ASC") : QStringLiteral("DESC")});
    return r;
}

QString DatovyTyp(int typ) {
    switch (typ) {
        case 3:
            return QStringLiteral("Celé číslo");
        case 5:
            return QStringLiteral("Desatinné číslo");
        case 7:
            return QStringLiteral("Dátum, čas");
        case 11:
            return QStringLiteral("True/False");
        case 130:
            return QStringLiteral("Text");
        default:
            return QString();
    }
}

int TypovyKod(const QString& deklarovanyTyp) {
    const QString t = deklarovanyTyp.trimmed().toLower();
    if (t == QLatin1String("integer") || t == QLatin1String("int") || t == QLatin1String("bigint"))
        return 3;
    if (t == QLatin1String("double precision") || t == QLatin1String("double") ||
        t == QLatin1String("real") || t == QLatin1String("float"))
        return 5;
    // A plain time and "time without time zone" match, while "time with time zone" falls through
    // to 0; the timestamp prefix takes both variants.
    if (t == QLatin1String("date") || t == QLatin1String("time") ||
        t.startsWith(QLatin1String("time without")) || t.startsWith(QLatin1String("timestamp")) ||
        t == QLatin1String("datetime"))
        return 7;
    if (t == QLatin1String("boolean") || t == QLatin1String("bool")) return 11;
    // Prefixes are needed because a declaration may carry a length, as in varchar(50) or character
    // varying(50).
    if (t == QLatin1String("text") || t.startsWith(QLatin1String("varchar")) ||
        t.startsWith(QLatin1String("character")) || t.startsWith(QLatin1String("char")))
        return 130;
    return 0;
}

}  // namespace zostavy::navrh
