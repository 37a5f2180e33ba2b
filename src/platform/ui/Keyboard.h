#pragma once

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QMenu;
class QObject;
class QTabWidget;
class QWidget;

// What every window shares for working by the keyboard alone: Alt letters, the tab order, the
// opening focus and a key preview.
namespace platform::ui {

// --- Alt letters: an "&" before a letter of a caption (the visible text stays the same). ---

// The Alt letter of a caption, lower case; a null QChar when it has none ("&&" is a plain "&").
QChar mnemonicOf(const QString& caption);
// The caption with an Alt letter that is not in `taken` (lower case): its first letter, else the
// first letter of a later word, else any later letter; the letters a to z and the digits first,
// as their keys exist on every keyboard layout, an accented letter (a key of the Slovak layout)
// only when none of them is free ("ŽO OÚ" twice in one window). A caption that has a letter
// already, or for which no letter is free, comes back unchanged.
QString withMnemonic(const QString& caption, const QSet<QChar>& taken);
// The caption without its Alt letter: what the user reads.
QString plainCaption(const QString& caption);

// Gives every push button of the window that has no Alt letter a free one, then every check box
// and option button the clerk sets, then every tab caption; letters written into captions are
// kept. Each kind is taken in the window's tab order, so the first ones get their first letters.
void assignMnemonics(QWidget* window);
// Keeps `letters` (lower case) out of what assignMnemonics gives: the letters of captions a
// button takes later ("Ukončiť" with Alt+K in place of "Zrušiť").
void reserveMnemonics(QWidget* window, const QString& letters);
// The same for the items of one menu: each letter unique within the menu.
void assignMnemonics(QMenu* menu);
// A caption changed while the window is open ("Zrušiť" becomes "Ukončiť"): the button keeps an
// Alt letter that no other button of its window uses.
void setCaption(QAbstractButton* button, const QString& text);
// From now on Alt with a button's letter clicks the button at once. Qt shows the button pressed
// for a tenth of a second first and clicks afterwards: the keys typed meanwhile would reach the
// window that was open before the one the button opens. Once per application; repeated calls do
// nothing.
void clickAltLettersAtOnce();
// Buttons, check boxes, option buttons and tabs without an Alt letter and letters used twice,
// one line each; empty when all is well.
QStringList mnemonicProblems(QWidget* window);
QStringList mnemonicProblems(QMenu* menu);

// --- Tab order and the opening focus. ---

// The controls inside `container` in the order its layouts place them: a box layout in its
// order, a grid row by row and left to right in each row, a tab widget's tab bar and then each
// page; a widget holding a layout of its own (a frame, a panel) is opened in place.
QList<QWidget*> layoutOrder(QWidget* container);
// The tab stop that Tab (forward) or Shift+Tab reaches from `from` in layoutOrder(window), round
// the end to the beginning; nullptr when `from` is no control of the layouts or nothing else
// takes the focus. A control inside a listed one (the box of a combo) counts as that one.
QWidget* nextTabStop(QWidget* window, QWidget* from, bool forward);
// True for a control that takes typing now: an editable line, text, spin or combo box.
bool isEditableBox(const QWidget* widget);
// True when Tab would stop at the widget now (enabled, shown within its window, a tab stop; of a
// group of options only the chosen one).
bool isTabStop(const QWidget* widget);
// The control the focus goes to when the container shows: its first editable box, else its
// first push button, else its first tab stop; nullptr when nothing takes the focus.
QWidget* firstFocus(QWidget* container);
// Puts the focus on firstFocus(container); false when nothing takes it.
bool focusFirst(QWidget* container);
// After a window changed its mode: the focus on a control that no longer takes it (disabled, out
// of the Tab order, a box that became read-only) goes to firstFocus(window), where the window in
// that mode would open.
void keepFocusUsable(QWidget* window);
// Shows page `index` of `tabs` (Ctrl+Tab) and puts the focus into the page's first box. A page
// with nothing to type in keeps the focus where it was, unless that went out of sight with the
// page left: then the tab bar takes it.
void showTabPage(QTabWidget* tabs, int index);

// --- Key preview. ---

// Every key pressed in any control of the window reaches `handler` first; a true result keeps
// the key from the control. The preview ends with the returned object (a child of the window).
QObject* installKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler);

}  // namespace platform::ui
