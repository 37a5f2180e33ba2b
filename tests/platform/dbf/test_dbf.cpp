// The DBF/FPT reader on files that the writer makes in each test, well-formed and damaged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/db/AppError.h"
#include "platform/dbf/DbfTable.h"
#include "platform/dbf/DbfWriter.h"

using platform::AppError;
using platform::dbf::DbfWriter;
using platform::dbf::Decimal;
using platform::dbf::FieldType;
using platform::dbf::Table;

namespace {

using Format = DbfWriter::Format;

// Builds one table of four records that the tests share, with each column type, a null in several
// of them and one deleted record. The deleted record stands third, so live rows 0, 1 and 2 are
// records 1, 2 and 4 of the file; tests that patch bytes or check numbers depend on that order.
DbfWriter vzorka(Format format, int blockSize) {
    DbfWriter w(format,
                {{"NAZOV", FieldType::Character, 10},
                 {"CAS", FieldType::Numeric, 5, 2},
                 {"SUMA", FieldType::Float, 8, 2},
                 {"DATUM", FieldType::Date},
                 {"AKTIV", FieldType::Logical},
                 {"POZN", FieldType::Memo}},
                blockSize);
    // Bytes 0x9F and 0xA0 lie outside ASCII and must come back as they are, since the reader hands
    // out raw bytes. SUMA is given as a double here, so its two decimals turn 12.5 into "12.50".
    w.addRow({QByteArray("prv\x9F"), QByteArray("8.29"), 12.5, QDate(2001, 2, 3), true,
              QByteArray("pozn\xA0mka")});
    // Asterisks stand for a number too wide for its column. The 700-byte memo is longer than one
    // block at either block size, so its text has to be gathered across block borders.
    w.addRow({QByteArray("druhy"), QByteArray("8.3"), QByteArray("****"), QVariant(), QVariant(),
              QByteArray(700, 'x')});
    // The last argument marks the record deleted.
    w.addRow({QByteArray("zmazany"), QByteArray("1.00"), QVariant(), QVariant(), false,
              QByteArray("zmazana")},
             true);
    w.addRow(
        {QByteArray(""), QVariant(), QByteArray("-3.50"), QDate(1999, 12, 31), false, QVariant()});
    return w;
}

// Gives a null its own mark, so that an expected null can't be mistaken for a number whose text is
// empty.
QString dec(const QVariant& v) {
    return v.isNull() ? QStringLiteral("<null>") : QString::fromLatin1(v.value<Decimal>().text);
}

class DbfTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir_.filePath(name); }
    // A failed ASSERT here leaves only this helper, and the calling test runs on. An existing file
    // of the same name is replaced, and the QFile flushes its bytes when it goes out of scope.
    void writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Removed with its content after each test, so tests can reuse names such as t.dbf.
    QTemporaryDir dir_;
};

TEST_F(DbfTest, ReadsEveryTypeInEachFormatAndBlockSize) {
    // The same expectations hold for all four pairs: neither the format nor the block size may
    // show in the values read.
    for (const auto& [format, blockSize] :
         {std::pair{Format::FoxPro2, 64}, std::pair{Format::FoxPro2, 512},
          std::pair{Format::VisualFoxPro, 64}, std::pair{Format::VisualFoxPro, 512}}) {
        SCOPED_TRACE(blockSize);
        vzorka(format, blockSize).write(file("t.dbf"));
        const Table t = Table::open(file("t.dbf"));
        ASSERT_EQ(t.recordCount(), 3);    // the deleted row is neither read nor counted
        EXPECT_EQ(t.recordNumber(2), 4);  // the file's own numbering counts it
        // Character values keep the padding to the column's width: four bytes and six blanks make
        // 10. The lower-case name also shows that columns are found without regard to case.
        EXPECT_EQ(t.value(0, "nazov").toByteArray(), QByteArray("prv\x9F      "));
        EXPECT_EQ(t.value(1, "NAZOV").toByteArray(), QByteArray("druhy     "));
        EXPECT_EQ(dec(t.value(0, "CAS")), "8.29");
        EXPECT_EQ(dec(t.value(1, "CAS")), "8.3");
        EXPECT_EQ(dec(t.value(2, "CAS")), "<null>");
        EXPECT_EQ(dec(t.value(0, "SUMA")), "12.50");
        EXPECT_EQ(dec(t.value(1, "SUMA")), "<null>");  // "****": overflow
        EXPECT_EQ(dec(t.value(2, "SUMA")), "-3.50");
        EXPECT_EQ(t.value(0, "DATUM").toDate(), QDate(2001, 2, 3));
        EXPECT_TRUE(t.value(1, "DATUM").isNull());
        EXPECT_EQ(t.value(0, "AKTIV"), QVariant(true));
        EXPECT_TRUE(t.value(1, "AKTIV").isNull());
        EXPECT_EQ(t.value(2, "AKTIV"), QVariant(false));
        EXPECT_EQ(t.value(0, "POZN").toByteArray(), QByteArray("pozn\xA0mka"));
        // The second memo lies in block 2 with 512-byte blocks and spans eleven 64-byte blocks.
        EXPECT_EQ(t.value(1, "POZN").toByteArray(), QByteArray(700, 'x'));
        // This memo was written as null. toByteArray() makes null and empty alike, so the check
        // holds for either.
        EXPECT_EQ(t.value(2, "POZN").toByteArray(), QByteArray(""));
    }
}

TEST_F(DbfTest, FindsFilesWithoutRegardToCase) {
    vzorka(Format::FoxPro2, 64).write(file("PODN.DBF"));
    EXPECT_TRUE(QFile::exists(file("PODN.FPT")));
    // The search is for the lower-case name, but the path returned carries the name as it stands
    // on the disk.
    const QString found = platform::dbf::findFile(dir_.path(), "podn.dbf");
    ASSERT_EQ(found, file("PODN.DBF"));
    const Table t = Table::open(found);  // the memo file is found the same way
    EXPECT_EQ(t.value(1, "POZN").toByteArray().size(), 700);
    // No match gives an empty string, not an exception.
    EXPECT_TRUE(platform::dbf::findFile(dir_.path(), "prev.dbf").isEmpty());
}

TEST_F(DbfTest, OrdersTheOfficeRowsStablyAndDropsBlankKeys) {
    DbfWriter w(Format::DBase3, {{"ICO", FieldType::Character, 8},
                                 {"KOD_PREV", FieldType::Character, 7},
                                 {"N", FieldType::Numeric, 3}});
    // Rows 1 and 5 have equal keys, and so do 0 and 4; only a stable sort keeps each pair in file
    // order. Rows 2 and 6 have a blank ICO, once as spaces and once as an empty value.
    const char* rows[][2] = {{"200", "B"}, {"100", "B"}, {"  ", "A"}, {"100", "A"},
                             {"200", "B"}, {"100", "B"}, {"", "A"}};
    int n = 0;
    for (const auto& r : rows) w.addRow({QByteArray(r[0]), QByteArray(r[1]), n++});
    // With the lowest ICO, this record would come first if deleted records were read.
    w.addRow({QByteArray("050"), QByteArray("A"), 99}, true);
    w.write(file("zo.dbf"));
    const Table t = Table::open(file("zo.dbf"));
    QStringList order;
    // Ordered by ICO and then KOD_PREV: 100/A is row 3, 100/B rows 1 and 5, 200/B rows 0 and 4.
    // Column N holds the row's place in the input, which makes the order visible.
    for (int r : t.nonBlankSorted(0, 0, 1)) order << dec(t.value(r, 2));
    EXPECT_EQ(order, QStringList({"3", "1", "5", "0", "4"}));
}

TEST_F(DbfTest, DamagedFilesAreClearErrors) {
    // Reads every value after opening, because damage in a memo may show only when that memo is
    // read. A missing error is recorded without ending the test, so the later cases still run.
    const auto expectError = [&](const QString& name, const char* fragment) {
        try {
            const Table t = Table::open(file(name));
            for (int r = 0; r < t.recordCount(); ++r)
                for (int f = 0; f < static_cast<int>(t.fields().size()); ++f) t.value(r, f);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), platform::dbf::DBF_E_FILE);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(fragment)))
                << e.description().toStdString();
        }
    };
    // Only the bytes of this table are used. Each case damages its own copy and writes table and
    // memo file under one base name, since the reader looks for the memo file by the table's name.
    DbfWriter good = vzorka(Format::FoxPro2, 64);
    const QByteArray dbf = good.dbf();
    const QByteArray fpt = good.fpt();

    // A record takes 1 + 10 + 5 + 8 + 8 + 1 + 10 = 43 bytes. Cutting 40 removes the end mark and
    // 39 bytes of the last record, so the header promises more than the file holds.
    writeBytes("truncated.dbf", dbf.left(dbf.size() - 40));
    writeBytes("truncated.fpt", fpt);
    expectError("truncated.dbf", "neúplný");

    // Less than the 32 bytes of the fixed header.
    writeBytes("short.dbf", dbf.left(20));
    expectError("short.dbf", "krátky");

    // The first record's memo pointer (10 ASCII digits at the record's end) past the file.
    const int headerLength =
        static_cast<unsigned char>(dbf[8]) | (static_cast<unsigned char>(dbf[9]) << 8);
    // Both lengths are little-endian. The casts matter where char is signed: a header for six
    // columns takes 32 + 6 * 32 + 1 = 225 bytes, and its low byte 0xE1 would otherwise turn
    // negative.
    const int recordLength =
        static_cast<unsigned char>(dbf[10]) | (static_cast<unsigned char>(dbf[11]) << 8);
    QByteArray farMemo = dbf;
    // The replacement is exactly 10 characters long, so nothing after it shifts.
    farMemo.replace(headerLength + recordLength - 10, 10, QByteArray("    999999"));
    writeBytes("far.dbf", farMemo);
    writeBytes("far.fpt", fpt);
    expectError("far.dbf", "za koncom");
    // The same in the fourth record, after the deleted third: the file's own number is named.
    QByteArray farAfterDeleted = dbf;
    // For the reader this is row 2, yet the message must say 4.
    farAfterDeleted.replace(headerLength + 4 * recordLength - 10, 10, QByteArray("    999999"));
    writeBytes("far4.dbf", farAfterDeleted);
    writeBytes("far4.fpt", fpt);
    expectError("far4.dbf", "v 4. zázname");

    // A header that counts fewer records than the file holds would lose the rest: refused, while
    // the end-of-file mark and a partial last record are normal.
    QByteArray fewer = dbf;
    // Byte 4 is the low byte of the record count: 4 becomes 3 while four records follow.
    fewer[4] = char(dbf[4] - 1);
    writeBytes("fewer.dbf", fewer);
    writeBytes("fewer.fpt", fpt);
    expectError("fewer.dbf", "viac záznamov");
    // The cases below cut off the last byte and rely on it being the end mark.
    ASSERT_TRUE(dbf.endsWith('\x1A'));
    for (const QByteArray& chvost :
         {QByteArray(), QByteArray("\x1A"), QByteArray(recordLength - 1, ' '),
          QByteArray(recordLength - 1, ' ') + '\x1A'}) {
        // The longest tail, 42 blanks and the mark, is as long as a whole record, but its final
        // mark keeps it from counting as one. The 43 blanks of the next case have no mark and are
        // refused.
        writeBytes("tail.dbf", dbf.left(dbf.size() - 1) + chvost);
        writeBytes("tail.fpt", fpt);
        EXPECT_EQ(Table::open(file("tail.dbf")).recordCount(), 3) << chvost.size();
    }
    QByteArray wholeMore = dbf.left(dbf.size() - 1) + QByteArray(recordLength, ' ');
    writeBytes("more.dbf", wholeMore);
    writeBytes("more.fpt", fpt);
    expectError("more.dbf", "viac záznamov");

    // An absurd memo length in the first memo block must not be allocated.
    QByteArray hugeMemo = fpt;
    // The pointer is right-aligned text, so it is trimmed before it is read as a number.
    const int block =
        QByteArray(dbf.constData() + headerLength + recordLength - 10, 10).trimmed().toInt();
    // A memo block starts with a 4-byte type and a 4-byte big-endian length. Setting the top byte
    // turns the length 8 into 0x7F000008, about 2 GB, which is still positive as a signed number.
    hugeMemo[block * 64 + 4] = char(0x7f);
    writeBytes("huge.dbf", dbf);
    writeBytes("huge.fpt", hugeMemo);
    expectError("huge.dbf", "dĺžku");

    QByteArray unknownType = dbf;
    // 32 bytes of header, 32 for the first column's descriptor, then the type at offset 11 of the
    // second.
    unknownType[32 + 32 + 11] = 'Q';  // the second column, CAS
    writeBytes("type.dbf", unknownType);
    writeBytes("type.fpt", fpt);
    expectError("type.dbf", "CAS");

    // No memo file is written, and the message must name the one that was looked for.
    writeBytes("nomemo.dbf", dbf);
    expectError("nomemo.dbf", "nomemo.fpt");

    QByteArray badBlock = fpt;
    // Bytes 6 and 7 of the memo header hold the block size; with zero, every pointer would lead to
    // offset 0.
    badBlock[6] = badBlock[7] = 0;
    writeBytes("block.dbf", dbf);
    writeBytes("block.fpt", badBlock);
    expectError("block.dbf", "nulová");

    QDir(dir_.path()).mkdir("dir.dbf");
    expectError("dir.dbf", "obyčajný");
    // Opening a FIFO for reading waits for a writer, so the reader has to look at the kind of file
    // first, or this test would hang.
    ASSERT_EQ(mkfifo(file("fifo.dbf").toLocal8Bit().constData(), 0600), 0);
    expectError("fifo.dbf", "obyčajný");
    expectError("missing.dbf", "neexistuje");

    writeBytes("ok.dbf", dbf);
    writeBytes("ok.fpt", fpt);
    try {
        // The files are undamaged here; only the demand for a column the table doesn't have fails,
        // and the message names it.
        Table::open(file("ok.dbf")).requireField("FPSC");
        ADD_FAILURE() << "missing column accepted";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.description().contains("FPSC"));
    }
}

TEST_F(DbfTest, ReadingChangesNothing) {
    vzorka(Format::VisualFoxPro, 64).write(file("t.dbf"));
    QFile before(file("t.dbf"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    // With write permission taken away, opening must still succeed, so the reader can't ask for
    // write access.
    ASSERT_EQ(chmod(file("t.dbf").toLocal8Bit().constData(), 0400), 0);
    {
        const Table t = Table::open(file("t.dbf"));
        EXPECT_EQ(t.recordCount(), 3);
    }
    // Reopening starts from the first byte again, so the whole file is compared.
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), bytes);
}

}  // namespace
