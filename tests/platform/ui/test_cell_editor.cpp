#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridCellEditor.h"

using namespace platform::ui;

namespace {

// A layout-like grid: a heading row, a name column (not editable), a list column and a text
// column.
struct Mriezka {
    Mriezka() {
        grid.setData(
            {"", "Položka", "Písmo", "Text"},
            {{"", "A", "Tučné", "prvý"}, {"", "B", "Iné", "druhý"}, {"", "C", "", "tretí"}});
        grid.setFixedCols(1);
        editor.setEditable([](int, int col) {
            if (col == 2) return FlexGridCellEditor::Kind::ListBox;
            if (col == 3) return FlexGridCellEditor::Kind::LineBox;
            return FlexGridCellEditor::Kind::None;
        });
        editor.setListEntries([](int, int) { return QStringList{"Normálne", "Tučné"}; });
        editor.setRefusedCharacters("|^");
        grid.resize(400, 200);
        grid.show();
    }
    void klikni(int row, int col) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row - 1, col)).center());
        editor.beginWithCurrentText();
    }
    FlexGrid grid;
    FlexGridCellEditor editor{&grid};
};

}  // namespace

TEST(FlexGridCellEditor, LineBoxKeys) {
    Mriezka m;
    QLineEdit* box = m.editor.lineBox();
    // A click edits the old text; Esc keeps it.
    m.klikni(1, 3);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "prvý");
    QTest::keyClicks(box, "x");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(m.grid.textMatrix(1, 3), "prvý");
    // A typed letter replaces; the separators never get in; Up on the first row stays there.
    QTest::keyClick(&m.grid, 'z');
    ASSERT_TRUE(box->isVisible());
    QTest::keyClicks(box, "a|b^c");
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(m.grid.textMatrix(1, 3), "zabc");
    EXPECT_EQ(m.grid.row(), 1);
    // Down commits and moves one row, without opening the editor there.
    m.klikni(1, 3);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "!");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(m.grid.textMatrix(1, 3), "zabc!");
    EXPECT_EQ(m.grid.row(), 2);
    EXPECT_FALSE(box->isVisible());
    // The name column does not edit.
    m.klikni(2, 1);
    EXPECT_FALSE(m.editor.isEditing());
}

TEST(FlexGridCellEditor, ListBoxKeepsTheTextWithoutAChoice) {
    Mriezka m;
    QComboBox* list = m.editor.listBox();
    QSignalSpy commits(&m.editor, &FlexGridCellEditor::committed);
    // A text that is no entry: the list opens without a choice and the cell keeps its text.
    m.klikni(2, 2);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentIndex(), -1);
    m.editor.commit();
    EXPECT_EQ(m.grid.textMatrix(2, 2), "Iné");
    EXPECT_EQ(commits.count(), 0);
    // Choosing an entry commits it at once.
    m.klikni(1, 2);
    EXPECT_EQ(list->currentText(), "Tučné");
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(m.grid.textMatrix(1, 2), "Normálne");
    EXPECT_EQ(commits.count(), 1);
    // Typing on a list cell does nothing.
    QTest::keyClick(&m.grid, 'x');
    EXPECT_FALSE(m.editor.isEditing());
}

// The list cells by mouse and by arrow keys: a click on the open list drops its entries down and
// keeps it open; in the dropped-down list the arrows move and Enter chooses; in the closed list
// Up and Down choose the next entry at once; Alt+Down or F4 on the grid's cell opens the list
// dropped down.
TEST(FlexGridCellEditor, ListBoxByMouseAndArrows) {
    Mriezka m;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.grid));
    QComboBox* list = m.editor.listBox();
    m.klikni(1, 2);
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(list, Qt::LeftButton);
    ASSERT_TRUE(list->view()->isVisible()) << "the entries show";
    EXPECT_TRUE(list->isVisible());
    QWidget* zoznam = list->view();
    QTest::keyClick(zoznam, Qt::Key_Up);
    QTest::keyClick(zoznam, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(m.grid.textMatrix(1, 2), "Normálne");

    // Closed: Down chooses the next entry and commits it; the grid stays on its row.
    m.klikni(3, 2);
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(m.grid.textMatrix(3, 2), "Normálne");
    EXPECT_EQ(m.grid.row(), 3);
    m.klikni(3, 2);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(m.grid.textMatrix(3, 2), "Tučné");

    // From the grid: Alt+Down drops the list of the current cell down; Esc leaves it unchanged.
    m.grid.setFocus();
    QTest::keyClick(&m.grid, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    EXPECT_FALSE(list->view()->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(m.grid.textMatrix(3, 2), "Tučné");
}

// The editor filters the grid's events: it must be gone before the grid stops being a FlexGrid,
// or the events of the grid's own destruction reach it (closing the designer while editing).
TEST(FlexGridCellEditor, GoesBeforeTheGridIsHalfDestroyed) {
    auto* grid = new FlexGrid;
    grid->setData({"", "Text"}, {{"", "prvý"}});
    auto* editor = new FlexGridCellEditor(grid);
    editor->setEditable([](int, int) { return FlexGridCellEditor::Kind::LineBox; });
    grid->resize(200, 100);
    grid->show();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    editor->beginWithCurrentText();
    ASSERT_TRUE(editor->lineBox()->isVisible());
    bool gridStillWhole = false;
    QObject::connect(editor, &QObject::destroyed, [&] {
        gridStillWhole = dynamic_cast<FlexGrid*>(static_cast<QObject*>(grid)) != nullptr;
    });
    delete grid;
    EXPECT_TRUE(gridStillWhole);
}
