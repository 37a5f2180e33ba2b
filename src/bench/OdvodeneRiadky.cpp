/*
 * Wraps two pieces of work on derived rows in the start and end marks of a progress record, so
 * that their duration and the gaps between reports can be read from it.
 */
#include "bench/OdvodeneRiadky.h"

#include "core/catalogue/Odvodene.h"
#include "core/catalogue/VerziaSchemy.h"

namespace bench {

void OdvodenePriPrihlaseni(platform::db::Connection& conn, Hlasenia& hlasenia) {
    hlasenia.zacni();
    verzia_schemy::DoplnMena(conn);
    if (odvodene::Cakajuce(conn) > 0)
        odvodene::DoplnitVsetky(
            conn, [&](qint64 hotovo, qint64) { hlasenia.hlas(Hlasenia::Druh::Zaznam, hotovo); });
    hlasenia.skonci();
}

void ObnovVsetkySHlaseniami(platform::db::Connection& conn, Hlasenia& hlasenia) {
    hlasenia.zacni();
    platform::db::Transaction t(conn);
    odvodene::ObnovVsetky(
        conn, [&](qint64 hotovo, qint64) { hlasenia.hlas(Hlasenia::Druh::Zaznam, hotovo); });
    t.commit();
    // Ended only after the commit, so its time counts.
    hlasenia.skonci();
}

}  // namespace bench
