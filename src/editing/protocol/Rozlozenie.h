#pragma once

#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

// Control helpers shared by the detail windows.
namespace editing {

// A text with its first character upper-cased (accented letters included); other texts as
// they are.
QString VelkePrvePismeno(const QString& text);

// The first letter of the box becomes a capital whenever its text changes (typed or filled from
// the database); the caret stays where it was.
void VelkePismenoPriZmene(QLineEdit* box);
// A box of several lines takes at most `dlzka` characters of typing.
void ObmedzDlzku(QPlainTextEdit* box, int dlzka);
// A box takes at most `dlzka` characters of typing, while a longer value that the window writes
// into it (a stored fee) stays whole.
void ObmedzPisanie(QLineEdit* box, int dlzka);
// A read-only box on the light grey background (224, 224, 224).
void SedePozadie(QWidget* box);
// A box just wide enough for `znaky` digits.
void SirkaZnakov(QLineEdit* box, int znaky);
// The red bold label that counts the attempts at the table lock.
QLabel* VytvorLblPokus(QWidget* okno);
// Ctrl+Tab (with no other modifier) selects the next tab of `zalozky`, after the last the first;
// Ctrl+Shift+Tab does nothing. True when the key was one of them (and must not go further).
bool CtrlTab(const QKeyEvent* key, QTabWidget* zalozky);

}  // namespace editing
