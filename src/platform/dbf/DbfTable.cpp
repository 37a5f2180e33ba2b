/*
 * Reads a DBF table, and the FPT memo file beside it when the table has a memo column, into typed
 * values. Opening checks the header, the column list and the record count against the file's size,
 * then notes the byte offset of every record not marked deleted; the accessors number records by
 * that list. Bytes come through a window that holds either the whole file or a stretch of it that
 * moves on demand. A pointer into a window therefore lasts only until the next read through the
 * same window, and whatever must outlive that is copied. Damage that would make offsets or lengths
 * unreliable is thrown as an AppError naming the file.
 */
#include "DbfTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "platform/db/AppError.h"

namespace platform::dbf {

namespace {

const QString kSource = QStringLiteral("Ozar.Dbf");
// 16 MiB. A memo block that states a greater length is rejected before the window is asked to hold
// it.
constexpr quint32 kMaxMemoLength = 16u * 1024u * 1024u;

// Returns the error, so the caller writes the throw. Both texts go into one arg() call, so a "%2"
// that happens to be in the path is not taken for a placeholder.
AppError fileError(const QString& path, const QString& what) {
    return AppError(
        DBF_E_FILE,
        QStringLiteral("Súbor %1 nemožno prečítať: %2").arg(QDir::toNativeSeparators(path), what),
        kSource);
}

// Each byte passes through unsigned char, since a plain char may be signed and 0x80 or more would
// spill ones into the high byte. The bytes 41 01 give 0x0141 = 321.
quint16 le16(const char* p) {
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) |
                                (static_cast<unsigned char>(p[1]) << 8));
}

quint32 le32(const char* p) {
    return static_cast<quint32>(static_cast<unsigned char>(p[0])) |
           (static_cast<quint32>(static_cast<unsigned char>(p[1])) << 8) |
           (static_cast<quint32>(static_cast<unsigned char>(p[2])) << 16) |
           (static_cast<quint32>(static_cast<unsigned char>(p[3])) << 24);
}

// The memo file stores its numbers high byte first, unlike the table: 00 00 01 00 is 256 here and
// would be 65536 through le32.
quint32 be32(const char* p) {
    return (static_cast<quint32>(static_cast<unsigned char>(p[0])) << 24) |
           (static_cast<quint32>(static_cast<unsigned char>(p[1])) << 16) |
           (static_cast<quint32>(static_cast<unsigned char>(p[2])) << 8) |
           static_cast<quint32>(static_cast<unsigned char>(p[3]));
}

// A window of a file read sequentially: large enough that reading record after record costs
// few reads, small enough to be nothing beside the program.
constexpr qint64 kWindow = 1 << 20;

// Opens a regular file for reading; its size is the file's own, so nothing in it can ask for
// more.
std::shared_ptr<QFile> openRegularFile(const QString& path) {
    // Looked at before opening, so that a missing path and a directory each get a message of their
    // own.
    const QFileInfo info(path);
    if (!info.exists()) throw fileError(path, QStringLiteral("súbor neexistuje."));
    if (!info.isFile()) throw fileError(path, QStringLiteral("nie je to obyčajný súbor."));
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) throw fileError(path, file->errorString());
    return file;
}

// NUL counts as blank just as a space does; a length of zero is blank too.
bool isBlank(const char* p, int length) {
    for (int i = 0; i < length; ++i)
        if (p[i] != ' ' && p[i] != '\0') return false;
    return true;
}

// The field's bytes without the blanks and NULs around them.
QByteArray trimmedField(const char* p, int length) {
    int begin = 0;
    int end = length;
    while (begin < end && (p[begin] == ' ' || p[begin] == '\0')) ++begin;
    while (end > begin && (p[end - 1] == ' ' || p[end - 1] == '\0')) --end;
    return QByteArray(p + begin, end - begin);
}

// An optional sign, then digits with at most one point, and at least one digit: "-.5" and "5."
// pass, while "-", ".", "1e5" and "1,5" do not. The caller has already trimmed the blanks, so one
// inside the text fails.
bool isDecimalText(const QByteArray& text) {
    int i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// The name takes up to 11 bytes and need not end in a NUL; the byte after them is the column's
// type.
QString fieldName(const char* p) {
    int n = 0;
    while (n < 11 && p[n] != '\0') ++n;
    return QString::fromLatin1(p, n).trimmed();
}

}  // namespace

// The file is closed again on return. The size is that of the bytes actually read, so every range
// at() accepts is in the buffer and file_ is not needed.
void Table::Window::openWhole(const QString& path) {
    const std::shared_ptr<QFile> file = openRegularFile(path);
    path_ = path;
    buffer_ = file->readAll();
    if (file->error() != QFileDevice::NoError) throw fileError(path, file->errorString());
    size_ = buffer_.size();
    start_ = 0;
}

// The file stays open and the buffer starts empty, so the first at() with a length above zero does
// the first read.
void Table::Window::openSequential(const QString& path) {
    file_ = openRegularFile(path);
    path_ = path;
    size_ = file_->size();
    buffer_.clear();
    start_ = 0;
}

// The range must lie inside the file; the assertion is gone in release builds, so callers check
// against size() first. The result is one unbroken stretch of `length` bytes. With the first
// 1048576 bytes buffered, a request for 20 bytes at 1048570 crosses the end, and the window is
// read anew from 1048570.
const char* Table::Window::at(qint64 offset, qint64 length) const {
    Q_ASSERT(offset >= 0 && length >= 0 && offset + length <= size_);
    if (offset >= start_ && offset + length <= start_ + buffer_.size())
        return buffer_.constData() + (offset - start_);
    // Only a sequential window moves: a whole file is always in the buffer.
    const qint64 n = std::min(size_ - offset, std::max(length, kWindow));
    // n is never less than length, because the range ends within the file; a request longer than
    // kWindow enlarges the buffer.
    buffer_.resize(n);
    if (!file_->seek(offset) || file_->read(buffer_.data(), n) != n) {
        // The read may have overwritten part of the old contents, so they are dropped and no later
        // call can take them for the bytes at start_.
        buffer_.clear();
        throw fileError(path_, file_->errorString());
    }
    start_ = offset;
    return buffer_.constData();
}

// Throws at the first thing that does not fit, so a Table that is returned has passed all the
// checks below. Their order matters: each one makes the reads after it stay within the file.
Table Table::open(const QString& path, Access access) {
    Table t;
    t.path_ = path;
    if (access == Access::Whole)
        t.data_.openWhole(path);
    else
        t.data_.openSequential(path);
    const qint64 size = t.data_.size();
    if (size < 32) throw fileError(path, QStringLiteral("súbor je príliš krátky."));
    const char* d = t.data_.at(0, 32);

    // Unsigned, or values such as 0x83 and 0xF5 would not match their cases. Whether a memo file
    // is needed is decided by the columns found later, not by this byte.
    const auto version = static_cast<unsigned char>(d[0]);
    switch (version) {
        case 0x02:  // FoxBASE
        case 0x03:  // dBASE III, FoxPro without memo
        case 0xF5:  // FoxPro 2.x with memo
        case 0xFB:
        case 0x30:  // Visual FoxPro
        case 0x31:
        case 0x32:
            break;
        case 0x83:
        case 0x8B:
            throw fileError(path,
                            QStringLiteral("poznámky vo formáte dBASE (.dbt) nie sú podporované."));
        default:
            throw fileError(path, QStringLiteral("nie je to tabuľka DBF."));
    }

    const quint32 count = le32(d + 4);
    const quint16 headerLength = le16(d + 8);
    const quint16 recordLength = le16(d + 10);
    // 33 bytes are the 32 fixed ones and the terminator of an empty column list; a record has at
    // least its deletion mark.
    if (headerLength < 33 || headerLength > size || recordLength < 1)
        throw fileError(path, QStringLiteral("hlavička tabuľky je poškodená."));
    const QByteArray header(t.data_.at(0, headerLength), headerLength);

    // Field descriptors: 32 bytes each from offset 32 up to the 0x0D terminator.
    int offset = 1;
    bool hasMemo = false;
    // With a header of 97 bytes, the descriptors are at 32 and 64 and the terminator at 96. The
    // terminator is tested before the room for a full descriptor, since it may be the header's
    // last byte.
    for (qsizetype p = 32;; p += 32) {
        if (p >= headerLength)
            throw fileError(path, QStringLiteral("zoznam stĺpcov nie je ukončený."));
        if (header[p] == '\x0D') break;
        if (p + 32 > headerLength)
            throw fileError(path, QStringLiteral("zoznam stĺpcov je poškodený."));
        const char* f = header.constData() + p;
        Field field;
        field.name = fieldName(f);
        field.length = static_cast<unsigned char>(f[16]);
        field.decimals = static_cast<unsigned char>(f[17]);
        const char type = f[11];
        // Counted from the start of the record, whose byte 0 is the deletion mark. Columns of 8
        // and 5 bytes get the offsets 1 and 9, and a third would start at 14.
        field.offset = offset;
        if (field.length < 1)
            throw fileError(path, QStringLiteral("stĺpec %1 má nulovú dĺžku.").arg(field.name));
        offset += field.length;
        // Together with the size check on the record area, this keeps every field read by
        // recordData() inside the file.
        if (offset > recordLength)
            throw fileError(path,
                            QStringLiteral("stĺpec %1 presahuje dĺžku záznamu.").arg(field.name));
        // Skipped only after its length was added to offset, so the columns behind it keep their
        // true places. It gets no field index.
        if (type == '0') continue;  // Visual FoxPro's hidden null flags, not a data column
        switch (type) {
            case 'C':
            case 'N':
            case 'F':
            case 'D':
            case 'L':
                break;
            case 'M':
                // The two lengths are two encodings of the block number, binary and decimal text;
                // value() tells them apart by the length alone.
                if (field.length != 4 && field.length != 10)
                    throw fileError(
                        path,
                        QStringLiteral("stĺpec %1 typu M má neplatnú dĺžku.").arg(field.name));
                hasMemo = true;
                break;
            default:
                throw fileError(path, QStringLiteral("stĺpec %1 má nepodporovaný typ \"%2\".")
                                          .arg(field.name, QString::fromLatin1(&f[11], 1)));
        }
        field.type = static_cast<FieldType>(type);
        t.fields_.push_back(field);
    }

    // The record area must hold every record the header counts.
    const qint64 needed = qint64(headerLength) + qint64(count) * qint64(recordLength);
    // Computed in 64 bits, where the largest count times the largest record length cannot
    // overflow. As a record takes at least one byte, passing this also limits the reserve(count)
    // below to the file's size.
    if (needed > size)
        throw fileError(path, QStringLiteral("súbor je neúplný (obsahuje menej záznamov, než "
                                             "uvádza hlavička)."));
    // A count that is too small would silently drop the rest of the table: after the counted
    // records only the end-of-file mark and a partial record may follow.
    // Read through the window: a sequential one holds only part of the file.
    if (needed < size && *t.data_.at(needed, 1) != '\x1A') {
        // If the counted records end at 1000 and a record has 50 bytes, a file of 1030 bytes
        // passes with 30 left over. One of 1051 bytes ending in the mark has 50 left once the mark
        // is taken off, a whole record, and is refused.
        qint64 rest = size - needed;
        if (*t.data_.at(size - 1, 1) == '\x1A') --rest;
        if (rest >= recordLength)
            throw fileError(path, QStringLiteral("hlavička je poškodená (súbor obsahuje viac "
                                                 "záznamov, než uvádza hlavička: %1).")
                                      .arg(count));
    }
    t.headerLength_ = headerLength;
    t.recordLength_ = recordLength;
    t.records_.reserve(count);
    // The offsets are kept in file order. Deleted records get no entry, so record indexes run
    // without gaps over the remaining ones.
    for (quint32 r = 0; r < count; ++r) {
        const qsizetype start = qsizetype(headerLength) + qsizetype(r) * recordLength;
        if (*t.data_.at(start, 1) == '*') continue;  // deleted
        t.records_.push_back(start);
    }

    // completeBaseName() cuts only the last suffix, so "a.b.dbf" looks for "a.b.fpt"; findFile()
    // accepts any spelling in upper or lower case.
    if (hasMemo) {
        const QFileInfo info(path);
        const QString base = info.completeBaseName();
        t.memoPath_ = findFile(info.absolutePath(), base + QStringLiteral(".fpt"));
        if (t.memoPath_.isEmpty())
            throw fileError(path, QStringLiteral("chýba súbor poznámok %1.fpt.").arg(base));
        if (access == Access::Whole)
            t.memoData_.openWhole(t.memoPath_);
        else
            t.memoData_.openSequential(t.memoPath_);
        if (t.memoData_.size() < 512)
            throw fileError(t.memoPath_, QStringLiteral("hlavička súboru poznámok je poškodená."));
        const char* m = t.memoData_.at(0, 512);
        // High byte first, like the other numbers of this file: 00 40 means blocks of 64 bytes.
        const quint32 blockSize = static_cast<quint32>((static_cast<unsigned char>(m[6]) << 8) |
                                                       static_cast<unsigned char>(m[7]));
        // With a block size of zero every memo would seem to start at the beginning of the file.
        if (blockSize == 0)
            throw fileError(t.memoPath_, QStringLiteral("veľkosť bloku poznámok je nulová."));
        t.memoBlockSize_ = blockSize;
    }
    return t;
}

// Ignores case; of several columns with the same name the first is found, and -1 means none.
int Table::fieldIndex(const QString& name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// For columns the caller cannot do without: a missing one is thrown as a file error, so the index
// returned is valid.
int Table::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0) throw fileError(path_, QStringLiteral("chýba stĺpec %1.").arg(name.toUpper()));
    return index;
}

// The record's number in the file, from 1 and with deleted records counted, for use in messages.
// With a header of 97 bytes and records of 14, the offset 125 is record 3, even if its index here
// is 1 because an earlier record is deleted.
int Table::recordNumber(int record) const {
    return static_cast<int>((records_[record] - headerLength_) / recordLength_) + 1;
}

// The pointer leads into the table's window and may be invalid after the next read of the table.
// Reading a memo does not disturb it, as memos have a window of their own.
const char* Table::recordData(int record, int field) const {
    Q_ASSERT(record >= 0 && record < recordCount());
    Q_ASSERT(field >= 0 && field < static_cast<int>(fields_.size()));
    return data_.at(records_[record] + fields_[field].offset, fields_[field].length);
}

// A copy of the bytes as stored, padding included, which stays valid when the window moves.
QByteArray Table::raw(int record, int field) const {
    return QByteArray(recordData(record, field), fields_[field].length);
}

// An invalid QVariant stands for Null. Character and memo values are bytes, not decoded to text,
// and character values keep their padding. A malformed number or memo reference throws, while an
// impossible date or an unknown logical mark becomes Null.
QVariant Table::value(int record, int field) const {
    const Field& f = fields_[field];
    const char* p = recordData(record, field);
    switch (f.type) {
        case FieldType::Character:
            return QByteArray(p, f.length);
        case FieldType::Numeric:
        case FieldType::Float: {
            const QByteArray text = trimmedField(p, f.length);
            // Asterisks fill a numeric column when the number did not fit into it, so there is no
            // value to read.
            if (text.isEmpty() || text.contains('*')) return QVariant();
            if (!isDecimalText(text))
                throw fileError(path_, QStringLiteral("stĺpec %1 v %2. zázname nie je číslo.")
                                           .arg(f.name)
                                           .arg(recordNumber(record)));
            // Made from the digits as written, without a detour through double that could round
            // them.
            return QVariant::fromValue(Decimal{text});
        }
        case FieldType::Date: {
            if (isBlank(p, f.length) || f.length != 8) return QVariant();
            int digits[8];
            for (int i = 0; i < 8; ++i) {
                if (p[i] < '0' || p[i] > '9') return QVariant();  // not a date
                digits[i] = p[i] - '0';
            }
            const QDate date(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3],
                             digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]);
            // "20240229" gives 29 February 2024; "20230229" passes the digit test, but is no day
            // of the calendar and gives Null.
            return date.isValid() ? QVariant(date) : QVariant();
        }
        case FieldType::Logical:
            switch (p[0]) {
                case 'T':
                case 't':
                case 'Y':
                case 'y':
                    return true;
                case 'F':
                case 'f':
                case 'N':
                case 'n':
                    return false;
                default:
                    return QVariant();
            }
        case FieldType::Memo: {
            quint32 block = 0;
            // Four bytes are a binary number, low byte first, although the memo file itself is
            // high byte first. Otherwise the number is decimal text, and a blank one leaves block
            // at 0.
            if (f.length == 4) {
                block = le32(p);
            } else {
                const QByteArray text = trimmedField(p, f.length);
                if (!text.isEmpty()) {
                    bool ok = false;
                    block = text.toUInt(&ok);
                    if (!ok)
                        throw fileError(path_, QStringLiteral("odkaz na poznámku v stĺpci %1 "
                                                              "%2. záznamu je poškodený.")
                                                   .arg(f.name)
                                                   .arg(recordNumber(record)));
                }
            }
            // Block 0 means that the record has no memo: the result is an empty byte array, not
            // Null.
            return block == 0 ? QByteArray("") : memo(block, record, f);
        }
    }
    return QVariant();
}

// Blocks are counted from the start of the file, its header included. With blocks of 64 bytes,
// block 9 starts at 576, its length is at 580 and its text at 584.
QByteArray Table::memo(quint32 block, int record, const Field& field) const {
    const qint64 start = qint64(block) * qint64(memoBlockSize_);
    const qint64 size = memoData_.size();
    const auto broken = [&](const QString& what) {
        return fileError(memoPath_, QStringLiteral("poznámka stĺpca %1 v %2. zázname %3")
                                        .arg(field.name)
                                        .arg(recordNumber(record))
                                        .arg(what));
    };
    // The eight bytes before the text must be in the file before the length among them is read;
    // the end of the text is checked once that length is known.
    if (start + 8 > size) throw broken(QStringLiteral("leží za koncom súboru."));
    const quint32 length = be32(memoData_.at(start + 4, 4));
    if (length > kMaxMemoLength) throw broken(QStringLiteral("má neprípustnú dĺžku."));
    if (start + 8 + qint64(length) > size) throw broken(QStringLiteral("presahuje koniec súboru."));
    // Copied, because the window may move with the next memo.
    QByteArray text(memoData_.at(start + 8, length), length);
    // FoxPro memo text sometimes ends in the end-of-file mark.
    while (text.endsWith('\x1A') || text.endsWith('\0')) text.chop(1);
    return text;
}

// Gives record indexes, not values: those whose filter column is not blank, ordered by the raw
// bytes of `first`, then of `second`. Padding takes part in the order, so " 9" comes before "10",
// as a space is less than a digit.
std::vector<int> Table::nonBlankSorted(int filter, int first, int second) const {
    std::vector<int> result;
    result.reserve(records_.size());
    const int filterLength = fields_[filter].length;
    for (int r = 0; r < recordCount(); ++r)
        if (!isBlank(recordData(r, filter), filterLength)) result.push_back(r);
    // A sequential window may move between the two reads: the first is copied (a field is at
    // most 255 bytes long).
    const auto compare = [this](int a, int b, int field) {
        const int length = fields_[field].length;
        char copy[256];
        std::memcpy(copy, recordData(a, field), length);
        return std::memcmp(copy, recordData(b, field), length);
    };
    // Stable, so records equal in both columns stay in file order.
    std::stable_sort(result.begin(), result.end(), [&](int a, int b) {
        const int c = compare(a, b, first);
        if (c != 0) return c < 0;
        return compare(a, b, second) < 0;
    });
    return result;
}

// An exact match wins, even when other names differ from it only in case. Otherwise a single match
// without regard to case is taken; none gives an empty string, which the caller must test, and
// several throw, since nothing tells which one is meant.
QString findFile(const QString& directory, const QString& name) {
    const QDir dir(directory);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    QStringList matches;
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) matches.append(entry);
    if (matches.isEmpty()) return QString();
    if (matches.size() > 1)
        throw AppError(DBF_E_FILE,
                       QStringLiteral("V adresári %1 je viac súborov s názvom %2 (líšia sa len "
                                      "veľkosťou písmen).")
                           .arg(QDir::toNativeSeparators(directory), name),
                       kSource);
    return dir.filePath(matches.first());
}

}  // namespace platform::dbf
