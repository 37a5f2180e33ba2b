/*
 * Writes workbooks with XlsxWriter into a temporary directory and checks both the stored cells and
 * the files left on the disk. readCells opens the finished package with readZip and collects the
 * first sheet's cells by reference, so types, values and styles are compared as they stand in the
 * XML. The file appears under its name only after close, so each test closes the writer before
 * reading, and rows must be written in ascending order. The failure tests check that an abandoned
 * or broken writer leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/db/AppError.h"
#include "platform/office/XlsxWriter.h"
#include "platform/office/ZipPackage.h"

using platform::office::XlsxWriter;

namespace {

struct Cell {
    QString type;   // t attribute: "inlineStr", "b", "" (number) ...
    QString value;  // <v> or the inline text
    QString style;  // s attribute
};

// The cells of the first worksheet by reference ("A1"), read back from the package's XML.
QMap<QString, Cell> readCells(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray sheet;
    for (const auto& e : platform::office::readZip(f.readAll()))
        if (e.name == QLatin1String("xl/worksheets/sheet1.xml")) sheet = e.data;
    EXPECT_FALSE(sheet.isEmpty());
    QMap<QString, Cell> cells;
    QXmlStreamReader xml(sheet);
    // Carries the reference from the cell's start tag to the value elements inside it.
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value("r").toString();
            cells[ref] = Cell{xml.attributes().value("t").toString(), QString(),
                              xml.attributes().value("s").toString()};
        } else if (xml.isStartElement() &&
                   (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t"))) {
            // Appends, because an inline text may be split over several text elements.
            cells[ref].value += xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return cells;
}

}  // namespace

TEST(XlsxWriter, WritesTypedCellsThatReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xlsx");
    XlsxWriter w(path);
    // The result tells whether the text had to be cut; this one fits.
    EXPECT_FALSE(w.writeText(0, 0, QStringLiteral("Obchodné meno"), true));
    w.writeText(1, 0, QStringLiteral("00123456"));
    // Looks like a formula but must be stored as text.
    w.writeText(1, 1, QStringLiteral("=1+1"));
    // U+0014 can't stand in XML and is written as _x0014_. The literal "_x0041_" would be read as
    // an escape for "A", so its first underscore is escaped as _x005F_.
    w.writeText(1, 2, QStringLiteral("Šaľa ") + QChar(0x14) + QStringLiteral("x_x0041_"));
    w.writeNumber(1, 3, 100.5);
    w.writeBoolean(1, 4, false);
    w.writeDate(1, 5, QDate(2003, 12, 31));
    w.writeTime(1, 6, QTime(8, 30));
    w.writeDateTime(1, 7, QDateTime(QDate(1900, 3, 1), QTime(12, 0)));
    EXPECT_FALSE(QFile::exists(path));  // nothing before close
    w.close();

    // Only the owner may have access to the finished file.
    EXPECT_EQ(QFile::permissions(path) &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // No temporary file remains beside it, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.xlsx"});

    const auto cells = readCells(path);
    EXPECT_EQ(cells["A1"].value, "Obchodné meno");
    EXPECT_FALSE(cells["A1"].style.isEmpty());  // bold
    EXPECT_EQ(cells["A2"].type, "inlineStr");
    EXPECT_EQ(cells["A2"].value, "00123456");
    EXPECT_EQ(cells["B2"].type, "inlineStr");
    EXPECT_EQ(cells["B2"].value, "=1+1");
    // Control characters come out escaped; a literal escape-like text is itself escaped.
    EXPECT_EQ(cells["C2"].value, QStringLiteral("Šaľa _x0014_x_x005F_x0041_"));
    EXPECT_EQ(cells["D2"].value, "100.5");
    EXPECT_EQ(cells["E2"].type, "b");
    EXPECT_EQ(cells["E2"].value, "0");
    // A date is stored as a count of days, where 1 is January 1, 1900. Only the style shows the
    // number as a date, so the style is checked too.
    EXPECT_EQ(cells["F2"].value, "37986");
    EXPECT_FALSE(cells["F2"].style.isEmpty());
    EXPECT_DOUBLE_EQ(cells["G2"].value.toDouble(), 8.5 / 24);
    // The count includes a February 29, 1900 that never was, so March 1 is day 61; noon adds one
    // half.
    EXPECT_DOUBLE_EQ(cells["H2"].value.toDouble(), 61.5);
}

TEST(XlsxWriter, CutsOverlongTextAndLeavesNoFileOnFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("b.xlsx");
    {
        XlsxWriter w(path);
        // A cell holds at most 32767 characters, so 40000 are cut, and the result says so.
        EXPECT_TRUE(w.writeText(0, 0, QString(40000, QLatin1Char('x'))));
        w.writeText(5, 0, QStringLiteral("later row"));
        // Constant memory: an earlier row can no longer be written.
        EXPECT_THROW(w.writeNumber(1, 0, 1), platform::AppError);
        // The failed write also closes the writer, so no partial workbook can be finished
        // afterwards.
        EXPECT_FALSE(w.isOpen());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    {
        XlsxWriter w(path);
        w.writeText(0, 0, QStringLiteral("x"));
    }  // dropped unfinished
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A missing directory is reported by the constructor, before any cell is written.
    EXPECT_THROW(XlsxWriter(dir.filePath("missing/c.xlsx")), platform::AppError);

    XlsxWriter w(path);
    // The emoji takes two UTF-16 units, numbers 32767 and 32768. A cut at the limit of 32767 would
    // keep half of it, so the text ends one unit earlier.
    EXPECT_TRUE(w.writeText(0, 0, QString(32766, QLatin1Char('y')) + QStringLiteral("😀z")));
    w.close();
    EXPECT_EQ(readCells(path)["A1"].value.size(), 32766);  // the emoji is not halved
}
