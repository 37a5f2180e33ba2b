/*
 * Lets the logged-in user replace their own password. Loading the window only fills in the name
 * and empties the password boxes; the database is first touched on saving. The save then runs in a
 * fixed order: read the account, check the old password against the stored hash, compare the two
 * new entries, hash, write, close. A failed check or a thrown error skips the remaining steps, so
 * the window stays open and the stored hash is unchanged.
 */
#include "core/users/frmMENOaHESLO.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/Globals.h"
#include "core/services/Heslo.h"
#include "core/services/Sluzby.h"
#include "core/users/Pouzivatelia.h"
#include "platform/db/AppError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"

using platform::ui::buttonRow;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::msgBox;
using platform::ui::MsgIcon;

frmMENOaHESLO::frmMENOaHESLO(QWidget* parent) : Form(QStringLiteral("frmMENOaHESLO"), parent) {
    setWindowTitle(QStringLiteral("Nastavenie"));
    setFixedDialog();
    setCenteredOnScreen(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("frUdaje"));
    txtMeno = makeLineEdit(frame, QStringLiteral("txtMeno"), pouzivatelia::MaxDlzkaMena);
    // Display only: the save looks the account up by PouzMeno, not by what this box holds.
    txtMeno->setEnabled(false);
    const auto heslovyBox = [frame](const QString& name) {
        return makeLineEdit(frame, name, pouzivatelia::MaxDlzkaHesla, true);
    };
    txtHesloP = heslovyBox(QStringLiteral("txtHesloP"));
    txtHeslo1 = heslovyBox(QStringLiteral("txtHeslo1"));
    txtHeslo2 = heslovyBox(QStringLiteral("txtHeslo2"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Meno:"), frame), 0, 0);
    grid->addWidget(txtMeno, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pôvodné heslo:"), frame), 1, 0);
    grid->addWidget(txtHesloP, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Heslo:"), frame), 2, 0);
    grid->addWidget(txtHeslo1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Potvrdenie hesla:"), frame), 3, 0);
    grid->addWidget(txtHeslo2, 3, 1);

    cmdUlozit = makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("Uložiť"));
    cmdUlozit->setDefault(true);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttonRow({cmdUlozit, cmdZrusit}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });
}

bool frmMENOaHESLO::onLoad() {
    txtMeno->setText(PouzMeno);
    txtHesloP->clear();
    txtHeslo1->clear();
    txtHeslo2->clear();
    return true;
}

void frmMENOaHESLO::cmdUlozit_Click() {
    sChybou(QStringLiteral("11-1"), [this] {
        // Read at the time of saving, so the old password is checked against the current hash,
        // even if an administrator changed it while this window was open.
        const auto ucet = pouzivatelia::Najdi(conn(), PouzMeno);
        if (!ucet) pouzivatelia::ZaznamOdstraneny();

        if (!OverHeslo(txtHesloP->text(), ucet->heslo)) {
            msgBox(QStringLiteral("Nesprávne zadané pôvodné heslo!"), MsgIcon::Critical);
            txtHesloP->setFocus();
            txtHesloP->selectAll();
            return;
        }
        // Two empty boxes are equal, so emptiness needs its own test. The comparison respects
        // case: "abc" and "Abc" are refused.
        if (txtHeslo1->text() != txtHeslo2->text() || txtHeslo1->text().isEmpty()) {
            msgBox(QStringLiteral("Nesprávne zadané nové heslo!"), MsgIcon::Critical);
            txtHeslo1->setFocus();
            txtHeslo1->selectAll();
            return;
        }
        // An empty result counts as a failed hash; throwing before ZmenHeslo keeps it from
        // replacing the stored one.
        const QString heslo = HashHesla(txtHeslo1->text());
        if (heslo.isEmpty())
            throw platform::AppError(5, QStringLiteral("Heslo sa nepodarilo spracovať."),
                                     QStringLiteral("Ozar"));
        pouzivatelia::ZmenHeslo(conn(), ucet->meno, heslo);
        // Reached only when a row was changed, since ZmenHeslo throws if the account vanished
        // after the look-up.
        unload();
    });
}
