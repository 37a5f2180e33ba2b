// The accent-insensitive search pattern and its check.
#include <gtest/gtest.h>

#include <QSet>

#include "core/lists/Vzor.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "support/AppEnv.h"
#include "support/TestDb.h"

namespace {

using platform::db::Provider;
using testing_support::TestDb;

// Each row pairs a typed text with the pattern it must give. A letter that has accented forms
// becomes a class of the plain letter and those forms, whatever form was typed: "ĺ" alone gives
// "[lľĺ]", so a search for any of the three finds the others.
TEST(VzorBezDiakritiky, Examples) {
    const struct {
        QString text;
        QString vzor;
    } pripady[] = {
        {"Šaľa", "[sš][aáä][lľĺ][aáä]"},
        {"ŠAĽA", "[sš][aáä][lľĺ][aáä]"},
        {"Nové Zámky 2", "[nň][oóô]v[eé] [zž][aáä]mk[yý] 2"},
        {"ĺ", "[lľĺ]"},
        {"Ĺ", "[lľĺ]"},
        {"", ""},
        // Pattern characters, digits and other letters pass, only lowered.
        {"50%_[X", "50%_[x"},
        {"ÖBQ", "öbq"},
    };
    // The input is streamed so that a failure names its row.
    for (const auto& p : pripady)
        EXPECT_EQ(VzorBezDiakritiky(p.text), p.vzor) << p.text.toStdString();
}

TEST(KontrolaVzoru, UnclosedBracketIsRefusedWithAMessage) {
    // env must exist before the first call, because the box KontrolaVzoru raises is read back from
    // its messages.
    testing_support::AppEnv env;
    EXPECT_TRUE(KontrolaVzoru(QStringLiteral("%[sš]a%")));
    EXPECT_TRUE(env.messages.boxes.isEmpty());

    // A "[" typed by the user stays a "[" in the pattern.
    EXPECT_FALSE(KontrolaVzoru(QLatin1Char('%') + VzorBezDiakritiky(QStringLiteral("abc[")) +
                               QLatin1Char('%')));
    // ASSERT, because boxes[0] is read next and an empty list has no such element.
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].icon, platform::ui::MsgIcon::Critical);
    EXPECT_TRUE(env.messages.boxes[0].text.contains(QStringLiteral("nie je uzavretý")));
}

class VzorDb : public ::testing::TestWithParam<Provider> {};

// The pattern finds a word written with or without accents, in any case, through JETLIKE.
TEST_P(VzorDb, PatternMatchesAccentedAndPlainForms) {
    OZAR_REQUIRE_ENGINE(GetParam());
    TestDb db(GetParam());
    for (const char* firma : {"Šaľa", "ŠAĽA", "sala", "Sila", "Šaľa nad Váhom", "Salaš"})
        db.conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"),
                          {QString::fromUtf8(firma)});

    // The result is a set, so the order in which an engine returns the rows does not matter.
    const auto najdi = [&](const QString& vzor) {
        QSet<QString> firmy;
        const auto rs = db.conn().query(
            QStringLiteral("SELECT FIRMA FROM PODN WHERE JETLIKE(FIRMA, ?)"), {vzor});
        for (int i = 0; i < rs.recordCount(); ++i) firmy.insert(rs.text(i, "FIRMA"));
        return firmy;
    };
    // Without "%" the pattern covers the whole value: "[sš][aáä][lľĺ][aáä]" takes exactly four
    // letters, so "Salaš" and "Šaľa nad Váhom" stay out, and "Sila" fails on its second letter.
    EXPECT_EQ(najdi(VzorBezDiakritiky(QStringLiteral("sala"))),
              (QSet<QString>{"Šaľa", "ŠAĽA", "sala"}));
    EXPECT_EQ(najdi(VzorBezDiakritiky(QStringLiteral("ŠALA")) + QLatin1Char('%')),
              (QSet<QString>{"Šaľa", "ŠAĽA", "sala", "Šaľa nad Váhom", "Salaš"}));

    // Unchecked, the database refuses the pattern; KontrolaVzoru keeps it from getting there.
    const QString zly = VzorBezDiakritiky(QStringLiteral("sa[")) + QLatin1Char('%');
    // ADD_FAILURE records a failure without throwing, so the handler sees only what the query
    // raised.
    try {
        najdi(zly);
        ADD_FAILURE() << "pattern with an unclosed [ accepted";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.number(), platform::db::DB_E_BADPATTERN);
    }
}

OZAR_ON_BOTH_ENGINES(VzorDb);

}  // namespace
