#include "platform/db/DerivedRows.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"

namespace platform::db {

QString DerivedTable::searchTable(const QString& column) const {
    return searchPrefix + QLatin1Char('_') + column;
}

namespace {

bool isPostgres(const Connection& conn) {
    return conn.provider() == Provider::PostgreSQL;
}

// A table of derived rows: its name, its id column and its value column.
struct Target {
    QString name, id, column;
};

// Every table of a table's derived rows: its searched columns' tables in their order, then the
// sort keys'.
std::vector<Target> targets(const DerivedTable& t) {
    std::vector<Target> result;
    for (const QString& s : t.searched)
        result.push_back({t.searchTable(s), QStringLiteral("rowid"), s});
    result.push_back({t.sortTable, t.id, t.sortColumn});
    return result;
}

// The columns whose change makes the derived rows stale.
QStringList trackedColumns(const DerivedTable& t) {
    QStringList columns{t.id};
    if (!t.searched.contains(t.sortColumn)) columns << t.sortColumn;
    return columns << t.searched;
}

// The id, the sort column, then the searched columns: what the writer takes.
QString selectRows(const DerivedTable& t) {
    return QStringLiteral("SELECT %1, %2, %3 FROM %4")
        .arg(t.id, t.sortColumn, t.searched.join(QStringLiteral(", ")), t.table);
}

// The program's own numbers as a list for IN (...).
QString idList(const QList<qint64>& ids) {
    QStringList text;
    text.reserve(ids.size());
    for (const qint64 id : ids) text << QString::number(id);
    return text.join(QLatin1Char(','));
}

// PostgreSQL: statements that change rows as one (the last one's, the others in its WITH), so
// that a row's derived rows in all their tables cost one round trip to the server.
QString asOneStatement(const QStringList& statements) {
    QStringList with;
    for (qsizetype i = 0; i + 1 < statements.size(); ++i)
        with << QStringLiteral("z%1 AS (%2)").arg(i).arg(statements[i]);
    return (with.isEmpty()
                ? QString()
                : QStringLiteral("WITH ") + with.join(QStringLiteral(", ")) + QLatin1Char(' ')) +
           statements.back();
}

// Runs the statements: on PostgreSQL as one, on SQLite one by one.
void executeAll(Connection& conn, const QStringList& statements) {
    if (statements.isEmpty()) return;
    if (isPostgres(conn)) {
        conn.execute(asOneStatement(statements));
        return;
    }
    for (const QString& s : statements) conn.execute(s);
}

QStringList searchTables(Provider provider, const DerivedTable& t) {
    QStringList statements;
    for (const QString& s : t.searched)
        statements << (provider == Provider::PostgreSQL
                           ? QStringLiteral("CREATE TABLE %1 (rowid integer PRIMARY KEY, %2 text)")
                           : QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, "
                                            "tokenize='trigram', detail=none)"))
                          .arg(t.searchTable(s), s);
    return statements;
}

// PostgreSQL: the trigram index of every column table. pg_trgm is one per database: found where
// it is, or created in public.
QString trigramIndexes(const DerivedTable& t) {
    QString indexes;
    for (const QString& s : t.searched) {
        const QString table = t.searchTable(s);
        indexes += QStringLiteral(
                       "    EXECUTE format('CREATE INDEX %1_trgm ON %2 USING gin (%3 "
                       "%I.gin_trgm_ops)', s);\n")
                       .arg(table.toLower(), table, s);
    }
    return QStringLiteral(
               "DO $$\nDECLARE s text;\nBEGIN\n"
               "    SELECT n.nspname INTO s FROM pg_extension e JOIN pg_namespace n ON n.oid = "
               "e.extnamespace WHERE e.extname = 'pg_trgm';\n"
               "    IF s IS NULL THEN\n        CREATE EXTENSION pg_trgm SCHEMA public;\n"
               "        s := 'public';\n    END IF;\n") +
           indexes + QStringLiteral("END\n$$");
}

// PostgreSQL: the index of the pending rows of every column table (their text is Null).
QStringList pendingIndexes(const DerivedTable& t) {
    QStringList statements;
    for (const QString& s : t.searched)
        statements << QStringLiteral(
                          "CREATE INDEX IF NOT EXISTS %1_cakajuce ON %2 (rowid) WHERE %3 IS NULL")
                          .arg(t.searchTable(s).toLower(), t.searchTable(s), s);
    return statements;
}

// The provisional sort key of a new row: its raw text's bytes, so that a list joined on the
// keys shows the row before the program has written its real key.
QString provisionalKey(Provider provider, const QString& value) {
    return provider == Provider::PostgreSQL
               ? QStringLiteral("convert_to(COALESCE(%1, ''), 'UTF8')").arg(value)
               : QStringLiteral("CAST(COALESCE(%1, '') AS BLOB)").arg(value);
}

// The prefix of the engine's objects of the change tracking.
QString trackingName(const DerivedTable& t, const char* what) {
    return t.changesTable + QLatin1Char('_') + QLatin1String(what);
}

QStringList sqliteTracking(const DerivedTable& t) {
    const QString z = t.changesTable;
    const auto mark = [&](const QString& row) {
        return QStringLiteral(
                   "    INSERT INTO %1 (%2) SELECT %3.%2 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE "
                   "%2 = %3.%2);\n")
            .arg(z, t.id, row);
    };
    const QString key =
        QStringLiteral(
            "    INSERT INTO %1 (%2, %3) SELECT NEW.%2, %4 WHERE NOT EXISTS "
            "(SELECT 1 FROM %1 WHERE %2 = NEW.%2);\n")
            .arg(t.sortTable, t.id, t.sortColumn,
                 provisionalKey(Provider::SQLite, QStringLiteral("NEW.") + t.sortColumn));
    QStringList changed;
    for (const QString& c : trackedColumns(t))
        changed << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(c);
    return {
        QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY)").arg(z, t.id),
        QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN\n")
                .arg(trackingName(t, "VLOZENIE"), t.table) +
            mark(QStringLiteral("NEW")) + key + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN\n")
                .arg(trackingName(t, "UPRAVA"), trackedColumns(t).join(QStringLiteral(", ")),
                     t.table, changed.join(QStringLiteral(" OR "))) +
            mark(QStringLiteral("OLD")) + mark(QStringLiteral("NEW")) + key + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN\n")
                .arg(trackingName(t, "ODSTRANENIE"), t.table) +
            mark(QStringLiteral("OLD")) + QStringLiteral("END"),
    };
}

// PostgreSQL: a trigger function of the change tracking.
QString postgresFunction(const QString& name, const QString& body) {
    return QStringLiteral(
               "CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql SET search_path FROM "
               "CURRENT AS $$\nBEGIN\n%2    RETURN NULL;\nEND\n$$")
        .arg(name, body);
}

// PostgreSQL: what a row new under its id gets (the rows of `nove`, then `filter`): a provisional
// sort key, and in each searched column's table a Null text, which makes it a candidate of every
// search (searchCondition) until the program writes its text.
QString postgresNewRows(const DerivedTable& t, const QString& filter) {
    QString body = QStringLiteral(
                       "    INSERT INTO %1 (%2, %3) SELECT %2, %4 FROM nove%5 ON CONFLICT DO "
                       "NOTHING;\n")
                       .arg(t.sortTable, t.id, t.sortColumn,
                            provisionalKey(Provider::PostgreSQL, t.sortColumn), filter);
    for (const QString& s : t.searched)
        body += QStringLiteral(
                    "    INSERT INTO %1 (rowid) SELECT %2 FROM nove%3 ON CONFLICT "
                    "(rowid) DO UPDATE SET %4 = NULL;\n")
                    .arg(t.searchTable(s), t.id, filter, s);
    return body;
}

// PostgreSQL: the function of the insert trigger: a new row is pending.
QString postgresInsertFunction(const DerivedTable& t) {
    return postgresFunction(trackingName(t, "vlozenie").toLower(),
                            QStringLiteral("    INSERT INTO %1 (%2) SELECT %2 FROM nove ON "
                                           "CONFLICT DO NOTHING;\n")
                                    .arg(t.changesTable, t.id) +
                                postgresNewRows(t, QString()));
}

QStringList postgresTracking(const DerivedTable& t) {
    const QString z = t.changesTable;
    const QString columns = trackedColumns(t).join(QStringLiteral(", "));
    const auto trigger = [&](const QString& name, const QString& event,
                             const QString& referencing) {
        return QStringLiteral(
                   "CREATE TRIGGER %1 AFTER %2 ON %3 %4FOR EACH STATEMENT EXECUTE "
                   "FUNCTION %1()")
            .arg(name, event, t.table, referencing);
    };
    const QString inserted = trackingName(t, "vlozenie").toLower();
    const QString updated = trackingName(t, "uprava").toLower();
    const QString deleted = trackingName(t, "odstranenie").toLower();
    const QString truncated = trackingName(t, "vyprazdnenie").toLower();
    QStringList derived;
    for (const Target& target : targets(t)) derived << target.name;
    derived << z;
    // A searched column that changed: its text is Null until the program writes it anew.
    QString changedTexts;
    for (const QString& s : t.searched)
        changedTexts += QStringLiteral(
                            "    UPDATE %1 SET %2 = NULL WHERE %2 IS NOT NULL AND rowid IN (SELECT "
                            "n.%3 FROM nove n JOIN stare s ON s.%3 = n.%3 WHERE n.%2 IS DISTINCT "
                            "FROM s.%2);\n")
                            .arg(t.searchTable(s), s, t.id);
    return {
        QStringLiteral("CREATE TABLE %1 (%2 integer PRIMARY KEY)").arg(z, t.id),
        postgresInsertFunction(t),
        trigger(inserted, QStringLiteral("INSERT"),
                QStringLiteral("REFERENCING NEW TABLE AS nove ")),
        // Only the rows whose tracked columns changed (a row whose id changed is gone under
        // its old id and new under its new one).
        postgresFunction(
            updated,
            QStringLiteral("    INSERT INTO %1 (%2)\n"
                           "        SELECT %2 FROM (SELECT %3 FROM nove EXCEPT SELECT %3 "
                           "FROM stare) z\n"
                           "        UNION SELECT %2 FROM (SELECT %3 FROM stare EXCEPT "
                           "SELECT %3 FROM nove) z\n"
                           "        ON CONFLICT DO NOTHING;\n")
                    .arg(z, t.id, columns) +
                changedTexts +
                postgresNewRows(t, QStringLiteral(" n WHERE NOT EXISTS (SELECT 1 FROM stare "
                                                  "s WHERE s.%1 = n.%1)")
                                       .arg(t.id))),
        trigger(updated, QStringLiteral("UPDATE"),
                QStringLiteral("REFERENCING OLD TABLE AS stare NEW TABLE AS nove ")),
        postgresFunction(deleted, QStringLiteral("    INSERT INTO %1 (%2) SELECT %2 FROM stare ON "
                                                 "CONFLICT DO NOTHING;\n")
                                      .arg(z, t.id)),
        trigger(deleted, QStringLiteral("DELETE"),
                QStringLiteral("REFERENCING OLD TABLE AS stare ")),
        // TRUNCATE fires no delete trigger: the derived rows go with the rows.
        postgresFunction(
            truncated,
            QStringLiteral("    TRUNCATE %1;\n").arg(derived.join(QStringLiteral(", ")))),
        trigger(truncated, QStringLiteral("TRUNCATE"), QString()),
    };
}

// The statements that write the derived rows of up to kRows rows at once, prepared once: one
// statement per row would cost a round trip each on a server.
class Writer {
public:
    // Rows per statement: on PostgreSQL all the tables' rows are one statement, far below its
    // 65 535 markers; SQLite's are one per table.
    static constexpr int kRows = 500;

    // reconcile (PostgreSQL): a row whose derived row is there already rewrites it only where
    // it differs, so that a text that stays the same is not taken into its trigram index again.
    Writer(Connection& conn, const DerivedTable& t, bool reconcile)
        : conn_(conn), t_(t), pg_(isPostgres(conn)), reconcile_(pg_ && reconcile) {}

    // The rows of selectRows(): the id, the sort column, then the searched columns.
    void write(const Rowset& rs) {
        const auto rows = rs.rows();
        for (int i = 0; i < rows.size(); i += kRows) {
            const int n = std::min(rows.size() - i, kRows);
            QVariantList keys;
            std::vector<QVariantList> texts(t_.searched.size());  // a row in each column's table
            for (int r = i; r < i + n; ++r) {
                const auto row = rows.at(r);
                const QVariant& key = row.at(1);
                keys << row.at(0)
                     << (key.isNull() ? QByteArray("") : slovakSortKeyBytes(key.toString()));
                for (int j = 2; j < row.size(); ++j) {
                    QVariantList& target = texts[j - 2];
                    target << row.at(0);
                    // PostgreSQL: Null marks a pending row's text (searchCondition), a Null
                    // value is stored as "".
                    target << (row.at(j).isNull()
                                   ? (pg_ ? QVariant(QStringLiteral("")) : QVariant())
                                   : QVariant(searchFold(row.at(j).toString())));
                }
            }
            if (pg_) {
                QVariantList all;
                for (const QVariantList& h : texts) all << h;
                statement(kAll, n).execute(all << keys);
                continue;
            }
            statement(kKeys, n).execute(keys);
            for (size_t t = 0; t < texts.size(); ++t)
                statement(static_cast<int>(t), n).execute(texts[t]);
        }
    }

private:
    static constexpr int kKeys = -1;  // the sort keys' table
    static constexpr int kAll = -2;   // every table at once, the sort keys' last

    // The statement of n rows for a target (kKeys, kAll, else column t's table): one for a
    // whole batch, one more for a batch's remainder.
    PreparedStatement& statement(int target, int n) {
        const auto key = std::pair{target, n};
        auto it = statements_.find(key);
        if (it != statements_.end()) return it->second;
        const std::vector<Target> all = targets(t_);
        QString sql;
        if (target == kAll) {
            QStringList each;
            for (const Target& t : all) each << insert(t, n);
            sql = asOneStatement(each);
        } else {
            sql = insert(target == kKeys ? all.back() : all.at(target), n);
        }
        return statements_.emplace(key, conn_.prepare(sql)).first->second;
    }

    QString insert(const Target& t, int n) const {
        QStringList rows;
        for (int i = 0; i < n; ++i) rows << QStringLiteral("(?, ?)");
        QString sql =
            QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ").arg(t.name, t.id, t.column) +
            rows.join(QStringLiteral(", "));
        if (reconcile_)
            sql += QStringLiteral(
                       " ON CONFLICT (%1) DO UPDATE SET %2 = EXCLUDED.%2 WHERE "
                       "%3.%2 IS DISTINCT FROM EXCLUDED.%2")
                       .arg(t.id, t.column, t.name);
        return sql;
    }

    Connection& conn_;
    const DerivedTable& t_;
    const bool pg_;
    const bool reconcile_;
    std::map<std::pair<int, int>, PreparedStatement> statements_;
};

// The derived rows of every row whose id is above `after`, a batch at a time: a register's texts
// need not fit in memory at once.
void writeFrom(Connection& conn, const DerivedTable& t, qint64 after, bool reconcile,
               const DerivedProgress& progress, qint64 total) {
    Writer writer(conn, t, reconcile);
    constexpr int kBatch = 2000;
    const QString batch =
        selectRows(t) + QStringLiteral(" WHERE %1 > ? ORDER BY %1 LIMIT %2").arg(t.id).arg(kBatch);
    qint64 last = after;
    qint64 done = 0;
    for (;;) {
        const auto rs = conn.query(batch, {last});
        writer.write(rs);
        done += rs.recordCount();
        if (progress) progress(std::min(done, total), total);
        if (rs.recordCount() < kBatch) break;
        last = rs.rows().back().at(0).toLongLong();
    }
}

// The start of every search condition on the table's searched columns.
QString searchStart(const DerivedTable& t) {
    return QStringLiteral("%1.%2 IN (SELECT rowid FROM %3_").arg(t.table, t.id, t.searchPrefix);
}

// The marker of the search condition that starts at `start`, -1 for text that is not one of ours.
qsizetype searchMarker(const QString& text, qsizetype start) {
    const qsizetype marker = text.indexOf(u'?', start);
    const qsizetype end = text.indexOf(u')', start);
    return marker < 0 || end < marker ? -1 : marker;
}

// Where the search condition ends (the ")" of its "IN ("), past its marker and its pending ids.
qsizetype searchEnd(const QString& text, qsizetype start) {
    if (searchMarker(text, start) < 0) return -1;
    int depth = 0;
    for (qsizetype i = text.indexOf(u'(', start); i >= 0 && i < text.size(); ++i) {
        if (text.at(i) == u'(') ++depth;
        if (text.at(i) == u')' && --depth == 0) return i;
    }
    return -1;
}

}  // namespace

QStringList derivedSchema(Provider provider, const DerivedTable& t) {
    const bool pg = provider == Provider::PostgreSQL;
    QStringList statements;
    if (pg) {
        statements << QStringLiteral("CREATE TABLE %1 (%2 integer PRIMARY KEY, %3 bytea NOT NULL)")
                          .arg(t.sortTable, t.id, t.sortColumn)
                   << QStringLiteral("CREATE INDEX %1_%2 ON %3 (%4, %5)")
                          .arg(t.sortTable.toLower(), t.sortColumn.toLower(), t.sortTable,
                               t.sortColumn, t.id);
    } else {
        statements
            << QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 BLOB NOT NULL)")
                   .arg(t.sortTable, t.id, t.sortColumn)
            << QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(t.sortTable, t.sortColumn);
    }
    statements << searchTables(provider, t);
    if (pg) statements << trigramIndexes(t) << pendingIndexes(t);
    return statements << changeTrackingSchema(provider, t);
}

QStringList changeTrackingSchema(Provider provider, const DerivedTable& t) {
    return provider == Provider::PostgreSQL ? postgresTracking(t) : sqliteTracking(t);
}

void markPendingTexts(Connection& conn, const DerivedTable& t) {
    if (!isPostgres(conn)) return;
    const QString create = QStringLiteral("CREATE FUNCTION ");
    for (const QString& statement : postgresTracking(t))
        if (statement.startsWith(create))
            conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION ") +
                         statement.mid(create.size()));
    for (const QString& statement : pendingIndexes(t)) conn.execute(statement);
    for (const QString& s : t.searched) {
        const QString table = t.searchTable(s);
        // Null values were stored as Null; now only a pending row's text is.
        conn.execute(QStringLiteral("UPDATE %1 SET %2 = '' WHERE %2 IS NULL AND NOT EXISTS "
                                    "(SELECT 1 FROM %3 z WHERE z.%4 = %1.rowid)")
                         .arg(table, s, t.changesTable, t.id));
        conn.execute(QStringLiteral("INSERT INTO %1 (rowid) SELECT z.%2 FROM %3 z JOIN %4 r ON "
                                    "r.%2 = z.%2 ON CONFLICT (rowid) DO UPDATE SET %5 = NULL")
                         .arg(table, t.id, t.changesTable, t.table, s));
    }
}

void refreshRows(Connection& conn, const DerivedTable& t, const QList<qint64>& given) {
    if (!conn.inTransaction())
        throw AppError(DB_E_ERRORSINCOMMAND,
                       QStringLiteral("Derived rows are written in the transaction of their row."),
                       QStringLiteral("Ozar.Database"));
    QList<qint64> ids = given;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.isEmpty()) return;
    const QString in = QStringLiteral(" IN (") + idList(ids) + QLatin1Char(')');
    // PostgreSQL: the rows locked, so that a row another workstation is changing is read as it
    // commits it, and its save waits for these derived rows instead of crossing them.
    const Rowset rows = conn.queryForUpdate(selectRows(t) + QStringLiteral(" WHERE ") + t.id + in);
    QStringList statements;
    if (isPostgres(conn)) {
        // The rows still there are rewritten where they differ; the others' derived rows go.
        QSet<qint64> present;
        for (const auto& row : rows.rows()) present.insert(row.at(0).toLongLong());
        QList<qint64> gone;
        for (const qint64 id : ids)
            if (!present.contains(id)) gone << id;
        if (!gone.isEmpty())
            for (const Target& target : targets(t))
                statements << QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                                  .arg(target.name, target.id, idList(gone));
    } else {
        for (const Target& target : targets(t))
            statements << QStringLiteral("DELETE FROM %1 WHERE %2").arg(target.name, target.id) +
                              in;
    }
    statements << QStringLiteral("DELETE FROM %1 WHERE %2").arg(t.changesTable, t.id) + in;
    executeAll(conn, statements);
    Writer(conn, t, true).write(rows);
}

int refreshPending(Connection& conn, const DerivedTable& t, int limit) {
    const QString pending = QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 LIMIT %3")
                                .arg(t.id, t.changesTable)
                                .arg(limit);
    const auto take = [&] {
        QList<qint64> ids;
        const Rowset rs = conn.query(pending);
        for (const auto& row : rs.rows()) ids << row.at(0).toLongLong();
        refreshRows(conn, t, ids);
        return static_cast<int>(ids.size());
    };
    if (conn.inTransaction()) return take();
    Transaction transaction(conn);
    const int n = take();
    transaction.commit();
    return n;
}

qint64 pendingCount(Connection& conn, const DerivedTable& t) {
    return conn.query(QStringLiteral("SELECT COUNT(*) FROM ") + t.changesTable)
        .value(0, 0)
        .toLongLong();
}

void enqueueMissing(Connection& conn, const DerivedTable& t) {
    // The first and last ids of the rows, of their sort keys and of their searched texts: read
    // from the indexes, so that every login can afford it. Derived rows emptied or cut off by
    // hand show here; the triggers record every change of the rows themselves.
    const QString search = t.searchTable(t.searched.first());
    const QString ends = QStringLiteral(
        "(SELECT %1 FROM %2 ORDER BY %1 LIMIT 1), (SELECT %1 FROM "
        "%2 ORDER BY %1 DESC LIMIT 1)");
    const auto rs = conn.query(QStringLiteral("SELECT ") + ends.arg(t.id, t.table) +
                               QStringLiteral(", ") + ends.arg(t.id, t.sortTable) +
                               QStringLiteral(", ") + ends.arg(QStringLiteral("rowid"), search));
    const auto same = [&](int a, int b) {
        const QVariant x = rs.value(0, a), y = rs.value(0, b);
        return x.isNull() == y.isNull() && x.toLongLong() == y.toLongLong();
    };
    if (same(0, 2) && same(1, 3) && same(0, 4) && same(1, 5)) return;
    // An anti-join, which both engines run as one pass (NOT IN may compare row by row).
    const QString without = QStringLiteral(
        "SELECT a.%1 FROM %2 a WHERE NOT EXISTS (SELECT 1 FROM %4 b WHERE b.%3 = a.%1)");
    const QString insert = isPostgres(conn)
                               ? QStringLiteral("INSERT INTO %1 (%2) %3 ON CONFLICT DO NOTHING")
                               : QStringLiteral("INSERT OR IGNORE INTO %1 (%2) %3");
    const QString rowid = QStringLiteral("rowid");
    const QString missing = without.arg(t.id, t.table, t.id, t.sortTable) +
                            QStringLiteral(" UNION ") +
                            without.arg(t.id, t.sortTable, t.id, t.table) +
                            QStringLiteral(" UNION ") + without.arg(t.id, t.table, rowid, search) +
                            QStringLiteral(" UNION ") + without.arg(rowid, search, t.id, t.table);
    conn.execute(insert.arg(t.changesTable, t.id, missing));
}

void rebuildAll(Connection& conn, const DerivedTable& t, const DerivedProgress& progress) {
    if (!conn.inTransaction()) {
        Transaction transaction(conn);
        rebuildAll(conn, t, progress);
        transaction.commit();
        return;
    }
    // What is pending now is taken over; what other sessions mark from here on stays pending.
    conn.execute(QStringLiteral("DELETE FROM ") + t.changesTable);
    const qint64 total =
        progress
            ? conn.query(QStringLiteral("SELECT COUNT(*) FROM ") + t.table).value(0, 0).toLongLong()
            : 0;
    if (progress) progress(0, total);
    if (isPostgres(conn)) {
        // No other workstation changes a row between its reading here and the commit.
        conn.execute(QStringLiteral("LOCK TABLE %1 IN SHARE MODE").arg(t.table));
        // Derived rows only of ids below every row's (a replacing import's rows all take new
        // ids) all go, and the rows' are written anew. Else the derived rows of rows that are
        // gone go, and every other row's are compared and written where they differ or are
        // missing: a trigram index takes every text of a row written anew again, which costs
        // far more than the comparison. (The sort keys hold the provisional keys of new rows:
        // the searched texts tell.)
        // (New rows have empty searched rows from the triggers.)
        const QString first = t.searched.first();
        const bool allOld =
            conn.query(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM %1 WHERE rowid >= (SELECT "
                                      "MIN(%2) FROM %3) AND %4 IS NOT NULL)")
                           .arg(t.searchTable(first), t.id, t.table, first))
                .value(0, 0)
                .toBool();
        QStringList statements;
        for (const Target& target : targets(t))
            statements << QStringLiteral("DELETE FROM ") + target.name +
                              (allOld ? QString()
                                      : QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE "
                                                       "%1.%2 = %3.%4)")
                                            .arg(t.table, t.id, target.name, target.id));
        executeAll(conn, statements);
        writeFrom(conn, t, -1, !allOld, progress, total);
        return;
    }
    conn.execute(QStringLiteral("DELETE FROM ") + t.sortTable);
    // A substring index made anew is much cheaper than one emptied row by row.
    for (const QString& s : t.searched)
        conn.execute(QStringLiteral("DROP TABLE ") + t.searchTable(s));
    for (const QString& statement : searchTables(Provider::SQLite, t)) conn.execute(statement);
    writeFrom(conn, t, -1, false, progress, total);
}

SearchCondition searchCondition(const Connection& conn, const DerivedTable& t,
                                const QString& column, const QString& likePattern) {
    if (likePattern.isEmpty() || !t.searched.contains(column)) return {};
    const QString table = t.searchTable(column);
    SearchCondition c;
    if (isPostgres(conn)) {
        // Every row has a row in the column's table, whose text is Null while it is pending
        // (the triggers): the candidates come from one table, whose statistics tell the planner
        // how many there are, as they would not through a union with the pending ids.
        c = {QStringLiteral("%1.%2 IN (SELECT rowid FROM %3 WHERE %4 LIKE ? OR %4 IS NULL)")
                 .arg(t.table, t.id, table, column),
             likePattern};
    } else {
        // FTS5's LIKE would read every candidate's text to check what JETLIKE checks anyway.
        c = {QStringLiteral("%1.%2 IN (SELECT rowid FROM %3 WHERE %3 MATCH ? UNION ALL SELECT %2 "
                            "FROM %4)")
                 .arg(t.table, t.id, table, t.changesTable),
             trigramQuery(likePattern)};
    }
    if (c.value.isEmpty()) return {};
    Q_ASSERT(c.sql.startsWith(searchStart(t)));
    return c;
}

bool hasSearchCondition(const QString& condition, const DerivedTable& t) {
    return condition.contains(searchStart(t));
}

QString withoutSearchConditions(const QString& condition, const QList<DerivedTable>& tables,
                                QVariantList& values) {
    QString text = condition;
    for (const DerivedTable& t : tables) {
        // Each follows its exact condition: " and <start> ... ?...)".
        const QString start = QStringLiteral(" and ") + searchStart(t);
        for (qsizetype i = text.indexOf(start); i >= 0; i = text.indexOf(start, i)) {
            const qsizetype end = searchEnd(text, i);
            if (end < 0) break;
            const qsizetype index = QStringView(text).left(text.indexOf(u'?', i)).count(u'?');
            if (index < values.size()) values.removeAt(index);
            text.remove(i, end + 1 - i);
        }
    }
    return text;
}

QString searchConditionsInRange(const QString& condition, const DerivedTable& t, qint64 from,
                                qint64 to) {
    // The bounds are the program's own numbers; the pending ids need none, the outer query's
    // range holds for them.
    const QString start = searchStart(t);
    const QString range = QStringLiteral(" AND rowid >= %1 AND rowid < %2").arg(from).arg(to);
    QString text = condition;
    bool found = false;
    for (qsizetype i = text.indexOf(start); i >= 0; i = text.indexOf(start, i + 1)) {
        const qsizetype marker = searchMarker(text, i);
        if (marker < 0) return QString();
        text.insert(marker + 1, range);
        found = true;
    }
    return found ? text : QString();
}

void convertSharedSearchTables(Connection& conn, const QList<DerivedTable>& tables) {
    const bool pg = isPostgres(conn);
    bool shared = false;
    for (const QString& name : conn.tables())
        if (name.compare(tables.first().searchPrefix, Qt::CaseInsensitive) == 0) shared = true;
    if (!shared) return;  // the register got the column tables with the sort keys
    for (const DerivedTable& t : tables) {
        if (pg)
            for (const QString& s : t.searched) {
                // Their names are taken by views of the one table, or (version 3) by its
                // indexes, which go with it.
                const QString table = t.searchTable(s);
                const auto kind = conn.query(
                    QStringLiteral("SELECT relkind = 'v' FROM pg_class WHERE relname = ? AND "
                                   "relnamespace = current_schema()::regnamespace"),
                    {table.toLower()});
                if (!kind.isEmpty())
                    conn.execute((kind.value(0, 0).toBool() ? QStringLiteral("DROP VIEW ")
                                                            : QStringLiteral("DROP INDEX ")) +
                                 table);
            }
        for (const QString& statement : searchTables(conn.provider(), t)) conn.execute(statement);
        conn.execute(QStringLiteral("DROP TABLE ") + t.searchPrefix);
    }
    if (pg)
        for (const DerivedTable& t : tables) conn.execute(trigramIndexes(t));
}

void analyzeDerived(Connection& conn, const DerivedTable& t) {
    if (!isPostgres(conn)) return;
    for (const Target& target : targets(t)) conn.execute(QStringLiteral("ANALYZE ") + target.name);
    conn.execute(QStringLiteral("ANALYZE ") + t.changesTable);
}

}  // namespace platform::db
