#pragma once

// Driving a window by the keyboard alone, as a clerk does.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/ui/Form.h"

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

// One press or release of a key, as the window system reports it.
struct Klaves {
    QEvent::Type typ;
    int kod;
    Qt::KeyboardModifiers modifikatory;
    QString text;
};

// The presses and releases of Alt with a letter.
inline QList<Klaves> AltPismenoKlavesy(char pismeno) {
    const int kod = Qt::Key_A + (QChar::fromLatin1(pismeno).toLower().toLatin1() - 'a');
    const QString text(QChar::fromLatin1(pismeno).toLower());
    return {{QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {}},
            {QEvent::KeyPress, kod, Qt::AltModifier, text},
            {QEvent::KeyRelease, kod, Qt::AltModifier, text},
            {QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {}}};
}

// The presses and releases that type `text` (letters, digits, '-' and blanks); a capital with
// Shift.
inline QList<Klaves> TextKlavesy(const QString& text) {
    QList<Klaves> klavesy;
    for (const QChar c : text) {
        const char a = c.toLower().toLatin1();
        int kod = Qt::Key_unknown;
        if (a >= 'a' && a <= 'z')
            kod = Qt::Key_A + (a - 'a');
        else if (a >= '0' && a <= '9')
            kod = Qt::Key_0 + (a - '0');
        else if (a == '-')
            kod = Qt::Key_Minus;
        else if (a == ' ')
            kod = Qt::Key_Space;
        const bool shift = c.isUpper();
        const Qt::KeyboardModifiers mod = shift ? Qt::ShiftModifier : Qt::NoModifier;
        if (shift) klavesy.append({QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, {}});
        klavesy.append({QEvent::KeyPress, kod, mod, QString(c)});
        klavesy.append({QEvent::KeyRelease, kod, mod, QString(c)});
        if (shift) klavesy.append({QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, {}});
    }
    return klavesy;
}

inline QList<Klaves> KlavesKlavesy(Qt::Key kod, const QString& text = QString()) {
    return {{QEvent::KeyPress, kod, Qt::NoModifier, text},
            {QEvent::KeyRelease, kod, Qt::NoModifier, text}};
}

// A fast typist: every press and release is queued now, as the window system queues what is
// typed while the program works, and goes out when the event loop reaches it, to the window
// that has the keyboard at that moment (where the window system sends it): no key waits for the
// window that the first keys open.
inline void ZaradKlavesy(const QList<Klaves>& klavesy) {
    for (const Klaves& k : klavesy) {
        QMetaObject::invokeMethod(
            qApp,
            [k] {
                if (QWindow* okno = QGuiApplication::focusWindow())
                    qt_handleKeyEvent(okno, k.typ, k.kod, k.modifikatory, k.text);
            },
            Qt::QueuedConnection);
    }
}

// The text of the focused box of the window `meno` once it holds `dlzka` characters; what it holds
// when the events bring no more (a window that is not open: "").
inline QString NapisaneDoOkna(const QString& meno, qsizetype dlzka) {
    QString text;
    (void)QTest::qWaitFor([&] {
        QWidget* okno = platform::ui::FormRegistry::find(meno);
        auto* box = okno ? qobject_cast<QLineEdit*>(okno->focusWidget()) : nullptr;
        text = box ? box->text() : QString();
        return text.size() >= dlzka;
    });
    return text;
}

}  // namespace testing_support
