#pragma once

#include <QtGlobal>

namespace platform::db {

// Error numbers reported for database failures (OLE DB HRESULTs, written signed).
inline constexpr qint32 DB_E_NOTABLE = -2147217865;             // 0x80040E37: table does not exist
inline constexpr qint32 DB_E_ERRORSINCOMMAND = -2147217900;     // 0x80040E14: statement refused
inline constexpr qint32 DB_E_INTEGRITYVIOLATION = -2147217873;  // 0x80040E2F: duplicate key
inline constexpr qint32 DB_E_DATAOVERFLOW = -2147217833;        // 0x80040E57: value does not fit
inline constexpr qint32 DB_E_CANTCONNECT = -2147467259;         // 0x80004005: cannot open database
inline constexpr qint32 DB_E_BUSY = -2147217871;              // 0x80040E31: timeout / database busy
inline constexpr qint32 DB_E_BADPATTERN = -2147217887;        // 0x80040E21: invalid LIKE pattern
inline constexpr qint32 DB_E_NOROW = -2147217864;             // 0x80040E38: row changed or deleted
inline constexpr qint32 DB_E_ITEMNOTFOUND = 3265;             // field not in the result
inline constexpr qint32 DB_E_NOCURRENTRECORD = 3021;          // row index outside the result
inline constexpr qint32 DB_E_OBJECTCLOSED = 3704;             // connection already closed
inline constexpr qint32 DB_E_CANTCONVERTVALUE = -2147217913;  // 0x80040E07: value of wrong type
inline constexpr qint32 DB_E_CANCELED = -2147217842;  // 0x80040E4E: time limit reached, cancelled
inline constexpr qint32 DB_E_GENERAL = -2147467259;   // 0x80004005: anything else
inline constexpr qint32 DB_E_RESULTTOOLARGE = 7;      // result larger than its bound (memory)
inline constexpr qint32 DB_SEC_E_PERMISSIONDENIED = -2147217911;  // 0x80040E09: no right to it
inline constexpr qint32 DB_E_QUERYTOOCOMPLEX = 3360;  // the statement is beyond the engine's limits

}  // namespace platform::db
