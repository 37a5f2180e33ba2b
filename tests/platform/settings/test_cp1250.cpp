/*
 * Checks the conversion between Windows-1250 bytes and QString, both for whole strings and for
 * single characters. Every byte must survive the round trip, the defined ones must match what
 * iconv gives, and characters outside the code page must become '?'.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <QString>

#include "platform/settings/Cp1250.h"

using namespace platform::settings;

namespace {
// Bytes with no character in the code page; they map to the control code of the same value, so
// they still round-trip.
const int kUndefined[] = {0x81, 0x83, 0x88, 0x90, 0x98};
bool undefinedByte(int b) {
    return std::find(std::begin(kUndefined), std::end(kUndefined), b) != std::end(kUndefined);
}
}  // namespace

TEST(Cp1250, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = fromCp1250(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1250(text), all);
    for (int b : kUndefined)
        EXPECT_EQ(text.at(b).unicode(), b) << b;  // C1 control of the same value
}

// The table against the C library's converter, byte by byte.
TEST(Cp1250, AgreesWithSystemConverter) {
    // The LE form is written without a byte order mark, which would otherwise take the four bytes
    // of room in out.
    iconv_t cd = iconv_open("UTF-32LE", "CP1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1250 converter in the C library";
    for (int b = 0; b < 256; ++b) {
        if (undefinedByte(b)) continue;
        char in = static_cast<char>(b);
        char32_t out = 0;
        char* inp = &in;
        char* outp = reinterpret_cast<char*>(&out);
        size_t inLeft = 1, outLeft = sizeof out;
        ASSERT_NE(iconv(cd, &inp, &inLeft, &outp, &outLeft), size_t(-1)) << b;
        EXPECT_EQ(char32_t(cp1250Char(b).unicode()), out) << "byte " << b;
        EXPECT_EQ(cp1250Code(QChar(char16_t(out))), b) << "byte " << b;
    }
    iconv_close(cd);
}

TEST(Cp1250, SlovakLettersAndMissingCharacters) {
    const QString slovak = QStringLiteral("ľščťžýáíéúäôňĽŠČŤŽÝÁÍÉÚÄÔŇŕĺŔĹ€„“");
    EXPECT_EQ(fromCp1250(toCp1250(slovak)), slovak);
    EXPECT_EQ(cp1250Code(QChar(u'š')), 0x9A);
    EXPECT_EQ(cp1250Code(QChar(u'ľ')), 0xBE);
    EXPECT_EQ(cp1250Code(QChar(u'Ľ')), 0xBC);
    EXPECT_EQ(cp1250Code(QChar(u'€')), 0x80);

    // Outside the code page: one '?' per character, a surrogate pair included.
    EXPECT_EQ(cp1250Code(QChar(u'ø')), 63);
    EXPECT_EQ(cp1250Code(QChar(u'中')), 63);
    // Five characters, six UTF-16 units: the last '?' stands for both halves of the surrogate
    // pair.
    EXPECT_EQ(toCp1250(QStringLiteral("a中ø\U0001F600b")), QByteArray("a???b"));
    EXPECT_EQ(cp1250Char(300), QChar(u'?'));
}
