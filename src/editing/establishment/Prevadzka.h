#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

// The data of the establishment detail window: its PREV row, its parent's name and status, its
// decisions, the opening-hours check and the numbering of own establishment codes. Every value is
// a parameter; writes run in the caller's transaction.
namespace prevadzka {

inline constexpr int kPocetPoli = 18;
inline constexpr int kPocetCasov = 14;

// The column of box i of txtfields ("" for boxes 11 and 12, which only show DAT_ZMENY and
// OPERATOR) and its length.
const std::array<const char*, kPocetPoli>& StlpcePoli();
const std::array<int, kPocetPoli>& DlzkyPoli();
// Boxes whose first letter the window writes as a capital: street, municipality and the owner's
// name, street and municipality.
bool VelkePismenoPola(int pole);

// "__:__" (no time) or a complete time of day hh:mm.
bool KontrolaCasu(const QString& text);

struct Udaje {
    std::array<QString, kPocetPoli> polia;  // 11 and 12 are not written
    QString predmet;
    std::array<QVariant, kPocetCasov> casy;  // OD1, DO1 ... OD7, DO7: QTime or Null
    bool zrusena = false;
};

struct Riadok {
    Udaje udaje;
    QString kod;
    QVariant stav;
    bool vlastna = false;
    QVariant datumZmeny;
    QString operator_;
};

struct Rodic {
    QString firma;
    bool zruseny = true;  // STAV other than "1", a missing value included
};

std::optional<Rodic> NacitajRodica(platform::db::Connection& conn, qint32 idPodn);
std::optional<Riadok> Nacitaj(platform::db::Connection& conn, qint32 idPrev);

// STAV "1", "A" and "a" count as not cancelled.
bool StavZruseny(const QVariant& stav);

struct Rozhodnutie {
    qint32 id = 0;
    QString cislo;  // REG_ROK "/" REG_CISLO, missing parts empty
    QString druh;   // "" when the kind is not in CISELNIK
    QVariant datumZiadosti, datumRozhodnutia;
};
std::vector<Rozhodnutie> Rozhodnutia(platform::db::Connection& conn, qint32 idPrev);

// The next own code: one more than the highest number among the codes that are exactly "B" or
// "b" and six digits ("B000001" when there is none). Other codes, such as "B9", never decide it.
// nullopt when B999999 is taken: the codes are used up.
std::optional<QString> DalsiKodB(platform::db::Connection& conn);

enum class Vysledok {
    Ulozene,
    ZaznamOdstraneny,  // the edited row is gone
    RodicOdstraneny,   // the entity of a new establishment is gone
    KodyVycerpane,     // no own code is left
};

struct Ulozenie {
    Vysledok vysledok = Vysledok::Ulozene;
    qint32 id = 0;
    QString kod;           // the code given, when one was
    bool zrusena = false;  // the status written
};

// A new own establishment of the entity: its parent is held for the transaction; a parent that
// is not active makes it cancelled whatever the box says.
Ulozenie Vloz(platform::db::Connection& conn, qint32 idPodn, const Udaje& udaje,
              const QString& operator_, const QDate& dnes);
// Writes the edited establishment; prekoduj gives it a new own code and makes it the office's.
Ulozenie Uloz(platform::db::Connection& conn, qint32 idPrev, const Udaje& udaje, bool vlastna,
              bool prekoduj, const QString& operator_, const QDate& dnes);

// Deletes a decision; false when it was already gone.
bool OdstranRozhodnutie(platform::db::Connection& conn, qint32 idRozh);

}  // namespace prevadzka
