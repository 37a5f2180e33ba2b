// Moving dates and times in and out of the mask boxes, and the date check.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <memory>

#include "core/lists/Masky.h"
#include "platform/ui/Application.h"
#include "platform/ui/MaskBox.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

namespace {

using platform::ui::MaskBox;

// GoogleTest builds a new fixture for each test, so both boxes start fresh there. Within a test
// the rows of a table share one box, which is why the loops set its text before each call.
class MaskyTest : public ::testing::Test {
protected:
    // Declared before the boxes, so it is constructed before them and destroyed after them.
    testing_support::AppEnv env_;
    std::unique_ptr<MaskBox> datum_{MaskBox::date(nullptr)};
    std::unique_ptr<MaskBox> cas_{MaskBox::time(nullptr)};
};

// A date is valid only as a real calendar date written day-month-year, whatever the locale.
TEST_F(MaskyTest, KontrolaDatumu) {
    // A wholly empty mask passes, while a partly filled one fails. 29-02-2000 passes and
    // 29-02-1900 fails because a century year is a leap year only when divisible by 400.
    // 05-13-2003 would pass if the month were read first.
    const struct {
        const char* text;
        bool platny;
    } pripady[] = {
        {"__-__-____", true},  {"29-02-2000", true},  {"31-12-1999", true},
        {"31-02-2003", false}, {"05-13-2003", false}, {"29-02-1900", false},
        {"12-__-2003", false}, {"00-01-2003", false}, {"01-01-____", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        // Emptied for each row, so the size of 1 expected below counts only the message of this
        // row.
        env_.messages.clear();
        // Switched on so that the check in the failing branch proves that KontrolaDatumu itself
        // switched the cursor off before reporting.
        platform::ui::Application::setWaitCursor(true);
        datum_->setMaskedText(QString::fromLatin1(p.text));
        // Makes sure the box took even an impossible date such as 31-02-2003 unchanged; otherwise
        // the next line would judge some other text.
        ASSERT_EQ(datum_->maskedText(), QString::fromLatin1(p.text));
        EXPECT_EQ(KontrolaDatumu(datum_.get(), QStringLiteral("Nesprávny dátum!")), p.platny);
        if (p.platny) {
            EXPECT_TRUE(env_.messages.boxes.isEmpty());
        } else {
            ASSERT_EQ(env_.messages.boxes.size(), 1);
            EXPECT_EQ(env_.messages.boxes[0].text, QStringLiteral("Nesprávny dátum!"));
            EXPECT_EQ(env_.messages.boxes[0].icon, platform::ui::MsgIcon::Critical);
            EXPECT_FALSE(platform::ui::Application::waitCursor());
        }
    }
    platform::ui::Application::setWaitCursor(false);
}

// Only the empty mask becomes null. Other text comes back as the string typed, even the incomplete
// 08:__ and the impossible 25:00, so a caller can't take the result for a checked time.
TEST_F(MaskyTest, CasZMasky) {
    cas_->setMaskedText(kPrazdnyCas);
    EXPECT_TRUE(CasZMasky(cas_.get()).isNull());
    for (const char* text : {"08:30", "08:__", "25:00"}) {
        cas_->setMaskedText(QString::fromLatin1(text));
        EXPECT_EQ(CasZMasky(cas_.get()), QVariant(QString::fromLatin1(text)));
    }
}

// What a time box gives is stored and read back alike on both engines, and the box shows it
// again as it was typed.
class MaskyDbTest : public testing_support::ConnGlobTest {
protected:
    testing_support::AppEnv env_;
};

TEST_P(MaskyDbTest, CasZMaskyIsStoredAndReadBack) {
    std::unique_ptr<MaskBox> od{MaskBox::time(nullptr)};
    std::unique_ptr<MaskBox> po{MaskBox::time(nullptr)};
    od->setMaskedText(QStringLiteral("08:30"));
    po->setMaskedText(kPrazdnyCas);
    // One row covers both cases: OD1 receives the text 08:30 and DO1 a null from the empty mask.
    const qint64 id =
        ConnGlob->insert(QStringLiteral("INSERT INTO PREV (OD1, DO1) VALUES (?, ?)"),
                         {CasZMasky(od.get()), CasZMasky(po.get())}, QStringLiteral("IDPREV"));
    // A QTime, as a caller might hand it over, is stored alike.
    ConnGlob->execute(QStringLiteral("UPDATE PREV SET OD2 = ? WHERE IDPREV = ?"),
                      {QTime(8, 30), id});
    const auto rs =
        ConnGlob->query(QStringLiteral("SELECT OD1, DO1, OD2 FROM PREV WHERE IDPREV = ?"), {id});
    ASSERT_EQ(rs.recordCount(), 1);
    // The value went in as text but comes back as a QTime, equal to the one stored from a QTime in
    // OD2.
    EXPECT_EQ(rs.value(0, QStringLiteral("OD1")), QVariant(QTime(8, 30)));
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("DO1")));
    EXPECT_EQ(rs.value(0, QStringLiteral("OD2")), QVariant(QTime(8, 30)));
    // This box still holds the empty mask, so the 08:30 read next can only come from CasDoMasky.
    CasDoMasky(rs.value(0, QStringLiteral("OD2")), po.get());
    EXPECT_EQ(po->maskedText(), QStringLiteral("08:30"));
}

OZAR_ON_BOTH_ENGINES(MaskyDbTest);

TEST_F(MaskyTest, CasDoMasky) {
    // Seconds are cut, not rounded: 23:59:30 shows as 23:59. A one-digit hour gets a leading zero,
    // and the number 12 is not taken for an hour.
    const struct {
        QVariant hodnota;
        const char* text;
    } pripady[] = {
        {QTime(8, 5), "08:05"},
        {QTime(23, 59, 30), "23:59"},
        {QDateTime(QDate(2003, 1, 2), QTime(7, 0)), "07:00"},
        {QString("8:05"), "08:05"},
        {QVariant(), "__:__"},
        {QString("obed"), "__:__"},
        {QVariant(12), "__:__"},
    };
    for (const auto& p : pripady) {
        // The old time has to disappear: a value that is no time must blank the box, and an
        // untouched box would still show 12:34.
        cas_->setMaskedText(QStringLiteral("12:34"));
        CasDoMasky(p.hodnota, cas_.get());
        EXPECT_EQ(cas_->maskedText(), QString::fromLatin1(p.text)) << p.text;
    }
}

// Unlike CasDoMasky, a value that is no date leaves the box as it was instead of blanking it. The
// year is padded to four digits, so 987 becomes 0987.
TEST_F(MaskyTest, DatumDoMasky) {
    const struct {
        QVariant hodnota;
        const char* text;
    } pripady[] = {
        {QDate(2003, 2, 1), "01-02-2003"},
        {QDateTime(QDate(1999, 12, 31), QTime(23, 0)), "31-12-1999"},
        {QDate(987, 6, 5), "05-06-0987"},
        {QVariant(), "24-12-2012"},  // Null leaves the previous text
        {QString("nie"), "24-12-2012"},
        {QDate(), "24-12-2012"},
    };
    for (const auto& p : pripady) {
        // Set again for each row, since the unusable values keep what is there: without it the
        // null row would find 05-06-0987 from the row before.
        datum_->setMaskedText(QStringLiteral("24-12-2012"));
        DatumDoMasky(p.hodnota, datum_.get());
        EXPECT_EQ(datum_->maskedText(), QString::fromLatin1(p.text)) << p.text;
    }
}

}  // namespace
