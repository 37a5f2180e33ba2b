// The detail-window protocol between workstations: separate processes drive the entity window on
// one database, on both engines.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <memory>
#include <vector>

#include "support/Stanica.h"
#include "support/TestDb.h"

namespace {

using platform::db::Provider;
using testing_support::SRiadkami;
using testing_support::Stanica;
using testing_support::TestDb;

// Drives detail windows by text commands to Stanica processes and checks both their reply lines
// and the rows left in the shared database. A test seeds rows through db_, opens a window, sets
// boxes and clicks, then looks for OPENED or NOTOPENED, MSG, STATE and CALLBACK lines in the
// answer. Commands sent one by one fix the order in which the workstations act; the two concurrent
// tests send whole scripts instead and check only what must hold in whatever order the steps fall.
// Tests end with BezZamkov, because a lock left behind would block the next workstation.
const QString kUpravovany = QStringLiteral(
    "MSG Tento záznam je upravovaný iným používateľom!|               Zopakujte úpravu neskôr");

class ProtokolTest : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override {
        OZAR_REQUIRE_ENGINE(GetParam());
        // A fatal failure here leaves SetUp before db_ exists; the test body is then not run, so
        // it never meets the null pointer.
        ASSERT_FALSE(testing_support::workerProgram().isEmpty());
        db_ = std::make_unique<TestDb>(GetParam());
        // TELEFON and TITUL start empty, so a value found there later can only come from an edit
        // made in the test.
        id_ = static_cast<qint32>(db_->conn().insert(
            QStringLiteral("INSERT INTO PODN (FIRMA, TELEFON, TITUL, VLASTNY, STAV) "
                           "VALUES ('Firma', '', '', TRUE, '1')"),
            {}, QStringLiteral("IDPODN")));
    }
    // Reads the first column of the first row, so the statement has to return a single number,
    // such as a COUNT.
    int Pocet(const QString& sql) { return db_->conn().query(sql).value(0, 0).toInt(); }
    // No record lock left and no table lock held.
    void BezZamkov(const char* kde) {
        // A held record lock is a row in SEMAFR, so the whole table must be empty. A table lock is
        // a flag: its SEMAFT row may stay behind with XLOCK = FALSE, so only the TRUE ones count.
        EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 0) << kde;
        EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT WHERE XLOCK = TRUE")), 0)
            << kde;
    }
    QString Upravit() { return QStringLiteral("open podn edit %1").arg(id_); }

    // Lives longer than the Stanica objects, which are locals of the test body, so the database is
    // still there while they shut down.
    std::unique_ptr<TestDb> db_;
    qint32 id_ = 0;
};

// The two edits touch different columns of one row. Both values survive only if b is kept out
// during a's edit and afterwards loads what a saved.
TEST_P(ProtokolTest, TwoWorkstationsNeverOverwriteEachOthersEdit) {
    Stanica a(*db_), b(*db_);
    ASSERT_TRUE(a.started() && b.started());
    ASSERT_TRUE(a(Upravit()).contains(QStringLiteral("OPENED")));

    const QStringList odmietnutie = b(Upravit());
    // The list's contains compares whole lines, so the text must match to the last space. On
    // failure the full reply is printed.
    EXPECT_TRUE(odmietnutie.contains(kUpravovany)) << odmietnutie.join(u'\n').toStdString();
    EXPECT_TRUE(odmietnutie.contains(QStringLiteral("NOTOPENED")));

    a(QStringLiteral("set txtPodn_7 0905 111 222"));
    const QStringList ulozenie = a(QStringLiteral("click cmdUlozit"));
    EXPECT_TRUE(SRiadkami(ulozenie, QStringLiteral("MSG")).isEmpty());
    EXPECT_TRUE(ulozenie.contains(QStringLiteral("STATE open")));  // view mode after the save
    // Checked while a's window is still open: the save itself has to give the lock back, not the
    // later close.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 0);

    ASSERT_TRUE(b(Upravit()).contains(QStringLiteral("OPENED")));
    // If b showed an older copy with the empty phone, its own save could write that back over a's
    // number.
    EXPECT_EQ(b.Hodnota(QStringLiteral("txtPodn_7")), QStringLiteral("0905 111 222"));
    b(QStringLiteral("set txtPodn_2 Ing."));
    b(QStringLiteral("click cmdUlozit"));
    // The call back tells the opener whether to refresh: Aktualizuj after a save, PovolForm where
    // the edit was dropped.
    EXPECT_TRUE(b(QStringLiteral("close")).contains(QStringLiteral("CALLBACK Aktualizuj")));

    const auto rs = db_->conn().query(
        QStringLiteral("SELECT TELEFON, TITUL FROM PODN WHERE IDPODN = ?"), {id_});
    EXPECT_EQ(rs.text(0, QStringLiteral("TELEFON")), QStringLiteral("0905 111 222"));
    EXPECT_EQ(rs.text(0, QStringLiteral("TITUL")), QStringLiteral("Ing."));
    BezZamkov("after both saves");
}

// Each way a window with an edit can end hands its record lock back, so that another
// workstation can edit the entity next.
TEST_P(ProtokolTest, EveryWayOfClosingFreesTheLocks) {
    struct Pripad {
        const char* nazov;
        QStringList prikazy;
        const char* spatneVolanie;  // the opener's call back, "" for none
    };
    // An answer is sent before the click that raises the question, so "yes" comes first. In the
    // first case the first cmdZrusit drops the edit and the second one closes the window.
    const std::vector<Pripad> pripady = {
        {"cancel answered Yes, then Ukončiť",
         {QStringLiteral("yes"), QStringLiteral("click cmdZrusit"),
          QStringLiteral("click cmdZrusit")},
         "CALLBACK PovolForm"},
        {"close box while editing", {QStringLiteral("close")}, "CALLBACK PovolForm"},
        {"save, then close box",
         {QStringLiteral("click cmdUlozit"), QStringLiteral("close")},
         "CALLBACK Aktualizuj"},
        {"Koniec while editing", {QStringLiteral("koniec")}, ""},
    };
    // One process serves every case, so it also has to be able to open the entity again after each
    // close.
    Stanica druha(*db_);
    ASSERT_TRUE(druha.started());
    for (const Pripad& p : pripady) {
        // A fresh workstation for each case, because "koniec" ends the process.
        Stanica a(*db_);
        ASSERT_TRUE(a.started());
        ASSERT_TRUE(a(Upravit()).contains(QStringLiteral("OPENED"))) << p.nazov;
        QStringList vystup;
        for (const QString& prikaz : p.prikazy) {
            // This command ends the program, so it is written straight to the process and followed
            // by a wait for the exit, up to 10 seconds, instead of a wait for a reply.
            if (prikaz == QLatin1String("koniec")) {
                a.proces().write("koniec\n");
                a.proces().waitForBytesWritten(5000);
                EXPECT_TRUE(a.proces().waitForFinished(10000)) << p.nazov;
                EXPECT_EQ(a.proces().exitCode(), 0);
            } else {
                vystup << a(prikaz);
            }
        }
        // For "" the first character is the terminating zero, so the check is skipped. In the
        // "koniec" case vystup is empty anyway.
        if (*p.spatneVolanie) {
            EXPECT_TRUE(vystup.contains(QLatin1String(p.spatneVolanie)))
                << p.nazov << ": " << vystup.join(u'\n').toStdString();
        }
        // Has to come before druha opens the entity, since that edit takes a record lock of its
        // own.
        BezZamkov(p.nazov);
        const QStringList dalsia = druha(Upravit());
        EXPECT_TRUE(dalsia.contains(QStringLiteral("OPENED"))) << p.nazov;
        // Gives druha's lock back, otherwise the next case's first open would be refused.
        druha(QStringLiteral("close"));
    }
}

// An establishment opened for an edit after its entity was deleted: the load fails, the window
// closes, its record lock goes back and the opener is usable again.
TEST_P(ProtokolTest, FailedLoadReleasesTheLockAndFreesTheOpener) {
    const qint64 prev =
        db_->conn().insert(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA) VALUES (?, 'Dlhá')"),
                           {id_}, QStringLiteral("IDPREV"));
    db_->conn().execute(QStringLiteral("DELETE FROM PODN"));
    Stanica a(*db_);
    ASSERT_TRUE(a.started());
    // The two numbers are the entity and the establishment the window is opened under. An
    // establishment needs only the first, so the second is 0.
    a(QStringLiteral("parent %1 0").arg(id_));
    const QStringList vystup = a(QStringLiteral("open prev edit %1").arg(prev));
    EXPECT_TRUE(
        vystup.contains(QStringLiteral("MSG Podnikateľský subjekt bol z databázy odstránený!")));
    // Nothing was saved, so the opener is only enabled again and not told to refresh.
    EXPECT_TRUE(vystup.contains(QStringLiteral("CALLBACK PovolForm")));
    EXPECT_TRUE(vystup.contains(QStringLiteral("NOTOPENED")));
    BezZamkov("failed load");
}

// The establishment and decision windows keep edits apart as the entity window does.
TEST_P(ProtokolTest, EstablishmentAndDecisionEditsAreExclusive) {
    db_->conn().execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('01', 'Súhlas')"));
    const qint64 prev = db_->conn().insert(
        QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, VLASTNY, STAV, KOD_PREV) "
                       "VALUES (?, 'Dlhá 1', TRUE, '1', 'B000001')"),
        {id_}, QStringLiteral("IDPREV"));
    const qint64 rozh =
        db_->conn().insert(QStringLiteral("INSERT INTO ROZH (IDPREV, DRUH_ROZH) VALUES (?, '01')"),
                           {prev}, QStringLiteral("IDROZH"));
    // The first name in stlpce is the column behind prve and the second the one behind druhe; the
    // checks at the end of the loop rely on that order.
    struct Pripad {
        const char* druh;
        qint64 id;
        const char *prve, *druhe;  // the boxes the two workstations change
        const char* tabulka;
        const char* stlpce;
    };
    const Pripad pripady[] = {
        {"prev", prev, "txtfields_4", "txtfields_0", "PREV", "TELEFON, NAZOV"},
        {"rozh", rozh, "txtPrerus", "txtEvCislo", "ROZH", "PRERUSENIE, REG_CISLO"},
    };
    Stanica a(*db_), b(*db_);
    ASSERT_TRUE(a.started() && b.started());
    // Set once for both cases: the establishment window uses the entity id, the decision window
    // the establishment id too.
    for (Stanica* s : {&a, &b}) (*s)(QStringLiteral("parent %1 %2").arg(id_).arg(prev));
    for (const Pripad& p : pripady) {
        const QString otvor =
            QStringLiteral("open %1 edit %2").arg(QLatin1String(p.druh)).arg(p.id);
        ASSERT_TRUE(a(otvor).contains(QStringLiteral("OPENED"))) << p.druh;
        EXPECT_TRUE(b(otvor).contains(kUpravovany)) << p.druh;
        a(QStringLiteral("set %1 prvy").arg(QLatin1String(p.prve)));
        EXPECT_TRUE(
            SRiadkami(a(QStringLiteral("click cmdUlozit")), QStringLiteral("MSG")).isEmpty())
            << p.druh;
        ASSERT_TRUE(b(otvor).contains(QStringLiteral("OPENED"))) << p.druh;
        EXPECT_EQ(b.Hodnota(QLatin1String(p.prve)), QStringLiteral("prvy")) << p.druh;
        b(QStringLiteral("set %1 druhy").arg(QLatin1String(p.druhe)));
        b(QStringLiteral("click cmdUlozit"));
        EXPECT_TRUE(b(QStringLiteral("close")).contains(QStringLiteral("CALLBACK Aktualizuj")));
        // a's window has stayed open in view mode since its save; it is closed so that the next
        // case can open another.
        a(QStringLiteral("close"));
        // Table and column names cannot be bound as parameters, so they are put into the text. No
        // WHERE is needed, as each table holds one row here.
        const auto rs =
            db_->conn().query(QStringLiteral("SELECT %1 FROM %2")
                                  .arg(QLatin1String(p.stlpce), QLatin1String(p.tabulka)));
        // For "prev" field 0 is TELEFON, which a set to "prvy", and field 1 is NAZOV, which b set
        // to "druhy". Losing either edit fails one of the two checks.
        EXPECT_EQ(rs.text(0, rs.fieldName(0)), QStringLiteral("prvy")) << p.druh;
        EXPECT_EQ(rs.text(0, rs.fieldName(1)), QStringLiteral("druhy")) << p.druh;
        BezZamkov(p.druh);
    }
}

// The delete goes straight to the database, past the record lock that a holds, so only the save
// can notice that the row is gone.
TEST_P(ProtokolTest, EditOfARowDeletedMeanwhileIsReportedAndClosesTheWindow) {
    Stanica a(*db_);
    ASSERT_TRUE(a.started());
    ASSERT_TRUE(a(Upravit()).contains(QStringLiteral("OPENED")));
    db_->conn().execute(QStringLiteral("DELETE FROM PODN"));
    const QStringList vystup = a(QStringLiteral("click cmdUlozit"));
    EXPECT_TRUE(vystup.contains(
        QStringLiteral("MSG Tento záznam bol odstránený neautorizovaným zásahom!")));
    EXPECT_TRUE(vystup.contains(QStringLiteral("CALLBACK PovolForm")));
    EXPECT_TRUE(vystup.contains(QStringLiteral("STATE closed")));
    // The save must not bring the deleted row back by inserting it again.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN")), 0);
    BezZamkov("row deleted meanwhile");
}

TEST_P(ProtokolTest, NewEntityGivesUpWhenTheTableLockStaysTaken) {
    // Plays another workstation that holds the table lock and does not let go.
    db_->conn().execute(QStringLiteral("INSERT INTO SEMAFT (XTAB, XLOCK) VALUES ('PODN', TRUE)"));
    Stanica a(*db_);
    ASSERT_TRUE(a.started());
    // Opening a new entity succeeds although the lock is taken, because the lock is needed only
    // for the save.
    ASSERT_TRUE(a(QStringLiteral("open podn new 0")).contains(QStringLiteral("OPENED")));
    a(QStringLiteral("set txtPodn_1 Nová firma"));
    const QStringList vystup = a(QStringLiteral("click cmdUlozit"));
    // Comparing the whole list also proves that the user gets exactly one message.
    EXPECT_EQ(SRiadkami(vystup, QStringLiteral("MSG")),
              QStringList{QStringLiteral("MSG Údaje sú momentálne dopĺňané iným používateľom!|"
                                         "              Zopakujte znovu uloženie")});
    EXPECT_TRUE(vystup.contains(QStringLiteral("STATE open")));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN WHERE FIRMA = 'Nová firma'")), 0);

    // The holder lets go: the next save inserts the row once and hands the lock back.
    db_->conn().execute(QStringLiteral("UPDATE SEMAFT SET XLOCK = FALSE"));
    // The window kept the typed name, so a second click is enough and nothing is set again.
    EXPECT_TRUE(SRiadkami(a(QStringLiteral("click cmdUlozit")), QStringLiteral("MSG")).isEmpty());
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN WHERE FIRMA = 'Nová firma'")), 1);
    BezZamkov("after the new entity");
}

// Eight workstations insert entities at once while rows arrive without the table lock (as the
// imports write them): every workstation learns the id of its own row.
TEST_P(ProtokolTest, EightWorkstationsInsertingGetTheirOwnIds) {
    constexpr int kStanice = 8;
    constexpr int kRiadky = 4;
    std::vector<std::unique_ptr<Stanica>> stanice;
    // All processes are started before any gets its script, so that the start-up time does not
    // spread the inserts apart.
    for (int i = 0; i < kStanice; ++i) {
        stanice.push_back(std::make_unique<Stanica>(*db_));
        ASSERT_TRUE(stanice.back()->started());
    }
    for (int i = 0; i < kStanice; ++i) {
        // Each round inserts one row with a name of its own, such as W3-1 for workstation 3, round
        // 1. The id is asked for after the save and before the close, while the window still holds
        // it.
        QByteArray skript;
        for (int k = 0; k < kRiadky; ++k)
            skript += QStringLiteral(
                          "open podn new 0\nset txtPodn_1 W%1-%2\nclick cmdUlozit\nid\n"
                          "close\n")
                          .arg(i)
                          .arg(k)
                          .toUtf8();
        skript += "quit\n";
        stanice[i]->PosliSkript(skript);
    }
    // These rows fall between the workstations' inserts, so a window that took the highest id in
    // the table for its own could report an imported row.
    for (int k = 0; k < 20; ++k)
        db_->conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('import')"));

    QSet<qint32> idcka;
    for (int i = 0; i < kStanice; ++i) {
        ASSERT_TRUE(stanice[i]->proces().waitForFinished(60000));
        const QStringList riadky = stanice[i]->Vystup();
        EXPECT_TRUE(SRiadkami(riadky, QStringLiteral("MSG")).isEmpty())
            << riadky.join(u'\n').toStdString();
        // The lines come in script order, so the k-th one belongs to round k. "ID 17" loses its
        // first three characters and gives 17.
        const QStringList id = SRiadkami(riadky, QStringLiteral("ID "));
        ASSERT_EQ(id.size(), kRiadky);
        for (int k = 0; k < kRiadky; ++k) {
            const qint32 cislo = id[k].mid(3).toInt();
            idcka.insert(cislo);
            // Distinct ids alone would not show that they went to the right windows, so the row is
            // read back and its name compared.
            const auto rs = db_->conn().query(
                QStringLiteral("SELECT FIRMA FROM PODN WHERE IDPODN = ?"), {cislo});
            ASSERT_EQ(rs.recordCount(), 1);
            EXPECT_EQ(rs.text(0, QStringLiteral("FIRMA")), QStringLiteral("W%1-%2").arg(i).arg(k));
        }
    }
    // The set drops duplicates, so 8 × 4 = 32 entries mean that no id was reported twice.
    EXPECT_EQ(idcka.size(), kStanice * kRiadky);
    BezZamkov("after the inserts");
}

// One workstation deletes establishments while another saves decisions for them: a decision is
// never left without its establishment, and a refused save writes nothing.
TEST_P(ProtokolTest, DeleteAndNewDecisionNeverLeaveAnOrphan) {
    constexpr int kPrevadzky = 12;
    db_->conn().execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('01', 'Súhlas')"));
    std::vector<qint64> prevadzky;
    for (int i = 0; i < kPrevadzky; ++i)
        prevadzky.push_back(db_->conn().insert(
            QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, STAV) VALUES (?, ?, '1')"),
            {id_, QStringLiteral("Ulica %1").arg(i)}, QStringLiteral("IDPREV")));
    Stanica mazanie(*db_), rozhodnutia(*db_);
    ASSERT_TRUE(mazanie.started() && rozhodnutia.started());
    // The deleting side keeps one entity window open for all its deletes; the other side opens a
    // new decision window for each establishment.
    QByteArray skriptA = QStringLiteral("open podn view %1\n").arg(id_).toUtf8();
    QByteArray skriptB;
    // Both scripts go through the establishments in the same order, which makes it likely that
    // they meet on the same one.
    for (const qint64 prev : prevadzky) {
        skriptA +=
            QStringLiteral("choose mshfgPrev %1\nyes\nclick cmdOdstranit_1\n").arg(prev).toUtf8();
        skriptB += QStringLiteral(
                       "parent %1 %2\nopen rozh new 0\nset cboRozh 01\n"
                       "click cmdUlozit\nclose\n")
                       .arg(id_)
                       .arg(prev)
                       .toUtf8();
    }
    skriptA += "quit\n";
    skriptB += "quit\n";
    // Both scripts are sent before either process is waited for; waiting in between would run them
    // one after the other.
    mazanie.PosliSkript(skriptA);
    rozhodnutia.PosliSkript(skriptB);
    ASSERT_TRUE(mazanie.proces().waitForFinished(60000));
    ASSERT_TRUE(rozhodnutia.proces().waitForFinished(60000));
    const QStringList spravy = SRiadkami(rozhodnutia.Vystup(), QStringLiteral("MSG"));
    // A save may be refused only because its establishment is already gone; a message about a lock
    // or a database error fails here.
    for (const QString& sprava : spravy)
        EXPECT_EQ(sprava, QStringLiteral("MSG Prevádzka bola z databázy odstránená!"));

    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH WHERE IDPREV NOT IN "
                                   "(SELECT IDPREV FROM PREV)")),
              0);
    // Every establishment is either gone or kept for its decision; every refused save is one
    // deleted establishment.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV")),
              Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH")));
    // In the same example 7 decisions and 5 refusals add up to 12, so no attempt was lost silently
    // or counted twice.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH")) + spravy.size(), kPrevadzky);
    BezZamkov("after the race");
}

OZAR_ON_BOTH_ENGINES(ProtokolTest);

}  // namespace
