#pragma once

#include <QString>

#include "core/mainwindow/MenuOkna.h"

// What the windows and routines below the main window may ask of it: they include this header,
// never the main window itself. The main window registers itself when it is built and leaves when
// it goes; before the first login there is none, and Aktualne() is then nullptr.
class HlavneOkno {
public:
    // The main window, or nullptr while there is none.
    static HlavneOkno* Aktualne();

    // The text of a panel of the main window's status bar (1 = the left one).
    virtual void TextPanelu(int panel, const QString& text) = 0;
    // Enables or disables the menu item that opens the given window.
    virtual void PovolPolozku(MenuOkno okno, bool povolena) = 0;
    // Makes the main window the active one.
    virtual void Aktivuj() = 0;
    // Brings the main window to the front and makes it the active one.
    virtual void Zaostri() = 0;

protected:
    HlavneOkno() = default;
    virtual ~HlavneOkno();
    HlavneOkno(const HlavneOkno&) = delete;
    HlavneOkno& operator=(const HlavneOkno&) = delete;

    // The implementing window calls these from its constructor and destructor.
    static void Registruj(HlavneOkno* okno);
    static void Odregistruj(HlavneOkno* okno);
};

// After a successful login: builds and shows the main window at the first one, and enables its
// menus by the logged-in user's right.
void OtvorHlavneOkno();
