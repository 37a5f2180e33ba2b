#pragma once

#include <QString>

// The record and table locks that the detail windows of this program hold at the moment. The
// windows release their own locks when they close; what is still held when the program ends
// ("Koniec", the main window's close box) is released by UvolniDrzaneZamky, so that a normal end
// never leaves another workstation locked out. A killed program still leaves its locks behind,
// for the lock release window.
namespace editing {

void PridajZamokZaznamu(const QString& nazov, qint32 id);
void OdoberZamokZaznamu(const QString& nazov, qint32 id);
void PridajZamokTabulky(const QString& nazov);
void OdoberZamokTabulky(const QString& nazov);

// The number of locks held (tests).
int PocetDrzanychZamkov();

// Releases every lock still held, each on its own (one failure does not keep the others).
void UvolniDrzaneZamky();

}  // namespace editing
