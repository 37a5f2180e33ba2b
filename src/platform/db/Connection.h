#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Rowset.h"

struct sqlite3;
struct sqlite3_stmt;
struct pg_cancel;
struct pg_conn;

namespace platform::db {

enum class Provider { SQLite, PostgreSQL };

// What a confined query (SQL that a user wrote) may do: read the named tables and nothing else,
// for at most the time limit.
struct Confinement {
    QStringList readableTables;
    int timeLimitMs = 60000;
    // PostgreSQL: a role that holds SELECT on the readable tables only; the session's login must
    // be a member of it.
    QString postgresRole;
    // The most the result may hold, counted as texts' UTF-8 bytes and eight bytes for any other
    // value (0: no bound). Reading ends at the first row that passes it, the engine stops, and
    // the query raises DB_E_RESULTTOOLARGE.
    qint64 maxBytes = 0;
};

// One column of a table as the database declares it: the name in the register's spelling and
// the declared type in lower case ("text", "integer", "character varying", "date", ...).
struct ColumnInfo {
    QString name;
    QString type;
};

// A table of the application's database as the application spells its name and columns.
struct TableDefinition {
    QString name;
    QStringList columns;
};

// The application's tables, handed over once at start-up before the first connection opens.
// PostgreSQL folds unquoted names to lower case: table names and result columns come back in
// these spellings. A SQLite database that holds them all is switched to write-ahead logging.
void setApplicationTables(const QList<TableDefinition>& tables);

// How long a statement waits for rows, tables or the file that another connection holds before
// it fails with DB_E_BUSY (SQLite's busy timeout, PostgreSQL's lock_timeout): ten seconds, for
// the connections opened after the call. Tests shorten it.
void setLockWaitMs(int ms);

// "PostgreSQL" (any case) selects the server; every other name, the old Jet provider included,
// selects the embedded SQLite database.
Provider providerFromName(const QString& name);
QString providerName(Provider provider);

class PreparedStatement;
struct PostgresStatement;

// Ends the statements of one connection from another thread (a progress window's "Zrušiť"
// while the query runs on a worker's own connection). The statement running now fails with
// DB_E_CANCELED (SQLite: sqlite3_interrupt; PostgreSQL: PQcancel), and so does every statement
// that the connection starts afterwards, until it is closed: a cancel that comes between two
// statements is not lost. On PostgreSQL a cancel that reaches the server before the statement
// does ends nothing, so a caller that waits for the work to end cancels again now and then.
// Safe from any thread, any number of times, also after the connection has closed.
class QueryCanceller {
public:
    QueryCanceller() = default;
    ~QueryCanceller();
    QueryCanceller(const QueryCanceller&) = delete;
    QueryCanceller& operator=(const QueryCanceller&) = delete;

    void cancel();
    bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }

private:
    friend class Connection;
    void attach(sqlite3* handle);
    void detach(sqlite3* handle);
    void setPostgres(pg_cancel* cancel);  // frees the one before

    std::mutex mutex_;
    std::atomic<bool> cancelled_{false};
    std::vector<sqlite3*> sqlite_;  // the connection and its read-only companion
    pg_cancel* postgres_ = nullptr;
};

// True when path names a file that an open SQLite connection of this process works on: a
// database file or its -wal, -shm or -journal companion. An existing file is compared by device
// and inode, a missing one by its resolved name; the file is never opened, since on Linux
// closing any handle to a file drops every lock the process holds on it, the engine's included.
bool isOpenDatabaseFile(const QString& path);

// One open database connection. `?` parameters are bound in order (a `?` inside a string
// constant, a quoted name or a comment is none; every other `?` is, PostgreSQL's operators that
// hold one included); every driver error is raised as an AppError with a database error number
// (DbErrors.h), known by the engine's code (SQLite's result code, PostgreSQL's SQLSTATE), whose
// description is a Slovak sentence for the clerk followed by the engine's own words.
//
// PostgreSQL: a statement is one exchange with the server, its text and values sent together
// (a statement without values as a simple query). A session that the server ended (a restart,
// an administrator) is opened again by the next statement, which then runs as usual, unless it
// belongs to a transaction that went with the session: that statement fails, and the
// transaction is over. A read that the end of its session cut off runs once more outside a
// transaction.
//
// On both engines the connection offers ORDER BY ... COLLATE SK (Slovak order),
// JETLIKE(value, pattern), Unicode-aware UPPER/LOWER and FOLDCASE(value), the one case fold
// for names compared without regard to case (the same result on both engines). SQLite also
// offers COLLATE CASELESS: a = b COLLATE CASELESS holds when UPPER(a) = UPPER(b).
//
// Parameters: a null QVariant is Null; any QString, even a null one, is text (an empty box
// writes ""); a text holding NUL is refused with DB_E_CANTCONVERTVALUE before it reaches the
// engine. Bind dates and Yes/No as QDate and bool. A time column takes a QTime or a text
// "hh:mm" / "hh:mm:ss" and stores it as 'HH:mm:ss' on both engines; anything else in a date
// or time column is refused. Results: Null is an
// invalid QVariant; DATE, TIME and BOOLEAN columns read back as QDate, QTime and bool
// (on SQLite only for plain columns: an expression such as MAX(DAT_ZMENY) stays text).
class Connection {
public:
    // path: the database file for SQLite, a libpq connection string for PostgreSQL.
    static std::unique_ptr<Connection> open(Provider provider, const QString& path);
    // A new, empty SQLite database file, readable and writable by its owner only, in a folder
    // that is made (owner only) when missing; refused when the file exists.
    static std::unique_ptr<Connection> createSqlite(const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Provider provider() const { return provider_; }
    const QString& path() const { return path_; }

    Rowset query(const QString& sql, const QVariantList& params = {}) const;
    // A query without values run very often (before every list): on SQLite prepared once on
    // this connection and kept until it closes; on PostgreSQL as query().
    Rowset queryKept(const QString& sql) const;
    // Several SELECTs with the same values, run at once, their results in order: on SQLite
    // each on a connection of its own (this one, then read-only companions to the same file,
    // kept until this one closes), each reading the file as it is when it starts; one after
    // another inside a transaction (the companions would not see its changes) and on
    // PostgreSQL (the server runs a statement in parallel itself). A cancel ends every one; the
    // first failure is raised once all have ended. For the parts of one long count.
    std::vector<Rowset> queryAtOnce(const QStringList& sqls, const QVariantList& params = {}) const;
    // A SELECT inside the caller's transaction whose rows stay held until the transaction
    // ends, so that no other workstation changes or deletes them in between (PostgreSQL: the
    // rows are locked; SQLite: the write transaction holds the whole database already).
    Rowset queryForUpdate(const QString& sql, const QVariantList& params = {}) const;
    // Runs a statement without result; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs an INSERT and returns the id the database gave the new row (idColumn names the
    // key column; on PostgreSQL the statement gets RETURNING idColumn).
    qint64 insert(const QString& sql, const QVariantList& params, const QString& idColumn);

    // For statements run many times: parsed once, then only the values travel.
    PreparedStatement prepare(const QString& sql);
    // An INSERT prepared once; each PreparedStatement::insert returns the new row's id, as
    // insert() does.
    PreparedStatement prepareInsert(const QString& sql, const QString& idColumn);

    // Runs one SELECT confined (see Confinement). SQLite: on a read-only companion connection
    // to the same file whose authorizer allows reading the readable tables only (everything
    // else is refused when the statement is prepared) and whose progress handler ends the
    // query at the time limit. PostgreSQL: in a READ ONLY transaction under the role, with a
    // statement timeout, always rolled back. A query that runs out of time raises
    // DB_E_CANCELED, one whose result passes maxBytes DB_E_RESULTTOOLARGE; one that reaches
    // for anything else raises the engine's refusal; a login that cannot take the role raises
    // DB_SEC_E_PERMISSIONDENIED.
    Rowset queryConfined(const QString& sql, const QVariantList& params,
                         const Confinement& confinement) const;

    // What ends this connection's statements from another thread (see QueryCanceller).
    std::shared_ptr<QueryCanceller> canceller() const { return canceller_; }

    // The columns of a table in declared order; empty when there is no such table.
    QList<ColumnInfo> columns(const QString& table) const;

    void begin();
    // A transaction that no other exclusive transaction on the same database runs beside (schema
    // changes): SQLite takes the write lock at once, PostgreSQL a transaction-level advisory lock.
    void beginExclusive();
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    // The names of the database's tables and views in the register's spelling
    // (PODN, HESLA, ...; PostgreSQL's folded names are mapped back).
    QStringList tables() const;

    // SQLite: true when users other than the file's owner may read the database file.
    bool readableByOthers() const;

    // True when every table handed to setApplicationTables is there.
    bool isRegister() const;

    // Runs a script of several statements (schema files, fixtures).
    void executeScript(const QString& script);

    void close();
    bool isOpen() const;

private:
    Connection(Provider provider, QString path, QString name);
    // SQLite: switches a register (never another database) to write-ahead logging.
    void useWalIfRegister();
    static std::unique_ptr<Connection> openImpl(Provider provider, const QString& path,
                                                bool readOnly,
                                                std::shared_ptr<QueryCanceller> canceller = {});
    // Hands the engine's handle to the canceller, and takes it back before the handle closes.
    void attachCanceller();
    void detachCanceller();
    // A failure of a statement that was cancelled is reported as cancelled.
    template <typename F>
    auto cancellable(F&& body) const;
    // The connection's database; a PostgreSQL session the server ended is opened again, or
    // reported when a transaction went with it.
    QSqlDatabase db() const;
    void reconnect(QSqlDatabase& database) const;
    // query() reading at most maxBytes (0: no bound; see Confinement::maxBytes).
    Rowset queryBounded(const QString& sql, const QVariantList& params, qint64 maxBytes) const;
    // PostgreSQL: the name of the table with this oid (cached), "" for none.
    QString postgresTableName(unsigned oid) const;
    // PostgreSQL: the session's handle, for one statement (see db()).
    pg_conn* postgresConnection() const;
    // PostgreSQL's prepared statements (PreparedStatement): each run is one exchange; a new
    // session prepares the statement again.
    friend class PreparedStatement;
    friend struct PostgresStatement;
    void preparePostgres(pg_conn* handle, PostgresStatement& prepared) const;
    int executePrepared(PostgresStatement& prepared, const QVariantList& params, qint64* id);
    void releasePrepared(const PostgresStatement& prepared) noexcept;
    // The statements released inside a transaction that failed, released when it ends.
    void deallocatePending();

    Provider provider_;
    QString path_;
    QString name_;
    mutable bool inTransaction_ = false;  // a lost connection ends it
    int lockWaitMs_;                      // busy timeout / lock_timeout, as at the open
    mutable QHash<unsigned, QString> pgTableNames_;
    mutable quint64 session_ = 0;  // PostgreSQL: counts the sessions opened again
    std::vector<std::weak_ptr<PostgresStatement>> postgresStatements_;
    mutable QList<QByteArray> deallocateLater_;
    mutable std::unique_ptr<Connection> readOnlyCompanion_;            // SQLite: confined queries
    mutable std::vector<std::unique_ptr<Connection>> partCompanions_;  // SQLite: queryAtOnce
    std::shared_ptr<QueryCanceller> canceller_ = std::make_shared<QueryCanceller>();
    sqlite3* attachedSqlite_ = nullptr;
    // SQLite: the engine statements of this connection's PreparedStatements, finalized when it
    // closes so that the file closes with it.
    mutable std::vector<std::weak_ptr<struct NativeStatement>> nativeStatements_;
    // SQLite: the statements of queryKept by their text.
    mutable std::map<QString, std::shared_ptr<struct NativeStatement>> keptQueries_;
};

// A statement prepared once and run many times with new values (bulk writes). Values follow
// the rules of Connection::execute. Valid while its connection is open. PostgreSQL: prepared on
// the server under a name of its own and released with the last copy; each run is one
// exchange; a session opened again prepares it again.
class PreparedStatement {
public:
    PreparedStatement(PreparedStatement&&) noexcept;
    PreparedStatement& operator=(PreparedStatement&&) noexcept;
    ~PreparedStatement();
    // Returns the number of rows the statement changed.
    int execute(const QVariantList& params);
    // Only for a statement from prepareInsert: runs it and returns the id of the new row.
    qint64 insert(const QVariantList& params);

private:
    friend class Connection;
    explicit PreparedStatement(std::shared_ptr<PostgresStatement> postgres);
    explicit PreparedStatement(std::shared_ptr<struct NativeStatement> native);
    Provider provider_;
    // PostgreSQL: the statement prepared on the server.
    std::shared_ptr<PostgresStatement> postgres_;
    // SQLite: the engine's own statement on the connection's handle. Run many times, the
    // driver's way costs more than the engine (a conversion to UTF-16 and back per value).
    std::shared_ptr<struct NativeStatement> native_;
    bool returnsId_ = false;
};

// Rolls back unless committed.
class Transaction {
public:
    enum Kind { Normal, Exclusive };
    explicit Transaction(Connection& connection, Kind kind = Normal) : connection_(connection) {
        if (kind == Exclusive)
            connection_.beginExclusive();
        else
            connection_.begin();
    }
    ~Transaction() {
        if (!done_) {
            try {
                connection_.rollback();
            } catch (...) {
            }
        }
    }
    void commit() {
        connection_.commit();
        done_ = true;
    }

private:
    Connection& connection_;
    bool done_ = false;
};

}  // namespace platform::db
