/*
 * Builds locked text boxes and moves text in and out of them, with qobject_cast telling the
 * single-line widget from the multi-line one.
 */
#include "lists/common/Panel.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zoznamy {

QWidget* PolePanela(QWidget* rodic, const QString& meno, bool viacRiadkov) {
    if (viacRiadkov) {
        auto* pole = new QPlainTextEdit(rodic);
        pole->setObjectName(meno);
        pole->setReadOnly(true);
        pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        LenNaCitanie(pole);
        return pole;
    }
    auto* pole = new QLineEdit(rodic);
    pole->setObjectName(meno);
    pole->setReadOnly(true);
    LenNaCitanie(pole);
    return pole;
}

void LenNaCitanie(QWidget* pole) {
    pole->setFocusPolicy(Qt::ClickFocus);
}

// A widget of another class is left unchanged without an error, and so is a null pointer, which
// qobject_cast passes on as null.
void NastavTextPola(QWidget* pole, const QString& text) {
    if (auto* riadok = qobject_cast<QLineEdit*>(pole))
        riadok->setText(text);
    else if (auto* viac = qobject_cast<QPlainTextEdit*>(pole))
        viac->setPlainText(text);
}

// A null pointer or another widget class also gives an empty string, so that result does not prove
// an empty box.
QString TextPola(const QWidget* pole) {
    if (auto* riadok = qobject_cast<const QLineEdit*>(pole)) return riadok->text();
    if (auto* viac = qobject_cast<const QPlainTextEdit*>(pole)) return viac->toPlainText();
    return QString();
}

}  // namespace zoznamy
