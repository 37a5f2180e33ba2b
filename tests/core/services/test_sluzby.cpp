/*
 * Checks the shared service routines: error reports that show a box and append to error.log, the
 * INI routines, the rules that turn typed text into numbers, and two window helpers. The error
 * tests run in a fixture whose AppEnv records the message boxes, so they can compare what the user
 * saw with what the log holds. They first report, then look at the boxes, then read the log back
 * as records of six lines. The rule and window tests further down need no such environment and go
 * through tables of inputs or call the helpers directly.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

#include "core/services/Sluzby.h"
#include "platform/db/DbErrors.h"
#include "platform/settings/AppPaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "support/AppEnv.h"

using platform::settings::AppPaths;
using platform::ui::MsgIcon;

namespace {

// The fixed part of the lock report. It stands alone when no error information is passed;
// otherwise a blank line and the usual "Chyba č.:" line follow it.
const QString kLockMessage =
    QStringLiteral("Chyba pri odomknutí záznamu!\nKontaktujte správcu aplikácie");

// A log that cannot be opened reads as an empty text, so callers cannot tell a missing file from
// an empty one. Tests that care about the difference ask QFile::exists.
QString logText() {
    QFile f(AppPaths::errorLog());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The records of error.log, each a list of its six lines.
QList<QStringList> logRecords() {
    const QString text = logText();
    QList<QStringList> records;
    if (text.isEmpty()) return records;
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The text ends with CR LF, so the split leaves an empty last element: one record gives seven
    // parts, of which six stay.
    lines.removeLast();  // after the final CR LF
    // EXPECT is used because this function returns a value, and a fatal ASSERT compiles only in a
    // function that returns void.
    EXPECT_EQ(lines.size() % 6, 0) << text.toStdString();
    // Steps by whole records. With 13 lines it would return two records and leave out the odd
    // line, which the expectation above has already reported.
    for (qsizetype i = 0; i + 6 <= lines.size(); i += 6) records.append(lines.mid(i, 6));
    return records;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own AppEnv.
class Sluzby : public ::testing::Test {
protected:
    testing_support::AppEnv env_;
};

}  // namespace

TEST_F(Sluzby, ErrorShowsNumberAndDescriptionAndAppendsRecord) {
    // Switched on beforehand, so that the check after the report proves that HlasenieChyby itself
    // turns the wait cursor off.
    platform::ui::Application::setWaitCursor(true);
    HlasenieChyby("STANDARD", "3-5", 91, "Object variable or With block variable not set", "Ozar");

    EXPECT_FALSE(platform::ui::Application::waitCursor());
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(env_.messages.boxes[0].text,
              "Chyba č.:91 Object variable or With block variable not set");
    EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Critical);

    const auto records = logRecords();
    ASSERT_EQ(records.size(), 1);
    const QStringList& r = records[0];
    // Each record opens with a rule of 62 dashes, which separates it from the one before.
    EXPECT_EQ(r[0], QString(62, u'-'));
    const QLocale locale = QLocale::system();
    EXPECT_TRUE(r[1].startsWith(locale.toString(QDate::currentDate(), QLocale::ShortFormat) + " "))
        << r[1].toStdString();
    // Date, one blank, the time alone (no time zone).
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^.+ \\d{1,2}:\\d{2}:\\d{2}$")).match(r[1]).hasMatch())
        << r[1].toStdString();
    EXPECT_EQ(r[2], "3-5");
    EXPECT_EQ(r[3], "91");
    EXPECT_EQ(r[4], "Object variable or With block variable not set");
    EXPECT_EQ(r[5], "Ozar");
}

TEST(DlhyCasTest, LongTimeWithoutTimeZone) {
    // Twelve o'clock reads the same on a 12-hour and a 24-hour clock, so one prefix fits all three
    // locales. A locale may still add its AM/PM mark behind it, which is why only the C locale is
    // compared as a whole.
    const QTime cas(12, 56, 8);
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QString text = DlhyCas(cas, locale);
        EXPECT_TRUE(text.startsWith(QStringLiteral("12:56:08"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("UTC")) || text.contains(QStringLiteral("CET")) ||
                     text.contains(QStringLiteral("Time")))
            << text.toStdString();
    }
    EXPECT_EQ(DlhyCas(cas, QLocale::c()), QStringLiteral("12:56:08"));
}

TEST_F(Sluzby, NegativeNumberWrittenSignedAndRecordsAppended) {
    HlasenieChyby("STANDARD", "1-2", platform::db::DB_E_NOTABLE, "Tabuľka neexistuje", "SQLite");
    // Number 0 and empty texts still make a complete record. The empty lines keep their places,
    // and the box text ends with the blank that follows the number.
    HlasenieChyby("STANDARD", "", 0, "", "");

    EXPECT_EQ(env_.messages.texts(),
              (QStringList{"Chyba č.:-2147217865 Tabuľka neexistuje", "Chyba č.:0 "}));
    const auto records = logRecords();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0][3], "-2147217865");
    EXPECT_EQ(records[0][4], "Tabuľka neexistuje");
    EXPECT_EQ(records[1][2], "");
    EXPECT_EQ(records[1][3], "0");
}

TEST_F(Sluzby, ModeDecidesTheMessage) {
    // The mode is compared without regard to case but as a whole word: "unlock" gives the lock
    // report, "UNLOCKED" the ordinary one, like any other text here.
    const struct {
        const char* mode;
        bool lock;
    } cases[] = {{"UNLOCK", true},    {"unlock", true}, {"Unlock", true},   {"STANDARD", false},
                 {"standard", false}, {"", false},      {"UNLOCKED", false}};
    for (const auto& c : cases) {
        // Clears the recorded boxes only. The log keeps growing, which the count of records after
        // the loop relies on.
        env_.messages.clear();
        HlasenieChyby(c.mode, "9-4", 3021, "Žiadny záznam", "Ozar.Database");
        ASSERT_EQ(env_.messages.boxes.size(), 1) << c.mode;
        // The lock report adds the cause under its fixed text.
        EXPECT_EQ(env_.messages.lastText(),
                  c.lock ? kLockMessage + QStringLiteral("\n\nChyba č.:3021 Žiadny záznam")
                         : QStringLiteral("Chyba č.:3021 Žiadny záznam"))
            << c.mode;
        EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Critical);
    }
    // Also the lock report leaves a record; without error information it holds 0 and "".
    env_.messages.clear();
    HlasenieChyby("UNLOCK", "");
    EXPECT_EQ(env_.messages.lastText(), kLockMessage);
    const auto records = logRecords();
    // Seven records from the table of modes and one from the call without error information.
    ASSERT_EQ(records.size(), 8);
    // The time line differs from run to run, so it is compared with itself; the other five lines
    // are fixed.
    EXPECT_EQ(records.last(), (QStringList{QString(62, u'-'), records.last()[1], "", "0", "", ""}));
}

TEST_F(Sluzby, MessageShownBeforeTheRecordIsWritten) {
    // The box comes first (the user reads it while the program waits), then the record.
    struct Probe : platform::ui::ScriptedMessageService {
        // Starts as true, so the test also fails when the message never reaches this probe.
        bool logExistedAtBox = true;
        platform::ui::MsgResult message(const QString& text, MsgIcon icon,
                                        platform::ui::MsgButtons buttons) override {
            logExistedAtBox = QFile::exists(AppPaths::errorLog());
            // Handing the call on to the base class keeps the box recorded, which the count below
            // needs.
            return ScriptedMessageService::message(text, icon, buttons);
        }
    } probe;
    HlasenieChyby("STANDARD", "8-1", 5, "x", "y");
    EXPECT_FALSE(probe.logExistedAtBox);
    EXPECT_EQ(probe.boxes.size(), 1);
    EXPECT_EQ(logRecords().size(), 1);
}

TEST_F(Sluzby, LineBreaksInDescriptionKeepTheRecordShape) {
    // The line feed becomes one blank. Written as it is, it would spread the description over two
    // lines of a record that has one line for it.
    HlasenieChyby("STANDARD", "1-1", -1, "ERROR: syntax\nLINE 1: SELECT", "QPSQL");
    const auto records = logRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0][4], "ERROR: syntax LINE 1: SELECT");
    EXPECT_EQ(records[0][5], "QPSQL");
}

TEST_F(Sluzby, UnwritableLogCostsOnlyTheRecord) {
    // A data directory below a regular file cannot be created, not even by root.
    const QString blocker = env_.path() + "/blocker";
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Set after env_ has been built and before the report, so that the report meets the blocked
    // directory.
    qputenv("XDG_DATA_HOME", (blocker + "/data").toUtf8());
    EXPECT_NO_THROW(HlasenieChyby("STANDARD", "3-5", 91, "popis", "zdroj"));
    EXPECT_EQ(env_.messages.lastText(), "Chyba č.:91 popis");
    EXPECT_FALSE(QFile::exists(AppPaths::errorLog()));
}

TEST_F(Sluzby, ChybouReportsAnyErrorOfTheBody) {
    // A body that runs through gives true, shows nothing and leaves no record, hence only two
    // records at the end.
    EXPECT_TRUE(sChybou("7-1", [] {}));
    EXPECT_TRUE(env_.messages.boxes.isEmpty());

    // An AppError keeps its own number, text and source in the report.
    EXPECT_FALSE(sChybou("7-2", [] {
        throw platform::AppError(platform::db::DB_E_INTEGRITYVIOLATION, "Duplicita", "QSQLITE");
    }));
    EXPECT_EQ(env_.messages.lastText(), "Chyba č.:-2147217873 Duplicita");
    // A plain standard exception carries no number, so it is reported as 5 with its what() text.
    EXPECT_FALSE(sChybou("7-3", [] { throw std::runtime_error("zlyhanie"); }));
    EXPECT_EQ(env_.messages.lastText(), "Chyba č.:5 zlyhanie");

    const auto records = logRecords();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0][2], "7-2");
    EXPECT_EQ(records[0][5], "QSQLITE");
    EXPECT_EQ(records[1][2], "7-3");
}

TEST_F(Sluzby, IniRoutinesUseTheConfigFile) {
    EXPECT_EQ(SuborINI(), env_.path() + "/config/Ozar/Ozar.ini");
    // Nothing has been written yet: a key that cannot be found reads as an empty text, not as an
    // error.
    EXPECT_EQ(CitajINI("PARAMETRE", "POCET TAB", SuborINI()), "");
    EXPECT_TRUE(ZapisINI("PARAMETRE", "POCET TAB", "250", SuborINI()));
    // ZalozkaDoTextu puts a blank before the digit. ZalozkaZTextu takes both " 3" and "3", so the
    // value comes back whether or not the blank survives in the file.
    EXPECT_TRUE(ZapisINI("PARAMETRE", "TB", ZalozkaDoTextu(3), SuborINI()));
    // Section and key are found regardless of their case.
    EXPECT_EQ(CitajINI("parametre", "pocet tab", SuborINI()), "250");
    EXPECT_EQ(ZalozkaZTextu(CitajINI("PARAMETRE", "TB", SuborINI())), 3);
    EXPECT_EQ(ZalozkaDoTextu(3), " 3");
}

TEST(SluzbyPravidla, PocetTab) {
    // The fractions are built with the separator of the system locale, so the table holds on
    // machines with a comma and with a point.
    const QString dec = QLocale::system().decimalPoint();
    // Whole numbers from 100 to 9999 are kept, everything else becomes 100. The fraction is cut
    // before the range is checked: 9999.9 becomes 9999 and passes, 99.9 becomes 99 and falls back
    // to 100.
    const struct {
        QString text;
        // The result is 16 bits wide, while 40000 and the number of twenty digits do not fit into
        // it. Both must end at 100 and not at a wrapped value.
        qint16 expected;
    } cases[] = {{"abc", 100},
                 {"", 100},
                 {"50", 100},
                 {"99", 100},
                 {"100", 100},
                 {"150", 150},
                 {" 150 ", 150},
                 {"150" + dec + "7", 150},
                 {"99" + dec + "9", 100},
                 {"9999", 9999},
                 {"9999" + dec + "9", 9999},
                 {"10000", 100},
                 {"40000", 100},
                 {"-150", 100},
                 {"150x", 100},
                 {"99999999999999999999", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(PocetTabZTextu(c.text), c.expected) << '"' << c.text.toStdString() << '"';
}

TEST(SluzbyPravidla, JePravdaAndZalozka) {
    for (const char* yes : {"True", "TRUE", "true", "tRuE"}) EXPECT_TRUE(JePravda(yes)) << yes;
    for (const char* no : {"False", "1", "yes", "", "Truex", "-1"})
        EXPECT_FALSE(JePravda(no)) << no;

    const QString dec = QLocale::system().decimalPoint();
    // A tab number outside the range or no number at all leads to the first tab: 7, 0 and -2 give
    // 1, while 6 is still accepted. Fractions are cut, so 3.9 gives 3.
    const struct {
        QString text;
        int expected;
    } tabs[] = {{"0", 1}, {"7", 1},  {"x", 1}, {"", 1},   {"1", 1},
                {"3", 3}, {" 3", 3}, {"6", 6}, {"-2", 1}, {"3" + dec + "9", 3}};
    for (const auto& c : tabs)
        EXPECT_EQ(ZalozkaZTextu(c.text), c.expected) << '"' << c.text.toStdString() << '"';
}

TEST(SluzbyOkna, KontrolaUvodzoviek) {
    QLineEdit box;
    // One quote of either kind, single or double, is enough for true.
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"", false}, {"Obecný úrad", false}, {"O'Brien", true}, {"\"A\" s.r.o.", true}};
    for (const auto& c : cases) {
        box.setText(c.text);
        EXPECT_EQ(KontrolaUvodzoviek(&box), c.expected) << c.text;
    }
    // A null box counts as one without quotes.
    EXPECT_FALSE(KontrolaUvodzoviek(nullptr));
}

TEST(SluzbyOkna, FormularNacitanyComparesNamesExactly) {
    QWidget main;
    main.setObjectName("frmMain");
    platform::ui::FormRegistry::add(&main);
    EXPECT_TRUE(FormularNacitany("frmMain"));  // loaded, though never shown
    EXPECT_FALSE(FormularNacitany("frmmain"));
    EXPECT_FALSE(FormularNacitany("frmMai"));
    // The widget lives on the stack, so it has to leave the registry before it is destroyed;
    // otherwise the registry would keep a pointer to a dead object.
    platform::ui::FormRegistry::remove(&main);
    EXPECT_FALSE(FormularNacitany("frmMain"));
}
