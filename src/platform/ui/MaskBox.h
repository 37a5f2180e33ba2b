#pragma once

#include <QLineEdit>

namespace platform::ui {

// A box with an input mask whose text keeps the prompts: an untouched date box reads "__-__-____",
// a partly filled one "12-__-2003". Every position is optional, so any part may be left empty.
class MaskBox : public QLineEdit {
    Q_OBJECT
public:
    // mask: "#" a digit, any other character a literal.
    explicit MaskBox(const QString& mask, QWidget* parent = nullptr);

    static MaskBox* date(QWidget* parent = nullptr);  // "##-##-####"
    static MaskBox* time(QWidget* parent = nullptr);  // "##:##"

    static constexpr QChar kPrompt = QLatin1Char('_');

    const QString& mask() const { return mask_; }
    // The text with its literals and prompts.
    QString maskedText() const { return displayText(); }
    // Writes position by position through the mask: a digit at a digit position is kept, a
    // prompt or any other character leaves the position empty.
    void setMaskedText(const QString& text);
    // The text of the untouched box ("__:__").
    QString emptyText() const;
    bool isEmptyMask() const { return maskedText() == emptyText(); }

private:
    QString mask_;
};

}  // namespace platform::ui
