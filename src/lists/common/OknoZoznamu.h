#pragma once

#include <functional>

class QKeyEvent;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace platform::db {
class Rowset;
}
namespace platform::ui {
class FlexGrid;
class PanelStatusBar;
}  // namespace platform::ui

// The frame that the entity register and the establishment overview share around their list:
// the button column, the layout, Ctrl+Tab over the detail tabs, the reload of the rows and the
// main window's list menus on closing. The list mechanics themselves are ZoznamZaznamov.
namespace zoznamy {

class ZoznamZaznamov;
struct Dotaz;

// The column of buttons at the right of the list ("picPlocha1"): each button at least 1200 twips
// wide and never the default button, in the order added; Plocha() ends the column.
class StlpecTlacidiel {
public:
    explicit StlpecTlacidiel(QWidget* okno);
    QPushButton* Pridaj(const char* meno, const char* text);
    QWidget* Plocha();

private:
    QWidget* plocha_;
    QVBoxLayout* rozlozenie_;
};

// The layout of a list window: the grid over the search row (label, box, then `navyse` when
// given) at the left, the button column at the right, the detail tabs and the status bar below;
// the window keeps the size of its content.
void RozlozOknoZoznamu(QWidget* okno, QWidget* mriezka, QWidget* lblStlpec, QWidget* txtKriterium,
                       QWidget* navyse, QWidget* tlacidla, QWidget* zalozky,
                       QWidget* stavovyRiadok);

// Ctrl+Tab (Ctrl alone) selects the next detail tab, after the last the first; true when taken.
bool DalsiaZalozka(const QKeyEvent* key, QTabWidget* zalozky);

// Ctrl+T, the keyboard's header click: true when the key is it and the list takes it (a
// disabled list, as while a detail window is open, takes no click either).
bool KlavesTriedenia(const QKeyEvent* key, const platform::ui::FlexGrid* mriezka);
// The column of the list's current cell, the one Ctrl+T sorts by.
int StlpecKurzora(const platform::ui::FlexGrid* mriezka);

// Reads the list again: runs `dotaz` into `rs` (counts in stavovyRiadok), hands the rows to
// `naplnMriezku`, repeats the last sort, closes the rowset, selects the first row and gives the
// list the focus.
void NacitajZoznam(ZoznamZaznamov& zoznam, const Dotaz& dotaz,
                   platform::ui::PanelStatusBar* stavovyRiadok, platform::db::Rowset& rs,
                   QWidget* okno,
                   const std::function<void(const platform::db::Rowset&)>& naplnMriezku);

// The list takes the focus (of its window, when that is not the active one), so that the arrows
// move its current row at once: after every reload and when a detail window closes.
void ZaostriZoznam(ZoznamZaznamov& zoznam);

// A list window closed: both list menus of the main window usable again, the main window active.
void PovolMenuZoznamov();

}  // namespace zoznamy
