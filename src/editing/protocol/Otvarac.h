#pragma once

class QWidget;

namespace editing {

// The mode a detail window opens in; exactly one holds while it is open.
enum class Rezim { Novy, Uprav, Zobraz };

// The opener side of a detail window: a window with a grid of child rows (the register window,
// the entity window's establishments list, the establishment window's decisions list). The
// detail window calls it back when it closes, so that no editing code includes a window above it.
class Otvarac {
public:
    virtual ~Otvarac() = default;

    // The opener's window: the owner of the child and the window that gets the focus back.
    virtual QWidget* OknoOtvaraca() = 0;
    // The opener's grid of child rows; disabled while a child is open.
    virtual QWidget* MriezkaOtvaraca() = 0;
    // The opener's child-list buttons by mode: 1 no row chosen, 2 a row chosen, 3 busy.
    virtual void TlacidlaOtvaraca(int rezim) = 0;

    // The child saved at least once: reload the rows, enable the grid, buttons into mode 1.
    virtual void Aktualizuj() = 0;
    // The child saved nothing: enable the grid, buttons into mode 1, nothing reloaded.
    virtual void PovolForm() = 0;
};

}  // namespace editing
