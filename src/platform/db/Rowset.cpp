#include "Rowset.h"

#include "AppError.h"
#include "DbErrors.h"

namespace platform::db {

namespace {
const QString kSource = QStringLiteral("Ozar.Database");
}

Rowset::Rowset(QStringList fieldNames, std::vector<QVariantList> rows)
    : open_(true), names_(std::move(fieldNames)), rows_(std::move(rows)) {}

void Rowset::close() {
    open_ = false;
    names_.clear();
    rows_.clear();
}

int Rowset::fieldIndex(const QString& name) const {
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

QVariant Rowset::value(int row, int column) const {
    if (row < 0 || row >= recordCount())
        throw AppError(DB_E_NOCURRENTRECORD,
                       QStringLiteral("Either BOF or EOF is True, or the current record has "
                                      "been deleted (row %1 of %2).")
                           .arg(row)
                           .arg(recordCount()),
                       kSource);
    if (column < 0 || column >= fieldCount())
        throw AppError(
            DB_E_ITEMNOTFOUND,
            QStringLiteral("Item cannot be found in the collection (column %1).").arg(column),
            kSource);
    return rows_[static_cast<size_t>(row)][column];
}

QVariant Rowset::value(int row, const QString& name) const {
    const int column = fieldIndex(name);
    if (column < 0)
        throw AppError(
            DB_E_ITEMNOTFOUND,
            QStringLiteral("Item cannot be found in the collection (field %1).").arg(name),
            kSource);
    return value(row, column);
}

QString Rowset::text(int row, const QString& name) const {
    const QVariant v = value(row, name);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace platform::db
