#pragma once

// Driving a window by the keyboard alone, as a clerk does.
#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace testing_support {

// Shows the window as the active one, so that its Alt letters reach its buttons.
inline bool Aktivuj(QWidget* okno) {
    okno->show();
    okno->raise();
    okno->activateWindow();
    return QTest::qWaitForWindowActive(okno);
}

// The object names of the controls that Tab reaches from the window's focus on, the first
// one included, until the round closes (at most `najviac`).
inline QStringList ZastaveniaTab(QWidget* okno, int najviac = 60) {
    QStringList mena;
    QWidget* prvy = okno->focusWidget();
    if (!prvy) return mena;
    QWidget* w = prvy;
    do {
        mena << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = okno->focusWidget();
    } while (w && w != prvy && mena.size() < najviac);
    return mena;
}

// Alt with a letter pressed in the window; true when `tlacidlo` was pressed by it. A button
// pressed by its letter is released a moment later: the wait is for that click.
inline bool AltPismeno(QWidget* okno, char pismeno, QAbstractButton* tlacidlo) {
    QSignalSpy stlacene(tlacidlo, &QAbstractButton::clicked);
    QWidget* ciel = okno->focusWidget() ? okno->focusWidget() : okno;
    QTest::keyClick(ciel, pismeno, Qt::AltModifier);
    if (!tlacidlo->isEnabled()) {
        QApplication::processEvents();
        return !stlacene.isEmpty();
    }
    return !stlacene.isEmpty() || stlacene.wait(5000);
}

}  // namespace testing_support
