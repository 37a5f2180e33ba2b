#include "platform/report/TextMeasurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <cmath>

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

QStringList TextMeasurer::wrap(const FontSpec& font, const QString& text, double maxWidth) const {
    QStringList lines;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normalised.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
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
    // Advances of single characters of the Latin and Latin Extended blocks, -1 until asked.
    std::vector<float> advances = std::vector<float>(0x250, -1.0f);
    explicit Face(const QFont& font) : metrics(font) {}
};

FontMeasurer::FontMeasurer() = default;
FontMeasurer::~FontMeasurer() = default;

FontMeasurer::Face& FontMeasurer::face(const FontSpec& spec) const {
    if (last_ && spec == lastSpec_) return *last_;
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(spec.family)
                            .arg(spec.pointSize)
                            .arg(spec.bold)
                            .arg(spec.italic);
    auto& slot = cache_[key];
    if (!slot) slot = std::make_shared<Face>(twipFont(spec));
    lastSpec_ = spec;
    last_ = slot.get();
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

double FontMeasurer::ascent(const FontSpec& font) const {
    return face(font).metrics.ascent();
}

}  // namespace platform::report
