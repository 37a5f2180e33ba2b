#pragma once

#include <QString>

class QWidget;

// Context help: F1 opens the help at the page of the window the clerk works in.
namespace napoveda {

// The help page (an anchor in the help file) of a window by its name; "" for the beginning.
QString StranaOkna(const QString& menoOkna);
// The help at the page of `okno`; a window without a page of its own (a message, a progress
// window, the print preview) shows the page of the window that owns it.
void Zobraz(QWidget* okno);
// F1 anywhere in the program opens Zobraz for the active window; installed once.
void InstalujF1();

}  // namespace napoveda
