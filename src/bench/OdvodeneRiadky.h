#pragma once

#include "bench/Hlasenia.h"
#include "platform/db/Connection.h"

namespace bench {

// What the login runs for the derived rows before the main window (frmLOGIN::AktualizujDatabazu)
// on a register of this program's version: the rows that wait counted, then brought up to date,
// a progress report after each batch.
void OdvodenePriPrihlaseni(platform::db::Connection& conn, Hlasenia& hlasenia);

// Every derived row rebuilt with its progress reports, then the commit: what an import's last
// step runs (odvodene::ObnovVsetky).
void ObnovVsetkySHlaseniami(platform::db::Connection& conn, Hlasenia& hlasenia);

}  // namespace bench
