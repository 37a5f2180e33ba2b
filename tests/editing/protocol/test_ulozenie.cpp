// A save that fails, at its lock, its data or its release, says why (the engine's own text, in
// the message and in error.log) and writes nothing; one that was written is reported as written.
// Checked with a database that refuses a step, and on SQLite with a really full file system.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editing/entity/frmPODN_DET.h"
#include "platform/settings/AppPaths.h"
#include "platform/ui/FlexGrid.h"
#include "support/DetailTest.h"
#include "support/QStringPrinter.h"

namespace {

using editing::Rezim;
using platform::db::Provider;

const QString kPlny = QStringLiteral("database or disk is full");

class UlozenieTest : public testing_support::DetailTest {
protected:
    frmPODN_DET* Otvor(Rezim rezim, qint32 id) {
        return DetailTest::Otvor<frmPODN_DET>(rezim, id, QStringLiteral("PODN"), AktIDPODN);
    }
    // From now on `udalost` (INSERT, UPDATE or DELETE) on `tabulka` fails with kPlny where
    // `podmienka` holds (written with NEW. or OLD.).
    void Zlyhaj(const QString& tabulka, const QString& udalost, const QString& podmienka) {
        if (db_->provider() == Provider::SQLite) {
            db().execute(QStringLiteral("CREATE TRIGGER zlyhaj BEFORE %1 ON %2 WHEN %3 BEGIN "
                                        "SELECT RAISE(ABORT, '%4'); END")
                             .arg(udalost, tabulka, podmienka, kPlny));
            return;
        }
        db().execute(QStringLiteral("CREATE FUNCTION zlyhaj() RETURNS trigger AS $$ BEGIN "
                                    "IF %1 THEN RAISE EXCEPTION '%2'; END IF; "
                                    "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; "
                                    "RETURN NEW; END $$ LANGUAGE plpgsql")
                         .arg(podmienka, kPlny));
        db().execute(QStringLiteral("CREATE TRIGGER zlyhaj BEFORE %1 ON %2 FOR EACH ROW "
                                    "EXECUTE FUNCTION zlyhaj()")
                         .arg(udalost, tabulka));
    }
    void Nezlyhavaj(const QString& tabulka) {
        if (db_->provider() == Provider::SQLite) {
            db().execute(QStringLiteral("DROP TRIGGER zlyhaj"));
        } else {
            db().execute(QStringLiteral("DROP TRIGGER zlyhaj ON %1").arg(tabulka));
            db().execute(QStringLiteral("DROP FUNCTION zlyhaj()"));
        }
    }
    // The description line of error.log's last record.
    static QString PoslednaChyba() {
        QFile log(platform::settings::AppPaths::errorLog());
        if (!log.open(QIODevice::ReadOnly)) return QString();
        const QStringList riadky = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"));
        return riadky.size() >= 3 ? riadky[riadky.size() - 3] : QString();
    }
    // The one message of a failed save and its record in error.log both carry the cause.
    void OcakavajChybu(const char* krok) {
        ASSERT_EQ(env_.messages.boxes.size(), 1)
            << krok << env_.messages.texts().join(u'|').toStdString();
        const QString sprava = env_.messages.boxes[0].text;
        EXPECT_TRUE(sprava.startsWith(QStringLiteral("Chyba č.:"))) << krok << sprava.toStdString();
        EXPECT_TRUE(sprava.contains(kPlny)) << krok << sprava.toStdString();
        EXPECT_TRUE(PoslednaChyba().contains(kPlny)) << krok << PoslednaChyba().toStdString();
        env_.messages.clear();
    }
};

TEST_P(UlozenieTest, NewEntityThatFailsAtAnyStepSaysWhyAndWritesNothing) {
    const struct {
        const char* krok;
        QString tabulka;
        QString udalost;
        QString podmienka;
    } pripady[] = {
        {"table lock", QStringLiteral("SEMAFT"), QStringLiteral("UPDATE"),
         QStringLiteral("NEW.XLOCK = TRUE")},
        {"data", QStringLiteral("PODN"), QStringLiteral("INSERT"),
         QStringLiteral("NEW.FIRMA = 'Nová'")},
        {"table unlock", QStringLiteral("SEMAFT"), QStringLiteral("UPDATE"),
         QStringLiteral("NEW.XLOCK = FALSE")},
    };
    for (const auto& p : pripady) {
        // The lock's row, as an earlier save leaves it: taking and releasing are updates.
        db().execute(QStringLiteral("INSERT INTO SEMAFT (XTAB, XLOCK) VALUES ('PODN', FALSE)"));
        Zlyhaj(p.tabulka, p.udalost, p.podmienka);
        frmPODN_DET* okno = Otvor(Rezim::Novy, 0);
        ASSERT_TRUE(okno) << p.krok;
        okno->NastavText(1, QStringLiteral("Nová"));
        okno->cmdUlozit_Click();
        OcakavajChybu(p.krok);
        EXPECT_TRUE(okno->Novy) << p.krok;  // not shown as saved
        EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN")), 0) << p.krok;
        EXPECT_EQ(Zamky(), 0) << p.krok;

        // Room again: the same save goes through once.
        Nezlyhavaj(p.tabulka);
        okno->cmdUlozit_Click();
        EXPECT_TRUE(env_.messages.boxes.isEmpty()) << p.krok;
        EXPECT_TRUE(okno->Zobraz) << p.krok;
        EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN")), 1) << p.krok;
        EXPECT_EQ(Zamky(), 0) << p.krok;
        okno->unload();
        db().execute(QStringLiteral("DELETE FROM PODN"));
        db().execute(QStringLiteral("DELETE FROM SEMAFT"));
    }
}

// An edit whose record lock cannot be released is not saved: data and release go together.
TEST_P(UlozenieTest, EditWhoseReleaseFailsIsNotSaved) {
    const qint32 id = static_cast<qint32>(
        db().insert(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Stará', '1')"), {},
                    QStringLiteral("IDPODN")));
    frmPODN_DET* okno = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(okno);
    Zlyhaj(QStringLiteral("SEMAFR"), QStringLiteral("DELETE"), QStringLiteral("OLD.XTAB = 'PODN'"));
    okno->NastavText(1, QStringLiteral("Nová"));
    okno->cmdUlozit_Click();
    OcakavajChybu("record unlock");
    EXPECT_TRUE(okno->Uprav);
    EXPECT_TRUE(okno->drziZamokZaznamu());
    EXPECT_EQ(db().query(QStringLiteral("SELECT FIRMA FROM PODN")).text(0, QStringLiteral("FIRMA")),
              QStringLiteral("Stará"));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 1);

    Nezlyhavaj(QStringLiteral("SEMAFR"));
    okno->cmdUlozit_Click();
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(okno->Zobraz);
    EXPECT_EQ(db().query(QStringLiteral("SELECT FIRMA FROM PODN")).text(0, QStringLiteral("FIRMA")),
              QStringLiteral("Nová"));
    EXPECT_EQ(Zamky(), 0);
}

// A release that fails where no save carries it (the cancel of an edit, the close, the delete of
// an establishment) is reported as such, and error.log says where: the handler's location code.
TEST_P(UlozenieTest, FailedReleasesAreLoggedWithTheirLocation) {
    const qint32 id = static_cast<qint32>(
        db().insert(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Stará', '1')"), {},
                    QStringLiteral("IDPODN")));
    const qint32 prev = static_cast<qint32>(
        db().insert(QStringLiteral("INSERT INTO PREV (IDPODN, NAZOV) VALUES (?, 'P')"), {id},
                    QStringLiteral("IDPREV")));
    frmPODN_DET* okno = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(okno);
    Zlyhaj(QStringLiteral("SEMAFR"), QStringLiteral("DELETE"), QStringLiteral("OLD.XTAB = 'PODN'"));
    const auto miesto = [] {
        QFile log(platform::settings::AppPaths::errorLog());
        if (!log.open(QIODevice::ReadOnly)) return QString();
        const QStringList riadky = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"));
        return riadky.size() >= 6 ? riadky[riadky.size() - 5] : QString();
    };
    const auto odomknutie = [&](const char* kod) {
        ASSERT_EQ(env_.messages.boxes.size(), 1) << kod;
        EXPECT_TRUE(
            env_.messages.boxes[0].text.startsWith(QStringLiteral("Chyba pri odomknutí záznamu!")))
            << env_.messages.boxes[0].text.toStdString();
        EXPECT_EQ(miesto(), QString::fromLatin1(kod));
        env_.messages.clear();
    };

    env_.messages.answer(platform::ui::MsgResult::Yes);
    okno->cmdZrusit_Click();
    env_.messages.boxes.removeFirst();  // the question
    odomknutie("8-6");
    okno->unload();
    odomknutie("8-8");
    Nezlyhavaj(QStringLiteral("SEMAFR"));
    db().execute(QStringLiteral("DELETE FROM SEMAFR"));

    okno = Otvor(Rezim::Zobraz, id);
    ASSERT_TRUE(okno);
    Zlyhaj(QStringLiteral("SEMAFR"), QStringLiteral("DELETE"), QStringLiteral("OLD.XTAB = 'PREV'"));
    for (int r = 1; r < okno->mshfgPrev->rows(); ++r)
        if (okno->mshfgPrev->textMatrix(r, 4) == QString::number(prev))
            emit okno->mshfgPrev->rowClicked(r, Qt::LeftButton);
    env_.messages.answer(platform::ui::MsgResult::No);
    okno->cmdOdstranit_Click();
    env_.messages.boxes.removeFirst();  // the question
    odomknutie("8-1");
}

// A small file system of its own, mounted for the test (root only; skipped where the system
// does not allow it).
class MalyDisk {
public:
    MalyDisk() {
        if (!dir_.isValid()) return;
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                           "size=3m,mode=0700") == 0;
    }
    ~MalyDisk() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Writes until the file system has no room left.
    void Zapln() {
        QFile vypln(filePath(QStringLiteral("vypln")));
        if (!vypln.open(QIODevice::WriteOnly)) return;
        const QByteArray blok(4096, 'x');
        while (vypln.write(blok) == blok.size() && vypln.flush()) {
        }
        // What is left is less than a block: fill it byte by byte.
        while (vypln.write("x", 1) == 1 && vypln.flush()) {
        }
    }
    void Uvolni() { QFile::remove(filePath(QStringLiteral("vypln"))); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

TEST_P(UlozenieTest, NewEntityOnAFullFileSystem) {
    if (GetParam() != Provider::SQLite) GTEST_SKIP() << "a file system of the server's own";
    MalyDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString subor = disk.filePath(QStringLiteral("ozar.db"));
    db().execute(QStringLiteral("VACUUM INTO ?"), {subor});
    ConnGlob = platform::db::Connection::open(Provider::SQLite, subor);
    ConnGlob->query(QStringLiteral("SELECT COUNT(*) FROM PODN"));

    frmPODN_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    okno->NastavText(1, QStringLiteral("Nová"));
    disk.Zapln();
    okno->cmdUlozit_Click();
    ASSERT_FALSE(env_.messages.boxes.isEmpty());
    // What happened and what to do, before the engine's words.
    EXPECT_TRUE(env_.messages.boxes[0].text.contains(QStringLiteral(
        " Na disku s databázou už nie je voľné miesto, preto sa nič neuložilo. Správca musí na "
        "disku uvoľniť miesto.\ndatabase or disk is full")))
        << env_.messages.boxes[0].text.toStdString();
    OcakavajChybu("full disk");
    EXPECT_TRUE(okno->Novy);

    disk.Uvolni();
    EXPECT_EQ(ConnGlob->query(QStringLiteral("SELECT COUNT(*) FROM PODN")).value(0, 0).toInt(), 0);
    EXPECT_EQ(ConnGlob->query(QStringLiteral("SELECT COUNT(*) FROM SEMAFT WHERE XLOCK = TRUE"))
                  .value(0, 0)
                  .toInt(),
              0);
    okno->cmdUlozit_Click();
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.texts().join(u'|').toStdString();
    EXPECT_EQ(ConnGlob->query(QStringLiteral("SELECT COUNT(*) FROM PODN")).value(0, 0).toInt(), 1);
    okno->unload();
    ConnGlob.reset();
}

OZAR_ON_BOTH_ENGINES(UlozenieTest);

}  // namespace
