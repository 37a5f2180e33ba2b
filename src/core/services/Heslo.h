#pragma once

#include <QString>

// Passwords and rights of HESLA.
//  - HESLA.Heslo holds a salted Argon2id hash of the password (never a reversible form).
//  - HESLA.Prava holds Zakoduj(name followed by the right letter), as every workstation of a
//    shared register writes it.

// The scrambler: each character's Windows-1250 code plus (minus) the code of a key character,
// modulo 256; the text's characters 1, 2, 3, 4, 5 use the key's characters 2, 3, 4, 1, 2.
QString Zakoduj(const QString& text);

// The installation's settings (not in Ozar.ini): the four-character scrambler key and the name
// of the bootstrap administrator. Read from the system-wide "Ozar/Instalacia" settings, with
// fixed defaults.
QString KlucSifrovania();
QString MenoSpravcu();

// Salted Argon2id hash (libsodium's crypto_pwhash_str) and its check.
QString HashHesla(const QString& heslo);
bool OverHeslo(const QString& heslo, const QString& hash);

// The value stored in Prava: Zakoduj(name followed by the right letter), with a NUL character
// (a character code and a key code adding up to 256) stored as U+0100, which Zakoduj never
// yields, since no database text column can hold NUL.
QString ZakodujPrava(const QString& meno, const QString& pismeno);
// The right stored in Prava for the name: "S", "C" or "Z" (tested in that order), or "".
QString PravoZPrav(const QString& meno, const QString& prava);
