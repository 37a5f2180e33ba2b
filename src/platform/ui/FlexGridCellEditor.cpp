/*
 * Lays one of two shared editors, a line box or a drop-down list, over the grid's current cell and
 * writes its text back. The event filter turns the grid's keys into begin, which records the cell
 * in row_ and col_, fills the editor and shows it through place. Enter, arrows, a focus change or
 * a new current cell lead to commit, which hides the editor before it writes to the recorded cell.
 * Several of these can fire for one action, so commit returns at once when no editor is visible.
 */
#include "FlexGridCellEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "FlexGrid.h"

namespace platform::ui {

FlexGridCellEditor::FlexGridCellEditor(FlexGrid* grid) : QObject(grid), grid_(grid) {
    // Both editors are children of the viewport because visualRect, used in place, gives viewport
    // coordinates.
    line_ = new QLineEdit(grid->viewport());
    line_->setObjectName(grid->objectName() + QStringLiteral("_txtEdit"));
    line_->setFrame(false);
    line_->hide();
    line_->installEventFilter(this);
    list_ = new QComboBox(grid->viewport());
    list_->setObjectName(grid->objectName() + QStringLiteral("_cboEdit"));
    list_->setEditable(false);
    list_->hide();
    list_->installEventFilter(this);
    // activated fires only for a user's choice, even of the same entry, so begin can set the index
    // without committing. The grid takes the focus first, so that hiding the list does not pass it
    // to another control.
    connect(list_, qOverload<int>(&QComboBox::activated), this, [this] {
        grid_->setFocus(Qt::OtherFocusReason);
        commit();
    });
    grid->installEventFilter(this);
    // The grid already points at the new cell here; commit still writes to the old one, held in
    // row_ and col_.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { commit(); });
}

void FlexGridCellEditor::setRefusedCharacters(const QString& chars) {
    refused_ = chars;
    if (chars.isEmpty()) {
        line_->setValidator(nullptr);
        return;
    }
    // Escaping keeps characters such as ] or ^ literal inside the class: for ".:" the pattern is
    // [^\.\:]*, which accepts any text without those two.
    const QRegularExpression re(QStringLiteral("[^%1]*").arg(QRegularExpression::escape(chars)));
    line_->setValidator(new QRegularExpressionValidator(re, line_));
}

void FlexGridCellEditor::setMaxLength(int length) {
    line_->setMaxLength(length);
}

bool FlexGridCellEditor::isEditing() const {
    return activeEditor() != nullptr;
}

// Visibility is the only record of an open editor, so hiding one is what ends the edit.
QWidget* FlexGridCellEditor::activeEditor() const {
    if (line_->isVisible()) return line_;
    if (list_->isVisible()) return list_;
    return nullptr;
}

void FlexGridCellEditor::place(QWidget* editor) {
    // row_ counts the fixed rows and the model does not: with one fixed row, grid row 3 is model
    // row 2.
    const QModelIndex index = grid_->model()->index(row_ - grid_->fixedRows(), col_);
    editor->setGeometry(grid_->visualRect(index));
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

bool FlexGridCellEditor::begin(int keyCode) {
    if (!grid_ || !editable_) return false;
    // Must come before row_ and col_ change, or text still open would land in the new cell.
    commit();
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) return false;
    const int row = current.row() + grid_->fixedRows();
    const int col = current.column();
    const Kind kind = editable_(row, col);
    if (kind == Kind::None || (kind == Kind::ListBox && keyCode > 32)) return false;
    row_ = row;
    col_ = col;
    const QString old = grid_->textMatrix(row, col);
    if (kind == Kind::ListBox) {
        const QSignalBlocker quiet(list_);
        list_->clear();
        if (entries_) list_->addItems(entries_(row, col));
        // findText gives -1 for an unknown text, which leaves the list without a choice; commit
        // checks for that.
        list_->setCurrentIndex(list_->findText(old));
        place(list_);
        return true;
    }
    if (maxLength_) {
        const int max = maxLength_(row, col);
        line_->setMaxLength(max > 0 ? max : 32767);
    }
    QString start = old;
    if (keyCode > 32) {
        start = QString(QChar(keyCode));
        // setText bypasses the validator, so a refused first character is dropped here and the box
        // opens empty.
        if (refused_.contains(start)) start.clear();
    }
    line_->setText(start);
    line_->setCursorPosition(static_cast<int>(line_->text().size()));
    place(line_);
    return true;
}

void FlexGridCellEditor::commit() {
    QWidget* editor = activeEditor();
    if (!editor || committing_ || !grid_) return;
    // Hiding the editor moves the focus, and the events from that would call commit again; the
    // flag stops them.
    committing_ = true;
    // Without a choice currentText is empty and would wipe the cell.
    const bool bezVolby = editor == list_ && list_->currentIndex() < 0;
    const QString text = editor == line_ ? line_->text() : list_->currentText();
    editor->hide();
    const int row = row_;
    const int col = col_;
    // The grid may have lost rows or columns since begin.
    if (!bezVolby && row >= 0 && row < grid_->rows() && col >= 0 && col < grid_->cols()) {
        grid_->setTextMatrix(row, col, text);
        emit committed(row, col, text);
    }
    committing_ = false;
}

void FlexGridCellEditor::cancel() {
    if (QWidget* editor = activeEditor()) editor->hide();
}

void FlexGridCellEditor::moveAfterCommit(int delta) {
    // Copied first, since a slot on committed may begin another edit and change row_.
    const int row = row_;
    grid_->setFocus(Qt::OtherFocusReason);
    commit();
    const int target = row + delta;
    // With one fixed row and five rows in all, targets 1 to 4 pass; 0 and 5 leave the current row
    // alone.
    if (target >= grid_->fixedRows() && target < grid_->rows()) {
        grid_->setRow(target);
        grid_->selectionModel()->setCurrentIndex(
            grid_->model()->index(target - grid_->fixedRows(), col_),
            QItemSelectionModel::NoUpdate);
    }
}

bool FlexGridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_) {
        if (event->type() == QEvent::FocusIn) {
            commit();
        } else if (event->type() == QEvent::KeyPress && !isEditing()) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Alt+Down or F4 on a list cell opens its list with the entries dropped down.
            const bool dropDown =
                (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) ||
                (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier);
            // Code 32 opens either kind of editor; on a line box cell no list is visible, so the
            // box just opens with the cell's text.
            if (dropDown && begin(32)) {
                if (list_->isVisible()) list_->showPopup();
                return true;
            }
            const QString text = key->text();
            if (!text.isEmpty() && text[0].isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
                if (begin(text[0].unicode())) return true;
                // Typing on a list cell does nothing (no search through the grid either).
                const QModelIndex current = grid_->currentIndex();
                // begin refuses list cells and locked cells alike, so the kind is asked again:
                // only the list cell swallows the key.
                if (current.isValid() && editable_ &&
                    editable_(current.row() + grid_->fixedRows(), current.column()) ==
                        Kind::ListBox)
                    return true;
            }
        }
        return false;
    }
    if ((watched == line_ || watched == list_) && !committing_) {
        if (event->type() == QEvent::FocusOut) {
            // Dropping the list down hands the focus to its entries: the list stays open.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (watched == list_ && (reason == Qt::PopupFocusReason || list_->view()->isVisible()))
                return false;
            commit();
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Escape:
                    // Hidden before the grid gets the focus, because the grid's FocusIn commits
                    // whatever is still open.
                    cancel();
                    grid_->setFocus(Qt::OtherFocusReason);
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    grid_->setFocus(Qt::OtherFocusReason);
                    commit();
                    return true;
                case Qt::Key_Down:
                case Qt::Key_Up:
                    // In the list the arrows choose an entry (which commits it); Alt+Down
                    // drops the entries down.
                    if (watched == list_) return false;
                    moveAfterCommit(key->key() == Qt::Key_Down ? 1 : -1);
                    return true;
                default:
                    break;
            }
        }
    }
    return false;
}

}  // namespace platform::ui
