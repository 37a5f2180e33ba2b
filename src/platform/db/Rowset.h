#pragma once

#include <QStringList>
#include <QVariant>
#include <new>
#include <vector>

namespace platform::db {

// A result read whole into memory (a client-side cursor): its record count is
// known once it is open, fields are found by name without regard to case.
// The values lie row after row in a few blocks.
class Rowset {
public:
    // One row's values, a view into the rowset: valid while the rowset lives unchanged.
    class Row {
    public:
        Row(const QVariant* values, int count) : values_(values), count_(count) {}
        int size() const { return count_; }
        const QVariant& at(int column) const { return values_[column]; }
        const QVariant& operator[](int column) const { return values_[column]; }
        // An invalid QVariant for a column that the row does not have.
        QVariant value(int column) const {
            return column >= 0 && column < count_ ? values_[column] : QVariant();
        }
        const QVariant* begin() const { return values_; }
        const QVariant* end() const { return values_ + count_; }

    private:
        const QVariant* values_;
        int count_;
    };

    // The rows in order.
    class Rows {
    public:
        class iterator {
        public:
            iterator(const Rowset* rs, int row) : rs_(rs), row_(row) {}
            Row operator*() const { return rs_->row(row_); }
            iterator& operator++() {
                ++row_;
                return *this;
            }
            bool operator==(const iterator& other) const { return row_ == other.row_; }
            bool operator!=(const iterator& other) const { return row_ != other.row_; }

        private:
            const Rowset* rs_;
            int row_;
        };
        explicit Rows(const Rowset* rs) : rs_(rs) {}
        int size() const { return rs_->recordCount(); }
        Row at(int row) const { return rs_->row(row); }
        Row front() const { return at(0); }
        Row back() const { return at(size() - 1); }
        iterator begin() const { return iterator(rs_, 0); }
        iterator end() const { return iterator(rs_, size()); }

    private:
        const Rowset* rs_;
    };

    // Makes a rowset from its values, row after row, `columns` to a row.
    class Builder {
    public:
        explicit Builder(int columns) : columns_(columns) {}
        // Moved, never copied: last_ points into the blocks.
        Builder(Builder&&) = default;
        Builder& operator=(Builder&&) = default;
        Builder(const Builder&) = delete;
        Builder& operator=(const Builder&) = delete;
        // The next value, made in its place from the arguments of a QVariant constructor.
        template <typename... Args>
        void add(Args&&... args) {
            if (left_ == 0) newBlock();
            --left_;
            last_->emplace_back(std::forward<Args>(args)...);
        }
        // A text, taken over as it is: QVariant has no constructor that moves a QString in, so
        // the value is made as QVariant(const QString&) makes it, a QString in its own space.
        void add(QString&& text) {
            static_assert(QVariant::Private::CanUseInternalSpace<QString>);
            if (left_ == 0) newBlock();
            --left_;
            QVariant::Private& d = last_->emplace_back().data_ptr();
            d = QVariant::Private(QMetaType::fromType<QString>());
            new (&d.data.data) QString(std::move(text));
        }
        // The rowset, with a name for each column.
        Rowset finish(QStringList fieldNames) &&;

    private:
        void newBlock();
        int columns_;
        std::vector<std::vector<QVariant>> blocks_;
        std::vector<QVariant>* last_ = nullptr;
        size_t left_ = 0;  // room in the last block
    };

    Rowset() = default;
    Rowset(QStringList fieldNames, const std::vector<QVariantList>& rows);

    bool isOpen() const { return open_; }
    void close();

    int recordCount() const { return rowCount_; }
    bool isEmpty() const { return rowCount_ == 0; }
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

    Rows rows() const { return Rows(this); }
    // Row 0 .. recordCount() - 1, unchecked.
    Row row(int row) const;

    // Keeps the first `count` rows.
    void truncate(int count);
    // Drops a column from every row (its values and its name).
    void removeColumn(int column);

private:
    // Block b holds the rows from kFirstRows << (b - 1) (block 0: from row 0), as many as it
    // starts after (block 0: kFirstRows): a block once made never moves, and the blocks hold at
    // most twice the rows there are.
    static constexpr int kFirstRowsShift = 4;
    static constexpr int kFirstRows = 1 << kFirstRowsShift;
    static int blockOf(int row);
    static int firstRowOf(int block) { return block == 0 ? 0 : kFirstRows << (block - 1); }
    static int rowsIn(int block) { return block == 0 ? kFirstRows : kFirstRows << (block - 1); }

    bool open_ = false;
    QStringList names_;
    std::vector<std::vector<QVariant>> blocks_;
    int rowCount_ = 0;
};

}  // namespace platform::db
