#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>

#include "JetLikeCases.h"
#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetLike.h"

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

TEST(JetLike, ManyPercentSignsDoNotBacktrackExponentially) {
    const QString value(20000, QLatin1Char('a'));
    QString pattern;
    for (int i = 0; i < 40; ++i) pattern += QStringLiteral("%a");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(jetLike(value, pattern + QStringLiteral("%b")));
    EXPECT_TRUE(jetLike(value, pattern + QStringLiteral("%%%%%%%%%%")));
    EXPECT_FALSE(jetLike(value, QStringLiteral("%%%%%%%%%%%%%%%%%%%%b")));
    EXPECT_LT(timer.elapsed(), 2000);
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
