/*
 * Tests the export of a report to a workbook, from the heading lookup to the finished file.
 * ExportExcel asks a replaceable factory for its target and hands the finished path to a
 * replaceable opener; both are set through NastavVystupExportu. Most tests plug in Zapisovac,
 * which notes the calls in a Zaznam, while the ExportExcelFile tests let the real workbook be
 * written and look at the disk. The factory and opener stay set until replaced and often refer to
 * a test's own variables, so they are cleared before those variables go away.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QXmlStreamReader>

#include "core/catalogue/Katalog.h"
#include "core/progress/frmPriebeh.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"
#include "platform/office/ZipPackage.h"
#include "platform/settings/AppPaths.h"
#include "platform/ui/Form.h"
#include "reports/Registracia.h"
#include "reports/definitions/Definicia.h"
#include "reports/excel/ExportExcel.h"
#include "reports/list/frmTLAC.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using namespace zostavy;
using platform::ui::MsgResult;

namespace {

// Records what the export writes; can fail at a chosen row.
struct Zaznam {
    QStringList hlavicky;
    // Keyed by row and column, both counted from 1. Row 1 belongs to the headings, so the first
    // record is in row 2.
    QMap<QPair<int, int>, QVariant> bunky;
    int poslednyRiadok = 0;
    int dokoncene = 0;
    int zahodene = 0;
    int vytvorene = 0;
    // At 0 no failure occurs, because data rows start at 2.
    int chybaNaRiadku = 0;
};

// Keeps only a pointer to the Zaznam, which must outlive it. The export owns and destroys the
// writer, and the notes can still be read afterwards.
class Zapisovac : public CielExportu {
public:
    explicit Zapisovac(Zaznam* z) : z_(z) { ++z_->vytvorene; }
    void hlavicka(int stlpec, const QString& text) override {
        // Headings must arrive from left to right without a gap, including those with an empty
        // text.
        EXPECT_EQ(stlpec, z_->hlavicky.size() + 1);
        z_->hlavicky << text;
    }
    void bunka(int riadok, int stlpec, const QVariant& hodnota) override {
        // Throws before anything is noted, so the failing row leaves no cell behind.
        if (riadok == z_->chybaNaRiadku) throw platform::AppError(75, "disk full", "test");
        EXPECT_GE(riadok, z_->poslednyRiadok);  // rows strictly in order
        z_->poslednyRiadok = riadok;
        z_->bunky[{riadok, stlpec}] = hodnota;
    }
    void dokonci() override { ++z_->dokoncene; }
    void zahod() override { ++z_->zahodene; }
    QString subor() const override { return QStringLiteral("/tmp/x.xlsx"); }
    int skratenych() const override { return 0; }

private:
    Zaznam* z_;
};

// Each decision belongs to one PREV row and that to one PODN row: 100 to 10 to 1, and 101 to 11 to
// 2. A report over the three tables thus has two records, the second one mostly empty.
const char* const kFixture[] = {
    "INSERT INTO PREV (IDPREV, IDPODN, KOD_PREV, OD1) VALUES (10, 1, 'B000001', '08:30:00'), "
    "(11, 2, 'B000002', NULL)",
    "INSERT INTO ROZH (IDROZH, IDPREV, DRUH_ROZH, DAT_ROZH, POPLSPR) VALUES "
    "(100, 10, 'A1', '2003-12-31', 0), (101, 11, 'A1', NULL, 20.5)",
};

// A control character as the DOS conversion leaves it.
void naplnRegister(platform::db::Connection& c) {
    // "=1+1" looks like a formula and "00123456" like a number; both have to reach the workbook as
    // text.
    c.execute(QStringLiteral("INSERT INTO PODN (IDPODN, ICO, FIRMA, POZN, STAV, VLASTNY) VALUES "
                             "(1, '00123456', '=1+1', ?, '1', TRUE), (2, '', NULL, NULL, '1', "
                             "FALSE)"),
              {QStringLiteral("Šaľa") + QChar(20) + QStringLiteral("koniec")});
    for (const char* sql : kFixture) c.execute(QString::fromUtf8(sql));
}

// ST0004 and ST0005 have no record here, so their columns get empty headings. The last record
// repeats the first alias in lower case with another heading, which must not win.
QString rozmiestnenie() {
    return QStringLiteral(
        "PorCislo^PC^Por. číslo^PC^1^1^0^0^500^N^Č.|"
        "PODN.ICO^ST0001^IČO^PS^1^2^0^500^1000^B^IČO|"
        "PODN.FIRMA^ST0002^Obchodné meno^PS^1^3^0^1500^2000^N^Obchodné meno|"
        "PODN.POZN^ST0003^Poznámka^PS^1^4^0^3500^2000^N^Poznámka|"
        "ROZH.DAT_ROZH^ST0006^Dátum^RO^1^5^0^5500^1000^N^Dátum rozhodnutia|"
        "ROZH.POPLSPR^ST0007^Poplatok^RO^1^6^0^6500^1000^N^Správny poplatok|"
        "PODN.ICO^st0001^IČO^PS^2^1^200^0^1000^N^Iné");
}

class ExportExcelTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        NaplnPolia();
        naplnRegister(*ConnGlob);
        // The statement lists eight items, but the running number gets no column in the export,
        // which leaves seven. Sorting by IDROZH puts decision 100 in row 2 and 101 in row 3.
        idtz_ = ConnGlob->insert(
            QStringLiteral("INSERT INTO TLAC (Nazov, Zaklad, Tabulka, Kriterium, Triedenie, "
                           "Rozmiestnenie, Parametre, Uprava) VALUES (?, ?, ?, '', ?, ?, "
                           "'15100|6|True', TRUE)"),
            {QStringLiteral("Rozhodnutia / 2003"),
             QStringLiteral("PorCislo AS PC, PODN.ICO AS ST0001, PODN.FIRMA AS ST0002, PODN.POZN "
                            "AS ST0003, PODN.VLASTNY AS ST0004, PREV.OD1 AS ST0005, "
                            "ROZH.DAT_ROZH AS ST0006, ROZH.POPLSPR AS ST0007"),
             FromText(6), QStringLiteral("RO^ROZH.IDROZH^ASC"), rozmiestnenie()},
            QStringLiteral("IDTZ"));
    }
    void TearDown() override {
        // The functions set by nahravaj() capture this fixture, so they must be gone before it is
        // destroyed.
        NastavVystupExportu({}, {});
        ConnGlobTest::TearDown();
    }

    // Replaces both ends of the export: writers note their calls in z_, and opening a file only
    // adds its path to otvorene_. Returning true reports the file as opened.
    void nahravaj() {
        NastavVystupExportu([this](const QString&) { return std::make_unique<Zapisovac>(&z_); },
                            [this](const QString& s) {
                                otvorene_ << s;
                                return true;
                            });
    }

    testing_support::AppEnv env_;
    Zaznam z_;
    QStringList otvorene_;
    qint32 idtz_ = 0;
};

}  // namespace

TEST(TabulkaHlaviciek, FindsHeadingsByAliasAndKeepsSlotsBeforeAFault) {
    TabulkaHlaviciek t;
    t.InitRozm(rozmiestnenie());
    EXPECT_EQ(t.VratHlavicku("ST0001"), "IČO");  // the first of two equal aliases
    // The case of the alias does not matter, and one without a record gives an empty heading
    // instead of an error.
    EXPECT_EQ(t.VratHlavicku("st0006"), "Dátum rozhodnutia");
    EXPECT_EQ(t.VratHlavicku("ST0004"), "");
    t.InitRozm(QVariant());  // Null: no records
    EXPECT_EQ(t.VratHlavicku("ST0001"), "");

    // The second record ends after ten fields and lacks the heading. The call throws, but the slot
    // filled before it stays usable.
    EXPECT_THROW(t.InitRozm(QStringLiteral("A^ST0001^^^^^0^0^0^N^Prvá|B^ST0002^^^^^0^0^0^N")),
                 platform::AppError);
    EXPECT_EQ(t.VratHlavicku("ST0001"), "Prvá");

    QStringList zaznamy;
    // There is room for 41 headings: Alias(41) holds H40, and the 42nd record raises the error.
    for (int k = 0; k < 42; ++k)
        zaznamy << QStringLiteral("X^%1^^^^^0^0^0^N^H%2").arg(Alias(k + 1)).arg(k);
    EXPECT_THROW(t.InitRozm(zaznamy.join('|')), platform::AppError);
    EXPECT_EQ(t.VratHlavicku(Alias(41)), "H40");
    EXPECT_EQ(t.VratHlavicku(Alias(42)), "");
}

TEST_P(ExportExcelTest, WritesHeadingsAndTypedValues) {
    if (IsSkipped()) return;
    nahravaj();
    ExportExcel(nullptr, idtz_, [] { return false; });

    // PostgreSQL hands the aliases back in lower case; the headings are found all the same.
    EXPECT_EQ(z_.hlavicky, QStringList({"IČO", "Obchodné meno", "Poznámka", "", "",
                                        "Dátum rozhodnutia", "Správny poplatok"}));
    // A cell that was never written comes back as an invalid QVariant, which tells it apart from a
    // written zero or False.
    const auto b = [&](int r, int c) { return z_.bunky.value({r, c}); };
    // As a number the value would lose its leading zeros.
    EXPECT_EQ(b(2, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(b(2, 1).toString(), "00123456");
    EXPECT_EQ(b(2, 2).toString(), "=1+1");
    EXPECT_EQ(b(2, 3).toString(), QStringLiteral("Šaľa") + QChar(20) + QStringLiteral("koniec"));
    EXPECT_EQ(b(2, 4).typeId(), QMetaType::Bool);
    EXPECT_TRUE(b(2, 4).toBool());
    // The time was inserted as the text '08:30:00' and has to arrive as a QTime.
    EXPECT_EQ(b(2, 5), QVariant(QTime(8, 30)));
    EXPECT_EQ(b(2, 6), QVariant(QDate(2003, 12, 31)));
    ASSERT_TRUE(b(2, 7).isValid());  // zero is written
    EXPECT_EQ(b(2, 7).toDouble(), 0.0);
    EXPECT_NE(b(2, 7).typeId(), QMetaType::QString);
    // Null and "" leave their cells empty; False is written.
    EXPECT_EQ(b(3, 4), QVariant(false));
    EXPECT_DOUBLE_EQ(b(3, 7).toDouble(), 20.5);
    // Seven cells from row 2 plus the False and the 20.5 from row 3.
    EXPECT_EQ(z_.bunky.size(), 9);
    EXPECT_EQ(z_.dokoncene, 1);
    EXPECT_EQ(otvorene_, QStringList({"/tmp/x.xlsx"}));
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_TRUE(env_.messages.lastText().endsWith("\r\n/tmp/x.xlsx"));
    EXPECT_FALSE(platform::ui::FormRegistry::isLoaded("frmPriebeh"));
}

TEST_P(ExportExcelTest, CancelKeepsRowsSoFarAndAnErrorLeavesNothing) {
    if (IsSkipped()) return;
    nahravaj();
    // The answer turns true once row 2 has a cell. That row is still finished, row 3 is not begun,
    // and the shortened workbook is completed and opened as usual.
    ExportExcel(nullptr, idtz_, [&] { return z_.poslednyRiadok >= 2; });
    EXPECT_EQ(z_.hlavicky.size(), 7);
    EXPECT_EQ(z_.poslednyRiadok, 2);
    EXPECT_EQ(z_.dokoncene, 1);
    EXPECT_EQ(otvorene_.size(), 1);

    // The factory hands out the address of z_, so assigning a fresh value resets the notes without
    // setting the factory again.
    z_ = Zaznam{};
    z_.chybaNaRiadku = 3;
    env_.messages.clear();
    otvorene_.clear();
    ExportExcel(nullptr, idtz_, [] { return false; });
    // After an error the target is discarded once and never completed, and nothing is opened; the
    // single message carries the error number and text.
    EXPECT_EQ(z_.dokoncene, 0);
    EXPECT_EQ(z_.zahodene, 1);
    EXPECT_TRUE(otvorene_.isEmpty());
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_TRUE(env_.messages.lastText().startsWith("Chyba č.:75 disk full"));
    EXPECT_FALSE(platform::ui::FormRegistry::isLoaded("frmPriebeh"));

    // No rows: a message, and no target is made.
    z_ = Zaznam{};
    env_.messages.clear();
    // The PODN rows remain, but the report has no record without a decision.
    ConnGlob->execute(QStringLiteral("DELETE FROM ROZH"));
    ConnGlob->execute(QStringLiteral("DELETE FROM PREV"));
    ExportExcel(nullptr, idtz_, [] { return false; });
    EXPECT_EQ(z_.vytvorene, 0);
    EXPECT_EQ(env_.messages.texts(), QStringList({"Tlačová zostava neobsahuje žiadne záznamy"}));
}

// The report list's button: the progress window's "Zrušiť" stops the export after the row being
// written, and the button is enabled again.
TEST_P(ExportExcelTest, ReportListButtonAndCancelFromTheProgressWindow) {
    if (IsSkipped()) return;
    RegistrujOknaZostav();
    PouzPrava = QStringLiteral("Z");
    QPointer<frmTLAC> okno = new frmTLAC();
    ASSERT_TRUE(okno->load());
    okno->show();
    okno->cboNazovZostavy->setCurrentIndex(okno->cboNazovZostavy->findData(idtz_));
    // Setting the index in code does not emit activated, the signal for a user's choice, so the
    // handler is called directly.
    okno->cboNazovZostavy_Click();
    class Zrusi : public Zapisovac {
    public:
        using Zapisovac::Zapisovac;
        // Notes the cell first and then presses cancel, already at the first cell of row 2. The
        // row still runs to its end, so a later cell presses the button again. The export is
        // running inside the click on cmdExcel, which is why that button must be disabled at this
        // point.
        void bunka(int riadok, int stlpec, const QVariant& hodnota) override {
            Zapisovac::bunka(riadok, stlpec, hodnota);
            auto* p = qobject_cast<frmPriebeh*>(platform::ui::FormRegistry::find("frmPriebeh"));
            ASSERT_TRUE(p);
            EXPECT_FALSE(okno->cmdExcel->isEnabled());
            p->cmdZrusit->click();
        }
        // A member of its own, because a local class cannot use the automatic variables of the
        // function around it.
        QPointer<frmTLAC> okno;
    };
    NastavVystupExportu(
        [&](const QString&) {
            auto z = std::make_unique<Zrusi>(&z_);
            z->okno = okno;
            return z;
        },
        [this](const QString& s) {
            otvorene_ << s;
            return true;
        });
    okno->cmdExcel->click();
    EXPECT_EQ(z_.poslednyRiadok, 2);
    EXPECT_EQ(z_.dokoncene, 1);
    EXPECT_TRUE(okno->cmdExcel->isEnabled());
    okno->unload();
    PouzPrava.clear();
}

OZAR_ON_BOTH_ENGINES(ExportExcelTest);

// The real workbook, read back from its XML.
TEST(ExportExcelFile, WritesAnOwnerOnlyWorkbookInTheDataDirectory) {
    // Declared first so that the database outlives everything that uses it; the global connection
    // is released by hand at the end.
    testing_support::TestDb db(platform::db::Provider::SQLite);
    ConnGlob = db.connect();
    testing_support::AppEnv env;
    NaplnPolia();
    naplnRegister(*ConnGlob);
    const qint32 idtz = ConnGlob->insert(
        QStringLiteral("INSERT INTO TLAC (Nazov, Zaklad, Tabulka, Rozmiestnenie, Parametre, "
                       "Uprava) VALUES ('Rozhodnutia / 2003', 'PODN.ICO AS ST0001, PODN.POZN AS "
                       "ST0003', ' PODN', ?, '10200', FALSE)"),
        {rozmiestnenie()}, QStringLiteral("IDTZ"));
    QStringList otvorene;
    // An empty factory leaves the real workbook writer in place, and only the opening is replaced.
    NastavVystupExportu({}, [&](const QString& s) {
        otvorene << s;
        return false;  // no spreadsheet program: the message says so
    });
    ExportExcel(nullptr, idtz, [] { return false; });
    NastavVystupExportu({}, {});

    ASSERT_EQ(otvorene.size(), 1);
    const QString subor = otvorene.first();
    EXPECT_EQ(QFileInfo(subor).absolutePath(), AdresarExportov());
    // The slash in the report's name cannot be part of a file name and becomes an underscore.
    EXPECT_TRUE(QFileInfo(subor).fileName().startsWith("Rozhodnutia _ 2003-"));
    EXPECT_TRUE(subor.startsWith(platform::settings::AppPaths::dataDir()));
    // Masks out reading and writing by the owner; a bit that is left would give access to somebody
    // else or make the file executable.
    EXPECT_EQ(QFile::permissions(subor) &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
    // Hidden files are counted too, so a temporary file left beside the workbook would be noticed.
    EXPECT_EQ(QDir(AdresarExportov()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.lastText().contains(subor));
    EXPECT_TRUE(env.messages.lastText().contains("nepodarilo otvoriť"));

    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray sheet;
    for (const auto& e : platform::office::readZip(f.readAll()))
        if (e.name == QLatin1String("xl/worksheets/sheet1.xml")) sheet = e.data;
    QXmlStreamReader xml(sheet);
    QStringList texty;
    while (!xml.atEnd()) {
        xml.readNext();
        // Takes the text elements in sheet order, headings before cells; empty cells add nothing.
        if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            texty << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError());
    // Record 2 has an empty ICO and no note, so two headings and two values are all there is.
    // Character 20 is 0x14, which XML 1.0 cannot hold, and it is therefore written as _x0014_.
    EXPECT_EQ(texty, QStringList({"IČO", "Poznámka", "00123456", "Šaľa_x0014_koniec"}));
    // ConnGlob is global and would otherwise outlive the local database.
    ConnGlob.reset();
}

// Until it is complete the workbook's name holds no file and the list of temporary files never
// names it: a run killed at any moment leaves no workbook that a later start could take for a
// temporary file. A second workbook of the same report gets a name of its own.
TEST(ExportExcelFile, TheWorkbooksNameHoldsAFileOnlyOnceItIsComplete) {
    testing_support::AppEnv env;
    const QString zoznam =
        platform::settings::AppPaths::dataDir() + QStringLiteral("/docasne-subory.txt");
    std::unique_ptr<CielExportu> prvy = NovyZosit(QStringLiteral("Obce"));
    prvy->hlavicka(1, QStringLiteral("Obec"));
    // The final path is known from the start, although no file may exist there yet.
    const QString subor = prvy->subor();
    EXPECT_FALSE(QFileInfo::exists(subor));
    QFile f(zoznam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The line break limits the match to a line that ends with the workbook's name; a temporary
    // name that merely begins with it does not count.
    EXPECT_FALSE(f.readAll().contains(QFileInfo(subor).fileName().toUtf8() + '\n'));
    f.close();
    prvy->dokonci();
    EXPECT_TRUE(QFileInfo::exists(subor));
    // Once the workbook is complete no temporary file is left to list, and the list itself is
    // removed.
    EXPECT_FALSE(QFileInfo::exists(zoznam));

    std::unique_ptr<CielExportu> druhy = NovyZosit(QStringLiteral("Obce"));
    EXPECT_NE(druhy->subor(), subor);
    // Discarding the second workbook must leave the first one as the only file, hidden ones
    // included.
    druhy->zahod();
    EXPECT_EQ(QDir(AdresarExportov()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(subor).fileName()});
}

// A text longer than a cell can hold is cut, and the user is told once.
TEST(ExportExcelFile, CutsOverlongTextsAndSaysSo) {
    testing_support::TestDb db(platform::db::Provider::SQLite);
    ConnGlob = db.connect();
    testing_support::AppEnv env;
    NaplnPolia();
    // A cell holds at most 32767 characters, so both texts are too long, the second by just 233.
    // The message gives the number of cut texts, not one notice for each.
    ConnGlob->execute(QStringLiteral("INSERT INTO PREV (KOD_PREV, PREDMET) VALUES ('A', ?), "
                                     "('B', ?)"),
                      {QString(40000, 'x'), QString(33000, 'y')});
    const qint32 idtz = ConnGlob->insert(
        QStringLiteral("INSERT INTO TLAC (Nazov, Zaklad, Tabulka, Rozmiestnenie, Parametre, "
                       "Uprava) VALUES ('P', 'PREV.PREDMET AS ST0001', ' PREV', '', '10200', "
                       "FALSE)"),
        {}, QStringLiteral("IDTZ"));
    NastavVystupExportu({}, [](const QString&) { return true; });
    ExportExcel(nullptr, idtz, [] { return false; });
    NastavVystupExportu({}, {});
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.lastText().contains("skrátené (2)"));
    ConnGlob.reset();
}

// The limit is 65463 records, which with the heading row ends at row 65464. One report meets it
// exactly and must not ask; the other exceeds it by one and is run with both answers.
TEST(ExportExcelLimit, AsksAboveTheRowLimit) {
    testing_support::TestDb db(platform::db::Provider::SQLite);
    ConnGlob = db.connect();
    testing_support::AppEnv env;
    NaplnPolia();
    // Makes 65464 rows numbered from 1 and gives number 7 another STAV. The filter on '1'
    // therefore leaves exactly 65463.
    ConnGlob->execute(QStringLiteral(
        "INSERT INTO PODN (ICO, STAV) WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
        "FROM c WHERE x < 65464) SELECT 'I' || x, CASE WHEN x = 7 THEN '3' ELSE '1' END FROM c"));
    // Creates a report with one column, sorted by IDPODN; an empty criterion lets every row
    // through.
    const auto zostava = [&](const QString& kriterium) {
        return static_cast<qint32>(ConnGlob->insert(
            QStringLiteral("INSERT INTO TLAC (Nazov, Zaklad, Tabulka, Kriterium, Triedenie, "
                           "Rozmiestnenie, Parametre, Uprava) VALUES ('X', 'PODN.ICO AS ST0001', "
                           "' PODN', ?, 'PS^PODN.IDPODN^ASC', '', '10200|0|False', TRUE)"),
            {kriterium}, QStringLiteral("IDTZ")));
    };
    const qint32 presne = zostava(QStringLiteral("PS^PODN.STAV^= '1'"));
    const qint32 vsetky = zostava(QString());
    Zaznam z;
    NastavVystupExportu([&](const QString&) { return std::make_unique<Zapisovac>(&z); },
                        [](const QString&) { return true; });

    ExportExcel(nullptr, presne, [] { return false; });
    EXPECT_EQ(z.poslednyRiadok, 65464);
    EXPECT_EQ(env.messages.boxes.size(), 1);  // only the closing message

    z = Zaznam{};
    env.messages.clear();
    // The answer has to be queued before the export starts, because the question appears while
    // ExportExcel runs.
    env.messages.answer(MsgResult::No);
    ExportExcel(nullptr, vsetky, [] { return false; });
    // The question comes before the target is made, so refusing it leaves nothing to discard.
    EXPECT_EQ(z.vytvorene, 0);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].caption, "Tlačové zostavy");
    EXPECT_EQ(env.messages.boxes[0].text,
              "Výber obsahuje viac ako maximálne povolených 65463 záznamov!\r\n"
              "              Exportovať iba prvých 65463 záznamov?");
    // The question has its own caption, which must not stay behind as the general one.
    EXPECT_NE(platform::ui::MessageService::caption(), "Tlačové zostavy");

    z = Zaznam{};
    env.messages.clear();
    env.messages.answer(MsgResult::Yes);
    ExportExcel(nullptr, vsetky, [] { return false; });
    EXPECT_EQ(z.poslednyRiadok, 65464);
    EXPECT_EQ(z.bunky.value({65464, 1}).toString(), "I65463");  // the first rows, in order
    // One column gives one cell per record, so the number of cells equals the limit.
    EXPECT_EQ(z.bunky.size(), 65463);

    // The factory refers to the local z, so it is cleared before the test ends.
    NastavVystupExportu({}, {});
    ConnGlob.reset();
}
