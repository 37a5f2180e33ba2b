#include "MaskBox.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace platform::ui {

namespace {

// "##-##-####" -> "99-99-9999;_": 9 is an optional digit, so prompts may stay anywhere.
QString qtInputMask(const QString& mask) {
    QString result;
    for (QChar c : mask) {
        if (c == QLatin1Char('#')) {
            result += QLatin1Char('9');
        } else {
            if (QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;").contains(c))
                result += QLatin1Char('\\');
            result += c;
        }
    }
    return result + QLatin1Char(';') + MaskBox::kPrompt;
}

}  // namespace

MaskBox::MaskBox(const QString& mask, QWidget* parent) : QLineEdit(parent), mask_(mask) {
    setInputMask(qtInputMask(mask));
}

MaskBox* MaskBox::date(QWidget* parent) {
    return new MaskBox(QStringLiteral("##-##-####"), parent);
}

MaskBox* MaskBox::time(QWidget* parent) {
    return new MaskBox(QStringLiteral("##:##"), parent);
}

QString MaskBox::emptyText() const {
    QString text = mask_;
    text.replace(QLatin1Char('#'), kPrompt);
    return text;
}

void MaskBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && !isReadOnly() && typed.size() == 1 && typed[0] != QLatin1Char('#') &&
        mask_.contains(typed[0])) {
        // A separator never goes in as a character: it ends the part or is ignored.
        endPart(typed[0]);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool MaskBox::endPart(QChar sep) {
    const int caret = cursorPosition();
    // Just past this separator already (the box skips it after a full part): nothing to do.
    if (caret > 0 && mask_[caret - 1] == sep) return true;
    int end = caret;
    while (end < mask_.size() && mask_[end] == QLatin1Char('#')) ++end;
    if (end >= mask_.size() || mask_[end] != sep) return false;
    int start = std::min(caret, end);
    while (start > 0 && mask_[start - 1] == QLatin1Char('#')) --start;
    const QString shown = maskedText();
    QString digits;
    for (int i = start; i < end && i < shown.size(); ++i)
        if (shown[i].isDigit()) digits += shown[i];
    if (!digits.isEmpty()) {
        QString text = shown;
        text.replace(start, end - start, digits.rightJustified(end - start, QLatin1Char('0')));
        setMaskedText(text);
    }
    setCursorPosition(end + 1);
    return true;
}

void MaskBox::setMaskedText(const QString& value) {
    const QString before = maskedText();
    {
        // QLineEdit::setText drops the empty positions and shifts the digits left, so the
        // digits are put in one at a time at their own places.
        const QSignalBlocker blocker(this);
        const int cursor = cursorPosition();
        QLineEdit::setText(QString());
        for (int i = 0; i < mask_.size() && i < value.size(); ++i) {
            if (mask_[i] == QLatin1Char('#') && value[i] >= QLatin1Char('0') &&
                value[i] <= QLatin1Char('9')) {
                setCursorPosition(i);
                insert(QString(value[i]));
            }
        }
        setCursorPosition(std::min(cursor, static_cast<int>(mask_.size())));
    }
    if (maskedText() != before) emit textChanged(text());
}

}  // namespace platform::ui
