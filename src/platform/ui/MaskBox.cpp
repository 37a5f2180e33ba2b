#include "MaskBox.h"

#include <QSignalBlocker>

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
