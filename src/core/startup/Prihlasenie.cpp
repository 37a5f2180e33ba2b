/*
 * Holds the decisions of a login and shows no window of its own. The caller first gets the
 * register from DatabazaZIni and asks TrebaVolit whether a file must be chosen, then opens the
 * connection and passes it to Over. Over leaves its result in the user globals as well as in the
 * return value.
 */
#include "core/startup/Prihlasenie.h"

#include <QFileInfo>

#include "core/services/Globals.h"
#include "core/services/Heslo.h"
#include "core/services/Sluzby.h"
#include "core/users/Pouzivatelia.h"
#include "platform/db/CaseFold.h"

using platform::db::Provider;

namespace prihlasenie {

namespace {

const QString kSekciaDb = QStringLiteral("DATABAZA");

}  // namespace

Databaza DatabazaZIni(const QString& ini) {
    Databaza d;
    d.provider = CitajINI(kSekciaDb, QStringLiteral("PROVIDER"), ini);
    if (d.provider.isEmpty()) {
        d.provider = QStringLiteral("SQLite");
        // The default is written back, so the INI names its provider from the first login on.
        ZapisINI(kSekciaDb, QStringLiteral("PROVIDER"), d.provider, ini);
    }
    d.cesta = CitajINI(kSekciaDb, QStringLiteral("PATH"), ini);
    return d;
}

void UlozCestu(const QString& ini, const QString& cesta) {
    ZapisINI(kSekciaDb, QStringLiteral("PATH"), cesta, ini);
}

VolbaSuboru TrebaVolit(const Databaza& d, bool zvolitDatabazu) {
    if (platform::db::providerFromName(d.provider) != Provider::SQLite) return VolbaSuboru::Netreba;
    // A ticked box skips the warning about a missing file, as the user is about to choose another
    // one anyway.
    if (!d.cesta.isEmpty() && !QFileInfo(d.cesta).isFile() && !zvolitDatabazu)
        return VolbaSuboru::NeexistujuciSubor;
    if (d.cesta.isEmpty() || zvolitDatabazu) return VolbaSuboru::Vybrat;
    return VolbaSuboru::Netreba;
}

Vysledok Over(platform::db::Connection& conn, const QString& meno, const QString& heslo,
              const QString& ini) {
    PrazdneHesla = !pouzivatelia::MaUcty(conn);
    if (PrazdneHesla) {
        PouzMeno = meno;
        PouzHeslo = heslo;
        ZapisINI(QStringLiteral("LOGIN"), QStringLiteral("MENO"), QString(), ini);
        // Without accounts, any password at all is refused, and so is a name other than the
        // administrator's; letter case does not matter.
        if (!heslo.isEmpty() || meno.compare(MenoSpravcu(), Qt::CaseInsensitive) != 0)
            return Vysledok::Neopravneny;
        PouzPrava = QStringLiteral("S");
        PouzCeleMeno = QStringLiteral("Správca");
        return Vysledok::Prihlaseny;
    }
    const auto ucet = pouzivatelia::Najdi(conn, meno);
    // An unknown name and a wrong password give the same result, so the message does not tell
    // which it was. The test of ucet comes first because the password is read through it.
    if (!ucet || !OverHeslo(heslo, ucet->heslo)) return Vysledok::Neopravneny;
    // The stored spelling is kept, not the typed one, for the globals and the remembered name.
    PouzMeno = ucet->meno;
    PouzHeslo = ucet->heslo;
    PouzCeleMeno = ucet->celemeno;
    ZapisINI(QStringLiteral("LOGIN"), QStringLiteral("MENO"), PouzMeno, ini);
    PouzPrava = PravoZPrav(PouzMeno, ucet->prava);
    // An empty right means that the stored one does not fit this name. The globals and the INI
    // already hold the user by then, so callers must go by the result.
    return PouzPrava.isEmpty() ? Vysledok::ZmenenePrava : Vysledok::Prihlaseny;
}

bool JeKolizneMeno(const QStringList& kolizne, const QString& meno) {
    // Both sides are folded, so "ADMIN" matches a listed "Admin".
    const QString kluc = platform::db::foldCase(meno);
    for (const QString& k : kolizne)
        if (platform::db::foldCase(k) == kluc) return true;
    return false;
}

QString KolizneMenaText(const QStringList& kolizne) {
    return QStringLiteral(
               "Tabuľka používateľov obsahuje mená, ktoré sa líšia len veľkosťou písmen (zapísal "
               "ich iný program): %1.\nTito používatelia sa nemôžu prihlásiť, kým správca "
               "nadbytočné mená neodstráni v okne \"Nastavenie prístupových práv\".")
        .arg(kolizne.join(QStringLiteral(", ")));
}

}  // namespace prihlasenie
