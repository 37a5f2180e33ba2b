// Dates and numbers of a program whose every text is Slovak.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "platform/ui/Application.h"

using platform::ui::Application;

// Both English locales and the neutral "C" are replaced by sk_SK, while a system in another
// language keeps its own formats: cs_CZ and de_AT come back unchanged.
TEST(FormatLocale, SlovakStandsInForASystemOfNoLanguageOrEnglish) {
    const struct {
        const char* system;
        const char* used;
    } cases[] = {{"C", "sk_SK"},     {"en_US", "sk_SK"}, {"en_GB", "sk_SK"},
                 {"sk_SK", "sk_SK"}, {"cs_CZ", "cs_CZ"}, {"de_AT", "de_AT"}};
    for (const auto& c : cases)
        EXPECT_EQ(Application::formatLocale(QLocale(QLatin1String(c.system))).name(),
                  QLatin1String(c.used))
            << c.system;
}

TEST(FormatLocale, BecomesTheDefaultOfEveryQLocale) {
    // The default locale is shared by the whole process, so it is kept here and put back at the
    // end; later tests would otherwise format with what this one left.
    const QLocale before;
    Application::useFormatLocale();
    EXPECT_EQ(QLocale().name(), Application::formatLocale(QLocale::system()).name());
    // Going back to C makes the second call do the work again, so the checks below can't pass on
    // what the first call left.
    QLocale::setDefault(QLocale(QLocale::C));
    Application::useFormatLocale();
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    // A bare system gives Slovak dates and a decimal comma, never "17 Dec 2026".
    if (Application::formatLocale(QLocale::system()).language() == QLocale::Slovak) {
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat),
                  slovak.toString(QDate(2026, 12, 17), QLocale::ShortFormat));
        EXPECT_FALSE(QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat).contains("Dec"));
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    }
    QLocale::setDefault(before);
}
