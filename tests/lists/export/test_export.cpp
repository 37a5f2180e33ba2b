// The export of a list into a new SQLite file, with the register on either engine: schema,
// content, the state words, refused targets, overwrite, an empty selection and a cancel.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/services/Globals.h"
#include "lists/RegisterFixture.h"
#include "lists/Registracia.h"
#include "lists/common/Filter.h"
#include "lists/export/ExportDatabazy.h"
#include "lists/filter/KriteriaFiltra.h"
#include "lists/register/frmPODN_TAB.h"
#include "platform/db/Connection.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

namespace {

using exportdb::Tabulka;
using platform::db::Provider;
using platform::ui::MsgResult;

// Fixture over a register filled anew for each test. Export() writes through the register's own
// connection, while Citaj() reads the result through a separate SQLite connection, so the checks
// see what is really in the file, whichever engine holds the register.
class ExportTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // lines below would still run, with no register to fill.
        if (IsSkipped()) return;
        testing_support::NaplnRegister(db_->conn());
        // An entity whose POZN is an empty string, not Null, so that a test can tell the two apart
        // in the exported file. It is the fourteenth entity, and the counts of 14 below include
        // it.
        db_->conn().execute(
            QStringLiteral("INSERT INTO PODN (FIRMA, POZN, STAV) VALUES ('Prázdna', '', '1')"));
        // A global that outlives a test. It is set here each time because the window test lowers
        // it to 5.
        PocetTab = 100;
    }
    void TearDown() override {
        // The committed filter is shared by the whole process. Clearing it here also covers a test
        // that a failed ASSERT ended before its own cleanup.
        zoznamy::VymazFilter();
        ConnGlobTest::TearDown();
    }

    QString Cesta(const QString& meno) const { return QDir(dir_.path()).filePath(meno); }
    // Without a filter the whole list is exported, and without a callback nothing can cancel it.
    // The batch size, the last argument of Exportuj, keeps its default, so tests that need small
    // batches call Exportuj directly.
    exportdb::Vysledok Export(Tabulka t, const QString& ciel, const zoznamy::Filter& f = {},
                              std::function<bool(qint64)> priebeh = {}) {
        return exportdb::Exportuj(conn(), t, f, ciel, {}, std::move(priebeh), 0);
    }
    // Opens the file anew for each query and lets the connection go on return, so no reader is
    // left on the file when a later export replaces it.
    platform::db::Rowset Citaj(const QString& subor, const QString& sql) {
        auto c = platform::db::Connection::open(Provider::SQLite, subor);
        return c->query(sql);
    }

    // Holds the answers queued for message boxes and file dialogs, and records what was shown.
    testing_support::AppEnv env_;
    QTemporaryDir dir_;
};

TEST_P(ExportTest, EntityTableSchemaAndContent) {
    const QString subor = Cesta(QStringLiteral("subjekty.db"));
    const exportdb::Vysledok v = Export(Tabulka::Subjekty, subor);
    EXPECT_EQ(v.zapisane, 14);
    EXPECT_FALSE(v.preruseny);

    const auto stlpce = Citaj(subor, QStringLiteral("PRAGMA table_info(SUBJEKTY)"));
    QStringList schema;
    for (int i = 0; i < stlpce.recordCount(); ++i)
        schema << stlpce.text(i, QStringLiteral("name")) + u' ' +
                      stlpce.text(i, QStringLiteral("type"));
    EXPECT_EQ(schema, (QStringList{"PC INTEGER", "ICO VARCHAR(8)", "PODN_SUB VARCHAR(144)",
                                   "F_ULICA VARCHAR(25)", "F_OBEC VARCHAR(30)", "F_PSC VARCHAR(5)",
                                   "TELEFON VARCHAR(50)", "POZNAMKA VARCHAR(255)",
                                   "STAV VARCHAR(20)", "TITUL VARCHAR(10)", "MENO VARCHAR(36)",
                                   "PRIEZ VARCHAR(36)", "ULICA VARCHAR(25)", "OBEC VARCHAR(30)"}));
    // The exported list must be the only table; a helper table left in the file would raise the
    // count.
    EXPECT_EQ(Citaj(subor, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))
                  .recordCount(),
              1);

    const auto rs = Citaj(subor, QStringLiteral("SELECT * FROM SUBJEKTY ORDER BY PC"));
    ASSERT_EQ(rs.recordCount(), 14);
    // PC is a running number from 1, so the row at index 0 has 1 and the row at index 13 has 14.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(rs.value(i, 0).toInt(), i + 1);
    // Finds rows by name, so the checks below don't depend on the order of the export.
    QMap<QString, int> podla;
    for (int i = 0; i < 14; ++i) podla[rs.text(i, QStringLiteral("PODN_SUB"))] = i;
    // The default of -1 makes a missing name stop the test at the ASSERT. The map's own default of
    // 0 would point to the first row.
    const int sala = podla.value(QStringLiteral("Šaľa s.r.o."), -1);
    ASSERT_GE(sala, 0);  // Slovak letters intact
    EXPECT_EQ(rs.text(sala, QStringLiteral("F_OBEC")), QStringLiteral("Šaľa"));
    EXPECT_EQ(rs.text(sala, QStringLiteral("MENO")), QStringLiteral("Ján"));
    const int cyril = podla.value(QStringLiteral("Cyril"));
    EXPECT_TRUE(rs.isNull(cyril, QStringLiteral("ICO")));  // Null stays Null
    const int prazdna = podla.value(QStringLiteral("Prázdna"));
    EXPECT_FALSE(rs.isNull(prazdna, QStringLiteral("POZNAMKA")));  // "" stays ""
    EXPECT_EQ(rs.text(prazdna, QStringLiteral("POZNAMKA")), QString());
    // The file holds the word for the state and not the register's code; SlovoStavu at the end of
    // this file checks the mapping itself.
    EXPECT_EQ(rs.text(podla.value(QStringLiteral("sala spol.")), QStringLiteral("STAV")),
              QStringLiteral("prevedený"));
    EXPECT_EQ(rs.text(podla.value(QStringLiteral("Hrad")), QStringLiteral("STAV")),
              QStringLiteral("aktívny"));

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(subor).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 lets only the owner read
    // and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No temporary or journal file may stay beside the finished export.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"subjekty.db"});
}

TEST_P(ExportTest, FilteredListsEachRowOnce) {
    filter::KriteriaFiltra k;
    // The slot is looked up by the name of the dialog's box, so the test holds even if the
    // criteria are reordered.
    k.texty[filter::IndexKriteria(QStringLiteral("txtfields_1"))] = QStringLiteral("Kostolná");
    const QString a = Cesta(QStringLiteral("a.db"));
    EXPECT_EQ(Export(Tabulka::Subjekty, a, filter::VytvorFilter(k, conn())).zapisane, 1);
    EXPECT_EQ(Citaj(a, QStringLiteral("SELECT PODN_SUB FROM SUBJEKTY")).value(0, 0).toString(),
              QStringLiteral("Trojka"));

    // The overview: an establishment with two decisions of the kind is one row; an orphan's
    // entity columns are Null.
    filter::KriteriaFiltra druh;
    druh.druh = QStringLiteral("1");
    const QString b = Cesta(QStringLiteral("b.db"));
    EXPECT_EQ(Export(Tabulka::Prevadzky, b, filter::VytvorFilter(druh, conn())).zapisane,
              2);
    const QString c = Cesta(QStringLiteral("c.db"));
    // Without a filter all 8 establishments are written, also the one that belongs to no entity,
    // so the entity columns must not decide which rows are listed.
    EXPECT_EQ(Export(Tabulka::Prevadzky, c).zapisane, 8);
    // The orphan is looked up by its street, as its entity's name is Null and could not be used to
    // find it.
    const auto sirota =
        Citaj(c, QStringLiteral("SELECT ICO, PODN_SUB, P_NAZOV, P_PSC FROM PREVADZKY "
                                "WHERE P_ULICA = 'Ábelova'"));
    ASSERT_EQ(sirota.recordCount(), 1);
    EXPECT_TRUE(sirota.isNull(0, QStringLiteral("PODN_SUB")));
    EXPECT_TRUE(sirota.isNull(0, QStringLiteral("P_PSC")));
    EXPECT_EQ(sirota.text(0, QStringLiteral("P_NAZOV")), QStringLiteral("Sirota"));
    const auto stlpce = Citaj(c, QStringLiteral("PRAGMA table_info(PREVADZKY)"));
    QStringList nazvy;
    for (int i = 0; i < stlpce.recordCount(); ++i) nazvy << stlpce.text(i, QStringLiteral("name"));
    EXPECT_EQ(nazvy, (QStringList{"PC", "ICO", "PODN_SUB", "F_ULICA", "F_OBEC", "F_PSC", "P_NAZOV",
                                  "P_OBEC", "P_ULICA", "P_PSC"}));
}

// A cancel keeps the rows written so far in a valid file, numbered without gaps.
TEST_P(ExportTest, CancelKeepsWrittenRows) {
    const QString subor = Cesta(QStringLiteral("zrusene.db"));
    // The callback gets the number of rows written and stops the export by returning false. The
    // batch size is 2: if it is called after each batch, 2 goes on and 4 stops.
    const exportdb::Vysledok v = exportdb::Exportuj(
        conn(), Tabulka::Prevadzky, {}, subor, {}, [](qint64 zapisane) { return zapisane < 3; }, 0,
        2);
    EXPECT_TRUE(v.preruseny);
    // The bounds leave open how often progress is reported: stopping at 3 or at 4 both pass, but
    // running on to all 8 does not.
    EXPECT_GE(v.zapisane, 3);
    EXPECT_LT(v.zapisane, 8);
    const auto rs = Citaj(subor, QStringLiteral("SELECT PC, P_ULICA FROM PREVADZKY ORDER BY PC"));
    // The reported count must match the rows really kept in the file, not just those read from the
    // register.
    ASSERT_EQ(rs.recordCount(), v.zapisane);
    for (int i = 0; i < rs.recordCount(); ++i) EXPECT_EQ(rs.value(i, 0).toInt(), i + 1);
    EXPECT_EQ(rs.text(0, QStringLiteral("P_ULICA")), QStringLiteral("Hlavná"));  // id order
}

// Batches of a few rows give the same file as one batch.
TEST_P(ExportTest, SmallBatchesWriteEveryRowOnce) {
    filter::KriteriaFiltra k;
    k.zrusenaP = false;  // active establishments: entities with one or more of them
    const QString subor = Cesta(QStringLiteral("davky.db"));
    // A batch size of 1 puts a batch boundary after every row, where an entity with several active
    // establishments could most easily be repeated or lost.
    const exportdb::Vysledok v = exportdb::Exportuj(
        conn(), Tabulka::Subjekty, filter::VytvorFilter(k, conn()), subor, {}, {}, 0, 1);
    EXPECT_EQ(v.zapisane, 3);
    const auto rs =
        Citaj(subor, QStringLiteral("SELECT PC, PODN_SUB, STAV FROM SUBJEKTY ORDER BY PC"));
    ASSERT_EQ(rs.recordCount(), 3);
    QStringList mena;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rs.value(i, 0).toInt(), i + 1);
        mena << rs.text(i, QStringLiteral("PODN_SUB"));
        EXPECT_EQ(rs.text(i, QStringLiteral("STAV")), QStringLiteral("aktívny"));
    }
    // The names were collected in PC order, so this checks the sequence across batches as well as
    // the absence of duplicates.
    EXPECT_EQ(mena, (QStringList{"Šaľa s.r.o.", "Dvojník", "Trojka"}));
}

TEST_P(ExportTest, EmptySelectionWritesNoFile) {
    filter::KriteriaFiltra k;
    // Any slot will do here, since the text matches nothing in the register.
    k.texty[0] = QStringLiteral("nikto");
    const QString subor = Cesta(QStringLiteral("prazdny.db"));
    EXPECT_TRUE(
        Export(Tabulka::Subjekty, subor, filter::VytvorFilter(k, conn())).prazdny);
    // An empty result is reported by the flag alone, and a target that did not exist before must
    // not be created.
    EXPECT_FALSE(QFile::exists(subor));
}

// Overwrite, refusals and the empty message through the window's button.
TEST_P(ExportTest, ThroughTheRegisterWindow) {
    RegistrujOknaZoznamov();
    // The user's rights are a global too: they are set before the window loads and cleared at the
    // end of the test.
    PouzPrava = QStringLiteral("Z");
    // Becomes null if the window is destroyed on the way, so the delete at the end can't free it
    // twice.
    QPointer<frmPODN_TAB> okno = new frmPODN_TAB();
    okno->load();
    okno->show();
    const QString subor = Cesta(QStringLiteral("stary.db"));
    {
        // The inner scope closes the file, so its content is on disk before the export looks at
        // it. Plain text instead of a database makes any change show.
        QFile f(subor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary obsah");
    }
    // No: untouched.
    env_.messages.answerFile(subor);
    // Answers must be queued before the click, because click() runs the whole export, dialogs
    // included, before it returns.
    env_.messages.answer(MsgResult::No);
    okno->cmdExport->click();
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(env_.messages.boxes[0].text,
              QStringLiteral("Databáza v zvolenom adresári už existuje!\n              "
                             "Prepísať databázu?"));
    ASSERT_EQ(env_.messages.fileDialogs.size(), 1);
    EXPECT_EQ(env_.messages.fileDialogs[0].title, QStringLiteral("Exportovaná databáza"));
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary obsah"));
    f.close();

    // Yes with an empty selection: the message, the old file stays.
    zoznamy::PotvrdFilter(
        {QStringLiteral(" JETLIKE(PODN.ICO, ?)"), {QStringLiteral("x")}, false, false});
    // Drops the messages of the previous round, so the checks see only this one. The filter just
    // committed asks for an ICO of x, which no entity has: the user agrees to overwrite, yet there
    // is nothing to write.
    env_.messages.clear();
    env_.messages.answerFile(subor);
    env_.messages.answer(MsgResult::Yes);
    okno->cmdExport->click();
    EXPECT_EQ(env_.messages.lastText(), QStringLiteral("Výber neobsahuje žiadny záznam!"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary obsah"));
    f.close();

    // Yes: replaced by the whole list, also beyond the row limit; the progress window is gone.
    zoznamy::VymazFilter();
    // Below the 14 entities on purpose: an export that obeyed the window's row limit would write
    // only 5.
    PocetTab = 5;
    env_.messages.clear();
    env_.messages.answerFile(subor);
    env_.messages.answer(MsgResult::Yes);
    okno->cmdExport->click();
    // The one box is the overwrite question, so a successful export shows no further message. On
    // failure the last text is printed.
    EXPECT_EQ(env_.messages.boxes.size(), 1) << env_.messages.lastText().toStdString();
    EXPECT_EQ(Citaj(subor, QStringLiteral("SELECT COUNT(*) FROM SUBJEKTY")).value(0, 0).toInt(),
              14);
    EXPECT_EQ(platform::ui::FormRegistry::find(QStringLiteral("frmPriebeh")), nullptr);

    // A directory is not a regular file.
    env_.messages.clear();
    env_.messages.answerFile(dir_.path());
    // No answer to a question is queued: the directory must be refused before any overwrite
    // question, with this single message.
    okno->cmdExport->click();
    EXPECT_EQ(
        env_.messages.texts(),
        QStringList{QStringLiteral("Zvolený súbor nie je obyčajný súbor. Zvoľte iný súbor!")});
    okno->unload();
    delete okno.data();
    PouzPrava.clear();
}

// The open register cannot be the target, by whatever path it is named.
TEST_P(ExportTest, OpenRegisterIsRefused) {
    if (GetParam() != Provider::SQLite) GTEST_SKIP() << "the register is no file";
    const QString registerDb = conn().path();
    const QFileInfo info(registerDb);
    const QString odkaz = Cesta(QStringLiteral("odkaz.db"));
    ASSERT_TRUE(QFile::link(registerDb, odkaz));
    // SQLite keeps recent changes in the -wal file beside the database, so overwriting that file
    // would harm the open register as much as overwriting the database. The link hides it behind a
    // harmless name.
    const QString odkazWal = Cesta(QStringLiteral("odkaz-wal.db"));
    ASSERT_TRUE(QFile::link(registerDb + QStringLiteral("-wal"), odkazWal));
    // The current directory belongs to the whole process and must be put back. The loop uses
    // EXPECT, not ASSERT, so a failure can't skip that.
    const QString staryAdresar = QDir::currentPath();
    // From here the bare file name and the one with ./ both lead to the register, though neither
    // equals its full path as text.
    QDir::setCurrent(info.absolutePath());
    for (const QString& ciel : {registerDb, odkaz, registerDb + QStringLiteral("-wal"),
                                registerDb + QStringLiteral("-shm"), odkazWal, info.fileName(),
                                QStringLiteral("./") + info.fileName()}) {
        EXPECT_EQ(exportdb::ChybaCiela(ciel, conn()),
                  QStringLiteral("Zvolený súbor je databáza evidencie, ktorá je otvorená. "
                                 "Zvoľte iný súbor!"))
            << ciel.toStdString();
    }
    QDir::setCurrent(staryAdresar);
    // An empty string means the target is accepted; a file that doesn't exist yet is fine.
    EXPECT_EQ(exportdb::ChybaCiela(Cesta(QStringLiteral("novy.db")), conn()), QString());
    EXPECT_EQ(conn().query(QStringLiteral("SELECT COUNT(*) FROM PODN")).value(0, 0).toInt(), 14);
}

// Runs each TEST_P above once per engine; GetParam() tells which one.
OZAR_ON_BOTH_ENGINES(ExportTest);

TEST(SlovoStavu, Words) {
    // Only A, in either case, and 3 have words of their own. Everything else, here 1, 2, Null and
    // the empty string, falls back to the active state.
    const std::pair<QVariant, const char*> pripady[] = {{QStringLiteral("A"), "prevedený"},
                                                        {QStringLiteral("a"), "prevedený"},
                                                        {QStringLiteral("3"), "zrušený"},
                                                        {QStringLiteral("1"), "aktívny"},
                                                        {QVariant(), "aktívny"},
                                                        {QStringLiteral("2"), "aktívny"},
                                                        {QStringLiteral(""), "aktívny"}};
    for (const auto& [stav, slovo] : pripady)
        EXPECT_EQ(exportdb::SlovoStavu(stav), QString::fromUtf8(slovo))
            << stav.toString().toStdString();
}

}  // namespace
