#pragma once

class QWidget;

// Button states of the list windows by mode and the logged-in right. Modes: 1 no row chosen,
// 2 a row chosen, 3 busy (a child window is open or an operation runs); any other mode changes
// nothing. Buttons are found by objectName on the window passed; the changing buttons
// (insert, edit, delete) stay disabled for the right "C".

// The eight list buttons of the entity register window.
void PovolTlacidlaTab(int rezim, QWidget* okno);
// The four child-list buttons of a detail window, element `index` of their arrays
// (objectName "cmdVlozit_1" for index 1).
void PovolTlacidlaDet(int rezim, int index, QWidget* okno);
// The three buttons of the decision kinds window.
void PovolTlacidlaCis(int rezim, QWidget* okno);
