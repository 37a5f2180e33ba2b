#pragma once

#include <QString>

class QWidget;

// The read-only boxes of the list windows' detail panels.
namespace zoznamy {

// A locked box named `meno`: one line, or several with a vertical scroll bar; no Tab stop.
QWidget* PolePanela(QWidget* rodic, const QString& meno, bool viacRiadkov = false);
// A control that only shows (a box, a status check box): a click may reach it to copy its
// text, Tab passes it by.
void LenNaCitanie(QWidget* pole);
void NastavTextPola(QWidget* pole, const QString& text);
QString TextPola(const QWidget* pole);

}  // namespace zoznamy
