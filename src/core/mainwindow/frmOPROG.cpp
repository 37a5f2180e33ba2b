#include "core/mainwindow/frmOPROG.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/Globals.h"

frmOPROG::frmOPROG(QWidget* parent) : Form(QStringLiteral("frmOPROG"), parent) {
    setWindowTitle(QStringLiteral("O programe"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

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

    cmdZrusit = new QPushButton(QStringLiteral("Zrušiť"), this);
    cmdZrusit->setObjectName(QStringLiteral("cmdZrusit"));
    connect(cmdZrusit, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdZrusit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(produkt);
    layout->addWidget(nazov);
    layout->addWidget(verzia);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320);
}
