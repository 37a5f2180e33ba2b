#pragma once

#include <QString>
#include <QVariantList>
#include <memory>

#include "platform/db/Connection.h"

// The program-wide state: the logged-in user, the connection, the settings, the shared filter
// and the ids handed from an opener to a detail window.

inline QString NazovApl = QStringLiteral("Ozar");

// Logged-in user.
inline QString PouzMeno;
inline QString PouzHeslo;
inline QString PouzPrava;
inline QString PouzCeleMeno;
inline bool PrazdneHesla = false;

// Connection of the current login.
inline std::unique_ptr<platform::db::Connection> ConnGlob;
inline QString DBProvider;
inline QString CestaDB;

// Settings.
inline QString PataZostavy;
inline QString CestaSablony;
inline QString CestaRozhodnutia;
inline QString EditorRTF;
inline qint16 PocetTab = 100;
inline bool CelPocet = false;
inline bool ZobrazCas = false;

// Shared filter of the list windows.
inline QString FilterSQL;
inline QVariantList FilterHodnoty;
inline bool FilterPREV = false;
inline bool FilterVYJ = false;
inline bool FilterStorno = false;

// Current record ids.
inline qint32 AktIDPODN = 0;
inline qint32 AktIDPREV = 0;
inline qint32 AktIDROZH = 0;

// The connection of the current login; throws AppError when there is none.
platform::db::Connection& conn();
