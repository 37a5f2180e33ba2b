#pragma once

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform::ui {

// The controls every window builds the same way; name is the control's objectName.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text);

// maxLength 0 keeps the default limit; otherwise the box is wide enough to show that many
// characters (up to 40) at its font. password hides the typed characters.
QLineEdit* makeLineEdit(QWidget* parent, const QString& name, int maxLength = 0,
                        bool password = false);

// The row of command buttons under a window's content, pushed to the right.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);

}  // namespace platform::ui
