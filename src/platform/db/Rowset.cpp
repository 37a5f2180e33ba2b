/*
 * Holds a query result in memory as a run of blocks, each a flat row-by-row array of values.
 * Builder fills the blocks and finish hands them over to a Rowset; removeColumn and the list
 * constructor go through the same Builder. Reading finds the block from the row number by bit
 * arithmetic, so the sizes of the blocks must follow the scheme blockOf assumes. The value and
 * text accessors check their arguments, while row does not.
 */
#include "Rowset.h"

#include <bit>

#include "AppError.h"
#include "DbErrors.h"

namespace platform::db {

namespace {
const QString kSource = QStringLiteral("Ozar.Database");
}

// Reserves the whole block at once and sets left_ to its capacity in values, not rows. last_ must
// be renewed here because growing blocks_ can move its elements.
void Rowset::Builder::newBlock() {
    const int block = static_cast<int>(blocks_.size());
    last_ = &blocks_.emplace_back();
    left_ = static_cast<size_t>(rowsIn(block)) * static_cast<size_t>(columns_);
    last_->reserve(left_);
}

// Empties the builder. The row count comes from the stored values, so 12 values in 4 columns make
// 3 rows; without columns it is 0.
Rowset Rowset::Builder::finish(QStringList fieldNames) && {
    Q_ASSERT(fieldNames.size() == columns_);
    Rowset rs;
    rs.open_ = true;
    rs.names_ = std::move(fieldNames);
    size_t values = 0;
    for (const auto& b : blocks_) values += b.size();
    rs.rowCount_ = columns_ == 0 ? 0 : static_cast<int>(values / static_cast<size_t>(columns_));
    rs.blocks_ = std::move(blocks_);
    blocks_.clear();
    last_ = nullptr;
    left_ = 0;
    return rs;
}

Rowset::Rowset(QStringList fieldNames, const std::vector<QVariantList>& rows) {
    const int columns = static_cast<int>(fieldNames.size());
    Builder b(columns);
    for (const QVariantList& row : rows) {
        // QVariantList::value gives an invalid QVariant past the end, so short rows are padded and
        // surplus values are dropped.
        for (int c = 0; c < columns; ++c) b.add(row.value(c));
    }
    *this = std::move(b).finish(std::move(fieldNames));
}

// With F = 1 << kFirstRowsShift, rows 0 to F-1 give block 0, F to 2F-1 block 1 and 2F to 4F-1
// block 2: from block 1 on, each holds twice the rows of the one before.
int Rowset::blockOf(int row) {
    return std::bit_width(static_cast<unsigned>(row) >> kFirstRowsShift);
}

// The row must exist, as nothing is checked here. Row receives a pointer into the block's own
// storage.
Rowset::Row Rowset::row(int row) const {
    const int block = blockOf(row);
    const int columns = fieldCount();
    return Row(blocks_[static_cast<size_t>(block)].data() +
                   static_cast<std::ptrdiff_t>(row - firstRowOf(block)) * columns,
               columns);
}

void Rowset::close() {
    open_ = false;
    names_.clear();
    blocks_.clear();
    rowCount_ = 0;
}

// Only shortens: a negative count or one not below the current count changes nothing. Field names
// stay, even at 0 rows.
void Rowset::truncate(int count) {
    if (count < 0 || count >= rowCount_) return;
    rowCount_ = count;
    // Handled apart because count - 1 below would be -1, which is no row.
    if (count == 0) {
        blocks_.clear();
        return;
    }
    const int block = blockOf(count - 1);
    blocks_.resize(static_cast<size_t>(block) + 1);
    blocks_.back().resize(static_cast<size_t>(count - firstRowOf(block)) *
                          static_cast<size_t>(fieldCount()));
}

void Rowset::removeColumn(int column) {
    const int columns = fieldCount();
    if (column < 0 || column >= columns) return;
    QStringList names = names_;
    names.removeAt(column);
    Builder b(columns - 1);
    for (auto& block : blocks_) {
        for (size_t i = 0; i < block.size(); ++i) {
            // Blocks hold whole rows, so the remainder of i is the column in every block.
            if (static_cast<int>(i % static_cast<size_t>(columns)) != column)
                b.add(std::move(block[i]));
        }
    }
    *this = std::move(b).finish(std::move(names));
}

// With duplicate names the leftmost column wins.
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
    return this->row(row).at(column);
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

// A Null reads as an empty string, but an unknown field or row still throws.
QString Rowset::text(int row, const QString& name) const {
    const QVariant v = value(row, name);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace platform::db
