#pragma once

#include <QString>
#include <QStringView>
#include <bitset>
#include <optional>
#include <vector>

namespace platform::db {

// A pattern of the register's LIKE dialect compiled once, matched many times (the SQLite
// JETLIKE function keeps one per statement). Matching is O(value * pattern): a "%" only
// remembers the last place to resume from, so no pattern backtracks exponentially.
class JetPattern {
public:
    // Empty optional and *error set when the pattern is malformed (unclosed "[", a range
    // whose ends are reversed).
    static std::optional<JetPattern> compile(QStringView pattern, QString* error = nullptr);

    bool matches(QStringView value) const;
    // The same for UTF-8 text as SQLite hands it over (invalid bytes count as U+FFFD).
    bool matchesUtf8(const char* value, qsizetype bytes) const;

private:
    enum class Kind : unsigned char { Any, One, Char, Class };
    struct Token {
        Kind kind;
        char32_t ch;         // Char: the folded character
        int classIndex;      // Class: index into classes_
        int leadIndex = -1;  // into leads_, where the token allows skipping bytes
    };
    struct Range {
        char32_t lo;
        char32_t hi;
    };
    // Folds of the Latin letters are looked up in a bit set, the rest in the list.
    static constexpr char32_t kLatin = 0x250;
    struct CharClass {
        bool negated = false;
        bool latinOnly = true;          // no range, every single below kLatin: the bit set decides
        std::vector<char32_t> singles;  // folded
        std::vector<Range> ranges;      // as written; a character matches in any of its cases
        std::bitset<kLatin> latin;      // the singles below kLatin
    };

    bool classMatches(const CharClass& cls, char32_t c, char32_t folded) const;
    // c as written and its case fold, computed once per value character.
    bool tokenMatches(const Token& token, char32_t c, char32_t folded) const;
    // The match over a value read through Text (decoded beforehand, or UTF-8 as it goes).
    template <typename Text>
    bool matchText(const Text& text) const;

    std::vector<Token> tokens_;
    std::vector<CharClass> classes_;
    // For a letter or a class of Latin letters: the first bytes of the UTF-8 of every character
    // the token may match (every byte that begins three or four). A search for the token in
    // UTF-8 passes over the other bytes without decoding them.
    std::vector<std::bitset<256>> leads_;
};

// compareSlovak without copying the texts (the SQLite collation hands out raw UTF-16).
int compareSlovakView(QStringView a, QStringView b);

}  // namespace platform::db
