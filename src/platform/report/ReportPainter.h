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
// printer, one page at a time. progress(page) is asked before each page; false stops and asks
// the print system to abandon the job (QPrinter::abort; a print system that cannot still gets
// the pages painted so far). Throws AppError when the printer cannot be opened. May run on a
// worker thread (one thread at a time per printer).
void printLayout(QPrinter& printer, const Layout& layout, int first = 0, int last = -1,
                 const std::function<bool(int)>& progress = {});

// Asked before each page of a long job: the page about to be done (0-based) and the pages in
// all; false stops the job.
using PageProgress = std::function<bool(int page, int pages)>;

// Writes every page into a PDF file, first under a temporary name beside it, renamed over the
// file (an existing one is replaced) only when complete: a stopped or failed PDF leaves no file
// and the file there before stays as it was. Returns false when progress stopped it; throws
// AppError when the file cannot be written. May run on a worker thread.
bool writePdf(const Layout& layout, const QString& fileName, const PageProgress& progress = {});

}  // namespace platform::report
