/*
 * Tests how a decision is turned into an RTF or Word document. The first tests cover the building
 * blocks: values as text, template names and paths, replacing a file in one step and starting the
 * editor. The rest run the two commands against a register on each engine: the fixture stores a
 * business, an establishment and a decision, a test writes a template and queues the answers to
 * the dialogs, then the messages and the files on disk are compared. Answers must be queued before
 * the command runs, and the template and editor settings are globals shared between tests.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/services/Globals.h"
#include "editing/documents/Dokumenty.h"
#include "editing/documents/PrikazyDokumentov.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/ZipPackage.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/QStringPrinter.h"

using dokumenty::ChybaDokumentu;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

// The expected messages are written out in full here, so any change of their wording in the
// program fails a test.
const QString kBezSablony = QStringLiteral("Nenastavený názov šablóny pre dané rozhodnutie!");
// The RTF command uses this one text both for a template it cannot read and for an editor that
// does not start.
const QString kZlyFormatRTF = QStringLiteral(
    "Nesprávne nastavený editor pre tlač rozhodnutí, alebo zlý formát súboru šablóny!");
const QString kZlyFormatWORD = QStringLiteral("Zlý formát súboru šablóny!");
const QString kZlaCesta = QStringLiteral("Nesprávne nastavená cesta k šablóne rozhodnutia!");
const QString kPrepisat = QStringLiteral(
    "Súbor so zadaným názvom v zvolenom adresári už existuje!\r\n"
    "                           Prepísať súbor?");
const QString kOtvorit = QStringLiteral("Otvoriť súbor v editore pre formát RTF?");
const QString kOdstranene = QStringLiteral("Zvolené rozhodnutie bolo z databázy odstránené!");

// A file that cannot be opened reads as empty, so a comparison with expected content also fails
// when the file is missing.
QByteArray citaj(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves just this helper; the
// calling test goes on with the failure recorded.
void zapis(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

// Numbers take the locale's decimal sign but no grouping, so 1500000 stays in one piece, and
// enough digits to be exact, as 0.1 + 0.2 shows. Truth values read True and False in either
// language, a time of midnight is dropped from a date, NULL gives empty text and strings keep
// their outer blanks.
TEST(Dokumenty, ValuesReadAsTheDocumentsShowThem) {
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Case {
        QVariant value;
        QLocale locale;
        QString expected;
    };
    const Case cases[] = {
        {QVariant(), sk, ""},
        {QStringLiteral(" Kováč "), sk, " Kováč "},
        {150.0, sk, "150"},
        {12.5, sk, "12,5"},
        {12.5, us, "12.5"},
        {1500000.0, sk, "1500000"},
        {1234.75, sk, "1234,75"},
        {0.1 + 0.2, us, "0.30000000000000004"},
        {QVariant::fromValue<qlonglong>(123456), sk, "123456"},
        {true, sk, "True"},
        {false, us, "False"},
        {QDate(2024, 3, 5), sk, sk.toString(QDate(2024, 3, 5), QLocale::ShortFormat)},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), us,
         us.toString(QDate(2024, 3, 5), QLocale::ShortFormat)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(dokumenty::HodnotaAkoText(c.value, c.locale), c.expected);
    }
    // The short date is the locale's own form, day before month in Slovak.
    EXPECT_TRUE(dokumenty::HodnotaAkoText(QDate(2024, 3, 5), sk).startsWith(QStringLiteral("5.")));
}

// The stored name is a .doc name, and each command swaps the part after the last dot for its own
// extension, so "rozh.nove.doc" keeps its first dot. A name without a dot is a format error; one
// that could lead out of the directory, with either kind of slash or as "..", is a path error.
TEST(Dokumenty, TemplateFileNameComesFromTheTemplatesDirectoryOnly) {
    EXPECT_EQ(dokumenty::NazovSuboru("ziadost.doc", ".rtf"), QStringLiteral("ziadost.rtf"));
    EXPECT_EQ(dokumenty::NazovSuboru("rozh.nove.doc", ".docx"), QStringLiteral("rozh.nove.docx"));
    const struct {
        const char* name;
        ChybaDokumentu::Druh druh;
    } refused[] = {
        {"rozh", ChybaDokumentu::Druh::ZlyFormat},  {"../x.doc", ChybaDokumentu::Druh::Cesta},
        {"a/b.doc", ChybaDokumentu::Druh::Cesta},   {"/etc/x.doc", ChybaDokumentu::Druh::Cesta},
        {"..\\x.doc", ChybaDokumentu::Druh::Cesta}, {"..", ChybaDokumentu::Druh::Cesta},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        // Written as try and catch, not EXPECT_THROW, because the kind of the error matters too:
        // the commands show different messages for the two kinds.
        try {
            dokumenty::NazovSuboru(QString::fromLatin1(r.name), ".rtf");
            ADD_FAILURE() << "accepted";
        } catch (const ChybaDokumentu& e) {
            EXPECT_EQ(e.druh(), r.druh);
        }
    }
    // A directory set without a trailing separator still joins with one.
    EXPECT_EQ(dokumenty::CestaKSablone("/srv/sablony", "a.rtf"),
              QStringLiteral("/srv/sablony/a.rtf"));
    EXPECT_EQ(dokumenty::CestaKSablone("/srv/sablony/", "a.rtf"),
              QStringLiteral("/srv/sablony/a.rtf"));
    // An unset directory gives an empty path, not "/a.rtf" or a name relative to the working
    // directory.
    EXPECT_EQ(dokumenty::CestaKSablone("", "a.rtf"), QString());
}

// ZapisAtomicky either replaces the target completely or throws and leaves it as it was. The list
// of files is checked after each failure to catch a leftover temporary file.
TEST(Dokumenty, FailedWriteLeavesTheOldFileAndNoPartialFile) {
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).filePath("doc.rtf");
    zapis(target, "old");
    dokumenty::ZapisAtomicky(target, "new");
    EXPECT_EQ(citaj(target), QByteArray("new"));

    // A target whose directory cannot take the temporary file fails before touching it.
    // A directory in the target's place cannot be replaced by a document.
    const QString taken = QDir(dir.path()).filePath("taken.rtf");
    // The subdirectory makes the directory non-empty, so it cannot be silently removed to make
    // room for the file.
    QDir().mkpath(QDir(taken).filePath("inside"));
    EXPECT_THROW(dokumenty::ZapisAtomicky(taken, "new"), platform::AppError);
    EXPECT_TRUE(QFileInfo(QDir(taken).filePath("inside")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.rtf"});

    // A directory that cannot take the temporary file fails before touching the old file.
    const auto restore = [&] {
        // Runs on both ways out below, since QTemporaryDir cannot delete its contents while the
        // directory is read-only.
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root may write despite the permissions, and then the failure cannot be provoked. The probe
    // finds that out, and the rights are restored before the skip leaves the test.
    if (QFile probe(QDir(dir.path()).filePath("probe")); probe.open(QIODevice::WriteOnly)) {
        restore();
        GTEST_SKIP() << "running with rights that ignore directory permissions";
    }
    // The old file itself is still writable; what fails is creating a new file beside it. A
    // version writing straight into the target would succeed here and fail the test.
    EXPECT_THROW(dokumenty::ZapisAtomicky(target, "newer"), platform::AppError);
    restore();
    EXPECT_EQ(citaj(target), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.rtf"});
}

TEST(Dokumenty, EditorStartsWithoutAShellOnTheRightFile) {
    QTemporaryDir dir;
    // A program whose path holds blanks, and a document whose name holds blanks and a dash.
    const QString programDir = QDir(dir.path()).filePath("my editor");
    QDir().mkpath(programDir);
    const QString program = QDir(programDir).filePath("open it");
    const QString out = QDir(dir.path()).filePath("args.txt");
    zapis(program, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '%1.tmp'\n"
                                  "pwd >> '%1.tmp'\nmv '%1.tmp' '%1'\n")
                       .arg(out)
                       .toUtf8());
    QFile::setPermissions(program,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A shell would split this name at the blanks and run $(id). Arriving as one unchanged
    // argument proves that no shell is involved.
    const QString document = QDir(dir.path()).filePath("-x rozhodnutie $(id).rtf");
    zapis(document, "{\\rtf1 }");

    // Removes the output of the previous run first, or the wait would end at once on old text. The
    // editor runs as a separate process, so its output is polled for up to ten seconds.
    const auto ran = [&](const QString& setting) {
        QFile::remove(out);
        if (!dokumenty::SpustiEditor(setting, document)) return QString("not started");
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(out) && t.elapsed() < 10000) QTest::qWait(20);
        return QString::fromUtf8(citaj(out));
    };
    // The editor is expected to start in the document's directory, not in that of the program,
    // which lies in "my editor" below it.
    const QString expected = "[" + document + "]\n" + dir.path() + "\n";
    // An unquoted setting that names an existing program with blanks in its path is taken whole.
    // With quotes, as in the next check, the rest is split off as arguments, and the document
    // comes after them.
    EXPECT_EQ(ran(program), expected);
    EXPECT_EQ(ran('"' + program + "\" --new"), "[--new]\n" + expected);
    EXPECT_FALSE(dokumenty::SpustiEditor("", document));
    EXPECT_FALSE(dokumenty::SpustiEditor("/nonexistent/editor", document));
}

// The two commands against a register on each engine, with templates in a temporary directory.
class Commands : public testing_support::ConnGlobTest {
protected:
    // Builds the smallest register that fills a document, with values chosen to upset a careless
    // filler, and points the global paths to two separate temporary directories.
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        CestaSablony = QDir(dir_.path()).filePath("sablony");
        CestaRozhodnutia = QDir(dir_.path()).filePath("rozhodnutia");
        QDir().mkpath(CestaSablony);
        QDir().mkpath(CestaRozhodnutia);
        // No editor is configured unless a test sets one, so a setting left by another test cannot
        // start a program.
        EditorRTF.clear();
        auto& c = db_->conn();
        // The braces in the name have a meaning in RTF and must be escaped. The note holds text
        // that looks like a field, to show that inserted values are not filled a second time.
        r_.idPodn = static_cast<qint32>(c.insert(
            "INSERT INTO PODN (FIRMA, VLASTNY, POZN) VALUES (?, ?, ?)",
            {QStringLiteral("Kováč {s.r.o.}"), true, QStringLiteral("[*ROZH_DOVOD*]")}, "IDPODN"));
        r_.idPrev =
            static_cast<qint32>(c.insert("INSERT INTO PREV (IDPODN, ULICA) VALUES (?, ?)",
                                         {r_.idPodn, QStringLiteral("Hlavná 1")}, "IDPREV"));
        // The CRLF has to become a line break in either format, and [*%*] must come through as
        // plain text. The date of application is left out, so it is NULL.
        r_.idRozh = static_cast<qint32>(c.insert(
            "INSERT INTO ROZH (IDPREV, DRUH_ROZH, DOVOD, POPLSPR) VALUES (?, ?, ?, ?)",
            {r_.idPrev, QStringLiteral("01"), QStringLiteral("Riadok 1\r\nriadok [*%*]"), 150.0},
            "IDROZH"));
        c.execute(
            "INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES ('01', 'Povolenie', 'ziadost.doc')");
        r_.druh = QStringLiteral("01");
        // Takes the place of the desktop's opener: it records the path and reports success, so no
        // application starts during the tests.
        dokumenty::NastavOtvaracDokumentu([this](const QString& path) {
            opened_ << path;
            return true;
        });
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it must be removed before the fixture
        // is destroyed.
        dokumenty::NastavOtvaracDokumentu({});
        ConnGlobTest::TearDown();
    }
    QString sablona(const QString& name) const { return QDir(CestaSablony).filePath(name); }
    QString ciel(const QString& name) const { return QDir(CestaRozhodnutia).filePath(name); }
    // Takes a QVariant so that a test can also store NULL, which stands for a kind without a
    // template.
    void setSablona(const QVariant& name) {
        db_->conn().execute("UPDATE CISELNIK SET SABLONA = ? WHERE KOD = '01'", {name});
    }

    QTemporaryDir dir_;
    testing_support::AppEnv env_;
    dokumenty::Rozhodnutie r_;
    QStringList opened_;
};

// The template mixes upper and lower case field names, a field whose value looks like a field, a
// NULL date and a field that does not exist.
const QByteArray kRtf =
    R"({\rtf1\ansi {\b [*PODN_FIRMA*]}, [*prev_ulica*]\par [*ROZH_DOVOD*] [*PODN_VLASTNY*] [*PODN_POZN*] [*ROZH_POPLSPR*] [*ROZH_DAT_ZIAD*] [*ROZH_XYZ*]})";

TEST_P(Commands, RtfDocumentIsFilledSavedAndNotOpenedWhenDeclined) {
    zapis(sablona("ziadost.rtf"), kRtf);
    // Two answers are waiting: the file name for the save dialog, then No to the question whether
    // to open the document.
    env_.messages.answerFile(ciel("vysledok"));  // the extension is added
    env_.messages.answer(MsgResult::No);
    dokumenty::ExportRTF(nullptr, r_);

    EXPECT_EQ(env_.messages.texts(), QStringList{kOtvorit});
    ASSERT_EQ(env_.messages.fileDialogs.size(), 1);
    EXPECT_EQ(env_.messages.fileDialogs[0].title, QStringLiteral("Uložiť pod názvom"));
    EXPECT_EQ(env_.messages.fileDialogs[0].directory, CestaRozhodnutia);
    EXPECT_EQ(
        QString::fromLatin1(citaj(ciel("vysledok.rtf"))),
        QString::fromLatin1(
            R"({\rtf1\ansi {\b {\uc1 Kov\u225?\u269? \{s.r.o.\}}}, {\uc1 Hlavn\u225? 1}\par )") +
            R"({Riadok 1\par riadok [*%*]} {True} {[*ROZH_DOVOD*]} {150} {} [*ROZH_XYZ*]})");
    // Confirms that the missing extension was added and that no temporary file stayed behind.
    EXPECT_EQ(QDir(CestaRozhodnutia).entryList(QDir::Files), QStringList{"vysledok.rtf"});
}

TEST_P(Commands, WordDocumentIsFilledSavedAndOpened) {
    // The first field is split across two runs, as Word often does while a text is edited, so a
    // search within single w:t elements would miss it.
    const QByteArray document =
        R"(<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
        R"(<w:p><w:r><w:t>[*PODN_</w:t></w:r><w:r><w:t>FIRMA*] / [*ROZH_DOVOD*]</w:t></w:r></w:p></w:body></w:document>)";
    zapis(sablona("ziadost.docx"), platform::office::writeZip({{"word/document.xml", document}}));
    env_.messages.answerFile(ciel("vysledok.docx"));
    dokumenty::TlacWORD(nullptr, r_);

    // Word output asks and reports nothing on success; the document goes straight to the opener.
    EXPECT_TRUE(env_.messages.texts().isEmpty()) << env_.messages.lastText().toStdString();
    EXPECT_EQ(opened_, QStringList{ciel("vysledok.docx")});
    const auto entries = platform::office::readZip(citaj(ciel("vysledok.docx")));
    // Stops before the index below if the package did not keep exactly its one part.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(platform::office::wordXmlText(entries[0].data),
              QStringLiteral("Kováč {s.r.o.} / Riadok 1\nriadok [*%*]"));
}

// Without a desktop application for .docx the document stays saved, and the message says where
// before it says that nothing opened it.
TEST_P(Commands, WordDocumentThatNoApplicationOpensIsReportedAsSaved) {
    const QByteArray document =
        R"(<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
        R"(<w:p><w:r><w:t>[*PODN_FIRMA*]</w:t></w:r></w:p></w:body></w:document>)";
    zapis(sablona("ziadost.docx"), platform::office::writeZip({{"word/document.xml", document}}));
    // Replaces the recorder from SetUp with an opener that fails, as on a computer with no
    // application for the format.
    dokumenty::NastavOtvaracDokumentu([](const QString&) { return false; });
    env_.messages.answerFile(ciel("vysledok.docx"));
    dokumenty::TlacWORD(nullptr, r_);

    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(
        env_.messages.texts(),
        QStringList{QStringLiteral("Dokument bol uložený do súboru:\r\n") + ciel("vysledok.docx") +
                    QStringLiteral("\r\n\r\nNepodarilo sa ho otvoriť: na počítači nie je "
                                   "nastavená aplikácia pre dokumenty Word (.docx). Otvorte "
                                   "ho, prosím, sami.")});
    // The document must be complete on disk despite the warning, since the message sends the user
    // to it.
    EXPECT_EQ(platform::office::wordXmlText(
                  platform::office::readZip(citaj(ciel("vysledok.docx")))[0].data),
              QStringLiteral("Kováč {s.r.o.}"));
}

// Each case must end with a single message and an empty target directory. The Word command looks
// for stara.docx, finds just the old stara.doc and reports a format error; the RTF command finds
// stara.rtf, whose content is not RTF.
TEST_P(Commands, RefusalsWriteNothing) {
    zapis(sablona("ziadost.rtf"), kRtf);
    zapis(sablona("stara.doc"), "binary");
    struct Case {
        const char* name;
        QVariant sablona;
        bool word;
        QString message;
    };
    const Case cases[] = {
        {"no template name", QVariant(), false, kBezSablony},
        {"empty template name", QString(""), true, kBezSablony},
        {"name without a dot, RTF", QString("ziadost"), false, kZlyFormatRTF},
        {"name without a dot, Word", QString("ziadost"), true, kZlyFormatWORD},
        {"name with a directory", QString("../sablony/ziadost.doc"), false, kZlaCesta},
        {"missing template", QString("ina.doc"), false,
         "Súbor so šablónou rozhodnutia ina.rtf v adresári šablón neexistuje!"},
        {"template only in the old Word format", QString("stara.doc"), true, kZlyFormatWORD},
        {"not an RTF document", QString("stara.doc"), false, kZlyFormatRTF},
    };
    // Written after the table but before the loop, so the last case finds a template that exists
    // and still cannot be used.
    zapis(sablona("stara.rtf"), "not rtf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSablona(c.sablona);
        env_.messages.clear();
        // Both answers are queued for each case although many are refused before any dialog opens.
        // Whatever is left must be used up below, or the next case would receive it.
        env_.messages.answerFile(ciel("x"));
        env_.messages.answer(MsgResult::No);
        c.word ? dokumenty::TlacWORD(nullptr, r_) : dokumenty::ExportRTF(nullptr, r_);
        EXPECT_EQ(env_.messages.texts(), QStringList{c.message});
        EXPECT_TRUE(QDir(CestaRozhodnutia).entryList(QDir::Files).isEmpty());
        // Drain what the case did not use.
        while (env_.messages.pendingAnswers() > 0) {
            env_.messages.saveFile(nullptr, {}, {}, {});
            env_.messages.message({}, MsgIcon::Question, platform::ui::MsgButtons::YesNo);
        }
    }

    // A kind that no longer exists has no template name either.
    r_.druh = QStringLiteral("99");
    // The template name is looked up by the code in r_, and no kind 99 exists, so the result is
    // the same as for an empty name.
    env_.messages.clear();
    dokumenty::ExportRTF(nullptr, r_);
    EXPECT_EQ(env_.messages.texts(), QStringList{kBezSablony});
}

TEST_P(Commands, OldTargetStaysWhenTheCommandFailsOrIsDeclined) {
    zapis(sablona("ziadost.rtf"), "{\\rtf1 [*PODN_FIRMA*]");
    zapis(ciel("stary.rtf"), "old");

    // Declined.
    env_.messages.answerFile(ciel("stary.rtf"));
    // Here the answer belongs to the question about overwriting, which comes right after the
    // dialog. No ends the command before anything is written.
    env_.messages.answer(MsgResult::No);
    dokumenty::ExportRTF(nullptr, r_);
    EXPECT_EQ(env_.messages.texts(), QStringList{kPrepisat});
    EXPECT_EQ(citaj(ciel("stary.rtf")), QByteArray("old"));

    // Accepted, but the template cannot be filled.
    setSablona(QStringLiteral("zla.doc"));
    zapis(sablona("zla.rtf"), "no rtf");
    env_.messages.clear();
    env_.messages.answerFile(ciel("stary.rtf"));
    env_.messages.answer(MsgResult::Yes);
    dokumenty::ExportRTF(nullptr, r_);
    // The overwrite question comes first and the template fails afterwards, so agreeing to
    // overwrite does not yet cost the user the old file.
    EXPECT_EQ(env_.messages.texts(), (QStringList{kPrepisat, kZlyFormatRTF}));
    EXPECT_EQ(citaj(ciel("stary.rtf")), QByteArray("old"));

    // The decision was deleted meanwhile.
    setSablona(QStringLiteral("ziadost.doc"));
    // r_ still carries the id of the deleted row. The command has to read the decision again when
    // it runs and must notice that it is gone.
    db_->conn().execute("DELETE FROM ROZH WHERE IDROZH = ?", {r_.idRozh});
    env_.messages.clear();
    env_.messages.answerFile(ciel("stary.rtf"));
    env_.messages.answer(MsgResult::Yes);
    dokumenty::ExportRTF(nullptr, r_);
    EXPECT_EQ(env_.messages.texts(), (QStringList{kPrepisat, kOdstranene}));
    EXPECT_EQ(citaj(ciel("stary.rtf")), QByteArray("old"));
    EXPECT_EQ(QDir(CestaRozhodnutia).entryList(QDir::Files), QStringList{"stary.rtf"});
}

TEST_P(Commands, TheTemplateIsNeverTheTarget) {
    zapis(sablona("ziadost.rtf"), kRtf);
    env_.messages.answerFile(sablona("ziadost.rtf"));
    // Offered but not used: the expected messages hold only the refusal, so it comes before the
    // overwrite question and a Yes cannot get past it.
    env_.messages.answer(MsgResult::Yes);
    dokumenty::ExportRTF(nullptr, r_);
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Šablónu nemožno prepísať vyplneným dokumentom!")});
    EXPECT_EQ(citaj(sablona("ziadost.rtf")), kRtf);
}

TEST_P(Commands, EditorThatCannotStartIsReportedAfterTheDocumentIsSaved) {
    zapis(sablona("ziadost.rtf"), kRtf);
    // A path with no program behind it, so the start fails after the user has agreed to open the
    // document.
    EditorRTF = QStringLiteral("/nonexistent/editor");
    env_.messages.answerFile(ciel("a.rtf"));
    env_.messages.answer(MsgResult::Yes);
    dokumenty::ExportRTF(nullptr, r_);
    // The failure message follows the question, and by then the document is already saved, as the
    // next check shows.
    EXPECT_EQ(env_.messages.texts(), (QStringList{kOtvorit, kZlyFormatRTF}));
    EXPECT_TRUE(QFile::exists(ciel("a.rtf")));
    EditorRTF.clear();
}

TEST_P(Commands, CancelledDialogWritesNothingAndSaysNothing) {
    zapis(sablona("ziadost.rtf"), kRtf);
    // No file answer was queued, so the save dialog returns as cancelled. It was shown once, and
    // the command ends without a message.
    dokumenty::ExportRTF(nullptr, r_);
    EXPECT_TRUE(env_.messages.texts().isEmpty());
    EXPECT_EQ(env_.messages.fileDialogs.size(), 1);
    EXPECT_TRUE(QDir(CestaRozhodnutia).entryList(QDir::Files).isEmpty());
}

// Runs the command tests on each database engine; the plain Dokumenty tests above need none and
// run once.
OZAR_ON_BOTH_ENGINES(Commands);
