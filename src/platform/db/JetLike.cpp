#include "JetLike.h"

#include <QChar>
#include <QCollator>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>
#include <array>
#include <optional>

#include "AppError.h"
#include "CaseFold.h"
#include "DbErrors.h"
#include "JetPattern.h"

namespace platform::db {

namespace {

using CodePoints = QVarLengthArray<char32_t, 128>;

void decode(QStringView text, CodePoints& out) {
    out.clear();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.append(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else {
            out.append(u);
        }
    }
}

// Case folds of the Latin letters (every letter of Slovak text) from a table; the rest from Qt.
constexpr char32_t kFoldTableSize = 0x250;
const std::array<char32_t, kFoldTableSize> kFoldTable = [] {
    std::array<char32_t, kFoldTableSize> t{};
    for (char32_t c = 0; c < kFoldTableSize; ++c) t[c] = QChar::toCaseFolded(c);
    return t;
}();

inline char32_t fold(char32_t c) {
    return c < kFoldTableSize ? kFoldTable[c] : QChar::toCaseFolded(c);
}

inline bool continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The code point at s[i] (U+FFFD for an invalid byte); i moves past it.
inline char32_t nextCodePoint(const unsigned char* s, qsizetype n, qsizetype& i) {
    const unsigned char c = s[i];
    if (c < 0x80) {
        i += 1;
        return c;
    }
    if ((c & 0xE0) == 0xC0 && i + 1 < n && continuation(s[i + 1])) {
        const char32_t cp = (char32_t(c & 0x1F) << 6) | (s[i + 1] & 0x3F);
        i += 2;
        return cp;
    }
    if ((c & 0xF0) == 0xE0 && i + 2 < n && continuation(s[i + 1]) && continuation(s[i + 2])) {
        const char32_t cp =
            (char32_t(c & 0x0F) << 12) | (char32_t(s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        i += 3;
        return cp;
    }
    if ((c & 0xF8) == 0xF0 && i + 3 < n && continuation(s[i + 1]) && continuation(s[i + 2]) &&
        continuation(s[i + 3])) {
        const char32_t cp = (char32_t(c & 0x07) << 18) | (char32_t(s[i + 1] & 0x3F) << 12) |
                            (char32_t(s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
        i += 4;
        return cp;
    }
    i += 1;
    return 0xFFFD;
}

inline bool inRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

QString badPattern(QStringView pattern) {
    return QStringLiteral("invalid JETLIKE pattern: %1").arg(pattern);
}

}  // namespace

std::optional<JetPattern> JetPattern::compile(QStringView pattern, QString* error) {
    CodePoints p;
    decode(pattern, p);
    const qsizetype n = p.size();
    JetPattern result;
    result.tokens_.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = p[i];
        if (c == U'%') {
            // Runs of "%" are one "%": keeps matching linear.
            if (result.tokens_.empty() || result.tokens_.back().kind != Kind::Any)
                result.tokens_.push_back({Kind::Any, 0, -1});
        } else if (c == U'_') {
            result.tokens_.push_back({Kind::One, 0, -1});
        } else if (c == U'[') {
            qsizetype k = i + 1;
            bool negated = false;
            // "[!]" is the character "!", "[!x]" any character but x.
            if (k + 1 < n && p[k] == U'!' && p[k + 1] != U']') {
                negated = true;
                ++k;
            }
            qsizetype close = k;
            while (close < n && p[close] != U']') ++close;
            if (close >= n) {
                if (error) *error = badPattern(pattern);
                return std::nullopt;
            }
            if (close > k) {
                CharClass cls;
                cls.negated = negated;
                for (qsizetype m = k; m < close;) {
                    if (m + 2 < close && p[m + 1] == U'-') {
                        if (p[m] > p[m + 2]) {
                            if (error) *error = badPattern(pattern);
                            return std::nullopt;
                        }
                        cls.ranges.push_back({p[m], p[m + 2]});
                        cls.latinOnly = false;
                        m += 3;
                    } else {
                        const char32_t f = fold(p[m]);
                        cls.singles.push_back(f);
                        if (f < kLatin)
                            cls.latin.set(f);
                        else
                            cls.latinOnly = false;
                        ++m;
                    }
                }
                result.classes_.push_back(std::move(cls));
                result.tokens_.push_back(
                    {Kind::Class, 0, static_cast<int>(result.classes_.size() - 1)});
            }
            // "[]" stands for the empty string: nothing to match.
            i = close;
        } else {
            result.tokens_.push_back({Kind::Char, fold(c), -1});
        }
    }
    // The first UTF-8 bytes of the characters of one and two bytes that fold to each Latin
    // letter; longer characters by their first byte alone, and the overlong forms of one-byte
    // characters that the decoder accepts.
    static const auto leadsByFold = [] {
        std::array<std::bitset<256>, kLatin> table{};
        for (char32_t c = 0; c < 0x800; ++c)
            if (const char32_t f = fold(c); f < kLatin)
                table[f][c < 0x80 ? c : 0xC0 | (c >> 6)] = true;
        for (std::bitset<256>& leads : table) {
            for (unsigned b = 0xE0; b < 256; ++b) leads[b] = true;
            leads[0xC0] = leads[0xC1] = true;
        }
        return table;
    }();
    for (Token& token : result.tokens_) {
        const CharClass* cls =
            token.kind == Kind::Class ? &result.classes_[token.classIndex] : nullptr;
        std::bitset<256> leads;
        if (token.kind == Kind::Char && token.ch < kLatin) {
            leads = leadsByFold[token.ch];
        } else if (cls && cls->latinOnly && !cls->negated) {
            for (const char32_t f : cls->singles) leads |= leadsByFold[f];
        } else {
            continue;
        }
        token.leadIndex = static_cast<int>(result.leads_.size());
        result.leads_.push_back(leads);
    }
    return result;
}

bool JetPattern::classMatches(const CharClass& cls, char32_t c, char32_t folded) const {
    if (cls.latinOnly) return (folded < kLatin && cls.latin.test(folded)) != cls.negated;
    bool found = false;
    if (folded < kLatin) {
        found = cls.latin.test(folded);
    } else {
        for (const char32_t s : cls.singles) {
            if (s == folded) {
                found = true;
                break;
            }
        }
    }
    // Most classes have no range (the accent classes of a search): the cases are not needed.
    if (!found && !cls.ranges.empty()) {
        const char32_t lower = QChar::toLower(c);
        const char32_t upper = QChar::toUpper(c);
        for (const Range& r : cls.ranges) {
            if (inRange(c, r.lo, r.hi) || inRange(folded, r.lo, r.hi) ||
                inRange(lower, r.lo, r.hi) || inRange(upper, r.lo, r.hi)) {
                found = true;
                break;
            }
        }
    }
    return found != cls.negated;
}

bool JetPattern::tokenMatches(const Token& token, char32_t c, char32_t folded) const {
    switch (token.kind) {
        case Kind::One:
            return true;
        case Kind::Char:
            return token.ch == folded;
        case Kind::Class:
            return classMatches(classes_[token.classIndex], c, folded);
        case Kind::Any:
            break;
    }
    return false;
}

namespace {

// A value character as the matcher sees it: as written, its fold, and where the next begins.
struct ValueChar {
    char32_t c;
    char32_t folded;
    qsizetype next;
};

// A value decoded beforehand (UTF-16 from Qt).
struct DecodedText {
    const char32_t* v;
    const char32_t* f;
    qsizetype n;
    bool atEnd(qsizetype i) const { return i >= n; }
    ValueChar at(qsizetype i) const { return {v[i], f[i], i + 1}; }
    qsizetype skip(qsizetype i, const std::bitset<256>&) const { return i; }
};

// UTF-8 from SQLite, decoded only as far as the match reads it.
struct Utf8Text {
    const unsigned char* s;
    qsizetype n;
    bool atEnd(qsizetype i) const { return i >= n; }
    ValueChar at(qsizetype i) const {
        if (s[i] < 0x80) return {s[i], kFoldTable[s[i]], i + 1};
        const char32_t c = nextCodePoint(s, n, i);
        return {c, fold(c), i};
    }
    // Past the bytes that cannot begin a character the token matches. A byte inside a
    // character never can, nor can an invalid one (U+FFFD is no Latin letter).
    qsizetype skip(qsizetype i, const std::bitset<256>& leads) const {
        while (i < n && !leads[s[i]]) ++i;
        return i;
    }
};

}  // namespace

bool JetPattern::matches(QStringView text) const {
    CodePoints v;
    decode(text, v);
    CodePoints f(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) f[i] = fold(v[i]);
    return matchText(DecodedText{v.constData(), f.constData(), v.size()});
}

bool JetPattern::matchesUtf8(const char* text, qsizetype bytes) const {
    return matchText(Utf8Text{reinterpret_cast<const unsigned char*>(text), bytes});
}

template <typename Text>
bool JetPattern::matchText(const Text& text) const {
    const qsizetype m = static_cast<qsizetype>(tokens_.size());
    qsizetype vi = 0, pi = 0;  // vi: where the value's next character begins
    qsizetype starP = -1, starV = 0;
    // After a "%" followed by a letter or a class, only places where that token matches can
    // continue a match: skip straight to the next one.
    const auto skipToLiteral = [&] {
        if (pi >= m) return;
        const Token& next = tokens_[pi];
        if (next.kind != Kind::Char && next.kind != Kind::Class) return;
        const auto past = [&](qsizetype i) {
            return next.leadIndex >= 0 ? text.skip(i, leads_[next.leadIndex]) : i;
        };
        for (vi = past(vi); !text.atEnd(vi); vi = past(vi)) {
            const auto ch = text.at(vi);
            if (tokenMatches(next, ch.c, ch.folded)) break;
            vi = ch.next;
        }
        starV = vi;
    };
    while (!text.atEnd(vi)) {
        if (pi < m && tokens_[pi].kind == Kind::Any) {
            // A "%" at the end takes whatever is left.
            if (pi + 1 == m) return true;
            starP = pi++;
            starV = vi;
            skipToLiteral();
            continue;
        }
        const auto ch = text.at(vi);
        if (pi < m && tokenMatches(tokens_[pi], ch.c, ch.folded)) {
            ++pi;
            vi = ch.next;
        } else if (starP >= 0) {
            // Let the last "%" swallow one more character and try again from there.
            pi = starP + 1;
            vi = starV = text.at(starV).next;
            skipToLiteral();
        } else {
            return false;
        }
    }
    while (pi < m && tokens_[pi].kind == Kind::Any) ++pi;
    return pi == m;
}

bool jetLike(const QString& value, const QString& pattern) {
    QString error;
    const auto compiled = JetPattern::compile(pattern, &error);
    if (!compiled) throw AppError(DB_E_BADPATTERN, error, QStringLiteral("Ozar.Database"));
    return compiled->matches(value);
}

bool isValidJetPattern(const QString& pattern) {
    return JetPattern::compile(pattern).has_value();
}

namespace {

QCollator& slovakCollator() {
    // QCollator is not safe to share between threads; each thread gets its own.
    thread_local QCollator collator = [] {
        QCollator c{QLocale(QLocale::Slovak, QLocale::Slovakia)};
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

}  // namespace

namespace {

// A folded character without its accent: the first character of its canonical decomposition
// when that is a letter ("š" -> "s", "ľ" -> "l"); any other character as it is.
char32_t searchFoldChar(char32_t c) {
    const char32_t f = fold(c);
    if (f < 0x80) return f;
    const QString d = QChar::decomposition(f);
    if (d.isEmpty() || QChar::decompositionTag(f) != QChar::Canonical) return f;
    const char32_t base = d.at(0).isHighSurrogate() && d.size() > 1
                              ? QChar::surrogateToUcs4(d.at(0), d.at(1))
                              : d.at(0).unicode();
    return QChar::isLetter(base) ? fold(base) : f;
}

void appendCodePoint(QString& out, char32_t c) {
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

}  // namespace

QString searchFold(QStringView text) {
    CodePoints v;
    decode(text, v);
    QString out;
    out.reserve(text.size());
    for (const char32_t c : v) appendCodePoint(out, searchFoldChar(c));
    return out;
}

QString likePrefilter(QStringView jetPattern) {
    if (!JetPattern::compile(jetPattern)) return QString();
    CodePoints p;
    decode(jetPattern, p);
    QString like;
    int run = 0, longest = 0;
    const auto literal = [&](char32_t c) {
        // LIKE's own wildcards, and PostgreSQL's default escape, stand for one character.
        if (c == U'%' || c == U'_' || c == U'\\') {
            like += u'_';
            run = 0;
            return;
        }
        appendCodePoint(like, c);
        longest = std::max(longest, ++run);
    };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == U'%') {
            if (!like.endsWith(u'%')) like += u'%';
            run = 0;
        } else if (c == U'_') {
            like += u'_';
            run = 0;
        } else if (c == U'[') {
            qsizetype k = i + 1;
            bool negated = false;
            if (k + 1 < p.size() && p[k] == U'!' && p[k + 1] != U']') {
                negated = true;
                ++k;
            }
            qsizetype close = k;
            while (close < p.size() && p[close] != U']') ++close;
            if (close > k) {
                // One character: a known folded one when every member folds alike.
                std::optional<char32_t> jediny;
                bool rovnake = !negated;
                for (qsizetype m = k; m < close && rovnake; ++m) {
                    if (m + 2 < close && p[m + 1] == U'-') {
                        rovnake = false;
                        break;
                    }
                    const char32_t f = searchFoldChar(p[m]);
                    if (jediny && *jediny != f) rovnake = false;
                    jediny = f;
                }
                if (rovnake && jediny) {
                    literal(*jediny);
                } else {
                    like += u'_';
                    run = 0;
                }
            }
            i = close;  // "[]" stands for nothing
        } else {
            literal(searchFoldChar(c));
        }
    }
    return longest >= 3 ? like : QString();
}

QString trigramQuery(QStringView likePattern) {
    CodePoints p;
    decode(likePattern, p);
    QStringList terms;
    QSet<QString> seen;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= p.size(); ++i) {
        // "%" and "_" are always wildcards in likePrefilter's patterns: they end a run.
        if (i < p.size() && p[i] != U'%' && p[i] != U'_') continue;
        for (qsizetype k = start; k + 3 <= i; ++k) {
            QString trigram;
            for (qsizetype m = k; m < k + 3; ++m) appendCodePoint(trigram, p[m]);
            if (seen.contains(trigram)) continue;
            seen.insert(trigram);
            // A quoted term of three characters is one trigram; a quote inside is doubled.
            terms << QLatin1Char('"') + trigram.replace(u'"', QStringLiteral("\"\"")) +
                         QLatin1Char('"');
        }
        start = i + 1;
    }
    return terms.join(QLatin1Char(' '));
}

int compareSlovakView(QStringView a, QStringView b) {
    return slovakCollator().compare(a, b);
}

int compareSlovak(const QString& a, const QString& b) {
    return compareSlovakView(a, b);
}

QCollatorSortKey slovakSortKey(const QString& text) {
    return slovakCollator().sortKey(text);
}

}  // namespace platform::db
