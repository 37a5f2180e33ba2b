/*
 * Keeps one pointer to the registered main window; deregistering clears it only if that window
 * still holds it.
 */
#include "core/mainwindow/HlavneOkno.h"

namespace {

HlavneOkno* g_aktualne = nullptr;

}  // namespace

HlavneOkno* HlavneOkno::Aktualne() {
    return g_aktualne;
}

HlavneOkno::~HlavneOkno() = default;

void HlavneOkno::Registruj(HlavneOkno* okno) {
    g_aktualne = okno;
}

void HlavneOkno::Odregistruj(HlavneOkno* okno) {
    if (g_aktualne == okno) g_aktualne = nullptr;
}
