/*
 * Builds the small about window: product name, program title, version and one button that closes
 * it. The constructor does all the work and reads NazovApl once, so the title must be set before
 * the window is built. The size is fixed last, because sizeHint() counts only what the layout
 * already holds.
 */
#include "core/mainwindow/frmOPROG.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

using platform::ui::buttonRow;
using platform::ui::makeButton;

frmOPROG::frmOPROG(QWidget* parent) : Form(QStringLiteral("frmOPROG"), parent) {
    setWindowTitle(QStringLiteral("O programe"));
    setFixedDialog();

    auto* produkt = new QLabel(QStringLiteral("Ozar"), this);
    produkt->setObjectName(QStringLiteral("lblProdukt"));
    produkt->setAlignment(Qt::AlignHCenter);
    QFont font = produkt->font();
    font.setPointSize(24);
    font.setBold(true);
    produkt->setFont(font);

    // The program's title; where it is the product name itself, once is enough.
    auto* nazov = new QLabel(NazovApl, this);
    nazov->setObjectName(QStringLiteral("lblNazov"));
    nazov->setAlignment(Qt::AlignHCenter);
    // A hidden label takes no room in the layout, so no gap is left when both texts are equal.
    nazov->setVisible(NazovApl != produkt->text());

    auto* verzia = new QLabel(QStringLiteral("Verzia: 1.71"), this);
    verzia->setObjectName(QStringLiteral("lblVerzia"));
    verzia->setAlignment(Qt::AlignRight);

    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    // Uses the ordinary close of the widget; there is nothing to save or undo.
    connect(cmdZrusit, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->addWidget(produkt);
    layout->addWidget(nazov);
    layout->addSpacing(12);
    layout->addWidget(verzia);
    layout->addSpacing(12);
    layout->addLayout(buttonRow({cmdZrusit}));
    // Wide enough for its texts at any font; never the bare minimum of its labels.
    setFixedSize(sizeHint().expandedTo(platform::ui::twipsToSize(4500, 0)));
}
