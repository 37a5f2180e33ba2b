#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

namespace platform::db {

// A result read whole into memory (a client-side cursor): its record count is
// known once it is open, fields are found by name without regard to case.
class Rowset {
public:
    Rowset() = default;
    Rowset(QStringList fieldNames, std::vector<QVariantList> rows);

    bool isOpen() const { return open_; }
    void close();

    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int fieldCount() const { return static_cast<int>(names_.size()); }
    const QStringList& fieldNames() const { return names_; }
    QString fieldName(int column) const { return names_.value(column); }
    // -1 when there is no such field.
    int fieldIndex(const QString& name) const;

    // Values: a Null column is an invalid (null) QVariant; dates are QDate, times QTime,
    // Yes/No columns bool. Throws AppError 3265 for an unknown field name.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& name) const;
    bool isNull(int row, const QString& name) const { return value(row, name).isNull(); }
    // The text of a value, Null as "".
    QString text(int row, const QString& name) const;

    const std::vector<QVariantList>& rows() const { return rows_; }

private:
    bool open_ = false;
    QStringList names_;
    std::vector<QVariantList> rows_;
};

}  // namespace platform::db
