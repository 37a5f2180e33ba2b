#pragma once

#include <QDialog>
#include <functional>

#include "platform/report/Layout.h"
#include "platform/report/ReportPainter.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QPushButton;

namespace platform::report {

class PageView;

// The modal print preview: one page at a time, painted when it is shown (nothing is kept
// painted), with page navigation, zoom, printing through the desktop's print dialog and saving
// as PDF. The caption is the design's title. The file dialog goes through the message service.
//
// The layout may still grow while the preview shows (its pages laid out on a worker thread):
// layoutChanged() brings the page count up to date; printing and the PDF wait until it is
// complete.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // How the preview runs its long page work (the PDF, printing): work(progress) does it, asking
    // progress before each page; the runner returns false when the user cancelled it, and
    // passes on the work's AppError. Without a runner the work runs here, under the hourglass.
    using PageWork = std::function<void(const PageProgress& progress)>;
    using PageWorkRunner = std::function<bool(const QString& caption, const PageWork& work)>;

    explicit ReportPreview(const Layout& layout, QWidget* parent = nullptr);
    ~ReportPreview() override;

    void setPageWorkRunner(PageWorkRunner runner) { runner_ = std::move(runner); }

    int currentPage() const { return page_; }  // 0-based
    int pageCount() const { return layout_.pageCount(); }
    const Layout& layout() const { return layout_; }
    void showPage(int index);
    // Asks for a file name and writes the PDF; false when cancelled or failed (reported).
    bool savePdf();
    void print();
    // More pages are laid out, or all of them.
    void layoutChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The page keys; true when the key turned (or tried to turn) the page.
    bool navigate(const QKeyEvent* event);
    void updateZoom();
    void updateControls();
    // Runs long page work through the runner; false when cancelled or failed (reported).
    bool runPageWork(const QString& caption, const PageWork& work);

    const Layout& layout_;
    PageWorkRunner runner_;
    int shownCount_ = -1;
    bool shownComplete_ = false;
    QPushButton* print_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    int page_ = 0;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QComboBox* zoom_ = nullptr;
};

// Shows the layout in the modal preview; returns when the user has closed it.
void showPreview(const Layout& layout, QWidget* parent);

// The captions of the progress of the preview's page work.
inline const QString PdfCaption = QStringLiteral("Ukladanie do PDF");
inline const QString PrintCaption = QStringLiteral("Tlač");
// The text on the progress bar: "Strana 3 z 12".
QString pageProgressText(int page, int pages);

}  // namespace platform::report
