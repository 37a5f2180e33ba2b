/*
 * Builds the decision window, fills it from the database and saves it back through the functions
 * of namespace rozhodnutie. NacitajDetail loads the boxes and picks view or edit; cmdUlozit_Click
 * collects the boxes into Udaje, checks them, writes them within Zapis and returns to view. The
 * chosen kind lives in the hidden txtRozh and not in the combo, which is refilled and set from it.
 * AktIDPODN, AktIDPREV and AktIDROZH name the rows in use. The mode flags and OvladaciePrvky have
 * to change together, or the boxes would not match what a save allows.
 */
#include "editing/decision/frmROZH_DET.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/lists/Masky.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/documents/PrikazyDokumentov.h"
#include "editing/protocol/Rozlozenie.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskBox.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using editing::SmieMenit;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::MaskBox;
using platform::ui::msgBox;
using platform::ui::MsgIcon;

namespace {

QLineEdit* SedyBox(QWidget* rodic, const QString& meno, bool vypnuty) {
    QLineEdit* box = makeLineEdit(rodic, meno);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    if (vypnuty) box->setEnabled(false);
    editing::SedePozadie(box);
    return box;
}

MaskBox* DatumovyBox(QWidget* rodic, const QString& meno) {
    MaskBox* box = MaskBox::date(rodic);
    box->setObjectName(meno);
    editing::SirkaZnakov(box, 10);
    return box;
}

QString KratkyDatum(const QVariant& hodnota) {
    const QDate datum = hodnota.toDate();
    return datum.isValid() ? QLocale().toString(datum, QLocale::ShortFormat) : QString();
}

}  // namespace

frmROZH_DET::frmROZH_DET(QWidget* parent)
    : DetailneOkno(QStringLiteral("frmROZH_DET"), QStringLiteral("ROZH"), AktIDROZH, parent) {
    setWindowTitle(QStringLiteral("Rozhodnutie"));
    setFixedDialog();
    setCenteredOnScreen(true);
    setKeyPreview(true);

    QWidget* frPrev = VytvorHlavu();
    tbsRozh = new QTabWidget(this);
    tbsRozh->setObjectName(QStringLiteral("tbsRozh"));
    tbsRozh->addTab(VytvorRozhodnutie(), QStringLiteral("Rozhodnutie"));
    tbsRozh->addTab(VytvorOdovodnenie(), QStringLiteral("Odôvodnenie"));
    auto* stred = new QHBoxLayout;
    stred->addWidget(tbsRozh, 1);
    stred->addWidget(VytvorDokumenty());

    QHBoxLayout* spodok = RiadokUlozenia();
    // In a dialog an auto-default button can answer Enter; pressing Enter in a box must not start
    // an export or a print.
    for (QPushButton* b : {cmdRTF, cmdTlac}) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frPrev);
    layout->addLayout(stred, 1);
    layout->addLayout(spodok);
    // Comes after the layout is filled, since sizeHint depends on it. Each side takes the larger
    // of the needed size and the twip size (1440 to an inch, so about 5.8 by 3.6 inches).
    setFixedSize(sizeHint().expandedTo(platform::ui::twipsToSize(8400, 5235)));
    Prepoj();
}

QWidget* frmROZH_DET::VytvorHlavu() {
    auto* frPrev = new QGroupBox(this);
    frPrev->setObjectName(QStringLiteral("frPrev_0"));
    txtFirma = SedyBox(frPrev, QStringLiteral("txtFirma"), false);
    txtPrev = SedyBox(frPrev, QStringLiteral("txtPrev"), false);
    auto* hlava = new QGridLayout(frPrev);
    hlava->addWidget(new QLabel(QStringLiteral("Podnikateľský subjekt:"), frPrev), 0, 0);
    hlava->addWidget(txtFirma, 0, 1);
    hlava->addWidget(new QLabel(QStringLiteral("Adresa prevádzky:"), frPrev), 1, 0);
    hlava->addWidget(txtPrev, 1, 1);
    return frPrev;
}

void frmROZH_DET::VytvorPolozkyRozhodnutia(QWidget* fr0) {
    cboRozh = new QComboBox(fr0);
    cboRozh->setObjectName(QStringLiteral("cboRozh"));
    // Hidden holder of the chosen kind's code. It keeps the code while the combo is cleared and
    // refilled, and also when the code is no longer among the kinds.
    txtRozh = makeLineEdit(fr0, QStringLiteral("txtRozh"));
    txtRozh->setVisible(false);
    txtRozh->setEnabled(false);
    txtRozh->setReadOnly(true);
    txtEvRok = makeLineEdit(fr0, QStringLiteral("txtEvRok"), 4);
    txtEvCislo = makeLineEdit(fr0, QStringLiteral("txtEvCislo"), 10);
    editing::SirkaZnakov(txtEvRok, 4);
    mebDatZiad = DatumovyBox(fr0, QStringLiteral("mebDatZiad"));
    mebDatRozh = DatumovyBox(fr0, QStringLiteral("mebDatRozh"));
    mebDatPlat = DatumovyBox(fr0, QStringLiteral("mebDatPlat"));
    mebDatZaplS = DatumovyBox(fr0, QStringLiteral("mebDatZaplS"));
    mebDatZaplM = DatumovyBox(fr0, QStringLiteral("mebDatZaplM"));
    // The fee boxes limit typing only: a longer stored fee is shown and written back whole.
    txtPoplatokS = makeLineEdit(fr0, QStringLiteral("txtPoplatokS"));
    editing::ObmedzPisanie(txtPoplatokS, 6);
    txtPoplatokM = makeLineEdit(fr0, QStringLiteral("txtPoplatokM"));
    for (QLineEdit* b : {txtPoplatokS, txtPoplatokM}) {
        b->setAlignment(Qt::AlignRight);
        editing::SirkaZnakov(b, 8);
    }
    txtPrerus = makeLineEdit(fr0, QStringLiteral("txtPrerus"), 255);
}

// The boxes row by row, each fee beside its date of payment: Tab follows them so.
QWidget* frmROZH_DET::VytvorRozhodnutie() {
    auto* fr0 = new QWidget(tbsRozh);
    fr0->setObjectName(QStringLiteral("frRozh_0"));
    VytvorPolozkyRozhodnutia(fr0);
    auto* g = new QGridLayout(fr0);
    const auto popis = [fr0](const char* text) { return new QLabel(QString::fromUtf8(text), fr0); };
    g->addWidget(popis("Druh:"), 0, 0);
    g->addWidget(cboRozh, 0, 1, 1, 4);
    g->addWidget(popis("Spisové číslo:"), 1, 0);
    auto* cislo = new QHBoxLayout;
    cislo->addWidget(txtEvRok);
    cislo->addWidget(popis("/"));
    cislo->addWidget(txtEvCislo);
    cislo->addStretch();
    g->addLayout(cislo, 1, 1, 1, 4);
    g->addWidget(popis("Dátum žiadosti:"), 2, 0);
    g->addWidget(mebDatZiad, 2, 1);
    g->addWidget(popis("Dátum rozhodnutia:"), 3, 0);
    g->addWidget(mebDatRozh, 3, 1);
    g->addWidget(popis("Dátum platnosti:"), 4, 0);
    g->addWidget(mebDatPlat, 4, 1);
    g->addWidget(popis("Správny poplatok:"), 5, 0);
    g->addWidget(txtPoplatokS, 5, 1);
    g->addWidget(popis(",- Sk"), 5, 2);
    g->addWidget(popis("Dátum zaplatenia:"), 5, 3);
    g->addWidget(mebDatZaplS, 5, 4);
    g->addWidget(popis("Miestny poplatok:"), 6, 0);
    g->addWidget(txtPoplatokM, 6, 1);
    g->addWidget(popis(",- Sk"), 6, 2);
    g->addWidget(popis("Dátum zaplatenia:"), 6, 3);
    g->addWidget(mebDatZaplM, 6, 4);
    g->addWidget(popis("Prerušenie:"), 7, 0);
    g->addWidget(txtPrerus, 7, 1, 1, 4);
    return fr0;
}

QWidget* frmROZH_DET::VytvorOdovodnenie() {
    auto* fr1 = new QWidget(tbsRozh);
    fr1->setObjectName(QStringLiteral("frRozh_1"));
    rtbOdovod = new QPlainTextEdit(fr1);
    rtbOdovod->setObjectName(QStringLiteral("rtbOdovod"));
    // Tab leaves the box; otherwise it would type a tab character into the reason.
    rtbOdovod->setTabChangesFocus(true);
    txtDatZmeny = SedyBox(fr1, QStringLiteral("txtDatZmeny"), true);
    txtOperator = SedyBox(fr1, QStringLiteral("txtOperator"), true);
    auto* g1 = new QGridLayout(fr1);
    g1->addWidget(rtbOdovod, 0, 0, 1, 4);
    g1->addWidget(new QLabel(QStringLiteral("Dátum zmeny:"), fr1), 1, 0);
    g1->addWidget(txtDatZmeny, 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("Operátor:"), fr1), 1, 2);
    g1->addWidget(txtOperator, 1, 3);
    return fr1;
}

QWidget* frmROZH_DET::VytvorDokumenty() {
    auto* picPlocha1 = new QWidget(this);
    picPlocha1->setObjectName(QStringLiteral("picPlocha1"));
    cmdRTF = makeButton(picPlocha1, QStringLiteral("cmdRTF"), QStringLiteral("Export RTF"));
    cmdTlac = makeButton(picPlocha1, QStringLiteral("cmdTlac"), QStringLiteral("Tlač WORD"));
    auto* dokumenty = new QVBoxLayout(picPlocha1);
    dokumenty->addWidget(cmdRTF);
    dokumenty->addWidget(cmdTlac);
    dokumenty->addStretch();
    return picPlocha1;
}

void frmROZH_DET::Prepoj() {
    // A choice by the user goes to txtRozh here. With no item selected currentData is invalid and
    // the code becomes empty, which is why the methods that refill or set the combo block its
    // signals.
    connect(cboRozh, &QComboBox::currentIndexChanged, this,
            [this] { txtRozh->setText(cboRozh->currentData().toString()); });
    for (QLineEdit* b : {txtPoplatokS, txtPoplatokM})
        connect(b, &QLineEdit::editingFinished, this, [b] {
            // Leaving a fee box in view mode must not rewrite the fee shown from the row.
            if (!b->isReadOnly()) b->setText(rozhodnutie::VycistiPoplatok(b->text()));
        });
    connect(cmdRTF, &QPushButton::clicked, this, [this] { cmdRTF_Click(); });
    connect(cmdTlac, &QPushButton::clicked, this, [this] { cmdTlac_Click(); });
}

// The boxes in the order of the enum rozhodnutie::Datum, so index i means the same date here, in
// Udaje and in Riadok.
std::array<MaskBox*, rozhodnutie::kPocetDatumov> frmROZH_DET::Datumy() const {
    return {mebDatZiad, mebDatRozh, mebDatPlat, mebDatZaplS, mebDatZaplM};
}

void frmROZH_DET::NaplnPolozky() {
    const auto druhy = rozhodnutie::NacitajDruhy(conn());
    // Without the blocker clear() would empty txtRozh, and the first item added, which a combo box
    // selects by itself, would put its own code there.
    const QSignalBlocker blok(cboRozh);
    cboRozh->clear();
    for (const rozhodnutie::Druh& d : druhy) cboRozh->addItem(d.text, d.kod);
    VyberDruh();
}

// A code that the combo does not hold gives index -1, an empty combo, while txtRozh keeps the
// code. The test for an empty text keeps a new decision from matching a kind with an empty code.
void frmROZH_DET::VyberDruh() {
    const QSignalBlocker blok(cboRozh);
    cboRozh->setCurrentIndex(txtRozh->text().isEmpty() ? -1 : cboRozh->findData(txtRozh->text()));
}

void frmROZH_DET::NaplnCbo() {
    sChybou(QStringLiteral("18-1"), [this] { NaplnPolozky(); });
}

void frmROZH_DET::AktualizaciaCbo() {
    sChybou(QStringLiteral("18-9"), [this] { NaplnPolozky(); });
}

// Sets txtRozh but not the combo: callers run VyberDruh afterwards.
void frmROZH_DET::ZobrazDetailRozh(qint32 idr) {
    sChybou(QStringLiteral("18-3"), [&] {
        const auto riadok = rozhodnutie::Nacitaj(conn(), idr);
        if (!riadok) {
            msgBox(QStringLiteral("Zvolené rozhodnutie bolo z databázy odstránené!"),
                   MsgIcon::Information);
            return;
        }
        const rozhodnutie::Udaje& u = riadok->udaje;
        txtRozh->setText(u.druh);
        txtEvRok->setText(u.rok);
        txtEvCislo->setText(u.cislo);
        txtPrerus->setText(u.prerusenie);
        txtOperator->setText(riadok->operator_);
        txtPoplatokM->setText(u.poplatokM);
        txtPoplatokS->setText(u.poplatokS);
        rtbOdovod->setPlainText(u.dovod);
        if (riadok->datumZmeny.toDate().isValid())
            txtDatZmeny->setText(KratkyDatum(riadok->datumZmeny));
        const auto boxy = Datumy();
        for (int i = 0; i < rozhodnutie::kPocetDatumov; ++i) {
            // Emptied first, so that no date of the row shown before stays where this one has
            // Null.
            boxy[i]->setMaskedText(kPrazdnyDatum);
            DatumDoMasky(riadok->datumy[i], boxy[i]);
        }
    });
}

// Values other than 1 and 2 change nothing. The document buttons and the save button are enabled
// in opposite modes, so a document is made only while no edit is open.
void frmROZH_DET::OvladaciePrvky(int rezim) {
    if (rezim != 1 && rezim != 2) return;
    const bool zobrazenie = rezim == 1;
    cboRozh->setEnabled(!zobrazenie);
    // NoFocus takes the control out of Tab and click focus in a view; StrongFocus gives both back.
    cboRozh->setFocusPolicy(zobrazenie ? Qt::NoFocus : Qt::StrongFocus);
    cmdRTF->setEnabled(zobrazenie);
    cmdTlac->setEnabled(zobrazenie);
    cmdUlozit->setEnabled(!zobrazenie);
    TextZrusenia(zobrazenie);
    for (QLineEdit* b : {txtEvRok, txtEvCislo, txtPoplatokS, txtPoplatokM, txtPrerus}) {
        b->setReadOnly(zobrazenie);
        b->setFocusPolicy(zobrazenie ? Qt::NoFocus : Qt::StrongFocus);
    }
    rtbOdovod->setReadOnly(zobrazenie);
    rtbOdovod->setFocusPolicy(zobrazenie ? Qt::NoFocus : Qt::StrongFocus);
    // Typing into a date box of a view would never be saved: the boxes are read-only then.
    for (MaskBox* b : Datumy()) {
        b->setReadOnly(zobrazenie);
        b->setFocusPolicy(zobrazenie ? Qt::NoFocus : Qt::StrongFocus);
    }
}

// False means that the entity or the establishment is gone and the user has been told. A missing
// decision does not count: ZobrazDetailRozh reports it and the load goes on.
bool frmROZH_DET::NacitajDetail() {
    tbsRozh->setCurrentIndex(0);
    for (MaskBox* b : Datumy()) b->setMaskedText(kPrazdnyDatum);
    NaplnCbo();
    const auto firma = rozhodnutie::Firma(conn(), AktIDPODN);
    if (!firma) {
        msgBox(QStringLiteral("Podnikateľský subjekt bol z databázy odstránený!"),
               MsgIcon::Information);
        return false;
    }
    editing::ZobrazOdZaciatku(txtFirma, *firma);
    const auto adresa = rozhodnutie::AdresaPrevadzky(conn(), AktIDPREV);
    if (!adresa) {
        msgBox(QStringLiteral("Prevádzka bola z databázy odstránená!"), MsgIcon::Information);
        return false;
    }
    txtPrev->setText(*adresa);
    if (Zobraz || Uprav) {
        ZobrazDetailRozh(AktIDROZH);
        // NaplnCbo ran before the code was known, so the combo is set again now.
        VyberDruh();
        OvladaciePrvky(Zobraz ? 1 : 2);
    } else if (Novy) {
        OvladaciePrvky(2);
    }
    return true;
}

rozhodnutie::Udaje frmROZH_DET::Udaje() const {
    rozhodnutie::Udaje u;
    u.druh = txtRozh->text();
    u.rok = txtEvRok->text();
    u.cislo = txtEvCislo->text();
    u.prerusenie = txtPrerus->text();
    u.dovod = rtbOdovod->toPlainText();
    const auto boxy = Datumy();
    for (int i = 0; i < rozhodnutie::kPocetDatumov; ++i) u.datumy[i] = boxy[i]->maskedText();
    u.poplatokS = txtPoplatokS->text();
    u.poplatokM = txtPoplatokM->text();
    return u;
}

// A refused save returns before the mode changes, so the typed values stay in the boxes; only a
// decision that is gone closes the window.
void frmROZH_DET::cmdUlozit_Click() {
    sChybou(QStringLiteral("18-6"), [this] {
        if ((!Novy && !Uprav) || !SmieMenit()) return;
        const QString chyba = rozhodnutie::PrvaChyba(Udaje());
        if (!chyba.isEmpty()) {
            msgBox(chyba, MsgIcon::Critical);
            return;
        }
        KurzorCakaj(true);
        // A save started while a fee box still has the focus can come before editingFinished. Text
        // that is no number is emptied here, and Udaje is called again below so that boxes and row
        // agree.
        for (QLineEdit* b : {txtPoplatokS, txtPoplatokM})
            if (!b->text().isEmpty() && !rozhodnutie::PoplatokZTextu(b->text())) b->clear();
        const rozhodnutie::Udaje udaje = Udaje();
        const QDate dnes = QDate::currentDate();
        // Declared outside the lambda because Zapis hands back no more than a yes or no, while the
        // reason for a refusal and the new id are needed afterwards.
        rozhodnutie::Ulozenie ulozenie;
        const std::optional<bool> zapisane = Zapis(Novy, [&](platform::db::Connection& spojenie) {
            ulozenie = Novy ? rozhodnutie::Vloz(spojenie, AktIDPREV, udaje, PouzCeleMeno, dnes)
                            : rozhodnutie::Uloz(spojenie, AktIDROZH, udaje, PouzCeleMeno, dnes);
            return ulozenie.vysledok == rozhodnutie::Vysledok::Ulozene;
        });
        if (!zapisane) return;  // the table lock stayed with another workstation
        KurzorCakaj(false);
        switch (ulozenie.vysledok) {
            case rozhodnutie::Vysledok::Ulozene:
                break;
            case rozhodnutie::Vysledok::ZaznamOdstraneny:
                msgBox(editing::SpravaOdstraneny(), MsgIcon::Critical);
                unload();
                return;
            case rozhodnutie::Vysledok::RodicOdstraneny:
                msgBox(QStringLiteral("Prevádzka bola z databázy odstránená!"), MsgIcon::Critical);
                return;
            // The reload leaves the old code in txtRozh and the combo empty, so saving again is
            // refused until another kind is picked.
            case rozhodnutie::Vysledok::DruhOdstraneny:
                msgBox(QStringLiteral("Zadajte druh rozhodnutia!"), MsgIcon::Critical);
                AktualizaciaCbo();
                return;
        }
        // The same name and day that were written, so the row need not be read again; dnes was
        // taken once, so a save across midnight still shows the stored day.
        txtOperator->setText(PouzCeleMeno);
        txtDatZmeny->setText(QLocale().toString(dnes, QLocale::ShortFormat));
        // A new decision gets its id here, which the document commands and a later reload use;
        // after an edit the lock on the record is given back.
        if (Novy)
            AktIDROZH = ulozenie.id;
        else
            UvolniZamokZaznamu(QStringLiteral("18-6"));
        // The flags change before the controls; the focus goes last, since the save button that
        // may hold it has just been disabled.
        NastavRezim(editing::Rezim::Zobraz);
        OvladaciePrvky(1);
        FokusVZobrazeni();
    });
    // Stands outside the lambda, so it also runs after the early returns in it, such as the one
    // for a table lock held elsewhere.
    KurzorCakaj(false);
}

void frmROZH_DET::cmdZrusit_Click() {
    sChybou(QStringLiteral("18-4"), [this] {
        // The step passed in reads the row again, which overwrites the typed values, then sets the
        // combo from the code and makes the boxes read-only.
        ZrusZmeny(QStringLiteral("18-4"), [this] {
            ZobrazDetailRozh(AktIDROZH);
            VyberDruh();
            OvladaciePrvky(1);
        });
    });
}

void frmROZH_DET::cmdRTF_Click() {
    // The document commands report their own errors ("18-7", "18-8").
    if (Zobraz) dokumenty::ExportRTF(this, {txtRozh->text(), AktIDPODN, AktIDPREV, AktIDROZH});
}

// Works only in a view, where the boxes and txtRozh cannot differ from the row through unsaved
// typing.
void frmROZH_DET::cmdTlac_Click() {
    if (Zobraz) dokumenty::TlacWORD(this, {txtRozh->text(), AktIDPODN, AktIDPREV, AktIDROZH});
}

void frmROZH_DET::VolajOtvaraca(editing::Otvarac& otvarac) {
    // The establishment window always reads its decisions again.
    otvarac.Aktualizuj();
}

// Keys come here because the constructor turned the key preview on.
bool frmROZH_DET::onKeyPreview(const QKeyEvent* key) {
    return editing::CtrlTab(key, tbsRozh);
}
