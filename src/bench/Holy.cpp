/*
 * Runs SQL directly on sqlite3 and libpq behind the one interface HolyMotor, so that the program's
 * own path can be compared with the bare engine. Each object holds one connection from its
 * constructor to its destructor and is meant for one thread at a time. dotaz reads a whole result
 * and returns its row count, prvyRiadok returns values, hromadne writes many rows in one
 * transaction and exportuj copies a SELECT into an SQLite file. Errors reach the caller as
 * std::runtime_error.
 */
#include "bench/Holy.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QDate>
#include <QFile>
#include <QTime>
#include <stdexcept>
#include <vector>

#include "platform/db/SqliteExtensions.h"

namespace bench {

namespace {

// Binds each value by its type, with parameters numbered from 1. SQLITE_STATIC tells SQLite not to
// copy the text, so drzane owns the bytes and must stay alive and unchanged until the statement
// has been stepped. The next call clears it, so the caller resets the statement first and every
// parameter has to be bound again.
void bindSqlite(sqlite3_stmt* st, const QVariantList& hodnoty, std::vector<QByteArray>& drzane) {
    drzane.clear();
    drzane.reserve(hodnoty.size());
    for (int i = 0; i < hodnoty.size(); ++i) {
        const QVariant& v = hodnoty.at(i);
        if (v.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(st, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::Bool) {
            sqlite3_bind_int(st, i + 1, v.toBool() ? 1 : 0);
        } else if (v.typeId() == QMetaType::QTime) {
            // Times and dates are stored as text that sorts in order of time: half past eight is
            // "08:30:00", and a date is written like "2024-03-05".
            drzane.push_back(v.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8());
            sqlite3_bind_text(st, i + 1, drzane.back().constData(),
                              static_cast<int>(drzane.back().size()), SQLITE_STATIC);
        } else {
            drzane.push_back(v.typeId() == QMetaType::QDate
                                 ? v.toDate().toString(Qt::ISODate).toUtf8()
                                 : v.toString().toUtf8());
            sqlite3_bind_text(st, i + 1, drzane.back().constData(),
                              static_cast<int>(drzane.back().size()), SQLITE_STATIC);
        }
    }
}

// sqlite3_exec runs all the statements in the text, so several can be passed at once, split by
// semicolons. The message belongs to SQLite and is copied before it is freed, because the
// exception outlives it.
void execSqlite(sqlite3* db, const QString& sql) {
    char* chyba = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &chyba) != SQLITE_OK) {
        const std::string text = chyba ? chyba : "error";
        sqlite3_free(chyba);
        throw std::runtime_error(text);
    }
}

// The caller owns the statement and has to finalize it. Only the first statement of the text is
// compiled.
sqlite3_stmt* prepareSqlite(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &st, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return st;
}

// Rows into a new SQLite file, each value bound as text (or Null), in one transaction.
template <typename Riadky>
void doNovehoSuboru(const QString& subor, const QString& vytvorenie, const QString& vlozenie,
                    int pocet, const Riadky& hodnota) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(subor).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot create the export file");
    execSqlite(db, vytvorenie);
    // Without an explicit transaction each INSERT would commit by itself, and the time would go on
    // syncing the file.
    execSqlite(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* st = prepareSqlite(db, vlozenie);
    // The count includes PC. With 4 parameters, c runs from 1 to 3, fills parameters 2 to 4 and
    // asks hodnota for columns 0 to 2.
    const int stlpce = sqlite3_bind_parameter_count(st);
    for (int r = 0; r < pocet; ++r) {
        // PC numbers the rows in the order they are written, as the program's export does.
        sqlite3_bind_int64(st, 1, r + 1);
        for (int c = 1; c < stlpce; ++c) {
            const char* v = hodnota(r, c - 1);
            // A null pointer stands for Null, while an empty string stays an empty text. The
            // length -1 makes SQLite read up to the closing zero, and the bytes are not copied, so
            // they must live until the step below.
            if (v)
                sqlite3_bind_text(st, c + 1, v, -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(st, c + 1);
        }
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(st);
    }
    // The statement goes before the connection: with a live statement sqlite3_close_v2 would only
    // postpone the closing and the file would stay open.
    sqlite3_finalize(st);
    execSqlite(db, QStringLiteral("COMMIT"));
    sqlite3_close_v2(db);
}

class HolySQLite : public HolyMotor {
public:
    // Opened without the right to create, so a wrong path fails instead of giving an empty
    // database.
    HolySQLite(const QString& subor, bool rozsirenia) {
        // Without the library's mutexes, as the program's connections are opened.
        if (sqlite3_open_v2(QFile::encodeName(subor).constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            throw std::runtime_error("sqlite3_open_v2 failed");
        // Waits up to 10 seconds for another connection's lock before a call fails as busy.
        sqlite3_busy_timeout(db_, 10000);
        // The program's own settings (Connection::open), so that a ratio compares the
        // program's work and not the page cache.
        execSqlite(db_, QStringLiteral("PRAGMA cache_size=-65536; PRAGMA mmap_size=268435456"));
        if (rozsirenia) {
            QString chyba;
            if (!platform::db::registerSqliteExtensions(db_, &chyba))
                throw std::runtime_error(chyba.toStdString());
        }
    }
    ~HolySQLite() override { sqlite3_close_v2(db_); }

    // The statement is compiled anew at each call, so a measured time includes the parsing and
    // planning. SQLite produces rows only as they are stepped, so the query is finished only when
    // the loop has reached the end.
    qint64 dotaz(const QString& sql, const QVariantList& hodnoty) override {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &st,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::vector<QByteArray> drzane;
        bindSqlite(st, hodnoty, drzane);
        qint64 riadky = 0;
        quint64 sucet = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                // The type belongs to the value, not to the column, so it is asked for in each
                // row. Reading a value in its own type avoids a conversion that would add to the
                // time.
                switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER:
                        sucet += static_cast<quint64>(sqlite3_column_int64(st, c));
                        break;
                    case SQLITE_FLOAT:
                        sucet += static_cast<quint64>(sqlite3_column_double(st, c));
                        break;
                    case SQLITE_NULL:
                        break;
                    default:
                        // The text is fetched first so that sqlite3_column_bytes gives its length
                        // in UTF-8.
                        sqlite3_column_text(st, c);
                        sucet += static_cast<quint64>(sqlite3_column_bytes(st, c));
                        break;
                }
            }
            ++riadky;
        }
        // The statement is finalized before the throw so that it is not leaked. sqlite3_finalize
        // repeats the error of the failed step, so sqlite3_errmsg still describes it.
        const bool ok = rc == SQLITE_DONE;
        sqlite3_finalize(st);
        if (!ok) throw std::runtime_error(sqlite3_errmsg(db_));
        sucet_ += sucet;
        return riadky;
    }

    // Steps once and ignores further rows. No row gives an empty list, which differs from a row of
    // one Null: that gives a list with one null QVariant. Numbers keep their type here, while the
    // PostgreSQL counterpart returns each value as text, so a comparison of the two has to
    // convert.
    QVariantList prvyRiadok(const QString& sql, const QVariantList& hodnoty) override {
        sqlite3_stmt* st = prepareSqlite(db_, sql);
        std::vector<QByteArray> drzane;
        bindSqlite(st, hodnoty, drzane);
        QVariantList riadok;
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER:
                        riadok << QVariant(static_cast<qint64>(sqlite3_column_int64(st, c)));
                        break;
                    case SQLITE_FLOAT:
                        riadok << QVariant(sqlite3_column_double(st, c));
                        break;
                    case SQLITE_NULL:
                        riadok << QVariant();
                        break;
                    default:
                        riadok << QVariant(QString::fromUtf8(
                            reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                            sqlite3_column_bytes(st, c)));
                        break;
                }
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        return riadok;
    }

    void prikaz(const QString& sql) override { execSqlite(db_, sql); }

    // The statement is compiled once and reset after each row, and the single transaction keeps
    // the commit cost out of the rows.
    void hromadne(const QString& sql, const std::vector<QVariantList>& riadky) override {
        execSqlite(db_, QStringLiteral("BEGIN"));
        sqlite3_stmt* st = prepareSqlite(db_, sql);
        std::vector<QByteArray> drzane;
        for (const QVariantList& r : riadky) {
            bindSqlite(st, r, drzane);
            if (sqlite3_step(st) != SQLITE_DONE) {
                sqlite3_finalize(st);
                throw std::runtime_error(sqlite3_errmsg(db_));
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        execSqlite(db_, QStringLiteral("COMMIT"));
    }

    // Attaches the target to the register's connection and lets the engine copy with INSERT ...
    // SELECT, so no value passes through this code. The two statements are rewritten by text
    // replacement and must keep the expected spelling.
    void exportuj(const QString& select, const QString& vytvorenie, const QString& vlozenie,
                  const QString& subor) override {
        // ATTACH gets the path as a string literal, so a quote in it is doubled: o'k.db becomes
        // 'o''k.db'.
        const QString nazov = QStringLiteral("'") +
                              QString(subor).replace(u'\'', QStringLiteral("''")) +
                              QStringLiteral("'");
        {
            // The register is opened without the right to create files: the target exists.
            QFile novy(subor);
            // WriteOnly empties an older file, and SQLite takes an empty file for an empty
            // database. The block closes the handle before ATTACH opens the file.
            if (!novy.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot create the file");
        }
        execSqlite(db_, QStringLiteral("ATTACH ") + nazov + QStringLiteral(" AS ciel"));
        try {
            QString v = vytvorenie;
            // Without the prefix the table would be created in the register itself.
            v.replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE ciel."));
            execSqlite(db_, v);
            // PC is the row id: the engine numbers the rows as they are written.
            QString i = vlozenie.left(vlozenie.indexOf(QStringLiteral(" VALUES")));
            // "INSERT INTO T (PC, A, B) VALUES (?, ?, ?)" ends as "INSERT INTO ciel.T (A, B)"
            // followed by the SELECT, which must therefore give A and B in this order and no PC.
            i.replace(QStringLiteral("INSERT INTO "), QStringLiteral("INSERT INTO ciel."));
            i.replace(QStringLiteral("(PC, "), QStringLiteral("("));
            execSqlite(db_, i + QLatin1Char(' ') + select);
        } catch (...) {
            // The name ciel has to be free again for the next export on this connection, also
            // after an error.
            execSqlite(db_, QStringLiteral("DETACH ciel"));
            throw;
        }
        execSqlite(db_, QStringLiteral("DETACH ciel"));
    }

private:
    sqlite3* db_ = nullptr;
    quint64 sucet_ = 0;  // keeps the reads from being optimised away
};

// `?` markers outside quotes become $1, $2... for libpq.
QByteArray naPostgres(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    int cislo = 0;
    // Null means outside quotes; otherwise it holds the quote that closes the text. "A = ? AND B =
    // '?'" becomes "A = $1 AND B = '?'". A doubled quote closes and reopens at once, so it needs
    // no case of its own.
    QChar uvodzovka;
    for (const QChar c : sql) {
        if (!uvodzovka.isNull()) {
            if (c == uvodzovka) uvodzovka = QChar();
            out += c;
        } else if (c == u'\'' || c == u'"') {
            uvodzovka = c;
            out += c;
        } else if (c == u'?') {
            out += QLatin1Char('$') + QString::number(++cislo);
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

class HolyPostgres : public HolyMotor {
public:
    explicit HolyPostgres(const QString& conninfo) {
        pg_ = PQconnectdb(conninfo.toUtf8().constData());
        if (PQstatus(pg_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(pg_));
        PQclear(PQexec(pg_, "SET client_min_messages TO warning"));
    }
    ~HolyPostgres() override { PQfinish(pg_); }

    // The values go as text. The return value counts result rows, so a command that returns none
    // gives 0 whatever it changed.
    qint64 dotaz(const QString& sql, const QVariantList& hodnoty) override {
        std::vector<QByteArray> texty;
        std::vector<const char*> ukazovatele;
        texty.reserve(hodnoty.size());
        for (const QVariant& v : hodnoty) {
            if (v.isNull()) {
                texty.emplace_back();
                ukazovatele.push_back(nullptr);
            } else {
                texty.push_back(v.toString().toUtf8());
                ukazovatele.push_back(texty.back().constData());
            }
        }
        // Without parameter types the server infers them from the statement, and the last 0 asks
        // for the results as text.
        PGresult* r =
            PQexecParams(pg_, naPostgres(sql).constData(), static_cast<int>(ukazovatele.size()),
                         nullptr, ukazovatele.data(), nullptr, nullptr, 0);
        const ExecStatusType s = PQresultStatus(r);
        // PGRES_COMMAND_OK is accepted as well because prikaz sends BEGIN, COMMIT and the like
        // through here.
        if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) {
            // The message lives inside the result, so it is copied before PQclear.
            const std::string chyba = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(chyba);
        }
        const int riadky = PQntuples(r);
        const int stlpce = PQnfields(r);
        quint64 sucet = 0;
        // libpq has already received the whole result, so this loop only adds up lengths. The wait
        // for the server lies in PQexecParams above.
        for (int i = 0; i < riadky; ++i)
            for (int c = 0; c < stlpce; ++c)
                if (!PQgetisnull(r, i, c)) sucet += static_cast<quint64>(PQgetlength(r, i, c));
        PQclear(r);
        sucet_ += sucet;
        return riadky;
    }

    // Only the first row is converted, but the server sends them all, so a large query should
    // carry its own LIMIT.
    QVariantList prvyRiadok(const QString& sql, const QVariantList& hodnoty) override {
        std::vector<QByteArray> texty;
        std::vector<const char*> ukazovatele;
        for (const QVariant& v : hodnoty) texty.push_back(v.toString().toUtf8());
        for (size_t i = 0; i < texty.size(); ++i)
            ukazovatele.push_back(
                hodnoty.at(static_cast<qsizetype>(i)).isNull() ? nullptr : texty[i].constData());
        PGresult* r =
            PQexecParams(pg_, naPostgres(sql).constData(), static_cast<int>(ukazovatele.size()),
                         nullptr, ukazovatele.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            const std::string chyba = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(chyba);
        }
        QVariantList riadok;
        if (PQntuples(r) > 0)
            for (int c = 0; c < PQnfields(r); ++c)
                riadok << (PQgetisnull(r, 0, c) ? QVariant()
                                                : QVariant(QString::fromUtf8(PQgetvalue(r, 0, c))));
        PQclear(r);
        return riadok;
    }

    // PQexecParams takes one command per call, so unlike the SQLite version this cannot run
    // several statements split by semicolons.
    void prikaz(const QString& sql) override { dotaz(sql, {}); }

    void hromadne(const QString& sql, const std::vector<QVariantList>& riadky) override {
        prikaz(QStringLiteral("BEGIN"));
        // The name belongs to the session and must be free here, hence the DEALLOCATE after the
        // last row.
        PGresult* p = PQprepare(pg_, "hromadne", naPostgres(sql).constData(), 0, nullptr);
        if (PQresultStatus(p) != PGRES_COMMAND_OK) {
            const std::string chyba = PQresultErrorMessage(p);
            PQclear(p);
            throw std::runtime_error(chyba);
        }
        PQclear(p);
        std::vector<QByteArray> texty;
        std::vector<const char*> ukazovatele;
        for (const QVariantList& r : riadky) {
            texty.clear();
            ukazovatele.clear();
            texty.reserve(r.size());
            for (const QVariant& v : r) {
                if (v.isNull()) {
                    texty.emplace_back();
                    ukazovatele.push_back(nullptr);
                    continue;
                }
                QByteArray t;
                // Times and dates get the same text as in bindSqlite, so both engines receive
                // equal values. A bool goes as a word, not as 0 or 1.
                if (v.typeId() == QMetaType::QTime)
                    t = v.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
                else if (v.typeId() == QMetaType::QDate)
                    t = v.toDate().toString(Qt::ISODate).toUtf8();
                else if (v.typeId() == QMetaType::Bool)
                    t = v.toBool() ? "true" : "false";
                else
                    t = v.toString().toUtf8();
                texty.push_back(t);
                ukazovatele.push_back(texty.back().constData());
            }
            PGresult* e = PQexecPrepared(pg_, "hromadne", static_cast<int>(ukazovatele.size()),
                                         ukazovatele.data(), nullptr, nullptr, 0);
            // Only a command without result rows passes: an INSERT with RETURNING would report
            // PGRES_TUPLES_OK and count as an error.
            if (PQresultStatus(e) != PGRES_COMMAND_OK) {
                const std::string chyba = PQresultErrorMessage(e);
                PQclear(e);
                prikaz(QStringLiteral("ROLLBACK"));
                throw std::runtime_error(chyba);
            }
            PQclear(e);
        }
        prikaz(QStringLiteral("DEALLOCATE hromadne"));
        prikaz(QStringLiteral("COMMIT"));
    }

    void exportuj(const QString& select, const QString& vytvorenie, const QString& vlozenie,
                  const QString& subor) override {
        // The SELECT is sent as it stands, with no parameters and no change of ? markers. All its
        // rows are held in memory before the first one is written.
        PGresult* r = PQexec(pg_, select.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            const std::string chyba = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(chyba);
        }
        // The lambda hands out pointers into r, which doNovehoSuboru binds without copying, so r
        // is cleared only after it returns. Numbers arrive as text and SQLite converts them where
        // the column's declared type asks for it.
        doNovehoSuboru(subor, vytvorenie, vlozenie, PQntuples(r), [r](int riadok, int stlpec) {
            return PQgetisnull(r, riadok, stlpec) ? nullptr : PQgetvalue(r, riadok, stlpec);
        });
        PQclear(r);
    }

private:
    PGconn* pg_ = nullptr;
    quint64 sucet_ = 0;
};

}  // namespace

// The caller owns the engine, and the connection closes with it. A failed open throws, so the
// returned pointer is not null.
std::unique_ptr<HolyMotor> HolyMotor::sqlite(const QString& subor, bool withExtensions) {
    return std::make_unique<HolySQLite>(subor, withExtensions);
}

std::unique_ptr<HolyMotor> HolyMotor::postgres(const QString& conninfo) {
    return std::make_unique<HolyPostgres>(conninfo);
}

}  // namespace bench
