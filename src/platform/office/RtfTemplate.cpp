/*
 * Turns RTF source into a list of visible characters, each tied to the source bytes it came from,
 * and uses that list to swap placeholders for values. The constructor checks the size and runs the
 * parser once, which fills chars_; after that neither chars_ nor source_ changes. visibleText
 * gives one QChar per entry, so an index found by findPlaceholders is also an index into chars_.
 * fill follows those entries back to their byte ranges, copies the bytes between them and writes
 * each value through encodeText.
 */
#include "platform/office/RtfTemplate.h"

#include <QSet>

namespace platform::office {

namespace {

// Groups whose text is not part of the document's visible text.
const QSet<QByteArray>& hiddenDestinations() {
    static const QSet<QByteArray> words = {
        "fonttbl",   "colortbl",     "stylesheet", "info",
        "pict",      "object",       "objdata",    "fldinst",
        "filetbl",   "revtbl",       "listtable",  "listoverridetable",
        "rsidtbl",   "latentstyles", "themedata",  "colorschememapping",
        "datastore", "xmlnstbl",     "generator",  "nonshppict",
        "pn",        "pntxta",       "pntxtb",     "bkmkstart",
        "bkmkend",   "xe",           "tc",         "template",
        "userprops", "docvar",       "shpinst",    "sp",
        "sn",        "sv",           "operator",   "author",
        "title",     "subject",      "keywords",   "comment",
        "doccomm",   "company",      "manager",    "category",
    };
    return words;
}

// Control words that stand for a visible mark which no placeholder may span.
const QSet<QByteArray>& markWords() {
    static const QSet<QByteArray> words = {
        "par",       "line",    "cell",    "row",      "sect",     "page",   "tab",
        "nestcell",  "nestrow", "column",  "softline", "softpage", "emdash", "endash",
        "emspace",   "enspace", "qmspace", "bullet",   "lquote",   "rquote", "ldblquote",
        "rdblquote", "zwj",     "zwnj",    "ltrmark",  "rtlmark",  "chftn",  "chpgn",
        "chdate",    "chtime",  "sectnum",
    };
    return words;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for a byte that is no hex digit, which hexByte turns into U+FFFD.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

RtfTemplate::RtfTemplate(QByteArray source) : source_(std::move(source)) {
    // This must come before parse(): the parser and Char keep offsets as int, and the limit of 64
    // MiB keeps them in range.
    if (source_.size() > kMaxTemplateBytes)
        throw TemplateError(TemplateError::Kind::TooLarge,
                            QStringLiteral("The RTF document is too large."));
    parse();
}

// The parser of parse(): one pass over the source without recursion, one step per token.
class RtfTemplate::Parser {
public:
    Parser(const QByteArray& source, std::vector<Char>& chars)
        : s_(source), n_(static_cast<int>(source.size())), chars_(chars) {}

    void run() {
        int i = skipLeadingBlanks();
        if (!s_.mid(i, 5).startsWith("{\\rtf"))
            throw TemplateError(TemplateError::Kind::Format,
                                QStringLiteral("Not an RTF document."));
        // Each step returns an index past the one it was given, so the loop ends. A lone backslash
        // as the last byte stops it.
        while (i < n_) {
            const char c = s_[i];
            if (c == '{')
                i = openGroup(i);
            else if (c == '}')
                i = closeGroup(i);
            else if (c == '\r' || c == '\n')  // line ends of the source are not text
                ++i;
            else if (c != '\\')
                i = plainByte(i);
            else if (i + 1 >= n_)
                break;
            else if (isAsciiLetter(s_[i + 1]))
                i = controlWord(i);
            else if (s_[i + 1] == '\'')
                i = hexByte(i);
            else
                i = controlSymbol(i);
        }
    }

private:
    struct Group {
        bool hidden = false;
        int uc = 1;
    };

    int skipLeadingBlanks() const {
        int i = 0;
        while (i < n_ && (s_[i] == ' ' || s_[i] == '\r' || s_[i] == '\n' || s_[i] == '\t')) ++i;
        return i;
    }

    // begin and end bound the source bytes as a half-open range. Hidden text gets no entry, so it
    // is neither searched nor replaced, and fill copies its bytes as they stand.
    void addChar(QChar ch, int begin, int end) {
        if (cur_.hidden || ended_) return;
        chars_.push_back({ch, begin, end, bareWordBefore_});
    }
    // The line feed makes findPlaceholders refuse a name that contains it, and the range of -1
    // says that there are no bytes to replace.
    void addMark() {
        if (cur_.hidden || ended_) return;
        chars_.push_back({QLatin1Char('\n'), -1, -1, false});
    }
    // A \u fallback character: it belongs to the Unicode character before it.
    void skipFallback(int end) {
        --pendingSkip_;
        if (lastUnicode_ >= 0) chars_[lastUnicode_].end = end;
    }

    int openGroup(int i) {
        if (static_cast<int>(stack_.size()) >= kMaxDepth)
            throw TemplateError(TemplateError::Kind::TooLarge,
                                QStringLiteral("The RTF groups are nested too deep."));
        // cur_ is saved but not reset, so a group inside a hidden one is hidden too. A brace also
        // ends the skipping of fallback characters.
        stack_.push_back(cur_);
        groupStart_ = true;
        pendingSkip_ = 0;
        bareWordBefore_ = false;
        return i + 1;
    }

    int closeGroup(int i) {
        if (stack_.empty()) {
            ended_ = true;
        } else {
            // Restoring the saved state brings back the parent's hidden flag and uc together.
            cur_ = stack_.back();
            stack_.pop_back();
            if (stack_.empty()) ended_ = true;
        }
        groupStart_ = false;
        pendingSkip_ = 0;
        bareWordBefore_ = false;
        return i + 1;
    }

    int plainByte(int i) {
        groupStart_ = false;
        if (pendingSkip_ > 0) {
            skipFallback(i + 1);
        } else {
            const auto byte = static_cast<unsigned char>(s_[i]);
            // The code page is not consulted: a byte from 0x80 up becomes U+FFFD but keeps its
            // range, so positions stay exact.
            addChar(byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter), i, i + 1);
        }
        bareWordBefore_ = false;
        return i + 1;
    }

    // "\word", "\word-12" or "\word12 ": the word, its parameter and its delimiting blank.
    int controlWord(int i) {
        // At most 32 letters and, below, 10 digits are taken, so the parameter cannot overflow
        // qint64. A "-" belongs to the word only when a digit follows it.
        int j = i + 1;
        while (j < n_ && isAsciiLetter(s_[j]) && j - i <= 32) ++j;
        const QByteArray word = s_.mid(i + 1, j - i - 1);
        qint64 param = 0;
        bool negative = false;
        if (j < n_ && s_[j] == '-' && j + 1 < n_ && isDigit(s_[j + 1])) {
            negative = true;
            ++j;
        }
        const int digitsStart = j;
        while (j < n_ && isDigit(s_[j]) && j - digitsStart < 10) {
            param = param * 10 + (s_[j] - '0');
            ++j;
        }
        const bool hasParam = j > digitsStart;
        if (negative) param = -param;
        bool delimited = false;
        if (j < n_ && s_[j] == ' ') {
            ++j;
            delimited = true;
        }
        const int end = j;

        // Only the first token of a group can name its destination; the same word later in the
        // group hides nothing.
        if (groupStart_) {
            groupStart_ = false;
            if (hiddenDestinations().contains(word)) cur_.hidden = true;
        }
        // This comes before the fallback test because the raw bytes must be jumped in either case:
        // a brace or backslash among them would otherwise be read as RTF.
        if (word == "bin") return binaryData(hasParam ? param : 0, end);
        // A whole control word counts as one fallback character and has no effect of its own, so a
        // \par here adds no mark.
        if (pendingSkip_ > 0) {
            skipFallback(end);
        } else if (word == "uc") {
            cur_.uc = static_cast<int>(std::clamp<qint64>(hasParam ? param : 1, 0, 10));
        } else if (word == "u" && hasParam) {
            unicodeChar(param, i, end);
        } else if (markWords().contains(word)) {
            addMark();
        }
        // Remembered for the next character: if fill removes it, the word before it may need a
        // blank to end it.
        bareWordBefore_ = !delimited;
        return end;
    }

    // \binN: N raw bytes follow, never read as text.
    int binaryData(qint64 count, int end) {
        // Comparing with the bytes left, rather than adding count to end, avoids overflow and
        // makes the cast to int below fit.
        if (count < 0 || count > n_ - end)
            throw TemplateError(TemplateError::Kind::Format, QStringLiteral("Broken \\bin data."));
        if (pendingSkip_ > 0) skipFallback(end + static_cast<int>(count));
        bareWordBefore_ = false;
        return end + static_cast<int>(count);
    }

    // \uN: the character, followed by uc fallback characters for readers without Unicode.
    void unicodeChar(qint64 code, int begin, int end) {
        // RTF writes values above 32767 as negative numbers: -3913 + 65536 = 61623, which is
        // U+F0B7. What is still out of range becomes U+FFFD.
        if (code < 0) code += 65536;
        if (code < 0 || code > 0xFFFF) code = QChar::ReplacementCharacter;
        const bool visible = !cur_.hidden && !ended_;
        addChar(QChar(static_cast<char16_t>(code)), begin, end);
        lastUnicode_ = visible ? static_cast<int>(chars_.size()) - 1 : -1;
        pendingSkip_ = cur_.uc;
    }

    // \'hh: one byte of the document's code page.
    int hexByte(int i) {
        const int end = std::min(i + 4, n_);
        groupStart_ = false;
        if (pendingSkip_ > 0) {
            skipFallback(end);
        } else {
            const int hi = i + 2 < n_ ? hexValue(s_[i + 2]) : -1;
            const int lo = i + 3 < n_ ? hexValue(s_[i + 3]) : -1;
            // "\'41" gives 4 * 16 + 1 = 65, the letter A. Bad or missing digits give 0xFFFD, which
            // ends as the replacement character below.
            const int byte = hi >= 0 && lo >= 0 ? hi * 16 + lo : 0xFFFD;
            addChar(byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter), i, end);
        }
        bareWordBefore_ = false;
        return end;
    }

    // A control symbol: "\*" hides its group, "\\", "\{" and "\}" are text, the rest are marks.
    int controlSymbol(int i) {
        const char d = s_[i + 1];
        if (d == '*') {
            // As with the named destinations, this holds until the group closes.
            if (groupStart_) cur_.hidden = true;
            groupStart_ = false;
            bareWordBefore_ = false;
            return i + 2;
        }
        groupStart_ = false;
        if (pendingSkip_ > 0) {
            skipFallback(i + 2);
        } else if (d == '\\' || d == '{' || d == '}') {
            addChar(QLatin1Char(d), i, i + 2);
        } else {
            // \~ \_ \- \| \: and an escaped line end (a paragraph mark) are marks.
            addMark();
        }
        bareWordBefore_ = false;
        return i + 2;
    }

    const QByteArray& s_;
    const int n_;
    std::vector<Char>& chars_;
    std::vector<Group> stack_;
    Group cur_;
    bool groupStart_ = false;
    bool ended_ = false;    // the outermost group has closed: the rest is not the document
    int pendingSkip_ = 0;   // \u fallback characters still to skip
    int lastUnicode_ = -1;  // the character whose fallback is being skipped
    bool bareWordBefore_ = false;
};

void RtfTemplate::parse() {
    Parser(source_, chars_).run();
}

QString RtfTemplate::visibleText() const {
    QString text;
    text.reserve(static_cast<qsizetype>(chars_.size()));
    for (const Char& c : chars_) text.append(c.ch);
    return text;
}

// Walks the matches from left to right, with pos as the first source byte not yet copied or
// dropped. In "{\rtf1 [*A*]}" with the value X, bytes 0 to 6 are copied, "{X}" is written, bytes 7
// to 11 are dropped and the final brace is copied, giving "{\rtf1 {X}}".
QByteArray RtfTemplate::fill(const PlaceholderLookup& lookup) const {
    const QString text = visibleText();
    const auto matches = findPlaceholders(text, lookup);
    if (matches.empty()) return source_;

    QByteArray out;
    out.reserve(source_.size() + 1024);
    int pos = 0;
    // A removed character ended a control word that had no delimiter: the next kept byte must
    // not run into that word.
    bool needDelimiter = false;
    const auto keep = [&](int upTo) {
        // Nothing lies between two adjacent removed characters; returning here leaves
        // needDelimiter set for the next byte that is kept.
        if (upTo <= pos) return;
        const char next = source_[pos];
        // In "[*N\b*]5", dropping "*]" would leave "\b5", a word with a parameter; the blank makes
        // it "\b 5". A kept blank would be swallowed as the delimiter, and a "-" could start a
        // number.
        if (needDelimiter && (isAsciiLetter(next) || isDigit(next) || next == ' ' || next == '-'))
            out.append(' ');
        needDelimiter = false;
        out.append(source_.constData() + pos, upTo - pos);
    };
    for (const PlaceholderMatch& m : matches) {
        bool first = true;
        for (qsizetype k = m.begin; k < m.end; ++k) {
            const Char& c = chars_[static_cast<size_t>(k)];
            if (c.begin < 0) continue;
            keep(c.begin);
            if (first) {
                out.append(encodeText(m.value));
                // The value begins with "{", which ends a control word by itself.
                needDelimiter = false;
                first = false;
            } else if (c.afterBareWord) {
                needDelimiter = true;
            }
            pos = c.end;
        }
    }
    keep(static_cast<int>(source_.size()));
    return out;
}

QByteArray RtfTemplate::encodeText(const QString& value) {
    QByteArray body;
    body.reserve(value.size() + 16);
    bool unicode = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value[i].unicode();
        if (u == u'\r') {
            // CR LF is consumed as a pair, so it gives one paragraph and not two.
            if (i + 1 < value.size() && value[i + 1] == QLatin1Char('\n')) ++i;
            body.append("\\par ");
        } else if (u == u'\n') {
            body.append("\\par ");
        } else if (u == u'\t') {
            body.append("\\tab ");
        } else if (u < 0x20 || u == 0x7F) {
            // Other control characters have no place in a document.
        } else if (u == u'\\' || u == u'{' || u == u'}') {
            body.append('\\').append(static_cast<char>(u));
        } else if (u < 0x80) {
            body.append(static_cast<char>(u));
        } else {
            const int code = u > 32767 ? static_cast<int>(u) - 65536 : static_cast<int>(u);
            body.append("\\u").append(QByteArray::number(code)).append('?');
            unicode = true;
        }
    }
    QByteArray group("{");
    if (unicode) group.append("\\uc1 ");
    group.append(body).append('}');
    return group;
}

}  // namespace platform::office
