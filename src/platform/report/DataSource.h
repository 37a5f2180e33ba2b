#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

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

// How a value prints: Null as "", dates in the Slovak short form, times as H:mm:ss, numbers
// with the Slovak decimal comma, Yes/No as "Áno"/"Nie".
QString displayText(const QVariant& value);

// The short date of the report's date items.
QString shortDate(const QDate& date);

}  // namespace platform::report
