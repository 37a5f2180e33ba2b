#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>

#include "Rowset.h"

class QSqlQuery;

namespace platform::db {

enum class Provider { SQLite, PostgreSQL };

// "PostgreSQL" (any case) selects the server; every other name, the old Jet provider included,
// selects the embedded SQLite database.
Provider providerFromName(const QString& name);
QString providerName(Provider provider);

class PreparedStatement;

// One open database connection. `?` parameters are bound in order; every driver error is
// raised as an AppError with a database error number (DbErrors.h).
//
// On both engines the connection offers ORDER BY ... COLLATE SK (Slovak order),
// JETLIKE(value, pattern) and Unicode-aware UPPER/LOWER.
//
// Parameters: a null QVariant is Null; any QString, even a null one, is text (an empty box
// writes ""); bind dates, times and Yes/No as QDate, QTime and bool (SQLite refuses a date
// or time column value that is not a valid 'yyyy-MM-dd' / 'HH:mm:ss'). Results: Null is an
// invalid QVariant; DATE, TIME and BOOLEAN columns read back as QDate, QTime and bool
// (on SQLite only for plain columns: an expression such as MAX(DAT_ZMENY) stays text).
class Connection {
public:
    // path: the database file for SQLite, a libpq connection string for PostgreSQL.
    static std::unique_ptr<Connection> open(Provider provider, const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Provider provider() const { return provider_; }
    const QString& path() const { return path_; }

    Rowset query(const QString& sql, const QVariantList& params = {}) const;
    // Runs a statement without result; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs an INSERT and returns the id the database gave the new row (idColumn names the
    // key column; on PostgreSQL the statement gets RETURNING idColumn).
    qint64 insert(const QString& sql, const QVariantList& params, const QString& idColumn);

    // For statements run many times: parsed once, then only the values travel.
    PreparedStatement prepare(const QString& sql);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    // The names of the database's tables and views in the register's spelling
    // (PODN, HESLA, ...; PostgreSQL's folded names are mapped back).
    QStringList tables() const;

    // Runs a script of several statements (schema files, fixtures).
    void executeScript(const QString& script);

    void close();
    bool isOpen() const;

private:
    Connection(Provider provider, QString path, QString name);
    QSqlDatabase db() const;
    // PostgreSQL: the name of the table with this oid (cached), "" for none.
    QString postgresTableName(unsigned oid) const;

    Provider provider_;
    QString path_;
    QString name_;
    bool inTransaction_ = false;
    mutable QHash<unsigned, QString> pgTableNames_;
};

// A statement prepared once and run many times with new values (bulk writes). Values follow
// the rules of Connection::execute. Valid while its connection is open.
class PreparedStatement {
public:
    PreparedStatement(PreparedStatement&&) noexcept;
    PreparedStatement& operator=(PreparedStatement&&) noexcept;
    ~PreparedStatement();
    // Returns the number of rows the statement changed.
    int execute(const QVariantList& params);

private:
    friend class Connection;
    PreparedStatement(Provider provider, std::unique_ptr<QSqlQuery> query);
    Provider provider_;
    std::unique_ptr<QSqlQuery> query_;
};

// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection) : connection_(connection) { connection_.begin(); }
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
