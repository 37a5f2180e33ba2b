#pragma once

#include <QString>

#include "import/PriebehImportu.h"
#include "platform/db/Connection.h"

// The trade licensing office import without its window: reads the office's DBF file and fills
// or refreshes PODN and PREV in one of three modes.
//
// Guarantees:
//  - The file is opened, its ten columns checked and its rows counted before anything is
//    written; a file that cannot be read, lacks a column or has no row to import changes nothing.
//  - Everything else (the deletions of modes 1 and 2, every row) runs in one transaction: any
//    error rolls all of it back and is raised as AppError, so the register is never left empty or
//    half filled.
//  - After the last row (and the commit) the progress hears KoniecKroku.
//  - Values go to the database as parameters; look-ups of modes 2 and 3 use maps of the register's
//    IČO and codes built once, compared without regard to letter case as the database compares.
namespace importzo {

enum class Sposob { Nahradit = 1, Aktualizovat = 2, Doplnit = 3 };

// The ten columns the import reads.
const QStringList& StlpceSuboru();

enum class Nazov { Platny, NeplatnyAdresar, NeplatnySubor };
// A chosen file name: it needs a directory and an own name that ends in ".dbf" (any case) with
// something before it, so that the file read is the file chosen.
Nazov OverNazov(const QString& subor);

struct Vysledok {
    enum class Stav {
        Hotovo,
        PrazdnySubor,    // no row with an IČO: nothing changed
        ZiadneSubjekty,  // modes 2 and 3 on a register without entities: nothing changed
    };
    Stav stav = Stav::Hotovo;
    // Mode 2: establishments with a "C" code kept because decisions are recorded for them.
    int ponechanePrevadzky = 0;
    // Of those, the ones whose entity got a new establishment with a generated code from the
    // file: a copy beside the kept one, which keeps the decisions.
    int zdvojenePrevadzky = 0;
};

// The closing message of a finished import: "Ukončený import údajov", and in mode 2 what
// became of the "C" establishments kept for their decisions.
QString SpravaNaKonci(const Vysledok& vysledok);

// oddelovac: the text put between joined activities (with a blank on each side).
Vysledok Importuj(platform::db::Connection& conn, const QString& subor, Sposob sposob,
                  const QString& oddelovac, PriebehImportu& priebeh);

}  // namespace importzo
