// The DOS conversions as tables of cases.
#include <gtest/gtest.h>

#include <QDate>
#include <QSet>
#include <QTime>

#include "import/Konverzie.h"
#include "platform/db/AppError.h"
#include "platform/dbf/DbfTable.h"

namespace {

// Builds the Decimal from the digits themselves, so 8.29 reaches KonverziaCasu exactly and not as
// the nearest binary fraction.
QVariant cislo(const char* text) {
    return QVariant::fromValue(platform::dbf::Decimal{QByteArray(text)});
}

// Turns a text into its UTF-16 codes in hex, so a failed comparison also shows control characters:
// "Ša" becomes "160 61".
QString kody(const QString& s) {
    QStringList out;
    for (QChar c : s) out << QString::number(c.unicode(), 16);
    return out.join(' ');
}

class KonverzieTest : public ::testing::Test {
protected:
    // Has to run before each test: EveryHighByteFollowsTheTable reads TabL2W directly, before it
    // has called any conversion.
    void SetUp() override { NaplnL2W(); }
};

TEST_F(KonverzieTest, KonverziaL2WTrimsBlanksOnlyAndUsesTheRegistersTable) {
    const struct {
        QByteArray dos;
        const char16_t* vysledok;
    } pripady[] = {
        {QByteArray("\x20\x20\xE6\x61\x96\x61\x20"), u"Šaľa"},
        {QByteArray("   "), u""},
        {QByteArray("\x80"), u"Ç"},
        {QByteArray("\xB0"), u"\u0014"},  // light shade: control code 20
        {QByteArray("\xF3\xF4"), u"˘ˇ"},  // caron and breve swapped
        {QByteArray("a\xFF"), u"a·"},     // 255 is not trimmed, it is the middle dot
        {QByteArray("\ta "), u"\ta"},     // only blanks are trimmed
        {QByteArray("\x9F\x9C\xA7"), u"čťž"},
        {QByteArray("\xB3\xC0"), u"\u0081\u0088"},  // no Windows-1250 character: same number
    };
    for (const auto& p : pripady) {
        const QVariant v = KonverziaL2W(p.dos);
        // A field of three blanks must come out as an empty string and not as Null. Null is
        // expected for a Null input, as checked after the loop.
        ASSERT_FALSE(v.isNull());
        EXPECT_EQ(kody(v.toString()), kody(QString::fromUtf16(p.vysledok)))
            << p.dos.toHex().constData();
    }
    EXPECT_TRUE(KonverziaL2W(QVariant()).isNull());
    EXPECT_TRUE(DosText(QVariant()).isNull());
    // DosText converts the letters but keeps the blanks at both ends, where KonverziaL2W would
    // give "1č".
    EXPECT_EQ(DosText(QByteArray(" 1\x9F ")).toString(), QString::fromUtf16(u" 1č "));
}

// Every byte 128..255 against the table the register has always used.
// byte, its Windows-1250 code, the character stored
const struct {
    // bajt less 128 is the index into TabL2W, w1250 the number expected there, and znak what
    // KonverziaL2W must make of it. For byte 133 the entry at index 5 is 249, which Windows-1250
    // reads as ů, U+016F.
    int bajt, w1250;
    char16_t znak;
} kTabulka[] = {
    {128, 199, 0x00C7}, {129, 252, 0x00FC}, {130, 233, 0x00E9}, {131, 226, 0x00E2},
    {132, 228, 0x00E4}, {133, 249, 0x016F}, {134, 230, 0x0107}, {135, 231, 0x00E7},
    {136, 179, 0x0142}, {137, 235, 0x00EB}, {138, 213, 0x0150}, {139, 245, 0x0151},
    {140, 238, 0x00EE}, {141, 143, 0x0179}, {142, 196, 0x00C4}, {143, 198, 0x0106},
    {144, 201, 0x00C9}, {145, 197, 0x0139}, {146, 229, 0x013A}, {147, 244, 0x00F4},
    {148, 246, 0x00F6}, {149, 188, 0x013D}, {150, 190, 0x013E}, {151, 140, 0x015A},
    {152, 156, 0x015B}, {153, 214, 0x00D6}, {154, 220, 0x00DC}, {155, 141, 0x0164},
    {156, 157, 0x0165}, {157, 163, 0x0141}, {158, 215, 0x00D7}, {159, 232, 0x010D},
    {160, 225, 0x00E1}, {161, 237, 0x00ED}, {162, 243, 0x00F3}, {163, 250, 0x00FA},
    {164, 165, 0x0104}, {165, 185, 0x0105}, {166, 142, 0x017D}, {167, 158, 0x017E},
    {168, 202, 0x0118}, {169, 234, 0x0119}, {170, 172, 0x00AC}, {171, 159, 0x017A},
    {172, 200, 0x010C}, {173, 186, 0x015F}, {174, 171, 0x00AB}, {175, 187, 0x00BB},
    {176, 20, 0x0014},  {177, 177, 0x00B1}, {178, 128, 0x20AC}, {179, 129, 0x0081},
    {180, 130, 0x201A}, {181, 193, 0x00C1}, {182, 194, 0x00C2}, {183, 204, 0x011A},
    {184, 170, 0x015E}, {185, 131, 0x0083}, {186, 132, 0x201E}, {187, 133, 0x2026},
    {188, 134, 0x2020}, {189, 175, 0x017B}, {190, 191, 0x017C}, {191, 135, 0x2021},
    {192, 136, 0x0088}, {193, 137, 0x2030}, {194, 139, 0x2039}, {195, 144, 0x0090},
    {196, 145, 0x2018}, {197, 146, 0x2019}, {198, 195, 0x0102}, {199, 227, 0x0103},
    {200, 147, 0x201C}, {201, 148, 0x201D}, {202, 149, 0x2022}, {203, 150, 0x2013},
    {204, 151, 0x2014}, {205, 152, 0x0098}, {206, 153, 0x2122}, {207, 164, 0x00A4},
    {208, 240, 0x0111}, {209, 208, 0x0110}, {210, 207, 0x010E}, {211, 203, 0x00CB},
    {212, 239, 0x010F}, {213, 210, 0x0147}, {214, 205, 0x00CD}, {215, 206, 0x00CE},
    {216, 236, 0x011B}, {217, 155, 0x203A}, {218, 160, 0x00A0}, {219, 166, 0x00A6},
    {220, 169, 0x00A9}, {221, 222, 0x0162}, {222, 217, 0x016E}, {223, 174, 0x00AE},
    {224, 211, 0x00D3}, {225, 223, 0x00DF}, {226, 212, 0x00D4}, {227, 209, 0x0143},
    {228, 241, 0x0144}, {229, 242, 0x0148}, {230, 138, 0x0160}, {231, 154, 0x0161},
    {232, 192, 0x0154}, {233, 218, 0x00DA}, {234, 224, 0x0155}, {235, 219, 0x0170},
    {236, 253, 0x00FD}, {237, 221, 0x00DD}, {238, 254, 0x0163}, {239, 180, 0x00B4},
    {240, 173, 0x00AD}, {241, 189, 0x02DD}, {242, 178, 0x02DB}, {243, 162, 0x02D8},
    {244, 161, 0x02C7}, {245, 167, 0x00A7}, {246, 247, 0x00F7}, {247, 184, 0x00B8},
    {248, 176, 0x00B0}, {249, 168, 0x00A8}, {250, 255, 0x02D9}, {251, 251, 0x0171},
    {252, 216, 0x0158}, {253, 248, 0x0159}, {254, 181, 0x00B5}, {255, 183, 0x00B7},
};

// Checks the two stages apart, first the number in TabL2W and then the character KonverziaL2W
// returns, so a failure tells whether the table or the step from Windows-1250 to Unicode is wrong.
TEST_F(KonverzieTest, EveryHighByteFollowsTheTable) {
    // Collects the characters as a set: a character given by two bytes would be held once and
    // leave the size below 128.
    QSet<QChar> vysledky;
    for (const auto& r : kTabulka) {
        EXPECT_EQ(TabL2W[r.bajt - 128], r.w1250) << r.bajt;
        const QString znak = KonverziaL2W(QByteArray(1, char(r.bajt))).toString();
        // Must stop the test when it fails, because the next line reads znak[0].
        ASSERT_EQ(znak.size(), 1);
        EXPECT_EQ(znak[0].unicode(), r.znak) << r.bajt;
        vysledky.insert(znak[0]);
    }
    // The 128 results are 127 of the high codes plus the control code 20 that byte 176 gives,
    // which leaves one high code over.
    EXPECT_EQ(vysledky.size(), 128);
    EXPECT_FALSE(vysledky.contains(QChar(0xB6)));  // 182 is the one code never produced
    // Bytes below 128 keep their number. The "x" behind the byte shows what is lost: for 32 the
    // leading blank goes and "x" stays, while byte 0 must remain a character and not end the text.
    for (int b = 0; b < 128; ++b)
        EXPECT_EQ(KonverziaL2W(QByteArray(1, char(b)) + "x").toString(),
                  b == 32 ? QStringLiteral("x") : QString(QChar(b)) + "x");
}

// The number is read as hours, a point and minutes, so 8.30 is half past eight. One digit after
// the point counts as tens (8.3 is 08:30) and a third is dropped (8.305 is 08:30). Zero, negative
// numbers, hour 24 and minute 60 give Null. Arithmetic on a binary 8.29 could cut the minutes to
// 28, hence the case that wants 29.
TEST_F(KonverzieTest, KonverziaCasuTakesTheMinutesFromTheDigits) {
    const struct {
        const char* cislo;
        const char* cas;  // "" for Null
    } pripady[] = {
        {"8.30", "08:30"},  {"8.05", "08:05"}, {"8.29", "08:29"},  {"8.305", "08:30"},
        {"8.3", "08:30"},   {"12", "12:00"},   {"0.00", ""},       {"0.30", "00:30"},
        {"23.59", "23:59"}, {"24.00", ""},     {"8.60", ""},       {"-1.00", ""},
        {"-0.30", ""},      {".45", "00:45"},  {"+7.15", "07:15"},
    };
    for (const auto& p : pripady) {
        const QVariant v = KonverziaCasu(cislo(p.cislo));
        // A null QString equals an empty one, so a Null result matches the cases whose cas is "".
        EXPECT_EQ(v.isNull() ? QString() : v.toTime().toString("HH:mm"), QString(p.cas)) << p.cislo;
    }
    EXPECT_TRUE(KonverziaCasu(QVariant()).isNull());
    EXPECT_TRUE(KonverziaCasu(QByteArray("8.30")).isNull());  // a text is not a number
    // A plain integer is taken as whole hours.
    EXPECT_EQ(KonverziaCasu(9).toTime(), QTime(9, 0));
}

// 30 December 1899 is day zero of the date serials used by OLE Automation. The day after it must
// survive, and so must day zero with a time of 8:00, which carries a value; with midnight it
// counts as no date. A text gives Null even when it reads like a date.
TEST_F(KonverzieTest, DatumNullDropsOnlyTheZeroDate) {
    EXPECT_EQ(DatumNull(QDate(2001, 2, 3)).toDate(), QDate(2001, 2, 3));
    EXPECT_EQ(DatumNull(QDate(1899, 12, 31)).toDate(), QDate(1899, 12, 31));
    EXPECT_TRUE(DatumNull(QDate(1899, 12, 30)).isNull());
    EXPECT_TRUE(DatumNull(QDateTime(QDate(1899, 12, 30), QTime(0, 0))).isNull());
    EXPECT_FALSE(DatumNull(QDateTime(QDate(1899, 12, 30), QTime(8, 0))).isNull());
    EXPECT_TRUE(DatumNull(QVariant()).isNull());
    EXPECT_TRUE(DatumNull(QByteArray("20010203")).isNull());
}

// A code is "C" and six digits, so DalsieC takes 1 to 999999 and throws on either side of that
// range.
TEST_F(KonverzieTest, GeneratedCodesAndTheStreetRule) {
    EXPECT_EQ(DalsieC(1), "C000001");
    EXPECT_EQ(DalsieC(42), "C000042");
    EXPECT_EQ(DalsieC(999999), "C999999");
    EXPECT_THROW(DalsieC(1000000), platform::AppError);
    EXPECT_THROW(DalsieC(0), platform::AppError);

    // With no codes at all the numbering starts at 1.
    EXPECT_EQ(NasledujuciKod({}), 1);
    // Two codes count, 41 and 50, the second in spite of its small "c", so the next is 51. Letters
    // among the digits, seven digits or another first letter rule a code out; if "C0000999"
    // counted, the result would be 1000.
    EXPECT_EQ(NasledujuciKod({"C000041", "c000050", "C12AB", "C0000999", "CX00100", "A999999"}),
              51);

    // The whole street is replaced, not just the words found in it: "Hlavná" is gone from the
    // result. The same words with a capital at the start of the text leave the street as it was.
    EXPECT_EQ(UlicaPrevadzky("Hlavná cinn. bez prev."), QString::fromUtf8("činnosť bez prevádzky"));
    EXPECT_EQ(UlicaPrevadzky("Cinn. bez prev."), "Cinn. bez prev.");
    EXPECT_EQ(UlicaPrevadzky(""), "");
}

}  // namespace
