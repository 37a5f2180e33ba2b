/*
 * Converts between twips and pixels with a factor measured from a font. The overloads without a
 * font pass on the application's font, so the arithmetic stands in one place for each direction.
 */
#include "Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// What the sizes were made for: the average letter and the line of an 8-point sans serif at
// 96 dots an inch.
constexpr double kDesignLetterWidth = 5.5;
constexpr double kDesignLineHeight = 13.0;

const QString& letters() {
    static const QString text =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return text;
}

QFont applicationFont() {
    return QGuiApplication::instance() ? QGuiApplication::font() : QFont();
}

}  // namespace

double twipScale(const QFont& font) {
    // Font metrics need a GUI application; without one the plain 15 twips a pixel apply.
    if (!QGuiApplication::instance()) return 1.0;
    const QFontMetricsF metrics(font);
    const double letter = metrics.horizontalAdvance(letters()) / letters().size();
    const double line = metrics.height();
    // The larger ratio wins, so texts fit both ways: letters of 6.6 give 1.2, a line of 19.5 gives
    // 1.5, and the factor is 1.5.
    return std::max({1.0, letter / kDesignLetterWidth, line / kDesignLineHeight});
}

double twipScale() {
    return twipScale(applicationFont());
}

int twipsToPixels(int twips, const QFont& font) {
    if (twips <= 0) return 0;
    const double pixels = twips * twipScale(font) / kTwipsPerPixel;
    // 1500 twips at factor 1.5 make 150 pixels. 3 twips at factor 1 make 0.2, which rounds to 0
    // and is lifted to 1 so that the item stays visible.
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

int twipsToPixels(int twips) {
    return twipsToPixels(twips, applicationFont());
}

QSize twipsToSize(int widthTwips, int heightTwips, const QFont& font) {
    return QSize(twipsToPixels(widthTwips, font), twipsToPixels(heightTwips, font));
}

QSize twipsToSize(int widthTwips, int heightTwips) {
    return twipsToSize(widthTwips, heightTwips, applicationFont());
}

int pixelsToTwips(int pixels, const QFont& font) {
    if (pixels <= 0) return 0;
    // Rounded to whole twips, so a size sent both ways may come back slightly changed.
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel / twipScale(font)));
}

int pixelsToTwips(int pixels) {
    return pixelsToTwips(pixels, applicationFont());
}

void setTwipSize(QWidget* widget, int widthTwips, int heightTwips) {
    if (!widget) return;
    const QSize hint = widget->sizeHint();
    // A negative size skips its side, which then keeps its present limits.
    if (widthTwips >= 0)
        widget->setFixedWidth(std::max(twipsToPixels(widthTwips, widget->font()), hint.width()));
    if (heightTwips >= 0)
        widget->setFixedHeight(std::max(twipsToPixels(heightTwips, widget->font()), hint.height()));
}

}  // namespace platform::ui
