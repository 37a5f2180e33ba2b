/*
 * Checks the scrambling of user names and rights and the hashing of passwords. A stored right is
 * the user's name followed by the letter of the right, scrambled by adding key codes, and it is
 * read back with the same name. Passwords are instead hashed with a salt and can only be verified.
 * The scrambling tests compute what they expect from KlucSifrovania().
 */
#include <gtest/gtest.h>

#include "core/services/Heslo.h"
#include "platform/settings/Cp1250.h"

TEST(Heslo, ZakodujAddsTheKeyModulo256OverTheWholeCodePage) {
    // Every character of the code page, in runs that start at every key position: each one's
    // code plus its key character's code, modulo 256, as every workstation stores it.
    const QString key = KlucSifrovania().toUpper();
    QString all;
    for (int code = 1; code < 256; ++code) all.append(platform::settings::cp1250Char(code));
    // Each start moves the characters against the four-character key: code 200 stands at index
    // 199, 198, 197 and 196 and meets key positions 0, 3, 2 and 1.
    for (int start = 0; start < 4; ++start) {
        const QString text = all.mid(start);
        const QString scrambled = Zakoduj(text);
        ASSERT_EQ(scrambled.size(), text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            ASSERT_EQ(platform::settings::cp1250Code(scrambled.at(i)),
                      (platform::settings::cp1250Code(text.at(i)) +
                       platform::settings::cp1250Code(key.at((i + 1) % 4))) %
                          256)
                << start << " " << i;
    }
    EXPECT_EQ(Zakoduj(QString()), QString());
}

TEST(Heslo, ZakodujUsesTheKeyFromItsSecondCharacter) {
    // Key "OZAR": characters 1..5 of the text use the key's characters 2, 3, 4, 1, 2.
    const QString key = KlucSifrovania().toUpper();
    // With code 1 throughout, each result is simply the key character's code plus one.
    const QString text = QStringLiteral("\x01\x01\x01\x01\x01");
    const QString scrambled = Zakoduj(text);
    const int order[] = {1, 2, 3, 0, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(platform::settings::cp1250Code(scrambled.at(i)),
                  (platform::settings::cp1250Code(key.at(order[i])) + 1) % 256)
            << i;
}

TEST(Heslo, RightReadBackInTheOrderSCZ) {
    EXPECT_EQ(PravoZPrav(QStringLiteral("Ján"), Zakoduj(QStringLiteral("JánS"))), "S");
    EXPECT_EQ(PravoZPrav(QStringLiteral("Ján"), Zakoduj(QStringLiteral("JánC"))), "C");
    EXPECT_EQ(PravoZPrav(QStringLiteral("Ján"), Zakoduj(QStringLiteral("JánZ"))), "Z");
    // Another user's stored right gives nothing, and neither does a letter outside S, C and Z.
    EXPECT_EQ(PravoZPrav(QStringLiteral("Ján"), Zakoduj(QStringLiteral("EvaS"))), "");
    EXPECT_EQ(PravoZPrav(QStringLiteral("Ján"), Zakoduj(QStringLiteral("JánX"))), "");
}

TEST(Heslo, StoredRightHoldsNoNulCharacter) {
    // With the key "OZAR", "ż" (191) meets "A" (65) at the second position: 256 wraps to NUL.
    const QString meno = QStringLiteral("Ożóg");
    // Makes sure that plain scrambling really yields a NUL for this name; otherwise the checks
    // below would prove nothing.
    ASSERT_TRUE(Zakoduj(meno + QStringLiteral("Z")).contains(QChar(0)));
    const QString prava = ZakodujPrava(meno, QStringLiteral("Z"));
    EXPECT_FALSE(prava.contains(QChar(0)));
    // The length is unchanged, so the NUL is replaced and not dropped.
    EXPECT_EQ(prava.size(), meno.size() + 1);
    EXPECT_EQ(PravoZPrav(meno, prava), "Z");
    EXPECT_EQ(ZakodujPrava(QStringLiteral("Ján"), QStringLiteral("S")),
              Zakoduj(QStringLiteral("JánS")));
}

TEST(Heslo, HashIsSaltedAndVerifies) {
    const QString a = HashHesla(QStringLiteral("Tajné heslo"));
    const QString b = HashHesla(QStringLiteral("Tajné heslo"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);  // salted
    EXPECT_TRUE(a.startsWith(QLatin1String("$argon2id$")));
    EXPECT_LE(a.size(), 128);
    EXPECT_TRUE(OverHeslo(QStringLiteral("Tajné heslo"), a));
    EXPECT_FALSE(OverHeslo(QStringLiteral("tajné heslo"), a));
    EXPECT_FALSE(OverHeslo(QString(), a));
    // An empty stored hash matches no password here, while an empty password that was hashed does
    // verify.
    EXPECT_FALSE(OverHeslo(QStringLiteral("x"), QString()));
    EXPECT_TRUE(OverHeslo(QString(), HashHesla(QString())));
}
