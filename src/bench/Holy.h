#pragma once

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"

namespace bench {

// The bare engine: the same SQL through sqlite3 or libpq in this process, every value of every
// row touched, nothing kept. The baseline the project's layers are measured against.
class HolyMotor {
public:
    virtual ~HolyMotor() = default;
    // Returns the number of rows; values as QVariant (int, double, text, Null).
    virtual qint64 dotaz(const QString& sql, const QVariantList& hodnoty = {}) = 0;
    // The first row's values (integers as qint64, texts as QString, Null), none without a row.
    virtual QVariantList prvyRiadok(const QString& sql, const QVariantList& hodnoty = {}) = 0;
    virtual void prikaz(const QString& sql) = 0;
    // A bulk load: the statement once for each row of values, in one transaction.
    virtual void hromadne(const QString& sql, const std::vector<QVariantList>& riadky) = 0;
    // The export's baseline: the rows of `select` into a new SQLite file whose table
    // `vytvorenie` creates, through `vlozenie` (an INSERT of PC and the columns, a marker each).
    // PC numbers the rows as they are written, as the program's export does it: SQLite as the
    // row id of one INSERT ... SELECT into the attached file, PostgreSQL by a counter.
    virtual void exportuj(const QString& select, const QString& vytvorenie, const QString& vlozenie,
                          const QString& subor) = 0;

    // sqlite: the database file; withExtensions registers the register's collation and
    // functions on the bare handle, so that the same SQL runs.
    static std::unique_ptr<HolyMotor> sqlite(const QString& subor, bool withExtensions = true);
    // postgres: a libpq connection string.
    static std::unique_ptr<HolyMotor> postgres(const QString& conninfo);
};

}  // namespace bench
