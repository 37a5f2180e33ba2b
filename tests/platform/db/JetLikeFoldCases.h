#pragma once

namespace dbtest {

// Texts and searches of the letters whose case folds differ from their upper and lower cases,
// and of the Slovak letters: each search is typed into a box of the list filter, which searches
// "%" + text + "%" (through the accent classes when bezDiakritiky). Every text fits the shortest
// column the tests write it to (45 characters).
inline const char16_t* const kFoldTexts[] = {
    u"GROẞE Öko Bäcker",
    u"Große Straße",
    u"GROSSE s.r.o.",
    u"\u212Aelvin obchod",  // the Kelvin sign
    u"Kelvin a syn",
    u"ſtredná škola",  // the long s
    u"Stredná odborná",
    u"s\u030Ckola s\u030Cofér",  // s and a combining caron
    u"ŠKOLA ŠOFÉR",
    u"Istrijská 5",
    u"İstanbul kebab",
    u"ılık ıstakoz",
    u"istota",
    u"ǄAMBO",
    u"ǅambo",
    u"ǆambo",
    u"ΟΔΟΣ ΣΟΦΙΑΣ",
    u"οδος σοφιας",
    u"µ mikro Ω ohm",  // the micro and the ohm sign
    u"μ Μ ω",
    u"ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ",
    u"áäčďéíĺľňóôŕšťúýž",
    u"aacdeillnooorstuyz",
    u"Ľubovňa Ťahanovce",
    u"ĎUMBIER Ôsmy Ŕ",
    u"Žabokreky ĺ",
    u"",
};

struct FoldSearch {
    const char16_t* text;
    bool bezDiakritiky;
};

inline const FoldSearch kFoldSearches[] = {
    // Letters
    {u"groß", false},
    {u"GROSS", false},
    {u"ẞ", false},
    {u"kelvin", false},
    {u"KELVIN", false},
    {u"\u212Aelvin", false},
    {u"stredn", false},
    {u"ſtred", false},
    {u"škola", false},
    {u"ŠKOLA", false},
    {u"s\u030Ckola", false},
    {u"S\u030C", false},
    {u"ıst", false},
    {u"İst", false},
    {u"IST", false},
    {u"ı", false},
    {u"ǆ", false},
    {u"ǅam", false},
    {u"ǄAM", false},
    {u"οδος", false},
    {u"ΣΟΦΙΑΣ", false},
    {u"ς", false},
    {u"µ", false},
    {u"ω", false},
    {u"áäčďéíĺľňóôŕšťúýž", false},
    {u"ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", false},
    {u"ľubovňa", false},
    {u"ĎUMB", false},
    {u"ô", false},
    {u"ŕ", false},
    // "_" and "%"
    {u"gro_e", false},
    {u"_elvin", false},
    {u"s_redn", false},
    {u"gro%er", false},
    {u"k%obchod", false},
    {u"ǅ_mbo", false},
    {u"ı_ta", false},
    // Classes and negated classes
    {u"gro[ßs]", false},
    {u"[ſ]tred", false},
    {u"[k]elvin", false},
    {u"[ǅ]am", false},
    {u"[ς]", false},
    {u"[ıi]st", false},
    {u"[İ]", false},
    {u"[š]kola", false},
    {u"[ľĺ]ubov", false},
    {u"gro[!s]e", false},
    {u"[!k]elvin", false},
    {u"[!s]tred", false},
    {u"[!ı]st", false},
    {u"[!ǆ]amb", false},
    // Ranges
    {u"[j-l]elvin", false},
    {u"[J-L]ELVIN", false},
    {u"[A-Z]tred", false},
    {u"[r-t]tredn", false},
    {u"[h-j]st", false},
    {u"[H-J]st", false},
    {u"[Ā-ž]", false},
    {u"[ǅ-ǅ]am", false},
    {u"[α-ω]δ", false},
    {u"[Α-Ω]Σ", false},
    {u"[ß-ß]e", false},
    {u"[ẞ-ẞ]e", false},
    {u"[!a-z]elvin", false},
    {u"[!a-z]", false},
    // Without accents
    {u"stredna skola", true},
    {u"STREDNA", true},
    {u"skola sofer", true},
    {u"ludovna", true},
    {u"lubovna", true},
    {u"dumbier osmy r", true},
    {u"zabokreky l", true},
    {u"aacdeillnooorstuyz", true},
    {u"GROSSE", true},
    {u"kelvin", true},
};

}  // namespace dbtest
