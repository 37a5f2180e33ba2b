/*
 * Tests the checker from the inside out: first the lines riadkyTestu makes from a platform's
 * answers, then the window that lists them, then the real probes and the real program. The first
 * two levels use FakePlatforma, whose fields a test sets before a click and may change between
 * clicks, since the window asks it anew each time. It therefore has to outlive the window, and
 * each test declares it first. The last two tests take a real lock, each in a temporary folder of
 * its own, so a checker running on the same computer does not disturb them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include "checker/Form1.h"
#include "checker/Kontrola.h"
#include "checker/LinuxPlatforma.h"

using namespace checker;

namespace {

// A computer where everything is present, so a test sets only the answer it is about.
struct FakePlatforma : Platforma {
    QString os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    bool sqlite = true;
    bool psql = true;
    // Three different answers: no value means no library, an empty text a library that does not
    // tell its version, any other text the version.
    std::optional<QString> verzia = QStringLiteral("3.40.1");
    bool dalsia = false;

    QString verziaOS() override { return os; }
    bool jeOvladac(const QString& nazov) override {
        if (nazov == QLatin1String("QSQLITE")) return sqlite;
        if (nazov == QLatin1String("QPSQL")) return psql;
        // Only the two drivers may be asked for. Another name fails the test instead of passing
        // quietly as a missing driver.
        ADD_FAILURE() << "unexpected driver " << nazov.toStdString();
        return false;
    }
    std::optional<QString> verziaSQLite() override { return verzia; }
    bool dalsiaKopiaBezi() override { return dalsia; }
};

// One row of the table in LinesOfOneClick: the platform's answers and the full list of lines they
// must give. nazov only names the row in a failure message.
struct Pripad {
    const char* nazov;
    QString os;
    bool sqlite, psql;
    std::optional<QString> verzia;
    QStringList riadky;
};

// No sideways scrolling, and each line's rows hold its whole text in the list's width.
void ExpectReadableWithoutScrollingSideways(QListWidget* zoznam) {
    // Layout work still waiting in the event queue has to be done first, or the rectangles below
    // would be those of an unfinished window.
    QCoreApplication::processEvents();
    EXPECT_EQ(zoznam->horizontalScrollBar()->maximum(), 0);
    // The viewport leaves out the frame and any vertical scroll bar, so this is the width the text
    // really has.
    const int sirka = zoznam->viewport()->width();
    for (int i = 0; i < zoznam->count(); ++i) {
        const QString text = zoznam->item(i)->text();
        const QRect r = zoznam->visualItemRect(zoznam->item(i));
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(r.right(), sirka);
        // Lays the text out again in the row's width, with 10000 pixels of height as room to
        // spare, to learn how much space it needs when wrapped.
        const QRect potrebne = zoznam->fontMetrics().boundingRect(QRect(0, 0, r.width(), 10000),
                                                                  Qt::TextWordWrap, text);
        // Wrapping breaks only between words, so one word wider than the row would show up here as
        // a width that is too large.
        EXPECT_LE(potrebne.width(), r.width());
        EXPECT_LE(potrebne.height(), r.height());
    }
}

}  // namespace

// Each row changes one answer and states the complete result. The minimum is 3.39, compared part
// by part as numbers: 3.9.9 fails because 9 is less than 39, though as text "3.9" would sort after
// "3.39", and 4.0.0 passes on its major number alone. A version that is no number, such as "dev",
// is reported as installed. An unknown system drops its line altogether, so that row expects two
// lines instead of three.
TEST(Checker, LinesOfOneClick) {
    const QString os = QStringLiteral("OS: Debian GNU/Linux 12 (bookworm)");
    const QString obe = QStringLiteral("Ovladac SQLite ano, PostgreSQL ano");
    const QString debian = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    const std::vector<Pripad> pripady = {
        {"all present",
         debian,
         true,
         true,
         QStringLiteral("3.40.1"),
         {os, obe, QStringLiteral("SQLite 3.40.1 je nainstalovany")}},
        {"exactly the minimum",
         debian,
         true,
         true,
         QStringLiteral("3.39.0"),
         {os, obe, QStringLiteral("SQLite 3.39.0 je nainstalovany")}},
        {"below the minimum",
         debian,
         true,
         true,
         QStringLiteral("3.38.5"),
         {os, obe, QStringLiteral("SQLite 3.38.5 nestaci, treba aspon 3.39")}},
        {"minor compared as a number",
         debian,
         true,
         true,
         QStringLiteral("3.9.9"),
         {os, obe, QStringLiteral("SQLite 3.9.9 nestaci, treba aspon 3.39")}},
        {"newer major",
         debian,
         true,
         true,
         QStringLiteral("4.0.0"),
         {os, obe, QStringLiteral("SQLite 4.0.0 je nainstalovany")}},
        {"version not told",
         debian,
         true,
         true,
         QString(""),
         {os, obe, QStringLiteral("SQLite je nainstalovany, verzia neznama")}},
        {"version text not a number",
         debian,
         true,
         true,
         QStringLiteral("dev"),
         {os, obe, QStringLiteral("SQLite dev je nainstalovany")}},
        {"no library",
         debian,
         true,
         true,
         std::nullopt,
         {os, obe, QStringLiteral("SQLite nie je nainstalovany")}},
        {"no PostgreSQL driver",
         debian,
         true,
         false,
         QStringLiteral("3.40.1"),
         {os, QStringLiteral("Ovladac SQLite ano, PostgreSQL nie"),
          QStringLiteral("SQLite 3.40.1 je nainstalovany")}},
        {"no SQLite driver",
         debian,
         false,
         true,
         QStringLiteral("3.40.1"),
         {os, QStringLiteral("Ovladac SQLite nie, PostgreSQL ano"),
          QStringLiteral("SQLite 3.40.1 je nainstalovany")}},
        {"system not told",
         QString(),
         true,
         true,
         QStringLiteral("3.40.1"),
         {obe, QStringLiteral("SQLite 3.40.1 je nainstalovany")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        FakePlatforma f;
        f.os = p.os;
        f.sqlite = p.sqlite;
        f.psql = p.psql;
        f.verzia = p.verzia;
        // The whole list is compared, so an extra line, a missing one or another order fails too.
        EXPECT_EQ(riadkyTestu(f), p.riadky);
    }
}

TEST(Checker, WindowAppendsEveryClickAndNeverClears) {
    FakePlatforma f;
    auto okno = otvorForm1(f);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Test DCOM a MDAC"));
    auto* tlacidlo = okno->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* zoznam = okno->findChild<QListWidget*>(QStringLiteral("List1"));
    // Both are found by object name; a null one ends the test here, before it is used.
    ASSERT_TRUE(tlacidlo && zoznam);
    EXPECT_EQ(tlacidlo->text(), QStringLiteral("Test"));
    okno->show();
    tlacidlo->click();
    f.verzia = std::nullopt;  // what a later click finds goes below the earlier lines
    tlacidlo->click();
    tlacidlo->click();
    // Three clicks of three lines each. The SQLite line closes each group, so the clicks left
    // theirs at 2, 5 and 8, and the first still shows the version found before the change.
    ASSERT_EQ(zoznam->count(), 9);
    ExpectReadableWithoutScrollingSideways(zoznam);
    EXPECT_EQ(zoznam->item(0)->text(), QStringLiteral("OS: Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(zoznam->item(2)->text(), QStringLiteral("SQLite 3.40.1 je nainstalovany"));
    EXPECT_EQ(zoznam->item(5)->text(), QStringLiteral("SQLite nie je nainstalovany"));
    EXPECT_EQ(zoznam->item(8)->text(), QStringLiteral("SQLite nie je nainstalovany"));
}

// Every line of the narrow list reads whole: a line too long for it wraps onto more rows.
TEST(Checker, LongLinesWrapInsteadOfScrollingSideways) {
    FakePlatforma f;
    f.os = QStringLiteral("Fedora Linux 40 (Workstation Edition) with a rather long name");
    f.verzia = QStringLiteral("3.38.5");
    auto okno = otvorForm1(f);
    ASSERT_TRUE(okno);
    okno->show();
    auto* zoznam = okno->findChild<QListWidget*>(QStringLiteral("List1"));
    for (int i = 0; i < 4; ++i) okno->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Four clicks of three lines: a wrapped line stays one item with a taller row and does not
    // become several items.
    ASSERT_EQ(zoznam->count(), 12);
    // The window keeps its size: 3930 by 2355 twips.
    EXPECT_EQ(okno->width(), 3930 * okno->logicalDpiX() / 1440);
    // A twip is 1/1440 inch, so at 96 dpi the window is 3930 * 96 / 1440 = 262 pixels wide and 157
    // high. Multiplying before the integer division keeps the precision.
    EXPECT_EQ(okno->height(), 2355 * okno->logicalDpiX() / 1440);
    ExpectReadableWithoutScrollingSideways(zoznam);
}

TEST(Checker, SecondCopyOpensNoWindow) {
    FakePlatforma f;
    f.dalsia = true;
    // Compared with the number before the call, so widgets that already exist do not matter and a
    // window made but not returned would be noticed.
    const auto pred = QApplication::topLevelWidgets().size();
    EXPECT_FALSE(otvorForm1(f));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), pred);
}

TEST(Checker, RealProbesOnThisComputer) {
    QTemporaryDir dir;
    // Two objects over one folder stand for two copies of the program. The first to ask takes the
    // lock and keeps it as long as it lives.
    LinuxPlatforma prva(dir.path());
    LinuxPlatforma druha(dir.path());
    EXPECT_FALSE(prva.dalsiaKopiaBezi());
    EXPECT_FALSE(prva.dalsiaKopiaBezi());  // holding it already is not another copy
    // Refused although both are in one process: a lock of the flock kind belongs to the opened
    // file, not to the process.
    EXPECT_TRUE(druha.dalsiaKopiaBezi());

    EXPECT_TRUE(prva.jeOvladac(QStringLiteral("QSQLITE")));
    EXPECT_FALSE(prva.jeOvladac(QStringLiteral("QNOSUCHDRIVER")));
    const auto verzia = prva.verziaSQLite();
    ASSERT_TRUE(verzia);
    // Asks only that the version can be judged at all; what the judgement is depends on the
    // computer.
    EXPECT_TRUE(postacujucaVerziaSQLite(*verzia).has_value()) << verzia->toStdString();
    EXPECT_FALSE(prva.verziaOS().isEmpty());
}

// The real program: a second copy started while the first runs ends at once and cleanly.
TEST(Checker, SecondProgramEndsWhileFirstRuns) {
    const QString program = qEnvironmentVariable("OZAR_CHECKER");
    if (program.isEmpty()) GTEST_SKIP() << "OZAR_CHECKER not set";
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A runtime folder of its own keeps the lock apart from that of a checker already running in
    // the session. Both copies get the same one, so they compete.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess prva;
    prva.setProcessEnvironment(env);
    prva.start(program, {});
    // This tells only that the process exists, not that it has reached its lock, hence the loop
    // below.
    ASSERT_TRUE(prva.waitForStarted());

    // Wait until the first copy holds its lock, looking in /proc/locks so as not to take the
    // lock ourselves and make the first copy think it is the second.
    const QString zamok = runtime.path() + QStringLiteral("/ozar-test.lock");
    bool drzany = false;
    // The sleep is the loop's step, so each continue also waits 20 ms before the next look. The
    // whole wait ends after 15 seconds.
    for (QDeadlineTimer t(15000); !t.hasExpired() && !drzany; QThread::msleep(20)) {
        struct stat st {};
        if (::stat(QFile::encodeName(zamok).constData(), &st) != 0) continue;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly)) continue;
        const QByteArray pid = QByteArray::number(prva.processId());
        // The colon in front makes the match cover the whole number: ":123" fits the end of
        // "08:01:123" but not of "08:01:4123".
        const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino));
        for (const QByteArray& riadok : locks.readAll().split('\n')) {
            // simplified turns the padding into single spaces, so the positions hold. A process
            // still waiting for a lock has "->" as its second field, which moves the rest by one,
            // and so is not taken for the holder.
            const QList<QByteArray> polia = riadok.simplified().split(' ');
            // "1: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF"
            if (polia.size() >= 6 && polia.at(1) == "FLOCK" && polia.at(4) == pid &&
                polia.at(5).endsWith(inode))
                drzany = true;
        }
    }
    // If the second copy started before this, it could win the lock and the test would check the
    // wrong one.
    ASSERT_TRUE(drzany);

    QProcess druha;
    druha.setProcessEnvironment(env);
    druha.start(program, {});
    ASSERT_TRUE(druha.waitForFinished(15000));
    // An exit code means something only after a normal end, so a crash is ruled out first.
    EXPECT_EQ(druha.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(druha.exitCode(), 0);
    // The second copy must leave the first one alone, not take its place.
    EXPECT_EQ(prva.state(), QProcess::Running);

    prva.kill();
    prva.waitForFinished();
}
