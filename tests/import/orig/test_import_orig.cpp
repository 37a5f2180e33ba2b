// The legacy database import on both engines: one legacy directory made by the DBF writer,
// imported and checked; the order of the file tests; a failure and a No that change nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include "core/settings/frmCESTA.h"
#include "import/ImportOrig.h"
#include "import/frmIMPORT_ORIG.h"
#include "platform/db/AppError.h"
#include "platform/dbf/DbfTable.h"
#include "platform/dbf/DbfWriter.h"
#include "platform/ui/Form.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/QStringPrinter.h"

namespace {

using platform::db::Connection;
using platform::dbf::DbfWriter;
using platform::dbf::FieldType;

using C = DbfWriter::Column;

// Passes the text on as raw bytes, so DOS letters such as \xA0 reach the writer unconverted. A
// null pointer gives Null, which differs from an empty string.
QVariant n(const char* text) {
    return text ? QVariant(QByteArray(text)) : QVariant();
}

// A legacy directory; regCislo is the REG_CISLO of the first decision (too long to fail step C).
void zapisAdresar(const QString& dir, const QByteArray& regCislo = "12/2001") {
    // The cells of each addRow below follow the order of these columns, so a column added here
    // needs a cell at the same place in every row.
    DbfWriter podn(DbfWriter::Format::DBase3,
                   {C{"ICO", FieldType::Character, 8}, C{"PRIEZ", FieldType::Character, 20},
                    C{"MENO", FieldType::Character, 20}, C{"TITUL", FieldType::Character, 10},
                    C{"FIRMA", FieldType::Character, 40}, C{"FOBEC", FieldType::Character, 20},
                    C{"FULICA", FieldType::Character, 20}, C{"PSC", FieldType::Character, 5},
                    C{"TELEFON", FieldType::Character, 15}, C{"POP_CIN", FieldType::Character, 40},
                    C{"OBEC", FieldType::Character, 20}, C{"ULICA", FieldType::Character, 20}});
    // Covers the conversion of entities: blanks around the surname to trim, and \xA0, the DOS "á",
    // in several fields.
    podn.addRow({n("111"), n("  Nov\xA0k "), n("Jozef"), n("Ing."), n("Prv\xA0"), n("Obec"),
                 n("cinn. bez"), n("01001"), n("0900"), n("pozn\xA0mka"), n("Trnava"),
                 n("Hlavn\xA0")});
    // Shares its ICO with the row above, so the import has to choose which of the two entities
    // gets the establishment of 111.
    podn.addRow({n("111"), n(""), n(""), n(""), n("Druh\xA0 s 111"), n(""), n(""), n(""), n(""),
                 n(""), n(""), n("")});
    podn.addRow({n("222"), n(""), n(""), n(""), n("Tretia"), n(""), n(""), n(""), n(""), n(""),
                 n(""), n("")});
    // The file names differ in case from one table to the next (PODN.DBF, prev.dbf, Ciselnik.dbf),
    // so the import must find them whatever their case.
    podn.write(QDir(dir).filePath("PODN.DBF"));

    // A vector and not a fixed list, because the fourteen time columns and the four after them are
    // appended in loops. Their order must match the cells that prevRow builds.
    std::vector<C> sp = {C{"ICO", FieldType::Character, 8},
                         C{"KOD_PREV", FieldType::Character, 7},
                         C{"OBEC", FieldType::Character, 20},
                         C{"ULICA", FieldType::Character, 25},
                         C{"PSC", FieldType::Character, 5},
                         C{"NAZOV", FieldType::Character, 30},
                         C{"VLASTNIK", FieldType::Character, 20},
                         C{"LIST_VLAST", FieldType::Character, 10},
                         C{"ZL", FieldType::Character, 10},
                         C{"KL", FieldType::Character, 10},
                         C{"ZDR_UST", FieldType::Character, 10},
                         C{"MF", FieldType::Character, 10},
                         C{"PREDMET", FieldType::Memo}};
    // Times are stored as numbers with two decimals, hours before the point and minutes after it.
    for (const char* cas : {"OD1", "DO1", "OD2", "DO2", "OD3", "DO3", "OD4", "DO4", "OD5", "DO5",
                            "OD6", "DO6", "OD7", "DO7"})
        sp.push_back(C{cas, FieldType::Numeric, 5, 2});
    for (const C& c :
         {C{"POZNAMKA", FieldType::Character, 20}, C{"TELEFON", FieldType::Character, 15},
          C{"OPERATOR", FieldType::Character, 10}, C{"DAT_ZMENY", FieldType::Date}})
        sp.push_back(c);
    DbfWriter prev(DbfWriter::Format::FoxPro2, sp, 64);
    // Adds one establishment. The arguments are the cells that differ between the rows; casy may
    // be short or empty, and the rest is filled with Null.
    const auto prevRow = [&](const char* ico, const char* kod, const char* ulica,
                             const char* predmet, QVariantList casy, const char* op) {
        QVariantList r{
            n(ico),   n(kod),   n("Trnava"), n(ulica), n("91701"), n("Potraviny"), n("Vlastn\xA1k"),
            n("LV1"), n("ZL1"), n(""),       n(""),    n(""),      n(predmet)};
        while (casy.size() < 14) casy << QVariant();
        // The times are appended one by one, so casy must hold exactly 14 by now or the last four
        // cells would slide under the wrong columns: 13 + 14 + 4 = 31 cells for 31 columns.
        r << casy << n("pozn") << n("033") << n(op) << QVariant(QDate(2001, 2, 3));
        prev.addRow(r);
    };
    // The times must arrive as 08:29, Null, Null, 08:30 and Null, since 0.00, 24.00 and 8.60 are
    // no times of day. The small "a000001" and "oc" are matched later by "A000001" in rozh.dbf and
    // "OC" in hesla.dbf, and the street holds the words that the street rule replaces.
    prevRow("111", "a000001", "x cinn. bez y", "obchod \x9F",
            {n("8.29"), n("0.00"), n("24.00"), n("8.3"), n("8.60")}, "oc");
    prevRow("999", "B000009", "", "", {}, "XX");  // orphan: no entity 999
    // The counterpart of the first row: the same words with a capital at the start must leave the
    // street alone, and here the operator is in capitals while hesla.dbf has "xx".
    prevRow("222", "B000002", "Cinn. bez", "", {n("23.59")}, "XX");
    prev.write(QDir(dir).filePath("prev.dbf"));

    // REG_CISLO is 12 wide here, two more than the register takes, so a value of 11 characters can
    // be written to the file and fail only on import.
    DbfWriter rozh(DbfWriter::Format::FoxPro2,
                   {C{"KOD_PREV", FieldType::Character, 7}, C{"DRUH_ROZH", FieldType::Character, 2},
                    C{"REG_CISLO", FieldType::Character, 12}, C{"REG_ROK", FieldType::Character, 4},
                    C{"DAT_ZIAD", FieldType::Date}, C{"DAT_ROZH", FieldType::Date},
                    C{"DAT_PLATN", FieldType::Date}, C{"PRERUSENIE", FieldType::Character, 20},
                    C{"OPERATOR", FieldType::Character, 10}, C{"DAT_ZMENY", FieldType::Date},
                    C{"POPLSPR", FieldType::Numeric, 10, 2},
                    C{"POPLMST", FieldType::Numeric, 10, 2}, C{"DAT_ZAPSPR", FieldType::Date},
                    C{"DAT_ZAPMST", FieldType::Date}, C{"DOVOD", FieldType::Memo}},
                   512);
    // The first record holds regCislo, which is why the failure test looks for record 1 in the
    // message. One fee is zero and must become Null, the other must arrive as 150.5.
    rozh.addRow({n("A000001"), n("01"), QVariant(regCislo), n("2001"), QDate(2001, 1, 5),
                 QDate(2001, 1, 9), QVariant(), n(""), n("OC"), QDate(2001, 1, 9), n("0.00"),
                 n("150.50"), QVariant(), QDate(2001, 1, 20), n("d\x93vod")});
    rozh.addRow({n("Z000009"), n("01"), n("x"), n("2001"), QVariant(), QVariant(), QVariant(),
                 n(""), n(""), QVariant(), n("5"), n("5"), QVariant(), QVariant(),
                 n("")});  // orphan
    // Has a negative fee and a Null one; both must end as Null in the register.
    rozh.addRow({n("B000002"), n("02"), n("7/2002"), n("2002"), QVariant(), QVariant(), QVariant(),
                 n(""), n("xx"), QVariant(), n("-5.00"), QVariant(), QVariant(), QVariant(),
                 n("")});
    rozh.write(QDir(dir).filePath("rozh.dbf"));

    DbfWriter ciselnik(DbfWriter::Format::DBase3,
                       {C{"KOD", FieldType::Character, 2}, C{"TEXT", FieldType::Character, 40}});
    ciselnik.addRow({n("01"), n("Povolenie")});
    // The literal is split because a hex escape takes in every hex digit that follows: in one
    // piece, the "e" of "enie" would become part of \xE7.
    ciselnik.addRow({n("02"), n("Zru\xE7"
                                "enie")});
    ciselnik.write(QDir(dir).filePath("Ciselnik.dbf"));

    DbfWriter hesla(DbfWriter::Format::DBase3,
                    {C{"MENOKOD", FieldType::Character, 5}, C{"MENO", FieldType::Character, 30}});
    // The apostrophe in the name would break a statement put together from text, so the operator's
    // name also tests how values reach the SQL.
    hesla.addRow({n("OC"), n("O'Connor J\xA0n")});
    hesla.addRow({n("xx"), n("Xaver")});
    hesla.write(QDir(dir).filePath("hesla.dbf"));
}

class ImportOrigTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // A skip in the base SetUp returns from that function only, so this one has to look for
        // itself before it goes on.
        if (IsSkipped()) return;
        zapisAdresar(dir_.path());
    }

    // The register as it was before an attempt: one row in each table.
    void naplnRegister() {
        Connection& c = *ConnGlob;
        // insert returns the new IDPODN, which the row in PREV needs; PREV in turn supplies the
        // key for ROZH, so the order of the inserts matters.
        const qint64 p =
            c.insert("INSERT INTO PODN (ICO, FIRMA) VALUES ('5', 'Pôvodná')", {}, "IDPODN");
        const qint64 v =
            c.insert("INSERT INTO PREV (IDPODN, KOD_PREV) VALUES (?, 'X1')", {p}, "IDPREV");
        // Uses a code that the legacy file has too, but with a template. After the import the
        // template must be gone, which shows that the row was replaced and not just given a new
        // text.
        c.execute("INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES ('01', 'Pôvodný', 'a.rtf')");
        c.execute("INSERT INTO ROZH (IDPREV, DRUH_ROZH) VALUES (?, '01')", {v});
    }

    // Gives each row as one text with its cells joined by "|", so a whole result can be compared
    // at once and a difference is readable in the failure.
    static QStringList vypis(const QString& sql) {
        QStringList out;
        const auto rs = ConnGlob->query(sql);
        for (const auto& row : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : row) {
                // Tested first, because a Null turned into text would look the same as an empty
                // string.
                if (v.isNull())
                    cells << QStringLiteral("<null>");
                else if (v.typeId() == QMetaType::QTime)
                    cells << v.toTime().toString("HH:mm");
                else if (v.typeId() == QMetaType::Double)
                    cells << QString::number(v.toDouble());
                else
                    cells << v.toString();
            }
            out << cells.join('|');
        }
        return out;
    }
    // A snapshot of all four tables for comparison before and after an attempt. Each query is
    // ordered, so the same content gives the same list.
    static QStringList register_() {
        return vypis("SELECT ICO, FIRMA FROM PODN ORDER BY IDPODN") +
               vypis("SELECT KOD_PREV FROM PREV ORDER BY IDPREV") +
               vypis("SELECT DRUH_ROZH FROM ROZH ORDER BY IDROZH") +
               vypis("SELECT KOD, TEXT, SABLONA FROM CISELNIK ORDER BY KOD");
    }

    // The tables handed to Importuj; every direct import here asks for all four.
    const QStringList vsetky_{"PODN", "PREV", "ROZH", "CISELNIK"};
    // Lives as long as the fixture, so each test gets its own directory, which is deleted
    // afterwards.
    QTemporaryDir dir_;
};

// Records what the import reports. Zaznam only overwrites posledne, and KoniecKroku stores it, so
// spracovane holds the last record number of each finished step.
struct Kroky : PriebehImportu {
    void ZaciatokKroku(const QString& info) override { kroky << info; }
    void PocetZaznamov(int n) override { pocty << n; }
    void Zaznam(int n) override { posledne = n; }
    void KoniecKroku() override { spracovane << posledne; }
    QStringList kroky;
    QList<int> pocty, spracovane;
    // Not reset between steps: a step that ended without a single Zaznam would store the number of
    // the step before it.
    int posledne = 0;
};

// The register starts with rows of its own, and the expected lists hold none of them, so the test
// covers the removal of old data as well as the copying.
TEST_P(ImportOrigTest, CopiesTheLegacyDirectoryIntoTheRegister) {
    naplnRegister();
    Kroky k;
    importorig::Importuj(*ConnGlob, dir_.path(), vsetky_, k);

    EXPECT_EQ(k.kroky,
              QStringList({QString::fromUtf8("Import pôvodných údajov podnikateľských subjektov"),
                           QString::fromUtf8("Import pôvodných údajov prevádzok"),
                           QString::fromUtf8("Import evidovaných rozhodnutí"),
                           QString::fromUtf8("Import číselníka rozhodnutí"),
                           QString::fromUtf8("Aktualizácia položiek")}));
    // Four counts for five steps: the last step, the update of items, reports neither a count nor
    // an end.
    EXPECT_EQ(k.pocty, QList<int>({3, 3, 3, 2}));
    EXPECT_EQ(k.spracovane, QList<int>({3, 3, 3, 2}));  // orphans are counted too

    // ICO keeps its padding to eight characters while the names lose their blanks. FULICA stays
    // "cinn. bez", since the street rule is for establishments and not for entities.
    EXPECT_EQ(vypis("SELECT ICO, PRIEZ, MENO, TITUL, FIRMA, FULICA, POZN, ULICA, VLASTNY, STAV "
                    "FROM PODN ORDER BY IDPODN"),
              QStringList({QString::fromUtf8(
                               "111     |Novák|Jozef|Ing.|Prvá|cinn. bez|poznámka|Hlavná|true|1"),
                           QString::fromUtf8("111     ||||Druhá s 111||||true|1"),
                           "222     ||||Tretia||||true|1"}));
    // The first of two entities with the same IČO gets the establishment.
    EXPECT_EQ(
        vypis("SELECT v.KOD_PREV, p.FIRMA, v.ULICA, v.PREDMET, v.VLASTNIK, v.OD1, v.DO1, v.OD2, "
              "v.DO2, v.OD3, v.OPERATOR, v.DAT_ZMENY, v.VLASTNY, v.STAV, v.POZNCAS "
              "FROM PREV v JOIN PODN p ON p.IDPODN = v.IDPODN ORDER BY v.IDPREV"),
        QStringList(
            {QString::fromUtf8("a000001|Prvá|činnosť bez prevádzky|obchod č|Vlastník|08:29|"
                               "<null>|<null>|08:30|<null>|O'Connor Ján|2001-02-03|false|1|<null>"),
             QString::fromUtf8("B000002|Tretia|Cinn. bez||Vlastník|23:59|<null>|<null>|"
                               "<null>|<null>|Xaver|2001-02-03|true|1|<null>")}));
    // "A000001" finds "a000001"; fees of 0, below 0 or blank are no value.
    EXPECT_EQ(
        vypis("SELECT v.KOD_PREV, r.DRUH_ROZH, r.REG_CISLO, r.DAT_ZIAD, r.DAT_PLATN, r.OPERATOR, "
              "r.POPLSPR, r.POPLMST, r.DAT_ZAPMST, r.DOVOD FROM ROZH r JOIN PREV v ON "
              "v.IDPREV = r.IDPREV ORDER BY r.IDROZH"),
        QStringList(
            {QString::fromUtf8("a000001|01|12/2001|2001-01-05|<null>|O'Connor Ján|<null>|150.5|"
                               "2001-01-20|dôvod"),
             "B000002|02|7/2002|<null>|<null>|Xaver|<null>|<null>|<null>|"}));
    // SABLONA is an empty string in both rows; a Null would be printed as <null>.
    EXPECT_EQ(vypis("SELECT KOD, TEXT, SABLONA FROM CISELNIK ORDER BY KOD"),
              QStringList({"01|Povolenie|", QString::fromUtf8("02|Zrušenie|")}));
}

// The value of 11 characters passes through the file but not into the register, so the import
// breaks off in its third step, when entities and establishments have already been handled.
TEST_P(ImportOrigTest, AFailureInStepCChangesNothing) {
    naplnRegister();
    const QStringList pred = register_();
    // Writes the whole directory again over the one from SetUp; only the first REG_CISLO differs.
    zapisAdresar(dir_.path(), "12345678901");  // REG_CISLO holds 10 characters
    Kroky k;
    try {
        importorig::Importuj(*ConnGlob, dir_.path(), vsetky_, k);
        // Reached only if Importuj did not throw; without it a successful import would leave the
        // checks in the handler unused.
        ADD_FAILURE() << "the import went through";
    } catch (const platform::AppError& e) {
        // The file is named as it is on disk.
        for (const char* slovo : {"REG_CISLO", "ROZH", "1. záznamu", "súboru rozh.dbf"})
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(slovo)))
                << e.description().toStdString();
    }
    EXPECT_EQ(k.kroky.size(), 3);  // it failed in step C
    // The steps for PODN and PREV had already run, so the snapshots can only be equal if their
    // work was undone as well.
    EXPECT_EQ(register_(), pred);
}

// The header claims one record fewer than the file holds. The import has to refuse such a file, as
// it would otherwise leave out the last decision without a word.
TEST_P(ImportOrigTest, AHeaderThatCountsTooFewRowsChangesNothing) {
    naplnRegister();
    const QStringList pred = register_();
    zapisAdresar(dir_.path());
    // Takes the path from a search of the directory, so the test does not depend on the case of
    // the name on disk.
    const QString rozh = platform::dbf::findFile(dir_.path(), QStringLiteral("rozh.dbf"));
    QFile f(rozh);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // In a DBF header the record count is a 32-bit number at bytes 4 to 7, lowest byte first. As
    // the lowest byte is above zero, taking one off it needs no borrow: 3 records become 2.
    ASSERT_GT(bytes[4], 0);
    bytes[4] = char(bytes[4] - 1);
    // readAll has left the position at the end; without the seek the bytes would be appended and
    // the old header kept.
    f.seek(0);
    f.write(bytes);
    // Must come before the import, because the changed bytes may still be in the buffer of the
    // open file.
    f.close();
    Kroky k;
    try {
        importorig::Importuj(*ConnGlob, dir_.path(), vsetky_, k);
        ADD_FAILURE() << "the import went through";
    } catch (const platform::AppError& e) {
        EXPECT_TRUE(e.description().contains(QString::fromUtf8("viac záznamov")))
            << e.description().toStdString();
    }
    // The file is refused before the first step is announced, unlike the failure in step C, where
    // three steps had been reported.
    EXPECT_TRUE(k.kroky.empty());
    EXPECT_EQ(register_(), pred);
}

// Drives the window twice: the first run is broken off at the second question and must change
// nothing, the second runs to its end in the same window.
TEST_P(ImportOrigTest, YesThenNoDeletesNothingAndAFullRunThroughTheWindow) {
    testing_support::AppEnv env;
    PouzPrava = "S";
    naplnRegister();
    const QStringList pred = register_();
    // The picker is modal: choose the directory once it is open.
    const auto zvolAdresar = [&] {
        // Has to be set before the click on cmdImport, which does not return while the picker is
        // open. The timer fires in the picker's own event loop, fills in the path and closes it.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<frmCESTA*>(platform::ui::FormRegistry::find("frmCESTA"));
            // Ends only this callback when it fails, not the test around it.
            ASSERT_NE(picker, nullptr);
            picker->txtCesta->setText(dir_.path());
            picker->cmdUlozit->click();
        });
    };

    auto* okno = new frmIMPORT_ORIG();
    okno->load();
    okno->show();
    zvolAdresar();
    // The answers are taken in the order of the questions: Yes for the entities, No for the
    // establishments. The third text in the list is the notice that ends the attempt.
    env.messages.answer(platform::ui::MsgResult::Yes);
    env.messages.answer(platform::ui::MsgResult::No);
    okno->cmdImport->click();
    EXPECT_EQ(
        env.messages.texts(),
        QStringList({QString::fromUtf8(
                         "Odstrániť záznamy v tabuľke podnikateľských subjektov novej databázy?"),
                     QString::fromUtf8("Odstrániť záznamy v tabuľke prevádzok novej databázy?"),
                     QString::fromUtf8(
                         "Pred importom musíte odstrániť údaje v novej databáze aplikácie!")}));
    // The entities are still there although their removal was agreed to, so nothing may be deleted
    // before all the questions are answered.
    EXPECT_EQ(register_(), pred);
    // The same window is used for the second run, so the button must work again after a refusal.
    EXPECT_TRUE(okno->cmdImport->isEnabled());
    // The window stores the directory with a slash at its end, while the picker was given the path
    // without one.
    EXPECT_EQ(okno->txtOrigDB->text(), dir_.path() + "/");

    // Drops the three texts of the first run, so the count below covers only the second.
    env.messages.clear();
    // The picker opens again on each click, and the timer fires only once.
    zvolAdresar();
    for (int i = 0; i < 4; ++i) env.messages.answer(platform::ui::MsgResult::Yes);
    okno->cmdImport->click();
    // Four questions, one for each table, and the closing message.
    EXPECT_EQ(env.messages.texts().size(), 5);
    EXPECT_EQ(env.messages.lastText(), QString::fromUtf8("Import údajov ukončený"));
    EXPECT_TRUE(okno->isUnloaded());
    // Two of the three legacy establishments: the one of the unknown entity 999 is left out, and
    // the old X1 has been removed.
    EXPECT_EQ(vypis("SELECT COUNT(*) FROM PREV"), QStringList({"2"}));
    // Carries out the pending deletion of the window now, while env still exists; no event loop
    // runs after this point in the test to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OZAR_ON_BOTH_ENGINES(ImportOrigTest);

// One message names one file, the first that is missing in the fixed order. With PODN.DBF and
// Prev.Fpt both gone, PODN.DBF is named; with Prev.Fpt and rozh.fpt gone, it is PREV.FPT. A
// complete directory gives an empty message.
TEST(ImportOrigSubory, TheFilesAreTestedInOrder) {
    const QStringList vsetky = {"PODN.DBF", "prev.dbf",     "Prev.Fpt", "rozh.dbf",
                                "rozh.fpt", "ciselnik.dbf", "hesla.dbf"};
    const struct {
        // The names must be spelled exactly as in vsetky, because contains compares case; a
        // different spelling would leave the file in place.
        QStringList chybaju;
        const char* sprava;
    } pripady[] = {
        {{}, ""},
        {{"hesla.dbf"}, "V zadanom adresári pôvodne databázy chýba súbor HESLA.DBF!"},
        {{"PODN.DBF", "Prev.Fpt"}, "V zadanom adresári pôvodne databázy chýba súbor PODN.DBF!"},
        {{"Prev.Fpt", "rozh.fpt"}, "V zadanom adresári pôvodne databázy chýba súbor PREV.FPT!"},
    };
    for (const auto& p : pripady) {
        // A new directory for each case, so no file from the case before can hide one that should
        // be missing.
        QTemporaryDir dir;
        for (const QString& s : vsetky) {
            if (p.chybaju.contains(s)) continue;
            // Opening for writing creates the file and leaves it empty, which is enough here
            // because only its presence is tested.
            QFile f(dir.filePath(s));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(importorig::ChybajuciSubor(dir.path()), QString::fromUtf8(p.sprava));
    }
}

}  // namespace
