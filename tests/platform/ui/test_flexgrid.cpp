/*
 * Exercises a Qt table widget addressed in grid coordinates, where row 0 is normally the header
 * and grid row r is model row r - 1, together with two routines that reset such a grid. The tests
 * fill a grid through setData or setTextMatrix, act on it, and read the result back through the
 * same calls or through the Qt model, header and selection model beneath. Checks on the model or
 * on visualRect therefore use a row number one lower than checks on the grid. Tests that aim the
 * mouse at a cell show the grid first and wait until it is exposed, because the positions come
 * from its real layout.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "platform/db/AppError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridRoutines.h"
#include "platform/ui/Twips.h"

using namespace platform::ui;

namespace {

// Starts at row 1 to leave out the header, so a grid with nothing but a header gives an empty
// list. Comparing the whole list at once also catches a row that a sort lost or doubled.
QStringList column(const FlexGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.rows(); ++row) texts << grid.textMatrix(row, col);
    return texts;
}

// A list like the entity register's: two marker columns, a hidden id, a name.
void fillList(FlexGrid& grid, const std::vector<std::pair<QString, QString>>& idAndName) {
    std::vector<QStringList> rows;
    for (const auto& [id, name] : idAndName) rows.push_back({"", "", id, name});
    // Replaces headers and rows together, so a second call on the same grid is a refill; the width
    // test depends on that.
    grid.setData({"", "", "IDPODN", "Obchodné meno"}, std::move(rows));
    grid.setFixedCols(2);
}

}  // namespace

TEST(FlexGrid, TextMatrixCountsTheHeaderAsRowZero) {
    FlexGrid grid;
    // A new grid already has a header and one data row, and rows() counts both.
    EXPECT_EQ(grid.rows(), 2);
    grid.setCols(3);
    grid.setRows(4);
    grid.setTextMatrix(0, 1, "Obec");
    grid.setTextMatrix(3, 2, "Žilina");
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Obec"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Obec"));
    EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("Žilina"));
    EXPECT_EQ(grid.textMatrix(2, 2), QString());
    // The four grid rows are the header and three model rows; Qt keeps header texts outside the
    // model's rows.
    EXPECT_EQ(grid.model()->rowCount(), 3);

    // Each address lies just outside the grid of 4 rows and 3 columns: row 4 is one past the last
    // row, column 3 one past the last column, and the other two are negative.
    for (auto [row, col] : {std::pair{4, 0}, {-1, 0}, {1, 3}, {0, -1}}) {
        try {
            grid.textMatrix(row, col);
            // Records the failure without leaving the loop, so the remaining addresses are still
            // tried.
            ADD_FAILURE() << "no error for " << row << "," << col;
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.number(), 381);
        }
    }

    grid.setCols(2);  // cells of a dropped column do not come back
    grid.setCols(3);
    EXPECT_EQ(grid.textMatrix(3, 2), QString());
    grid.setRows(0);  // never below the header
    EXPECT_EQ(grid.rows(), 1);
}

TEST(FlexGrid, ColumnWidthsInTwipsAndHiddenColumnsSurviveARefill) {
    FlexGrid grid;
    fillList(grid, {{"1", "A"}});
    grid.setColWidthTwips(0, 255);
    // A width of 0 hides the column, and the hidden column then reads back as 0.
    grid.setColWidthTwips(2, 0);
    grid.setColWidthTwips(3, 3060);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.colWidthTwips(2), 0);
    // The pixel width depends on the grid's font, so the expected value comes from the same
    // conversion and not from a fixed number.
    EXPECT_EQ(grid.columnWidth(0), twipsToPixels(255, grid.font()));
    // The twips must come back exactly as set; a value worked out again from rounded pixels could
    // differ by a few.
    EXPECT_EQ(grid.colWidthTwips(0), 255);
    const int sirka = grid.columnWidth(3);
    EXPECT_EQ(sirka, twipsToPixels(3060, grid.font()));
    EXPECT_EQ(grid.colWidthTwips(3), 3060);

    // The refill brings an extra row, but width and hiding belong to the columns and must outlast
    // the replaced texts.
    fillList(grid, {{"1", "A"}, {"2", "B"}});
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(3), sirka);

    // Any later width above 0 has to bring the hidden column back, without a separate call to show
    // it.
    grid.setColWidthTwips(2, 600);
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.colWidthTwips(2), 600);
}

// Widths in twips were made for a smaller font: at the font in use a header never shows cut,
// and a cell too narrow for its text shows the whole text in its tooltip.
TEST(FlexGrid, HeadersFitAndCutCellsHaveTheirTextInATooltip) {
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(3);
    grid.setFixedCols(1);
    // The widths are set before the header texts, so a column has to grow when its text arrives.
    // Column 2 is the hard case: 200 twips are about 13 pixels at 15 twips to the pixel, far too
    // few for its header.
    grid.setColWidthTwips(0, 300);
    grid.setColWidthTwips(1, 1000);
    grid.setColWidthTwips(2, 200);
    grid.setColWidthTwips(3, 1330);
    grid.setTextMatrix(0, 1, QStringLiteral("Uzamknutá"));
    grid.setTextMatrix(0, 2, QStringLiteral("Registračné číslo"));
    grid.setTextMatrix(0, 3, QStringLiteral("Tabuľka"));
    for (int col = 1; col <= 3; ++col) {
        const QString header = grid.textMatrix(0, col);
        // Measured with the header's own font metrics, since the header need not use the same font
        // as the cells.
        EXPECT_GE(grid.columnWidth(col),
                  grid.horizontalHeader()->fontMetrics().horizontalAdvance(header))
            << header.toStdString();
    }
    // Scaling keeps the proportions of the widths.
    EXPECT_GT(grid.columnWidth(3), grid.columnWidth(1));
    // 15 twips make a pixel at 96 dpi, so 1000 twips are 66 pixels in whole numbers. Scaling for
    // the font may only widen the column beyond that.
    EXPECT_GE(grid.columnWidth(1), 1000 / 15);

    const QString dlhy = QStringLiteral("Adresa prevádzky: Bratislava - Staré Mesto Obchodná 1");
    grid.setTextMatrix(1, 3, dlhy);
    grid.setTextMatrix(2, 3, QStringLiteral("PODN"));
    // The long address does not fit into column 3 and is offered whole. The short text below fits,
    // so its tooltip is empty, as is that of the header, which is never cut.
    EXPECT_EQ(grid.cellToolTip(1, 3), dlhy);
    EXPECT_EQ(grid.cellToolTip(2, 3), QString());
    EXPECT_EQ(grid.cellToolTip(0, 3), QString());
    EXPECT_EQ(grid.textElideMode(), Qt::ElideRight);
    // A sort mark (five blanks and the arrow) keeps every width, also of a marker column
    // whose header is empty.
    std::vector<int> sirky;
    // The widths are recorded before any sort mark is set, so the loop below compares against an
    // unmarked grid.
    for (int col = 0; col < 4; ++col) sirky.push_back(grid.columnWidth(col));
    for (int col : {0, 1}) {
        // Column 0 has an empty header, so its text becomes just the five blanks; column 1 gets
        // them in front of its word. Neither the blanks nor the arrow may count towards the width.
        grid.setTextMatrix(0, col, QStringLiteral("     ") + grid.textMatrix(0, col));
        grid.setHeaderPicture(col, SortArrow::Up);
    }
    for (int col = 0; col < 4; ++col) EXPECT_EQ(grid.columnWidth(col), sirky[col]) << col;
    // A longer text still widens its column.
    grid.setTextMatrix(0, 1, QStringLiteral("     Uzamknutá tabuľka záznamov"));
    EXPECT_GT(grid.columnWidth(1), sirky[1]);
}

TEST(FlexGrid, SortsTextsInSlovakOrderStablyBothWays) {
    FlexGrid grid;
    fillList(grid, {{"1", "Hrad"},
                    {"2", "Chata"},
                    {"3", "Čaj"},
                    {"4", "cesta"},
                    {"5", "Auto"},
                    {"6", "hrad"},
                    {"7", ""}});
    // The second argument asks for ascending order, the third for comparing as numbers.
    grid.sortByColumn(3, true, false);
    // In Slovak č is a letter of its own after c, so Čaj follows cesta, and ch sorts after h, so
    // Chata comes last. The empty text comes first.
    EXPECT_EQ(column(grid, 3), (QStringList{"", "Auto", "cesta", "Čaj", "Hrad", "hrad", "Chata"}));
    // The ids tell apart names that compare equal: Hrad and hrad differ only in case, so id 1
    // stays ahead of id 6.
    EXPECT_EQ(column(grid, 2), (QStringList{"7", "5", "4", "3", "1", "6", "2"}))
        << "equal names keep their order";

    grid.sortByColumn(3, false, false);
    // Descending order is not the ascending list turned round. Reversing would put hrad before
    // Hrad, while a stable sort leaves the two as they stood.
    EXPECT_EQ(column(grid, 3), (QStringList{"Chata", "Hrad", "hrad", "Čaj", "cesta", "Auto", ""}));
}

TEST(FlexGrid, SortsAnIdColumnAsNumbers) {
    FlexGrid grid;
    fillList(grid, {{"10", "a"}, {"2", "b"}, {"", "c"}, {"1", "d"}, {"-3", "e"}});
    grid.sortByColumn(2, true, true);
    // Compared as texts, "10" would come before "2". An empty id ranks below every number, even
    // -3.
    EXPECT_EQ(column(grid, 2), (QStringList{"", "-3", "1", "2", "10"}));
    grid.sortByColumn(2, false, true);
    EXPECT_EQ(column(grid, 2), (QStringList{"10", "2", "1", "-3", ""}));
}

TEST(FlexGrid, MarkersColoursRowDataAndSelectionMoveWithTheirRows) {
    FlexGrid grid;
    fillList(grid, {{"1", "Chata"}, {"2", "Auto"}, {"3", "Byt"}});
    grid.setCellPicture(1, 1, RowMarker::Cross);
    // The last argument is the first column to grey, so column 0 of this row keeps its normal
    // colour.
    grid.setRowGrey(1, true, 1);
    grid.setCellPicture(3, 0, RowMarker::Pencil);
    grid.setCellBackColor(3, 3, QColor(0xE0, 0xE0, 0xE0));
    // Each row carries its id times 100, so the row data shows after the sort which row it came
    // from.
    for (int row = 1; row <= 3; ++row) grid.setRowData(row, grid.textMatrix(row, 2).toInt() * 100);
    grid.setCol(3);
    grid.setRow(1);

    // Id 1 moves from row 1 to row 3, id 2 from row 2 to row 1, and id 3 from row 3 to row 2.
    // Every mark set above is looked for at its row's new place.
    grid.sortByColumn(3, true, false);  // Auto, Byt, Chata
    EXPECT_EQ(column(grid, 2), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(grid.cellPicture(3, 1), RowMarker::Cross);
    EXPECT_FALSE(grid.isCellGrey(3, 0));
    EXPECT_TRUE(grid.isCellGrey(3, 1));
    EXPECT_TRUE(grid.isCellGrey(3, 3));
    EXPECT_FALSE(grid.isCellGrey(1, 3));
    EXPECT_EQ(grid.cellPicture(2, 0), RowMarker::Pencil);
    EXPECT_EQ(grid.cellBackColor(2, 3), QColor(0xE0, 0xE0, 0xE0));
    // The cross must also be gone from where it was: marks move with the row and are not copied.
    EXPECT_EQ(grid.cellPicture(1, 1), RowMarker::None);
    EXPECT_EQ(grid.rowData(1).toInt(), 200);
    EXPECT_EQ(grid.rowData(3).toInt(), 100);
    EXPECT_EQ(grid.row(), 3) << "the chosen row is still chosen";
    EXPECT_EQ(grid.col(), 3);

    // Grid row 3 is model row 2. The view takes its text colour from this role, so the grey has to
    // reach the model and not just isCellGrey.
    const QModelIndex grey = grid.model()->index(2, 3);
    EXPECT_EQ(grey.data(Qt::ForegroundRole).value<QColor>(), FlexGrid::greyText());
}

// A long list's markers are painted with redrawing off: the view hears of them once, not once
// per cell; with redrawing on, every change is announced at once.
TEST(FlexGrid, ChangesWhileNotRedrawnAreAnnouncedOnceAfterwards) {
    FlexGrid g;
    g.setData({"a", "b", "c"},
              {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"0", "0", "0"}});
    // Attached after setData, so signals from filling the grid are not counted.
    QSignalSpy spy(g.model(), &QAbstractItemModel::dataChanged);
    g.setRedraw(false);
    g.setCellPicture(2, 0, RowMarker::Pencil);
    g.setRowGrey(3, true, 1);
    g.setTextMatrix(2, 2, QStringLiteral("x"));
    g.setCellForeColor(2, 1, Qt::red);
    EXPECT_EQ(spy.count(), 0);
    g.setRedraw(true);
    // Must hold before going on, because the next lines read the first recorded signal.
    ASSERT_EQ(spy.count(), 1);
    const QModelIndex from = spy[0][0].toModelIndex(), to = spy[0][1].toModelIndex();
    // The one signal spans the smallest rectangle around all four changes. They touched grid rows
    // 2 and 3 and columns 0 to 2, which is (1,0) to (2,2) in model rows.
    EXPECT_EQ(std::pair(from.row(), from.column()), std::pair(1, 0));
    EXPECT_EQ(std::pair(to.row(), to.column()), std::pair(2, 2));
    // The values were stored at once; only their announcement waited.
    EXPECT_EQ(g.cellPicture(2, 0), RowMarker::Pencil);
    EXPECT_TRUE(g.isCellGrey(3, 2));
    EXPECT_EQ(g.textMatrix(2, 2), QStringLiteral("x"));

    // With redrawing on again, a single change gives a single signal straight away, the second in
    // total.
    g.setCellPicture(4, 0, RowMarker::Cross);
    EXPECT_EQ(spy.count(), 2);
    g.setRedraw(false);
    g.setRedraw(true);  // nothing changed meanwhile: nothing to announce
    EXPECT_EQ(spy.count(), 2);
}

TEST(FlexGrid, ClearEmptiesCellsButKeepsTheShape) {
    FlexGrid grid;
    fillList(grid, {{"1", "A"}, {"2", "B"}});
    grid.setColWidthTwips(2, 0);
    grid.setHeaderPicture(3, SortArrow::Up);
    grid.setCellPicture(1, 0, RowMarker::Envelope);
    grid.setRowGrey(2, true);
    grid.setRowData(1, 7);
    grid.clear();
    // The header's texts and pictures are emptied along with the cells, but the number of rows and
    // columns and the hidden column stay.
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(0, 3), QString());
    EXPECT_EQ(grid.textMatrix(2, 3), QString());
    EXPECT_EQ(grid.headerPicture(3), SortArrow::None);
    EXPECT_EQ(grid.cellPicture(1, 0), RowMarker::None);
    EXPECT_FALSE(grid.isCellGrey(2, 3));
    // Row data goes back to an invalid QVariant, which a caller can tell from a stored 0.
    EXPECT_FALSE(grid.rowData(1).isValid());
    EXPECT_TRUE(grid.isColumnHidden(2));
}

TEST(FlexGrid, TenThousandRowsFillAndSort) {
    std::vector<QStringList> rows;
    rows.reserve(10000);
    // Ids run down from 10000 to 1, the exact reverse of the filling order, so a row's first place
    // can be worked out from its id later. Names repeat every 997 rows, which gives many equal
    // names.
    for (int i = 0; i < 10000; ++i)
        rows.push_back({"", "", QString::number(10000 - i), QStringLiteral("Firma %1").arg(i % 997),
                        QStringLiteral("Obec %1").arg(i % 31), "1", "False", "Ulica"});
    FlexGrid grid;
    grid.resize(600, 400);
    grid.show();
    grid.setData({"", "", "IDPODN", "Obchodné meno", "Obec", "STAV", "VLASTNY", "Ulica"},
                 std::move(rows));
    // Every third row of the original order is marked; the marks travel with their rows.
    for (int row = 1; row < grid.rows(); row += 3) grid.setCellPicture(row, 1, RowMarker::Cross);
    // Lets the shown grid lay out and paint the marked list, so the sort that follows works on a
    // live view.
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.rows(), 10001);

    grid.sortByColumn(3, true, false);
    QCoreApplication::processEvents();
    // "Firma 10" before "Firma 2": text order, the equal names in their original order.
    EXPECT_EQ(grid.textMatrix(1, 3), QStringLiteral("Firma 0"));
    // "Firma 0" belongs to i = 0, 997, 1994 and so on. The first two have ids 10000 and 9003 and
    // must stay in that order.
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("10000"));
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("Firma 0"));
    EXPECT_EQ(grid.textMatrix(2, 2), QString::number(10000 - 997));
    // A plain comparison is enough here, since the names share their beginning and differ only in
    // digits. ASSERT stops at the first wrong pair instead of reporting thousands.
    for (int row = 2; row < grid.rows(); ++row)
        ASSERT_LE(QString::compare(grid.textMatrix(row - 1, 3), grid.textMatrix(row, 3)), 0) << row;

    grid.sortByColumn(2, true, true);
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.textMatrix(10000, 2), QStringLiteral("10000"));
    for (int row = 1; row < grid.rows(); ++row) {
        // Gives i, counted from 0. Rows 1, 4, 7 were marked, which is i = 0, 3, 6: id 9997 gives 3
        // and has a cross, id 9999 gives 1 and has none.
        const int original = 10000 - grid.textMatrix(row, 2).toInt();  // the row's place before
        ASSERT_EQ(grid.cellPicture(row, 1), original % 3 == 0 ? RowMarker::Cross : RowMarker::None)
            << row;
    }
}

TEST(FlexGrid, WithoutAHeaderRowRowZeroIsData) {
    FlexGrid grid;
    // Without a header row the shift by one disappears: setRows(3) makes three model rows, and
    // grid row and model row are the same number.
    grid.setFixedRows(0);
    grid.setRows(3);
    grid.setCols(2);
    grid.setTextMatrix(0, 1, "first");
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("first"));
    grid.setCellPicture(0, 0, RowMarker::Cross);
    grid.setRow(0);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(0, {}));
}

TEST(FlexGrid, MouseAndKeyboardReportRowsAndHeaderCells) {
    FlexGrid grid;
    fillList(grid, {{"1", "A"}, {"2", "B"}, {"3", "C"}});
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicked(&grid, &FlexGrid::rowClicked);
    QSignalSpy doubleClicked(&grid, &FlexGrid::rowDoubleClicked);
    QSignalSpy moved(&grid, &FlexGrid::currentRowChanged);
    QSignalSpy header(&grid, &FlexGrid::headerClicked);
    QSignalSpy enter(&grid, &FlexGrid::enterPressed);

    // Model row 1 is grid row 2; column 3 holds the name.
    const QPoint row2 = grid.visualRect(grid.model()->index(1, 3)).center();
    // The right button chooses the row as well as reporting it, so a handler for the click finds
    // row() already on the clicked row.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, row2);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    EXPECT_EQ(clicked[0][1].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(grid.row(), 2);

    QTest::keyClick(grid.viewport(), Qt::Key_Down);
    EXPECT_EQ(grid.row(), 3);
    ASSERT_FALSE(moved.isEmpty());
    // The click may have reported a move too, so only the last report is compared.
    EXPECT_EQ(moved.last()[0].toInt(), 3);
    // Enter reports the current row, which is 3 only because the Down key came before.
    QTest::keyClick(grid.viewport(), Qt::Key_Return);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter[0][0].toInt(), 3);

    // The point still lies on row 2, as nothing has scrolled or been sorted, although the current
    // row is now 3.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, row2);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, row2);
    ASSERT_FALSE(doubleClicked.isEmpty());
    EXPECT_EQ(doubleClicked.last()[0].toInt(), 2);

    QHeaderView* h = grid.horizontalHeader();
    const QPoint nameHeader(h->sectionViewportPosition(3) + 5, h->height() / 2);
    // A press and its release make one click and must give one report, not two.
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, nameHeader);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, nameHeader);
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header[0][0].toInt(), 3);
    EXPECT_EQ(header[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
}

// A grid that selects cells: the current cell alone is selected, by code and by any mouse
// button; in a hidden column nothing shows as chosen.
TEST(FlexGrid, CellSelectionSelectsTheCurrentCellOnly) {
    FlexGrid grid;
    fillList(grid, {{"1", "A"}, {"2", "B"}, {"3", "C"}});
    grid.setSelectionByRow(false);
    grid.setColWidthTwips(2, 0);
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Gives the selection in grid coordinates: model rows are shifted by one, columns are the
    // same.
    const auto vybrane = [&] {
        QList<QPair<int, int>> bunky;
        for (const QModelIndex& i : grid.selectionModel()->selectedIndexes())
            bunky.append({i.row() + 1, i.column()});
        return bunky;
    };
    grid.setCol(2);
    grid.setRow(1);
    // The selection model does hold the cell of hidden column 2; it stays out of sight only
    // because its column is hidden.
    EXPECT_EQ(vybrane(), (QList<QPair<int, int>>{{1, 2}}));
    grid.setCol(3);
    // Changing just the column moves the selection along the same row and drops the former cell.
    EXPECT_EQ(vybrane(), (QList<QPair<int, int>>{{1, 3}}));
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {},
                      grid.visualRect(grid.model()->index(2, 3)).center());
    EXPECT_EQ(vybrane(), (QList<QPair<int, int>>{{3, 3}}));
    EXPECT_EQ(grid.row(), 3);
}

TEST(FlexGrid, MarkerPicturesAreDrawn) {
    for (RowMarker m : {RowMarker::Pencil, RowMarker::Envelope, RowMarker::Cross})
        EXPECT_EQ(FlexGrid::markerPixmap(m).size(), QSize(16, 16));
    EXPECT_TRUE(FlexGrid::markerPixmap(RowMarker::None).isNull());
    // Pixmaps are turned into images because QImage can be compared by its pixels; the two arrows
    // must not look alike.
    EXPECT_FALSE(FlexGrid::sortArrowPixmap(SortArrow::Up).toImage() ==
                 FlexGrid::sortArrowPixmap(SortArrow::Down).toImage());
}

TEST(GridRoutines, VymazFlexLeavesTheHeaderRowAndOneBlankRow) {
    FlexGrid grid;
    fillList(grid, {{"1", "A"}, {"2", "B"}, {"3", "C"}});
    grid.setCellPicture(1, 1, RowMarker::Envelope);
    grid.setHeaderPicture(3, SortArrow::Down);
    // Shown first, so that the last check can tell whether the routine leaves the grid visible.
    grid.show();

    VymazFlex(&grid);
    // Four rows shrink to the header and one empty row, while the columns stay. The header keeps
    // its place but loses its texts and pictures.
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 4);
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(grid.textMatrix(0, col), QString());
        EXPECT_EQ(grid.textMatrix(1, col), QString());
    }
    EXPECT_EQ(grid.cellPicture(1, 1), RowMarker::None);
    EXPECT_EQ(grid.headerPicture(3), SortArrow::None);
    EXPECT_TRUE(grid.isVisible());
}

TEST(GridRoutines, ZrusZnackyTriedeniaStripsFiveBlanksAndEveryPicture) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"     Obec", "Obec"},
        {"Obec", "Obec"},
        {"    Ulica", "    Ulica"},  // four blanks are not the mark
        {"      IČO", " IČO"},       // only the mark goes
        {"     ", ""},
        {"", ""},
    };
    FlexGrid grid;
    grid.setCols(static_cast<int>(std::size(cases)));
    grid.setRows(3);
    for (int col = 0; col < grid.cols(); ++col) {
        grid.setTextMatrix(0, col, QString::fromUtf8(cases[col].before));
        // Even columns get the down arrow and odd ones the up arrow, so both kinds have to be
        // removed, also from columns without the five blanks.
        grid.setHeaderPicture(col, col % 2 ? SortArrow::Up : SortArrow::Down);
    }
    // Row 2 is chosen so that the final check sees the routine move the current row to 0. A caller
    // that needs its row afterwards has to remember it.
    grid.setRow(2);

    ZrusZnackyTriedenia(&grid);
    for (int col = 0; col < grid.cols(); ++col) {
        EXPECT_EQ(grid.textMatrix(0, col), QString::fromUtf8(cases[col].after)) << col;
        EXPECT_EQ(grid.headerPicture(col), SortArrow::None) << col;
    }
    EXPECT_EQ(grid.row(), 0);
}

TEST(FlexGrid, TopRowScrollsARowToTheTop) {
    FlexGrid grid;
    std::vector<QStringList> rows;
    for (int i = 1; i <= 200; ++i) rows.push_back({QString::number(i), QStringLiteral("x")});
    grid.setData({"ID", "Meno"}, std::move(rows));
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.topRow(), 1);
    const int current = grid.row();
    // 200 rows are far more than 200 pixels can show, so row 50 has enough rows below it to reach
    // the top.
    grid.setTopRow(50);
    EXPECT_EQ(grid.topRow(), 50);
    EXPECT_EQ(grid.row(), current) << "scrolling chooses no row";
}
