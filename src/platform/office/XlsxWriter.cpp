/*
 * Writes a one-sheet workbook through libxlsxwriter into a temporary file and moves it to the
 * target path only when close() succeeds. The constructor creates that file, the workbook and the
 * shared cell formats; the write methods then pass each cell to the library and send its result
 * through check(). An open writer has workbook_, sheet_ and partPath_ set, and both close() and
 * discard() clear them. A failed write discards the workbook, so later writes fail as on a closed
 * one.
 */
#include "platform/office/XlsxWriter.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "platform/db/AppError.h"
#include "platform/settings/TemporaryFiles.h"

namespace platform::office {

namespace {

const QString kSource = QStringLiteral("Ozar.Xlsx");

[[noreturn]] void fail(const QString& text) {
    throw AppError(75, text, kSource);
}

// An invalid date or time leaves its fields at zero, which is how writeDate and writeTime pass
// only one half. Seconds carry the milliseconds: 7 s and 250 ms become 7.25.
lxw_datetime toLxw(const QDate& date, const QTime& time) {
    lxw_datetime dt{};
    if (date.isValid()) {
        dt.year = date.year();
        dt.month = date.month();
        dt.day = date.day();
    }
    if (time.isValid()) {
        dt.hour = time.hour();
        dt.min = time.minute();
        dt.sec = time.second() + time.msec() / 1000.0;
    }
    return dt;
}

}  // namespace

XlsxWriter::XlsxWriter(const QString& path, Existing existing) : path_(path), existing_(existing) {
    // The library writes the package at close under a name of its own choosing here: a
    // temporary file beside the target (owner-only), renamed over the target when complete.
    // It is listed while it exists, so that a killed run leaves nothing for good.
    partPath_ = platform::settings::createTemporaryBeside(path);
    if (partPath_.isEmpty()) fail(QStringLiteral("Súbor %1 nemožno vytvoriť.").arg(path));

    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    workbook_ = workbook_new_opt(QFile::encodeName(partPath_).constData(), &options);
    if (workbook_) sheet_ = workbook_add_worksheet(workbook_, nullptr);
    if (!workbook_ || !sheet_) {
        // The destructor does not run when a constructor throws, so the workbook and the temporary
        // file must be dropped here.
        discard();
        fail(QStringLiteral("Zošit %1 nemožno vytvoriť.").arg(path));
    }
    // The formats belong to the workbook and are freed with it. Their pointers are not cleared, so
    // each write must test sheet_ before it uses one.
    bold_ = workbook_add_format(workbook_);
    format_set_bold(bold_);
    date_ = workbook_add_format(workbook_);
    format_set_num_format(date_, "d.m.yyyy");
    time_ = workbook_add_format(workbook_);
    format_set_num_format(time_, "h:mm:ss");
    dateTime_ = workbook_add_format(workbook_);
    format_set_num_format(dateTime_, "d.m.yyyy h:mm:ss");
}

// After a successful close() both workbook_ and partPath_ are empty, so this does nothing and the
// finished file stays.
XlsxWriter::~XlsxWriter() {
    discard();
}

void XlsxWriter::check(int error, const char* what) {
    if (error == LXW_NO_ERROR) return;
    const QString text = QStringLiteral("Zápis do zošita zlyhal (%1): %2")
                             .arg(QString::fromLatin1(what),
                                  QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error))));
    discard();
    fail(text);
}

bool XlsxWriter::writeText(int row, int col, const QString& text, bool bold) {
    if (!sheet_) fail(QStringLiteral("Zošit je zatvorený."));
    QString value = text;
    bool cut = false;
    if (value.size() > kMaxCellChars) {
        int n = kMaxCellChars;
        // If the last unit kept is the first half of a surrogate pair, its second half is already
        // beyond the cut, so 32766 units are kept instead of 32767.
        if (value.at(n - 1).isHighSurrogate()) --n;  // never half a character
        value.truncate(n);
        cut = true;
    }
    // The library escapes control characters as _xHHHH_; a text that already looks like such an
    // escape gets its underscore escaped, so that it reads back as typed.
    static const QRegularExpression escapeLike(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    // "_x0041_" is stored as "_x005F_x0041_"; without this a reader would show it as "A".
    value.replace(escapeLike, QStringLiteral("_x005F_\\1"));
    check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                 value.toUtf8().constData(), bold ? bold_ : nullptr),
          "text");
    return cut;
}

void XlsxWriter::writeNumber(int row, int col, double value) {
    if (!sheet_) fail(QStringLiteral("Zošit je zatvorený."));
    check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                 value, nullptr),
          "number");
}

void XlsxWriter::writeBoolean(int row, int col, bool value) {
    if (!sheet_) fail(QStringLiteral("Zošit je zatvorený."));
    check(worksheet_write_boolean(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                  value ? 1 : 0, nullptr),
          "boolean");
}

// The shared path of the three date and time methods; they differ only in which half they leave
// invalid and in the display format.
void XlsxWriter::writeSerial(int row, int col, const QDate& date, const QTime& time,
                             lxw_format* format) {
    if (!sheet_) fail(QStringLiteral("Zošit je zatvorený."));
    lxw_datetime dt = toLxw(date, time);
    check(worksheet_write_datetime(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                   &dt, format),
          "date");
}

void XlsxWriter::writeDate(int row, int col, const QDate& date) {
    writeSerial(row, col, date, QTime(), date_);
}

void XlsxWriter::writeTime(int row, int col, const QTime& time) {
    writeSerial(row, col, QDate(), time, time_);
}

void XlsxWriter::writeDateTime(int row, int col, const QDateTime& dateTime) {
    writeSerial(row, col, dateTime.date(), dateTime.time(), dateTime_);
}

void XlsxWriter::close() {
    if (!workbook_) fail(QStringLiteral("Zošit je zatvorený."));
    lxw_workbook* wb = workbook_;
    // Cleared before the call because workbook_close frees the workbook even when it fails; a
    // later discard() must not close it again.
    workbook_ = nullptr;
    sheet_ = nullptr;
    const lxw_error error = workbook_close(wb);
    if (error != LXW_NO_ERROR) {
        platform::settings::removeTemporary(partPath_);
        partPath_.clear();
        fail(QStringLiteral("Zošit %1 nemožno zapísať: %2")
                 .arg(path_, QString::fromUtf8(lxw_strerror(error))));
    }
    QString why;
    // The library has closed the file by now, so the package is complete before it takes the
    // target's name.
    if (!platform::settings::renameTemporary(partPath_, path_, existing_, &why)) {
        platform::settings::removeTemporary(partPath_);
        partPath_.clear();
        fail(QStringLiteral("Zošit %1 nemožno zapísať: %2").arg(path_, why));
    }
    // The temporary name is no longer this object's to remove.
    partPath_.clear();
}

void XlsxWriter::discard() {
    if (workbook_) {
        // The library has no way to drop a workbook: let it write the part, then remove it.
        lxw_workbook* wb = workbook_;
        workbook_ = nullptr;
        sheet_ = nullptr;
        // The result is ignored because the file is removed next. Closing comes first, since the
        // library would otherwise write the file again after its removal.
        workbook_close(wb);
    }
    if (!partPath_.isEmpty()) platform::settings::removeTemporary(partPath_);
    partPath_.clear();
}

}  // namespace platform::office
