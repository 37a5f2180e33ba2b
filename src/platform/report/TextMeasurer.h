#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "platform/report/ReportDesign.h"

class QFontMetricsF;

namespace platform::report {

// Text widths and line heights in twips. The layout asks only this, so that layout tests can
// use a measurer whose answers they know.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double width(const FontSpec& font, const QString& text) const = 0;
    // Distance between the tops of two wrapped lines.
    virtual int lineHeight(const FontSpec& font) const = 0;

    // A quick answer that text fits into maxWidth; false when unsure (fit then measures).
    virtual bool surelyFits(const FontSpec&, const QString&, double) const { return false; }

    // The longest start of text (whole characters) that fits into width.
    QString fit(const FontSpec& font, const QString& text, double maxWidth) const;
    // Text broken into lines no wider than maxWidth: at line breaks, then between words, and
    // inside a word only when the word alone is too wide. Never fewer than one line.
    // This measures every candidate line whole; a measurer may answer faster, never otherwise.
    virtual QStringList wrap(const FontSpec& font, const QString& text, double maxWidth) const;

protected:
    // The paragraphs of text: CR LF and CR end a line as LF does, a tab counts as a blank.
    static QStringList paragraphs(const QString& text);
};

// A family that is installed: the requested one, else a metric-compatible replacement
// ("Arial" -> "Liberation Sans", "Times New Roman" -> "Liberation Serif", "Courier New" ->
// "Liberation Mono"), so that texts keep the widths the designs were made for.
QString resolveFamily(const QString& family);

// The font in twip units: its pixel size is the point size in twips and hinting is off, so
// that the measures do not depend on the device it is drawn on. Draw it under a transform that
// maps twips to the device.
QFont twipFont(const FontSpec& font);

// Measures with the real fonts (needs a QGuiApplication). Keeps caches: one thread at a time
// (a Layout guards the measurer it was given).
class FontMeasurer : public TextMeasurer {
public:
    FontMeasurer();
    ~FontMeasurer() override;
    double width(const FontSpec& font, const QString& text) const override;
    int lineHeight(const FontSpec& font) const override;
    double ascent(const FontSpec& font) const;
    bool surelyFits(const FontSpec& font, const QString& text, double maxWidth) const override;
    // The same lines as TextMeasurer::wrap, found from the widths of single words.
    QStringList wrap(const FontSpec& font, const QString& text, double maxWidth) const override;

private:
    struct Face;
    Face& face(const FontSpec& font) const;
    double wordWidth(Face& face, QStringView word) const;
    double joinCorrection(Face& face, QStringView before, QStringView after) const;
    // A report uses a handful of fonts, often two in turn: found by comparing, no key made.
    mutable std::vector<std::pair<FontSpec, std::unique_ptr<Face>>> faces_;
    mutable Face* last_ = nullptr;
    mutable const FontSpec* lastSpec_ = nullptr;
};

}  // namespace platform::report
