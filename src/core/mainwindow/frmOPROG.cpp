#include "core/mainwindow/frmOPROG.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/Globals.h"
#include "platform/ui/Controls.h"

using platform::ui::buttonRow;
using platform::ui::makeButton;

frmOPROG::frmOPROG(QWidget* parent) : Form(QStringLiteral("frmOPROG"), parent) {
    setWindowTitle(QStringLiteral("O programe"));
    setFixedDialog();

    auto* produkt = new QLabel(QStringLiteral("Ozar"), this);
    produkt->setObjectName(QStringLiteral("lblProdukt"));
    QFont font = produkt->font();
    font.setPointSize(24);
    font.setBold(true);
    produkt->setFont(font);

    auto* nazov = new QLabel(NazovApl, this);
    nazov->setObjectName(QStringLiteral("lblNazov"));
    nazov->setAlignment(Qt::AlignHCenter);

    auto* verzia = new QLabel(QStringLiteral("Verzia: 1.71"), this);
    verzia->setObjectName(QStringLiteral("lblVerzia"));
    verzia->setAlignment(Qt::AlignRight);

    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    connect(cmdZrusit, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(produkt);
    layout->addWidget(nazov);
    layout->addWidget(verzia);
    layout->addSpacing(12);
    layout->addLayout(buttonRow({cmdZrusit}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320);
}
