#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace platform::report {

// A banded report design held as data. All lengths are twips (1/1440 inch) measured from the
// left edge of the report and the top of the item's section.
//
// Callers build a design in code and adjust it by name before a print (captions, visibility,
// bound columns, fonts, geometry, section heights), as a report engine's object model allows.
// item() and section() throw AppError 9 for a name the design does not hold, so a misspelt name
// is an error of the print, never a silent no-op.

enum class ItemKind {
    Label,       // shows its caption
    Text,        // shows the value of its bound column in the current row
    Line,        // a horizontal line from left over width at top
    Date,        // the date of printing, short format
    PageNumber,  // the number of the current page
};

enum class Align { Left, Center, Right };

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

struct Item {
    QString name;
    ItemKind kind = ItemKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontSpec font;
    Align align = Align::Left;
    std::optional<QColor> backColor;  // set: the item's rectangle is filled (opaque back style)
    bool visible = true;
    QString caption;       // Label
    QString dataColumn;    // Text: the column name, found without regard to case
    bool canGrow = false;  // text wraps in its width and pushes the items below it down
    // Text wider than the item prints in a smaller size (down to half) before it is cut, so
    // that a number is never shown cut short.
    bool shrinkToFit = false;

    int bottom() const { return top + height; }
};

enum class SectionKind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };

struct Section {
    QString name;
    SectionKind kind = SectionKind::Detail;
    int height = 0;
    std::vector<Item> items;

    Item& item(const QString& itemName);
    const Item& item(const QString& itemName) const;
    Item& add(Item item);
};

enum class Orientation { Portrait, Landscape };

struct ReportDesign {
    QString title;  // the preview window's caption
    int width = 10200;
    Orientation orientation = Orientation::Portrait;
    FontSpec font;  // the report's default font: what new items start with
    std::vector<Section> sections;

    // The five sections in page order: report header, page header, detail, page footer,
    // report footer, with the given names.
    static ReportDesign banded(const QString& title, int width, const QString& reportHeader,
                               const QString& pageHeader, const QString& detail,
                               const QString& pageFooter, const QString& reportFooter);

    Section& section(const QString& sectionName);
    const Section& section(const QString& sectionName) const;
    Section& section(SectionKind kind);
    const Section& section(SectionKind kind) const;

    // Items of the kinds that carry text start with the design's font.
    Item label(const QString& name, int left, int top, int width, int height,
               const QString& caption) const;
    Item text(const QString& name, int left, int top, int width, int height,
              const QString& dataColumn) const;
    Item field(const QString& name, ItemKind kind, int left, int top, int width, int height) const;
    static Item line(const QString& name, int left, int top, int width);
};

}  // namespace platform::report
