#include "bench/Holy.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QFile>
#include <stdexcept>
#include <vector>

#include "platform/db/SqliteExtensions.h"

namespace bench {

namespace {

class HolySQLite : public HolyMotor {
public:
    HolySQLite(const QString& subor, bool rozsirenia) {
        if (sqlite3_open_v2(QFile::encodeName(subor).constData(), &db_, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("sqlite3_open_v2 failed");
        sqlite3_busy_timeout(db_, 10000);
        if (rozsirenia) {
            QString chyba;
            if (!platform::db::registerSqliteExtensions(db_, &chyba))
                throw std::runtime_error(chyba.toStdString());
        }
    }
    ~HolySQLite() override { sqlite3_close_v2(db_); }

    qint64 dotaz(const QString& sql, const QVariantList& hodnoty) override {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &st,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::vector<QByteArray> drzane;
        drzane.reserve(hodnoty.size());
        for (int i = 0; i < hodnoty.size(); ++i) {
            const QVariant& v = hodnoty.at(i);
            if (v.isNull()) {
                sqlite3_bind_null(st, i + 1);
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(st, i + 1, v.toLongLong());
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(st, i + 1, v.toDouble());
            } else {
                drzane.push_back(v.toString().toUtf8());
                sqlite3_bind_text(st, i + 1, drzane.back().constData(),
                                  static_cast<int>(drzane.back().size()), SQLITE_STATIC);
            }
        }
        qint64 riadky = 0;
        quint64 sucet = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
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
                        sqlite3_column_text(st, c);
                        sucet += static_cast<quint64>(sqlite3_column_bytes(st, c));
                        break;
                }
            }
            ++riadky;
        }
        const bool ok = rc == SQLITE_DONE;
        sqlite3_finalize(st);
        if (!ok) throw std::runtime_error(sqlite3_errmsg(db_));
        sucet_ += sucet;
        return riadky;
    }

    void prikaz(const QString& sql) override {
        char* chyba = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &chyba) != SQLITE_OK) {
            const std::string text = chyba ? chyba : "error";
            sqlite3_free(chyba);
            throw std::runtime_error(text);
        }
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
        PGresult* r =
            PQexecParams(pg_, naPostgres(sql).constData(), static_cast<int>(ukazovatele.size()),
                         nullptr, ukazovatele.data(), nullptr, nullptr, 0);
        const ExecStatusType s = PQresultStatus(r);
        if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) {
            const std::string chyba = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(chyba);
        }
        const int riadky = PQntuples(r);
        const int stlpce = PQnfields(r);
        quint64 sucet = 0;
        for (int i = 0; i < riadky; ++i)
            for (int c = 0; c < stlpce; ++c)
                if (!PQgetisnull(r, i, c)) sucet += static_cast<quint64>(PQgetlength(r, i, c));
        PQclear(r);
        sucet_ += sucet;
        return riadky;
    }

    void prikaz(const QString& sql) override { dotaz(sql, {}); }

private:
    PGconn* pg_ = nullptr;
    quint64 sucet_ = 0;
};

}  // namespace

std::unique_ptr<HolyMotor> HolyMotor::sqlite(const QString& subor, bool withExtensions) {
    return std::make_unique<HolySQLite>(subor, withExtensions);
}

std::unique_ptr<HolyMotor> HolyMotor::postgres(const QString& conninfo) {
    return std::make_unique<HolyPostgres>(conninfo);
}

}  // namespace bench
