/*
 * Builds preset Qt controls and returns plain pointers: a button or edit belongs to the parent
 * passed in, a row to whatever layout or widget later takes it.
 */
#include "Controls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace platform::ui {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QLineEdit* makeLineEdit(QWidget* parent, const QString& name, int maxLength, bool password) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        // Wide enough to show what it takes (up to a line's worth) at the font in use.
        const int letters = std::min(maxLength, 40);
        const QFontMetrics metrics = edit->fontMetrics();
        // For maxLength 100 this is 40 x's plus two average characters and 8 pixels; being a
        // minimum, it still lets a layout stretch the box.
        edit->setMinimumWidth(metrics.horizontalAdvance(QString(letters, QLatin1Char('x'))) +
                              metrics.averageCharWidth() * 2 + 8);
    }
    if (password) {
        // Every typed character shows as "*".
        edit->setEchoMode(QLineEdit::Password);
        // 42 is the code of "*"; the echo mode alone would show the style's own mask character.
        edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    return edit;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    // Added first, so the spare width gathers left of the buttons.
    row->addStretch();
    for (QWidget* button : buttons) row->addWidget(button);
    return row;
}

}  // namespace platform::ui
