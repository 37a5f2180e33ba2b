#pragma once

#include <QColor>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <vector>

namespace platform::ui {

class FlexGridModel;

// Pictures of the record lists' marker columns; Ascending and Descending mark a sort key's
// direction in the report designer's ordering grid.
enum class RowMarker { None, Pencil, Envelope, Cross, Ascending, Descending };
// Picture of a header cell: the sort direction of the sorted column.
enum class SortArrow { None, Up, Down };

// The list grid of the program. Row 0 is the fixed header row (shown in the view's header); data
// rows are 1..rows()-1. Columns 0..fixedCols()-1 are fixed marker columns (grey, never
// highlighted). The cells live in plain vectors, so that lists of many thousand rows fill and sort
// fast.
//
// Rows and columns out of range throw platform::AppError 381 ("Subscript out of range");
// handlers report it like any other run-time error.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    static constexpr int kTwipsPerPixel = 15;  // before scaling to the font

    int rows() const;
    void setRows(int rows);  // never fewer than the fixed rows
    int cols() const;
    void setCols(int cols);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    // 1: row 0 is the header (the default); 0: no header row, row 0 is a data row.
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Twips, scaled to the grid's font (Twips.h); 0 hides the column. A column is never
    // narrower than its header text; the blanks before that text and a sort picture (which
    // stands in them) do not count, so a sort keeps every width.
    int colWidthTwips(int col) const;
    void setColWidthTwips(int col, int twips);
    // The width that shows every column side by side beside the vertical scroll bar and inside
    // the frame. The columns scale with the font but the scroll bar and the frame do not, so a
    // grid sized in twips alone can fall short of its columns and scroll them sideways.
    int widthForColumns() const;
    // The whole text of a cell that its column shows cut (ending in "…"), its tooltip;
    // "" when the text fits.
    QString cellToolTip(int row, int col) const;

    // Empties every cell, the header row included, with its pictures, colours and row data.
    // The numbers of rows and columns and the column widths stay.
    void clear();
    // Off: the grid is not repainted until it is switched on again; the changes made meanwhile
    // are announced to the view at once when it is.
    void setRedraw(bool on);
    bool redraw() const { return updatesEnabled(); }

    // The current data row (0 when none) and column. setRow selects the whole row; a row
    // that is not a data row clears the selection. In a grid that selects rows, a hidden current
    // column (a list's id) keeps col() while the view marks the nearest shown cell of the row, so
    // that the arrow keys move from it at once.
    int row() const;
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    // By row (the default): the current data row is selected whole, as in the record lists.
    // Off: only the current cell is selected, so that a current cell in a hidden column shows
    // no selection at all.
    bool selectionByRow() const { return selectionByRow_; }
    void setSelectionByRow(bool byRow);
    // The first visible data row; setTopRow scrolls so that the row stands at the top.
    int topRow() const;
    void setTopRow(int row);

    SortArrow headerPicture(int col) const;
    void setHeaderPicture(int col, SortArrow arrow);
    RowMarker cellPicture(int row, int col) const;
    void setCellPicture(int row, int col, RowMarker picture);

    // Text colours (grey for transferred and cancelled rows) and cell back colours.
    // An invalid QColor means the grid's default.
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    // Grey text in columns fromCol..toCol (toCol -1: the last column) of a data row.
    void setRowGrey(int row, bool grey, int fromCol = 0, int toCol = -1);
    bool isCellGrey(int row, int col) const;
    static QColor greyText() { return QColor(0x80, 0x80, 0x80); }

    // A value kept with each data row (an id), moved with the row by sorting.
    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant& value);

    // Replaces the whole contents: headers become row 0 (without a header row they only fix
    // the number of columns), each list one data row (missing cells are empty). Pictures, colours
    // and row data are reset; column widths stay.
    void setData(const QStringList& headers, std::vector<QStringList> rows);

    // Sorts the data rows by one column, stably: numeric compares the texts as numbers (empty
    // and non-numeric texts first), otherwise in Slovak order without regard to case. Pictures,
    // colours, row data and the selection move with their rows; the header is left alone.
    void sortByColumn(int col, bool ascending, bool numeric);

    static QPixmap markerPixmap(RowMarker marker);
    static QPixmap sortArrowPixmap(SortArrow arrow);

signals:
    // A mouse button went down on a data row (any button; the row is selected first).
    void rowClicked(int row, Qt::MouseButton button);
    // A double click anywhere on the grid, the header included: row is the current data row.
    void rowDoubleClicked(int row);
    // The current row changed, by the mouse or the keyboard.
    void currentRowChanged(int row);
    // A mouse button went down on a header cell.
    void headerClicked(int col, Qt::MouseButton button);
    // Enter or Return pressed in the grid.
    void enterPressed(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    void checkDataRow(int row) const;
    void applyWidths();
    // The width a column gets from its twips, at least that of its header.
    int widthPixels(int col) const;
    int headerPixels(int col) const;
    // The nearest shown column: col itself, else the first shown one after it, else before it.
    int shownCol(int col) const;
    void placeCurrent(int modelRow, QItemSelectionModel::SelectionFlags flags);
    QItemSelectionModel::SelectionFlags selectionFlags() const;

    FlexGridModel* model_ = nullptr;
    std::vector<int> widthTwips_;  // -1: default width
    int fixedCols_ = 0;
    int fixedRows_ = 1;
    int col_ = 0;
    bool placing_ = false;
    bool selectionByRow_ = true;
};

}  // namespace platform::ui
