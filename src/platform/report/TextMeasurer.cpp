#include "platform/report/TextMeasurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace platform::report {

QString TextMeasurer::fit(const FontSpec& font, const QString& text, double maxWidth) const {
    if (surelyFits(font, text, maxWidth) || width(font, text) <= maxWidth) return text;
    // Binary search on the length: widths grow with every character added.
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (width(font, text.left(mid)) <= maxWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    // Never split a surrogate pair.
    if (lo > 0 && text.at(lo - 1).isHighSurrogate()) --lo;
    return text.left(lo);
}

QStringList TextMeasurer::paragraphs(const QString& text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\t')))
        return text.split(QLatin1Char('\n'));
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normalised.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return normalised.split(QLatin1Char('\n'));
}

QStringList TextMeasurer::wrap(const FontSpec& font, const QString& text, double maxWidth) const {
    QStringList lines;
    for (const QString& paragraph : paragraphs(text)) {
        QString current;
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString word : words) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (surelyFits(font, candidate, maxWidth) || width(font, candidate) <= maxWidth) {
                current = candidate;
                continue;
            }
            if (!current.isEmpty()) lines << current;
            current.clear();
            // A word wider than the item is cut into pieces that fit; each piece takes at
            // least one character so that the loop always ends.
            while (width(font, word) > maxWidth) {
                QString piece = fit(font, word, maxWidth);
                if (piece.isEmpty()) piece = word.left(word.at(0).isHighSurrogate() ? 2 : 1);
                lines << piece;
                word = word.mid(piece.size());
            }
            current = word;
        }
        lines << current;
    }
    if (lines.isEmpty()) lines << QString();
    return lines;
}

QString resolveFamily(const QString& family) {
    // Asked by the window thread and by a worker's layout or PDF at once.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    static QHash<QString, QString> resolved;
    const auto it = resolved.constFind(family);
    if (it != resolved.constEnd()) return *it;
    static const QHash<QString, QString> replacements = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    QString result = family;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        const QString replacement = replacements.value(family.toLower());
        if (!replacement.isEmpty() && installed.contains(replacement, Qt::CaseInsensitive))
            result = replacement;
    }
    resolved.insert(family, result);
    return result;
}

QFont twipFont(const FontSpec& spec) {
    QFont font(resolveFamily(spec.family));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.pointSize * 20.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

struct FontMeasurer::Face {
    QFontMetricsF metrics;
    double em;
    // Advances of single characters of the Latin and Latin Extended blocks, -1 until asked.
    std::vector<float> advances = std::vector<float>(0x250, -1.0f);
    // Widths of whole words, and what the blank between two word ends adds to their sum
    // (kerning), so that wrapping shapes each word once rather than every candidate line.
    struct ViewHash {
        using is_transparent = void;
        size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    struct ViewEqual {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    // Looked up by a view into the text, so that a known word costs no copy.
    std::unordered_map<QString, double, ViewHash, ViewEqual> words;
    QHash<QString, double> joins;
    QHash<quint64, double> letterJoins;  // the same for two single characters without marks
    double blank = -1;
    explicit Face(const QFont& font) : metrics(font), em(font.pixelSize()) {}
};

namespace {

// A print of many rows meets many distinct words; the cache starts over rather than grow.
constexpr size_t MaxCachedWords = 200000;

char32_t codePointAt(QStringView text, qsizetype i) {
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return text.at(i).unicode();
}

// The first character of a word with the marks that follow it.
QStringView head(QStringView word) {
    qsizetype end = 0;
    do {
        end += QChar::requiresSurrogates(codePointAt(word, end)) ? 2 : 1;
    } while (end < word.size() && QChar::isMark(codePointAt(word, end)));
    return word.left(end);
}

// The last character of a word with its marks.
QStringView tail(QStringView word) {
    qsizetype start = word.size();
    do {
        --start;
        if (start > 0 && word.at(start).isLowSurrogate() && word.at(start - 1).isHighSurrogate())
            --start;
    } while (start > 0 && QChar::isMark(codePointAt(word, start)));
    return word.mid(start);
}

}  // namespace

FontMeasurer::FontMeasurer() = default;
FontMeasurer::~FontMeasurer() = default;

FontMeasurer::Face& FontMeasurer::face(const FontSpec& spec) const {
    if (last_ && spec == *lastSpec_) return *last_;
    auto it = std::find_if(faces_.begin(), faces_.end(),
                           [&spec](const auto& known) { return known.first == spec; });
    if (it == faces_.end()) {
        faces_.emplace_back(spec, std::make_unique<Face>(twipFont(spec)));
        it = faces_.end() - 1;
    }
    lastSpec_ = &it->first;
    last_ = it->second.get();
    return *last_;
}

double FontMeasurer::width(const FontSpec& font, const QString& text) const {
    return face(font).metrics.horizontalAdvance(text);
}

int FontMeasurer::lineHeight(const FontSpec& font) const {
    return static_cast<int>(std::ceil(face(font).metrics.lineSpacing()));
}

bool FontMeasurer::surelyFits(const FontSpec& font, const QString& text, double maxWidth) const {
    // The sum of the characters' own advances, with room for what kerning and shaping change;
    // most texts of a list fit by far, and this spares shaping them twice.
    Face& f = face(font);
    double sum = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= f.advances.size()) return false;
        float& advance = f.advances[u];
        if (advance < 0) advance = static_cast<float>(f.metrics.horizontalAdvance(c));
        sum += advance;
    }
    return sum * 1.05 + 20 <= maxWidth;
}

double FontMeasurer::wordWidth(Face& f, QStringView word) const {
    const auto it = f.words.find(word);
    if (it != f.words.end()) return it->second;
    if (f.words.size() >= MaxCachedWords) f.words.clear();
    QString text = word.toString();
    const double w = f.metrics.horizontalAdvance(text);
    f.words.emplace(std::move(text), w);
    return w;
}

double FontMeasurer::joinCorrection(Face& f, QStringView before, QStringView after) const {
    const auto measure = [&](QStringView left, QStringView right) {
        QString joined = left.toString();
        joined += QLatin1Char(' ');
        joined += right;
        return f.metrics.horizontalAdvance(joined) - wordWidth(f, left) - f.blank -
               wordWidth(f, right);
    };
    // Mostly a plain letter on each side: keyed by the two code units, no string made.
    const QChar last = before.back();
    const QChar first = after.front();
    const bool plain = !last.isSurrogate() && !first.isSurrogate() && !last.isMark() &&
                       (after.size() == 1 || !after.at(1).isMark());
    if (plain) {
        const quint64 key = (quint64(last.unicode()) << 16) | first.unicode();
        const auto it = f.letterJoins.constFind(key);
        if (it != f.letterJoins.constEnd()) return *it;
        const double correction = measure(before.last(1), after.first(1));
        f.letterJoins.insert(key, correction);
        return correction;
    }
    const QStringView left = tail(before);
    const QStringView right = head(after);
    QString key = left.toString();
    key += QLatin1Char(' ');
    key += right;
    const auto it = f.joins.constFind(key);
    if (it != f.joins.constEnd()) return *it;
    if (f.joins.size() >= qsizetype(MaxCachedWords)) f.joins.clear();
    const double correction = measure(left, right);
    f.joins.insert(key, correction);
    return correction;
}

QStringList FontMeasurer::wrap(const FontSpec& font, const QString& text, double maxWidth) const {
    Face& f = face(font);
    if (f.blank < 0) f.blank = f.metrics.horizontalAdvance(QStringLiteral(" "));
    // A line's width is the sum of its words, blanks and joins; near the limit, where shaping
    // beyond a pair of letters could tip the answer, the line is measured whole.
    const double margin = f.em / 8;
    QStringList lines;
    for (const QString& paragraph : paragraphs(text)) {
        // Most texts fit by far, and then so does every start of them: one line of the words.
        if (surelyFits(font, paragraph, maxWidth)) {
            if (paragraph.startsWith(QLatin1Char(' ')) || paragraph.endsWith(QLatin1Char(' ')) ||
                paragraph.contains(QLatin1String("  ")))
                lines
                    << paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
            else
                lines << paragraph;
            continue;
        }
        QString current;
        QStringView last;  // the last word of current, in paragraph
        double currentWidth = 0;
        const QStringView rest(paragraph);
        qsizetype pos = 0;
        while (true) {
            while (pos < rest.size() && rest.at(pos) == QLatin1Char(' ')) ++pos;
            if (pos == rest.size()) break;
            qsizetype end = rest.indexOf(QLatin1Char(' '), pos);
            if (end < 0) end = rest.size();
            QStringView word = rest.sliced(pos, end - pos);
            pos = end;

            double wordWide = wordWidth(f, word);
            if (current.isEmpty()) {
                if (wordWide <= maxWidth || surelyFits(font, word.toString(), maxWidth)) {
                    current = word.toString();
                    currentWidth = wordWide;
                    last = word;
                    continue;
                }
            } else {
                const double joined =
                    currentWidth + f.blank + joinCorrection(f, last, word) + wordWide;
                bool fits = joined + margin <= maxWidth;
                if (!fits) {
                    QString candidate = current;
                    candidate += QLatin1Char(' ');
                    candidate += word;
                    fits = surelyFits(font, candidate, maxWidth) ||
                           (joined - margin <= maxWidth && width(font, candidate) <= maxWidth);
                }
                if (fits) {
                    current += QLatin1Char(' ');
                    current += word;
                    currentWidth = joined;
                    last = word;
                    continue;
                }
                lines << current;
                current.clear();
            }
            // A word wider than the item is cut into pieces that fit; each piece takes at
            // least one character so that the loop always ends.
            while (wordWide > maxWidth) {
                QString piece = fit(font, word.toString(), maxWidth);
                if (piece.isEmpty())
                    piece = word.first(word.at(0).isHighSurrogate() ? 2 : 1).toString();
                lines << piece;
                word = word.sliced(piece.size());
                wordWide = wordWidth(f, word);
            }
            current = word.toString();
            currentWidth = wordWide;
            last = word;
        }
        lines << current;
    }
    if (lines.isEmpty()) lines << QString();
    return lines;
}

double FontMeasurer::ascent(const FontSpec& font) const {
    return face(font).metrics.ascent();
}

}  // namespace platform::report
