/*
 * Exercises reading and writing of INI files on real files in a temporary directory, and the
 * application paths derived from the environment. Most tests put raw bytes into a file, call
 * readIni or writeIni, and compare the value read or the exact bytes left behind, so that line
 * ends, encodings and untouched lines are checked too. One test starts two worker processes that
 * write to the same file. The paths test stands outside the fixture and changes environment
 * variables of the whole process, which it puts back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/settings/AppPaths.h"
#include "platform/settings/IniFile.h"

using namespace platform::settings;

namespace {

// A new fixture is made for every test, so each begins with an empty directory of its own, removed
// again with the fixture.
class Ini : public ::testing::Test {
protected:
    // Must stay declared before file_, whose initializer asks it for the path.
    QTemporaryDir dir_;
    QString file_ = dir_.filePath(QStringLiteral("Ozar.ini"));

    // Replaces the whole content, since WriteOnly truncates. The file is closed on return, so the
    // bytes are on disk before the code under test opens it. A failed ASSERT leaves only this
    // helper, not the calling test.
    void put(const QByteArray& bytes) {
        QFile f(file_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() {
        QFile f(file_);
        // The marker makes a file that is absent differ from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// An empty expected value covers both a key that is not found and a key with nothing after the
// equals sign, as readIni returns the same for both.
struct ReadCase {
    const char* name;
    QByteArray content;
    const char* section;
    const char* key;
    QString expected;
};

}  // namespace

TEST_F(Ini, ReadTable) {
    const QByteArray longValue(300, 'x');
    const ReadCase cases[] = {
        {"exact", "[DATABAZA]\nPATH=/x/y.db\n", "DATABAZA", "PATH", "/x/y.db"},
        {"other case", "[DataBaza]\nPath=/x/y.db\n", "databaza", "PATH", "/x/y.db"},
        {"non-ASCII case", "[ČÍSLA]\nĽUBO=1\n", "čísla", "ľubo", "1"},
        {"blank in key", "[PARAMETRE]\nPOCET TAB=150\n", "parametre", "pocet tab", "150"},
        {"blanks around", "  [ PARAMETRE ]  \n  EDITOR RTF  =  /usr/bin/ed  \n", "PARAMETRE",
         "EDITOR RTF", "/usr/bin/ed"},
        {"quotes removed", "[A]\nK=\"  x \"\n", "A", "K", "  x "},
        {"semicolon inside value", "[A]\nK=a ; b\n", "A", "K", "a ; b"},
        {"equals inside value", "[A]\nK=a=b\n", "A", "K", "a=b"},
        {"CRLF", "[A]\r\nK=v\r\n", "A", "K", "v"},
        {"no final line break", "[A]\nK=v", "A", "K", "v"},
        {"first key wins", "[A]\nK=1\nk=2\n", "A", "K", "1"},
        {"first section wins", "[A]\nK=1\n[a]\nK=2\n", "a", "k", "1"},
        {"comment skipped", "[A]\n;K=1\nK=2\n", "A", "K", "2"},
        {"key of other section", "[A]\nX=1\n[B]\nK=2\n", "A", "K", ""},
        {"missing section", "[A]\nK=1\n", "B", "K", ""},
        {"missing key", "[A]\nK=1\n", "A", "KK", ""},
        {"key before any section", "K=1\n[A]\n", "A", "K", ""},
        {"empty value", "[A]\nK=\n", "A", "K", ""},
        {"300 characters, whole", "[A]\nK=" + longValue + "\n", "A", "K", QString(300, u'x')},
        {"UTF-8", "[LOGIN]\nMENO=Ján Žilinský\n", "LOGIN", "MENO", "Ján Žilinský"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[LOGIN]\nMENO=Ján\n", "LOGIN", "MENO", "Ján"},
        {"Windows-1250", "[LOGIN]\r\nMENO=J\xE1n \x8Eilinsk\xFD \xBE\r\n", "login", "meno",
         "Ján Žilinský ľ"},
    };
    for (const ReadCase& c : cases) {
        put(c.content);
        EXPECT_EQ(readIni(QString::fromUtf8(c.section), QString::fromUtf8(c.key), file_),
                  c.expected)
            << c.name;
    }
}

// Neither a missing file nor a missing directory on the way to it is an error for the reader.
TEST_F(Ini, MissingFileReadsEmpty) {
    EXPECT_EQ(readIni("A", "K", dir_.filePath("none.ini")), QString());
    EXPECT_EQ(readIni("A", "K", dir_.filePath("no/such/dir/Ozar.ini")), QString());
}

// Neither config nor config/Ozar exists before the first write, so writeIni has to create the
// directories too. The second write must add its section without losing the first.
TEST_F(Ini, WriteCreatesDirectoryFileAndSection) {
    const QString file = dir_.filePath(QStringLiteral("config/Ozar/Ozar.ini"));
    ASSERT_TRUE(writeIni("PARAMETRE", "EDITOR RTF", "/usr/bin/lowriter", file));
    EXPECT_EQ(readIni("parametre", "editor rtf", file), "/usr/bin/lowriter");
    ASSERT_TRUE(writeIni("DATABAZA", "PATH", "/home/ján/ozar.db", file));
    EXPECT_EQ(readIni("DATABAZA", "PATH", file), "/home/ján/ozar.db");
    EXPECT_EQ(readIni("PARAMETRE", "EDITOR RTF", file), "/usr/bin/lowriter");
}

TEST_F(Ini, WriteReplacesInPlaceAndKeepsOtherLines) {
    put("; settings of the office\r\n"
        "[DATABAZA]\r\n"
        "Provider = SQLite\r\n"
        "; where the register is\r\n"
        "PATH=/old.db\r\n"
        "\r\n"
        "[LOGIN]\r\n"
        "MENO=eva");
    // The names are matched without regard to case, but the line keeps the file's own spelling
    // PATH. The last line also stays without a line break, as it is not the one changed.
    ASSERT_TRUE(writeIni("databaza", "path", "/new.db", file_));
    EXPECT_EQ(bytes(),
              "; settings of the office\r\n"
              "[DATABAZA]\r\n"
              "Provider = SQLite\r\n"
              "; where the register is\r\n"
              "PATH=/new.db\r\n"
              "\r\n"
              "[LOGIN]\r\n"
              "MENO=eva");
}

TEST_F(Ini, WriteAppendsNewKeyAtEndOfSection) {
    put("[PARAMETRE]\nPATA=Obecný úrad\n\n\n[LOGIN]\nMENO=eva\n");
    // The new key goes after the last line of the section that is not empty, so the blank lines
    // that set off the next section stay where they were.
    ASSERT_TRUE(writeIni("Parametre", "CEL POCET", "True", file_));
    EXPECT_EQ(bytes(), "[PARAMETRE]\nPATA=Obecný úrad\nCEL POCET=True\n\n\n[LOGIN]\nMENO=eva\n");

    // Last section, file without a final line break.
    put("[LOGIN]\r\nMENO=eva");
    // The last line has no line break, so one is added before the new key, in the CR LF form the
    // file already uses.
    ASSERT_TRUE(writeIni("LOGIN", "X", "1", file_));
    EXPECT_EQ(bytes(), "[LOGIN]\r\nMENO=eva\r\nX=1\r\n");
}

TEST_F(Ini, WriteAppendsNewSection) {
    put("[LOGIN]\nMENO=eva");
    ASSERT_TRUE(writeIni("PARAMETRE", "TB", " 3", file_));
    // The blank before the value is kept between quotes, so that it reads back.
    EXPECT_EQ(bytes(), "[LOGIN]\nMENO=eva\n[PARAMETRE]\nTB=\" 3\"\n");
    EXPECT_EQ(readIni("PARAMETRE", "TB", file_), " 3");
}

// Whatever a file's lines end in, a written key reads back, and new lines end as the file's do.
TEST_F(Ini, EveryLineEndReadsAndWritesBack) {
    // Each content is read, then MENO is replaced and X added; ocakavane is the file after both
    // writes. In "first line CR" the file opens with a lone CR, yet the new line must end in LF,
    // so the first line end alone does not decide.
    const struct {
        const char* nazov;
        QByteArray obsah;
        QByteArray ocakavane;
    } pripady[] = {
        {"CR", "[LOGIN]\rMENO=eva\r", "[LOGIN]\rMENO=jan\rX=1\r"},
        {"CR, no section", "[DATABAZA]\rPATH=a\r", "[DATABAZA]\rPATH=a\r[LOGIN]\rMENO=jan\rX=1\r"},
        {"first line CR", "\r[LOGIN]\nMENO=eva\n", "\r[LOGIN]\nMENO=jan\nX=1\n"},
        {"CR LF", "[LOGIN]\r\nMENO=eva\r\n", "[LOGIN]\r\nMENO=jan\r\nX=1\r\n"},
        {"LF", "[LOGIN]\nMENO=eva", "[LOGIN]\nMENO=jan\nX=1\n"},
        {"empty lines in CR", "\r\r[LOGIN]\r\rMENO=eva", "\r\r[LOGIN]\r\rMENO=jan\rX=1\r"},
    };
    for (const auto& p : pripady) {
        put(p.obsah);
        // The content without a LOGIN section has no name to read yet; the first write below
        // creates the section.
        EXPECT_EQ(readIni("LOGIN", "MENO", file_), p.obsah.contains("eva") ? "eva" : "") << p.nazov;
        ASSERT_TRUE(writeIni("LOGIN", "MENO", "jan", file_)) << p.nazov;
        ASSERT_TRUE(writeIni("LOGIN", "X", "1", file_)) << p.nazov;
        EXPECT_EQ(readIni("LOGIN", "MENO", file_), "jan") << p.nazov;
        EXPECT_EQ(readIni("login", "x", file_), "1") << p.nazov;
        EXPECT_EQ(bytes(), p.ocakavane) << p.nazov;
    }
}

// Each line is read in its own encoding; a write re-encodes only the line it changes, so one
// line from an older program never garbles the others for good.
TEST_F(Ini, LinesKeepTheirOwnEncoding) {
    // The byte E1 followed by n is not valid UTF-8, so that line is read as Windows-1250, while
    // the PATH line is valid UTF-8 and is read as such.
    const QByteArray mixed = QByteArray("[LOGIN]\r\nMENO=J\xE1n\r\n[DATABAZA]\r\nPATH=") +
                             QStringLiteral("/home/žofia/ozar.db").toUtf8() +
                             QByteArray("\r\n[PARAMETRE]\r\nPATA=star\xFD\r\n");
    put(mixed);
    EXPECT_EQ(readIni("LOGIN", "MENO", file_), QStringLiteral("Ján"));
    EXPECT_EQ(readIni("DATABAZA", "PATH", file_), QStringLiteral("/home/žofia/ozar.db"));
    EXPECT_EQ(readIni("PARAMETRE", "PATA", file_), QStringLiteral("starý"));

    // The same value again changes nothing; a new value is written as UTF-8, alone.
    ASSERT_TRUE(writeIni("PARAMETRE", "PATA", QStringLiteral("starý"), file_));
    // In UTF-8 the last letter of the value would take two bytes instead of the single FD. The
    // file staying identical shows that the writer compares the decoded value and leaves an equal
    // one alone.
    EXPECT_EQ(bytes(), mixed);
    ASSERT_TRUE(writeIni("PARAMETRE", "PATA", QStringLiteral("Obecný úrad Šaľa"), file_));
    ASSERT_TRUE(writeIni("LOGIN", "X", QStringLiteral("ľ"), file_));
    EXPECT_EQ(bytes(), QByteArray("[LOGIN]\r\nMENO=J\xE1n\r\n") +
                           QStringLiteral("X=ľ\r\n[DATABAZA]\r\nPATH=/home/žofia/ozar.db\r\n"
                                          "[PARAMETRE]\r\nPATA=Obecný úrad Šaľa\r\n")
                               .toUtf8());
    EXPECT_EQ(readIni("LOGIN", "MENO", file_), QStringLiteral("Ján"));
    EXPECT_EQ(readIni("LOGIN", "X", file_), QStringLiteral("ľ"));
}

// The value has 47 + 260 + 9 = 316 characters and contains blanks and further equals signs; only
// the first equals sign of the line may separate the key.
TEST_F(Ini, LongValuesComeBackWhole) {
    const QString conninfo = QStringLiteral("host=server.urad.example port=5432 dbname=ozar ") +
                             QString(260, u'x') + QStringLiteral(" user=ján");
    ASSERT_TRUE(writeIni("DATABAZA", "PATH", conninfo, file_));
    EXPECT_EQ(readIni("DATABAZA", "PATH", file_), conninfo);
}

// Two programs writing at once both keep every key they wrote.
TEST_F(Ini, TwoProcessesWritingAtOnceLoseNoKey) {
    // The worker is a separate program named by the environment. It gets the file, the section, a
    // key prefix and the number of keys, and waits for a line on its input before it writes.
    const QString worker = qEnvironmentVariable("OZAR_WORKER");
    if (worker.isEmpty()) GTEST_SKIP() << "OZAR_WORKER not set";
    constexpr int kKeys = 200;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const char* prefix : {"A", "B"}) {
        auto p = std::make_unique<QProcess>();
        p->start(worker, {QStringLiteral("ini-write"), file_, QStringLiteral("TEST"),
                          QString::fromLatin1(prefix), QString::number(kKeys)});
        ASSERT_TRUE(p->waitForStarted(10000));
        processes.push_back(std::move(p));
    }
    // Both workers must have reported READY before either gets GO. Otherwise the first could
    // finish while the second is still starting, and the writes would never overlap.
    for (auto& p : processes) {
        ASSERT_TRUE(p->waitForReadyRead(30000));
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("READY"));
    }
    for (auto& p : processes) p->write("GO\n");
    for (auto& p : processes) ASSERT_TRUE(p->waitForBytesWritten(5000));
    for (auto& p : processes) {
        ASSERT_TRUE(p->waitForFinished(120000));
        // The READY line has been taken out already, so the count of failed writes is all that is
        // left of the output.
        EXPECT_EQ(p->readAllStandardOutput().trimmed(), QByteArray("failed 0"));
    }
    for (const char* prefix : {"A", "B"})
        for (int i = 0; i < kKeys; ++i)
            ASSERT_EQ(readIni("TEST", QString::fromLatin1(prefix) + QString::number(i), file_),
                      QString::number(i))
                << prefix << i;
    // One section header and 2 * 200 keys make 401 lines. A section or key written twice would
    // raise the count even though every value reads back.
    EXPECT_EQ(bytes().count('\n'), 2 * kKeys + 1);
}

// Blanks around a value and enclosing quotes read back as written (the writer quotes such a
// value); any other value is written as it is.
TEST_F(Ini, EveryValueReadsBackAsWritten) {
    // The reader takes off one enclosing pair of quotes, so a value that has such a pair itself,
    // double or single, is written with another around it. A value with only an opening quote, or
    // a lone quote, has no pair to lose and is written bare. A leading tab counts as a blank and
    // needs quotes too.
    const struct {
        const char* value;
        const char* line;
    } cases[] = {
        {"\"quoted\"", "K=\"\"quoted\"\"\n"},
        {"  pad  ", "K=\"  pad  \"\n"},
        {"'single'", "K=\"'single'\"\n"},
        {"\"\"", "K=\"\"\"\"\n"},
        {" ", "K=\" \"\n"},
        {"\tx", "K=\"\tx\"\n"},
        {"\" in the middle \"", "K=\"\" in the middle \"\"\n"},
        {"\"", "K=\"\n"},
        {"\"open", "K=\"open\n"},
        {"a \"b\" c", "K=a \"b\" c\n"},
        {"", "K=\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starting without a file makes the section header part of every expected result and keeps
        // the cases independent.
        QFile::remove(file_);
        ASSERT_TRUE(writeIni("A", "K", QString::fromUtf8(c.value), file_));
        EXPECT_EQ(bytes(), QByteArray("[A]\n") + c.line);
        EXPECT_EQ(readIni("A", "K", file_), QString::fromUtf8(c.value));
    }
}

// The line break in the value is written as a blank. Kept as it is, it would start a second line,
// and PATH would read back as a key of the section.
TEST_F(Ini, LineBreakInValueCannotForgeKeys) {
    ASSERT_TRUE(writeIni("DATABAZA", "PATA", "a\nPATH=/evil.db", file_));
    EXPECT_EQ(readIni("DATABAZA", "PATH", file_), QString());
    EXPECT_EQ(readIni("DATABAZA", "PATA", file_), "a PATH=/evil.db");
}

TEST_F(Ini, UnwritableLocationReportsFailure) {
    // A regular file where a directory should be: no user, root included, can write there.
    put("[A]\nK=1\n");
    // Treats the INI file itself as a directory, so creating the path has to fail.
    const QString underFile = file_ + QStringLiteral("/sub/Ozar.ini");
    EXPECT_FALSE(writeIni("A", "K", "2", underFile));
    EXPECT_FALSE(QFileInfo::exists(underFile));
}

TEST_F(Ini, ReadOnlyDirectoryOrFileReportsFailure) {
    put("[A]\nK=1\n");
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const QString roDir = dir_.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(roDir));
    // Without write permission no file can be created in the directory, while it can still be
    // entered and listed.
    QFile::setPermissions(roDir, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(writeIni("A", "K", "2", roDir + "/Ozar.ini"));
    // Write permission is given back before the fixture clears its directory.
    QFile::setPermissions(roDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Here the directory is writable and only the file is not. Replacing a file by renaming
    // another over it needs rights on the directory alone, so a writer working that way must check
    // the file's own permission to report failure.
    QFile::setPermissions(file_, QFile::ReadOwner);
    EXPECT_FALSE(writeIni("A", "K", "2", file_));
    EXPECT_EQ(readIni("A", "K", file_), "1");
}

// The expected paths change as soon as the variables do, so AppPaths has to read the environment
// on each call and not keep an earlier answer.
TEST(AppPathsTest, FollowXdgDirectories) {
    // The variables belong to the whole process and later tests would see the changed ones. The
    // checks are all EXPECT, which do not leave the test, so the lines that restore the values are
    // reached even after a failure.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    qputenv("XDG_DATA_HOME", "/tmp/data");
    EXPECT_EQ(AppPaths::iniFile(), "/tmp/cfg/Ozar/Ozar.ini");
    EXPECT_EQ(AppPaths::errorLog(), "/tmp/data/Ozar/error.log");
    EXPECT_EQ(AppPaths::defaultDatabase(), "/tmp/data/Ozar/ozar.db");

    // Unset or relative: the defaults under the home directory.
    qputenv("HOME", "/home/eva");
    qunsetenv("XDG_CONFIG_HOME");
    // The base directory standard has relative paths ignored, so this one must give the same
    // result as an unset variable.
    qputenv("XDG_DATA_HOME", "relative/dir");
    EXPECT_EQ(AppPaths::configDir(), "/home/eva/.config/Ozar");
    EXPECT_EQ(AppPaths::dataDir(), "/home/eva/.local/share/Ozar");

    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("HOME", oldHome);
}
