#pragma once

#include <QLineEdit>

namespace platform::ui {

// A box with an input mask whose text keeps the prompts: an untouched date box reads "__-__-____",
// a partly filled one "12-__-2003". Every position is optional, so any part may be left empty.
// Typing a separator of the mask (":" in a time, "-" in a date) ends the part being typed: its
// digits move to the right with leading zeros and the caret goes past the separator, so "8:30"
// gives "08:30".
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The separator `sep` typed at the caret; false when the mask has no such place there.
    bool endPart(QChar sep);

    QString mask_;
};

}  // namespace platform::ui
