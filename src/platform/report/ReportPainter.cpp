/*
 * Paints laid-out pages through QPainter and sends them to a printer or a PDF file. ReportPainter
 * does the drawing in twips: beginPage() must set the transform for each page before paint() draws
 * its items. printLayout() and writePdf() share that pair of calls and differ in the device, in
 * how they stop and in what they do on failure.
 */
#include "platform/report/ReportPainter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/db/AppError.h"
#include "platform/settings/TemporaryFiles.h"

namespace platform::report {

namespace {
// About a quarter of a point: thin, yet visible on paper and on screen.
constexpr int LineWidth = 10;
}  // namespace

// Keeps a font with the metrics made from it, so text is measured with the same font it is drawn
// with.
struct ReportPainter::Face {
    QFont font;
    QFontMetricsF metrics;
    explicit Face(const QFont& f) : font(f), metrics(f) {}
};

ReportPainter::ReportPainter(QPainter& painter) : painter_(painter) {}
ReportPainter::~ReportPainter() = default;

// Looks first at the face used last, then in the map under a key such as "Arial|8.25|0|0", and
// makes the face only when neither has it. Faces live on the heap behind shared pointers, so last_
// and current_ stay valid when the map grows.
const ReportPainter::Face& ReportPainter::face(const FontSpec& spec) {
    if (last_ && spec == lastSpec_) return *last_;
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(spec.family)
                            .arg(spec.pointSize)
                            .arg(spec.bold)
                            .arg(spec.italic);
    auto& slot = faces_[key];
    if (!slot) slot = std::make_shared<Face>(twipFont(spec));
    lastSpec_ = spec;
    last_ = slot.get();
    return *slot;
}

void ReportPainter::beginPage(double dotsPerInch, const PageSetup& setup) {
    current_ = nullptr;  // a new page may start with the device's default font
    // Without the reset each page would be scaled on top of the one before. The scale comes before
    // the translation so that the margins count in twips: at 1200 dpi a margin of 1440 twips
    // becomes 1200 dots.
    painter_.resetTransform();
    painter_.scale(dotsPerInch / 1440.0, dotsPerInch / 1440.0);
    painter_.translate(setup.marginLeft, setup.marginTop);
}

// Items are painted in list order, so a filled background covers whatever earlier items drew under
// it.
void ReportPainter::paint(const std::vector<PlacedItem>& items) {
    const QPen linePen(Qt::black, LineWidth, Qt::SolidLine, Qt::FlatCap);
    painter_.setPen(QPen(Qt::black));
    for (const PlacedItem& item : items) {
        if (item.backColor) painter_.fillRect(item.rect, *item.backColor);
        if (item.kind == ItemKind::Line) {
            painter_.setPen(linePen);
            // The pen is centred on its path; moving the path down by half the line width makes
            // the line start at the item's top instead of straddling it.
            painter_.drawLine(
                QPointF(item.rect.left(), item.rect.top() + LineWidth / 2.0),
                QPointF(item.rect.left() + item.rect.width(), item.rect.top() + LineWidth / 2.0));
            painter_.setPen(QPen(Qt::black));
            continue;
        }
        const Face& f = face(item.font);
        // Comparing addresses is enough, because face() gives one Face object for each key.
        if (&f != current_) {
            painter_.setFont(f.font);
            current_ = &f;
        }
        for (int k = 0; k < item.lines.size(); ++k) {
            const QString& line = item.lines.at(k);
            if (line.isEmpty()) continue;
            double x = item.rect.left();
            if (item.align != Align::Left) {
                // With a width of 1000 and a text of 600, free is 400: centred text moves right by
                // 200, right-aligned text by 400.
                const double free = item.rect.width() - f.metrics.horizontalAdvance(line);
                x += item.align == Align::Center ? free / 2.0 : free;
            }
            // drawText takes the baseline at this point, hence the ascent added to the top of line
            // k.
            painter_.drawText(
                QPointF(x, item.rect.top() + k * item.lineHeight + f.metrics.ascent()), line);
        }
    }
}

void preparePrinter(QPrinter& printer, Orientation orientation) {
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4),
        orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0)));
}

// An empty layout returns before the printer is opened. The last page is settled first because it
// is the upper bound for the first: with 3 pages, first 5 and last -1 become 2 and 2.
void printLayout(QPrinter& printer, const Layout& layout, int first, int last,
                 const std::function<bool(int)>& progress) {
    if (layout.pageCount() == 0) return;
    if (last < 0 || last >= layout.pageCount()) last = layout.pageCount() - 1;
    first = std::clamp(first, 0, last);
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(482, QStringLiteral("Tlačiareň sa nepodarilo otvoriť."),
                       QStringLiteral("Report"));
    ReportPainter reportPainter(painter);
    for (int page = first; page <= last; ++page) {
        if (progress && !progress(page)) {
            printer.abort();
            painter.end();
            return;
        }
        // Starting the painter already opens the first sheet, so a new page is asked for only
        // between pages.
        if (page > first) printer.newPage();
        reportPainter.beginPage(printer.resolution(), layout.pageSetup());
        reportPainter.paint(layout.page(page));
    }
    if (!painter.end())
        throw AppError(482, QStringLiteral("Tlač sa nepodarilo dokončiť."),
                       QStringLiteral("Report"));
}

bool writePdf(const Layout& layout, const QString& fileName, const PageProgress& progress) {
    const auto failed = [&fileName] {
        return AppError(75, QStringLiteral("Súbor %1 sa nepodarilo zapísať.").arg(fileName),
                        QStringLiteral("Report"));
    };
    // Written beside the target (one file system for the rename) and renamed when complete: a
    // cancelled or killed run leaves no half PDF under the target's name, and the temporary file
    // of a killed run is removed later. It is owner-only, as the exports are.
    const QString part = settings::createTemporaryBeside(fileName);
    if (part.isEmpty()) throw failed();
    // Deletes the temporary file on every way out, exceptions included, until its path is cleared
    // after the rename.
    struct Remove {
        QString path;
        ~Remove() {
            if (!path.isEmpty()) settings::removeTemporary(path);
        }
    } remove{part};
    // The block below ends the painter and the writer before the file is measured, renamed or
    // removed.
    bool stopped = false;
    {
        // QPdfWriter rather than a QPrinter: the PDF engine alone, which a worker thread may use.
        QPdfWriter writer(part);
        writer.setCreator(QStringLiteral("Ozar"));
        writer.setTitle(layout.design().title);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         layout.design().orientation == Orientation::Landscape
                                             ? QPageLayout::Landscape
                                             : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) throw failed();
        ReportPainter reportPainter(painter);
        const int pages = layout.pageCount();
        for (int page = 0; page < pages && !stopped; ++page) {
            stopped = progress && !progress(page, pages);
            if (stopped) break;
            if (page > 0) writer.newPage();
            reportPainter.beginPage(writer.resolution(), layout.pageSetup());
            reportPainter.paint(layout.page(page));
        }
        // The painter is ended in either case; a failure matters only if the job was not stopped,
        // as a stopped file is thrown away.
        if (!painter.end() && !stopped) throw failed();
    }
    if (stopped) return false;  // the part is removed with `remove`
    // An empty file counts as a failed write even if the painter reported nothing.
    if (QFileInfo(part).size() == 0) throw failed();
    if (!settings::renameTemporary(part, fileName)) throw failed();
    remove.path.clear();  // it is the file now
    return true;
}

}  // namespace platform::report
