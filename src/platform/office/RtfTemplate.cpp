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

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

RtfTemplate::RtfTemplate(QByteArray source) : source_(std::move(source)) {
    if (source_.size() > kMaxTemplateBytes)
        throw TemplateError(TemplateError::Kind::TooLarge,
                            QStringLiteral("The RTF document is too large."));
    parse();
}

void RtfTemplate::parse() {
    const QByteArray& s = source_;
    const int n = static_cast<int>(s.size());
    int i = 0;
    while (i < n && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n' || s[i] == '\t')) ++i;
    if (!s.mid(i, 5).startsWith("{\\rtf"))
        throw TemplateError(TemplateError::Kind::Format, QStringLiteral("Not an RTF document."));

    struct Group {
        bool hidden = false;
        int uc = 1;
    };
    std::vector<Group> stack;
    Group cur;
    bool groupStart = false;
    bool ended = false;    // the outermost group has closed: the rest is not the document
    int pendingSkip = 0;   // \u fallback characters still to skip
    int lastUnicode = -1;  // the character whose fallback is being skipped
    bool bareWordBefore = false;

    const auto addChar = [&](QChar ch, int begin, int end) {
        if (cur.hidden || ended) return;
        chars_.push_back({ch, begin, end, bareWordBefore});
    };
    const auto addMark = [&] {
        if (cur.hidden || ended) return;
        chars_.push_back({QLatin1Char('\n'), -1, -1, false});
    };
    // A \u fallback character: it belongs to the Unicode character before it.
    const auto skipFallback = [&](int end) {
        --pendingSkip;
        if (lastUnicode >= 0) chars_[lastUnicode].end = end;
    };

    while (i < n) {
        const char c = s[i];
        if (c == '{') {
            if (static_cast<int>(stack.size()) >= kMaxDepth)
                throw TemplateError(TemplateError::Kind::TooLarge,
                                    QStringLiteral("The RTF groups are nested too deep."));
            stack.push_back(cur);
            groupStart = true;
            pendingSkip = 0;
            bareWordBefore = false;
            ++i;
            continue;
        }
        if (c == '}') {
            if (stack.empty()) {
                ended = true;
            } else {
                cur = stack.back();
                stack.pop_back();
                if (stack.empty()) ended = true;
            }
            groupStart = false;
            pendingSkip = 0;
            bareWordBefore = false;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {  // line ends of the source are not text
            ++i;
            continue;
        }
        if (c != '\\') {
            groupStart = false;
            if (pendingSkip > 0) {
                skipFallback(i + 1);
            } else {
                const auto byte = static_cast<unsigned char>(c);
                addChar(byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter), i, i + 1);
            }
            bareWordBefore = false;
            ++i;
            continue;
        }

        // A control word or symbol.
        if (i + 1 >= n) break;
        const char d = s[i + 1];
        if (isAsciiLetter(d)) {
            int j = i + 1;
            while (j < n && isAsciiLetter(s[j]) && j - i <= 32) ++j;
            const QByteArray word = s.mid(i + 1, j - i - 1);
            bool hasParam = false;
            qint64 param = 0;
            bool negative = false;
            if (j < n && s[j] == '-' && j + 1 < n && isDigit(s[j + 1])) {
                negative = true;
                ++j;
            }
            const int digitsStart = j;
            while (j < n && isDigit(s[j]) && j - digitsStart < 10) {
                param = param * 10 + (s[j] - '0');
                ++j;
            }
            hasParam = j > digitsStart;
            if (negative) param = -param;
            bool delimited = false;
            if (j < n && s[j] == ' ') {
                ++j;
                delimited = true;
            }
            const int end = j;

            if (groupStart) {
                groupStart = false;
                if (hiddenDestinations().contains(word)) cur.hidden = true;
            }
            if (word == "bin") {
                // Raw bytes follow: never read as text.
                const qint64 count = hasParam ? param : 0;
                if (count < 0 || count > n - end)
                    throw TemplateError(TemplateError::Kind::Format,
                                        QStringLiteral("Broken \\bin data."));
                if (pendingSkip > 0) skipFallback(end + static_cast<int>(count));
                i = end + static_cast<int>(count);
                bareWordBefore = false;
                continue;
            }
            if (pendingSkip > 0) {
                skipFallback(end);
            } else if (word == "uc") {
                cur.uc = static_cast<int>(std::clamp<qint64>(hasParam ? param : 1, 0, 10));
            } else if (word == "u" && hasParam) {
                qint64 code = param;
                if (code < 0) code += 65536;
                if (code < 0 || code > 0xFFFF) code = QChar::ReplacementCharacter;
                const bool visible = !cur.hidden && !ended;
                addChar(QChar(static_cast<char16_t>(code)), i, end);
                lastUnicode = visible ? static_cast<int>(chars_.size()) - 1 : -1;
                pendingSkip = cur.uc;
            } else if (markWords().contains(word)) {
                addMark();
            }
            bareWordBefore = !delimited;
            i = end;
            continue;
        }

        if (d == '\'') {
            const int end = std::min(i + 4, n);
            groupStart = false;
            if (pendingSkip > 0) {
                skipFallback(end);
            } else {
                const int hi = i + 2 < n ? hexValue(s[i + 2]) : -1;
                const int lo = i + 3 < n ? hexValue(s[i + 3]) : -1;
                const int byte = hi >= 0 && lo >= 0 ? hi * 16 + lo : 0xFFFD;
                addChar(byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter), i, end);
            }
            bareWordBefore = false;
            i = end;
            continue;
        }
        if (d == '*') {
            if (groupStart) cur.hidden = true;
            groupStart = false;
            bareWordBefore = false;
            i += 2;
            continue;
        }
        groupStart = false;
        if (pendingSkip > 0) {
            skipFallback(i + 2);
        } else if (d == '\\' || d == '{' || d == '}') {
            addChar(QLatin1Char(d), i, i + 2);
        } else {
            // \~ \_ \- \| \: and an escaped line end (a paragraph mark) are marks.
            addMark();
        }
        bareWordBefore = false;
        i += 2;
    }
}

QString RtfTemplate::visibleText() const {
    QString text;
    text.reserve(static_cast<qsizetype>(chars_.size()));
    for (const Char& c : chars_) text.append(c.ch);
    return text;
}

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
        if (upTo <= pos) return;
        const char next = source_[pos];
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
