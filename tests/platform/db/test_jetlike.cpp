#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "JetLikeCases.h"
#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetLike.h"
#include "platform/db/JetPattern.h"

using namespace platform::db;

TEST(JetLike, CasesOfTheTable) {
    for (const auto& c : dbtest::kJetLikeCases) {
        const QString value = QString::fromUtf16(c.value);
        const QString pattern = QString::fromUtf16(c.pattern);
        EXPECT_EQ(jetLike(value, pattern), c.matches)
            << qPrintable(value) << " LIKE " << qPrintable(pattern);
        EXPECT_TRUE(isValidJetPattern(pattern)) << qPrintable(pattern);
    }
}

TEST(JetLike, MalformedPatternRaisesBadPattern) {
    for (const char16_t* p : dbtest::kBadJetPatterns) {
        const QString pattern = QString::fromUtf16(p);
        EXPECT_FALSE(isValidJetPattern(pattern)) << qPrintable(pattern);
        try {
            jetLike(QStringLiteral("abc"), pattern);
            ADD_FAILURE() << "no error for " << qPrintable(pattern);
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.number(), DB_E_BADPATTERN);
        }
    }
}

// SQLite hands over bytes that need not be valid UTF-8; the search for a pattern's next letter
// passes over bytes without decoding them and must land where decoding would.
TEST(JetLike, InvalidUtf8IsReadAsTheDecoderReadsIt) {
    struct Case {
        const char* bytes;
        const char16_t* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"\x80\xBF"
         "a",
         u"%a", true},  // stray continuation bytes
        {"\x80\xBF"
         "a",
         u"__a", true},  // each one character
        {"\xC3"
         "a",
         u"%[aá]", true},  // a two-byte character cut short
        {"\xC3"
         "a",
         u"_a", true},
        {"\xC3\xA1", u"%[aá]", true},    // á
        {"x\xC5\xAF", u"%[uú]", false},  // ů is not in the class
        {"\xE2\x82"
         "x",
         u"%x", true},                 // a three-byte character cut short
        {"\xC1\x81", u"%[aá]", true},  // an overlong "A", as the decoder takes it
        {"\xC1\x81", u"%a", true},
        {"\xEF\xBF\xBD"
         "b",
         u"%[aá]%", false},  // U+FFFD itself
    };
    for (const Case& c : cases) {
        const auto pattern = JetPattern::compile(QString::fromUtf16(c.pattern));
        ASSERT_TRUE(pattern.has_value());
        EXPECT_EQ(pattern->matchesUtf8(c.bytes, qsizetype(qstrlen(c.bytes))), c.matches)
            << QByteArray(c.bytes).toHex().constData() << " LIKE "
            << qPrintable(QString::fromUtf16(c.pattern));
    }
}

TEST(JetLike, ManyPercentSignsDoNotBacktrackExponentially) {
    const QString value(20000, QLatin1Char('a'));
    QString pattern;
    for (int i = 0; i < 40; ++i) pattern += QStringLiteral("%a");
    // A matcher that backtracked would not end here at all (the test's time limit ends it).
    EXPECT_FALSE(jetLike(value, pattern + QStringLiteral("%b")));
    EXPECT_TRUE(jetLike(value, pattern + QStringLiteral("%%%%%%%%%%")));
    EXPECT_FALSE(jetLike(value, QStringLiteral("%%%%%%%%%%%%%%%%%%%%b")));
}

// The trigram query of a LIKE prefilter: every three characters of every run, once, quoted.
TEST(TrigramQuery, EveryRunOfThreeCharactersGivesItsTrigrams) {
    struct Pripad {
        const char* like;
        const char* query;
    };
    for (const Pripad& p : {
             Pripad{"%sturova%", "\"stu\" \"tur\" \"uro\" \"rov\" \"ova\""},
             Pripad{"%ab%", ""},                          // no run of three
             Pripad{"%ab_cde%xy%", "\"cde\""},            // "_" and "%" end a run
             Pripad{"%aaaaa%", "\"aaa\""},                // each trigram once
             Pripad{"%a\"bc%", "\"a\"\"b\" \"\"\"bc\""},  // a quote doubled in its term
             Pripad{"%x😀yz%", "\"x😀y\" \"😀yz\""},         // a character outside the BMP is one
             Pripad{"%udrzba m%", "\"udr\" \"drz\" \"rzb\" \"zba\" \"ba \" \"a m\""},
         }) {
        EXPECT_EQ(trigramQuery(QString::fromUtf8(p.like)), QString::fromUtf8(p.query)) << p.like;
    }
}

TEST(CompareSlovak, ChComesAfterHAndHacekAfterItsLetter) {
    const QStringList expected = {"Ábel", "Adam", "cesta", "Čaj",  "Hrad", "Chata",
                                  "Iglu", "Sova", "Šaty",  "Zima", "Žaba"};
    QStringList sorted = {"Žaba", "Chata", "Iglu", "Šaty", "cesta", "Adam",
                          "Hrad", "Zima",  "Čaj",  "Sova", "Ábel"};
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return compareSlovak(a, b) < 0; });
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(compareSlovak(QStringLiteral("Ján"), QStringLiteral("Ján")), 0);
}
