/*
 * Builds a DBF table and its FPT memo file as byte arrays in memory and saves them on request. The
 * constructor settles the column widths and the record length, on which both the rows and the
 * header rest. addRow then encodes one record at a time, and memo text goes into the FPT buffer at
 * once because the record needs its block number. dbf() puts a fresh header before the collected
 * records, so it can be called between rows, and write() stores the results.
 */
#include "DbfWriter.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "platform/db/AppError.h"

namespace platform::dbf {

namespace {

// Overwrites two bytes of a buffer that is already long enough. A header length of 353 (0x0161) is
// stored as 61 01.
void putLe16(QByteArray& b, int at, quint32 v) {
    b[at] = char(v & 0xff);
    b[at + 1] = char((v >> 8) & 0xff);
}

void putLe32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xff);
}

// The FPT file keeps its numbers high byte first, unlike the DBF header: block 8 is stored as 00
// 00 00 08.
void putBe32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * (3 - i))) & 0xff);
}

// Byte arrays and Decimal text pass through unchanged. Other values go through Latin-1, so text in
// another code page has to arrive already encoded.
QByteArray bytesOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    if (v.canConvert<Decimal>() && v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().text;
    return v.toString().toLatin1();
}

AppError writerError(const QString& what) {
    return AppError(DBF_E_FILE, what, QStringLiteral("Ozar.Dbf"));
}

}  // namespace

// Widths of Date, Logical and Memo columns are set here whatever the caller gave. recordLength_
// starts at 1 for the deletion flag, so Character 10, Date and a Visual FoxPro memo give 1 + 10 +
// 8 + 4 = 23. The memo block size must be positive, as it is a divisor below.
DbfWriter::DbfWriter(Format format, std::vector<Column> columns, int memoBlockSize)
    : format_(format), columns_(std::move(columns)), blockSize_(memoBlockSize) {
    for (Column& c : columns_) {
        if (c.type == FieldType::Date) c.length = 8;
        if (c.type == FieldType::Logical) c.length = 1;
        if (c.type == FieldType::Memo) c.length = format_ == Format::VisualFoxPro ? 4 : 10;
        recordLength_ += c.length;
    }
    if (hasMemo()) {
        // Header: next free block (big-endian) at 0, block size at 6; the header fills 512 bytes.
        fpt_ = QByteArray(512, '\0');
        // Rounds up so that the header fills whole blocks: with 64-byte blocks (512 + 63) / 64 =
        // 8, so the first memo is block 8.
        const int first = (512 + blockSize_ - 1) / blockSize_;
        putBe32(fpt_, 0, quint32(first));
        fpt_[6] = char((blockSize_ >> 8) & 0xff);
        fpt_[7] = char(blockSize_ & 0xff);
        fpt_.resize(qsizetype(first) * blockSize_, '\0');
    }
}

bool DbfWriter::hasMemo() const {
    for (const Column& c : columns_)
        if (c.type == FieldType::Memo) return true;
    return false;
}

// Appends one memo and returns the pointer for its record. This relies on fpt_ ending on a block
// boundary. In a new file with 64-byte blocks, 100 bytes of text go to block 8 at 512, end at 620
// with the 8-byte memo header, are padded to 640, and the next free block becomes 10.
QByteArray DbfWriter::memoBlock(const QByteArray& text) {
    const quint32 block = quint32(fpt_.size() / blockSize_);
    const qsizetype at = fpt_.size();
    fpt_.resize(at + 8, '\0');
    putBe32(fpt_, at, 1);
    putBe32(fpt_, at + 4, quint32(text.size()));
    fpt_.append(text);
    const qsizetype padded = (fpt_.size() + blockSize_ - 1) / blockSize_ * blockSize_;
    fpt_.resize(padded, '\0');
    putBe32(fpt_, 0, quint32(fpt_.size() / blockSize_));
    QByteArray pointer(4, '\0');
    if (format_ == Format::VisualFoxPro) {
        putLe32(pointer, 0, block);
        return pointer;
    }
    return QByteArray::number(block).rightJustified(10, ' ');
}

// The record is built aside and appended after its last column, so a row that is refused leaves
// records_ and rows_ as they were.
void DbfWriter::addRow(const QVariantList& values, bool deleted) {
    if (values.size() != qsizetype(columns_.size()))
        throw writerError(QStringLiteral("Nesprávny počet hodnôt riadku."));
    QByteArray record;
    record.reserve(recordLength_);
    record.append(deleted ? '*' : ' ');
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        const QVariant& v = values[qsizetype(i)];
        QByteArray field;
        switch (c.type) {
            case FieldType::Character:
                field = v.isNull() ? QByteArray() : bytesOf(v);
                // leftJustified does not shorten a longer value, which would shift the columns
                // after it; hence the check first.
                if (field.size() > c.length)
                    throw writerError(
                        QStringLiteral("Hodnota je dlhšia ako stĺpec %1.").arg(c.name));
                field = field.leftJustified(c.length, ' ');
                break;
            case FieldType::Numeric:
            case FieldType::Float:
                // Text is stored as given, while a number is formatted: 8.3 with two decimals
                // becomes "8.30". Null leaves the field empty, and the padding makes it blank.
                if (!v.isNull()) {
                    const int type = v.typeId();
                    if (type == QMetaType::QByteArray || type == QMetaType::QString ||
                        type == qMetaTypeId<Decimal>())
                        field = bytesOf(v);
                    else
                        field = QByteArray::number(v.toDouble(), 'f', c.decimals);
                }
                if (field.size() > c.length)
                    throw writerError(QStringLiteral("Číslo je dlhšie ako stĺpec %1.").arg(c.name));
                field = field.rightJustified(c.length, ' ');
                break;
            case FieldType::Date:
                field = v.isNull() ? QByteArray(8, ' ')
                                   : v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
                break;
            case FieldType::Logical:
                field = v.isNull() ? QByteArray("?") : QByteArray(v.toBool() ? "T" : "F");
                break;
            case FieldType::Memo: {
                const QByteArray text = v.isNull() ? QByteArray() : bytesOf(v);
                // An empty memo takes no block. Its zero or blank pointer cannot be mistaken for a
                // real one, as the header occupies at least block 0.
                if (text.isEmpty())
                    field =
                        format_ == Format::VisualFoxPro ? QByteArray(4, '\0') : QByteArray(10, ' ');
                else
                    field = memoBlock(text);
                break;
            }
        }
        record.append(field);
    }
    records_.append(record);
    ++rows_;
}

// Two columns give a header of 32 + 64 + 1 = 97 bytes, or 360 for Visual FoxPro. The record count
// includes the rows marked deleted.
QByteArray DbfWriter::dbf() const {
    const int fieldBytes = int(columns_.size()) * 32;
    // Visual FoxPro keeps a 263-byte backlink area after the terminator.
    const int headerLength = 32 + fieldBytes + 1 + (format_ == Format::VisualFoxPro ? 263 : 0);
    QByteArray out(headerLength, '\0');
    unsigned char version = 0x03;
    if (format_ == Format::FoxPro2) version = hasMemo() ? 0xF5 : 0x03;
    if (format_ == Format::VisualFoxPro) version = 0x30;
    out[0] = char(version);
    out[1] = char(126);  // last update: 2026-01-01
    out[2] = char(1);
    out[3] = char(1);
    putLe32(out, 4, quint32(rows_));
    putLe16(out, 8, quint32(headerLength));
    putLe16(out, 10, quint32(recordLength_));
    out[29] = char(0x64);  // code page mark: 852
    // Offsets count from the deletion flag at byte 0, so a first column 10 bytes wide puts the
    // second at 11.
    int offset = 1;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        const int at = 32 + int(i) * 32;
        // Ten characters at most leave a NUL from the zeroed header at the end of the 11-byte
        // name.
        const QByteArray name = c.name.toLatin1().left(10);
        for (int k = 0; k < name.size(); ++k) out[at + k] = name[k];
        out[at + 11] = char(c.type);
        putLe32(out, at + 12, quint32(offset));
        out[at + 16] = char(c.length);
        out[at + 17] = char(c.decimals);
        offset += c.length;
    }
    out[32 + fieldBytes] = '\x0D';
    out.append(records_);
    out.append('\x1A');
    return out;
}

void DbfWriter::write(const QString& path) const {
    const auto save = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            throw writerError(QStringLiteral("Súbor %1 nemožno zapísať.").arg(name));
    };
    save(path, dbf());
    if (hasMemo()) {
        const QFileInfo info(path);
        // The suffix must contain a letter and be wholly upper case to give ".FPT"; "Dbf" or a
        // suffix of digits gives ".fpt".
        const bool upper = info.suffix() == info.suffix().toUpper() && !info.suffix().isEmpty() &&
                           info.suffix() != info.suffix().toLower();
        save(info.path() + QLatin1Char('/') + info.completeBaseName() +
                 (upper ? QStringLiteral(".FPT") : QStringLiteral(".fpt")),
             fpt_);
    }
}

}  // namespace platform::dbf
