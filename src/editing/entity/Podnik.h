#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

// The data of the entity detail window and of its establishments list: rows of PODN and PREV
// read and written with every value as a parameter. Writes run in the caller's transaction.
namespace podnik {

inline constexpr int kPocetPoli = 12;

// The column each box of the window edits (box 0 ICO ... box 11 OBEC).
const std::array<const char*, kPocetPoli>& StlpcePoli();
// The boxes' lengths.
const std::array<int, kPocetPoli>& DlzkyPoli();
// Whether the window writes the first letter of the box as a capital.
bool VelkePismenoPola(int pole);

// STAV "1", "A" and "a" count as not cancelled; every other value, empty text and Null
// included, as cancelled. Exact comparisons.
bool StavZruseny(const QVariant& stav);

struct Podnik {
    std::array<QString, kPocetPoli> polia;  // Null read as ""
    QVariant stav;
    bool vlastny = false;  // Null counts as False
};

std::optional<Podnik> Nacitaj(platform::db::Connection& conn, qint32 id);

// Inserts a new own entity ("3" when cancelled, else "1") and returns the id the insert gave it.
qint32 Vloz(platform::db::Connection& conn, const std::array<QString, kPocetPoli>& polia,
            bool zruseny);

// Writes every box, STAV and VLASTNY of the entity. A cancelled entity also cancels all its
// establishments. False when the row no longer exists (nothing written then).
bool Uloz(platform::db::Connection& conn, qint32 id, const std::array<QString, kPocetPoli>& polia,
          bool zruseny, bool vlastny);

struct Prevadzka {
    qint32 id = 0;
    QString nazov, ulica, obec;
    QVariant stav;
    bool vlastna = false;
};

// The establishments of an entity in Slovak order of their street.
std::vector<Prevadzka> Prevadzky(platform::db::Connection& conn, qint32 idPodn);

enum class Odstranenie { Odstranena, MaRozhodnutia, Neexistuje };
// Deletes an establishment that has no decisions, in its own transaction: the test for decisions
// and the delete are one step, so a decision saved at the same moment either blocks the delete or
// finds its establishment gone.
Odstranenie OdstranPrevadzku(platform::db::Connection& conn, qint32 idPrev);

}  // namespace podnik
