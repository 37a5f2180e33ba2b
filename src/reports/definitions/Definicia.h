#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The structured columns of a report definition (one row of TLAC) and the designer's item list.
//
// Records are joined by "|", fields by "^", select-list items by ", ", with no escape: every
// formatter refuses a text holding "|" or "^" (ChybaOddelovaca), so a stored definition always
// reads back. Readers split and pick fields by position; a record with too few fields raises
// ChybaMaloPoli (number 9) and a field that should be a number and is not raises ChybaCisla
// (number 13), never an out-of-range access. An empty column holds no record at all.
namespace zostavy {

// Error numbers raised by the codecs (AppError, source "Ozar.Zostavy").
inline constexpr qint32 ChybaMaloPoli = 9;    // a record with fewer fields than a reader picks
inline constexpr qint32 ChybaCisla = 13;      // a field that is not a whole number
inline constexpr qint32 ChybaOddelovaca = 5;  // "|" or "^" in a text that goes into a record
inline constexpr qint32 ChybaPolozky = 380;   // an item value out of its range

// "|" and "^" are the format's separators.
bool ObsahujeOddelovac(const QString& text);
// Raises ChybaOddelovaca naming the field when the text holds a separator.
void KontrolaOddelovacov(const QString& text, const QString& pole);

// Splits a column into records: "" yields none, "a||b" yields an empty middle record.
QStringList Zaznamy(const QString& stlpec);
// Splits one record into its fields; raises ChybaMaloPoli when it has fewer than minPoli.
QStringList Polia(const QString& zaznam, int minPoli);
// A decimal integer field (optional minus, digits only); raises ChybaCisla otherwise.
qint32 CeleCislo(const QString& pole);

// Aliases: "ST" and the last four digits of "000" + n; the row-number item's alias is "PC".
QString Alias(qint32 n);
inline const QString AliasPorCisla = QStringLiteral("PC");
inline const QString StlpecPorCisla = QStringLiteral("PorCislo");
// The next free alias after *pocitadlo: advances the counter and skips aliases already used
// (past ST9999 the four digits repeat, so a long-lived definition could meet its own).
QString DalsiAlias(qint32* pocitadlo, const QStringList& pouzite);

// FROM texts of the eight join options (each begins with a blank). J outside 0..7 yields "".
QString FromText(int j);
// The join option whose FROM text this is, or -1.
int JoinOption(const QString& tabulka);

// Criterion record (Kriterium): code ^ TABLE.COLUMN ^ condition.
struct Kriterium {
    QString kod;
    QString stlpec;
    QString podmienka;
};
std::vector<Kriterium> CitajKriteria(const QString& stlpec);
QString ZapisKriteria(const std::vector<Kriterium>& zaznamy);

// Order record (Triedenie): code ^ TABLE.COLUMN ^ ASC|DESC.
struct Triedenie {
    QString kod;
    QString stlpec;
    QString smer;
};
std::vector<Triedenie> CitajTriedenie(const QString& stlpec);
QString ZapisTriedenie(const std::vector<Triedenie>& zaznamy);

// One entry of the item list RsTZ, which is also one layout record (Rozmiestnenie).
struct Polozka {
    QString STLPEC;                       // TABLE.COLUMN or "PorCislo", at most 100
    QString ALIAS;                        // STnnnn or PC, at most 10
    QString NAZOV;                        // caption, at most 100
    QString TABULKA;                      // table code or "PC", at most 2
    qint32 R = 0;                         // line, 0 = not placed
    qint32 S = 0;                         // position within the line, 0 = not placed
    qint32 T = 0;                         // top offset in twips
    qint32 L = 0;                         // left offset in twips
    qint32 SIRKA = 0;                     // width in twips
    QString PISMO = QStringLiteral("N");  // N, B, I, BI
    QString HLAVICKA;                     // heading, at most 255
};

// Layout records. A designer row holds all eleven fields; a row read from a definition file
// leaves fields 3 to 6 empty (imported = true reads them as "" and 0).
std::vector<Polozka> CitajRozmiestnenie(const QString& stlpec, bool importovana = false);
QString ZapisRozmiestnenie(const std::vector<Polozka>& polozky, bool importovana = false);

// The designer's select list: STLPEC AS ALIAS, joined by ", ".
QString ZapisZaklad(const std::vector<Polozka>& polozky);

// Parametre: "W|J|R" of a designer row, "W" alone of an imported one.
struct Parametre {
    qint32 sirka = 10200;  // page width in twips: 10200 portrait, 15100 landscape
    int join = -1;         // 0..7; -1 when the row holds the width alone
    bool porCislo = false;
};
Parametre CitajParametre(const QString& text);
QString ZapisParametre(const Parametre& p);

// Uprava: True for a designer row, False for an imported one.
inline bool JeNavrhnuta(bool uprava) {
    return uprava;
}

// The designer's in-memory item list RsTZ: at most 41 entries, STLPEC and ALIAS unique.
class ZoznamPoloziek {
public:
    static constexpr int MaxPoloziek = 41;

    // Makes the list open and empty (every earlier entry is gone).
    void OtvorPomRs() {
        polozky_.clear();
        otvoreny_ = true;
    }
    bool otvoreny() const { return otvoreny_; }

    // Adds an entry; raises ChybaPolozky for a duplicate STLPEC or ALIAS, a full list, a text
    // longer than its field or one holding a separator.
    void Pridaj(const Polozka& polozka);
    // Removes the entry with this STLPEC; false when there is none.
    bool Odstran(const QString& stlpec);
    Polozka* Najdi(const QString& stlpec);
    Polozka* NajdiAlias(const QString& alias);
    // Stable sort by R, then S (the layout step's placement order).
    void Zorad();

    int pocet() const { return static_cast<int>(polozky_.size()); }
    const std::vector<Polozka>& polozky() const { return polozky_; }
    std::vector<Polozka>& polozky() { return polozky_; }

private:
    std::vector<Polozka> polozky_;
    bool otvoreny_ = false;
};

// Checks one entry's field lengths and separators; raises ChybaPolozky / ChybaOddelovaca.
void KontrolaPolozky(const Polozka& polozka);

}  // namespace zostavy
