#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "platform/settings/TemporaryFiles.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace platform::office {

// A new .xlsx workbook with one worksheet, written row by row in constant memory: only the row
// being written is held, so rows must come in ascending order (cells of a row in any order).
// Rows and columns count from 0.
//
// Texts are always written as strings, never parsed: "00123456" keeps its zeros and "=1+1" is
// no formula. A text longer than a cell can hold (kMaxCellChars) is cut, and writeText says so.
// Control characters that XML cannot hold raw are stored escaped (_xHHHH_), so they read back.
// Dates, times and date-times get a display format ("d.m.yyyy", "h:mm:ss", both); without one
// a spreadsheet shows them as serial numbers.
//
// Nothing reaches the target until close(): the package is written into an owner-only temporary
// file beside it and given the target's name when complete (an existing file is replaced, or
// with Existing::Keep left alone and the close fails). A failure anywhere raises AppError
// (source "Ozar.Xlsx") and leaves no file; discard() drops an unfinished workbook.
class XlsxWriter {
public:
    static constexpr int kMaxCellChars = 32767;
    static constexpr int kMaxRows = 1048576;

    using Existing = platform::settings::ExistingTarget;

    explicit XlsxWriter(const QString& path, Existing existing = Existing::Replace);
    ~XlsxWriter();  // discards an unfinished workbook
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // True when the text was cut to kMaxCellChars.
    bool writeText(int row, int col, const QString& text, bool bold = false);
    void writeNumber(int row, int col, double value);
    void writeBoolean(int row, int col, bool value);
    void writeDate(int row, int col, const QDate& date);
    void writeTime(int row, int col, const QTime& time);
    void writeDateTime(int row, int col, const QDateTime& dateTime);

    void close();
    void discard();
    bool isOpen() const { return workbook_ != nullptr; }

private:
    void check(int error, const char* what);
    void writeSerial(int row, int col, const QDate& date, const QTime& time, lxw_format* format);

    QString path_;
    Existing existing_;
    QString partPath_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* time_ = nullptr;
    lxw_format* dateTime_ = nullptr;
};

}  // namespace platform::office
