#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

#include "DbfTable.h"

namespace platform::dbf {

// Writes a DBF table and its FPT memo file: the fixtures of the tests and the benchmark's data.
// The program itself never writes DBF files; this writer exists so that every file the reader is
// tested on is made in the open, byte by byte, rather than shipped as an opaque binary.
//
// Values of addRow, one per field in order:
//  - Character: QByteArray (the bytes as stored, e.g. code page 852) or QString (Latin-1);
//    padded with blanks; longer than the field is an error.
//  - Numeric/Float: QByteArray or QString as the text to store (so "8.29" or "****" go in
//    exactly), or a number formatted with the field's decimals; right-aligned. Null is blank.
//  - Date: QDate; Null is blank.  Logical: bool; Null is "?".
//  - Memo: QByteArray or QString (Latin-1); Null or empty writes no memo.
class DbfWriter {
public:
    enum class Format {
        DBase3,        // 0x03, no memo columns
        FoxPro2,       // 0xF5, memo pointers as 10 ASCII digits
        VisualFoxPro,  // 0x30, memo pointers as 4-byte integers
    };
    struct Column {
        QString name;
        FieldType type;
        int length = 0;  // Date 8, Logical 1 and Memo are set by the writer when 0
        int decimals = 0;
    };

    DbfWriter(Format format, std::vector<Column> columns, int memoBlockSize = 64);

    void addRow(const QVariantList& values, bool deleted = false);
    int rowCount() const { return rows_; }

    QByteArray dbf() const;
    QByteArray fpt() const { return fpt_; }
    bool hasMemo() const;

    // Writes path (the .dbf) and, when the table has memo columns, the .fpt beside it (same
    // base name, the extension's case following the .dbf's). Throws AppError when it cannot.
    void write(const QString& path) const;

private:
    QByteArray memoBlock(const QByteArray& text);

    Format format_;
    std::vector<Column> columns_;
    int recordLength_ = 1;
    int blockSize_;
    int rows_ = 0;
    QByteArray records_;
    QByteArray fpt_;
};

}  // namespace platform::dbf
