/*
 * Shows a finished or still growing layout in a modal dialog, one page at a time, and starts
 * printing and PDF output from it. Buttons, the page box and the keys all lead to showPage(),
 * which keeps page_ in range, hands it to the PageView and refreshes the controls. The zoom box
 * leads to updateZoom(), which turns the choice into a scale for the same view. Both output
 * commands go through runPageWork(), which refuses an incomplete layout and turns an AppError into
 * a message.
 */
#include "platform/report/ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/db/AppError.h"
#include "platform/report/ReportPainter.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageService.h"

namespace platform::report {

namespace {

// Negative values, so that they can share the combo box data with the percentages; a value below 0
// means that the zoom follows the window.
enum Zoom { WholePage = -2, PageWidth = -1 };

// Restores the normal pointer however the work ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// One page painted at the current zoom whenever the widget needs painting.
class PageView : public QWidget {
public:
    // Only a reference to the layout is kept, so the layout must outlive the widget. The opaque
    // attribute tells Qt not to clear the background, which obliges paintEvent() to fill the whole
    // rectangle.
    PageView(const Layout& layout, QWidget* parent) : QWidget(parent), layout_(layout) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setPage(int page) {
        page_ = page;
        update();
    }
    // The widget takes the size of the page in pixels, never below 1. An A4 width of 11906 twips
    // at 96 dpi and scale 1.0 gives 793 pixels.
    void setScale(double scale) {
        scale_ = scale;
        const PageSetup& setup = layout_.pageSetup();
        setFixedSize(std::max(1, int(setup.pageWidth * dpi() / 1440.0)),
                     std::max(1, int(setup.pageHeight * dpi() / 1440.0)));
        update();
    }
    // Used both for the widget's size and for painting, so the page content always fits the size
    // computed in setScale().
    double dpi() const { return logicalDpiX() * scale_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Made anew for each paint event, as it is bound to this painter; its font cache lasts
        // just as long.
        ReportPainter reportPainter(painter);
        reportPainter.beginPage(dpi(), layout_.pageSetup());
        reportPainter.paint(layout_.page(page_));
    }

private:
    const Layout& layout_;
    int page_ = 0;
    double scale_ = 1.0;
};

// The layout is kept by reference and must outlive the dialog. Signals are connected only after
// all the widgets exist, so filling the controls cannot call a slot that uses view_ or scroll_ too
// early.
ReportPreview::ReportPreview(const Layout& layout, QWidget* parent)
    : QDialog(parent), layout_(layout) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(layout.design().title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    const auto toolButton = [this](const QString& name, Qt::ArrowType arrow, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setArrowType(arrow);
        button->setToolTip(tip);
        return button;
    };
    first_ = toolButton(QStringLiteral("firstPage"), Qt::UpArrow, QStringLiteral("Prvá strana"));
    previous_ = toolButton(QStringLiteral("previousPage"), Qt::LeftArrow,
                           QStringLiteral("Predchádzajúca strana"));
    next_ = toolButton(QStringLiteral("nextPage"), Qt::RightArrow,
                       QStringLiteral("Nasledujúca strana"));
    last_ =
        toolButton(QStringLiteral("lastPage"), Qt::DownArrow, QStringLiteral("Posledná strana"));
    pageBox_ = new QSpinBox(this);
    pageBox_->setObjectName(QStringLiteral("pageNumber"));
    pageCount_ = new QLabel(this);
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("zoom"));
    zoom_->addItem(QStringLiteral("Celá strana"), int(WholePage));
    zoom_->addItem(QStringLiteral("Šírka strany"), int(PageWidth));
    for (int percent : {50, 75, 100, 150, 200})
        zoom_->addItem(QStringLiteral("%1 %").arg(percent), percent);
    // Starts with the page width; updateZoom() at the end of the constructor applies it.
    zoom_->setCurrentIndex(1);
    auto* printButton = print_ = new QPushButton(QStringLiteral("Tlačiť..."), this);
    printButton->setObjectName(QStringLiteral("print"));
    auto* pdfButton = savePdf_ = new QPushButton(QStringLiteral("Uložiť ako PDF..."), this);
    pdfButton->setObjectName(QStringLiteral("savePdf"));
    auto* closeButton = new QPushButton(QStringLiteral("Zavrieť"), this);
    closeButton->setObjectName(QStringLiteral("close"));
    // Push buttons in a QDialog are auto-default, so without this Enter in the page box could
    // press one of them.
    printButton->setAutoDefault(false);
    pdfButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(first_);
    bar->addWidget(previous_);
    bar->addWidget(new QLabel(QStringLiteral("Strana"), this));
    bar->addWidget(pageBox_);
    bar->addWidget(pageCount_);
    bar->addWidget(next_);
    bar->addWidget(last_);
    bar->addSpacing(16);
    bar->addWidget(zoom_);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(pdfButton);
    bar->addWidget(closeButton);

    view_ = new PageView(layout, this);
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setWidget(view_);
    auto* main = new QVBoxLayout(this);
    main->addLayout(bar);
    main->addWidget(scroll_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(layout_.pageCount() - 1); });
    // The box counts from 1, page_ from 0.
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int value) { showPage(value - 1); });
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { updateZoom(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Takes 80 % of the screen's width but at most 1000, and 90 % of its height: 1920 by 1040
        // gives 1000 by 936.
        resize(std::min(available.width() * 8 / 10, 1000), available.height() * 9 / 10);
    }
    updateZoom();
    updateControls();
    ui::assignMnemonics(this);
    // The page keys turn the pages wherever the focus is, the page number box included.
    ui::installKeyPreview(this, [this](QKeyEvent* key) { return navigate(key); });
}

ReportPreview::~ReportPreview() = default;

// Clamping here lets the callers pass page_ - 1 or page_ + 1 without a check; with no pages the
// index becomes 0. If the page stays the same, the controls are still refreshed, but the view is
// not repainted and keeps its scroll position.
void ReportPreview::showPage(int index) {
    index = std::clamp(index, 0, std::max(0, layout_.pageCount() - 1));
    if (index == page_ && view_) {
        updateControls();
        return;
    }
    page_ = index;
    view_->setPage(page_);
    scroll_->verticalScrollBar()->setValue(0);
    updateControls();
}

// Leaves the page shown and its scroll position alone; only the count and the enabled states
// follow the layout.
void ReportPreview::layoutChanged() {
    updateControls();
}

void ReportPreview::updateControls() {
    const int count = layout_.pageCount();
    const bool complete = layout_.complete();
    // The range, the count text and the output buttons depend only on these two values, so they
    // are touched only when one has changed. The page buttons below also depend on page_ and are
    // set on every call.
    if (count != shownCount_ || complete != shownComplete_) {
        shownCount_ = count;
        shownComplete_ = complete;
        // A new range can change the box's value, which would call showPage() from within this
        // update. This blocker ends with the block, so the value set below needs its own.
        const QSignalBlocker block(pageBox_);
        pageBox_->setRange(1, std::max(1, count));
        // "…" while more pages are being laid out.
        pageCount_->setText(complete ? QStringLiteral("z %1").arg(count)
                                     : QStringLiteral("z %1…").arg(count));
        print_->setEnabled(complete);
        savePdf_->setEnabled(complete);
    }
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(page_ + 1);
}

// The scale is relative to the view's own dpi, which PageView multiplies in again. A page of 12000
// twips is 800 pixels wide at 96 dpi; with 1000 pixels of room the width scale is 1.25. The whole
// page takes the smaller of the width and height scales, so that both directions fit.
void ReportPreview::updateZoom() {
    const int choice = zoom_->currentData().toInt();
    const PageSetup& setup = layout_.pageSetup();
    const double dpi = view_->logicalDpiX();
    // Eight pixels are held back in each direction, so a fitted page stays a little smaller than
    // the viewport.
    const QSize room = scroll_->viewport()->size() - QSize(8, 8);
    double scale = choice / 100.0;
    const double widthScale = room.width() * 1440.0 / (setup.pageWidth * dpi);
    if (choice == PageWidth) scale = widthScale;
    if (choice == WholePage)
        scale = std::min(widthScale, room.height() * 1440.0 / (setup.pageHeight * dpi));
    // The lower limit also covers a viewport so small that the room is zero or negative.
    view_->setScale(std::max(0.1, scale));
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A fixed percentage does not depend on the window, so it is not computed again.
    if (zoom_->currentData().toInt() < 0) updateZoom();
}

// The scroll area gets its real size only when the dialog is first laid out for showing; a zoom
// that follows the window is computed again then, or the page would stay at its tiny first size.
void ReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (zoom_->currentData().toInt() < 0) updateZoom();
}

// Returns true when the key was taken, even if the page could not change, as with PgDn on the last
// page. Both the key preview and keyPressEvent() use it.
bool ReportPreview::navigate(const QKeyEvent* event) {
    // Home/End and Ctrl+Home/Ctrl+End go to the first/last page; PgUp/PgDn one page from the
    // page shown.
    const Qt::KeyboardModifiers other =
        event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier);
    // Ctrl and the keypad flag are ignored, while Shift, Alt and other modifiers leave the key to
    // the focused widget; Shift+End can still select text in the page box.
    if (other != Qt::NoModifier) return false;
    switch (event->key()) {
        case Qt::Key_PageDown:
            showPage(page_ + 1);
            return true;
        case Qt::Key_PageUp:
            showPage(page_ - 1);
            return true;
        case Qt::Key_Home:
            showPage(0);
            return true;
        case Qt::Key_End:
            showPage(layout_.pageCount() - 1);
            return true;
        default:
            return false;
    }
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    if (navigate(event)) return;
    QDialog::keyPressEvent(event);
}

// Returns false when the user picks no file, declines to overwrite, or the work fails.
bool ReportPreview::savePdf() {
    QString fileName = ui::MessageService::instance().saveFile(
        this, QStringLiteral("Uložiť ako PDF"), QDir::homePath(),
        QStringLiteral("Dokument PDF (*.pdf)"));
    if (fileName.isEmpty()) return false;
    // The suffix is added before the check for an existing file, so the question concerns the name
    // really written: "report" becomes "report.pdf", while "report.txt" stays.
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".pdf");
    // The file dialog leaves this question to its caller.
    if (QFileInfo::exists(fileName) &&
        ui::msgBox(QStringLiteral("Súbor so zadaným názvom v zvolenom adresári už existuje!\r\n"
                                  "                           Prepísať súbor?"),
                   ui::MsgIcon::Question, ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
        return false;
    // The file name is captured by value. The result of writePdf() is not passed on, so a stop is
    // known only to whoever supplied the progress function.
    return runPageWork(PdfCaption, [this, fileName](const PageProgress& progress) {
        writePdf(layout_, fileName, progress);
    });
}

// A runner, if set, carries out the work and its result is returned. Otherwise the work blocks
// here under the wait pointer. Only AppError is caught; the pointer is restored before the message
// appears, because busy is destroyed on leaving the try block.
bool ReportPreview::runPageWork(const QString& caption, const PageWork& work) {
    if (!layout_.complete()) return false;
    try {
        if (runner_) return runner_(caption, work);
        const BusyCursor busy;
        // With an empty progress function nothing can stop the work, so it runs to the end or
        // throws.
        work({});
        return true;
    } catch (const AppError& e) {
        ui::msgBox(e.description(), ui::MsgIcon::Critical);
        return false;
    }
}

// The page comes 0-based and is shown from 1, capped at the total: both 4 and 5 of 5 read "Strana
// 5 z 5".
QString pageProgressText(int page, int pages) {
    return QStringLiteral("Strana %1 z %2").arg(std::min(page + 1, pages)).arg(pages);
}

void ReportPreview::print() {
    if (!layout_.complete()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(layout_.design().title);
    // Done before the dialog is made, so that it opens with the design's paper and orientation.
    preparePrinter(printer, layout_.design().orientation);
    QPrintDialog dialog(&printer, this);
    // A PDF goes through "Uložiť ako PDF...", which checks its target; the print dialog's own
    // file target would write over any file typed into it. Its completer lists files: by name.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    ui::useNameOnlyIcons(&dialog);
    dialog.setMinMax(1, std::max(1, layout_.pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    int first = 0, last = layout_.pageCount() - 1;
    // The dialog counts from 1 and a fromPage() of 0 means no range was set, which leaves the
    // whole report. Pages 2 to 4 become first 1, last 3 and a count of 3.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = page_;
    }
    const int count = last - first + 1;
    // The printer is a local captured by reference, so a runner must not return before the work
    // has ended.
    runPageWork(PrintCaption, [&printer, this, first, last, count](const PageProgress& progress) {
        // printLayout() reports the page's index in the layout; progress expects its place within
        // the job. When pages 2 to 4 are printed, index 2 is reported as 1 of 3.
        printLayout(printer, layout_, first, last, [&progress, first, count](int page) {
            return !progress || progress(page - first, count);
        });
    });
}

// exec() blocks until the dialog is closed, so the layout needs to live only for this call. No
// runner is set here.
void showPreview(const Layout& layout, QWidget* parent) {
    ReportPreview preview(layout, parent);
    preview.exec();
}

}  // namespace platform::report
