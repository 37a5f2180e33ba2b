/*
 * Keeps a catalogue of four tables: fixed rows with name, abbreviation and caption, and paired
 * lists of column names and column captions. NaplnPolia fills the lists, and PopisPola reads them
 * through the pointers in kTabulky, so before the first fill it finds no caption. The lookups by
 * number, abbreviation or table name use the fixed rows alone and need no fill. KontrolaDatabazy
 * stands apart and asks the database connection instead.
 */
#include "core/catalogue/Katalog.h"

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"

namespace {

// The two pointers lead to the shared lists declared in the header, so a row sees whatever
// NaplnPolia last put there.
struct Tabulka {
    const char* nazov;
    const char* skratka;
    const char* popis;
    QStringList* polia;
    QStringList* popisy;
};

// The position in this array is the table's number in NazovTabulky and IndexTabulky, so reordering
// the rows changes what a number means.
const Tabulka kTabulky[] = {
    {"PODN", "PS", "Podnikateľský subjekt", &PoliaPODN, &PopisPODN},
    {"PREV", "PR", "Prevádzka", &PoliaPREV, &PopisPREV},
    {"ROZH", "RO", "Rozhodnutie", &PoliaROZH, &PopisROZH},
    {"CISELNIK", "CR", "Číselník rozhodnutí", &PoliaCIS, &PopisCIS},
};

// Both lists are emptied and then grow together, one entry each per pair, so a column and its
// caption always share an index. PopisPola relies on that.
void napln(QStringList& polia, QStringList& popisy,
           std::initializer_list<std::pair<const char*, const char*>> stlpce) {
    polia.clear();
    popisy.clear();
    for (const auto& [pole, popis] : stlpce) {
        polia.append(QString::fromUtf8(pole));
        popisy.append(QString::fromUtf8(popis));
    }
}

}  // namespace

// Each call rebuilds all eight lists, so a repeated call leaves no duplicates. The same column
// name may stand under several tables, as OBEC does under PODN and PREV, because PopisPola
// searches the list of one table only.
void NaplnPolia() {
    napln(PoliaPODN, PopisPODN,
          {
              {"IDPODN", "ID subjektu"},
              {"ICO", "IČO"},
              {"FIRMA", "Obchodné meno"},
              {"FOBEC", "Obec (adresa subjektu)"},
              {"FULICA", "Ulica (adresa subjektu)"},
              {"PSC", "PSČ (adresa subjektu)"},
              {"TELEFON", "Telefón (podn. subjektu)"},
              {"TITUL", "Titul (fyzická osoba)"},
              {"MENO", "Meno (fyzická osoba)"},
              {"PRIEZ", "Priezvisko (fyzická osoba)"},
              {"OBEC", "Obec (adresa fyzickej osoby)"},
              {"ULICA", "Ulica (adresa fyzickej osoby)"},
              {"POZN", "Poznámka"},
              {"VLASTNY", "Zaevidovaný obecným úradom"},
              {"STAV", "Stav (1 - aktívny, 3 - zrušený)"},
          });
    napln(PoliaPREV, PopisPREV,
          {
              {"IDPREV", "ID prevádzky"},
              {"IDPODN", "ID subjektu"},
              {"KOD_PREV", "Kód prevádzky"},
              {"OBEC", "Obec (adresa prevádzky)"},
              {"ULICA", "Ulica (adresa prevádzky)"},
              {"PSC", "PSČ (adresa prevádzky)"},
              {"NAZOV", "Názov prevádzky"},
              {"LIST_VLAST", "List vlastníctva"},
              {"ZL", "Živnostenský list"},
              {"KL", "Koncesná listina"},
              {"ZDR_UST", "Vyjadrenie zdrav. ústavu"},
              {"MF", "Vyjadrenie minist. financií"},
              {"PREDMET", "Predmet činností"},
              {"OD1", "Pondelok - od"},
              {"DO1", "Pondelok - do"},
              {"OD2", "Utorok - od"},
              {"DO2", "Utorok - do"},
              {"OD3", "Streda - od"},
              {"DO3", "Streda - do"},
              {"OD4", "Štvrtok - od"},
              {"DO4", "Štvrtok - do"},
              {"OD5", "Piatok - od"},
              {"DO5", "Piatok - do"},
              {"OD6", "Sobota - od"},
              {"DO6", "Sobota - do"},
              {"OD7", "Nedeľa - od"},
              {"DO7", "Nedeľa - do"},
              {"POZNCAS", "Poznámka - prevádzkový čas"},
              {"TELEFON", "Telefón"},
              {"POZNAMKA", "Poznámka"},
              {"VLASTNIK", "Vlastník nehnuteľnosti"},
              {"VLOBEC", "Obec (vlastník nehnuteľnosti)"},
              {"VLULICA", "Ulica (vlastník nehnuteľnosti)"},
              {"VLPSC", "PSČ (vlastník nehnuteľnosti)"},
              {"VLASTNY", "Zaevidovaná obecným úradom"},
              {"STAV", "Stav (1 - aktívna, 3 - zrušená)"},
              {"OPERATOR", "Zaevidoval"},
              {"DAT_ZMENY", "Dátum zmeny"},
          });
    napln(PoliaROZH, PopisROZH,
          {
              {"IDROZH", "ID rozhodnutia"},
              {"IDPREV", "ID prevádzky"},
              {"DRUH_ROZH", "Kód druhu rozhodnutia"},
              {"REG_CISLO", "Registračné číslo"},
              {"REG_ROK", "Registračný rok"},
              {"DAT_ZIAD", "Dátum žiadosti"},
              {"DAT_ROZH", "Dátum rozhodnutia"},
              {"DAT_PLATN", "Dátum platnosti"},
              {"PRERUSENIE", "Prerušenie"},
              {"OPERATOR", "Zaevidoval"},
              {"DAT_ZMENY", "Dátum zmeny"},
              {"POPLSPR", "Správny poplatok"},
              {"POPLMST", "Miestny poplatok"},
              {"DAT_ZAPSPR", "Dátum zaplatenia spr. popl."},
              {"DAT_ZAPMST", "Dátum zaplatenia miest. popl."},
              {"DOVOD", "Odôvodnenie rozhodnutia"},
          });
    napln(PoliaCIS, PopisCIS,
          {
              {"KOD", "Kód"},
              {"TEXT", "Druh rozhodnutia"},
              {"SABLONA", "Šablóna rozhodnutia"},
          });
}

// The table name matches in any case but the column name does not: "podn" with "ICO" gives "IČO",
// while "podn" with "ico" gives an empty text. An unknown table gives an empty text too.
QString PopisPola(const QString& tabulka, const QString& pole) {
    for (const Tabulka& t : kTabulky) {
        if (tabulka.compare(QLatin1String(t.nazov), Qt::CaseInsensitive) != 0) continue;
        const qsizetype i = t.polia->indexOf(pole);  // column names: exact case
        return i >= 0 && i < t.popisy->size() ? t.popisy->at(i) : QString();
    }
    return QString();
}

// Valid numbers are 0 to 3, so 1 gives "PREV"; a number outside that range gives an empty text
// instead of reading past the array.
QString NazovTabulky(int cislo) {
    if (cislo < 0 || cislo >= int(std::size(kTabulky))) return QString();
    return QLatin1String(kTabulky[cislo].nazov);
}

int IndexTabulky(const QString& skratka) {
    for (int i = 0; i < int(std::size(kTabulky)); ++i)
        if (skratka.compare(QLatin1String(kTabulky[i].skratka), Qt::CaseInsensitive) == 0) return i;
    // An unknown or empty abbreviation gives 0, the same answer as "PS", so a caller cannot tell
    // the two apart by the result.
    return 0;
}

// The table name must match in exact case here, unlike in PopisPola: "PREV" gives "Prevádzka",
// "prev" an empty text.
QString PopisTabulky(const QString& tabulka) {
    for (const Tabulka& t : kTabulky)
        if (tabulka == QLatin1String(t.nazov)) return QString::fromUtf8(t.popis);
    return QString();
}

QString SkratkaTabulky(const QString& tabulka) {
    for (const Tabulka& t : kTabulky)
        if (tabulka == QLatin1String(t.nazov)) return QLatin1String(t.skratka);
    return QString();
}

bool KontrolaDatabazy() {
    // Starts as false, so the answer stays false unless isRegister returns true inside the guarded
    // call.
    bool vsetky = false;
    sChybou(QStringLiteral("GF-KDB"), [&] { vsetky = conn().isRegister(); });
    return vsetky;
}
