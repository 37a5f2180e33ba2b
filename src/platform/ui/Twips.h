#pragma once

#include <QFont>
#include <QSize>

class QWidget;

namespace platform::ui {

// The windows' sizes and column widths are given in twips, as they were drawn for an 8-point
// font at 15 twips a pixel. Today's fonts are larger, so every size in twips goes through these
// helpers: they scale by the ratio of the font actually used to the one the sizes were made for
// (never below 1), so that the texts the sizes were made for still fit.

inline constexpr int kTwipsPerPixel = 15;

// The factor for a font; without one, for the application's font.
double twipScale(const QFont& font);
double twipScale();

// Twips to pixels at the scale of the font (0 stays 0; any positive size is at least 1 pixel).
int twipsToPixels(int twips, const QFont& font);
int twipsToPixels(int twips);
QSize twipsToSize(int widthTwips, int heightTwips, const QFont& font);
QSize twipsToSize(int widthTwips, int heightTwips);
// Pixels back to twips at the same scale (geometry the user changed).
int pixelsToTwips(int pixels, const QFont& font);
int pixelsToTwips(int pixels);

// Gives a control the size in twips at the scale of its own font, but never less than it needs
// to show its own text (its size hint). A size of -1 leaves that side to the layout.
void setTwipSize(QWidget* widget, int widthTwips, int heightTwips = -1);

}  // namespace platform::ui
