#pragma once

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <vector>

namespace platform::dbf {

// The error number of every DBF/FPT read failure (the file is missing, malformed or truncated,
// a column is missing or of an unknown type).
inline constexpr qint32 DBF_E_FILE = 3051;

// A number as a numeric column stores it: its decimal text ("8.29", "-1.00"), exact, never
// rounded through a binary double.
struct Decimal {
    QByteArray text;
    double toDouble() const { return text.toDouble(); }
};

enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Date = 'D',
    Logical = 'L',
    Memo = 'M',
};

struct Field {
    QString name;  // as the header stores it (upper case in practice)
    FieldType type;
    int offset;  // within the record, after the deletion flag byte
    int length;
    int decimals;
};

// One DBF table (dBASE III, FoxPro 2.x or Visual FoxPro header) and its FPT memo file, read
// whole into memory when opened and never written.
//
// What callers may rely on:
//  - open() checks the header, every field, the record area and, when the table has memo
//    columns, the memo file's header against the files' real sizes; a file that is shorter than
//    its header says or holds more whole records than its header counts (only the end-of-file
//    mark 0x1A and a partial record may follow them), a field outside the record or an unknown
//    field type is an AppError with DBF_E_FILE that names the file (and the column), never a
//    crash. Only regular files are opened (a FIFO would block forever).
//  - Rows marked deleted are skipped: record r (0 .. recordCount()-1) is the r-th live row in
//    the file's own order.
//  - value() delivers: Character as the stored bytes (padding kept, no code page applied);
//    Numeric/Float as Decimal (blank or overflow "***" as Null); Date as QDate (blank or not a
//    date as Null); Logical as bool (blank or "?" as Null); Memo as the memo's bytes ("" for no
//    memo). A memo pointer past the end of the FPT file, or a memo length past its end or over
//    16 MB, is an AppError. Messages name a record by recordNumber(), the file's own number.
//  - Column names are found without regard to case.
class Table {
public:
    // path: the .dbf file; the memo file is the file of the same name with the extension
    // "fpt", found without regard to case.
    static Table open(const QString& path);

    const QString& path() const { return path_; }
    const std::vector<Field>& fields() const { return fields_; }
    // -1 when the table has no such column.
    int fieldIndex(const QString& name) const;
    // Like fieldIndex, but a missing column is an AppError naming it.
    int requireField(const QString& name) const;

    int recordCount() const { return static_cast<int>(records_.size()); }
    // The record's number in the file, counted from 1 with the deleted rows (as other programs
    // that show the table number it).
    int recordNumber(int record) const;
    QVariant value(int record, int field) const;
    QVariant value(int record, const QString& name) const {
        return value(record, requireField(name));
    }
    // The stored bytes of a field, padding kept (for every type but Memo).
    QByteArray raw(int record, int field) const;

    // The live records whose field `filter` is not blank (blanks and NULs only), ordered by
    // the bytes of `first`, then of `second`; records with equal keys keep the file's order.
    std::vector<int> nonBlankSorted(int filter, int first, int second) const;

private:
    Table() = default;
    const char* recordData(int record, int field) const;
    QByteArray memo(quint32 block, int record, const Field& field) const;

    QString path_;
    QString memoPath_;
    QByteArray data_;
    QByteArray memoData_;
    quint32 memoBlockSize_ = 0;
    int headerLength_ = 0;
    int recordLength_ = 1;
    std::vector<Field> fields_;
    std::vector<qsizetype> records_;  // offset of each live record's first field byte
};

// The file of `name` in `directory` found without regard to case ("podn.dbf" finds PODN.DBF);
// an exact match wins; "" when there is none. Several names that differ only by case and none
// exact are an AppError (which file was meant cannot be told).
QString findFile(const QString& directory, const QString& name);

}  // namespace platform::dbf

Q_DECLARE_METATYPE(platform::dbf::Decimal)
