/*
 * Checks how a report definition travels between a TLAC row and a text file of ten tagged lines.
 * The plain tests take the two halves apart: a row becomes ten values, the values become bytes,
 * and bytes become values again by line position. The database tests join the halves through
 * export and import, then run the original and the imported report to compare the rows they
 * select. Failures are checked on both sides, since a refused export must leave the target file as
 * it was and a refused import must add no row. File dialogs are answered in advance, so the path
 * has to be queued before the call that opens one.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include "core/catalogue/Katalog.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"
#include "reports/Registracia.h"
#include "reports/definitions/Definicia.h"
#include "reports/files/SuborZostavy.h"
#include "reports/list/frmTLAC.h"
#include "reports/sql/VyzvyZostavy.h"
#include "reports/sql/Zostava.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using namespace zostavy;

namespace {

// Builds a designer row whose columns hold items split by | and fields split by ^. The last layout
// item carries a twelfth field, which the export has to drop, and the columns not set here must
// come out as empty values.
RiadokZostavy navrh() {
    RiadokZostavy r;
    r.Nazov = QStringLiteral("Obce");
    r.Zaklad = QStringLiteral("PorCislo AS PC, PODN.ICO AS ST0001");
    r.Tabulka = QStringLiteral(" PODN");
    r.Kriterium = QStringLiteral("PS^PODN.FOBEC^= 'X'|PR^PREV.STAV^= '1'");
    r.Triedenie = QStringLiteral("PS^PODN.FIRMA^ASC|PS^PODN.ICO^DESC");
    r.Rozmiestnenie = QStringLiteral(
        "PorCislo^PC^Č.^PC^1^1^0^0^500^N^Č.|PODN.ICO^ST0001^IČO^PS^1^2^0^500^1000^B^IČO^navyše");
    r.Parametre = QStringLiteral("15100|0|True");
    r.Uprava = true;
    return r;
}

// Ends each line, the last one included, with the given terminator, so one list can be fed to the
// reader in several line-ending styles.
QByteArray riadky(const QStringList& l, const char* koniec = "\r\n") {
    QByteArray out;
    for (const QString& s : l) out += s.toUtf8() + koniec;
    return out;
}

// The value starts right after the four-character tag, so the space in "FRO: PODN" belongs to the
// value and must survive reading.
QStringList desat() {
    return {"NAZ:Obce",  "POP:", "ZAH:Z", "POD:P", "SEL:S",
            "FRO: PODN", "WHE:", "ORD:",  "ROZ:",  "PAR:10200"};
}

}  // namespace

TEST(SuborZostavy, WritesTenValuesOfADesignerReport) {
    // Designer items become plain SQL: PS^PODN.FOBEC^= 'X' loses its first field and turns into
    // (PODN.FOBEC = 'X'), conditions are joined by AND and sort items by commas. In the layout,
    // fields three to six are blanked but keep their separators, so later fields hold their
    // positions. Of 15100|0|True only the first part is written.
    const QStringList h = HodnotyTlz(navrh());
    EXPECT_EQ(
        h, QStringList({"Obce", "", "", "", "PorCislo AS PC, PODN.ICO AS ST0001", " PODN",
                        "(PODN.FOBEC = 'X') AND (PREV.STAV = '1')", "PODN.FIRMA ASC, PODN.ICO DESC",
                        "PorCislo^PC^^^^^0^0^500^N^Č.|PODN.ICO^ST0001^^^^^0^500^1000^B^IČO",
                        "15100"}));

    // Without Uprava set, the criterion is already SQL and is not split into items. Line breaks
    // still have to go, because one value must fit on one line; a \r\n pair gives one space, not
    // two.
    RiadokZostavy imp;
    imp.Kriterium = QStringLiteral("PODN.FOBEC = 'X'\r\nOR PODN.FOBEC = 'Y'");
    imp.Popis = QStringLiteral("a\nb\rc");
    const QStringList hi = HodnotyTlz(imp);
    EXPECT_EQ(hi[1], "a b c");
    EXPECT_EQ(hi[6], "PODN.FOBEC = 'X' OR PODN.FOBEC = 'Y'");
    EXPECT_EQ(hi[9], "");  // Null Parametre: a bare tag

    // Malformed columns are refused before anything is written.
    for (const auto& zmen : std::vector<std::function<void(RiadokZostavy&)>>{
             [](RiadokZostavy& r) { r.Kriterium = QStringLiteral("PS^PODN.FOBEC"); },
             [](RiadokZostavy& r) { r.Triedenie = QStringLiteral("PS^PODN.ICO"); },
             [](RiadokZostavy& r) { r.Rozmiestnenie = r.Rozmiestnenie.toString() + "|"; },
             [](RiadokZostavy& r) { r.Parametre = QString(""); }}) {
        // A fresh valid row for each case ties the exception to the one changed column: a
        // condition or sort item with two fields instead of three, an empty layout item after a
        // trailing |, or a Parametre that is empty.
        RiadokZostavy r = navrh();
        zmen(r);
        EXPECT_THROW(HodnotyTlz(r), platform::AppError);
    }

    const QByteArray bajty = ZapisTlz(h);
    EXPECT_TRUE(bajty.startsWith("NAZ:Obce\r\nPOP:\r\nZAH:\r\nPOD:\r\nSEL:"));
    EXPECT_TRUE(bajty.endsWith("PAR:15100\r\n"));
    // Ten terminators for ten values show that empty values still take a line, which a reader
    // working by position depends on.
    EXPECT_EQ(bajty.count("\r\n"), 10);
    QStringList s = h;
    s[0] = QStringLiteral("ľ");
    // In Windows-1250 the letter ľ is the single byte BE; UTF-8 would have written two bytes.
    EXPECT_TRUE(ZapisTlz(s).startsWith("NAZ:\xBE\r\n"));
    // Windows-1250 has no Cyrillic Ж, so writing must fail instead of substituting a character,
    // and the message must name the column, Popis at index 1.
    s[1] = QStringLiteral("Ж?");
    try {
        ZapisTlz(s);
        ADD_FAILURE();
    } catch (const platform::AppError& e) {
        EXPECT_TRUE(e.description().contains("Popis"));
    }
}

TEST(SuborZostavy, ReadsTenLinesByPosition) {
    const QStringList ocakavane = {"Obce", "", "Z", "P", "S", " PODN", "", "", "", "10200"};
    EXPECT_EQ(CitajTlz(riadky(desat())), ocakavane);
    EXPECT_EQ(CitajTlz(riadky(desat(), "\n")), ocakavane);
    EXPECT_EQ(CitajTlz(riadky(desat(), "\r")), ocakavane);
    QByteArray bezKonca = riadky(desat());
    bezKonca.chop(2);
    EXPECT_EQ(CitajTlz(bezKonca), ocakavane);
    // A UTF-8 byte order mark must be removed before the tag is cut off, otherwise the first value
    // would start too early.
    EXPECT_EQ(CitajTlz("\xEF\xBB\xBF" + riadky(desat())), ocakavane);
    // Lines past the tenth are ignored, while fewer than ten are refused below.
    QStringList jedenast = desat();
    jedenast << "XXX:navyše";
    jedenast[0] = "NA";  // four characters or fewer: ""
    QStringList o = ocakavane;
    o[0] = "";
    EXPECT_EQ(CitajTlz(riadky(jedenast)), o);
    // A lone BE byte is not valid UTF-8, so the reader has to fall back to Windows-1250 to get ľ.
    EXPECT_EQ(CitajTlz(QByteArray("NAZ:\xBE\r\n") + riadky(desat().mid(1)))[0], "ľ");

    EXPECT_THROW(CitajTlz(riadky(desat().mid(0, 9))), platform::AppError);
    EXPECT_THROW(CitajTlz(QByteArray()), platform::AppError);
}

class SuborZostavyDb : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // The base SetUp may skip the test but cannot end this function, so it must return before
        // touching the connection.
        if (IsSkipped()) return;
        NaplnPolia();
        PouzPrava = QStringLiteral("Z");
        // The rows expose a lost parenthesis: (FOBEC A or B) and STAV 1 selects 1 and 3, while A
        // or (B and STAV 1) would also let in row 2.
        ConnGlob->execute(
            QStringLiteral("INSERT INTO PODN (IDPODN, ICO, FOBEC, STAV) VALUES (1, '1', 'A', '1'), "
                           "(2, '2', 'A', '3'), (3, '3', 'B', '1'), (4, '4', 'C', '1')"));
    }
    int pocet() {
        return ConnGlob->query(QStringLiteral("SELECT COUNT(*) FROM TLAC")).value(0, 0).toInt();
    }
    // Runs the stored report and collects its first column as a set, so sorting does not affect
    // the comparison. EXPECT_TRUE does not stop the function, hence the separate return when no
    // query was built.
    QSet<QString> riadkyZostavy(qint32 idtz) {
        const auto dotaz = VytvorSQLZostavy(idtz);
        EXPECT_TRUE(dotaz.has_value());
        QSet<QString> out;
        if (!dotaz) return out;
        const auto rs = OtvorDotazZostavy(*ConnGlob, *dotaz);
        for (int i = 0; i < rs.recordCount(); ++i) out << rs.value(i, 0).toString();
        return out;
    }

    testing_support::AppEnv env_;
    QTemporaryDir dir_;
};

TEST_P(SuborZostavyDb, RoundTripSelectsTheSameRows) {
    if (IsSkipped()) return;
    const qint32 id = ConnGlob->insert(
        QStringLiteral("INSERT INTO TLAC (Nazov, Popis, Zaklad, Tabulka, Kriterium, Triedenie, "
                       "Rozmiestnenie, Parametre, Uprava) VALUES ('Obce ľ', NULL, "
                       "'PODN.ICO AS ST0001, PorCislo AS PC', ' PODN', ?, 'PS^PODN.ICO^ASC', "
                       "'PODN.ICO^ST0001^IČO^PS^1^1^0^0^1000^N^IČO', '10200|0|True', TRUE)"),
        {QStringLiteral("PS^PODN.FOBEC^= 'A' OR PODN.FOBEC = 'B'|PS^PODN.STAV^= '1'")},
        QStringLiteral("IDTZ"));
    const QString subor = dir_.filePath("obce.tlz");
    env_.messages.answerFile(subor);
    ExportNavrhu(nullptr, QString::number(id));
    ASSERT_EQ(env_.messages.fileDialogs.size(), 1);
    EXPECT_EQ(env_.messages.fileDialogs[0].title, "Export návrhu tlačovej zostavy");
    ASSERT_TRUE(QFile::exists(subor));

    env_.messages.answerFile(subor);
    EXPECT_TRUE(ImportNavrhu(nullptr));
    EXPECT_EQ(env_.messages.fileDialogs[1].title, "Import návrhu tlačovej zostavy");
    const auto novy = ConnGlob->query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ <> ?"), {id});
    ASSERT_EQ(novy.recordCount(), 1);
    // An imported report holds finished SQL instead of designer items, and Uprava false is what
    // marks it so.
    EXPECT_EQ(novy.value(0, "Uprava"), QVariant(false));
    EXPECT_EQ(novy.value(0, "Nazov"), QVariant(QStringLiteral("Obce ľ")));
    EXPECT_EQ(novy.value(0, "Popis"), QVariant(QString("")));  // Null became ""
    EXPECT_EQ(novy.value(0, "Parametre"), QVariant(QString("10200")));
    const qint32 idImport = novy.value(0, "IDTZ").toInt();

    // The OR condition binds inside its own parentheses in both reports.
    EXPECT_EQ(riadkyZostavy(id), QSet<QString>({"1", "3"}));
    EXPECT_EQ(riadkyZostavy(idImport), QSet<QString>({"1", "3"}));
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
}

TEST_P(SuborZostavyDb, FailuresLeaveNoFileAndStoreNothing) {
    if (IsSkipped()) return;
    // The layout item has ten fields, one fewer than the eleven of a complete column, and that
    // makes the export fail.
    const qint32 id = ConnGlob->insert(
        QStringLiteral("INSERT INTO TLAC (Nazov, Rozmiestnenie, Parametre, Uprava) VALUES "
                       "('X', 'A^ST0001^^^^^0^0^0^N', '10200', FALSE)"),
        {}, QStringLiteral("IDTZ"));
    const QString novy = dir_.filePath("novy.tlz");
    EXPECT_THROW(ExportujZostavu(*ConnGlob, id, novy), platform::AppError);
    EXPECT_FALSE(QFile::exists(novy));
    const QString stary = dir_.filePath("stary.tlz");
    {
        // The inner block closes the file, so its content is on disk before the export is pointed
        // at it.
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("povodny");
    }
    env_.messages.answerFile(stary);
    // The dialog version reports the error in a message box, unlike ExportujZostavu, which throws
    // to its caller.
    ExportNavrhu(nullptr, QString::number(id));
    EXPECT_EQ(env_.messages.boxes.size(), 1);  // reported
    QFile f(stary);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "povodny");
    EXPECT_THROW(ExportujZostavu(*ConnGlob, id + 100, novy), platform::AppError);
    EXPECT_FALSE(QFile::exists(novy));

    // Nine lines, or a name longer than its column: nothing stored.
    const int pred = pocet();
    // The file closes when the lambda returns, so the import reads complete content; Truncate
    // removes what the previous case wrote.
    const auto zapis = [&](const QByteArray& obsah) {
        QFile g(novy);
        EXPECT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(obsah);
    };
    zapis(riadky(desat().mid(0, 9)));
    EXPECT_THROW(ImportujZostavu(*ConnGlob, novy), platform::AppError);
    QStringList dlhy = desat();
    dlhy[0] = "NAZ:" + QString(256, 'x');
    zapis(riadky(dlhy));
    // Drops the box left by the failed export, so the count below covers the import alone.
    env_.messages.clear();
    env_.messages.answerFile(novy);
    EXPECT_FALSE(ImportNavrhu(nullptr));
    EXPECT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(pocet(), pred);
    EXPECT_THROW(ImportujZostavu(*ConnGlob, dir_.path()), platform::AppError);  // not a file
}

// The report list's "Importovať" lists the new report at once.
TEST_P(SuborZostavyDb, ImportFromTheReportListReloadsIt) {
    if (IsSkipped()) return;
    RegistrujOknaZostav();
    const QString subor = dir_.filePath("z.tlz");
    {
        QFile f(subor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // ZapisTlz writes Windows-1250, so finding "Z ľ" in the list also proves the import
        // decoded it.
        f.write(ZapisTlz({"Z ľ", "", "", "", "PODN.ICO AS ST0001", " PODN", "", "", "", "10200"}));
    }
    QPointer<frmTLAC> okno = new frmTLAC();
    ASSERT_TRUE(okno->load());
    okno->show();
    const int pred = okno->cboNazovZostavy->count();
    env_.messages.answerFile(subor);
    okno->cmdImport->click();
    EXPECT_EQ(okno->cboNazovZostavy->count(), pred + 1);
    EXPECT_NE(okno->cboNazovZostavy->findText("Z ľ"), -1);
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
    okno->unload();
}

OZAR_ON_BOTH_ENGINES(SuborZostavyDb);
