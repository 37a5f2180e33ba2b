#pragma once

#include <QString>

class QWidget;

// The read-only boxes of the list windows' detail panels.
namespace zoznamy {

// A locked box named `meno`: one line, or several with a vertical scroll bar.
QWidget* PolePanela(QWidget* rodic, const QString& meno, bool viacRiadkov = false);
void NastavTextPola(QWidget* pole, const QString& text);
QString TextPola(const QWidget* pole);

}  // namespace zoznamy
