#pragma once

#include <QString>
#include <array>

#include "lists/common/Filter.h"

namespace platform::db {
class Connection;
}

// The conditions of the search and filter dialog, without its widgets.
namespace filter {

// One criterion box: its control name, the column it searches, its maximum length (the
// column's width), whether its pattern may ignore accents, and whether it is an establishment
// column.
struct Kriterium {
    const char* box;
    const char* stlpec;
    int dlzka;
    bool bezDiakritiky;
    bool prevadzka;
};

// The 22 boxes in the order in which their conditions are built.
inline constexpr int kPocetKriterii = 22;
extern const std::array<Kriterium, kPocetKriterii> kKriteria;

// What the dialog holds when OK is pressed.
struct KriteriaFiltra {
    std::array<QString, kPocetKriterii> texty;  // in the order of kKriteria
    QString druh;                               // the code of the chosen decision kind; "" none
    bool aktivny = true, zruseny = true;        // entity state
    bool obecnymUradom = true, zoOu = true;     // entity origin
    bool aktivnaP = true, zrusenaP = true;      // establishment state
    bool obecnymUradomP = true, zoOuP = true;   // establishment origin
    bool bezDiakritiky = false;                 // "Vyhľadávanie bez diakritiky"
};

// The index in kKriteria of a box by its name ("txtPodn_3", "txtfields_0"), -1 for none.
int IndexKriteria(const QString& box);

// The patterns of the filled boxes, each "%" + text + "%", the accent-insensitive ones through
// VzorBezDiakritiky when bezDiakritiky; in the order of kKriteria.
QStringList Vzory(const KriteriaFiltra& kriteria);

// Builds the shared filter: one "JETLIKE(<column>, ?)" per filled box (the text untrimmed),
// with, for a searched text column, the condition that narrows the rows through the substring
// index first (odvodene::PredfilterPre),
// "ROZH.DRUH_ROZH = ?" for a kind, a fixed condition for each check-box pair of which exactly
// one box is ticked; joined by " and " after one leading blank. Sets the join flags. The
// narrowing conditions are those of the register that conn works on.
zoznamy::Filter VytvorFilter(const KriteriaFiltra& kriteria, const platform::db::Connection& conn);

// True when a filled box holds a double quote or an apostrophe.
bool MaUvodzovky(const KriteriaFiltra& kriteria);

}  // namespace filter
