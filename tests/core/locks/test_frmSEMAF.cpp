// The lock release window: what it lists, who may release, and releasing stale locks.
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <memory>

#include "core/locks/Zamky.h"
#include "core/locks/frmSEMAF.h"
#include "core/services/Globals.h"
#include "platform/settings/AppPaths.h"
#include "platform/ui/FlexGrid.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/WorkerProcess.h"

namespace {

using platform::db::Provider;
using platform::ui::FlexGrid;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

// The data rows of a grid, each as its cells from column 1 on joined by "|".
QSet<QString> Riadky(const FlexGrid* mriezka) {
    // A set ignores the order of the rows but also merges equal ones, so a test that cares about
    // the number of rows has to check rows() too.
    QSet<QString> riadky;
    // Row 0 holds the headers. Column 0 is left out of the joined text.
    for (int r = 1; r < mriezka->rows(); ++r) {
        QStringList bunky;
        for (int c = 1; c < mriezka->cols(); ++c) bunky << mriezka->textMatrix(r, c);
        riadky.insert(bunky.join(u'|'));
    }
    return riadky;
}

class frmSEMAFTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before going on.
        if (IsSkipped()) return;
        // Tests start with the right that may release; OnlyAdministratorReleases sets weaker ones
        // itself.
        PouzPrava = QStringLiteral("S");
    }
    void TearDown() override {
        // The window goes first, while what the base class set up still exists.
        okno_.reset();
        ConnGlobTest::TearDown();
        // PouzPrava is a global and would otherwise carry over into the next test.
        PouzPrava.clear();
    }

    // Returns the key of the new row, id being the name of the key column; tests use it to link
    // records and to lock them.
    qint64 Vloz(const QString& sql, const QVariantList& hodnoty, const QString& id) {
        return db_->conn().insert(sql, hodnoty, id);
    }
    // Writes the lock row directly instead of calling ZamkniZaznam, so a test can store any name
    // and id, even one with no record behind it.
    void ZamkniZ(const QString& nazov, qint64 id) {
        db_->conn().execute(QStringLiteral("INSERT INTO SEMAFR (XTAB, XID) VALUES (?, ?)"),
                            {nazov, id});
    }
    // A table name cannot be a bound parameter, so it is joined into the SQL; callers pass
    // literals.
    int Pocet(const QString& tabulka) {
        return db_->conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM ") + tabulka)
            .value(0, 0)
            .toInt();
    }
    // Opens a new window in place of the previous one, so a reference from an earlier call is no
    // longer valid. The load is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    frmSEMAF& Otvor() {
        okno_ = std::make_unique<frmSEMAF>();
        EXPECT_TRUE(okno_->load());
        return *okno_;
    }

    testing_support::AppEnv env_;
    std::unique_ptr<frmSEMAF> okno_;
};

TEST_P(frmSEMAFTest, ListsLocksWithDescriptions) {
    const qint64 podn =
        Vloz(QStringLiteral("INSERT INTO PODN (FIRMA, ICO) VALUES (?, ?)"),
             {QStringLiteral("Firma"), QStringLiteral("12345678")}, QStringLiteral("IDPODN"));
    const qint64 bezIco = Vloz(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"),
                               {QStringLiteral("Bez IČO")}, QStringLiteral("IDPODN"));
    // The street is Null. The description still has the space that separates it from the town,
    // hence "Šaľa " with a trailing space below.
    const qint64 prev =
        Vloz(QStringLiteral("INSERT INTO PREV (IDPODN, OBEC, ULICA) VALUES (?, ?, ?)"),
             {podn, QStringLiteral("Šaľa"), QVariant()}, QStringLiteral("IDPREV"));
    const qint64 rozh =
        Vloz(QStringLiteral("INSERT INTO ROZH (IDPREV, REG_ROK, REG_CISLO) VALUES (?, ?, ?)"),
             {prev, QStringLiteral("2003"), QStringLiteral("15")}, QStringLiteral("IDROZH"));
    ZamkniZ(QStringLiteral("PODN"), podn);
    ZamkniZ(QStringLiteral("podn"), podn);    // a name stored in lower case is described too
    ZamkniZ(QStringLiteral("PODN"), bezIco);  // a Null value: no description
    ZamkniZ(QStringLiteral("PODN"), 99999);   // deleted meanwhile: no description
    ZamkniZ(QStringLiteral("PREV"), prev);
    ZamkniZ(QStringLiteral("ROZH"), rozh);
    ZamkniZ(QStringLiteral("XYZ"), podn);  // unknown name: no description
    ASSERT_TRUE(ZamkniTabulku(QStringLiteral("PREV"), true));
    // Releasing a table that has no row creates the row unlocked, which gives the "Nie" line.
    ASSERT_TRUE(ZamkniTabulku(QStringLiteral("PODN"), false));

    frmSEMAF& okno = Otvor();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Uvoľnenie uzamknutých záznamov"));
    EXPECT_EQ(Riadky(okno.DataGrid1), (QSet<QString>{"PREV|Áno", "PODN|Nie"}));
    const QString p = QString::number(podn);
    // Cells are name, id and description, so a lock without a description ends in "|", as in
    // "PODN|99999|".
    EXPECT_EQ(
        Riadky(okno.DataGrid2),
        (QSet<QString>{"PODN|" + p + "|IČO: 12345678", "podn|" + p + "|IČO: 12345678",
                       "PODN|" + QString::number(bezIco) + "|", "PODN|99999|",
                       "PREV|" + QString::number(prev) + "|Adresa prevádzky: Šaľa ",
                       "ROZH|" + QString::number(rozh) + "|Registračné číslo rozhodnutia: 2003/15",
                       "XYZ|" + p + "|"}));
    EXPECT_EQ(okno.DataGrid1->textMatrix(0, 1), QStringLiteral("Tabuľka"));
    EXPECT_EQ(okno.DataGrid1->textMatrix(0, 2), QStringLiteral("Uzamknutá"));
    EXPECT_EQ(okno.DataGrid2->textMatrix(0, 2), QStringLiteral("ID"));
    EXPECT_TRUE(okno.cmdUvolnit->isEnabled());
    EXPECT_TRUE(env_.messages.boxes.isEmpty());

    // "Obnoviť" shows what changed since.
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("PREV"), prev, false));
    okno.cmdObnovit->click();
    // Seven record locks less the released PREV one leave six rows, plus the header.
    EXPECT_EQ(okno.DataGrid2->rows(), 7);
}

// An address longer than 65 characters (a register converted from wider columns) is cut;
// the prefix does not count.
TEST_P(frmSEMAFTest, LongAddressIsCut) {
    // The table is rebuilt with wider columns so that it can hold an address over the limit.
    db_->conn().execute(QStringLiteral("DROP TABLE PREV"));
    db_->conn().execute(QStringLiteral(
        "CREATE TABLE PREV (IDPREV INTEGER PRIMARY KEY, OBEC VARCHAR(100), ULICA VARCHAR(100))"));
    // Town and street have 40 characters each, 81 with the space between them. Cut to 65, the
    // address keeps the whole town, the space, "Ulica " and 18 of the 34 letters U.
    const QString obec = QString(40, u'O');
    const QString ulica = QStringLiteral("Ulica ") + QString(34, u'U');
    db_->conn().execute(QStringLiteral("INSERT INTO PREV (IDPREV, OBEC, ULICA) VALUES (5, ?, ?)"),
                        {obec, ulica});
    ZamkniZ(QStringLiteral("PREV"), 5);
    frmSEMAF& okno = Otvor();
    EXPECT_EQ(okno.DataGrid2->textMatrix(1, 3),
              QStringLiteral("Adresa prevádzky: ") + (obec + u' ' + ulica).left(65));
    // Too long for its column at any font: it ends in "…" and shows whole in its tooltip.
    EXPECT_EQ(okno.DataGrid2->cellToolTip(1, 3), okno.DataGrid2->textMatrix(1, 3));
}

// At the font in use no header of the two grids is cut, the texts the columns were made for
// fit, and each grid shows its columns without scrolling sideways.
TEST_P(frmSEMAFTest, HeadersAndTypicalTextsFitAtTheFontInUse) {
    const qint64 podn =
        Vloz(QStringLiteral("INSERT INTO PODN (FIRMA, ICO) VALUES (?, ?)"),
             {QStringLiteral("Firma"), QStringLiteral("12345678")}, QStringLiteral("IDPODN"));
    const qint64 rozh =
        Vloz(QStringLiteral("INSERT INTO ROZH (REG_ROK, REG_CISLO) VALUES (?, ?)"),
             {QStringLiteral("2003"), QStringLiteral("1234567890")}, QStringLiteral("IDROZH"));
    ZamkniZ(QStringLiteral("PODN"), 99999);
    ZamkniZ(QStringLiteral("PODN"), podn);
    ZamkniZ(QStringLiteral("ROZH"), rozh);
    ASSERT_TRUE(ZamkniTabulku(QStringLiteral("CISELNIK"), true));
    frmSEMAF& okno = Otvor();
    // The window is shown before measuring, because the viewport gets its real width only with the
    // layout.
    okno.show();
    for (FlexGrid* mriezka : {okno.DataGrid1, okno.DataGrid2}) {
        // Headers are measured in the header's own font, which may differ from that of the cells.
        const QFontMetrics hlavicka = mriezka->horizontalHeader()->fontMetrics();
        int spolu = 0;
        for (int c = 0; c < mriezka->cols(); ++c) {
            spolu += mriezka->columnWidth(c);
            EXPECT_GT(mriezka->columnWidth(c),
                      hlavicka.horizontalAdvance(mriezka->textMatrix(0, c)));
            // An empty tooltip means the text fits: a cell that is cut shows its whole text there,
            // as LongAddressIsCut checks.
            for (int r = 1; r < mriezka->rows(); ++r)
                EXPECT_EQ(mriezka->cellToolTip(r, c), QString())
                    << mriezka->textMatrix(r, c).toStdString();
        }
        EXPECT_LE(spolu, mriezka->viewport()->width());
    }
    okno.hide();
}

TEST_P(frmSEMAFTest, ReleaseAskedNoThenYes) {
    ZamkniZ(QStringLiteral("PODN"), 1);
    ASSERT_TRUE(ZamkniTabulku(QStringLiteral("ROZH"), true));
    frmSEMAF& okno = Otvor();

    // The answer is queued before the click, since the question is asked and answered inside it.
    env_.messages.answer(MsgResult::No);
    okno.cmdUvolnit->click();
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(env_.messages.boxes[0].text,
              QStringLiteral("Naozaj chcete zrušiť uzamknutie záznamov tabuliek?"));
    EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(Pocet(QStringLiteral("SEMAFR")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("SEMAFT")), 1);
    EXPECT_EQ(Riadky(okno.DataGrid1), QSet<QString>{"ROZH|Áno"});

    env_.messages.answer(MsgResult::Yes);
    okno.cmdUvolnit->click();
    // Only the second question was added: a successful release shows no message of its own.
    EXPECT_EQ(env_.messages.boxes.size(), 2);
    EXPECT_EQ(Pocet(QStringLiteral("SEMAFR")), 0);
    EXPECT_EQ(Pocet(QStringLiteral("SEMAFT")), 0);
    // Each grid keeps its header and one empty data row, without "Nie" in it.
    EXPECT_EQ(okno.DataGrid1->rows(), 2);
    EXPECT_EQ(okno.DataGrid2->rows(), 2);
    // Two empty cells joined give "|", three give "||"; a flag shown for the empty row would read
    // "|Nie".
    EXPECT_EQ(Riadky(okno.DataGrid1), QSet<QString>{"|"});
    EXPECT_EQ(Riadky(okno.DataGrid2), QSet<QString>{"||"});
    EXPECT_EQ(okno.DataGrid2->textMatrix(0, 1), QStringLiteral("Tabuľka"));
}

// Only the right "S" releases: the button is disabled and the handler refuses as well.
TEST_P(frmSEMAFTest, OnlyAdministratorReleases) {
    // This one lock must survive both passes of the loop.
    ZamkniZ(QStringLiteral("PODN"), 1);
    for (const char* prava : {"Z", "C"}) {
        PouzPrava = QString::fromLatin1(prava);
        // Drops the box of the previous pass, so that each pass expects exactly one.
        env_.messages.clear();
        frmSEMAF& okno = Otvor();
        EXPECT_FALSE(okno.cmdUvolnit->isEnabled());
        // If the handler went on to ask, this Yes would let it delete the lock and the count below
        // would show it.
        env_.messages.answer(MsgResult::Yes);
        // The handler is called directly, because click() does nothing on a disabled button.
        okno.cmdUvolnit_Click();
        ASSERT_EQ(env_.messages.boxes.size(), 1);
        EXPECT_EQ(env_.messages.boxes[0].text,
                  QStringLiteral("Nemáte oprávnenie uvoľniť uzamknuté záznamy!"));
        EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(Pocet(QStringLiteral("SEMAFR")), 1);
    }
}

// A failed refresh is reported under its code; the window stays usable.
TEST_P(frmSEMAFTest, FailedRefreshIsReported) {
    // The window is opened while the table still exists, so only the refresh fails.
    frmSEMAF& okno = Otvor();
    db_->conn().execute(QStringLiteral("DROP TABLE SEMAFR"));
    okno.cmdObnovit->click();
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_TRUE(env_.messages.boxes[0].text.startsWith(QStringLiteral("Chyba č.:-2147217865 ")));
    QFile log(platform::settings::AppPaths::errorLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The code stands on a line of its own in the log; a failed release writes 19-1 instead.
    EXPECT_TRUE(log.readAll().contains("\r\n19-3\r\n"));
    // The failed refresh must not leave the grid with its drawing switched off.
    EXPECT_TRUE(okno.DataGrid1->redraw());
    EXPECT_FALSE(okno.isUnloaded());
}

// A failed delete is reported under its code and deletes nothing.
TEST_P(frmSEMAFTest, FailedReleaseChangesNothing) {
    ZamkniZ(QStringLiteral("PODN"), 1);
    frmSEMAF& okno = Otvor();
    // Only the table of table locks is missing. The record lock could still be deleted, yet it
    // must stay: the release clears both tables or neither.
    db_->conn().execute(QStringLiteral("DROP TABLE SEMAFT"));
    env_.messages.answer(MsgResult::Yes);
    okno.cmdUvolnit->click();
    // The first box is the question, the second the error.
    ASSERT_EQ(env_.messages.boxes.size(), 2);
    EXPECT_TRUE(env_.messages.boxes[1].text.startsWith(QStringLiteral("Chyba č.:")));
    EXPECT_EQ(Pocet(QStringLiteral("SEMAFR")), 1);
    QFile log(platform::settings::AppPaths::errorLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("\r\n19-1\r\n"));
}

// A workstation that fails while it holds locks leaves them; they refuse every take until an
// administrator releases them here.
TEST_P(frmSEMAFTest, StaleLocksOfAKilledProcess) {
    QProcess drzitel;
    drzitel.start(
        testing_support::workerProgram(),
        {QStringLiteral("locks-hold"), platform::db::providerName(GetParam()), db_->path()});
    ASSERT_TRUE(drzitel.waitForStarted(10000));
    // The worker prints HELD once it has its locks; killing it earlier could leave nothing to
    // release.
    ASSERT_EQ(testing_support::nextLine(drzitel, 20000), QStringLiteral("HELD"))
        << drzitel.readAllStandardError().toStdString();
    // kill() ends the process at once, so it cannot release anything on its way out.
    drzitel.kill();
    ASSERT_TRUE(drzitel.waitForFinished(10000));

    // The same record and table the worker held are refused here, although their holder is gone.
    EXPECT_FALSE(ZamkniZaznam(QStringLiteral("PODN"), 17, true));
    EXPECT_FALSE(ZamkniTabulku(QStringLiteral("PREV"), true));

    frmSEMAF& okno = Otvor();
    EXPECT_EQ(Riadky(okno.DataGrid1), QSet<QString>{"PREV|Áno"});
    // No PODN record 17 was inserted, so the description is empty.
    EXPECT_EQ(Riadky(okno.DataGrid2), QSet<QString>{"PODN|17|"});
    env_.messages.answer(MsgResult::Yes);
    okno.cmdUvolnit->click();

    // Taking both again shows that the release freed them for real, not just in the grids.
    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 17, true));
    EXPECT_TRUE(ZamkniTabulku(QStringLiteral("PREV"), true));
}

OZAR_ON_BOTH_ENGINES(frmSEMAFTest);

}  // namespace
