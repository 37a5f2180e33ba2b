#include "Connection.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "AppError.h"
#include "DbErrors.h"
#include "PostgresWire.h"
#include "SharedTexts.h"
#include "SqliteExtensions.h"

namespace platform::db {

namespace {

const QString kSource = QStringLiteral("Ozar.Database");
const QString kConnectionLost = QStringLiteral("The connection to the database server was lost.");

// What the clerk reads first when the engine refuses: what happened and what to do. The engine's
// own words follow on the next line, for the administrator.
const QString kNepripojeny = QStringLiteral(
    "Pripojenie k databázovému serveru sa nepodarilo. Skúste to znova alebo sa "
    "obráťte na správcu aplikácie.");
const QString kPreruseny = QStringLiteral(
    "Spojenie s databázovým serverom sa prerušilo. Skúste to znova alebo sa "
    "obráťte na správcu aplikácie.");
const QString kPrerusenaTransakcia = QStringLiteral(
    "Spojenie s databázovým serverom sa prerušilo, preto sa rozpracované ukladanie zrušilo a "
    "nič sa neuložilo. Skúste to znova alebo sa obráťte na správcu aplikácie.");
const QString kObsadene = QStringLiteral(
    "Údaje práve používa iná pracovná stanica, preto sa akcia nevykonala a nič sa neuložilo. "
    "Skúste to o chvíľu znova.");
const QString kPrilisDlho = QStringLiteral(
    "Databázový server príkaz ukončil, lebo trval príliš dlho, a nič sa neuložilo. Skúste to "
    "znova; ak sa to opakuje, obráťte sa na správcu databázy.");
const QString kNieJeDatabaza = QStringLiteral(
    "Zvolený súbor nie je databáza alebo je poškodený. Zvoľte súbor databázy aplikácie, "
    "prípadne sa obráťte na správcu aplikácie.");
const QString kPoskodena = QStringLiteral(
    "Súbor databázy je poškodený. Obráťte sa na správcu aplikácie, ktorý ho skontroluje alebo "
    "obnoví zo zálohy.");
const QString kNedaSaOtvorit = QStringLiteral(
    "Súbor databázy sa nedá otvoriť: chýba, alebo k nemu či k jeho adresáru nemáte právo "
    "zápisu. Obráťte sa na správcu aplikácie.");
const QString kLenNaCitanie = QStringLiteral(
    "Do databázy sa nedá zapisovať, lebo jej súbor alebo adresár je len na čítanie, preto sa "
    "nič neuložilo. Obráťte sa na správcu aplikácie.");
const QString kPlnyDisk = QStringLiteral(
    "Na disku s databázou už nie je voľné miesto, preto sa nič neuložilo. Správca musí na disku "
    "uvoľniť miesto.");
const QString kChybaDisku = QStringLiteral(
    "Pri práci so súborom databázy zlyhal disk, preto sa akcia nevykonala. Obráťte sa na "
    "správcu aplikácie.");
const QString kChybaServera = QStringLiteral(
    "Databázový server hlási vnútornú chybu, preto sa akcia nevykonala. Obráťte sa na správcu "
    "databázy.");
const QString kMaloPamate = QStringLiteral(
    "Databáze chýba pamäť alebo iný prostriedok počítača, preto sa akcia nevykonala. Zatvorte "
    "niektoré okná alebo programy a skúste to znova; ak sa to opakuje, obráťte sa na správcu.");
const QString kDuplicita = QStringLiteral(
    "Taký záznam už v databáze je (opakuje sa údaj, ktorý musí byť jedinečný), preto sa nič "
    "neuložilo. Skontrolujte zadané údaje; mohla ich práve uložiť iná pracovná stanica.");
const QString kChybaUdaj =
    QStringLiteral("Chýba povinný údaj, preto sa nič neuložilo. Doplňte ho a uložte znova.");
const QString kPravidlo = QStringLiteral(
    "Údaje porušujú pravidlo databázy, preto sa nič neuložilo. Skontrolujte zadané údaje.");
const QString kPridlha = QStringLiteral(
    "Hodnota sa do svojho poľa v databáze nezmestí (je príliš dlhá alebo veľká), preto sa nič "
    "neuložilo. Skráťte ju alebo opravte.");
const QString kZlyTvar = QStringLiteral(
    "Hodnota nemá tvar, aký jej pole v databáze pripúšťa (napríklad dátum, čas alebo číslo), "
    "preto sa nič neuložilo. Opravte ju.");
const QString kZlyVzor = QStringLiteral(
    "Vzor na porovnanie textu je chybný (napríklad má neuzavretú zátvorku [ ). Opravte ho.");
const QString kNeuplna = QStringLiteral(
    "V databáze chýba tabuľka, stĺpec alebo funkcia, ktorú program potrebuje: nie je to databáza "
    "aplikácie alebo nie je úplná. Overte nastavenie databázy, prípadne sa obráťte na správcu "
    "aplikácie.");
const QString kBezPrava = QStringLiteral(
    "Prihlasovacie meno nemá na databázovom serveri právo na túto akciu, preto sa nevykonala. "
    "Obráťte sa na správcu databázy.");
const QString kZlozity = QStringLiteral(
    "Príkaz je pre databázu príliš zložitý (priveľa vnorených výrazov, funkcií alebo stĺpcov), "
    "preto sa nevykonal. Zjednodušte ho.");
const QString kBezRoly = QStringLiteral(
    "Prihlasovacie meno nemá rolu %1, pod ktorou sa na databázovom serveri spúšťajú dotazy "
    "s obmedzeným prístupom, preto sa dotaz nespustil. Správca databázy ju pridelí príkazom "
    "GRANT %1 TO <meno>;");
const QString kOdmietnuty = QStringLiteral(
    "Databáza odmietla príkaz programu: príkaz nie je platný alebo databáza nemá tvar, aký "
    "program očakáva. Obráťte sa na správcu aplikácie a oznámte mu text chyby.");

AppError dbError(qint32 number, const QString& description) {
    return AppError(number, description, kSource);
}

// An engine's refusal: the sentence for the clerk, the engine's words on the next line.
AppError engineError(qint32 number, const QString& veta, const QString& text) {
    return AppError(number, text.isEmpty() ? veta : veta + QLatin1Char('\n') + text, kSource, text);
}

AppError cancelledError() {
    return dbError(DB_E_CANCELED, QStringLiteral("The statement was cancelled."));
}

AppError serverError(const QString& veta, const QString& text) {
    return engineError(DB_E_CANTCONNECT, veta, text);
}

// ---- error mapping ---------------------------------------------------------------------

// What an engine's failure means: its number and the sentence for the clerk.
struct Fault {
    qint32 number;
    const QString& veta;
};

// By SQLite's (extended) result code. SQLite gives one code, SQLITE_ERROR, to every statement it
// refuses; a missing table (which the login tells apart) and the parser's own limits are known
// only by the library's texts, which are fixed in it and never translated.
Fault sqliteFault(int code, const QString& message) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {DB_E_BUSY, kObsadene};
        case SQLITE_CONSTRAINT:
            switch (code) {
                case SQLITE_CONSTRAINT_CHECK:
                    // The register's own width checks are CHECK (length(COLUMN) <= n), and the
                    // engine names the check that failed.
                    return message.contains(QLatin1String("length("), Qt::CaseInsensitive)
                               ? Fault{DB_E_DATAOVERFLOW, kPridlha}
                               : Fault{DB_E_CANTCONVERTVALUE, kZlyTvar};
                case SQLITE_CONSTRAINT_UNIQUE:
                case SQLITE_CONSTRAINT_PRIMARYKEY:
                case SQLITE_CONSTRAINT_ROWID:
                    return {DB_E_INTEGRITYVIOLATION, kDuplicita};
                case SQLITE_CONSTRAINT_NOTNULL:
                    return {DB_E_INTEGRITYVIOLATION, kChybaUdaj};
                default:
                    return {DB_E_INTEGRITYVIOLATION, kPravidlo};
            }
        case SQLITE_MISMATCH:
            return {DB_E_CANTCONVERTVALUE, kZlyTvar};
        case SQLITE_TOOBIG:
            return {DB_E_DATAOVERFLOW, kPridlha};
        case SQLITE_CANTOPEN:
            return {DB_E_CANTCONNECT, kNedaSaOtvorit};
        case SQLITE_NOTADB:
            return {DB_E_CANTCONNECT, kNieJeDatabaza};
        case SQLITE_CORRUPT:
            return {DB_E_GENERAL, kPoskodena};
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return {DB_E_GENERAL, kLenNaCitanie};
        case SQLITE_FULL:
            return {DB_E_GENERAL, kPlnyDisk};
        case SQLITE_IOERR:
            return {DB_E_GENERAL, kChybaDisku};
        case SQLITE_NOMEM:
            return {DB_E_GENERAL, kMaloPamate};
        case SQLITE_INTERRUPT:
            return {DB_E_CANCELED, kPrilisDlho};
        default:
            break;
    }
    if (message.startsWith(QLatin1String("no such table"))) return {DB_E_NOTABLE, kNeuplna};
    if (message.startsWith(QLatin1String("parser stack overflow")) ||
        message.startsWith(QLatin1String("Expression tree is too large")) ||
        message.startsWith(QLatin1String("too many ")))
        return {DB_E_QUERYTOOCOMPLEX, kZlozity};
    // The program's own function names a pattern it cannot read.
    if (message.contains(QLatin1String(kBadPatternMarker), Qt::CaseInsensitive))
        return {DB_E_BADPATTERN, kZlyVzor};
    return {DB_E_ERRORSINCOMMAND, kOdmietnuty};
}

AppError sqliteEngineError(int code, const QString& message) {
    const Fault fault = sqliteFault(code, message);
    return engineError(fault.number, fault.veta, message);
}

// By PostgreSQL's SQLSTATE, whatever the language of the server's messages.
Fault postgresFault(const QString& state, const QString& message) {
    const auto is = [&state](const char* code) { return state == QLatin1String(code); };
    const auto classIs = [&state](const char* prefix) {
        return state.startsWith(QLatin1String(prefix));
    };
    if (is("42P01")) return {DB_E_NOTABLE, kNeuplna};
    if (is("42703") || is("42883") || is("3F000")) return {DB_E_ERRORSINCOMMAND, kNeuplna};
    if (is("42501")) return {DB_SEC_E_PERMISSIONDENIED, kBezPrava};
    // A CHECK refuses a value of the wrong kind (a time of 24:00), as on SQLite.
    if (is("23514")) return {DB_E_CANTCONVERTVALUE, kZlyTvar};
    if (is("23505")) return {DB_E_INTEGRITYVIOLATION, kDuplicita};
    if (is("23502")) return {DB_E_INTEGRITYVIOLATION, kChybaUdaj};
    if (classIs("23")) return {DB_E_INTEGRITYVIOLATION, kPravidlo};
    if (is("22001") || is("22003")) return {DB_E_DATAOVERFLOW, kPridlha};
    if (is("2201B")) return {DB_E_BADPATTERN, kZlyVzor};
    if (classIs("22")) return {DB_E_CANTCONVERTVALUE, kZlyTvar};
    // Another session holds the rows (lock_timeout), or the two waited for each other.
    if (is("55P03") || is("55006") || is("40P01") || is("40001")) return {DB_E_BUSY, kObsadene};
    // A statement timeout (the reports' own) or a cancel.
    if (is("57014")) return {DB_E_CANCELED, kPrilisDlho};
    if (classIs("08") || classIs("57P")) return {DB_E_CANTCONNECT, kPreruseny};
    if (classIs("28") || classIs("3D")) return {DB_E_CANTCONNECT, kNepripojeny};
    if (is("53100")) return {DB_E_GENERAL, kPlnyDisk};
    if (classIs("53")) return {DB_E_GENERAL, kMaloPamate};
    if (classIs("54")) return {DB_E_QUERYTOOCOMPLEX, kZlozity};
    if (classIs("58") || classIs("XX")) return {DB_E_GENERAL, kChybaServera};
    if (message.contains(QLatin1String(kBadPatternMarker), Qt::CaseInsensitive))
        return {DB_E_BADPATTERN, kZlyVzor};
    return {DB_E_ERRORSINCOMMAND, kOdmietnuty};
}

AppError postgresEngineError(const QString& state, const QString& message) {
    const Fault fault = postgresFault(state, message);
    return engineError(fault.number, fault.veta, message);
}

// libpq's text is "ERROR:  <message>\nLINE 1: ...\n(SQLSTATE)"; the first line is the message.
QString postgresMessage(const QString& text) {
    QString line = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    for (const auto prefix : {QLatin1String("ERROR:"), QLatin1String("FATAL:")}) {
        if (line.startsWith(prefix)) {
            line = line.mid(prefix.size()).trimmed();
            break;
        }
    }
    return line;
}

AppError fromSqlError(Provider provider, const QSqlError& error) {
    const QString native = error.nativeErrorCode();
    if (provider == Provider::SQLite) {
        QString text = error.databaseText().trimmed();
        if (text.isEmpty()) text = error.text();
        bool ok = false;
        const int code = native.toInt(&ok);
        return sqliteEngineError(ok ? code : SQLITE_ERROR, text);
    }
    QString text = postgresMessage(error.databaseText());
    if (text.isEmpty()) text = error.text();
    return postgresEngineError(native, text);
}

// ---- values ----------------------------------------------------------------------------

enum class ColumnKind : unsigned char { Plain, Date, Time, Bool };

// One conversion for every value that goes to the database. A QString is always text (an
// empty box writes "", never Null); only a null QVariant is Null.
QVariant toDatabase(const QVariant& value, Provider provider) {
    if (!value.isValid() || value.isNull()) return QVariant();
    switch (value.typeId()) {
        case QMetaType::QString: {
            const QString* s = static_cast<const QString*>(value.constData());
            // SQLite would count the text only up to the NUL in its width checks and store the
            // rest unseen; PostgreSQL refuses the statement. Neither may see it.
            if (s->contains(QChar(0)))
                throw dbError(DB_E_CANTCONVERTVALUE,
                              QStringLiteral("A text value holds the character NUL."));
            return s->isNull() ? QVariant(QStringLiteral("")) : value;
        }
        case QMetaType::QDate: {
            const QDate d = value.toDate();
            if (!d.isValid()) return QVariant();
            return provider == Provider::SQLite ? QVariant(d.toString(Qt::ISODate)) : value;
        }
        case QMetaType::QTime: {
            const QTime t = value.toTime();
            if (!t.isValid()) return QVariant();
            return provider == Provider::SQLite ? QVariant(t.toString(QStringLiteral("HH:mm:ss")))
                                                : value;
        }
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            if (!dt.isValid()) return QVariant();
            return provider == Provider::SQLite
                       ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                       : value;
        }
        case QMetaType::Bool:
            return provider == Provider::SQLite ? QVariant(value.toBool() ? 1 : 0) : value;
        default:
            return value;
    }
}

ColumnKind kindOfDeclaredType(const char* declared) {
    if (!declared) return ColumnKind::Plain;
    if (sqlite3_stricmp(declared, "DATE") == 0) return ColumnKind::Date;
    if (sqlite3_stricmp(declared, "TIME") == 0) return ColumnKind::Time;
    if (sqlite3_stricmp(declared, "BOOLEAN") == 0 || sqlite3_stricmp(declared, "BOOL") == 0)
        return ColumnKind::Bool;
    return ColumnKind::Plain;
}

// SQLite keeps dates and times as ISO text and Yes/No as 0/1; the declared type of the
// result column tells which to turn back into QDate / QTime / bool.
QVariant fromSqlite(QVariant value, ColumnKind kind) {
    if (value.isNull()) return QVariant();
    switch (kind) {
        case ColumnKind::Plain:
            return value;
        case ColumnKind::Date: {
            const QDate d = QDate::fromString(value.toString().left(10), Qt::ISODate);
            return d.isValid() ? QVariant(d) : value;
        }
        case ColumnKind::Time: {
            const QTime t = QTime::fromString(value.toString(), Qt::ISODate);
            return t.isValid() ? QVariant(t) : value;
        }
        case ColumnKind::Bool:
            if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
                return QVariant(value.toLongLong() != 0);
            return QVariant(value.toBool());
    }
    return value;
}

// The application's tables and columns as it spells them (setApplicationTables). PostgreSQL
// folds the unquoted names to lower case; results are shown with these spellings.
struct ColumnSpellings {
    QList<TableDefinition> tables;
    QHash<QString, QString> byTableAndColumn;  // "hesla.meno" -> "Meno"
    QHash<QString, QString> byColumn;          // "meno" -> "MENO" (upper-case tables win)
    QHash<QString, QString> tableNames;        // "podn" -> "PODN"
};

// Written once at start-up, before any connection opens; read by every connection after.
ColumnSpellings& columnSpellings() {
    static ColumnSpellings spellings;
    return spellings;
}

// table: the lower-case name of the column's source table, or empty when unknown.
QString registerSpelling(const QString& table, const QString& column) {
    if (column != column.toLower()) return column;  // quoted alias: kept as written
    const ColumnSpellings& s = columnSpellings();
    if (!table.isEmpty()) {
        const auto it = s.byTableAndColumn.constFind(table + QLatin1Char('.') + column);
        if (it != s.byTableAndColumn.constEnd()) return *it;
    }
    const auto it = s.byColumn.constFind(column);
    return it != s.byColumn.constEnd() ? *it : column;
}

// ---- native handles --------------------------------------------------------------------

// Qt names the pointer types after the C structs ("pg_conn*" for PGconn*).
template <typename T>
T* nativeHandle(const QVariant& handle, const char* typeName, const char* altName = nullptr) {
    if (!handle.isValid()) return nullptr;
    const char* name = handle.typeName();
    if (qstrcmp(name, typeName) != 0 && (!altName || qstrcmp(name, altName) != 0)) return nullptr;
    return *static_cast<T* const*>(handle.constData());
}

sqlite3* sqliteHandle(const QSqlDatabase& db) {
    return db.driver() ? nativeHandle<sqlite3>(db.driver()->handle(), "sqlite3*") : nullptr;
}

// The PostgreSQL client library is reached through the Qt driver, which loads it only when a
// PostgreSQL register is opened: a program on SQLite never pays for loading it and the many
// libraries it needs. The few functions called here directly are looked up in it then.
struct LibPq {
    decltype(&PQftable) ftable = nullptr;
    decltype(&PQexec) exec = nullptr;
    decltype(&PQresultStatus) resultStatus = nullptr;
    decltype(&PQresultErrorField) resultErrorField = nullptr;
    decltype(&PQresultErrorMessage) resultErrorMessage = nullptr;
    decltype(&PQerrorMessage) errorMessage = nullptr;
    decltype(&PQclear) clear = nullptr;
    decltype(&PQstatus) status = nullptr;
    decltype(&PQgetCancel) getCancel = nullptr;
    decltype(&PQfreeCancel) freeCancel = nullptr;
    decltype(&PQcancel) cancel = nullptr;
    decltype(&PQconsumeInput) consumeInput = nullptr;
    decltype(&PQsocket) socket = nullptr;
    decltype(&PQsendQuery) sendQuery = nullptr;
    decltype(&PQsendQueryParams) sendQueryParams = nullptr;
    decltype(&PQsendPrepare) sendPrepare = nullptr;
    decltype(&PQsendQueryPrepared) sendQueryPrepared = nullptr;
    decltype(&PQsetSingleRowMode) setSingleRowMode = nullptr;
    decltype(&PQgetResult) getResult = nullptr;
    decltype(&PQntuples) ntuples = nullptr;
    decltype(&PQnfields) nfields = nullptr;
    decltype(&PQfname) fname = nullptr;
    decltype(&PQftype) ftype = nullptr;
    decltype(&PQgetvalue) getvalue = nullptr;
    decltype(&PQgetlength) getlength = nullptr;
    decltype(&PQgetisnull) getisnull = nullptr;
    decltype(&PQcmdTuples) cmdTuples = nullptr;
    decltype(&PQcmdStatus) cmdStatus = nullptr;
    decltype(&PQtransactionStatus) transactionStatus = nullptr;
    decltype(&PQunescapeBytea) unescapeBytea = nullptr;
    decltype(&PQfreemem) freemem = nullptr;
};

const LibPq* libpq() {
    static const LibPq* const lib = []() -> const LibPq* {
        void* handle = ::dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        auto* l = new LibPq;
        bool found = true;
        const auto find = [handle, &found](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(handle, name));
            found = found && fn != nullptr;
        };
        find(l->ftable, "PQftable");
        find(l->exec, "PQexec");
        find(l->resultStatus, "PQresultStatus");
        find(l->resultErrorField, "PQresultErrorField");
        find(l->resultErrorMessage, "PQresultErrorMessage");
        find(l->errorMessage, "PQerrorMessage");
        find(l->clear, "PQclear");
        find(l->status, "PQstatus");
        find(l->getCancel, "PQgetCancel");
        find(l->freeCancel, "PQfreeCancel");
        find(l->cancel, "PQcancel");
        find(l->consumeInput, "PQconsumeInput");
        find(l->socket, "PQsocket");
        find(l->sendQuery, "PQsendQuery");
        find(l->sendQueryParams, "PQsendQueryParams");
        find(l->sendPrepare, "PQsendPrepare");
        find(l->sendQueryPrepared, "PQsendQueryPrepared");
        find(l->setSingleRowMode, "PQsetSingleRowMode");
        find(l->getResult, "PQgetResult");
        find(l->ntuples, "PQntuples");
        find(l->nfields, "PQnfields");
        find(l->fname, "PQfname");
        find(l->ftype, "PQftype");
        find(l->getvalue, "PQgetvalue");
        find(l->getlength, "PQgetlength");
        find(l->getisnull, "PQgetisnull");
        find(l->cmdTuples, "PQcmdTuples");
        find(l->cmdStatus, "PQcmdStatus");
        find(l->transactionStatus, "PQtransactionStatus");
        find(l->unescapeBytea, "PQunescapeBytea");
        find(l->freemem, "PQfreemem");
        if (found) return l;
        delete l;
        return nullptr;
    }();
    return lib;
}

PGconn* postgresHandle(const QSqlDatabase& db) {
    return db.driver() ? nativeHandle<PGconn>(db.driver()->handle(), "PGconn*", "pg_conn*")
                       : nullptr;
}

// True when the server has ended the session (a restart, an administrator, the network). An idle
// session has nothing to read: what is there is the server's goodbye and the end of the stream,
// read here so that the session is known to be gone before a statement is sent into it.
bool postgresSessionEnded(const QSqlDatabase& db) {
    PGconn* handle = db.isOpen() ? postgresHandle(db) : nullptr;
    const LibPq* pq = handle ? libpq() : nullptr;
    if (!pq) return handle == nullptr;
    if (pq->status(handle) != CONNECTION_OK) return true;
    const int fd = pq->socket(handle);
    if (fd < 0) return true;
    // A bounded number of reads: a notice may come before the end.
    for (int i = 0; i < 4; ++i) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 0) <= 0 || !pq->consumeInput(handle)) break;
    }
    return pq->status(handle) != CONNECTION_OK;
}

// ---- running statements ----------------------------------------------------------------

// SQLite statements that the driver runs (the rows of queries are read directly, readSqlite).
QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& params) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (params.isEmpty()) {
        if (!q.exec(sql)) throw fromSqlError(Provider::SQLite, q.lastError());
        return q;
    }
    if (!q.prepare(sql)) throw fromSqlError(Provider::SQLite, q.lastError());
    for (const QVariant& value : params) q.addBindValue(toDatabase(value, Provider::SQLite));
    if (!q.exec()) throw fromSqlError(Provider::SQLite, q.lastError());
    return q;
}

struct RawResult {
    bool select = false;
    QStringList names;
    QList<unsigned> sourceTables;  // PostgreSQL: the table oid of each column, 0 if none
    std::optional<Rowset::Builder> rows;
};

AppError resultTooLargeError(qint64 maxBytes) {
    return dbError(DB_E_RESULTTOOLARGE,
                   QStringLiteral("The result holds more than %1 bytes.").arg(maxBytes));
}

// The rowset of a result; an empty one for a statement that is no query.
Rowset toRowset(RawResult&& raw) {
    if (!raw.select) return Rowset(QStringList(), {});
    return std::move(*raw.rows).finish(std::move(raw.names));
}

// ---- PostgreSQL statements, one exchange each -------------------------------------------

// A statement's failure on the server: the server's refusal known by its SQLSTATE, or a session
// that is gone. result: the failed result, or null when the statement could not be sent.
AppError postgresError(PGconn* handle, const PGresult* result) {
    const LibPq* pq = libpq();
    const char* message = result ? pq->resultErrorMessage(result) : nullptr;
    if (!message || !*message) message = pq->errorMessage(handle);
    const QString text = postgresMessage(QString::fromUtf8(message));
    if (pq->status(handle) != CONNECTION_OK)
        return serverError(kPreruseny, text.isEmpty() ? kConnectionLost : text);
    const char* state = result ? pq->resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return postgresEngineError(QString::fromLatin1(state ? state : ""),
                               text.isEmpty() ? QStringLiteral("The statement failed.") : text);
}

AppError markerCountError(qsizetype values, int markers) {
    return dbError(DB_E_ERRORSINCOMMAND,
                   QStringLiteral("Parameter count mismatch: %1 values for %2 markers.")
                       .arg(values)
                       .arg(markers));
}

// The values of a statement's markers, after the one conversion of every value.
pg::Parameters postgresValues(const QVariantList& params) {
    QVariantList converted;
    converted.reserve(params.size());
    for (const QVariant& value : params) converted.append(toDatabase(value, Provider::PostgreSQL));
    return pg::Parameters(converted);
}

// Sends one statement and its values as one message: the server parses, binds and runs it and
// answers in one exchange. A statement without values goes as a simple query, as the driver
// sent it (a text of several statements included). rowByRow: the rows come one at a time, so
// that reading can stop early.
void sendPostgres(PGconn* handle, const QString& sql, const QVariantList& params, bool rowByRow) {
    const LibPq* pq = libpq();
    int sent = 0;
    if (params.isEmpty()) {
        sent = pq->sendQuery(handle, sql.toUtf8().constData());
    } else {
        const pg::NumberedStatement statement = pg::numberMarkers(sql);
        if (statement.markers != params.size())
            throw markerCountError(params.size(), statement.markers);
        const pg::Parameters values = postgresValues(params);
        sent = pq->sendQueryParams(handle, statement.text.constData(), values.count(), nullptr,
                                   values.values(), nullptr, nullptr, 0);
    }
    if (!sent) throw postgresError(handle, nullptr);
    if (rowByRow) pq->setSingleRowMode(handle);
}

QByteArray unescapeBytea(const char* text) {
    const LibPq* pq = libpq();
    size_t length = 0;
    unsigned char* bytes = pq->unescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
    if (!bytes) return QByteArray();
    QByteArray result(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    pq->freemem(bytes);
    return result;
}

// Reads the answer to the statement just sent, to its end: the rows of its first result (a
// text of several statements keeps the first statement's), and in *changed the rows it
// changed. With maxBytes > 0 (rows sent one at a time) reading stops at the first row that
// passes the bound: the server is told to stop and the rest is dropped. Values are read as the
// Qt driver read them (pg::valueOf), texts decoded a row at a time into shared blocks.
RawResult readPostgres(PGconn* handle, qint64 maxBytes = 0, int* changed = nullptr) {
    const LibPq* pq = libpq();
    RawResult raw;
    bool done = false;  // the first result is read
    PGresult* failure = nullptr;
    bool tooLarge = false;
    QVarLengthArray<pg::Kind, 64> kinds;
    QVarLengthArray<QByteArrayView, 64> texts;
    QVarLengthArray<QString, 64> strings;
    SharedTextDecoder decoder;
    qint64 bytes = 0;
    while (PGresult* result = pq->getResult(handle)) {
        const ExecStatusType status = pq->resultStatus(result);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) {
            pq->clear(result);
            if (failure) pq->clear(failure);
            throw dbError(DB_E_ERRORSINCOMMAND, QStringLiteral("COPY is not supported."));
        }
        const bool rows = status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK;
        if (status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE ||
            status == PGRES_NONFATAL_ERROR) {
            if (!failure) {
                failure = result;
                continue;
            }
        } else if (!done && !tooLarge && rows) {
            const int columns = pq->nfields(result);
            if (!raw.select) {
                raw.select = true;
                raw.rows.emplace(columns);
                for (int i = 0; i < columns; ++i) {
                    raw.names.append(QString::fromUtf8(pq->fname(result, i)));
                    raw.sourceTables.append(pq->ftable(result, i));
                    kinds.append(pg::kindOfType(pq->ftype(result, i)));
                }
            }
            const int count = pq->ntuples(result);
            for (int r = 0; r < count && !tooLarge; ++r) {
                texts.clear();
                for (int i = 0; i < columns; ++i) {
                    const bool null = pq->getisnull(result, r, i);
                    if (kinds[i] == pg::Kind::Text && !null)
                        texts.append(QByteArrayView(pq->getvalue(result, r, i),
                                                    pq->getlength(result, r, i)));
                }
                strings.resize(texts.size());
                decoder.decode(texts.data(), texts.size(), strings.data());
                qsizetype t = 0;
                for (int i = 0; i < columns; ++i) {
                    if (pq->getisnull(result, r, i)) {
                        // Counted as the driver's typed Null: no bytes for a text, eight else.
                        if (kinds[i] != pg::Kind::Text && kinds[i] != pg::Kind::Bytes) bytes += 8;
                        raw.rows->add();
                    } else if (kinds[i] == pg::Kind::Text) {
                        bytes += pq->getlength(result, r, i);
                        raw.rows->add(std::move(strings[t++]));
                    } else {
                        QVariant value = pg::valueOf(kinds[i], pq->getvalue(result, r, i),
                                                     pq->getlength(result, r, i), &unescapeBytea);
                        bytes += kinds[i] == pg::Kind::Bytes
                                     ? static_cast<const QByteArray*>(value.constData())->size()
                                     : 8;
                        raw.rows->add(std::move(value));
                    }
                }
                if (maxBytes > 0 && bytes > maxBytes) {
                    tooLarge = true;
                    if (PGcancel* cancel = pq->getCancel(handle)) {
                        char error[256];
                        pq->cancel(cancel, error, sizeof error);
                        pq->freeCancel(cancel);
                    }
                }
            }
        }
        if (!done && status != PGRES_SINGLE_TUPLE) {
            done = true;
            // A query's tag counts the rows it read; it changed none.
            const char* tag = pq->cmdStatus(result);
            if (changed && !(tag && std::strncmp(tag, "SELECT", 6) == 0))
                *changed = std::atoi(pq->cmdTuples(result));
        }
        pq->clear(result);
    }
    if (tooLarge) {
        if (failure) pq->clear(failure);
        throw resultTooLargeError(maxBytes);
    }
    if (failure) {
        const AppError error = postgresError(handle, failure);
        pq->clear(failure);
        throw error;
    }
    return raw;
}

// ---- SQLite statements read directly --------------------------------------------------

AppError sqliteError(sqlite3* handle) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    return sqliteEngineError(sqlite3_extended_errcode(handle), message);
}

// One statement at a time, as the Qt driver takes them.
sqlite3_stmt* prepareSqlite(sqlite3* handle, const QString& sql) {
    if (!handle) throw dbError(DB_E_CANTCONNECT, QStringLiteral("No SQLite handle."));
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()),
                                      &statement, &tail);
    if (rc != SQLITE_OK) {
        const AppError error = sqliteError(handle);
        sqlite3_finalize(statement);
        throw error;
    }
    if (!statement) throw dbError(DB_E_ERRORSINCOMMAND, QStringLiteral("No statement."));
    if (tail && QByteArray(tail).trimmed().size() > 0) {
        sqlite3_finalize(statement);
        throw dbError(DB_E_ERRORSINCOMMAND,
                      QStringLiteral("Unable to execute multiple statements at a time"));
    }
    return statement;
}

// Binds the values with the same conversions as every other statement. Without values the
// markers stay Null, as the driver leaves them.
void bindSqlite(sqlite3* handle, sqlite3_stmt* statement, const QVariantList& params,
                bool countMustMatch) {
    const int count = sqlite3_bind_parameter_count(statement);
    if ((countMustMatch || !params.isEmpty()) && params.size() != count)
        throw dbError(DB_E_ERRORSINCOMMAND,
                      QStringLiteral("Parameter count mismatch: %1 values for %2 markers.")
                          .arg(params.size())
                          .arg(count));
    int rc = SQLITE_OK;
    for (int i = 0; i < params.size() && rc == SQLITE_OK; ++i) {
        const QVariant value = toDatabase(params.at(i), Provider::SQLite);
        if (!value.isValid() || value.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
            continue;
        }
        switch (value.typeId()) {
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob(statement, i + 1, bytes.constData(),
                                       static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Bool:
            case QMetaType::Int:
                rc = sqlite3_bind_int(statement, i + 1, value.toInt());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(statement, i + 1, value.toDouble());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
                break;
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(statement, i + 1, text.constData(),
                                       static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) throw sqliteError(handle);
}

// A value of the current row into the rows being read; type: the column's type in it
// (sqlite3_column_type).
void addSqliteValue(Rowset::Builder& rows, sqlite3_stmt* statement, int column, int type,
                    ColumnKind kind) {
    switch (type) {
        case SQLITE_NULL:
            rows.add();
            return;
        case SQLITE_INTEGER: {
            const qlonglong n = sqlite3_column_int64(statement, column);
            if (kind == ColumnKind::Bool)
                rows.add(n != 0);
            else
                rows.add(n);
            return;
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(statement, column);
            if (kind == ColumnKind::Bool)
                rows.add(d != 0);
            else
                rows.add(d);
            return;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            QVariant value(QByteArray(bytes, sqlite3_column_bytes(statement, column)));
            rows.add(kind != ColumnKind::Plain ? fromSqlite(std::move(value), kind)
                                               : std::move(value));
            return;
        }
        default: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            QVariant value(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
            rows.add(kind != ColumnKind::Plain ? fromSqlite(std::move(value), kind)
                                               : std::move(value));
            return;
        }
    }
}

RawResult readSqliteStatement(sqlite3* handle, sqlite3_stmt* statement, qint64 maxBytes = 0);

// Runs a statement and reads its rows straight from the engine: the driver's way (text as
// UTF-16 converted by the engine, a cached copy of every value) costs as much again as the
// engine's own work on a list of a thousand rows. Names and values as the driver gives them.
RawResult readSqlite(sqlite3* handle, const QString& sql, const QVariantList& params,
                     qint64 maxBytes = 0) {
    sqlite3_stmt* statement = prepareSqlite(handle, sql);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    bindSqlite(handle, statement, params, false);
    return readSqliteStatement(handle, statement, maxBytes);
}

// The rows of a prepared statement with its values bound; with maxBytes > 0 no more than the
// first row that passes the bound (see Confinement::maxBytes).
RawResult readSqliteStatement(sqlite3* handle, sqlite3_stmt* statement, qint64 maxBytes) {
    RawResult result;
    const int columns = sqlite3_column_count(statement);
    result.select = columns > 0;
    QVarLengthArray<ColumnKind, 64> kinds(columns);
    for (int i = 0; i < columns; ++i) {
        result.names.append(
            QString::fromUtf8(sqlite3_column_name(statement, i)).remove(QLatin1Char('"')));
        kinds[i] = kindOfDeclaredType(sqlite3_column_decltype(statement, i));
    }
    result.rows.emplace(columns);
    // A row's plain texts are decoded together into one block (the engine's pointers to them
    // hold until the next step).
    QVarLengthArray<int, 64> types(columns);
    QVarLengthArray<QByteArrayView, 64> texts;
    QVarLengthArray<QString, 64> strings;
    SharedTextDecoder decoder;
    qint64 bytes = 0;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (maxBytes > 0) {
            for (int i = 0; i < columns; ++i) {
                const int type = sqlite3_column_type(statement, i);
                bytes += type == SQLITE_TEXT || type == SQLITE_BLOB
                             ? sqlite3_column_bytes(statement, i)
                             : 8;
            }
            if (bytes > maxBytes) throw resultTooLargeError(maxBytes);
        }
        texts.clear();
        for (int i = 0; i < columns; ++i) {
            types[i] = sqlite3_column_type(statement, i);
            if (types[i] == SQLITE_TEXT && kinds[i] == ColumnKind::Plain) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                texts.append(QByteArrayView(text, sqlite3_column_bytes(statement, i)));
            }
        }
        strings.resize(texts.size());
        decoder.decode(texts.data(), texts.size(), strings.data());
        qsizetype t = 0;
        for (int i = 0; i < columns; ++i) {
            if (types[i] == SQLITE_TEXT && kinds[i] == ColumnKind::Plain)
                result.rows->add(std::move(strings[t++]));
            else
                addSqliteValue(*result.rows, statement, i, types[i], kinds[i]);
        }
    }
    // A failure while stepping (a bad JETLIKE pattern on row 5, a lock) ends the rows early.
    if (rc != SQLITE_DONE) throw sqliteError(handle);
    return result;
}

std::atomic<int> connectionCounter{0};
std::atomic<int> lockWaitMs{10000};

// What every session on the server starts with, again after a reconnect, in one exchange. It
// also reads the names of the tables the session sees by their oids, for the names of result
// columns (Connection::postgresTableName), so that a list's first query needs no lookup.
QHash<unsigned, QString> setUpPostgresSession(const QSqlDatabase& database, int lockWait) {
    PGconn* handle = postgresHandle(database);
    if (!handle) throw dbError(DB_E_CANTCONNECT, QStringLiteral("No PostgreSQL handle."));
    if (!libpq())
        throw dbError(DB_E_CANTCONNECT,
                      QStringLiteral("The PostgreSQL client library is missing."));
    // A row or table that another session holds is waited for as long as SQLite waits for its
    // file, then the statement fails. Only waits for a lock end so: imports, the upgrade of the
    // schema and other long work run as long as they need (a statement timeout would end them).
    sendPostgres(handle,
                 QStringLiteral("SELECT c.oid, c.relname FROM pg_catalog.pg_class c "
                                "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') "
                                "AND n.nspname = ANY (current_schemas(false)); "
                                "SET client_encoding TO 'UTF8'; "
                                "SET client_min_messages TO warning; SET lock_timeout = %1")
                     .arg(lockWait),
                 {}, false);
    const Rowset tables = toRowset(readPostgres(handle));
    QHash<unsigned, QString> names;
    for (const auto& row : tables.rows())
        names.insert(row.value(0).toUInt(), row.value(1).toString());
    return names;
}

// The database files of this process's open SQLite connections (one entry per connection).
QMutex openFilesMutex;
QStringList& openDatabaseFiles() {
    static QStringList files;
    return files;
}

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
};

std::optional<FileId> fileId(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

// The absolute name with every directory link resolved; the file itself need not exist.
QString resolvedName(const QString& path) {
    const QFileInfo info(path);
    const QString directory = QDir(info.absolutePath()).canonicalPath();
    return directory.isEmpty() ? info.absoluteFilePath()
                               : directory + QLatin1Char('/') + info.fileName();
}

}  // namespace

// ---- Connection ------------------------------------------------------------------------

struct NativeStatement {
    NativeStatement(sqlite3* h, sqlite3_stmt* s) : handle(h), statement(s) {}
    ~NativeStatement() { finalize(); }
    NativeStatement(const NativeStatement&) = delete;
    NativeStatement& operator=(const NativeStatement&) = delete;
    void finalize() {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3* handle;
    sqlite3_stmt* statement;
};

bool isOpenDatabaseFile(const QString& path) {
    if (path.isEmpty()) return false;
    QStringList databases;
    {
        const QMutexLocker lock(&openFilesMutex);
        databases = openDatabaseFiles();
    }
    const std::optional<FileId> chosen = fileId(path);
    const QString chosenName = resolvedName(path);
    for (const QString& database : std::as_const(databases)) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const QString file = database + QLatin1String(suffix);
            if (chosen) {
                const std::optional<FileId> other = fileId(file);
                if (other && other->device == chosen->device && other->inode == chosen->inode)
                    return true;
            } else if (chosenName == resolvedName(file)) {
                return true;
            }
        }
    }
    return false;
}

void setLockWaitMs(int ms) {
    lockWaitMs.store(qMax(1, ms));
}

Provider providerFromName(const QString& name) {
    return name.trimmed().compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0
               ? Provider::PostgreSQL
               : Provider::SQLite;
}

QString providerName(Provider provider) {
    return provider == Provider::PostgreSQL ? QStringLiteral("PostgreSQL")
                                            : QStringLiteral("SQLite");
}

// ---- cancelling from another thread --------------------------------------------------------

QueryCanceller::~QueryCanceller() {
    setPostgres(nullptr);
}

void QueryCanceller::cancel() {
    cancelled_.store(true, std::memory_order_release);
    // Under the lock, so that no handle closes while it is being interrupted.
    const std::lock_guard lock(mutex_);
    for (sqlite3* handle : sqlite_) sqlite3_interrupt(handle);
    if (postgres_) {
        if (const LibPq* pq = libpq()) {
            char error[256];
            pq->cancel(postgres_, error, sizeof error);
        }
    }
}

void QueryCanceller::attach(sqlite3* handle) {
    const std::lock_guard lock(mutex_);
    sqlite_.push_back(handle);
}

void QueryCanceller::detach(sqlite3* handle) {
    const std::lock_guard lock(mutex_);
    std::erase(sqlite_, handle);
}

void QueryCanceller::setPostgres(pg_cancel* cancel) {
    const std::lock_guard lock(mutex_);
    if (postgres_)
        if (const LibPq* pq = libpq()) pq->freeCancel(postgres_);
    postgres_ = cancel;
}

namespace {

// SQLite: a cancel that came just before a statement started, when sqlite3_interrupt had
// nothing to end, ends it at its next thousand steps.
int cancelledProgress(void* canceller) {
    return static_cast<const QueryCanceller*>(canceller)->cancelled() ? 1 : 0;
}

}  // namespace

void Connection::attachCanceller() {
    if (name_.isEmpty()) return;
    const QSqlDatabase database = QSqlDatabase::database(name_, false);
    if (provider_ == Provider::SQLite) {
        attachedSqlite_ = sqliteHandle(database);
        if (attachedSqlite_) {
            canceller_->attach(attachedSqlite_);
            sqlite3_progress_handler(attachedSqlite_, 1000, &cancelledProgress, canceller_.get());
        }
        return;
    }
    PGconn* handle = database.isOpen() ? postgresHandle(database) : nullptr;
    const LibPq* pq = handle ? libpq() : nullptr;
    canceller_->setPostgres(pq ? pq->getCancel(handle) : nullptr);
}

void Connection::detachCanceller() {
    if (attachedSqlite_) canceller_->detach(attachedSqlite_);
    attachedSqlite_ = nullptr;
    if (provider_ == Provider::PostgreSQL) canceller_->setPostgres(nullptr);
}

template <typename F>
auto Connection::cancellable(F&& body) const {
    if (canceller_->cancelled()) throw cancelledError();
    try {
        return body();
    } catch (const AppError&) {
        if (canceller_->cancelled()) throw cancelledError();
        throw;
    }
}

Connection::Connection(Provider provider, QString path, QString name)
    : provider_(provider),
      path_(std::move(path)),
      name_(std::move(name)),
      lockWaitMs_(lockWaitMs.load()) {}

Connection::~Connection() {
    close();
}

std::unique_ptr<Connection> Connection::open(Provider provider, const QString& path) {
    return openImpl(provider, path, false);
}

std::unique_ptr<Connection> Connection::openImpl(Provider provider, const QString& path,
                                                 bool readOnly,
                                                 std::shared_ptr<QueryCanceller> canceller) {
    if (provider == Provider::SQLite) {
        // Never let SQLite create a new empty register where the user named a missing one.
        const QFileInfo file(path);
        if (path.isEmpty() || !file.exists() || !file.isFile())
            throw dbError(DB_E_CANTCONNECT,
                          QStringLiteral("Súbor databázy %1 neexistuje. Zvoľte súbor databázy "
                                         "aplikácie, prípadne sa obráťte na správcu aplikácie.")
                              .arg(path));
    }

    const QString name =
        QStringLiteral("ozar_db_%1").arg(connectionCounter.fetch_add(1, std::memory_order_relaxed));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            provider == Provider::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
            name);
        if (provider == Provider::SQLite) {
            db.setDatabaseName(path);
            const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs.load());
            db.setConnectOptions(readOnly ? wait + QStringLiteral(";QSQLITE_OPEN_READONLY") : wait);
        } else {
            // The whole libpq connection string goes through as options; no password here.
            // Without a timeout an unreachable server would hold the login for minutes.
            QString options = path;
            if (!options.contains(QLatin1String("connect_timeout")))
                options += QStringLiteral(" connect_timeout=15");
            db.setConnectOptions(options);
        }
        if (!db.isValid() || !db.open()) {
            const QSqlError error = db.lastError();
            QString text = provider == Provider::PostgreSQL ? postgresMessage(error.databaseText())
                                                            : error.databaseText().trimmed();
            if (text.isEmpty()) text = error.text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            if (provider == Provider::PostgreSQL) throw serverError(kNepripojeny, text);
            bool ok = false;
            const int code = error.nativeErrorCode().toInt(&ok);
            throw engineError(DB_E_CANTCONNECT, sqliteFault(ok ? code : SQLITE_CANTOPEN, text).veta,
                              text);
        }
    }

    std::unique_ptr<Connection> connection(new Connection(provider, path, name));
    if (canceller) connection->canceller_ = std::move(canceller);
    connection->attachCanceller();
    if (provider == Provider::SQLite) {
        const QMutexLocker lock(&openFilesMutex);
        openDatabaseFiles().append(QFileInfo(path).absoluteFilePath());
    }
    try {
        if (provider == Provider::SQLite) {
            sqlite3* handle = sqliteHandle(connection->db());
            QString error;
            if (!handle) throw dbError(DB_E_CANTCONNECT, QStringLiteral("No SQLite handle."));
            if (!registerSqliteExtensions(handle, &error)) throw dbError(DB_E_CANTCONNECT, error);
            // Codes such as SQLITE_CONSTRAINT_UNIQUE tell the failures apart, also through the
            // driver.
            sqlite3_extended_result_codes(handle, 1);
            connection->execute(
                QStringLiteral("PRAGMA busy_timeout=%1").arg(connection->lockWaitMs_));
            connection->execute(QStringLiteral("PRAGMA foreign_keys=OFF"));
            // Lists read whole tables of wide rows: a page cache of 64 MB (the default is 2 MB)
            // and reads through memory mapping instead of a copy per page.
            connection->execute(QStringLiteral("PRAGMA cache_size=-65536"));
            connection->query(QStringLiteral("PRAGMA mmap_size=268435456"));
            // Reading the table list also refuses a file that is no database at all.
            if (!readOnly) connection->useWalIfRegister();
        } else {
            connection->pgTableNames_ =
                setUpPostgresSession(connection->db(), connection->lockWaitMs_);
        }
    } catch (const AppError& e) {
        // A companion opened while its connection's work was cancelled.
        if (connection->canceller_->cancelled()) throw cancelledError();
        // Whatever fails here (not a database file, no rights) means it cannot be opened.
        throw AppError(DB_E_CANTCONNECT, e.description(), kSource, e.detail());
    }
    return connection;
}

std::unique_ptr<Connection> Connection::createSqlite(const QString& path) {
    const QFileInfo file(path);
    // Every folder that is missing on the way, readable by the owner only.
    QStringList missing;
    for (QDir dir(file.absolutePath()); !dir.exists(); dir.setPath(QFileInfo(dir.path()).path()))
        missing.prepend(dir.path());
    for (const QString& dir : std::as_const(missing))
        if (::mkdir(QFile::encodeName(dir).constData(), 0700) != 0 && !QFileInfo(dir).isDir())
            throw dbError(DB_E_CANTCONNECT, QStringLiteral("The folder %1 cannot be created: %2")
                                                .arg(dir, QString::fromLocal8Bit(strerror(errno))));
    // No connection has the file open yet, so this handle costs no lock. The engine gives its
    // log files the database file's permissions.
    const int fd = ::open(QFile::encodeName(file.absoluteFilePath()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw dbError(DB_E_CANTCONNECT, QStringLiteral("The database file %1 cannot be created: %2")
                                            .arg(path, QString::fromLocal8Bit(strerror(errno))));
    ::close(fd);
    return open(Provider::SQLite, path);
}

bool Connection::readableByOthers() const {
    if (provider_ != Provider::SQLite) return false;
    struct stat info {};
    if (::stat(QFile::encodeName(path_).constData(), &info) != 0) return false;
    return (info.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

QSqlDatabase Connection::db() const {
    if (name_.isEmpty())
        throw dbError(DB_E_OBJECTCLOSED,
                      QStringLiteral("Operation is not allowed when the object is closed."));
    QSqlDatabase database = QSqlDatabase::database(name_, false);
    if (provider_ == Provider::PostgreSQL && postgresSessionEnded(database)) {
        if (inTransaction_) {
            // The server rolled the transaction back with the session. What follows in it must
            // not run on a new session outside it: the caller's rollback ends it, and the next
            // action connects again.
            inTransaction_ = false;
            throw serverError(kPrerusenaTransakcia, kConnectionLost);
        }
        reconnect(database);
    }
    return database;
}

void Connection::reconnect(QSqlDatabase& database) const {
    // The server ended the session (a restart, an administrator) between two statements of no
    // transaction: the next statement connects again, once, and runs as if nothing had
    // happened; it reports only when the server cannot be reached.
    inTransaction_ = false;
    canceller_->setPostgres(nullptr);
    database.close();
    if (!database.open()) {
        const QSqlError error = database.lastError();
        QString text = postgresMessage(error.databaseText());
        if (text.isEmpty()) text = error.text().trimmed();
        throw serverError(kNepripojeny, text);
    }
    if (PGconn* handle = postgresHandle(database))
        if (const LibPq* pq = libpq()) canceller_->setPostgres(pq->getCancel(handle));
    // The server dropped the session's prepared statements with it.
    ++session_;
    deallocateLater_.clear();
    pgTableNames_.insert(setUpPostgresSession(database, lockWaitMs_));
}

Rowset Connection::queryKept(const QString& sql) const {
    if (provider_ != Provider::SQLite) return query(sql);
    std::shared_ptr<NativeStatement>& kept = keptQueries_[sql];
    if (!kept || !kept->statement) {
        sqlite3* handle = sqliteHandle(db());
        kept = std::make_shared<NativeStatement>(handle, prepareSqlite(handle, sql));
        nativeStatements_.push_back(kept);
    }
    RawResult raw = cancellable([&] {
        // Reset after its rows, or after a failure, so that it holds no snapshot of the file.
        const auto reset = qScopeGuard([&] { sqlite3_reset(kept->statement); });
        return readSqliteStatement(kept->handle, kept->statement);
    });
    return toRowset(std::move(raw));
}

std::vector<Rowset> Connection::queryAtOnce(const QStringList& sqls,
                                            const QVariantList& params) const {
    std::vector<Rowset> results(static_cast<size_t>(sqls.size()));
    if (provider_ != Provider::SQLite || inTransaction_ || sqls.size() < 2) {
        for (qsizetype i = 0; i < sqls.size(); ++i) results[i] = query(sqls[i], params);
        return results;
    }
    const size_t parts = static_cast<size_t>(sqls.size());
    std::vector<RawResult> raw(parts);
    cancellable([&] {
        // A connection's database belongs to the thread that opened it: the companions are
        // opened here, the workers get the engine's handles only. Each part reads its pages
        // once, through the memory map and the system's cache: a small page cache each.
        while (partCompanions_.size() + 1 < parts) {
            auto companion = openImpl(provider_, path_, true, canceller_);
            companion->execute(QStringLiteral("PRAGMA cache_size=-8192"));
            partCompanions_.push_back(std::move(companion));
        }
        std::vector<sqlite3*> handles{sqliteHandle(db())};
        for (size_t i = 1; i < parts; ++i)
            handles.push_back(sqliteHandle(partCompanions_[i - 1]->db()));
        if (std::find(handles.begin(), handles.end(), nullptr) != handles.end())
            throw dbError(DB_E_CANTCONNECT, QStringLiteral("No SQLite handle."));

        std::vector<std::exception_ptr> errors(parts);
        const auto part = [&](size_t i) {
            try {
                raw[i] = readSqlite(handles[i], sqls[static_cast<qsizetype>(i)], params);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        };
        {
            std::vector<std::thread> workers;
            const auto joinAll = qScopeGuard([&] {
                for (std::thread& w : workers) w.join();
            });
            for (size_t i = 1; i < parts; ++i) workers.emplace_back(part, i);
            part(0);
        }
        for (const std::exception_ptr& error : errors)
            if (error) std::rethrow_exception(error);
        return 0;
    });
    for (size_t i = 0; i < parts; ++i) results[i] = toRowset(std::move(raw[i]));
    return results;
}

Rowset Connection::query(const QString& sql, const QVariantList& params) const {
    return queryBounded(sql, params, 0);
}

Rowset Connection::queryBounded(const QString& sql, const QVariantList& params,
                                qint64 maxBytes) const {
    RawResult raw = cancellable([&] {
        if (provider_ == Provider::SQLite)
            return readSqlite(sqliteHandle(db()), sql, params, maxBytes);
        const auto once = [&] {
            PGconn* handle = postgresConnection();
            // Row by row: each row is read while the server makes the next (a long result costs
            // a third less than read whole), libpq holds one row at a time, and a bound can stop
            // the reading early.
            sendPostgres(handle, sql, params, true);
            return readPostgres(handle, maxBytes);
        };
        const bool again = !inTransaction_;
        try {
            return once();
        } catch (const AppError&) {
            // A read that the end of its session cut off runs once more on a new one, unless a
            // transaction went with the session.
            if (!again || !postgresSessionEnded(QSqlDatabase::database(name_, false))) throw;
        }
        return once();
    });
    if (raw.select && provider_ == Provider::PostgreSQL) {
        for (qsizetype i = 0; i < raw.names.size(); ++i)
            raw.names[i] =
                registerSpelling(postgresTableName(raw.sourceTables.value(i)), raw.names[i]);
    }
    return toRowset(std::move(raw));
}

Rowset Connection::queryForUpdate(const QString& sql, const QVariantList& params) const {
    if (provider_ == Provider::PostgreSQL)
        return query(sql + QStringLiteral(" FOR UPDATE"), params);
    return query(sql, params);
}

pg_conn* Connection::postgresConnection() const {
    PGconn* handle = postgresHandle(db());
    if (!handle) throw dbError(DB_E_CANTCONNECT, QStringLiteral("No PostgreSQL handle."));
    if (!libpq())
        throw dbError(DB_E_CANTCONNECT,
                      QStringLiteral("The PostgreSQL client library is missing."));
    return handle;
}

QString Connection::postgresTableName(unsigned oid) const {
    if (oid == 0) return QString();
    const auto it = pgTableNames_.constFind(oid);
    if (it != pgTableNames_.constEnd()) return *it;
    // A table made after the session began: looked up once per connection, read directly so
    // that it maps no names itself.
    PGconn* handle = postgresConnection();
    sendPostgres(handle, QStringLiteral("SELECT relname FROM pg_catalog.pg_class WHERE oid = ?"),
                 {QVariant(static_cast<qlonglong>(oid))}, false);
    const Rowset rs = toRowset(readPostgres(handle));
    const QString name = rs.isEmpty() ? QString() : rs.value(0, 0).toString();
    pgTableNames_.insert(oid, name);
    return name;
}

int Connection::execute(const QString& sql, const QVariantList& params) {
    return cancellable([&] {
        if (provider_ == Provider::SQLite) return run(db(), sql, params).numRowsAffected();
        PGconn* handle = postgresConnection();
        sendPostgres(handle, sql, params, false);
        int changed = 0;
        readPostgres(handle, 0, &changed);
        return changed;
    });
}

namespace {

const QString kNoRow = QStringLiteral("The insert added no row.");

// The id that an INSERT ... RETURNING gave back.
qint64 returnedId(RawResult&& raw) {
    const Rowset rs = toRowset(std::move(raw));
    if (rs.isEmpty() || rs.fieldCount() < 1) throw dbError(DB_E_ERRORSINCOMMAND, kNoRow);
    return rs.value(0, 0).toLongLong();
}

std::atomic<quint64> statementCounter{0};

}  // namespace

qint64 Connection::insert(const QString& sql, const QVariantList& params, const QString& idColumn) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(idColumn).hasMatch())
        throw dbError(DB_E_ERRORSINCOMMAND,
                      QStringLiteral("Invalid key column name: %1").arg(idColumn));
    if (provider_ == Provider::SQLite) {
        QSqlQuery q = run(db(), sql, params);
        if (q.numRowsAffected() < 1) throw dbError(DB_E_ERRORSINCOMMAND, kNoRow);
        // The rowid of this connection's own last insert: another process's rows never show.
        return static_cast<qint64>(sqlite3_last_insert_rowid(sqliteHandle(db())));
    }
    QString statement = sql.trimmed();
    while (statement.endsWith(QLatin1Char(';'))) statement.chop(1);
    statement += QStringLiteral(" RETURNING ") + idColumn;
    PGconn* handle = postgresConnection();
    sendPostgres(handle, statement, params, false);
    return returnedId(readPostgres(handle));
}

// A statement prepared on the server under its own name, for as long as the PreparedStatement
// lives (or its connection, or the session: a new session prepares it again).
struct PostgresStatement {
    PostgresStatement() = default;
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;
    ~PostgresStatement() {
        if (connection) connection->releasePrepared(*this);
    }
    Connection* connection = nullptr;  // null until prepared, and once the connection closed
    QByteArray name;
    pg::NumberedStatement statement;
    quint64 session = 0;  // Connection::session_ when it was prepared
};

void Connection::preparePostgres(pg_conn* handle, PostgresStatement& prepared) const {
    const LibPq* pq = libpq();
    if (!pq->sendPrepare(handle, prepared.name.constData(), prepared.statement.text.constData(), 0,
                         nullptr))
        throw postgresError(handle, nullptr);
    readPostgres(handle);
    prepared.session = session_;
}

int Connection::executePrepared(PostgresStatement& prepared, const QVariantList& params,
                                qint64* id) {
    PGconn* handle = postgresConnection();
    if (prepared.session != session_) preparePostgres(handle, prepared);
    if (params.size() != prepared.statement.markers)
        throw markerCountError(params.size(), prepared.statement.markers);
    const pg::Parameters values = postgresValues(params);
    if (!libpq()->sendQueryPrepared(handle, prepared.name.constData(), values.count(),
                                    values.values(), nullptr, nullptr, 0))
        throw postgresError(handle, nullptr);
    int changed = 0;
    RawResult raw = readPostgres(handle, 0, &changed);
    if (id) *id = returnedId(std::move(raw));
    return changed;
}

void Connection::releasePrepared(const PostgresStatement& prepared) noexcept {
    if (name_.isEmpty() || prepared.session != session_) return;
    const QSqlDatabase database = QSqlDatabase::database(name_, false);
    PGconn* handle = database.isOpen() ? postgresHandle(database) : nullptr;
    const LibPq* pq = handle ? libpq() : nullptr;
    if (!pq || pq->status(handle) != CONNECTION_OK) return;
    const QByteArray deallocate = "DEALLOCATE " + prepared.name;
    // A transaction that failed refuses every statement until it ends: the statement goes then.
    if (pq->transactionStatus(handle) == PQTRANS_INERROR) {
        deallocateLater_.append(deallocate);
        return;
    }
    pq->clear(pq->exec(handle, deallocate.constData()));
}

void Connection::deallocatePending() {
    if (deallocateLater_.isEmpty() || name_.isEmpty()) return;
    const QByteArray statements = deallocateLater_.join("; ");
    deallocateLater_.clear();
    const QSqlDatabase database = QSqlDatabase::database(name_, false);
    PGconn* handle = database.isOpen() ? postgresHandle(database) : nullptr;
    if (const LibPq* pq = handle ? libpq() : nullptr) pq->clear(pq->exec(handle, statements));
}

PreparedStatement Connection::prepare(const QString& sql) {
    if (provider_ == Provider::SQLite) {
        sqlite3* handle = sqliteHandle(db());
        sqlite3_stmt* statement = prepareSqlite(handle, sql);
        auto native = std::make_shared<NativeStatement>(handle, statement);
        std::erase_if(nativeStatements_, [](const auto& w) { return w.expired(); });
        nativeStatements_.push_back(native);
        return PreparedStatement(std::move(native));
    }
    PGconn* handle = postgresConnection();
    auto prepared = std::make_shared<PostgresStatement>();
    prepared->name = "ozar_" + QByteArray::number(statementCounter.fetch_add(1) + 1);
    prepared->statement = pg::numberMarkers(sql);
    preparePostgres(handle, *prepared);
    prepared->connection = this;
    std::erase_if(postgresStatements_, [](const auto& w) { return w.expired(); });
    postgresStatements_.push_back(prepared);
    return PreparedStatement(std::move(prepared));
}

PreparedStatement Connection::prepareInsert(const QString& sql, const QString& idColumn) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(idColumn).hasMatch())
        throw dbError(DB_E_ERRORSINCOMMAND,
                      QStringLiteral("Invalid key column name: %1").arg(idColumn));
    QString statement = sql.trimmed();
    while (statement.endsWith(QLatin1Char(';'))) statement.chop(1);
    if (provider_ == Provider::PostgreSQL) statement += QStringLiteral(" RETURNING ") + idColumn;
    PreparedStatement prepared = prepare(statement);
    prepared.returnsId_ = true;
    return prepared;
}

PreparedStatement::PreparedStatement(std::shared_ptr<PostgresStatement> postgres)
    : provider_(Provider::PostgreSQL), postgres_(std::move(postgres)) {}
PreparedStatement::PreparedStatement(std::shared_ptr<NativeStatement> native)
    : provider_(Provider::SQLite), native_(std::move(native)) {}

PreparedStatement::PreparedStatement(PreparedStatement&&) noexcept = default;
PreparedStatement& PreparedStatement::operator=(PreparedStatement&&) noexcept = default;
PreparedStatement::~PreparedStatement() = default;

int PreparedStatement::execute(const QVariantList& params) {
    if (native_) {
        sqlite3_stmt* statement_ = native_->statement;
        sqlite3* handle_ = native_->handle;
        if (!statement_)
            throw dbError(DB_E_OBJECTCLOSED,
                          QStringLiteral("Operation is not allowed when the object is closed."));
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        bindSqlite(handle_, statement_, params, true);
        int rc;
        do {
            rc = sqlite3_step(statement_);
        } while (rc == SQLITE_ROW);
        if (rc != SQLITE_DONE) {
            const AppError error = sqliteError(handle_);
            sqlite3_reset(statement_);
            throw error;
        }
        const int changed = sqlite3_changes(handle_);
        sqlite3_reset(statement_);
        return changed;
    }
    if (!postgres_ || !postgres_->connection)
        throw dbError(DB_E_OBJECTCLOSED,
                      QStringLiteral("Operation is not allowed when the object is closed."));
    return postgres_->connection->executePrepared(*postgres_, params, nullptr);
}

qint64 PreparedStatement::insert(const QVariantList& params) {
    if (!returnsId_)
        throw dbError(DB_E_ERRORSINCOMMAND, QStringLiteral("The statement is not an insert."));
    if (provider_ == Provider::SQLite) {
        if (execute(params) < 1) throw dbError(DB_E_ERRORSINCOMMAND, kNoRow);
        return static_cast<qint64>(sqlite3_last_insert_rowid(native_->handle));
    }
    if (!postgres_ || !postgres_->connection)
        throw dbError(DB_E_OBJECTCLOSED,
                      QStringLiteral("Operation is not allowed when the object is closed."));
    qint64 id = 0;
    postgres_->connection->executePrepared(*postgres_, params, &id);
    return id;
}

void Connection::begin() {
    if (inTransaction_)
        throw dbError(DB_E_ERRORSINCOMMAND, QStringLiteral("A transaction is already open."));
    // IMMEDIATE takes the write lock now, waiting on the busy timeout, instead of failing
    // at the first write when another process got there in between.
    execute(provider_ == Provider::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                          : QStringLiteral("BEGIN"));
    inTransaction_ = true;
}

void Connection::beginExclusive() {
    begin();
    if (provider_ == Provider::PostgreSQL) {
        try {
            // Any fixed key: every exclusive transaction of the program waits for it.
            query(QStringLiteral("SELECT pg_advisory_xact_lock(4242017)"));
        } catch (...) {
            rollback();
            throw;
        }
    }
}

void Connection::commit() {
    if (!inTransaction_)
        throw dbError(DB_E_ERRORSINCOMMAND, QStringLiteral("No transaction is open."));
    try {
        execute(QStringLiteral("COMMIT"));
    } catch (const AppError&) {
        // A failed COMMIT ends the transaction on PostgreSQL; SQLite may keep it open.
        inTransaction_ = provider_ == Provider::SQLite && sqliteHandle(db()) &&
                         sqlite3_get_autocommit(sqliteHandle(db())) == 0;
        if (!inTransaction_) deallocatePending();
        throw;
    }
    inTransaction_ = false;
    deallocatePending();
}

void Connection::rollback() {
    if (!inTransaction_) return;
    inTransaction_ = false;
    // SQLite may already have rolled back by itself after an error; a server whose session
    // ended has rolled back with it.
    if (provider_ == Provider::SQLite) {
        sqlite3* handle = sqliteHandle(db());
        if (handle && sqlite3_get_autocommit(handle) != 0) return;
    } else if (!name_.isEmpty() && postgresSessionEnded(QSqlDatabase::database(name_, false))) {
        return;
    }
    execute(QStringLiteral("ROLLBACK"));
    deallocatePending();
}

QStringList Connection::tables() const {
    QStringList names;
    if (provider_ == Provider::SQLite) {
        const Rowset rs =
            query(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                 "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY name"));
        for (const auto& row : rs.rows()) names.append(row.value(0).toString());
        return names;
    }
    // Only what the search path shows: other schemas on the server are other registers.
    const Rowset rs =
        query(QStringLiteral("SELECT c.relname FROM pg_catalog.pg_class c "
                             "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                             "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') "
                             "AND n.nspname = ANY (current_schemas(false)) ORDER BY c.relname"));
    for (const auto& row : rs.rows()) {
        // Only names created unquoted (folded to lower case) are the application's tables.
        const QString name = row.value(0).toString();
        names.append(columnSpellings().tableNames.value(name, name));
    }
    return names;
}

bool Connection::isRegister() const {
    const QList<TableDefinition>& wanted = columnSpellings().tables;
    if (wanted.isEmpty()) return false;
    const QStringList names = tables();
    for (const TableDefinition& table : wanted)
        if (!names.contains(table.name)) return false;
    return true;
}

void setApplicationTables(const QList<TableDefinition>& tables) {
    ColumnSpellings s;
    s.tables = tables;
    for (const TableDefinition& t : tables) {
        const QString table = t.name.toLower();
        s.tableNames.insert(table, t.name);
        for (const QString& name : t.columns) {
            const QString key = name.toLower();
            s.byTableAndColumn.insert(table + QLatin1Char('.') + key, name);
            auto it = s.byColumn.find(key);
            if (it == s.byColumn.end())
                s.byColumn.insert(key, name);
            else if (name == name.toUpper())
                *it = name;
        }
    }
    columnSpellings() = std::move(s);
}

void Connection::useWalIfRegister() {
    if (provider_ != Provider::SQLite || inTransaction_) return;
    const Rowset mode = query(QStringLiteral("PRAGMA journal_mode"));
    if (mode.value(0, 0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) return;
    // WAL lets readers go on while one process writes. It changes the file for good, so a
    // database that is not a register (a file chosen by mistake) is left as it is.
    if (isRegister()) query(QStringLiteral("PRAGMA journal_mode=WAL"));
}

void Connection::executeScript(const QString& script) {
    const QSqlDatabase database = db();
    const QByteArray utf8 = script.toUtf8();
    if (provider_ == Provider::SQLite) {
        sqlite3* handle = sqliteHandle(database);
        if (!handle) throw dbError(DB_E_CANTCONNECT, QStringLiteral("No SQLite handle."));
        char* message = nullptr;
        const int rc = sqlite3_exec(handle, utf8.constData(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            const QString text =
                message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_free(message);
            throw sqliteEngineError(sqlite3_extended_errcode(handle), text);
        }
        // A script that has just created the register's tables.
        if (sqlite3_get_autocommit(handle) != 0) useWalIfRegister();
        return;
    }
    PGconn* handle = postgresHandle(database);
    if (!handle) throw dbError(DB_E_CANTCONNECT, QStringLiteral("No PostgreSQL handle."));
    const LibPq* pq = libpq();
    if (!pq)
        throw dbError(DB_E_CANTCONNECT,
                      QStringLiteral("The PostgreSQL client library is missing."));
    PGresult* result = pq->exec(handle, utf8.constData());
    const ExecStatusType status = result ? pq->resultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
        pq->clear(result);
        return;
    }
    const char* primary = result ? pq->resultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* state = result ? pq->resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QString text = QString::fromUtf8(primary ? primary : pq->errorMessage(handle)).trimmed();
    const QString sqlState = QString::fromLatin1(state ? state : "");
    pq->clear(result);
    throw postgresEngineError(sqlState, text);
}

void Connection::close() {
    readOnlyCompanion_.reset();
    partCompanions_.clear();
    detachCanceller();
    for (const auto& weak : nativeStatements_)
        if (const auto native = weak.lock()) native->finalize();
    nativeStatements_.clear();
    keptQueries_.clear();
    for (const auto& weak : postgresStatements_)
        if (const auto prepared = weak.lock()) prepared->connection = nullptr;
    postgresStatements_.clear();
    deallocateLater_.clear();
    if (name_.isEmpty()) return;
    {
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        if (database.isOpen()) database.close();
    }
    if (provider_ == Provider::SQLite) {
        const QMutexLocker lock(&openFilesMutex);
        openDatabaseFiles().removeOne(QFileInfo(path_).absoluteFilePath());
    }
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    inTransaction_ = false;
    pgTableNames_.clear();
}

bool Connection::isOpen() const {
    return !name_.isEmpty() && QSqlDatabase::database(name_, false).isOpen();
}

// ---- confined queries ------------------------------------------------------------------

namespace {

struct SqliteGuard {
    const QueryCanceller* canceller = nullptr;
    QSet<QString> tables;  // lower case
    QElapsedTimer clock;
    qint64 limitMs = 0;
    bool timedOut = false;
};

int confinedAuthorizer(void* data, int action, const char* first, const char*, const char*,
                       const char*) {
    const auto* guard = static_cast<const SqliteGuard*>(data);
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
            return SQLITE_OK;
        case SQLITE_READ:
            return first && guard->tables.contains(QString::fromUtf8(first).toLower())
                       ? SQLITE_OK
                       : SQLITE_DENY;
        default:
            return SQLITE_DENY;
    }
}

int confinedProgress(void* data) {
    auto* guard = static_cast<SqliteGuard*>(data);
    // A cancel that came just before the statement started is not lost.
    if (guard->canceller->cancelled()) return 1;
    if (guard->clock.elapsed() <= guard->limitMs) return 0;
    guard->timedOut = true;
    return 1;
}

AppError timeLimitError() {
    return dbError(DB_E_CANCELED, QStringLiteral("The query ran longer than its time limit."));
}

}  // namespace

Rowset Connection::queryConfined(const QString& sql, const QVariantList& params,
                                 const Confinement& confinement) const {
    if (provider_ == Provider::SQLite) {
        if (canceller_->cancelled()) throw cancelledError();
        if (!readOnlyCompanion_) readOnlyCompanion_ = openImpl(provider_, path_, true, canceller_);
        sqlite3* handle = sqliteHandle(readOnlyCompanion_->db());
        if (!handle) throw dbError(DB_E_CANTCONNECT, QStringLiteral("No SQLite handle."));
        SqliteGuard guard;
        guard.canceller = canceller_.get();
        for (const QString& table : confinement.readableTables)
            guard.tables.insert(table.toLower());
        guard.limitMs = confinement.timeLimitMs;
        guard.clock.start();
        sqlite3_set_authorizer(handle, &confinedAuthorizer, &guard);
        sqlite3_progress_handler(handle, 1000, &confinedProgress, &guard);
        struct Reset {
            sqlite3* h;
            QueryCanceller* canceller;
            ~Reset() {
                sqlite3_progress_handler(h, 1000, &cancelledProgress, canceller);
                sqlite3_set_authorizer(h, nullptr, nullptr);
            }
        } reset{handle, canceller_.get()};
        try {
            return readOnlyCompanion_->queryBounded(sql, params, confinement.maxBytes);
        } catch (const AppError&) {
            if (canceller_->cancelled()) throw cancelledError();
            if (guard.timedOut) throw timeLimitError();
            throw;
        }
    }

    if (inTransaction_)
        throw dbError(DB_E_ERRORSINCOMMAND, QStringLiteral("A transaction is already open."));
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(confinement.postgresRole).hasMatch())
        throw dbError(DB_E_ERRORSINCOMMAND,
                      QStringLiteral("Invalid role name: %1").arg(confinement.postgresRole));
    auto* self = const_cast<Connection*>(this);
    // The role and the time limit hold in this transaction only: a query whose session ends in
    // it must not run on a new session without them. All three in one exchange.
    const QString begin =
        QStringLiteral(
            "BEGIN TRANSACTION READ ONLY; SET LOCAL ROLE %1; SET LOCAL statement_timeout = %2")
            .arg(confinement.postgresRole)
            .arg(qMax(1, confinement.timeLimitMs));
    try {
        self->execute(begin);
    } catch (const AppError& e) {
        // The transaction began unless the session is gone.
        inTransaction_ = true;
        try {
            self->rollback();
        } catch (const AppError&) {
        }
        if (e.number() == DB_E_CANTCONNECT || e.number() == DB_E_CANCELED) throw;
        // A login that is no member of the role, or a server without it.
        throw engineError(DB_SEC_E_PERMISSIONDENIED, kBezRoly.arg(confinement.postgresRole),
                          e.detail());
    }
    inTransaction_ = true;
    try {
        Rowset result = queryBounded(sql, params, confinement.maxBytes);
        self->rollback();
        return result;
    } catch (const AppError& e) {
        try {
            self->rollback();
        } catch (const AppError&) {
        }
        // The server ended the statement at the time limit (a cancel says so itself).
        if (e.number() == DB_E_CANCELED && !canceller_->cancelled()) throw timeLimitError();
        throw;
    }
}

QList<ColumnInfo> Connection::columns(const QString& table) const {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QList<ColumnInfo> result;
    if (!identifier.match(table).hasMatch()) return result;
    if (provider_ == Provider::SQLite) {
        const Rowset rs =
            query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {QVariant(table)});
        for (const auto& row : rs.rows())
            result.append({row.value(0).toString(), row.value(1).toString().toLower()});
        return result;
    }
    const Rowset rs =
        query(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                             "WHERE table_schema = current_schema() AND table_name = ? "
                             "ORDER BY ordinal_position"),
              {QVariant(table.toLower())});
    for (const auto& row : rs.rows())
        result.append({registerSpelling(table.toLower(), row.value(0).toString()),
                       row.value(1).toString().toLower()});
    return result;
}

}  // namespace platform::db
