/*
 * Shows the reports of TLAC in a combo box and lets the user print, edit, delete, import or export
 * them. The constructor builds the controls and connections; onLoad then fills them and sets the
 * default options. A choice goes through cboNazovZostavy_Click, which reads the row and sets
 * idtz_, the orientation and the buttons. The handlers for editing, deleting, exporting and
 * printing do nothing while idtz_ is empty. Excel export, import, export and the editor of
 * imported reports are functions set through NastavAkciu, which the buttons look up at the moment
 * of the click.
 */
#include "reports/list/frmTLAC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

#include "core/mainwindow/HlavneOkno.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"
#include "reports/designer/frmTLAC_UPR.h"
#include "reports/print/TlacZostavy.h"

using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;
using namespace zostavy;

namespace {

const QString Standard = QStringLiteral("Štandardné nastavenie");

// One map for all windows of this class. Being a static inside a function, it is created at the
// first call, so NastavAkciu can be used before any window exists.
std::map<frmTLAC::Akcia, frmTLAC::AkciaOkna>& akcie() {
    static std::map<frmTLAC::Akcia, frmTLAC::AkciaOkna> mapa;
    return mapa;
}

// A sheet of paper drawn as a box, upright or lying, with a sample of text.
QFrame* papier(QWidget* rodic, const QString& meno, int sirkaTw, int vyskaTw) {
    auto* list = new QFrame(rodic);
    list->setObjectName(meno);
    list->setFrameShape(QFrame::Box);
    list->setFixedSize(platform::ui::twipsToSize(sirkaTw, vyskaTw, list->font()));
    list->setEnabled(false);
    // The two sheets share one place: the hidden one keeps its room, so that showing the other
    // does not resize the window.
    QSizePolicy miesto = list->sizePolicy();
    miesto.setRetainSizeWhenHidden(true);
    list->setSizePolicy(miesto);
    auto* vzor = new QLabel(QStringLiteral("Ab"), list);
    vzor->move(6, 4);
    return list;
}

}  // namespace

void frmTLAC::NastavAkciu(Akcia akcia, AkciaOkna f) {
    akcie()[akcia] = std::move(f);
}

frmTLAC::frmTLAC(QWidget* parent) : Form(QStringLiteral("frmTLAC"), parent) {
    setWindowTitle(QStringLiteral("Tlačové zostavy"));
    setFixedDialog();
    setCenteredOnScreen(true);

    cboNazovZostavy = new QComboBox(this);
    cboNazovZostavy->setObjectName(QStringLiteral("cboNazovZostavy"));
    cboNazovZostavy->setMinimumContentsLength(40);
    txtPopis = new QPlainTextEdit(this);
    txtPopis->setObjectName(QStringLiteral("txtPopis"));
    txtPopis->setReadOnly(true);
    txtPopis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for four lines of text and 10 pixels more: with a line spacing of 16 pixels the box is
    // 74 high.
    txtPopis->setFixedHeight(fontMetrics().lineSpacing() * 4 + 10);
    cmdNova = makeButton(this, QStringLiteral("cmdNova"), QStringLiteral("Nová"));
    cmdUpravit = makeButton(this, QStringLiteral("cmdUpravit"), QStringLiteral("Opraviť"));
    cmdOdstranit = makeButton(this, QStringLiteral("cmdOdstranit"), QStringLiteral("Odstrániť"));
    cmdImport = makeButton(this, QStringLiteral("cmdImport"), QStringLiteral("Importovať"));
    cmdExportovat = makeButton(this, QStringLiteral("cmdExportovat"), QStringLiteral("Exportovať"));

    auto* zalozky = new QTabWidget(this);
    auto* nastavenie = new QWidget(zalozky);
    zalozky->addTab(nastavenie, QStringLiteral("Nastavenie tlače"));
    chkZahlavie = new QCheckBox(QStringLiteral("Tlačiť záhlavie"), nastavenie);
    chkZahlavie->setObjectName(QStringLiteral("chkZahlavie"));
    txtZahlavie = makeLineEdit(nastavenie, QStringLiteral("txtZahlavie"), 255);
    txtPodzahlavie = makeLineEdit(nastavenie, QStringLiteral("txtPodzahlavie"), 255);
    cboFont = new QComboBox(nastavenie);
    cboFont->setObjectName(QStringLiteral("cboFont"));
    cboFontUdaj = new QComboBox(nastavenie);
    cboFontUdaj->setObjectName(QStringLiteral("cboFontUdaj"));
    chkCislaStr = new QCheckBox(QStringLiteral("Číslovať strany"), nastavenie);
    chkCislaStr->setObjectName(QStringLiteral("chkCislaStr"));
    chkCiara = new QCheckBox(QStringLiteral("Oddeľovať skupiny záznamov horizontálnou čiarou"),
                             nastavenie);
    chkCiara->setObjectName(QStringLiteral("chkCiara"));
    chkGrow = new QCheckBox(QStringLiteral("Vytlačiť položky do viacerých riadkov ak je položka "
                                           "dlhšia ako nastavená šírka položky"),
                            nastavenie);
    chkGrow->setObjectName(QStringLiteral("chkGrow"));

    auto* orientacia = new QGroupBox(QStringLiteral("Orientácia listu:"), nastavenie);
    optPortret = new QRadioButton(QStringLiteral("na výšku"), orientacia);
    optPortret->setObjectName(QStringLiteral("optPortret"));
    optLand = new QRadioButton(QStringLiteral("na šírku"), orientacia);
    optLand->setObjectName(QStringLiteral("optLand"));
    // The two radio buttons only show the orientation stored with the report; the user cannot
    // change it here.
    optPortret->setEnabled(false);
    optLand->setEnabled(false);
    txtPapier[0] = papier(orientacia, QStringLiteral("txtPapier_0"), 735, 1040);
    txtPapier[1] = papier(orientacia, QStringLiteral("txtPapier_1"), 1040, 735);
    auto* orientaciaLayout = new QGridLayout(orientacia);
    orientaciaLayout->addWidget(optPortret, 0, 0);
    orientaciaLayout->addWidget(optLand, 1, 0);
    // Both sheets go into the same grid cell, which spans the two rows of radio buttons. The cell
    // must hold 735 x 1040 and 1040 x 735 twips, so it is at least 1040 x 1040 whichever sheet is
    // visible.
    orientaciaLayout->addWidget(txtPapier[0], 0, 1, 2, 1, Qt::AlignCenter);
    orientaciaLayout->addWidget(txtPapier[1], 0, 1, 2, 1, Qt::AlignCenter);

    auto* volby = new QGridLayout(nastavenie);
    volby->addWidget(chkZahlavie, 0, 0, 1, 2);
    volby->addWidget(new QLabel(QStringLiteral("Záhlavie 1:"), nastavenie), 1, 0);
    volby->addWidget(txtZahlavie, 1, 1);
    volby->addWidget(new QLabel(QStringLiteral("Záhlavie 2:"), nastavenie), 2, 0);
    volby->addWidget(txtPodzahlavie, 2, 1);
    volby->addWidget(new QLabel(QStringLiteral("Font záhlavia:"), nastavenie), 3, 0);
    volby->addWidget(cboFont, 3, 1);
    volby->addWidget(new QLabel(QStringLiteral("Font údajovej časti:"), nastavenie), 4, 0);
    volby->addWidget(cboFontUdaj, 4, 1);
    volby->addWidget(chkCislaStr, 5, 0, 1, 2);
    volby->addWidget(chkCiara, 6, 0, 1, 2);
    volby->addWidget(chkGrow, 7, 0, 1, 2);
    volby->addWidget(orientacia, 0, 2, 5, 1, Qt::AlignTop);
    volby->setColumnStretch(1, 1);

    cmdTlac = makeButton(this, QStringLiteral("cmdTlac"), QStringLiteral("Tlač"));
    cmdExcel = makeButton(this, QStringLiteral("cmdExcel"), QStringLiteral("Export Excel"));
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Ukončiť"));

    auto* hore = new QGridLayout;
    hore->addWidget(new QLabel(QStringLiteral("Názov tlačovej zostavy:"), this), 0, 0);
    hore->addWidget(cboNazovZostavy, 1, 0);
    hore->addWidget(new QLabel(QStringLiteral("Popis:"), this), 2, 0);
    hore->addWidget(txtPopis, 3, 0);
    auto* tlacidla = new QVBoxLayout;
    for (QPushButton* b : {cmdNova, cmdUpravit, cmdOdstranit, cmdImport, cmdExportovat})
        tlacidla->addWidget(b);
    tlacidla->addStretch();
    hore->addLayout(tlacidla, 0, 1, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(hore);
    layout->addWidget(zalozky);
    layout->addLayout(platform::ui::buttonRow({cmdTlac, cmdExcel, cmdZrusit}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated is emitted only for a choice made by the user, also when the same report is picked
    // again. Changes made by the code, as in NaplnZoznam and AktualizaciaCbo, do not start a
    // reading of the detail.
    connect(cboNazovZostavy, &QComboBox::activated, this, [this] { cboNazovZostavy_Click(); });
    connect(cmdNova, &QPushButton::clicked, this, [this] { cmdNova_Click(); });
    connect(cmdUpravit, &QPushButton::clicked, this, [this] { cmdUpravit_Click(); });
    connect(cmdOdstranit, &QPushButton::clicked, this, [this] { cmdOdstranit_Click(); });
    connect(cmdTlac, &QPushButton::clicked, this, [this] { cmdTlac_Click(); });
    // clicked, unlike toggled, is not emitted by setChecked, so this runs for the user's click and
    // not for the default set in onLoad.
    connect(chkZahlavie, &QCheckBox::clicked, this, [this](bool on) {
        txtZahlavie->setEnabled(on);
        txtPodzahlavie->setEnabled(on);
    });
    // Looked up with find at each click, so an action set after the window was built still works
    // and a missing one adds no empty entry to the map. With no function stored, the click does
    // nothing.
    const auto akcia = [this](Akcia a) {
        const auto it = akcie().find(a);
        if (it != akcie().end() && it->second) it->second(this);
    };
    connect(cmdExcel, &QPushButton::clicked, this, [akcia] { akcia(Akcia::ExportExcel); });
    connect(cmdImport, &QPushButton::clicked, this, [akcia] {
        if (zoznam::MozeMenit(PouzPrava)) akcia(Akcia::Importovat);
    });
    // Export needs a chosen report as well as the right; import above needs only the right,
    // because it does not work on the chosen row.
    connect(cmdExportovat, &QPushButton::clicked, this, [this, akcia] {
        if (zoznam::MozeMenit(PouzPrava) && idtz_) akcia(Akcia::Exportovat);
    });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });
}

bool frmTLAC::onLoad() {
    return sChybou(QStringLiteral("20-7"), [this] {
        NaplnZoznam();
        cboFont->clear();
        cboFontUdaj->clear();
        QStringList fonty{Standard};
        // The standard entry must stay first: Volby takes index 0 to mean that no font was chosen.
        fonty << QFontDatabase::families();
        cboFont->addItems(fonty);
        cboFontUdaj->addItems(fonty);
        cboFont->setCurrentIndex(0);
        cboFontUdaj->setCurrentIndex(0);
        chkZahlavie->setChecked(true);
        chkCislaStr->setChecked(true);
        chkCiara->setChecked(true);
        chkGrow->setChecked(false);
        NastavOrientaciu(tlac::SirkaNaVysku);
        // Last, so that the window opens with no report chosen and with the buttons that belong to
        // that state, whatever was chosen before.
        ZrusVyber();
    });
}

void frmTLAC::onUnload() {
    if (HlavneOkno* hlavne = HlavneOkno::Aktualne()) hlavne->Aktivuj();
}

void frmTLAC::NaplnZoznam() {
    // The rows are read before the combo box is cleared, so a query that throws leaves the old
    // list in place. The local variable may share the namespace's name because a name before :: is
    // looked up only among namespaces and types.
    const auto zoznam = zoznam::NacitajZoznam(conn());
    const QSignalBlocker block(cboNazovZostavy);
    cboNazovZostavy->clear();
    for (const auto& z : zoznam) cboNazovZostavy->addItem(z.nazov, z.idtz);
    // Adding the first item to an empty combo box makes it current, so the choice is taken away
    // again here. idtz_ is not touched; callers have to bring the two back together.
    cboNazovZostavy->setCurrentIndex(-1);
}

void frmTLAC::AktualizaciaCbo() {
    // The same reading as at the window's opening, reported the same way.
    sChybou(QStringLiteral("20-7"), [this] {
        const std::optional<qint32> vybrana = idtz_;
        NaplnZoznam();
        if (!vybrana) return;
        // The report is found by the id stored with each item, since names may repeat or may just
        // have been changed. Setting the index does not emit activated, so the detail is not read
        // again and the buttons stay as they were.
        const int index = cboNazovZostavy->findData(*vybrana);
        if (index >= 0)
            cboNazovZostavy->setCurrentIndex(index);
        else
            ZrusVyber();
    });
}

// Clears the texts only; idtz_, the buttons and the print options stay. Callers that also drop the
// choice call ZrusVyber as well.
void frmTLAC::VymazDetail() {
    txtPopis->clear();
    txtZahlavie->clear();
    txtPodzahlavie->clear();
}

// Drops the choice but leaves the combo box and the texts alone. upravaZostavy_ and sirkaStrany_
// keep their last values, so they describe a report only while idtz_ is set.
void frmTLAC::ZrusVyber() {
    idtz_.reset();
    NastavTlacidla(zoznam::BezVyberu(PouzPrava));
}

void frmTLAC::NastavTlacidla(const zoznam::StavTlacidiel& s) {
    cmdNova->setEnabled(s.nova);
    cmdUpravit->setEnabled(s.upravit);
    cmdOdstranit->setEnabled(s.odstranit);
    cmdImport->setEnabled(s.importovat);
    cmdExportovat->setEnabled(s.exportovat);
    cmdTlac->setEnabled(s.tlac);
    cmdExcel->setEnabled(s.excel);
}

// Any width other than SirkaNaVysku counts as a lying sheet. Qt does not let the checked button of
// an exclusive pair be unchecked directly; it is the setChecked(true) on one button that clears
// the other, so both calls are needed.
void frmTLAC::NastavOrientaciu(qint32 sirka) {
    sirkaStrany_ = sirka;
    const bool naVysku = sirka == tlac::SirkaNaVysku;
    optPortret->setChecked(naVysku);
    optLand->setChecked(!naVysku);
    txtPapier[0]->setVisible(naVysku);
    txtPapier[1]->setVisible(!naVysku);
}

void frmTLAC::cboNazovZostavy_Click() {
    KurzorCakaj(true);
    sChybou(QStringLiteral("20-1"), [this] {
        const QVariant vybrana = cboNazovZostavy->currentData();
        bool cislo = false;
        const qint32 id = vybrana.toInt(&cislo);
        // Without a valid number behind the item nothing is read, and the report chosen before
        // stays in force.
        if (!vybrana.isValid() || !cislo) return;
        const auto detail = zoznam::NacitajDetail(conn(), id);
        if (!detail || detail->parametre.isNull()) {
            // Nothing of the refused report is kept, nothing of the one before acts on it.
            KurzorCakaj(false);
            msgBox(QStringLiteral("Chyba v tlačovej zostave"), MsgIcon::Critical);
            VymazDetail();
            ZrusVyber();
            return;
        }
        // Set only after the row was found and its Parametre is not Null, so the handlers that
        // test idtz_ never get the id of a refused report.
        idtz_ = id;
        txtPopis->setPlainText(detail->popis);
        txtZahlavie->setText(detail->zahlavie);
        txtPodzahlavie->setText(detail->podzahlavie);
        NastavOrientaciu(tlac::SirkaStrany(detail->parametre.toString()));
        upravaZostavy_ = detail->uprava;
        // The button's present state is passed in because a report without a name leaves it as it
        // is. For a named report it is ignored and the right decides.
        NastavTlacidla(zoznam::PoVybere(PouzPrava, !cboNazovZostavy->currentText().isEmpty(),
                                        cmdImport->isEnabled()));
    });
    KurzorCakaj(false);
}

void frmTLAC::cmdNova_Click() {
    KurzorCakaj(true);
    frmTLAC_UPR::Otvor(this, frmTLAC_UPR::NovaZostava, 0);
}

void frmTLAC::cmdUpravit_Click() {
    if (!idtz_ || !zoznam::MozeMenit(PouzPrava)) return;
    // Reports with Uprava True open in the designer. Imported ones are stored with Uprava False
    // and go to the editor set for UpravitImportovanu.
    if (upravaZostavy_) {
        KurzorCakaj(true);
        frmTLAC_UPR::Otvor(this, frmTLAC_UPR::UpravaZostavy, *idtz_);
        return;
    }
    const auto it = akcie().find(Akcia::UpravitImportovanu);
    if (it != akcie().end() && it->second) it->second(this);
}

void frmTLAC::cmdOdstranit_Click() {
    // The handler is public and can be called without the button, so a disabled button alone would
    // not be enough to protect the row.
    if (!idtz_ || !zoznam::MozeMenit(PouzPrava)) return;
    if (msgBox(QStringLiteral("Odstrániť zvolenú tlačovú zostavu?"), MsgIcon::Question,
               MsgButtons::YesNo) != MsgResult::Yes)
        return;
    sChybou(QStringLiteral("20-6"), [this] {
        // The order matters: if the delete throws, the steps after it are skipped and the report
        // stays chosen. Once it succeeds, the choice is dropped before the list is read again, so
        // a failed reading cannot leave the deleted id in idtz_.
        zoznam::Odstran(conn(), *idtz_);
        ZrusVyber();
        NaplnZoznam();
        VymazDetail();
    });
}

tlac::VolbyTlace frmTLAC::Volby() const {
    tlac::VolbyTlace v;
    v.zahlavie = chkZahlavie->isChecked();
    v.txtZahlavie = txtZahlavie->text();
    v.txtPodzahlavie = txtPodzahlavie->text();
    // Index 0 is the standard entry and -1 an empty box; both leave the font name empty, and
    // NavrhTlace then keeps the design's own font.
    if (cboFont->currentIndex() > 0) v.fontZahlavia = cboFont->currentText();
    if (cboFontUdaj->currentIndex() > 0) v.fontUdajov = cboFontUdaj->currentText();
    v.cislaStr = chkCislaStr->isChecked();
    v.ciara = chkCiara->isChecked();
    v.grow = chkGrow->isChecked();
    return v;
}

void frmTLAC::cmdTlac_Click() {
    if (!idtz_) return;
    // Volby copies the options at this moment. The orientation is not passed, because TlacZostavy
    // reads it from the row again.
    tlac::TlacZostavy(*idtz_, Volby(), this);
}
