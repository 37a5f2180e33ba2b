#pragma once

#include <QDialog>

#include "platform/report/Layout.h"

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
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const Layout& layout, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int currentPage() const { return page_; }  // 0-based
    int pageCount() const { return layout_.pageCount(); }
    const Layout& layout() const { return layout_; }
    void showPage(int index);
    // Asks for a file name and writes the PDF; false when cancelled or failed (reported).
    bool savePdf();
    void print();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The page keys; true when the key turned (or tried to turn) the page.
    bool navigate(const QKeyEvent* event);
    void updateZoom();
    void updateControls();

    const Layout& layout_;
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

}  // namespace platform::report
