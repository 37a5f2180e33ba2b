// The list grids, the list time and the settings read dates and numbers in the program's
// locale (Slovak on a system of no language), not in the system's own.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "core/lists/Zoznamy.h"
#include "core/services/Sluzby.h"
#include "core/settings/Nastavenia.h"
#include "lists/common/ZoznamZaznamov.h"

namespace {

struct SlovakDefault {
    QLocale before;
    SlovakDefault() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    ~SlovakDefault() { QLocale::setDefault(before); }
};

}  // namespace

TEST(FormatLocale, ListsAndSettingsFollowTheProgramsLocale) {
    const SlovakDefault slovak;
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    EXPECT_EQ(zoznamy::TextBunky(QDate(2003, 5, 13)),
              sk.toString(QDate(2003, 5, 13), QLocale::ShortFormat));
    EXPECT_EQ(zoznamy::TextCasu(0.125), QStringLiteral("0,13 s"));
    EXPECT_TRUE(PocetTabPlatny(QStringLiteral("150,7")));
    EXPECT_EQ(PocetTabZTextu(QStringLiteral("150,7")), 150);
}
