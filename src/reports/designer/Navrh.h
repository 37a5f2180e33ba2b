#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "reports/definitions/Definicia.h"

// The rules of the report designer that need no widget: the steps and their forward checks, the
// page and item widths, the row-number item, new items and their aliases, the ordering list and
// the type names of the criteria grid.
namespace zostavy::navrh {

inline constexpr int PocetKrokov = 6;
inline constexpr int MaxVybranych = 40;  // chosen items; the row-number item comes on top
inline constexpr qint32 SirkaNaVysku = 10200;
inline constexpr qint32 SirkaNaSirku = 15100;

// The captions of the six step pages (Krok 0..5), two blanks on each side.
QString NadpisKroku(int krok);
// The label beside join option j (0..7).
QString PopisSpojenia(int j);

// The width the layout step gives to an item it places itself: (page - 1236) / 5, half to even.
qint32 SirkaPolozky(qint32 sirkaStrany);

// The refusal of a forward move out of step krok, or nothing when the move may go on.
// nazov: the report name as typed (blanks are a name); pocetVybranych: rows of the chosen grid.
std::optional<QString> ChybaOdchodu(int krok, const QString& nazov, int pocetVybranych);

// Which buttons the step shows enabled.
struct Tlacidla {
    bool naspat, dalej, ulozit, nahlad;
};
Tlacidla StavTlacidiel(int krok);

// Adds (once) or removes the row-number item of the item list.
void PridaniePorCisla(ZoznamPoloziek& rs, bool pridaj);

// The item a column chosen in step 2 becomes: the counter is raised and names its alias (skipping
// aliases the list already holds), caption as name and heading, no place yet, style "N".
Polozka NovaPolozka(qint32* pocitadloAlias, const ZoznamPoloziek& rs, const QString& kod,
                    const QString& popis, const QString& stlpec);

// One row of the ordering grid.
struct KlucTriedenia {
    QString kod;
    QString popis;
    QString stlpec;
    bool vzostupne = true;
};
// Appends the key unless a row with the same code and caption is there; false when it was.
bool PridajKluc(std::vector<KlucTriedenia>& kluce, const KlucTriedenia& kluc);
// Swaps row i with its neighbour (smer -1 up, +1 down); false at the edges.
bool PosunKluc(std::vector<KlucTriedenia>& kluce, int i, int smer);
// The order records the save writes (ASC for ascending, DESC otherwise).
std::vector<Triedenie> ZaznamyTriedenia(const std::vector<KlucTriedenia>& kluce);

// The type names of the criteria grid, by ADO type code: 3 "Celé číslo", 5 "Desatinné číslo",
// 7 "Dátum, čas", 11 "True/False", 130 "Text", anything else "".
QString DatovyTyp(int typ);
// The ADO type code of a column as the database declares it (ColumnInfo::type); 0 for a type
// that has none of the five.
int TypovyKod(const QString& deklarovanyTyp);

}  // namespace zostavy::navrh
