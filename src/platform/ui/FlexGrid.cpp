/*
 * Shows and edits a list in a QTableView whose callers count rows with the header included, while
 * the model behind it counts data rows from 0: public calls check their row and column, take
 * fixedRows_ off and work on the model's vectors. The model announces changes, and the view
 * repaints them through the delegate. Column widths live in widthTwips_, one entry per model
 * column, so the model's columns must change first, then widthTwips_, then applyWidths turns twips
 * into pixels. The chosen column is held in col_, apart from the view's current cell, which
 * placeCurrent may put in another column.
 */
#include "FlexGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "FlexGridCellEditor.h"
#include "Twips.h"
#include "platform/db/AppError.h"
#include "platform/db/JetLike.h"

namespace platform::ui {

namespace {

// The marker travels from the model to the delegate as an int under this role; QStyledItemDelegate
// itself does not ask for it.
constexpr int kPictureRole = Qt::UserRole + 1;
// At 15 twips per pixel this is 960 / 15 = 64 pixels before the font's scaling.
constexpr int kDefaultColumnTwips = 960;

// A default-constructed QColor is invalid and stands for "no colour of its own": the model then
// answers with an empty variant and the palette decides.
struct CellAttr {
    QColor fore;
    QColor back;
    RowMarker picture = RowMarker::None;
};

// Sorting moves whole GridRow values, so whatever is to travel with a row belongs in here. Both
// vectors may be shorter than the column count, so reads go through text() and attr(), which allow
// for that.
struct GridRow {
    QStringList cells;            // may be shorter than the column count: missing cells are ""
    QVariant data;                // the caller's row value (an id)
    std::vector<CellAttr> attrs;  // empty until a cell of the row gets a colour or a picture
};

// Never returns, so code after a passed check may index the vectors directly.
[[noreturn]] void outOfRange() {
    throw AppError(381, QStringLiteral("Subscript out of range"));
}

}  // namespace

// Works in data rows from 0 and keeps the header texts apart from them. Its own accessors do not
// check rows; the grid does that before it calls them. Code that writes to the vectors directly
// must also send the matching signal.
class FlexGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // header and headerPics hold exactly this many entries: resizeColumns and replace change all
    // three together, and headerData indexes headerPics relying on it.
    int cols = 0;
    QStringList header;
    std::vector<SortArrow> headerPics;
    std::vector<GridRow> rows;

    // A table's cells have no children, so a valid parent has 0 rows and 0 columns.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : cols;
    }

    // Null when the row's attributes do not reach this column, which readers take as no colour and
    // no picture. The pointer holds only until the row's attributes or the rows are resized.
    const CellAttr* attr(int row, int col) const {
        const GridRow& r = rows[row];
        return col < static_cast<int>(r.attrs.size()) ? &r.attrs[col] : nullptr;
    }
    // Grows to the full column count at once: in a grid of 8 columns a first write to column 2
    // makes 8 entries, and later writes to the row need no further growth.
    CellAttr& attrForWrite(int row, int col) {
        GridRow& r = rows[row];
        if (static_cast<int>(r.attrs.size()) <= col) r.attrs.resize(cols > col ? cols : col + 1);
        return r.attrs[col];
    }
    // QStringList::value gives "" past the end, so short rows read as empty cells.
    QString text(int row, int col) const { return rows[row].cells.value(col); }
    // Sends no signal; the caller follows it with cellChanged.
    void setText(int row, int col, const QString& text) {
        QStringList& cells = rows[row].cells;
        if (cells.size() <= col) cells.resize(cols > col ? cols : col + 1);
        cells[col] = text;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int row = index.row();
        const int col = index.column();
        switch (role) {
            case Qt::DisplayRole:
                return text(row, col);
            case Qt::ForegroundRole:
                if (const CellAttr* a = attr(row, col); a && a->fore.isValid()) return a->fore;
                return {};
            case Qt::BackgroundRole:
                if (const CellAttr* a = attr(row, col); a && a->back.isValid()) return a->back;
                return {};
            case kPictureRole:
                if (const CellAttr* a = attr(row, col)) return static_cast<int>(a->picture);
                return {};
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= cols) return {};
        if (role == Qt::DisplayRole) return header.value(section);
        if (role == Qt::DecorationRole && headerPics[section] != SortArrow::None)
            return FlexGrid::sortArrowPixmap(headerPics[section]);
        return {};
    }

    // Without ItemIsEditable the view opens no editor of its own on a cell.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void cellChanged(int row, int col) { cellsChanged(row, col, row, col); }

    // While the grid is not redrawn, changes are gathered and announced once when it is again:
    // painting the markers of a long list would otherwise send a signal per cell.
    void cellsChanged(int row, int col, int lastRow, int lastCol) {
        // Only the range of rows is kept, not the columns: changes in rows 5 and 900 are later
        // announced as rows 5 to 900 across all columns.
        if (holding) {
            dirtyFirst = std::min(dirtyFirst, row);
            dirtyLast = std::max(dirtyLast, lastRow);
            return;
        }
        emit dataChanged(index(row, col), index(lastRow, lastCol));
    }
    void holdChanges(bool hold) {
        holding = hold;
        if (hold) return;
        // Rows may have been removed while changes were held: with dirtyLast 99 and 40 rows left,
        // last becomes 39. If nothing was gathered, last is -1, below dirtyFirst, and no signal
        // goes out.
        const int last = std::min(dirtyLast, static_cast<int>(rows.size()) - 1);
        if (dirtyFirst <= last && cols > 0)
            emit dataChanged(index(dirtyFirst, 0), index(last, cols - 1));
        dirtyFirst = std::numeric_limits<int>::max();
        dirtyLast = -1;
    }
    bool holding = false;
    // The empty range is first = the largest int and last = -1, so that min and max take in the
    // first change without a special case.
    int dirtyFirst = std::numeric_limits<int>::max();
    int dirtyLast = -1;

    // Qt requires the column count to change between the begin and end calls, which let the view
    // and its selection adjust. New columns leave the rows short, since missing cells read as
    // empty.
    void resizeColumns(int n) {
        if (n > cols) {
            beginInsertColumns(QModelIndex(), cols, n - 1);
            cols = n;
            header.resize(n);
            headerPics.resize(n, SortArrow::None);
            endInsertColumns();
        } else if (n < cols) {
            beginRemoveColumns(QModelIndex(), n, cols - 1);
            cols = n;
            header.resize(n);
            headerPics.resize(n);
            // Rows are cut too: otherwise the texts and colours of removed columns would come back
            // when the grid grew again.
            for (GridRow& r : rows) {
                if (r.cells.size() > n) r.cells.resize(n);
                if (static_cast<int>(r.attrs.size()) > n) r.attrs.resize(n);
            }
            endRemoveColumns();
        }
    }

    // Rows come and go at the end only, so the numbers of the remaining rows hold. n must not be
    // negative; setRows sees to that.
    void resizeRows(int n) {
        const int current = static_cast<int>(rows.size());
        if (n > current) {
            beginInsertRows(QModelIndex(), current, n - 1);
            rows.resize(n);
            endInsertRows();
        } else if (n < current) {
            beginRemoveRows(QModelIndex(), n, current - 1);
            rows.resize(n);
            endRemoveRows();
        }
    }

    void clearAll() {
        // The number of rows stays, so a data change is enough and the view keeps its current
        // cell, which a model reset would drop.
        for (GridRow& r : rows) r = GridRow{};
        std::fill(header.begin(), header.end(), QString());
        std::fill(headerPics.begin(), headerPics.end(), SortArrow::None);
        if (!rows.empty() && cols > 0)
            emit dataChanged(index(0, 0), index(static_cast<int>(rows.size()) - 1, cols - 1));
        if (cols > 0) emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
    }

    void replace(const QStringList& headers, std::vector<QStringList>&& data) {
        beginResetModel();
        cols = static_cast<int>(headers.size());
        header = headers;
        headerPics.assign(cols, SortArrow::None);
        // Emptied before the resize, so that no old row keeps its colours, picture or id under the
        // new texts.
        rows.clear();
        rows.resize(data.size());
        for (size_t i = 0; i < data.size(); ++i) rows[i].cells = std::move(data[i]);
        endResetModel();
    }

    // Not QAbstractItemModel::sort: the grid sorts by number or by Slovak text, never by role.
    void sortRows(int col, bool ascending, bool numeric) {
        // order[i] is the old number of the row that goes to place i. Sorting these numbers leaves
        // the rows themselves alone until each is moved once at the end.
        const int n = static_cast<int>(rows.size());
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        if (numeric) {
            // Empty and non-numeric texts sort before every number, as Null does.
            std::vector<std::pair<bool, double>> keys(n);
            for (int i = 0; i < n; ++i) {
                bool ok = false;
                const double v = text(i, col).trimmed().toDouble(&ok);
                // Pairs compare their first part first and false is below true. Ascending, "10",
                // "", "9", "x" become "", "x", "9", "10"; the two non-numbers share the key
                // (false, 0) and keep their order.
                keys[i] = {ok, ok ? v : 0.0};
            }
            auto less = [&keys](int a, int b) { return keys[a] < keys[b]; };
            // Descending swaps the arguments instead of reversing the result, so equal rows keep
            // their order: a=5, b=7, c=5 gives b, a, c. The text sort below does the same.
            if (ascending)
                std::stable_sort(order.begin(), order.end(), less);
            else
                std::stable_sort(order.begin(), order.end(),
                                 [&less](int a, int b) { return less(b, a); });
        } else {
            // The list windows compare without regard to case. One collation key per row: the
            // comparisons of the sort then only compare bytes.
            std::vector<QCollatorSortKey> keys;
            // Filled by push_back because QCollatorSortKey has no default constructor, so the
            // vector cannot be sized beforehand.
            keys.reserve(n);
            for (int i = 0; i < n; ++i) keys.push_back(db::slovakSortKey(text(i, col).toLower()));
            if (ascending)
                std::stable_sort(order.begin(), order.end(),
                                 [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
            else
                std::stable_sort(order.begin(), order.end(),
                                 [&keys](int a, int b) { return keys[b].compare(keys[a]) < 0; });
        }

        // Must go out before any row moves: the view and the selection model use it to save what
        // they hold as persistent indexes.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<GridRow> sorted;
        sorted.reserve(n);
        std::vector<int> newPlace(n);
        for (int i = 0; i < n; ++i) {
            sorted.push_back(std::move(rows[order[i]]));
            // The inverse of order: with order {2, 0, 1}, old row 2 now stands at 0, old row 0 at
            // 1 and old row 1 at 2.
            newPlace[order[i]] = i;
        }
        rows.swap(sorted);
        // Selection and current cell follow their rows through this remapping; without it they
        // would stay at the old positions, on other rows.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& i : from) to.append(index(newPlace[i.row()], i.column()));
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
};

namespace {

// Fixed columns keep their grey face and are never highlighted; a cell's picture sits at its
// top left over whatever the cell shows.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    // The grid is also the parent, so the delegate is destroyed with it and grid_ needs no check.
    FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        if (index.column() < grid_->fixedCols()) {
            // The current cell shows its focus frame; a marker cell never does.
            opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            // Painted before the base class, so the text, and a back colour set for the cell, come
            // out on top of the grey.
            painter->fillRect(opt.rect, opt.palette.button());
        }
        QStyledItemDelegate::paint(painter, opt, index);
        // A cell without attributes gives an empty variant, which toInt turns into 0, the value of
        // RowMarker::None.
        const auto picture = static_cast<RowMarker>(index.data(kPictureRole).toInt());
        if (picture != RowMarker::None) {
            // The 16-pixel picture may be larger than the cell, hence the clip; without the
            // restore it would also cut the cells painted next.
            painter->save();
            painter->setClipRect(opt.rect);
            painter->drawPixmap(opt.rect.topLeft() + QPoint(1, 1), FlexGrid::markerPixmap(picture));
            painter->restore();
        }
    }

private:
    FlexGrid* grid_;
};

}  // namespace

// setModel comes first because it creates the selection model that the last connection uses. The
// settings here must agree with the members' initial values: whole rows selected, one header row.
FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this)) {
    setModel(model_);
    setItemDelegate(new FlexGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A cell too narrow for its text ends in "…"; its tooltip shows the whole text.
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* vertical = verticalHeader();
    vertical->hide();
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* horizontal = horizontalHeader();
    // Lifts the style's own minimum, which could make narrow columns wider than their twips ask.
    horizontal->setMinimumSectionSize(0);
    horizontal->setDefaultSectionSize(twipsToPixels(kDefaultColumnTwips, font()));
    horizontal->setHighlightSections(false);
    horizontal->setSectionsClickable(true);
    horizontal->setStretchLastSection(false);
    horizontal->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Mouse presses on the header arrive at the header's viewport, not at the grid's, so
    // eventFilter has to watch it.
    horizontal->viewport()->installEventFilter(this);
    // A header text never shows cut: its column grows to hold it.
    connect(model_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation, int first, int last) {
                // Only grows columns, never narrows them. Hidden ones are passed over, since
                // applyWidths allows for the header text when they are shown.
                for (int col = std::max(first, 0); col <= last && col < model_->cols; ++col)
                    if (!isColumnHidden(col) && columnWidth(col) < headerPixels(col))
                        setColumnWidth(col, headerPixels(col));
            });

    model_->resizeRows(1);  // an empty grid: header and one data row
    // Through setCols rather than the model, so that widthTwips_ gets its entries and the sections
    // their widths.
    setCols(2);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Moves by mouse or keyboard set col_; a move made by placeCurrent does not, since
                // it may stand in a substitute column.
                if (current.isValid() && !placing_) col_ = current.column();
                // Moving sideways in a row sends nothing. An invalid index has row -1, so going
                // from no current cell to the first row counts as a change.
                if (current.row() != previous.row())
                    emit currentRowChanged(current.isValid() ? current.row() + fixedRows_ : 0);
            });
}

// A cell editor filters this grid's events: it goes while the grid is still whole, so that the
// events of the destruction below (focus, hide) never reach it through a half-destroyed grid.
FlexGrid::~FlexGrid() {
    qDeleteAll(findChildren<FlexGridCellEditor*>(Qt::FindDirectChildrenOnly));
}

// With a header and 10 data rows, rows() is 11: this accepts 0 to 10, checkDataRow only 1 to 10.
void FlexGrid::checkRow(int row) const {
    if (row < 0 || row >= rows()) outOfRange();
}

void FlexGrid::checkCol(int col) const {
    if (col < 0 || col >= model_->cols) outOfRange();
}

void FlexGrid::checkDataRow(int row) const {
    if (row < fixedRows_ || row >= rows()) outOfRange();
}

int FlexGrid::rows() const {
    return static_cast<int>(model_->rows.size()) + fixedRows_;
}

void FlexGrid::setRows(int rows) {
    // Clamped before the header is taken off: with a header, setRows(0) leaves 0 data rows and
    // setRows(5) leaves 4.
    model_->resizeRows(std::max(rows, fixedRows_) - fixedRows_);
}

int FlexGrid::cols() const {
    return model_->cols;
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, 0);
    // The model goes first because applyWidths runs over the model's columns and reads widthTwips_
    // for each. Kept columns keep their width, and new ones get -1, the default.
    model_->resizeColumns(cols);
    widthTwips_.resize(cols, -1);
    if (col_ >= cols) col_ = 0;
    applyWidths();
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    // The delegate asks for the number at each paint, so a repaint is enough.
    viewport()->update();
}

void FlexGrid::setFixedRows(int rows) {
    // Any positive number means one header row.
    const int fixed = rows > 0 ? 1 : 0;
    if (fixed == fixedRows_) return;
    // The header row becomes a data row or the other way round; the number of rows stays.
    const int total = this->rows();
    // The total is read before this line because rows() counts fixedRows_. Going from 1 to 0 with
    // 10 data rows, the total 11 becomes 11 data rows: an empty one is added at the end, and the
    // header texts stay in the model's header.
    fixedRows_ = fixed;
    horizontalHeader()->setVisible(fixed == 1);
    setRows(total);
}

QString FlexGrid::textMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    if (row < fixedRows_) return model_->header.value(col);
    return model_->text(row - fixedRows_, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    if (row < fixedRows_) {
        model_->header[col] = text;
        // Besides repainting the header, this runs the constructor's handler, which widens the
        // column if the new text needs it.
        emit model_->headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    model_->setText(row - fixedRows_, col, text);
    model_->cellChanged(row - fixedRows_, col);
}

int FlexGrid::colWidthTwips(int col) const {
    checkCol(col);
    if (isColumnHidden(col)) return 0;
    const int stored = widthTwips_[col];
    const int pixels = columnWidth(col);
    // The stored number is returned as long as the column still has the pixels it leads to, so a
    // caller reads back what it set: 1000 twips is no whole number of pixels at 15 each, and
    // converting back would give another value. A column dragged by hand, or at its default width,
    // is converted from its pixels.
    return stored > 0 && widthPixels(col) == pixels ? stored : pixelsToTwips(pixels, font());
}

int FlexGrid::headerPixels(int col) const {
    // The blanks before a header's text make room for a sort picture: they and the picture
    // stay inside the column as it is, so a sort never widens a column (nor makes the grid
    // scroll sideways).
    QString text = model_->header.value(col);
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) ++blanks;
    text.remove(0, blanks);
    // A header that is empty or all blanks sets no minimum.
    if (text.isEmpty()) return 0;
    const QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = col;
    option.text = text;
    // Measured in bold, as the header measures its sections.
    QFont bold = header->font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    // The style adds its own margins around the text. The option carries no icon, so a sort
    // picture is not counted.
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

int FlexGrid::widthPixels(int col) const {
    const int twips = widthTwips_[col];
    // Tested before the header's minimum is applied, which would give a hidden column a width
    // again.
    if (twips == 0) return 0;
    const int pixels = twipsToPixels(twips > 0 ? twips : kDefaultColumnTwips, font());
    return std::max(pixels, headerPixels(col));
}

QString FlexGrid::cellToolTip(int row, int col) const {
    const QString text = textMatrix(row, col);
    // Header texts get no tip, since their columns grow to hold them. A row or column out of range
    // has already thrown in textMatrix.
    if (row < fixedRows_ || text.isEmpty() || isColumnHidden(col)) return QString();
    // The same margins the item delegate leaves on either side of the text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a frame margin of 2, margin is 3 and a text 60 pixels wide needs 66: it gets a tip in a
    // column of 64, none in one of 66.
    const int needed = fontMetrics().horizontalAdvance(text) + 2 * margin;
    return needed > columnWidth(col) ? text : QString();
}

bool FlexGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString tip =
            index.isValid() ? cellToolTip(index.row() + fixedRows_, index.column()) : QString();
        // Hiding matters when the mouse goes from a cut cell to one that fits, or off the cells:
        // the old tip would stay. The cell's rectangle passed below makes Qt drop the tip once the
        // mouse leaves it.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        return true;
    }
    return QTableView::viewportEvent(event);
}

void FlexGrid::setColWidthTwips(int col, int twips) {
    checkCol(col);
    // A negative width hides the column like 0, so the -1 of the default cannot be set from here.
    widthTwips_[col] = std::max(twips, 0);
    applyWidths();
}

int FlexGrid::widthForColumns() const {
    int width = 2 * frameWidth();
    for (int col = 0; col < model_->cols; ++col)
        if (!isColumnHidden(col)) width += columnWidth(col);
    // isHidden rather than isVisible: before the window is shown nothing is visible, yet the width
    // is already right.
    if (!verticalHeader()->isHidden()) width += verticalHeader()->sizeHint().width();
    // The bar is counted even when the rows now fit, so that its later appearance covers no
    // column.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return width;
}

void FlexGrid::applyWidths() {
    // Sets all columns anew, so a width dragged by hand gives way to the stored one.
    for (int col = 0; col < model_->cols; ++col) {
        const int twips = widthTwips_[col];
        if (twips == 0) {
            setColumnHidden(col, true);
            continue;
        }
        setColumnHidden(col, false);
        setColumnWidth(col, widthPixels(col));
    }
    // The current cell's column may just have been hidden; it moves to a shown one. NoUpdate
    // leaves the selected row as it is.
    const QModelIndex current = currentIndex();
    if (selectionByRow_ && current.isValid() && isColumnHidden(current.column()))
        placeCurrent(current.row(), QItemSelectionModel::NoUpdate);
}

void FlexGrid::clear() {
    model_->clearAll();
}

int FlexGrid::row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + fixedRows_ : 0;
}

void FlexGrid::setRow(int row) {
    // The choice is cleared before the row is checked. With a header and rows() 11, setRow(0) just
    // clears, while setRow(50) clears and then throws error 381. A grid without columns has no
    // cell to choose and clears as well.
    if (row < fixedRows_ || row >= rows() || model_->cols == 0) {
        selectionModel()->clearSelection();
        selectionModel()->clearCurrentIndex();
        if (row != 0 || fixedRows_ == 0) checkRow(row);
        return;
    }
    placeCurrent(row - fixedRows_, selectionFlags());
}

void FlexGrid::setCol(int col) {
    checkCol(col);
    // Set first, because placeCurrent reads it. Without a current row the column is only
    // remembered, for the next setRow.
    col_ = col;
    const QModelIndex current = currentIndex();
    if (current.isValid())
        placeCurrent(current.row(),
                     selectionByRow_ ? QItemSelectionModel::NoUpdate : selectionFlags());
}

// With columns 0 and 3 of four hidden, 0 gives 1, and 3 finds nothing after it and gives 2. If all
// are hidden, the column itself comes back, held within the range.
int FlexGrid::shownCol(int col) const {
    const int n = model_->cols;
    for (int c = std::max(col, 0); c < n; ++c)
        if (!isColumnHidden(c)) return c;
    for (int c = std::min(col, n) - 1; c >= 0; --c)
        if (!isColumnHidden(c)) return c;
    return std::clamp(col, 0, std::max(n - 1, 0));
}

void FlexGrid::placeCurrent(int modelRow, QItemSelectionModel::SelectionFlags flags) {
    // A list's current cell in a hidden column (its id) would leave the arrow keys dead and the
    // row unmarked: the view's cell stands in the nearest shown column, col() stays. A grid that
    // selects cells keeps a hidden current cell, which shows nothing as chosen.
    const int col = std::min(col_, model_->cols - 1);
    const QModelIndex index = model_->index(modelRow, selectionByRow_ ? shownCol(col) : col);
    // setCurrentIndex sends currentChanged before it returns; the flag tells the handler in the
    // constructor to leave col_ alone.
    placing_ = true;
    selectionModel()->setCurrentIndex(index, flags);
    placing_ = false;
}

void FlexGrid::setSelectionByRow(bool byRow) {
    // Stored before selectionFlags is called below, which reads it. Setting the same current cell
    // again still applies the flags, so the selection shrinks to the cell or grows to the row.
    selectionByRow_ = byRow;
    setSelectionBehavior(byRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    const QModelIndex current = currentIndex();
    if (current.isValid()) selectionModel()->setCurrentIndex(current, selectionFlags());
}

QItemSelectionModel::SelectionFlags FlexGrid::selectionFlags() const {
    return selectionByRow_ ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::ClearAndSelect;
}

int FlexGrid::topRow() const {
    // rowAt gives -1 in a grid without rows; the first data row's number is returned then.
    const int first = rowAt(0);
    return first >= 0 ? first + fixedRows_ : fixedRows_;
}

void FlexGrid::setTopRow(int row) {
    checkDataRow(row);
    // scrollTo needs a cell, and one in the column at the left edge keeps the view from moving
    // sideways. If there is none at the edge, the first shown column serves.
    int col = columnAt(0);
    for (int c = 0; col < 0 && c < model_->cols; ++c)
        if (!isColumnHidden(c)) col = c;
    if (col < 0) return;
    scrollTo(model_->index(row - fixedRows_, col), QAbstractItemView::PositionAtTop);
}

SortArrow FlexGrid::headerPicture(int col) const {
    checkCol(col);
    return model_->headerPics[col];
}

void FlexGrid::setHeaderPicture(int col, SortArrow arrow) {
    checkCol(col);
    model_->headerPics[col] = arrow;
    // The handler that widens columns runs here too, but does not measure the picture, so the
    // width stays.
    emit model_->headerDataChanged(Qt::Horizontal, col, col);
}

RowMarker FlexGrid::cellPicture(int row, int col) const {
    checkDataRow(row);
    checkCol(col);
    const CellAttr* a = model_->attr(row - fixedRows_, col);
    return a ? a->picture : RowMarker::None;
}

void FlexGrid::setCellPicture(int row, int col, RowMarker picture) {
    checkDataRow(row);
    checkCol(col);
    model_->attrForWrite(row - fixedRows_, col).picture = picture;
    model_->cellChanged(row - fixedRows_, col);
}

QColor FlexGrid::cellForeColor(int row, int col) const {
    checkDataRow(row);
    checkCol(col);
    const CellAttr* a = model_->attr(row - fixedRows_, col);
    return a ? a->fore : QColor();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
    checkDataRow(row);
    checkCol(col);
    model_->attrForWrite(row - fixedRows_, col).fore = color;
    model_->cellChanged(row - fixedRows_, col);
}

QColor FlexGrid::cellBackColor(int row, int col) const {
    checkDataRow(row);
    checkCol(col);
    const CellAttr* a = model_->attr(row - fixedRows_, col);
    return a ? a->back : QColor();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
    checkDataRow(row);
    checkCol(col);
    model_->attrForWrite(row - fixedRows_, col).back = color;
    model_->cellChanged(row - fixedRows_, col);
}

void FlexGrid::setRowGrey(int row, bool grey, int fromCol, int toCol) {
    checkDataRow(row);
    if (toCol < 0) toCol = model_->cols - 1;
    // Comes before the column checks, so a grid without columns, where toCol becomes -1, returns
    // quietly instead of throwing.
    if (fromCol > toCol) return;
    checkCol(fromCol);
    checkCol(toCol);
    const int r = row - fixedRows_;
    // Switching grey off restores the default colour, not one the cell had before. The loop writes
    // without signals and the whole range is announced once after it.
    for (int col = fromCol; col <= toCol; ++col)
        model_->attrForWrite(r, col).fore = grey ? greyText() : QColor();
    model_->cellsChanged(r, fromCol, r, toCol);
}

void FlexGrid::setRedraw(bool on) {
    // Both are plain switches, not counters: one setRedraw(true) ends the pause however often it
    // was switched off.
    setUpdatesEnabled(on);
    model_->holdChanges(!on);
}

bool FlexGrid::isCellGrey(int row, int col) const {
    // Compares the colour alone, so a cell given this grey through setCellForeColor counts as
    // well.
    return cellForeColor(row, col) == greyText();
}

QVariant FlexGrid::rowData(int row) const {
    checkDataRow(row);
    return model_->rows[row - fixedRows_].data;
}

void FlexGrid::setRowData(int row, const QVariant& value) {
    checkDataRow(row);
    // No signal is needed, since the model's data() does not show this value.
    model_->rows[row - fixedRows_].data = value;
}

void FlexGrid::setData(const QStringList& headers, std::vector<QStringList> rows) {
    // The reset drops the selection and the current row without currentRowChanged, because Qt
    // clears a selection model silently on a reset. A caller that wants a row chosen calls setRow
    // afterwards.
    model_->replace(headers, std::move(rows));
    widthTwips_.resize(model_->cols, -1);
    if (col_ >= model_->cols) col_ = 0;
    applyWidths();  // a model reset forgets the header's section sizes
}

void FlexGrid::sortByColumn(int col, bool ascending, bool numeric) {
    checkCol(col);
    model_->sortRows(col, ascending, numeric);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    // Events are only observed and passed on, so the header still handles its own, such as
    // dragging a border. Qt sends a double click in place of the second press, so it gives one
    // headerClicked and one rowDoubleClicked.
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int col = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
            // logicalIndexAt gives -1 to the right of the last column, and no signal is sent.
            if (col >= 0) emit headerClicked(col, mouse->button());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            emit rowDoubleClicked(row());
        }
    }
    return QTableView::eventFilter(watched, event);
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so that its own choice is made before it is tested below.
    // rowClicked comes last, so that its handlers already find the clicked row in row().
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        // Any mouse button chooses the row (the cell, when the grid selects cells).
        const bool chosen = selectionByRow_
                                ? selectionModel()->isRowSelected(index.row(), QModelIndex())
                                : selectionModel()->isSelected(index);
        if (!chosen) selectionModel()->setCurrentIndex(index, selectionFlags());
        emit rowClicked(index.row() + fixedRows_, event->button());
    }
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    emit rowDoubleClicked(row());
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Taken before the base class and accepted, so the key does not reach a parent dialog,
        // which would press its default button.
        emit enterPressed(row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QPixmap FlexGrid::markerPixmap(RowMarker marker) {
    // One slot per RowMarker value, None included: the highest, Descending, is 5. A new marker
    // needs a larger array. Each picture is drawn on first use and shared afterwards.
    static std::array<QPixmap, 6> cache;
    const auto slot = static_cast<size_t>(marker);
    if (marker == RowMarker::None) return {};
    if (!cache[slot].isNull()) return cache[slot];

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x40, 0x40, 0x40);
    switch (marker) {
        case RowMarker::Pencil: {
            // A yellow pencil lying from the bottom left to the top right.
            QPainterPath body;
            body.moveTo(2.5, 13.5);
            body.lineTo(3.5, 10.0);
            body.lineTo(11.0, 2.5);
            body.lineTo(13.5, 5.0);
            body.lineTo(6.0, 12.5);
            body.closeSubpath();
            p.setPen(QPen(outline, 1));
            p.setBrush(QColor(0xFF, 0xD7, 0x00));
            p.drawPath(body);
            p.setBrush(QColor(0xF0, 0x80, 0x80));  // the eraser
            QPainterPath eraser;
            eraser.moveTo(11.0, 2.5);
            eraser.lineTo(12.5, 1.0);
            eraser.lineTo(15.0, 3.5);
            eraser.lineTo(13.5, 5.0);
            eraser.closeSubpath();
            p.drawPath(eraser);
            // Separates the point from the body along the body's two lower left corners.
            p.drawLine(QPointF(3.5, 10.0), QPointF(6.0, 12.5));
            break;
        }
        case RowMarker::Envelope: {
            // Edges on half pixels keep a 1-pixel outline sharp under antialiasing. The flap's
            // lines meet at x = 8, the middle of 1.5 and 14.5.
            const QRectF box(1.5, 3.5, 13, 9);
            p.setPen(QPen(outline, 1));
            p.setBrush(QColor(0xFF, 0xD7, 0x00));
            p.drawRect(box);
            p.drawLine(box.topLeft(), QPointF(8.0, 8.5));
            p.drawLine(QPointF(8.0, 8.5), box.topRight());
            break;
        }
        case RowMarker::Cross: {
            p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
        }
        case RowMarker::Ascending:
        case RowMarker::Descending: {
            // A blue triangle pointing up (ascending) or down (descending).
            QPolygonF triangle;
            if (marker == RowMarker::Ascending)
                triangle << QPointF(8, 3) << QPointF(13.5, 12.5) << QPointF(2.5, 12.5);
            else
                triangle << QPointF(2.5, 3.5) << QPointF(13.5, 3.5) << QPointF(8, 13);
            p.setPen(QPen(outline, 1));
            p.setBrush(QColor(0x30, 0x60, 0xc0));
            p.drawPolygon(triangle);
            break;
        }
        case RowMarker::None:
            break;
    }
    // The painter must let go of the pixmap before it is copied into the cache.
    p.end();
    cache[slot] = pixmap;
    return pixmap;
}

QPixmap FlexGrid::sortArrowPixmap(SortArrow arrow) {
    // Same scheme as the marker cache: one slot per SortArrow value, drawn on first use.
    static std::array<QPixmap, 3> cache;
    const auto slot = static_cast<size_t>(arrow);
    if (arrow == SortArrow::None) return {};
    if (!cache[slot].isNull()) return cache[slot];

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    QPolygonF triangle;
    if (arrow == SortArrow::Up)
        triangle << QPointF(8, 4) << QPointF(13, 11) << QPointF(3, 11);
    else
        triangle << QPointF(3, 5) << QPointF(13, 5) << QPointF(8, 12);
    p.drawPolygon(triangle);
    p.end();
    cache[slot] = pixmap;
    return pixmap;
}

}  // namespace platform::ui
