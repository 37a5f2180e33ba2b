/*
 * Checks a line edit with fixed digit places and separators, in its date and time forms. A text
 * gets in either whole, through setMaskedText, or key by key, and is read back with maskedText,
 * where an underscore marks an unfilled place. The typing tests show and focus the box and then
 * set the caret, because the caret decides where the digits land.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/ui/MaskBox.h"

using platform::ui::MaskBox;

TEST(MaskBox, UntouchedBoxesShowTheirPrompts) {
    std::unique_ptr<MaskBox> date(MaskBox::date());
    std::unique_ptr<MaskBox> time(MaskBox::time());
    EXPECT_EQ(date->maskedText(), QStringLiteral("__-__-____"));
    EXPECT_EQ(time->maskedText(), QStringLiteral("__:__"));
    EXPECT_TRUE(date->isEmptyMask());
    EXPECT_EQ(time->emptyText(), QStringLiteral("__:__"));
}

TEST(MaskBox, WritingKeepsEveryDigitAtItsPlace) {
    std::unique_ptr<MaskBox> date(MaskBox::date());
    std::unique_ptr<MaskBox> time(MaskBox::time());
    struct Case {
        MaskBox* box;
        const char* written;
        const char* shown;
    };
    // A character that doesn't fit leaves its place blank and shifts nothing: in "1x-ab-2003" the
    // year stays in the last four places. Text beyond the mask is cut, so "08:30:15" loses its
    // seconds.
    const Case cases[] = {
        {date.get(), "31-12-1999", "31-12-1999"}, {date.get(), "12-__-2003", "12-__-2003"},
        {date.get(), "_2-_1-__03", "_2-_1-__03"}, {date.get(), "", "__-__-____"},
        {date.get(), "__-__-____", "__-__-____"}, {date.get(), "1x-ab-2003", "1_-__-2003"},
        {time.get(), "08:30", "08:30"},           {time.get(), "_8:3_", "_8:3_"},
        {time.get(), "__:__", "__:__"},           {time.get(), "08:30:15", "08:30"},
    };
    for (const Case& c : cases) {
        c.box->setMaskedText(QString::fromUtf8(c.written));
        EXPECT_EQ(c.box->maskedText(), QString::fromUtf8(c.shown)) << c.written;
    }
}

TEST(MaskBox, TypingFillsFromTheCursorAndRejectsLetters) {
    std::unique_ptr<MaskBox> date(MaskBox::date());
    date->show();
    date->setFocus();
    date->setCursorPosition(0);
    QTest::keyClicks(date.get(), "1a2");
    EXPECT_EQ(date->maskedText(), QStringLiteral("12-__-____"));
    // Position 6 is the first year digit, after two two-digit parts and their separators; the
    // month skipped on the way stays blank.
    date->setCursorPosition(6);
    QTest::keyClicks(date.get(), "2003");
    EXPECT_EQ(date->maskedText(), QStringLiteral("12-__-2003"));
}

TEST(MaskBox, ChangeIsSignalledOnceAndOnlyForANewText) {
    std::unique_ptr<MaskBox> time(MaskBox::time());
    QSignalSpy changed(time.get(), &QLineEdit::textChanged);
    // Three writes give two signals: the second repeats the text already shown, and the third
    // changes it by emptying the box.
    time->setMaskedText("08:05");
    time->setMaskedText("08:05");
    time->setMaskedText("__:__");
    EXPECT_EQ(changed.count(), 2);
}

// A typed separator ends the part: its digits go right with leading zeros, the caret past the
// separator; where the mask has no such separator ahead, the key is dropped.
TEST(MaskBox, TypedSeparatorEndsThePart) {
    std::unique_ptr<MaskBox> time(MaskBox::time());
    std::unique_ptr<MaskBox> date(MaskBox::date());
    struct Case {
        MaskBox* box;
        const char* typed;
        const char* shown;
    };
    // In "8:30" the 8 lands in the first place, the colon moves it right behind a 0, and 30
    // follows. In "17:5" nothing ends the minutes, so the 5 stays left. In "8:3:0" the second
    // colon has no separator ahead and is dropped, so the 0 simply follows the 3.
    const Case cases[] = {
        {time.get(), "8:30", "08:30"},
        {time.get(), "08:30", "08:30"},
        {time.get(), "9:", "09:__"},
        {time.get(), "17:5", "17:5_"},
        {time.get(), ":45", "__:45"},
        {time.get(), "8:3:0", "08:30"},
        {date.get(), "1-5-2003", "01-05-2003"},
        {date.get(), "24-12-", "24-12-____"},
    };
    for (const Case& c : cases) {
        // The cases share two boxes, so each must start from an empty mask.
        c.box->setMaskedText(QString());
        c.box->show();
        c.box->setFocus();
        c.box->setCursorPosition(0);
        QTest::keyClicks(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->maskedText(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // A read-only box takes no separator either.
    time->setMaskedText(QStringLiteral("08:__"));
    time->setReadOnly(true);
    // The caret stands within the hours with the colon still ahead, so only the read-only state
    // can stop the key.
    time->setCursorPosition(1);
    QTest::keyClick(time.get(), ':');
    EXPECT_EQ(time->maskedText(), QStringLiteral("08:__"));
}
