#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform::db {
class Connection;
}

// The SQL of table HESLA, shared by the user administration and the own-password window.
// Names are compared without regard to case through their stored fold MenoFold (one fold on both
// engines, written with the name) and always passed as parameters; the unique index on MenoFold
// keeps names unique across workstations.
namespace pouzivatelia {

// Box lengths: names 15, full names 30, passwords 20 in both windows (so that every password an
// administrator sets can be typed as the old one in the own-password window).
inline constexpr int MaxDlzkaMena = 15;
inline constexpr int MaxDlzkaCelehoMena = 30;
inline constexpr int MaxDlzkaHesla = 20;

struct Ucet {
    QString meno;   // as stored
    QString heslo;  // the stored password hash
    QString prava;  // ZakodujPrava(meno, right letter)
    QString celemeno;
};

// Whether HESLA holds any account (an empty one admits the bootstrap administrator only).
bool MaUcty(platform::db::Connection& conn);

// The names of every account, in the order the database returns them.
QStringList Mena(platform::db::Connection& conn);

// The account with this name (any case), if there is one: what a login finds. A row that a tool
// wrote without a fold is not found (its name collides with another row's).
std::optional<Ucet> Najdi(platform::db::Connection& conn, const QString& meno);
// The account of a name as the users window lists it: the row stored under exactly this name,
// also one without a fold, else the account with this name in any case.
std::optional<Ucet> NajdiNaSpravu(platform::db::Connection& conn, const QString& meno);

// Creates the account in one step: false when the name is taken in any case. The unique index
// decides, also when two workstations create the name at once.
bool Vytvor(platform::db::Connection& conn, const Ucet& ucet);

// Uprav and Odstran find the account as NajdiNaSpravu does.
// Changes the account's right and full name, and its password hash when one is given. Raises
// AppError DB_E_NOROW when the account no longer exists.
void Uprav(platform::db::Connection& conn, const QString& meno, const std::optional<QString>& heslo,
           const QString& prava, const QString& celemeno);
// Sets the password hash; DB_E_NOROW when the account no longer exists.
void ZmenHeslo(platform::db::Connection& conn, const QString& meno, const QString& heslo);
// Deletes the account; DB_E_NOROW when it no longer exists.
void Odstran(platform::db::Connection& conn, const QString& meno);

// The AppError raised for an account deleted meanwhile on another workstation.
[[noreturn]] void ZaznamOdstraneny();

}  // namespace pouzivatelia
