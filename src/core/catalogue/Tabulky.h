#pragma once

#include <QList>

#include "platform/db/Connection.h"

// The register's eight tables with their columns as the program spells them. Kept here, with
// the field catalogue, and handed to the database layer at start-up (DefinujTabulky), so that
// the layer maps PostgreSQL's folded names back and knows a register when it opens one.
inline const QList<platform::db::TableDefinition>& TabulkyRegistra() {
    static const QList<platform::db::TableDefinition> tabulky = {
        {QStringLiteral("PODN"),
         {"IDPODN", "ICO", "FIRMA", "FOBEC", "FULICA", "PSC", "TELEFON", "TITUL", "MENO", "PRIEZ",
          "OBEC", "ULICA", "POZN", "VLASTNY", "STAV"}},
        {QStringLiteral("PREV"),
         {"IDPREV",     "IDPODN",   "KOD_PREV", "OBEC",    "ULICA",   "PSC",     "NAZOV",
          "LIST_VLAST", "ZL",       "KL",       "ZDR_UST", "MF",      "PREDMET", "OD1",
          "DO1",        "OD2",      "DO2",      "OD3",     "DO3",     "OD4",     "DO4",
          "OD5",        "DO5",      "OD6",      "DO6",     "OD7",     "DO7",     "POZNCAS",
          "TELEFON",    "POZNAMKA", "VLASTNIK", "VLOBEC",  "VLULICA", "VLPSC",   "VLASTNY",
          "STAV",       "OPERATOR", "DAT_ZMENY"}},
        {QStringLiteral("ROZH"),
         {"IDROZH", "IDPREV", "DRUH_ROZH", "REG_CISLO", "REG_ROK", "DAT_ZIAD", "DAT_ROZH",
          "DAT_PLATN", "PRERUSENIE", "OPERATOR", "DAT_ZMENY", "POPLSPR", "POPLMST", "DAT_ZAPSPR",
          "DAT_ZAPMST", "DOVOD"}},
        {QStringLiteral("CISELNIK"), {"KOD", "TEXT", "SABLONA"}},
        {QStringLiteral("HESLA"), {"Meno", "Heslo", "Prava", "celemeno", "MenoFold"}},
        {QStringLiteral("SEMAFR"), {"XTAB", "XID"}},
        {QStringLiteral("SEMAFT"), {"XTAB", "XLOCK"}},
        {QStringLiteral("TLAC"),
         {"IDTZ", "Nazov", "Popis", "Zahlavie", "PodZahlavie", "Zaklad", "Tabulka", "Kriterium",
          "Triedenie", "Rozmiestnenie", "Parametre", "Uprava"}},
    };
    return tabulky;
}

inline void DefinujTabulky() {
    platform::db::setApplicationTables(TabulkyRegistra());
}
