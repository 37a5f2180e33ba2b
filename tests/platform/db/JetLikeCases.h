#pragma once

#include <QString>

namespace dbtest {

struct JetLikeCase {
    const char16_t* value;
    const char16_t* pattern;
    bool matches;
};

// Checked against the C++ matcher and against JETLIKE in SQL on each engine, so the three
// agree.
inline const JetLikeCase kJetLikeCases[] = {
    // Letters match in either case, accented ones too; accents themselves count.
    {u"ŠAĽA", u"[sš][aáä][lľĺ][aáä]", true},
    {u"šaľa", u"ŠAĽA", true},
    {u"Šaľa", u"ša%", true},
    {u"Saľa", u"ša%", false},
    {u"ŽILINA", u"žil%", true},
    {u"Ľubica", u"ľ_bica", true},
    {u"Chata", u"ch%", true},
    // _ and %
    {u"abc", u"a_c", true},
    {u"ac", u"a_c", false},
    {u"abbc", u"a_c", false},
    {u"", u"%", true},
    {u"", u"_", false},
    {u"", u"", true},
    {u"a", u"", false},
    {u"Bratislava", u"%SLAV%", true},
    {u"Bratislava", u"%slav", false},
    {u"abcabc", u"%b%b%", true},
    {u"aaa", u"%a%a%a%a%", false},
    {u"a\nb", u"a_b", true},
    {u"a\nb", u"a%", true},
    {u"a\U0001F600b", u"a_b", true},
    // After a "%", the search for the next letter must not skip a place where it starts.
    {u"aab", u"%ab", true},
    {u"abab", u"%ab", true},
    {u"abac", u"%ab", false},
    {u"xyz", u"%a", false},
    {u"baca", u"%a_", false},
    {u"bacab", u"%a_", true},
    {u"čČa", u"%č%a", true},
    {u"aXbAb", u"%a%b", true},
    // The same where the value's characters take two or four bytes in UTF-8.
    {u"ďaľšíďaľšia vec", u"%ďaľšia%", true},
    {u"ďaľšíďaľší", u"%ďaľšia%", false},
    {u"Ľaľa😀", u"%ľa_", true},
    {u"ľaľa😀x", u"%ľa_", false},
    {u"😀😀ž😀", u"%😀ž%", true},
    {u"Oprava VOZIDIEL, oprava", u"%oprava%vozidiel%", true},
    {u"opravy vozidla", u"%oprava%vozidiel%", false},
    {u"xxŠaľa", u"%[sš]a%", true},
    {u"Ulica Štúrova 5", u"%[sšś][tť][uúů]r[oóô]v[aáä]%", true},
    {u"Sturovo", u"%[sšś][tť][uúů]r[oóô]v[aáä]%", false},
    {u"xxa", u"%[!x]", true},
    {u"xx", u"%[!x]", false},
    // Classes, negated classes, ranges
    {u"b", u"[a-c]", true},
    {u"B", u"[a-c]", true},
    {u"b", u"[A-C]", true},
    {u"d", u"[a-c]", false},
    {u"č", u"[a-d]", false},
    {u"1234", u"[0-9][0-9]%", true},
    {u"x", u"[!abc]", true},
    {u"A", u"[!abc]", false},
    {u"á", u"[!abc]", true},
    {u"!", u"[!]", true},
    {u"-", u"[a-]", true},
    {u"b", u"[a-]", false},
    {u"ab", u"a[]b", true},
    {u"[x", u"[[]x", true},
    // Wildcards in brackets and every other character are literal.
    {u"50%", u"50[%]", true},
    {u"50x", u"50[%]", false},
    {u"a_b", u"a[_]b", true},
    // Classes beyond the Latin letters: a single, a negated class, a range, a character
    // outside the BMP.
    {u"Ωmega", u"[ω]%", true},
    {u"xω", u"%[!x]", true},
    {u"ΣΑ", u"%[σ]α", true},
    {u"Ж", u"[а-я]", true},
    {u"a😀b", u"a[😀]b", true},
    {u"a😀b", u"a[!😀]b", false},
    {u"axb", u"a[_]b", false},
    {u"a.c", u"a.c", true},
    {u"abc", u"a.c", false},
    {u"a+b", u"a+b", true},
    {u"aab", u"a+b", false},
    {u"(x)", u"(x)", true},
    {u"a\\b", u"a\\b", true},
    {u"^a$", u"^a$", true},
    {u"a{2}", u"a{2}", true},
    {u"aa", u"a{2}", false},
    {u"a|b", u"a|b", true},
    {u"a", u"a|b", false},
    {u"a]b", u"a]b", true},
    {u"a b", u"a b", true},
    {u"x*", u"x*", true},
    {u"xx", u"x*", false},
    {u"+", u"[#-/]", true},
    {u"0", u"[#-/]", false},
    {u"^", u"[^a]", true},
    {u"b", u"[^a]", false},
    {u"a\\b", u"a[\\]b", true},
    // One fold: a letter matches every character of its simple case fold, and those alone.
    {u"GROẞE", u"groß%", true},
    {u"große", u"GROẞ%", true},
    {u"GROSSE", u"groß%", false},
    {u"\u212Aelvin", u"kelvin", true},  // the Kelvin sign
    {u"Kelvin", u"\u212AELVIN", true},
    {u"ſtredná", u"stredn%", true},
    {u"STREDNÁ", u"ſtredn%", true},
    {u"Istrijská", u"ıst%", false},
    {u"ıstakoz", u"Ist%", false},
    {u"İstanbul", u"ist%", false},
    {u"İstanbul", u"İST%", true},
    {u"ǅemal", u"ǆ%", true},
    {u"Ǆ", u"ǅ", true},
    {u"οδος", u"ΟΔΟΣ", true},
    {u"ΟΔΟΣ", u"οδος", true},
    {u"σ", u"ς", true},
    {u"µ", u"Μ", true},  // the micro sign folds to mu
    {u"s\u030Ckola", u"škola", false},
    {u"škola", u"s\u030Ckola", false},
    {u"s\u030Ckola", u"S\u030CKOLA", true},
    {u"ǅ", u"[!ǆ]", false},
    {u"\u212A", u"[!k]", false},
    {u"ß", u"[ẞ]", true},
    // A range takes a character whose fold, lower or upper case lies in it.
    {u"\u212A", u"[j-l]", true},
    {u"\u212A", u"[J-L]", false},
    {u"ſ", u"[A-Z]", true},
    {u"ı", u"[H-J]", true},
    {u"ı", u"[h-j]", false},
    {u"İ", u"[h-j]", false},  // its lower case is two characters: none for one
    {u"ẞ", u"[ß-ß]", true},
    {u"ß", u"[ẞ-ẞ]", false},
    {u"Σ", u"[α-ω]", true},
    {u"ς", u"[Α-Ω]", true},
    {u"ς", u"[!Α-Ω]", false},
};

// Each of these is refused: an unclosed "[" or a reversed range.
inline const char16_t* const kBadJetPatterns[] = {u"[abc", u"abc[", u"[!", u"%[a-", u"[z-a]"};

}  // namespace dbtest
