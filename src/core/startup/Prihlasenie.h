#pragma once

#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"

// The rules of a login, apart from the login window: which register Ozar.ini names, whether its
// file must be chosen, and the check of a name and password against HESLA. The window shows the
// messages, the file dialog and opens the connection.
namespace prihlasenie {

// The register named by the INI's DATABAZA section. A missing PROVIDER is written as SQLite.
struct Databaza {
    QString provider;  // as written in the INI
    QString cesta;     // a file, or a PostgreSQL connection string
};
Databaza DatabazaZIni(const QString& ini);
// Remembers a chosen register file in the INI.
void UlozCestu(const QString& ini, const QString& cesta);

// Whether the user must choose the register's file: a server register has no file to choose.
enum class VolbaSuboru {
    Netreba,
    NeexistujuciSubor,  // the INI names a file that is not there: warn, then choose
    Vybrat,             // no file named yet, or the user ticked "Zvoliť databázu"
};
VolbaSuboru TrebaVolit(const Databaza& databaza, bool zvolitDatabazu);

enum class Vysledok {
    Prihlaseny,
    Neopravneny,   // unknown name, wrong password, or not the bootstrap administrator
    ZmenenePrava,  // the stored right belongs to another name
};

// Checks the name and password against HESLA. On an empty HESLA only the bootstrap
// administrator logs in, with an empty password. As a login has always done: the logged-in user's
// globals (PouzMeno, PouzHeslo, PouzPrava, PouzCeleMeno, PrazdneHesla) are set, and the name
// is remembered in the INI's LOGIN MENO (emptied on an empty HESLA) once the password passed.
Vysledok Over(platform::db::Connection& conn, const QString& meno, const QString& heslo,
              const QString& ini);

// Names that a tool wrote into HESLA and that share their case fold with another row
// (verzia_schemy::DoplnMena) cannot log in: whether a name refused at the login is one of them,
// and what the clerk and error.log are told.
bool JeKolizneMeno(const QStringList& kolizne, const QString& meno);
QString KolizneMenaText(const QStringList& kolizne);

}  // namespace prihlasenie
