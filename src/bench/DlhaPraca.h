#pragma once

#include <QString>
#include <vector>

#include "bench/Meranie.h"
#include "platform/db/Connection.h"

namespace bench {

// The long work of the prints as a clerk waits for it, off the window thread (the program's own
// path: the query on a worker's connection, the layout on a worker, the PDF on a worker):
//  - the print of every entity until its first preview page is painted;
//  - the print of every entity into a whole PDF;
//  - how soon a runaway report query ends after "Zrušiť".
// Runs on the register of ConnGlob, which the caller has opened on `path`.
void SpustiDlhuPracu(platform::db::Provider provider, const QString& path, int n, int behov,
                     std::vector<Vysledok>& vysledky);

}  // namespace bench
