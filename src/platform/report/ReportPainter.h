#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/Layout.h"

class QFont;
class QFontMetricsF;
class QPainter;
class QPrinter;

namespace platform::report {

// Paints laid-out items. The painter must be in twips with its origin at the top left corner
// of the page's printable area (see beginPage). Fonts are kept for the painter's lifetime.
class ReportPainter {
public:
    explicit ReportPainter(QPainter& painter);
    ~ReportPainter();

    // Maps twips to the device (dots per inch) and moves the origin inside the margins.
    void beginPage(double dotsPerInch, const PageSetup& setup);
    void paint(const std::vector<PlacedItem>& items);

private:
    struct Face;
    const Face& face(const FontSpec& spec);

    QPainter& painter_;
    QHash<QString, std::shared_ptr<Face>> faces_;
    FontSpec lastSpec_;
    const Face* last_ = nullptr;
    const Face* current_ = nullptr;  // the painter's font
};

// A4 in the design's orientation, the whole sheet addressable (the margins are the layout's).
void preparePrinter(QPrinter& printer, Orientation orientation);

// Prints pages first..last (0-based, inclusive; last -1 = the last page) onto a prepared
// printer, one page at a time. progress(page) is asked before each page; false stops.
// Throws AppError when the printer cannot be opened.
void printLayout(QPrinter& printer, const Layout& layout, int first = 0, int last = -1,
                 const std::function<bool(int)>& progress = {});

// Writes every page into a PDF file. Throws AppError when the file cannot be written.
void writePdf(const Layout& layout, const QString& fileName);

}  // namespace platform::report
