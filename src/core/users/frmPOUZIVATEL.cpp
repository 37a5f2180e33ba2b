/*
 * Keeps the accounts of HESLA through one form with two modes, told apart by novy_: choosing a
 * listed name loads that account for change or deletion, while the new mode empties the boxes for
 * an insert. Nothing is written until the save or delete handler runs, and both test the user's
 * right before anything else. The database work runs inside sChybou, whose false result makes
 * loading fail and makes the choose and delete handlers refill the list. Enabled and disabled
 * options only guide the user; the save checks the same rules again.
 */
#include "core/users/frmPOUZIVATEL.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/Globals.h"
#include "core/services/Heslo.h"
#include "core/services/Sluzby.h"
#include "core/users/Pouzivatelia.h"
#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"

using platform::ui::buttonRow;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

QLineEdit* heslovyBox(QWidget* parent, const QString& name) {
    return makeLineEdit(parent, name, pouzivatelia::MaxDlzkaHesla, true);
}

// Returns nothing, so a handler's void lambda can report and leave in one statement, "return
// chyba(...)".
void chyba(const QString& text) {
    msgBox(text, MsgIcon::Critical);
}

// With the whole entry selected, the next key typed replaces the rejected password.
void oznacVsetko(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

}  // namespace

frmPOUZIVATEL::frmPOUZIVATEL(QWidget* parent) : Form(QStringLiteral("frmPOUZIVATEL"), parent) {
    setWindowTitle(QStringLiteral("Nastavenie používateľov"));
    setFixedDialog();
    setCenteredOnScreen(true);

    cboMeno = new QComboBox(this);
    cboMeno->setObjectName(QStringLiteral("cboMeno"));
    txtMeno = makeLineEdit(this, QStringLiteral("txtMeno"), pouzivatelia::MaxDlzkaMena);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("frUdaje"));
    txtCeleMeno =
        makeLineEdit(frame, QStringLiteral("txtCeleMeno"), pouzivatelia::MaxDlzkaCelehoMena);
    txtHeslo1 = heslovyBox(frame, QStringLiteral("txtHeslo1"));
    txtHeslo2 = heslovyBox(frame, QStringLiteral("txtHeslo2"));
    auto* frameGrid = new QGridLayout(frame);
    frameGrid->addWidget(new QLabel(QStringLiteral("Plné meno:"), frame), 0, 0);
    frameGrid->addWidget(txtCeleMeno, 0, 1);
    frameGrid->addWidget(new QLabel(QStringLiteral("Heslo:"), frame), 1, 0);
    frameGrid->addWidget(txtHeslo1, 1, 1);
    frameGrid->addWidget(new QLabel(QStringLiteral("Potvrdenie hesla:"), frame), 2, 0);
    frameGrid->addWidget(txtHeslo2, 2, 1);

    cmdNovy = makeButton(this, QStringLiteral("cmdNovy"), QStringLiteral("Nový"));
    cmdOdstranit = makeButton(this, QStringLiteral("cmdOdstranit"), QStringLiteral("Odstrániť"));

    frPristup = new QGroupBox(QStringLiteral("Prístupové práva:"), this);
    frPristup->setObjectName(QStringLiteral("frPristup"));
    optSpravca = new QRadioButton(QStringLiteral("Správca"), frPristup);
    optSpravca->setObjectName(QStringLiteral("optSpravca"));
    optZmena = new QRadioButton(QStringLiteral("Povolené meniť údaje"), frPristup);
    optZmena->setObjectName(QStringLiteral("optZmena"));
    optCitanie = new QRadioButton(QStringLiteral("Iba prezeranie údajov"), frPristup);
    optCitanie->setObjectName(QStringLiteral("optCitanie"));
    // The group does more than keep the options exclusive: zrusVolbuPrav needs it to switch that
    // exclusivity off for a moment and clear all three.
    prava_ = new QButtonGroup(this);
    prava_->addButton(optSpravca);
    prava_->addButton(optZmena);
    prava_->addButton(optCitanie);
    auto* pristupLayout = new QVBoxLayout(frPristup);
    pristupLayout->addWidget(optSpravca);
    pristupLayout->addWidget(optZmena);
    pristupLayout->addWidget(optCitanie);
    optCitanie->setChecked(true);

    cmdUlozit = makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("Uložiť"));
    cmdUlozit->setDefault(true);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));

    // The name list and the name box share one place; only one of them is shown. The buttons
    // that act on the name stand beside it, so that Tab reaches them before the boxes below, as
    // the window reads.
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Meno:"), this), 0, 0);
    top->addWidget(cboMeno, 0, 1);
    top->addWidget(txtMeno, 0, 1);
    top->addWidget(cmdNovy, 0, 2);
    top->addWidget(cmdOdstranit, 0, 3);
    top->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame);
    layout->addWidget(frPristup);
    layout->addLayout(buttonRow({cmdUlozit, cmdZrusit}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtMeno->hide();
    txtMeno->setEnabled(false);

    // The activated signal comes only from a choice by the user, not from clear, addItems or
    // setCurrentIndex. Refilling the list in naplnZoznam therefore loads no account.
    connect(cboMeno, &QComboBox::activated, this, [this] { cboMeno_Click(); });
    connect(cmdNovy, &QPushButton::clicked, this, [this] { cmdNovy_Click(); });
    connect(cmdOdstranit, &QPushButton::clicked, this, [this] { cmdOdstranit_Click(); });
    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });
}

// Shows the refusal itself, so callers just return on false. It tests the right held in PouzPrava
// for this session and does not read HESLA again.
bool frmPOUZIVATEL::opravneny() const {
    if (PouzPrava == QLatin1String("S")) return true;
    chyba(QStringLiteral("Nemáte oprávnenie spravovať používateľov!"));
    return false;
}

// Asks about the logged-in user, not about the name chosen in the list. While it is true,
// administrator is the only right this window lets be saved.
bool frmPOUZIVATEL::jeSpravcaAplikacie() {
    return PouzMeno.compare(MenoSpravcu(), Qt::CaseInsensitive) == 0;
}

// The logged-in user's own account, by the same case fold as the database's look-ups.
// The list holds the names as stored: a row that a tool wrote under the same name in another
// case is not the own one.
static bool jeVlastneKonto(const QString& meno) {
    return meno == PouzMeno;
}

// Empties the boxes and fills the name list afresh: after an account was deleted meanwhile,
// its name must not stay there to be chosen again.
void frmPOUZIVATEL::obnovZoznam() {
    txtCeleMeno->clear();
    txtHeslo1->clear();
    txtHeslo2->clear();
    naplnZoznam();
}

bool frmPOUZIVATEL::onLoad() {
    // A list of names that could not be read (a lost connection) is no window to work in.
    return sChybou(QStringLiteral("14-4"), [this] {
        rezimUpravy();
        naplnZoznam();
        // Replaces the constructor's preset of read-only, which cmdUlozit_Click would refuse from
        // this user.
        if (jeSpravcaAplikacie()) {
            optZmena->setEnabled(false);
            optCitanie->setEnabled(false);
            optSpravca->setChecked(true);
        }
    });
}

// novy_ decides whether a save updates or inserts, so it must change together with the visible
// name control. The box is hidden before the list is shown because both lie in the same grid cell.
void frmPOUZIVATEL::rezimUpravy() {
    novy_ = false;
    txtMeno->hide();
    txtMeno->setEnabled(false);
    cboMeno->setEnabled(true);
    cboMeno->show();
}

void frmPOUZIVATEL::naplnZoznam() {
    // Read before the list is cleared: if the query throws, the old entries are still there.
    const QStringList names = pouzivatelia::Mena(conn());
    cboMeno->clear();
    cboMeno->addItems(names);
    // Filling an empty combo box selects its first entry by itself. Index -1 undoes that, so no
    // name looks chosen while its data is not loaded; saving and deleting both take an index below
    // 0 as no name.
    cboMeno->setCurrentIndex(-1);
}

void frmPOUZIVATEL::zrusVolbuPrav() {
    // An exclusive group does not let its checked button be unchecked, so without this switch the
    // right of the previously shown account would stay marked.
    prava_->setExclusive(false);
    for (auto* option : {optSpravca, optZmena, optCitanie}) option->setChecked(false);
    prava_->setExclusive(true);
}

void frmPOUZIVATEL::cboMeno_Click() {
    const bool ok = sChybou(QStringLiteral("14-1"), [this] {
        const QString meno = cboMeno->currentText();
        if (meno.isEmpty()) return;
        cmdOdstranit->setEnabled(!jeVlastneKonto(meno));

        // The list also holds rows without a fold, which Najdi cannot see. If "Jana" has a fold
        // and "JANA" has none, choosing "JANA" loads that very row, where Najdi would return
        // "Jana".
        const auto ucet = pouzivatelia::NajdiNaSpravu(conn(), meno);
        if (!ucet) pouzivatelia::ZaznamOdstraneny();
        txtCeleMeno->setText(ucet->celemeno);
        // Cleared before the right is decoded: if the result is not S, C or Z, no option stays
        // marked and a save asks for one.
        zrusVolbuPrav();
        // The stored value is a hash and is not shown. Boxes left empty mean that a save keeps the
        // password.
        txtHeslo1->clear();
        txtHeslo2->clear();

        // The stored right is encoded together with the name, so it is decoded with the name from
        // the row.
        const QString pravo = PravoZPrav(ucet->meno, ucet->prava);
        if (pravo == QLatin1String("S")) {
            optSpravca->setChecked(true);
            // An administrator can neither demote nor remove himself.
            if (jeVlastneKonto(meno)) {
                optCitanie->setEnabled(false);
                optZmena->setEnabled(false);
                cmdOdstranit->setEnabled(false);
            }
        } else if (pravo == QLatin1String("C") || pravo == QLatin1String("Z")) {
            (pravo == QLatin1String("C") ? optCitanie : optZmena)->setChecked(true);
            optCitanie->setEnabled(true);
            optZmena->setEnabled(true);
            cmdOdstranit->setEnabled(true);
        }
    });
    if (!ok) obnovZoznam();
}

// Only prepares the form; the right to create accounts is checked when the new one is saved.
void frmPOUZIVATEL::cmdNovy_Click() {
    novy_ = true;
    cboMeno->hide();
    cboMeno->setEnabled(false);
    txtMeno->setEnabled(true);
    txtMeno->show();
    if (jeSpravcaAplikacie()) {
        // The bootstrap administrator creates administrators only.
        optZmena->setEnabled(false);
        optCitanie->setEnabled(false);
        optSpravca->setChecked(true);
    } else {
        // Choosing the own administrator account may have disabled these two, so they are enabled
        // again for the new account.
        optCitanie->setEnabled(true);
        optZmena->setEnabled(true);
        optCitanie->setChecked(true);
    }
    // No stored account is on display in new mode; a successful save enables the button again.
    cmdOdstranit->setEnabled(false);
    txtMeno->clear();
    txtCeleMeno->clear();
    txtHeslo1->clear();
    txtHeslo2->clear();
    txtMeno->setFocus();
}

void frmPOUZIVATEL::cmdOdstranit_Click() {
    if (!opravneny()) return;
    const bool ok = sChybou(QStringLiteral("14-2"), [this] {
        const QString meno = cboMeno->currentText();
        if (cboMeno->currentIndex() < 0 || meno.isEmpty()) return;
        if (jeVlastneKonto(meno)) return;  // the own row is never deleted

        // Looked up before the question, so nobody is asked to confirm the deletion of a row
        // already gone. Odstran reports the same error if the row disappears while the question is
        // open.
        if (!pouzivatelia::NajdiNaSpravu(conn(), meno)) pouzivatelia::ZaznamOdstraneny();
        if (msgBox(QStringLiteral("Odstrániť používateľa?"), MsgIcon::Question,
                   MsgButtons::YesNo) == MsgResult::Yes)
            pouzivatelia::Odstran(conn(), meno);

        obnovZoznam();
    });
    if (!ok) obnovZoznam();
}

void frmPOUZIVATEL::cmdUlozit_Click() {
    if (!opravneny()) return;
    sChybou(QStringLiteral("14-3"), [this] {
        QString meno;
        if (novy_) {
            meno = txtMeno->text();
            if (meno.isEmpty()) return chyba(QStringLiteral("Nezadané meno!"));
            // Najdi compares folds, so "jana" is refused when "Jana" exists.
            if (pouzivatelia::Najdi(conn(), meno))
                return chyba(QStringLiteral("Dané meno je už priradené inému používateľovi!"));
        } else {
            meno = cboMeno->currentIndex() < 0 ? QString() : cboMeno->currentText();
            if (meno.isEmpty()) return chyba(QStringLiteral("Nezadané meno!"));
        }

        // In edit mode two empty boxes pass and mean no change of password; in new mode they are
        // refused. "abc" against an empty box fails in both.
        if (txtHeslo1->text() != txtHeslo2->text() || (novy_ && txtHeslo1->text().isEmpty())) {
            chyba(QStringLiteral("Nesprávne zadané heslo!"));
            oznacVsetko(txtHeslo1);
            return;
        }
        if (txtCeleMeno->text().isEmpty()) return chyba(QStringLiteral("Nezadané celé meno!"));

        // No option may be marked at all, after an account whose right could not be decoded, hence
        // the final branch.
        QString pismeno;
        if (optSpravca->isChecked())
            pismeno = QStringLiteral("S");
        else if (optCitanie->isChecked())
            pismeno = QStringLiteral("C");
        else if (optZmena->isChecked())
            pismeno = QStringLiteral("Z");
        else
            return chyba(QStringLiteral("Nenastavené prístupové práva!"));
        // The window's rules hold here too, not only through the options it disables.
        if (pismeno != QLatin1String("S")) {
            if (jeSpravcaAplikacie())
                return chyba(
                    QStringLiteral("Správca aplikácie môže vytvoriť len používateľa s "
                                   "právami správcu!"));
            if (!novy_ && jeVlastneKonto(meno))
                return chyba(QStringLiteral("Vlastné práva správcu sa nedajú znížiť!"));
        }

        // Without a value, Uprav leaves the Heslo column alone. In new mode a value is certain,
        // because an empty password was refused above; the dereference in the Vytvor call relies
        // on that.
        std::optional<QString> heslo;
        if (!txtHeslo1->text().isEmpty()) {
            heslo = HashHesla(txtHeslo1->text());
            if (heslo->isEmpty())
                throw platform::AppError(5, QStringLiteral("Heslo sa nepodarilo spracovať."),
                                         QStringLiteral("Ozar"));
        }
        // Must use the spelling that is stored as Meno, since cboMeno_Click decodes with it. In
        // edit mode that is the list entry, in new mode the name about to be inserted.
        const QString prava = ZakodujPrava(meno, pismeno);

        if (novy_) {
            // The look-up above gives the ordinary answer; the unique index decides when another
            // workstation created the name since.
            if (!pouzivatelia::Vytvor(conn(), {meno, *heslo, prava, txtCeleMeno->text()}))
                return chyba(QStringLiteral("Dané meno je už priradené inému používateľovi!"));
            // Back to edit mode once the row exists. The refilled list contains the new name, but
            // with nothing selected, so the account must be chosen before it can be changed.
            rezimUpravy();
            txtMeno->clear();
            txtCeleMeno->clear();
            txtHeslo1->clear();
            txtHeslo2->clear();
            optCitanie->setChecked(true);
            cmdOdstranit->setEnabled(true);
            naplnZoznam();
        } else {
            // Raises an error when the account was deleted meanwhile, so a change that reached no
            // row does not pass for a successful save.
            pouzivatelia::Uprav(conn(), meno, heslo, prava, txtCeleMeno->text());
        }
    });
}
