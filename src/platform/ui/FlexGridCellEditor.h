#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace platform::ui {

class FlexGrid;

// Edits the cells of one FlexGrid in place: a borderless line box, or a drop-down list, laid
// exactly over the cell being edited.
//  - begin(key): a printable key (code above 32) starts the line box with that character alone
//    (the old text is replaced when the edit is committed); a blank or any control key starts it
//    with the cell's text and the caret at its end. The list box opens only by a click or a blank,
//    on the entry equal to the cell's text (none when there is no such entry); left without a
//    choice, the cell keeps its text. Choosing an entry commits it at once.
//  - Esc hides the editor without committing and gives the grid the focus; Enter gives the grid
//    the focus, which commits; in the line box Up and Down commit, then move the grid's current
//    row by one unless it is the first or last row (the editor is not reopened there). In the
//    list box Up and Down choose the entry before or after (which commits it), and Alt+Down, F4
//    or a click drop the entries down; Alt+Down or F4 on a list cell of the grid opens the list
//    dropped down.
//  - commit(): the editor's text becomes the cell's; it runs when the editor loses the focus, when
//    the grid gets the focus and when the grid's current cell changes.
// Which cells may be edited, and with which editor, is the caller's: setEditable decides.
class FlexGridCellEditor : public QObject {
    Q_OBJECT
public:
    enum class Kind { None, LineBox, ListBox };

    explicit FlexGridCellEditor(FlexGrid* grid);

    // For a cell (row, col): which editor, and for a list box its entries.
    void setEditable(std::function<Kind(int row, int col)> editable) {
        editable_ = std::move(editable);
    }
    void setListEntries(std::function<QStringList(int row, int col)> entries) {
        entries_ = std::move(entries);
    }
    // Characters that can never be typed or pasted into the line box (format separators).
    void setRefusedCharacters(const QString& chars);
    void setMaxLength(int length);
    // A maximum length per cell (0: the line box's default); overrides setMaxLength.
    void setMaxLengthFor(std::function<int(int row, int col)> maxLength) {
        maxLength_ = std::move(maxLength);
    }

    // Opens the editor on the grid's current cell as if the key with this character code had
    // been typed. False when the cell is not editable.
    bool begin(int keyCode);
    // Like a typed blank.
    bool beginWithCurrentText() { return begin(32); }
    void commit();
    void cancel();

    bool isEditing() const;
    int editedRow() const { return row_; }
    int editedCol() const { return col_; }
    QLineEdit* lineBox() const { return line_; }
    QComboBox* listBox() const { return list_; }

signals:
    // After a commit changed or kept the cell's text.
    void committed(int row, int col, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* activeEditor() const;
    void place(QWidget* editor);
    void moveAfterCommit(int delta);

    QPointer<FlexGrid> grid_;
    QLineEdit* line_ = nullptr;
    QComboBox* list_ = nullptr;
    std::function<Kind(int, int)> editable_;
    std::function<QStringList(int, int)> entries_;
    std::function<int(int, int)> maxLength_;
    QString refused_;
    int row_ = -1;
    int col_ = -1;
    bool committing_ = false;
};

}  // namespace platform::ui
