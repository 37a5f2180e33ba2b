/*
 * Splits a report into pages in two passes. The constructor binds items to data columns and works
 * out once the bands that cannot grow; paginate() then stacks bands down the pages and records
 * only slices, that is, which piece of which band lies where. page() later rebuilds the bands of
 * the asked page and turns them into placed items with text. Both passes get their bands from the
 * same band() calculation, so the design, the rows and the measurer's answers must not change in
 * between. One mutex guards the slices and the measurer, and atomic counters announce finished
 * pages.
 */
#include "platform/report/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/db/AppError.h"

namespace platform::report {

namespace {

// A line counts this deep when a band's height is worked out, so that a line at the band's
// bottom edge is not cut off.
constexpr int LineDepth = 10;

// A line never wraps, so one marked to grow is still treated as fixed.
bool carriesText(ItemKind kind) {
    return kind != ItemKind::Line;
}

// The first section of the kind counts. Callers take -1 as a section of no height that prints
// nothing.
int sectionIndex(const ReportDesign& design, SectionKind kind) {
    for (size_t i = 0; i < design.sections.size(); ++i)
        if (design.sections[i].kind == kind) return static_cast<int>(i);
    return -1;
}

[[noreturn]] void layoutError(const QString& text) {
    throw AppError(5, text, QStringLiteral("Report"));
}

}  // namespace

PageSetup PageSetup::a4(Orientation orientation) {
    PageSetup setup;
    // The defaults describe an upright page; only the paper sides change places, the margins stay.
    if (orientation == Orientation::Landscape) std::swap(setup.pageWidth, setup.pageHeight);
    return setup;
}

Layout::Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
               std::shared_ptr<const TextMeasurer> measurer, QDate printDate,
               const Progress& progress)
    : Layout(design, std::move(data), std::move(measurer), printDate,
             PageSetup::a4(design.orientation), progress) {}

Layout::Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
               std::shared_ptr<const TextMeasurer> measurer, QDate printDate, Deferred)
    : Layout(design, std::move(data), std::move(measurer), printDate,
             PageSetup::a4(design.orientation), Deferred{}) {}

Layout::Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
               std::shared_ptr<const TextMeasurer> measurer, QDate printDate, PageSetup setup,
               const Progress& progress)
    : Layout(std::move(design), std::move(data), std::move(measurer), printDate, setup,
             Deferred{}) {
    // If progress throws here, the constructor fails and no layout remains. With a deferred layout
    // the object survives, and the pages finished before the throw can still be read.
    paginate(progress);
}

Layout::Layout(ReportDesign design, std::shared_ptr<const DataSource> data,
               std::shared_ptr<const TextMeasurer> measurer, QDate printDate, PageSetup setup,
               Deferred)
    : design_(std::move(design)),
      data_(data ? std::move(data) : std::make_shared<TableSource>()),
      measurer_(std::move(measurer)),
      printDate_(printDate),
      setup_(setup),
      dateText_(shortDate(printDate)) {
    for (const Section& section : design_.sections) {
        std::vector<int> columns;
        bool grows = false;
        for (const Item& item : section.items) {
            int column = -1;
            if (item.kind == ItemKind::Text && !item.dataColumn.isEmpty()) {
                column = data_->columnIndex(item.dataColumn);
                if (column < 0)
                    throw AppError(3265,
                                   QStringLiteral("Stĺpec %1 nie je medzi údajmi zostavy.")
                                       .arg(item.dataColumn),
                                   QStringLiteral("Report"));
            }
            // Unbound items get -1 too, because itemText() looks the column up by the item's index
            // in the section.
            columns.push_back(column);
            grows = grows || (item.visible && item.canGrow && carriesText(item.kind));
        }
        columns_.push_back(std::move(columns));
        grows_.push_back(grows);
    }
    // A section without a visible growing item has the same band for every row, so it is worked
    // out once with row -1. No text is needed for that, as band() measures only growing items. The
    // loop runs after grows_ is complete.
    for (size_t s = 0; s < design_.sections.size(); ++s)
        fixedBands_.push_back(grows_[s] ? std::nullopt
                                        : std::optional<Band>(band(static_cast<int>(s), -1)));
}

QString Layout::itemText(int section, const Item& item, int itemIndex, int row, int page) const {
    switch (item.kind) {
        case ItemKind::Label:
            return item.caption;
        case ItemKind::Date:
            return dateText_;
        case ItemKind::PageNumber:
            return QString::number(page + 1);
        case ItemKind::Text: {
            const int column = columns_[section][itemIndex];
            // Bands other than the detail are laid out with row -1, so a bound text item prints
            // empty in them.
            if (column < 0 || row < 0) return {};
            return displayText(data_->value(row, column));
        }
        case ItemKind::Line:
            break;
    }
    return {};
}

// Works out where the visible items of one band land once growing texts are wrapped, and how high
// the band becomes. Items are taken from top to bottom, so whatever can push an item down has been
// measured before it.
Layout::Band Layout::band(int section, int row) const {
    const Section& s = design_.sections[section];
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(s.items.size()); ++i)
        if (s.items[i].visible) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return s.items[a].top < s.items[b].top; });

    struct Growth {
        int originalBottom;
        int delta;  // how far everything under the item moves
    };
    std::vector<Growth> growths;
    Band result{s.height, {}};
    int maxDelta = 0;
    for (int index : order) {
        const Item& item = s.items[index];
        int shift = 0;
        // The largest growth above counts, not the sum, so two texts growing side by side push the
        // items below only once. Growth in a chain still adds up, because each delta already
        // includes the item's own shift.
        for (const Growth& g : growths)
            if (g.originalBottom <= item.top) shift = std::max(shift, g.delta);
        BandItem placed{index, item.top + shift, item.height, {}, 0};
        if (item.canGrow && carriesText(item.kind)) {
            placed.lineHeight = measurer_->lineHeight(item.font);
            placed.lines =
                measurer_->wrap(item.font, itemText(section, item, index, row, 0), item.width);
            const int needed = static_cast<int>(placed.lines.size()) * placed.lineHeight;
            if (needed > item.height) {
                placed.height = needed;
                // For example, an item at 0, 240 high, that needs 480 records bottom 240 and delta
                // 240; an item designed at 300 then lands at 540. An item starting at 200, beside
                // it, stays where it is.
                growths.push_back({item.bottom(), shift + needed - item.height});
                maxDelta = std::max(maxDelta, shift + needed - item.height);
            }
        }
        maxDelta = std::max(maxDelta, shift);
        result.items.push_back(std::move(placed));
    }
    result.height = s.height + maxDelta;
    // Items may reach below the section's own height. In a section 1000 high, a line at 1000 makes
    // the band 1010.
    for (const BandItem& item : result.items) {
        const bool line = s.items[item.index].kind == ItemKind::Line;
        result.height = std::max(result.height, item.top + (line ? LineDepth : item.height));
    }
    // Back in the design's item order, which is the order items are painted in.
    std::sort(result.items.begin(), result.items.end(),
              [](const BandItem& a, const BandItem& b) { return a.index < b.index; });
    return result;
}

// Returns a copy of the band, which is fine for the page header and footer. The paths run for each
// row or slice use fixedBands_ directly to avoid copying.
Layout::Band Layout::bandFor(int section, int row) const {
    if (fixedBands_.size() > static_cast<size_t>(section) && fixedBands_[section])
        return *fixedBands_[section];
    return band(section, row);
}

// Finds the lowest place in the band, not beyond limit, where a cut goes through no item or text
// line. Line items do not count as obstacles.
int Layout::cutPoint(const Band& b, int section, int from, int limit) const {
    // Places inside an item (or inside one line of a growing item) are not cut.
    std::vector<std::pair<int, int>> inside;
    for (const BandItem& item : b.items) {
        if (design_.sections[section].items[item.index].kind == ItemKind::Line) continue;
        if (!item.lines.isEmpty()) {
            for (int k = 0; k < item.lines.size(); ++k)
                inside.emplace_back(item.top + k * item.lineHeight,
                                    item.top + (k + 1) * item.lineHeight);
        } else {
            inside.emplace_back(item.top, item.top + item.height);
        }
    }
    std::vector<int> candidates{limit};
    for (const auto& [start, end] : inside) {
        // Edges at or above from are left out, since cutting there would make no progress.
        if (start > from && start <= limit) candidates.push_back(start);
        if (end > from && end <= limit) candidates.push_back(end);
    }
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    // Candidates run from the lowest up. With items at 0-400 and 450-900, from 0 and limit 700,
    // the cut at 700 would split the second item, so 450 is taken. An edge itself is allowed, as
    // the comparison is strict.
    for (int c : candidates) {
        const bool cutsItem = std::any_of(inside.begin(), inside.end(), [c](const auto& r) {
            return r.first < c && c < r.second;
        });
        if (!cutsItem) return c;
    }
    return limit;  // an item taller than a page: cut it where the page ends
}

void Layout::paginate(const Progress& progress) {
    {
        const std::lock_guard lock(mutex_);
        // The flag is set before the work starts, so a second call returns at once, even while the
        // first is still running or after it was stopped by an exception. Only complete() tells
        // that all pages are there.
        if (paginated_) return;
        paginated_ = true;
    }
    const int reportHeader = sectionIndex(design_, SectionKind::ReportHeader);
    const int pageHeader = sectionIndex(design_, SectionKind::PageHeader);
    const int detail = sectionIndex(design_, SectionKind::Detail);
    const int pageFooter = sectionIndex(design_, SectionKind::PageFooter);
    const int reportFooter = sectionIndex(design_, SectionKind::ReportFooter);

    // Held for the whole run except during progress calls. Without a progress callback, page() on
    // another thread waits until the pagination ends.
    std::unique_lock lock(mutex_);
    const int footerHeight = pageFooter >= 0 ? bandFor(pageFooter, -1).height : 0;
    const int headerHeight = pageHeader >= 0 ? bandFor(pageHeader, -1).height : 0;
    footerTop_ = setup_.bodyHeight() - footerHeight;
    // Each page must keep some room between header and footer; otherwise a band could never be
    // used up and put() would not end.
    if (footerTop_ - headerHeight <= 0)
        layoutError(QStringLiteral("Záhlavie a päta strany sa nezmestia na stranu."));

    int y = 0;
    int contentStart = 0;
    bool headerOnPage = false;
    const auto newPage = [&] {
        // The page before is finished now.
        finishedPages_.store(static_cast<int>(pageStarts_.size()), std::memory_order_release);
        pageStarts_.push_back(static_cast<int>(slices_.size()));
        y = 0;
        contentStart = 0;
        headerOnPage = false;
    };
    const auto putPageHeader = [&] {
        // Matters on the first page, where the report header comes first and may leave too little
        // room.
        if (y + headerHeight > footerTop_) newPage();
        if (headerHeight > 0) slices_.push_back({pageHeader, -1, y, 0, headerHeight});
        y += headerHeight;
        // put() compares y with this to tell whether the page already holds a band below its
        // header.
        contentStart = y;
        headerOnPage = true;
    };
    // Places one band, in pieces if need be. A missing section or a band of no height adds
    // nothing.
    const auto put = [&](int section, int row) {
        if (section < 0) return;
        Band temporary;
        const Band* b = nullptr;
        if (fixedBands_[section]) {
            b = &*fixedBands_[section];
        } else {
            temporary = band(section, row);
            b = &temporary;
        }
        int from = 0;
        while (from < b->height) {
            const int room = footerTop_ - y;
            const int rest = b->height - from;
            if (rest <= room) {
                slices_.push_back({section, row, y, from, rest});
                y += rest;
                return;
            }
            // Moving helps only when something already stands above the band. Without this test a
            // band higher than a page would be moved on for ever instead of being cut.
            if (y > contentStart) {  // it may fit on a page of its own
                newPage();
                putPageHeader();
                continue;
            }
            // With footerTop_ 1000, a header of 100 and a band of 2000 under it, the pieces are
            // 900, 900 and 200 high, as long as no item forces an earlier cut.
            const int cut = cutPoint(*b, section, from, from + room);
            slices_.push_back({section, row, y, from, cut - from});
            from = cut;
            newPage();
            putPageHeader();
        }
    };

    // The first page is opened unconditionally, so a report without rows still prints its headers
    // and footers.
    newPage();
    put(reportHeader, -1);
    // A report header longer than a page has already brought the page header with it on the page
    // where it ends.
    if (!headerOnPage) putPageHeader();
    const int rows = data_->rowCount();
    for (int row = 0; row < rows; ++row) {
        put(detail, row);
        if (progress && (row + 1) % ProgressStep == 0) {
            // Lets the window thread read the finished pages meanwhile.
            lock.unlock();
            progress(row + 1, rows);
            lock.lock();
        }
    }
    put(reportFooter, -1);
    // The last page has no newPage() after it, so it is counted here. This comes before complete_,
    // so that whoever sees complete_ set also sees the final page count.
    finishedPages_.store(static_cast<int>(pageStarts_.size()), std::memory_order_release);
    complete_.store(true, std::memory_order_release);
}

FontSpec Layout::shrunkFont(const Item& item, const QString& text) const {
    FontSpec font = item.font;
    const double wide = measurer_->width(font, text);
    if (wide <= item.width || item.width <= 0) return font;
    // Quarter points, rounded down, no smaller than half the size. A width does not follow
    // the size exactly (each size rounds its advances and kerning on its own), so the size
    // found in proportion is measured, and lowered while the text still does not fit.
    const double smallest = item.font.pointSize / 2;
    // A 10 point text 1300 wide in an item 1000 wide gives 7.69, rounded down to 7.5; the limit
    // would be 5. At the limit the text may still be too wide, and fit() then cuts it.
    font.pointSize =
        std::max(smallest, std::floor(item.font.pointSize * item.width / wide * 4) / 4);
    while (font.pointSize > smallest && measurer_->width(font, text) > item.width)
        font.pointSize = std::max(smallest, font.pointSize - 0.25);
    return font;
}

// Turns one slice into placed items, moving them from band to page coordinates. A growing band is
// wrapped again here, which uses the measurer, so the caller must hold the lock.
void Layout::place(std::vector<PlacedItem>& out, const Slice& slice, int page) const {
    Band grown;
    const Band* fixed = fixedBands_[slice.section] ? &*fixedBands_[slice.section] : nullptr;
    if (!fixed) grown = band(slice.section, slice.row);
    const Band& b = fixed ? *fixed : grown;
    const Section& s = design_.sections[slice.section];
    const int end = slice.from + slice.height;
    for (const BandItem& bi : b.items) {
        const Item& item = s.items[bi.index];
        PlacedItem placed;
        placed.section = s.name;
        placed.name = item.name;
        placed.kind = item.kind;
        placed.row = s.kind == SectionKind::Detail ? slice.row : -1;
        placed.font = item.font;
        placed.align = item.align;
        placed.backColor = item.backColor;
        if (!bi.lines.isEmpty()) {
            // A growing item: the lines that start inside this piece of the band.
            int first = -1, last = -1;
            for (int k = 0; k < bi.lines.size(); ++k) {
                const int lineTop = bi.top + k * bi.lineHeight;
                // A line belongs to the piece in which its top lies, so it is printed once even if
                // a cut had to go through it.
                if (lineTop >= slice.from && lineTop < end) {
                    if (first < 0) first = k;
                    last = k;
                }
            }
            if (first < 0) continue;
            const int top = bi.top + first * bi.lineHeight;
            const bool lastPiece = last == bi.lines.size() - 1;
            const int height =
                lastPiece ? bi.top + bi.height - top : (last - first + 1) * bi.lineHeight;
            placed.rect = QRect(item.left, slice.y + top - slice.from, item.width, height);
            placed.lines = bi.lines.mid(first, last - first + 1);
            placed.lineHeight = bi.lineHeight;
        } else {
            // An item that was not wrapped goes to the piece holding its top, and other pieces
            // leave it out.
            if (bi.top < slice.from || bi.top >= end) continue;
            placed.rect = QRect(item.left, slice.y + bi.top - slice.from, item.width,
                                item.kind == ItemKind::Line ? 0 : bi.height);
            if (item.kind != ItemKind::Line) {
                // Text that does not grow is fetched only now, when the page number is known.
                QString text = itemText(slice.section, item, bi.index, slice.row, page);
                // Text that does not grow shows its first line only.
                for (qsizetype i = 0; i < text.size(); ++i) {
                    if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r')) {
                        text.truncate(i);
                        break;
                    }
                }
                if (item.shrinkToFit) placed.font = shrunkFont(item, text);
                placed.lines << measurer_->fit(placed.font, text, item.width);
                placed.lineHeight = measurer_->lineHeight(item.font);
            }
        }
        out.push_back(std::move(placed));
    }
}

std::vector<PlacedItem> Layout::page(int index) const {
    std::vector<PlacedItem> items;
    if (index < 0 || index >= pageCount()) return items;
    const std::lock_guard lock(mutex_);
    const int first = pageStarts_[index];
    const int last =
        index + 1 < pageCount() ? pageStarts_[index + 1] : static_cast<int>(slices_.size());
    for (int i = first; i < last; ++i) place(items, slices_[i], index);
    const int pageFooter = sectionIndex(design_, SectionKind::PageFooter);
    // The page footer is not among the slices, since its place is the same on every page: it is
    // added here at footerTop_, the room paginate() kept free for it.
    if (pageFooter >= 0) {
        const int height = bandFor(pageFooter, -1).height;
        if (height > 0) place(items, {pageFooter, -1, footerTop_, 0, height}, index);
    }
    return items;
}

}  // namespace platform::report
