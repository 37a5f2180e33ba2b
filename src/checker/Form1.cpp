/*
 * Builds the checker's small fixed-size window and fills its list. A click on Command1_ asks
 * riadkyTestu for the result lines and appends them to List1_. otvorForm1 is the way in: it asks
 * the platform about another copy first and builds the window only if there is none.
 */
#include "Form1.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Kontrola.h"

namespace checker {

namespace {

// A twip is 1/1440 inch, so at 96 DPI 1815 twips become 121 pixels; the integer division drops any
// fraction.
int twipy(const QWidget* w, int twips) {
    return twips * w->logicalDpiX() / 1440;
}

}  // namespace

Form1::Form1(Platforma& platforma, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      platforma_(platforma) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Test DCOM a MDAC"));

    Command1_ = new QPushButton(QStringLiteral("Test"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setMinimumSize(twipy(this, 1815), twipy(this, 375));
    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));

    auto* horna = new QHBoxLayout;
    horna->addStretch();
    horna->addWidget(Command1_);
    horna->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twipy(this, 120), twipy(this, 120), twipy(this, 120),
                               twipy(this, 120));
    layout->addLayout(horna);
    layout->addWidget(List1_, 1);
    // A line longer than the list is wide wraps onto the next row: nothing scrolls sideways.
    List1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1_->setWordWrap(true);
    List1_->setTextElideMode(Qt::ElideNone);
    List1_->setResizeMode(QListView::Adjust);
    setFixedSize(twipy(this, 3930), twipy(this, 2355));

    connect(Command1_, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click() {
    // The list is never cleared: each click appends its lines under the earlier ones.
    for (const QString& riadok : riadkyTestu(platforma_)) {
        List1_->addItem(riadok);
        // All checks have finished before the first line is added; handling events here lets the
        // list repaint after each line.
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<Form1> otvorForm1(Platforma& platforma) {
    // With LinuxPlatforma this question also takes the lock, so it must come before the window.
    if (platforma.dalsiaKopiaBezi()) return nullptr;
    return std::make_unique<Form1>(platforma);
}

}  // namespace checker
