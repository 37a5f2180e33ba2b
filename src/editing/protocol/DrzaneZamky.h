#pragma once

#include <QString>

// The record locks that the detail windows of this program hold at the moment (a table lock
// lives only inside its save's transaction). The
// windows release their own locks when they close; what is still held when the program ends
// ("Koniec", the main window's close box) is released by UvolniDrzaneZamky, so that a normal end
// never leaves another workstation locked out. A killed program still leaves its locks behind,
// for the lock release window.
namespace editing {

void PridajZamokZaznamu(const QString& nazov, qint32 id);
void OdoberZamokZaznamu(const QString& nazov, qint32 id);

// The number of locks held (tests).
int PocetDrzanychZamkov();

// Releases every lock still held, each on its own (one failure does not keep the others).
void UvolniDrzaneZamky();

}  // namespace editing
