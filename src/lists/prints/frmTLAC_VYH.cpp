/*
 * Shows the print options and turns the state of the controls into one TlacoveVolby value. Zobraz
 * creates the form, loads it so that onLoad resets the controls and volby_, and then waits in the
 * modal dialog. Only cmdTlac_Click stores a value with TlacZos true; closing in another way leaves
 * the defaults from onLoad, which mean no print. The order entries depend on the caller held in
 * zdroj_, and only the chosen position is passed on.
 */
#include "lists/prints/frmTLAC_VYH.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

using platform::ui::buttonRow;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;

frmTLAC_VYH::frmTLAC_VYH(ZdrojTlace zdroj, QWidget* parent)
    : Form(QStringLiteral("frmTLAC_VYH"), parent), zdroj_(zdroj) {
    setWindowTitle(QStringLiteral("Nastavenie tlače"));
    setFixedDialog();
    setCenteredOnScreen(true);

    auto* horny = new QGroupBox(this);
    txtZah = makeLineEdit(horny, QStringLiteral("txtZah"), 255);
    cboTried = new QComboBox(horny);
    cboTried->setObjectName(QStringLiteral("cboTried"));
    cboTried->setEditable(false);  // the user can only pick an entry
    chkCis = new QCheckBox(QStringLiteral("Číslovať strany"), horny);
    chkCis->setObjectName(QStringLiteral("chkCis"));
    auto* grid = new QGridLayout(horny);
    grid->addWidget(new QLabel(QStringLiteral("Záhlavie:"), horny), 0, 0);
    grid->addWidget(txtZah, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zotriediť podľa:"), horny), 1, 0);
    grid->addWidget(cboTried, 1, 1);
    grid->addWidget(chkCis, 2, 1);
    grid->setColumnStretch(1, 1);

    frPrehlad = new QGroupBox(QStringLiteral("Typ zostavy"), this);
    frPrehlad->setObjectName(QStringLiteral("frPrehlad"));
    // Both radio buttons have frPrehlad as parent, which makes them exclusive: checking one
    // unchecks the other.
    optPrehlad = new QRadioButton(QStringLiteral("Prehľad "), frPrehlad);
    optPrehlad->setObjectName(QStringLiteral("optPrehlad"));
    optDetail = new QRadioButton(QStringLiteral("Detailná zostava"), frPrehlad);
    optDetail->setObjectName(QStringLiteral("optDetail"));
    chkBold = new QCheckBox(QStringLiteral("Adresu prevádzky tučným písmom (Bold)"), frPrehlad);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    const auto poznamka = [this](const QString& text) {
        auto* label = new QLabel(text, frPrehlad);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        return label;
    };
    auto* typ = new QGridLayout(frPrehlad);
    typ->addWidget(optPrehlad, 0, 0, Qt::AlignTop);
    typ->addWidget(
        poznamka(QStringLiteral("(adresa prevádzky, IČO a obchodné meno podn. subjektu)")), 0, 1);
    typ->addWidget(optDetail, 1, 0, Qt::AlignTop);
    typ->addWidget(poznamka(QStringLiteral("(adresa  a názov prevádzky, predmety činností, IČO, "
                                           "obchodné meno a adresa podnikateľského subjektu)")),
                   1, 1);
    typ->addWidget(chkBold, 2, 0, 1, 2);
    typ->setColumnStretch(1, 1);

    cmdTlac = makeButton(this, QStringLiteral("cmdTlac"), QStringLiteral("Tlač"));
    cmdTlac->setDefault(true);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Ukončiť"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(horny);
    layout->addWidget(frPrehlad);
    layout->addLayout(buttonRow({cmdTlac, cmdZrusit}));
    setMinimumWidth(platform::ui::twipsToPixels(6330));

    connect(cmdTlac, &QPushButton::clicked, this, [this] { cmdTlac_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });
}

bool frmTLAC_VYH::onLoad() {
    volby_ = TlacoveVolby{};
    txtZah->clear();
    // Emptied first, because addItems appends and a repeated load would otherwise double the
    // entries.
    cboTried->clear();
    cboTried->addItems(tlac::PolozkyTriedenia(zdroj_));
    cboTried->setCurrentIndex(tlac::PredvolenaPoloha(zdroj_));
    chkCis->setChecked(true);
    optPrehlad->setChecked(true);
    chkBold->setChecked(false);
    // The report type concerns the overview only. The group is hidden before adjustSize so that
    // the dialog is sized without it.
    frPrehlad->setVisible(zdroj_ == ZdrojTlace::Prehlad);
    adjustSize();
    return true;
}

void frmTLAC_VYH::cmdTlac_Click() {
    TlacoveVolby volby;
    volby.Cis = chkCis->isChecked();
    volby.Zahlavie = txtZah->text();
    // With no entry selected this is -1, which Zoradenie treats as out of range and so as no
    // order.
    volby.Triedenie = cboTried->currentIndex();
    // For the entity list Bold and TypZos keep their defaults, false and 1, and the hidden
    // controls are not read.
    if (zdroj_ == ZdrojTlace::Prehlad) {
        volby.Bold = chkBold->isChecked();
        volby.TypZos = optDetail->isChecked() ? 2 : 1;
    }
    volby.TlacZos = true;
    // Stored before unload, because Zobraz reads the value as soon as the modal dialog has ended.
    volby_ = volby;
    unload();
}

TlacoveVolby frmTLAC_VYH::Zobraz(ZdrojTlace zdroj) {
    // A QPointer turns null if closing destroys the form. The return below then gives default
    // choices, with TlacZos false, instead of reading a deleted object.
    QPointer<frmTLAC_VYH> dialog = new frmTLAC_VYH(zdroj);
    if (!dialog->load()) {
        dialog->unload();
        return {};
    }
    dialog->showModal(nullptr);
    return dialog ? dialog->Volby() : TlacoveVolby{};
}
