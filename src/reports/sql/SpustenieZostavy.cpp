// Reading a report's definition and the confined run of its query (declared in Zostava.h); apart
// from the builder, which needs neither a database nor the application's services.
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "reports/sql/JetSql.h"
#include "reports/sql/Zostava.h"

namespace zostavy {

namespace {

[[noreturn]] void chyba(qint32 cislo, const QString& popis) {
    throw platform::AppError(cislo, popis, QStringLiteral("Ozar.Zostavy"));
}

}  // namespace

DefiniciaDotazu CitajDefiniciu(platform::db::Connection& spojenie, qint32 IDTZ) {
    const platform::db::Rowset rs = spojenie.query(
        QStringLiteral("SELECT Zaklad, Tabulka, Kriterium, Triedenie, Parametre, Uprava "
                       "FROM TLAC WHERE IDTZ = ?"),
        {QVariant(IDTZ)});
    if (rs.isEmpty())
        chyba(platform::db::DB_E_NOCURRENTRECORD,
              QStringLiteral("Tlačová zostava sa v databáze nenašla."));
    DefiniciaDotazu d;
    d.zaklad = rs.value(0, QStringLiteral("Zaklad"));
    d.tabulka = rs.value(0, QStringLiteral("Tabulka"));
    d.kriterium = rs.value(0, QStringLiteral("Kriterium"));
    d.triedenie = rs.value(0, QStringLiteral("Triedenie"));
    d.uprava = rs.value(0, QStringLiteral("Uprava")).toBool();
    return d;
}

platform::db::Rowset OtvorDotazZostavy(platform::db::Connection& spojenie,
                                       const DotazZostavy& dotaz, int limitMs, int maxRiadkov,
                                       qint64 maxBajtov) {
    PrelozenyDotaz prelozeny;
    try {
        prelozeny = PrelozJet(dotaz.sql, dotaz.parametre, spojenie.provider(), maxRiadkov);
    } catch (const platform::AppError& e) {
        ZapisChybu(QStringLiteral("GF2"), QString::number(e.number()), e.description(), e.source());
        throw;
    }
    platform::db::Confinement obmedzenie;
    obmedzenie.readableTables = {QStringLiteral("PODN"), QStringLiteral("PREV"),
                                 QStringLiteral("ROZH"), QStringLiteral("CISELNIK")};
    obmedzenie.timeLimitMs = limitMs;
    obmedzenie.postgresRole = RolaZostav;
    obmedzenie.maxBytes = maxBajtov;
    platform::db::Rowset riadky;
    try {
        riadky = spojenie.queryConfined(prelozeny.sql, prelozeny.parametre, obmedzenie);
    } catch (const platform::AppError& e) {
        if (e.number() == platform::db::DB_E_RESULTTOOLARGE)
            chyba(7, QStringLiteral("Tlačová zostava má viac ako %L1 MB údajov, viac sa nedá "
                                    "zobraziť ani vytlačiť. Zúžte jej kritériá alebo vyberte "
                                    "menej stĺpcov.")
                         .arg(double(maxBajtov) / (1024 * 1024)));
        if (e.number() == platform::db::DB_E_CANCELED)
            chyba(platform::db::DB_E_CANCELED,
                  QStringLiteral("Dotaz tlačovej zostavy trval dlhšie ako %1 s a bol ukončený.")
                      .arg(limitMs / 1000.0));
        // A login that is no member of the report role (or a register without the role).
        if (e.number() == platform::db::DB_SEC_E_PERMISSIONDENIED &&
            spojenie.provider() == platform::db::Provider::PostgreSQL)
            chyba(e.number(),
                  QStringLiteral("Tlačové zostavy sa na tomto serveri spúšťajú pod rolou %1, "
                                 "ktorú prihlasovacie meno nemá. Správca databázy ju pridelí "
                                 "príkazom GRANT %1 TO <meno>;")
                      .arg(RolaZostav));
        // What the report's author can correct gets a sentence of the report's own, the engine's
        // words after it. Every other failure (a lost server, data that another workstation
        // holds, a full disk) says in Slovak what happened already.
        QString veta;
        switch (e.number()) {
            case platform::db::DB_E_BADPATTERN:
                veta = QStringLiteral(
                    "Vzor porovnania Like v tlačovej zostave je chybný (napríklad "
                    "neuzavretá zátvorka [ ).");
                break;
            case platform::db::DB_E_QUERYTOOCOMPLEX:
                veta = QStringLiteral(
                    "Dotaz tlačovej zostavy je pre databázu príliš zložitý "
                    "(priveľa vnorených zátvoriek, funkcií alebo stĺpcov).");
                break;
            case platform::db::DB_E_ERRORSINCOMMAND:
            case platform::db::DB_E_NOTABLE:
            case platform::db::DB_E_CANTCONVERTVALUE:
            case platform::db::DB_E_DATAOVERFLOW:
                veta = QStringLiteral("Databáza odmietla dotaz tlačovej zostavy.");
                break;
            default:
                throw;
        }
        // The engine's text may quote a whole value of the query (a Like pattern).
        chyba(e.number(),
              veta + QLatin1Char('\n') +
                  TextDoHlasenia(e.detail().isEmpty() ? e.description() : e.detail(), 400));
    }
    // The query asked for one row more than the bound: its presence is the refusal, and the
    // rows read go with this function.
    if (maxRiadkov > 0 && riadky.recordCount() > maxRiadkov)
        chyba(7, QStringLiteral("Tlačová zostava má viac ako %L1 riadkov, viac sa nedá zobraziť "
                                "ani vytlačiť. Zúžte jej kritériá.")
                     .arg(maxRiadkov));
    return riadky;
}

}  // namespace zostavy
