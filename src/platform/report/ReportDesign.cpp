/*
 * Builds and looks up report designs held as plain data. banded() makes a design with five empty
 * sections, the factory methods return ready items by value, and the caller puts them into a
 * section with Section::add(). Later code reaches sections and items again by name, or sections by
 * kind. A failed lookup throws AppError 9, so callers never test for a missing result.
 */
#include "platform/report/ReportDesign.h"

#include <algorithm>

#include "platform/db/AppError.h"

namespace platform::report {

namespace {

[[noreturn]] void notFound(const QString& what, const QString& name) {
    throw AppError(9, QStringLiteral("Zostava nemá %1 %2.").arg(what, name),
                   QStringLiteral("Report"));
}

// Returns a pointer to the first match, or nullptr. Items is deduced as const for a const
// container, so one template serves both the const and the non-const lookups. With duplicate names
// the earlier element hides the later one.
template <typename Items>
auto* findItem(Items& items, const QString& name) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) {
        return i.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

Item& Section::item(const QString& itemName) {
    if (auto* found = findItem(items, itemName)) return *found;
    notFound(QStringLiteral("prvok"), itemName);
}

const Item& Section::item(const QString& itemName) const {
    if (const auto* found = findItem(items, itemName)) return *found;
    notFound(QStringLiteral("prvok"), itemName);
}

// No check for a name already in use is made here. The returned reference points into the vector,
// so another add() may invalidate it; finish changing the item first or fetch it again with
// item().
Item& Section::add(Item newItem) {
    items.push_back(std::move(newItem));
    return items.back();
}

// Sections start with height 0 and no items, so the caller still has to set the heights.
ReportDesign ReportDesign::banded(const QString& title, int width, const QString& reportHeader,
                                  const QString& pageHeader, const QString& detail,
                                  const QString& pageFooter, const QString& reportFooter) {
    ReportDesign design;
    design.title = title;
    design.width = width;
    design.sections = {
        {reportHeader, SectionKind::ReportHeader, 0, {}},
        {pageHeader, SectionKind::PageHeader, 0, {}},
        {detail, SectionKind::Detail, 0, {}},
        {pageFooter, SectionKind::PageFooter, 0, {}},
        {reportFooter, SectionKind::ReportFooter, 0, {}},
    };
    return design;
}

Section& ReportDesign::section(const QString& sectionName) {
    if (auto* found = findItem(sections, sectionName)) return *found;
    notFound(QStringLiteral("sekciu"), sectionName);
}

const Section& ReportDesign::section(const QString& sectionName) const {
    if (const auto* found = findItem(sections, sectionName)) return *found;
    notFound(QStringLiteral("sekciu"), sectionName);
}

Section& ReportDesign::section(SectionKind kind) {
    // std::as_const selects the const overload; without it this method would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<Section&>(std::as_const(*this).section(kind));
}

const Section& ReportDesign::section(SectionKind kind) const {
    const auto it = std::find_if(sections.begin(), sections.end(),
                                 [kind](const Section& s) { return s.kind == kind; });
    // The message can only give the kind's number, for example 2 for Detail.
    if (it == sections.end()) notFound(QStringLiteral("sekciu druhu"), QString::number(int(kind)));
    return *it;
}

Item ReportDesign::field(const QString& name, ItemKind kind, int left, int top, int itemWidth,
                         int height) const {
    Item item;
    item.name = name;
    item.kind = kind;
    item.left = left;
    item.top = top;
    item.width = itemWidth;
    item.height = height;
    // The font is copied now, so a later change of the design's font does not reach items already
    // made.
    item.font = font;
    return item;
}

Item ReportDesign::label(const QString& name, int left, int top, int itemWidth, int height,
                         const QString& caption) const {
    Item item = field(name, ItemKind::Label, left, top, itemWidth, height);
    item.caption = caption;
    return item;
}

Item ReportDesign::text(const QString& name, int left, int top, int itemWidth, int height,
                        const QString& dataColumn) const {
    Item item = field(name, ItemKind::Text, left, top, itemWidth, height);
    item.dataColumn = dataColumn;
    return item;
}

// Static because a line needs nothing from the design; its height stays 0.
Item ReportDesign::line(const QString& name, int left, int top, int width) {
    Item item;
    item.name = name;
    item.kind = ItemKind::Line;
    item.left = left;
    item.top = top;
    item.width = width;
    return item;
}

}  // namespace platform::report
