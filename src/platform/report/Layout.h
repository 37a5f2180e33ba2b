#pragma once

#include <QDate>
#include <QRect>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/report/DataSource.h"
#include "platform/report/ReportDesign.h"
#include "platform/report/TextMeasurer.h"

namespace platform::report {

// The paper: A4 with 15 mm margins on every side, which leaves 10 205 twips across an upright
// page and 15 138 across a page on its side, so designs 10 200 and 15 100 twips wide fit.
struct PageSetup {
    int pageWidth = 11906;  // twips
    int pageHeight = 16838;
    int marginLeft = 850;
    int marginTop = 850;
    int marginRight = 850;
    int marginBottom = 850;

    static PageSetup a4(Orientation orientation);
    int bodyWidth() const { return pageWidth - marginLeft - marginRight; }
    int bodyHeight() const { return pageHeight - marginTop - marginBottom; }
};

// One item as it lands on a page. rect is in twips from the top left corner of the page's
// printable area (inside the margins); lines are the text lines from the top of rect, each
// lineHeight apart (a line item has none).
struct PlacedItem {
    QString section;
    QString name;
    ItemKind kind = ItemKind::Label;
    int row = -1;  // the data row of a detail band, else -1
    QRect rect;
    QStringList lines;
    int lineHeight = 0;
    FontSpec font;
    Align align = Align::Left;
    std::optional<QColor> backColor;

    QString text() const { return lines.join(QLatin1Char('\n')); }
};

// Pagination of a design over its rows, done once when the layout is made; a page's items are
// made only when asked for, so that a report of thousands of pages keeps only a few numbers per
// band in memory.
//
// Rules:
//  - the report header once at the top of the first page, then the page header; on every
//    further page the page header at the top; the page footer at the bottom of every page; one
//    detail band per row in the rows' order; the report footer after the last row;
//  - a band is as high as its section, or higher where a visible item reaches below it;
//  - a text item that may grow wraps in its width; items that start below its original bottom
//    move down by its growth, and so does the band's bottom;
//  - any other text prints on one line, cut to the characters that fit its width (after
//    shrinking, for an item marked to shrink);
//  - a band that does not fit under the bands already on a page goes to the next page; a band
//    higher than a whole page is cut between items (or between the lines of a growing item) and
//    continues on the next pages, so every page takes something and the pagination ends;
//  - hidden items take no room and print nothing.
// Throws AppError for a text item bound to a column the rows do not have (shown or hidden),
// and for page header and footer that leave no room for the rest.
//
// A long layout can be made on a worker thread while the window thread shows its first pages:
// make it deferred, call paginate() on the worker; pageCount() and page() on any thread serve
// the pages finished so far.
class Layout {
public:
    // Called every ProgressStep rows while the rows are paginated, with the rows done and the
    // rows in all (pageCount() tells the pages finished). It must not touch the layout being
    // made otherwise. It may throw to stop the layout, which then stays incomplete.
    using Progress = std::function<void(int done, int total)>;
    static constexpr int ProgressStep = 64;

    struct Deferred {};

    Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
           std::shared_ptr<const TextMeasurer> measurer, QDate printDate, PageSetup setup,
           const Progress& progress = {});
    // The paper that the design's orientation asks for.
    Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
           std::shared_ptr<const TextMeasurer> measurer, QDate printDate,
           const Progress& progress = {});
    // Checked against the rows (the AppErrors above) but without pages until paginate().
    Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
           std::shared_ptr<const TextMeasurer> measurer, QDate printDate, Deferred);
    Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
           std::shared_ptr<const TextMeasurer> measurer, QDate printDate, PageSetup setup,
           Deferred);

    // Lays out the pages of a deferred layout, once.
    void paginate(const Progress& progress = {});

    // The pages finished so far: all of them once complete().
    int pageCount() const { return finishedPages_.load(std::memory_order_acquire); }
    bool complete() const { return complete_.load(std::memory_order_acquire); }
    // The items of page index (0-based), in section order and the design's item order; empty for
    // a page not finished yet.
    std::vector<PlacedItem> page(int index) const;

    const ReportDesign& design() const { return design_; }
    const PageSetup& pageSetup() const { return setup_; }
    const TextMeasurer& measurer() const { return *measurer_; }
    QDate printDate() const { return printDate_; }

private:
    // One piece of a band on a page: from `from` over `height` twips of the band, placed at y.
    struct Slice {
        int section;
        int row;
        int y;
        int from;
        int height;
    };
    // An item of a band with its place after growth.
    struct BandItem {
        int index;  // in the section's items
        int top;
        int height;
        QStringList lines;  // wrapped lines of a growing item, else empty
        int lineHeight;
    };
    struct Band {
        int height;
        std::vector<BandItem> items;
    };

    Band band(int section, int row) const;
    Band bandFor(int section, int row) const;
    int cutPoint(const Band& band, int section, int from, int limit) const;
    QString itemText(int section, const Item& item, int itemIndex, int row, int page) const;
    // The font of a one-line item marked to shrink: its own, or the largest quarter-point size
    // down to half of it at which text fits the item's width.
    FontSpec shrunkFont(const Item& item, const QString& text) const;
    void place(std::vector<PlacedItem>& out, const Slice& slice, int page) const;

    ReportDesign design_;
    std::shared_ptr<const DataSource> data_;
    std::shared_ptr<const TextMeasurer> measurer_;
    QDate printDate_;
    PageSetup setup_;
    QString dateText_;
    std::vector<std::vector<int>> columns_;        // per section, per item: bound column or -1
    std::vector<bool> grows_;                      // per section: holds a visible growing item
    std::vector<std::optional<Band>> fixedBands_;  // per section: the band when it cannot grow
    // Pagination adds to these while page() reads them, each under the lock; the lock also
    // guards the measurer, which keeps caches of its own.
    mutable std::mutex mutex_;
    std::vector<Slice> slices_;
    std::vector<int> pageStarts_;  // index of each page's first slice
    int footerTop_ = 0;
    bool paginated_ = false;
    std::atomic<int> finishedPages_{0};
    std::atomic<bool> complete_{false};
};

}  // namespace platform::report
