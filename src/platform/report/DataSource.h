#pragma once

#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/db/Rowset.h"

namespace platform::report {

// The rows a report prints: a table read whole before the layout starts. Values are read by
// row and column index; columns are found by name without regard to case.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant value(int row, int column) const = 0;

    // -1 when there is no such column.
    int columnIndex(const QString& name) const;
};

// Rows held as given.
class TableSource : public DataSource {
public:
    TableSource() = default;
    TableSource(QStringList columns, std::vector<QVariantList> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    int columnCount() const override { return static_cast<int>(columns_.size()); }
    QString columnName(int column) const override { return columns_.value(column); }
    QVariant value(int row, int column) const override { return rows_[row].value(column); }

private:
    QStringList columns_;
    std::vector<QVariantList> rows_;
};

// A query's rows with a running number added as the last column, named `numberColumn`; the
// value of the n-th row's number (1, 2, 3 ... in the query's order) is `number(n)`.
class NumberedRows : public DataSource {
public:
    NumberedRows(platform::db::Rowset rows, QString numberColumn,
                 std::function<QVariant(int)> number)
        : rows_(std::move(rows)),
          numberColumn_(std::move(numberColumn)),
          number_(std::move(number)) {}

    int rowCount() const override { return rows_.recordCount(); }
    int columnCount() const override { return rows_.fieldCount() + 1; }
    QString columnName(int column) const override {
        return column == rows_.fieldCount() ? numberColumn_ : rows_.fieldName(column);
    }
    QVariant value(int row, int column) const override {
        return column == rows_.fieldCount() ? number_(row + 1) : rows_.value(row, column);
    }

private:
    platform::db::Rowset rows_;
    QString numberColumn_;
    std::function<QVariant(int)> number_;
};

// How a value prints: Null as "", dates in the Slovak short form, times as H:mm:ss, numbers
// with the Slovak decimal comma, Yes/No as "Áno"/"Nie".
QString displayText(const QVariant& value);

// The short date of the report's date items.
QString shortDate(const QDate& date);

}  // namespace platform::report
