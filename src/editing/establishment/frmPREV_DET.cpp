/*
 * Shows one establishment and its decisions in a window that works in three modes: viewing,
 * editing and entering a new one. The constructor builds the controls; NacitajDetail later fills
 * them and sets the mode through RezimZobrazenia or RezimUpravy; cmdUlozit_Click checks the boxes,
 * collects them with Udaje, saves through prevadzka and returns the window to viewing. The flags
 * Vlastna, KodC and JeZrusena are set from the loaded row and decide what can be edited and
 * whether a save gives a new code. A click in the list of decisions puts the row's id in
 * VybraneID, which the open and delete buttons then use.
 */
#include "editing/establishment/frmPREV_DET.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

#include "core/lists/Masky.h"
#include "core/lists/Tlacidla.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/decision/frmROZH_DET.h"
#include "editing/protocol/Rozlozenie.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskBox.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using editing::Rezim;
using editing::SmieMenit;
using platform::ui::FlexGrid;
using platform::ui::makeLineEdit;
using platform::ui::MaskBox;
using platform::ui::msgBox;
using platform::ui::MsgIcon;
using platform::ui::RowMarker;

namespace {

// The last grid column has width 0 and holds the decision's id, so a clicked row can be traced
// back to its record without a separate list.
constexpr int kStlpecId = 4;

// The number in each pair is the box index, the same one as in prevadzka::StlpcePoli. A wrong
// number would put a caption beside another column's box.
constexpr editing::Popis kPrevadzka[] = {{0, "Názov:"}, {1, "Ulica:"},   {2, "Obec:"},
                                         {3, "PSČ:"},   {4, "Telefón:"}, {5, "Poznámka:"}};
constexpr editing::Popis kVyjadrenia[] = {{6, "List vlastníctva:"},
                                          {7, "Živnostenský list:"},
                                          {8, "Koncesná listina:"},
                                          {9, "Vyjadrenie zdravotného ústavu:"},
                                          {10, "Vyjadrenie ministerstva financií:"}};
// Boxes 11 and 12, the date of change and the operator, belong to this tab although their numbers
// come before the owner's 13 to 16.
constexpr editing::Popis kVlastnik[] = {{13, "Vlastník:"}, {14, "Ulica:"},       {15, "Obec:"},
                                        {16, "PSČ:"},      {11, "Dátum zmeny:"}, {12, "Operátor:"}};
const char* const kDni[] = {
    "Pondelok:", "Utorok:", "Streda:", "Štvrtok:", "Piatok:", "Sobota:", "Nedeľa:"};

// Says which boxes are QPlainTextEdit; the others are QLineEdit. VytvorPolia creates them by this
// test, and Text, NastavText and ZamkniPole cast by it without a check, so creation and casts must
// keep using the same function.
bool Viacriadkove(int pole) {
    return pole == 5 || pole == 17;
}

QString KratkyDatum(const QDate& datum) {
    return QLocale().toString(datum, QLocale::ShortFormat);
}

}  // namespace

// The order of steps matters: the tab pages come before the boxes that live on them, the boxes
// before the layouts that place them, and Prepoj last because it connects controls made in the
// earlier steps.
frmPREV_DET::frmPREV_DET(QWidget* parent)
    : DetailneOkno(QStringLiteral("frmPREV_DET"), QStringLiteral("PREV"), AktIDPREV, parent) {
    setWindowTitle(QStringLiteral("Prevádzka a rozhodnutia"));
    setFixedDialog();
    setCenteredOnScreen(true);
    setKeyPreview(true);

    QHBoxLayout* hlava = VytvorHlavu();
    const std::array<QWidget*, 5> fr = VytvorZalozky();
    VytvorPolia(fr);
    RozlozZalozky(fr);
    VytvorRozhodnutia();
    QHBoxLayout* spodok = RiadokUlozenia();
    // Never shown: it just holds the establishment's code, which has no visible box in this
    // window.
    txtkod = makeLineEdit(this, QStringLiteral("txtkod"));
    txtkod->setReadOnly(true);
    txtkod->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(hlava);
    layout->addWidget(tbsPrev);
    layout->addWidget(tbsRozh, 1);
    layout->addLayout(spodok);
    // The window takes the larger of what its layout needs and 7100 by 6650 twips, so wider fonts
    // or the grid's minimum width enlarge it instead of cutting controls off.
    setFixedSize(sizeHint().expandedTo(platform::ui::twipsToSize(7100, 6650)));
    Prepoj();
}

QHBoxLayout* frmPREV_DET::VytvorHlavu() {
    txtFirma = makeLineEdit(this, QStringLiteral("txtFirma"));
    txtFirma->setReadOnly(true);
    // The firm's name is for reading, so Tab and mouse clicks pass it by.
    txtFirma->setFocusPolicy(Qt::NoFocus);
    editing::SedePozadie(txtFirma);
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(new QLabel(QStringLiteral("Podnikateľský subjekt:"), this));
    hlava->addWidget(txtFirma, 1);
    return hlava;
}

// The returned pages are in tab order, and the later building steps pick them by position: 0
// establishment, 1 activities, 2 statements, 3 opening hours, 4 owner. Moving a title means moving
// those indexes as well.
std::array<QWidget*, 5> frmPREV_DET::VytvorZalozky() {
    tbsPrev = new QTabWidget(this);
    tbsPrev->setObjectName(QStringLiteral("tbsPrev"));
    const char* const zalozky[] = {"Prevádzka", "Predmety činností", "Vyjadrenia iných orgánov",
                                   "Prevádzkový čas", "Vlastník"};
    std::array<QWidget*, 5> fr{};
    for (int i = 0; i < 5; ++i) {
        fr[i] = new QWidget(tbsPrev);
        fr[i]->setObjectName(QStringLiteral("frPrev_%1").arg(i));
        tbsPrev->addTab(fr[i], QString::fromUtf8(zalozky[i]));
    }
    return fr;
}

void frmPREV_DET::VytvorPolia(const std::array<QWidget*, 5>& fr) {
    for (int i = 0; i < prevadzka::kPocetPoli; ++i) {
        // Boxes 0 to 5 go to the first page, 6 to 10 to the statements and 17, the note on opening
        // hours, to page 3; what remains, 11 to 16, goes to the owner. The test for 17 must come
        // before the final choice or the note would land there.
        QWidget* rodic = i <= 5 ? fr[0] : i <= 10 ? fr[2] : i == 17 ? fr[3] : fr[4];
        const QString meno = QStringLiteral("txtfields_%1").arg(i);
        if (Viacriadkove(i)) {
            auto* box = new QPlainTextEdit(rodic);
            box->setObjectName(meno);
            // Without this, Tab would insert a tab character instead of moving to the next box.
            box->setTabChangesFocus(true);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setFixedHeight(platform::ui::twipsToPixels(900, box->font()));
            // QPlainTextEdit has no length limit of its own, unlike QLineEdit, so the column
            // length is applied separately.
            editing::ObmedzDlzku(box, prevadzka::DlzkyPoli()[i]);
            txtfields_[i] = box;
            continue;
        }
        QLineEdit* box = makeLineEdit(rodic, meno, prevadzka::DlzkyPoli()[i]);
        if (prevadzka::VelkePismenoPola(i)) editing::VelkePismenoPriZmene(box);
        // Filled by the program with the date and operator of the last change. ZamkniPole skips
        // these two, so what is set here lasts for the life of the window.
        if (i == 11 || i == 12) {
            box->setReadOnly(true);
            box->setEnabled(false);
            box->setFocusPolicy(Qt::NoFocus);
            editing::SedePozadie(box);
        }
        txtfields_[i] = box;
    }
    rtbPopCinn = new QPlainTextEdit(fr[1]);
    rtbPopCinn->setObjectName(QStringLiteral("rtbPopCinn"));
    rtbPopCinn->setTabChangesFocus(true);
    for (int i = 0; i < prevadzka::kPocetCasov; ++i) {
        MaskBox* box = MaskBox::time(fr[3]);
        box->setObjectName(QStringLiteral("mebPCas_%1").arg(i));
        editing::SirkaZnakov(box, 5);
        mebPCas[i] = box;
    }
}

void frmPREV_DET::RozlozZalozky(const std::array<QWidget*, 5>& fr) {
    const auto rozloz = [this](QWidget* frame, std::span<const editing::Popis> popisy) {
        QGridLayout* grid =
            editing::RozlozPopisy(frame, popisy, [this](int pole) { return txtfields_[pole]; });
        // The spare height goes to a row below the captions. On the first tab six captions make
        // this row 7, which leaves row 6 free for the check box.
        grid->setRowStretch(static_cast<int>(popisy.size()) + 1, 1);
        return grid;
    };
    QGridLayout* g0 = rozloz(fr[0], kPrevadzka);
    // The leading spaces make room for the cross, a label laid over the check box 22 pixels from
    // its left edge. Changing one needs the other adjusted.
    chkZruseny = new QCheckBox(QStringLiteral("       Zrušená"), fr[0]);
    chkZruseny->setObjectName(QStringLiteral("chkZruseny"));
    auto* kriz = new QLabel(chkZruseny);
    kriz->setPixmap(FlexGrid::markerPixmap(RowMarker::Cross));
    kriz->move(22, 2);
    g0->addWidget(chkZruseny, 6, 1);
    (new QVBoxLayout(fr[1]))->addWidget(rtbPopCinn);
    rozloz(fr[2], kVyjadrenia);
    RozlozCasy(fr[3]);
    rozloz(fr[4], kVlastnik);
}

void frmPREV_DET::RozlozCasy(QWidget* ramec) {
    // Working days in one column, the weekend beside them and the note below: Tab goes from
    // Monday to Sunday, then to the note.
    QGridLayout* stlpce[2] = {new QGridLayout, new QGridLayout};
    // Days 0 to 4 fill the first grid and days 5 and 6 rows 0 and 1 of the second. Sunday, d = 6,
    // takes boxes 12 and 13.
    for (int d = 0; d < 7; ++d) {
        QGridLayout* g = stlpce[d < 5 ? 0 : 1];
        const int riadok = d < 5 ? d : d - 5;
        g->addWidget(new QLabel(QString::fromUtf8(kDni[d]), ramec), riadok, 0);
        g->addWidget(mebPCas[2 * d], riadok, 1);
        g->addWidget(mebPCas[2 * d + 1], riadok, 2);
    }
    stlpce[1]->setRowStretch(2, 1);
    auto* dni = new QHBoxLayout;
    dni->addLayout(stlpce[0]);
    dni->addSpacing(platform::ui::twipsToPixels(300));
    dni->addLayout(stlpce[1]);
    dni->addStretch();
    auto* poznamka = new QHBoxLayout;
    poznamka->addWidget(new QLabel(QStringLiteral("Poznámka:"), ramec), 0, Qt::AlignTop);
    poznamka->addWidget(txtfields_[17], 1);
    auto* v = new QVBoxLayout(ramec);
    v->addLayout(dni);
    v->addLayout(poznamka);
}

// The shared helper builds the tab, the grid and the four buttons, and this window keeps pointers
// to them. The headings must be set before the minimum width is asked for, since that width comes
// from the column widths.
void frmPREV_DET::VytvorRozhodnutia() {
    const editing::ZoznamDeti rozhodnutia = editing::VytvorZoznamDeti(
        this, QStringLiteral("tbsRozh"), QStringLiteral("frRozh"), QStringLiteral("Rozhodnutia"),
        QStringLiteral("mshfgRozh"), QStringLiteral("Zobraziť"));
    tbsRozh = rozhodnutia.zalozky;
    mshfgRozh = rozhodnutia.mriezka;
    cmdZobrazit_1 = rozhodnutia.cmdZobrazit;
    cmdVlozit_1 = rozhodnutia.cmdVlozit;
    cmdOpravit_1 = rozhodnutia.cmdOpravit;
    cmdOdstranit_1 = rozhodnutia.cmdOdstranit;
    mshfgRozh->setCols(5);
    mshfgRozh->setRows(2);
    mshfgRozh->setMinimumHeight(platform::ui::twipsToPixels(1800));
    HlavickaSecond();
    // The columns side by side, the last one whole: the window widens for them.
    mshfgRozh->setMinimumWidth(mshfgRozh->widthForColumns());
}

void frmPREV_DET::Prepoj() {
    // In viewing mode the box can still be clicked, so a click is undone by restoring the loaded
    // status. QCheckBox::clicked is not emitted by setChecked, so the restoring does not call this
    // handler again.
    connect(chkZruseny, &QCheckBox::clicked, this, [this] {
        if (Zobraz) chkZruseny->setChecked(JeZrusena);
    });
    connect(mshfgRozh, &FlexGrid::rowClicked, this, [this](int riadok, Qt::MouseButton) {
        sChybou(QStringLiteral("9-9"), [&] { VyberRiadok(riadok); });
    });
    connect(mshfgRozh, &FlexGrid::rowDoubleClicked, this, [this](int riadok) {
        // A double click on a row without an id does nothing, and neither does one while the view
        // button is disabled, as it may be during editing.
        if (editing::IdDietata(mshfgRozh, riadok, kStlpecId) && cmdZobrazit_1->isEnabled())
            cmdZobrazit_1->click();
    });
    // The three open buttons share OtvorRozhodnutie and differ in the mode and in the code under
    // which an error is reported.
    connect(cmdZobrazit_1, &QPushButton::clicked, this,
            [this] { OtvorRozhodnutie(Rezim::Zobraz, QStringLiteral("9-5")); });
    connect(cmdVlozit_1, &QPushButton::clicked, this,
            [this] { OtvorRozhodnutie(Rezim::Novy, QStringLiteral("9-4")); });
    connect(cmdOpravit_1, &QPushButton::clicked, this,
            [this] { OtvorRozhodnutie(Rezim::Uprav, QStringLiteral("9-2")); });
    connect(cmdOdstranit_1, &QPushButton::clicked, this, [this] { cmdOdstranit_Click(); });
}

QWidget* frmPREV_DET::Pole(int pole) const {
    return txtfields_[pole];
}

QString frmPREV_DET::Text(int pole) const {
    if (Viacriadkove(pole)) return static_cast<QPlainTextEdit*>(txtfields_[pole])->toPlainText();
    return static_cast<QLineEdit*>(txtfields_[pole])->text();
}

void frmPREV_DET::NastavText(int pole, const QString& text) {
    if (Viacriadkove(pole))
        static_cast<QPlainTextEdit*>(txtfields_[pole])->setPlainText(text);
    else
        static_cast<QLineEdit*>(txtfields_[pole])->setText(text);
}

// Locking also takes the focus away, so Tab skips the box. Boxes 11 and 12 are left out because
// unlocking would make them editable.
void frmPREV_DET::ZamkniPole(int pole, bool zamknut) {
    if (pole == 11 || pole == 12) return;
    if (Viacriadkove(pole))
        static_cast<QPlainTextEdit*>(txtfields_[pole])->setReadOnly(zamknut);
    else
        static_cast<QLineEdit*>(txtfields_[pole])->setReadOnly(zamknut);
    txtfields_[pole]->setFocusPolicy(zamknut ? Qt::NoFocus : Qt::StrongFocus);
}

QWidget* frmPREV_DET::MriezkaOtvaraca() {
    return mshfgRozh;
}

// This window uses three button states: 1 for viewing with no decision chosen, 2 after a row with
// an id is clicked, and 3 while the establishment itself is edited.
void frmPREV_DET::TlacidlaOtvaraca(int rezim) {
    PovolTlacidlaDet(rezim, 1, this);
}

// Called when the grid is built and again after each loading, because NacitajPrevadzku clears the
// grid first. Width 0 keeps the id column out of sight.
void frmPREV_DET::HlavickaSecond() {
    static const int sirky[] = {1500, 2800, 1050, 1050, 0};
    static const char* hlavicky[] = {"Evid. číslo", "Druh rozhodnutia", "Dát. žiadosti",
                                     "Dát. rozhod.", ""};
    for (int c = 0; c < 5; ++c) {
        mshfgRozh->setTextMatrix(0, c, QString::fromUtf8(hlavicky[c]));
        mshfgRozh->setColWidthTwips(c, sirky[c]);
    }
}

// Fills the window from one row and its decisions. When the row is gone it returns after the
// message, with boxes, flags and list as they were. It leaves locking to its callers, which set
// the mode afterwards.
void frmPREV_DET::NacitajPrevadzku(qint32 id) {
    const auto riadok = prevadzka::Nacitaj(conn(), id);
    if (!riadok) {
        msgBox(QStringLiteral("Prevádzka bola z databázy odstránená!"), MsgIcon::Information);
        return;
    }
    Vlastna = riadok->vlastna;
    // Emptied first because box 11 is set below only for a valid date; otherwise the date of an
    // earlier loading could remain.
    for (int i = 0; i < prevadzka::kPocetPoli; ++i) NastavText(i, QString());
    txtkod->setText(riadok->kod);
    // A code beginning with a capital C makes the next saved edit give the establishment a new own
    // code, and also lifts the locks on street, municipality and activities in RezimUpravy.
    KodC = riadok->kod.startsWith(QLatin1Char('C'));
    for (int i = 0; i < prevadzka::kPocetPoli; ++i)
        if (i != 11 && i != 12) NastavText(i, riadok->udaje.polia[i]);
    NastavText(12, riadok->operator_);
    if (riadok->datumZmeny.toDate().isValid())
        NastavText(11, KratkyDatum(riadok->datumZmeny.toDate()));
    for (int i = 0; i < prevadzka::kPocetCasov; ++i) CasDoMasky(riadok->udaje.casy[i], mebPCas[i]);
    rtbPopCinn->setPlainText(riadok->udaje.predmet);
    JeZrusena = riadok->udaje.zrusena;
    chkZruseny->setChecked(JeZrusena);

    const auto rozhodnutia = prevadzka::Rozhodnutia(conn(), id);
    mshfgRozh->setRedraw(false);
    mshfgRozh->clear();
    // One row for the headings and one for each decision, but at least two: three decisions make 4
    // rows, and none still makes 2, the second one empty.
    mshfgRozh->setRows(qMax(2, static_cast<int>(rozhodnutia.size()) + 1));
    int r = 1;
    for (const prevadzka::Rozhodnutie& z : rozhodnutia) {
        mshfgRozh->setTextMatrix(r, 0, z.cislo);
        mshfgRozh->setTextMatrix(r, 1, z.druh);
        const QDate ziadost = z.datumZiadosti.toDate();
        const QDate rozhodnutie = z.datumRozhodnutia.toDate();
        // A missing date leaves its cell empty.
        if (ziadost.isValid()) mshfgRozh->setTextMatrix(r, 2, KratkyDatum(ziadost));
        if (rozhodnutie.isValid()) mshfgRozh->setTextMatrix(r, 3, KratkyDatum(rozhodnutie));
        mshfgRozh->setTextMatrix(r, kStlpecId, QString::number(z.id));
        ++r;
    }
    // Puts the current cell on the heading row, so no decision looks chosen after a loading.
    mshfgRozh->setRow(0);
    mshfgRozh->setCol(kStlpecId);
    mshfgRozh->setRedraw(true);
    HlavickaSecond();
}

void frmPREV_DET::ZobrazDetailPrev(qint32 id) {
    sChybou(QStringLiteral("9-10"), [&] { NacitajPrevadzku(id); });
}

// Returns false when the parent entity is gone, before any box is filled or a mode is set.
// Otherwise the row is loaded first and the mode set second, because RezimUpravy decides its locks
// from the Vlastna and KodC just read.
bool frmPREV_DET::NacitajDetail() {
    tbsPrev->setCurrentIndex(0);
    const auto rodic = prevadzka::NacitajRodica(conn(), AktIDPODN);
    if (!rodic) {
        msgBox(QStringLiteral("Podnikateľský subjekt bol z databázy odstránený!"),
               MsgIcon::Information);
        return false;
    }
    editing::ZobrazOdZaciatku(txtFirma, rodic->firma);
    ZrusenySubjekt = rodic->zruseny;
    if (Zobraz) {
        NacitajPrevadzku(AktIDPREV);
        RezimZobrazenia();
        for (int i = 0; i < prevadzka::kPocetPoli; ++i) ZamkniPole(i, true);
        rtbPopCinn->setEnabled(false);
        rtbPopCinn->setFocusPolicy(Qt::NoFocus);
    } else if (Uprav || Novy) {
        if (Uprav) {
            NacitajPrevadzku(AktIDPREV);
        } else {
            HlavickaSecond();
            // A new establishment belongs to the office from the start, and no row is loaded to
            // set the flag. The masks get their empty text so that KontrolaCas accepts times left
            // blank.
            Vlastna = true;
            for (MaskBox* box : mebPCas) box->setMaskedText(kPrazdnyCas);
        }
        RezimUpravy();
        if (ZrusenySubjekt) {
            // An establishment of an entity that is not active can only be saved cancelled.
            chkZruseny->setChecked(true);
            chkZruseny->setEnabled(false);
        }
    }
    return true;
}

// Locks the check box and the times but not the text boxes or the activities; callers lock those
// themselves right after it.
void frmPREV_DET::RezimZobrazenia() {
    cmdUlozit->setEnabled(false);
    TextZrusenia(true);
    chkZruseny->setFocusPolicy(Qt::NoFocus);
    for (MaskBox* box : mebPCas) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    PovolTlacidlaDet(1, 1, this);
    mshfgRozh->setEnabled(true);
}

void frmPREV_DET::RezimUpravy() {
    cmdUlozit->setEnabled(true);
    TextZrusenia(false);
    chkZruseny->setFocusPolicy(Qt::StrongFocus);
    // Everything is unlocked first and the exceptions are locked below. In the reverse order this
    // loop would open the registered street and municipality again.
    for (int i = 0; i < prevadzka::kPocetPoli; ++i) ZamkniPole(i, false);
    for (MaskBox* box : mebPCas) {
        box->setReadOnly(false);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    rtbPopCinn->setEnabled(true);
    rtbPopCinn->setReadOnly(false);
    rtbPopCinn->setFocusPolicy(Qt::StrongFocus);
    // The condition applies to edits alone: a new establishment, one of the office's own and one
    // with a C code stay fully open.
    if (Uprav && !Vlastna && !KodC) {
        // Street, municipality and activities of an establishment from the trade licensing
        // office stay as the office registered them.
        for (int i : {1, 2}) {
            ZamkniPole(i, true);
            editing::SedePozadie(txtfields_[i]);
        }
        rtbPopCinn->setReadOnly(true);
        editing::SedePozadie(rtbPopCinn);
    }
    PovolTlacidlaDet(3, 1, this);
    mshfgRozh->setRow(0);
    // The list is switched off while the establishment is edited; RezimZobrazenia, Aktualizuj and
    // PovolForm switch it on again.
    mshfgRozh->setEnabled(false);
}

// Stops at the first bad time, so one message appears at a time. The boxes were created directly
// on their tab page, so the parent of a box is the page to bring forward.
bool frmPREV_DET::KontrolaCas() {
    for (MaskBox* box : mebPCas) {
        if (!prevadzka::KontrolaCasu(box->maskedText())) {
            msgBox(QStringLiteral("Nesprávne zadaná prevádzková doba!"), MsgIcon::Critical);
            // The clerk corrects the box at fault at once.
            tbsPrev->setCurrentWidget(box->parentWidget());
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return false;
        }
    }
    return true;
}

// Collects the boxes for saving and leaves 11 and 12 null, since the save writes its own date and
// operator.
prevadzka::Udaje frmPREV_DET::Udaje() const {
    prevadzka::Udaje u;
    for (int i = 0; i < prevadzka::kPocetPoli; ++i)
        if (i != 11 && i != 12) u.polia[i] = Text(i);
    u.predmet = rtbPopCinn->toPlainText();
    for (int i = 0; i < prevadzka::kPocetCasov; ++i) {
        const QVariant text = CasZMasky(mebPCas[i]);
        // Must run after KontrolaCas has passed: text that does not fit HH:mm, such as "1_:30",
        // would give an invalid QTime. A blank mask comes through as a null value.
        u.casy[i] = text.isNull()
                        ? QVariant()
                        : QVariant(QTime::fromString(text.toString(), QStringLiteral("HH:mm")));
    }
    u.zrusena = chkZruseny->isChecked();
    return u;
}

// Checks come first and cost no database work: the mode, the right to change, the street, then the
// times. Failing any of them leaves the window in its present mode with the typed text intact.
void frmPREV_DET::cmdUlozit_Click() {
    sChybou(QStringLiteral("9-3"), [this] {
        if ((!Novy && !Uprav) || !SmieMenit()) return;
        if (Text(1).trimmed().isEmpty()) {
            msgBox(QStringLiteral("Zadajte ulicu prevádzky!"), MsgIcon::Critical);
            return;
        }
        if (!KontrolaCas()) return;
        const prevadzka::Udaje udaje = Udaje();
        // Taken once, so the date written to the row and the one shown in box 11 agree even if the
        // save runs past midnight.
        const QDate dnes = QDate::currentDate();
        const bool novy = Novy;
        // An edited establishment with a C code is given the next own code by this save, for
        // instance "B000042" when 41 is the highest number so far.
        const bool prekoduj = Uprav && KodC;
        prevadzka::Ulozenie ulozenie;
        // The first argument is true when the save will take a new code. The highest code is
        // merely read, not reserved, so two such saves must not run side by side. The lambda
        // reports success for Ulozene alone; the exact outcome is left in ulozenie for the switch
        // below.
        const std::optional<bool> zapisane =
            Zapis(novy || prekoduj, [&](platform::db::Connection& spojenie) {
                ulozenie = novy ? prevadzka::Vloz(spojenie, AktIDPODN, udaje, PouzCeleMeno, dnes)
                                : prevadzka::Uloz(spojenie, AktIDPREV, udaje, Vlastna, prekoduj,
                                                  PouzCeleMeno, dnes);
                return ulozenie.vysledok == prevadzka::Vysledok::Ulozene;
            });
        if (!zapisane) return;  // the table lock stayed with another workstation
        // Just a successful save goes past the switch. A removed establishment closes the window,
        // as there is nothing left to edit; a removed entity or used-up codes leave it open with
        // the typed data.
        switch (ulozenie.vysledok) {
            case prevadzka::Vysledok::Ulozene:
                break;
            case prevadzka::Vysledok::ZaznamOdstraneny:
                msgBox(editing::SpravaOdstraneny(), MsgIcon::Critical);
                unload();
                return;
            case prevadzka::Vysledok::RodicOdstraneny:
                msgBox(QStringLiteral("Podnikateľský subjekt bol z databázy odstránený!"),
                       MsgIcon::Critical);
                return;
            case prevadzka::Vysledok::KodyVycerpane:
                msgBox(QStringLiteral("Kódy vlastných prevádzok sú vyčerpané (posledný je "
                                      "B999999), prevádzku nemožno uložiť!\r\n"
                                      "Kontaktujte správcu aplikácie."),
                       MsgIcon::Critical);
                return;
        }
        UlozeneZmeny = true;
        // The written status can differ from the box: an entity that is not active cancels the
        // establishment even when the box was left clear.
        JeZrusena = ulozenie.zrusena;
        chkZruseny->setChecked(JeZrusena);
        // A code comes back for a new or recoded establishment. The flags follow it at once, so
        // that another edit in the same window does not give yet another code.
        if (!ulozenie.kod.isEmpty()) {
            txtkod->setText(ulozenie.kod);
            Vlastna = true;
            KodC = false;
        }
        if (novy) {
            // Set before the loading, so that reloading, cancelling and opening decisions from
            // here on refer to the new row.
            AktIDPREV = ulozenie.id;
            NacitajPrevadzku(AktIDPREV);
        } else {
            // An edit holds a record lock that has to be released here; a new establishment had no
            // row to lock.
            UvolniZamokZaznamu(QStringLiteral("9-3"));
        }
        NastavRezim(Rezim::Zobraz);
        RezimZobrazenia();
        for (int i = 0; i < prevadzka::kPocetPoli; ++i) ZamkniPole(i, true);
        rtbPopCinn->setReadOnly(true);
        rtbPopCinn->setFocusPolicy(Qt::NoFocus);
        // Written by hand because an edit is not read back from the database after saving; the
        // values are the same two the save has just stored.
        NastavText(12, PouzCeleMeno);
        NastavText(11, KratkyDatum(dnes));
        FokusVZobrazeni();
    });
}

// Typed changes are dropped by reading the row again, not from a kept copy, so the boxes then also
// show what others have saved meanwhile. The reading comes before the locking, and the list is
// opened last.
void frmPREV_DET::cmdZrusit_Click() {
    sChybou(QStringLiteral("9-6"), [this] {
        ZrusZmeny(QStringLiteral("9-6"), [this] {
            NacitajPrevadzku(AktIDPREV);
            TextZrusenia(true);
            cmdUlozit->setEnabled(false);
            for (int i = 0; i < prevadzka::kPocetPoli; ++i) ZamkniPole(i, true);
            rtbPopCinn->setReadOnly(true);
            for (MaskBox* box : mebPCas) box->setReadOnly(true);
            PovolTlacidlaDet(1, 1, this);
            mshfgRozh->setEnabled(true);
        });
    });
}

bool frmPREV_DET::onKeyPreview(const QKeyEvent* key) {
    return editing::CtrlTab(key, tbsPrev);
}

// A click on the heading or on the empty filler row has no id and leaves the previous choice and
// the buttons as they are.
void frmPREV_DET::VyberRiadok(int riadok) {
    const auto id = editing::IdDietata(mshfgRozh, riadok, kStlpecId);
    if (!id) return;
    PovolTlacidlaDet(2, 1, this);
    VybraneID = *id;
    mshfgRozh->setRow(riadok);
    mshfgRozh->setCol(0);
}

// The decision window is passed as a function that creates it, so OtvorDieta decides when it is
// made. VybraneID names the chosen decision, and an error is reported under the code of the button
// that was pressed.
void frmPREV_DET::OtvorRozhodnutie(Rezim rezim, const QString& kod) {
    sChybou(kod, [&] {
        editing::OtvorDieta(*this, rezim, VybraneID, false, QStringLiteral("ROZH"), AktIDROZH,
                            [this] { return new frmROZH_DET(this); });
    });
}

void frmPREV_DET::cmdOdstranit_Click() {
    sChybou(QStringLiteral("9-1"), [this] {
        // The id is 0 until a decision has been clicked and again after a deletion, so the button
        // then has no effect.
        if (!SmieMenit() || VybraneID <= 0) return;
        const qint32 id = VybraneID;
        const bool odstranene = editing::OdstranPodriadeny(
            QStringLiteral("9-1"), QStringLiteral("ROZH"), id,
            QStringLiteral("Naozaj chcete odstrániť rozhodnutie z evidencie?"), [id] {
                // The result is ignored on purpose: a decision already deleted elsewhere counts as
                // deleted, and the list is reloaded in either case.
                prevadzka::OdstranRozhodnutie(conn(), id);
                return true;
            });
        if (!odstranene) return;
        // Cleared before the reloading, so that another press cannot aim at the deleted id.
        VybraneID = 0;
        Aktualizuj();
    });
}

// Reloads the whole establishment, not just its decisions, so the boxes are overwritten as well.
// The buttons go back to state 1 because the row chosen before may have moved or gone.
void frmPREV_DET::Aktualizuj() {
    ZobrazDetailPrev(AktIDPREV);
    mshfgRozh->setEnabled(true);
    PovolTlacidlaDet(1, 1, this);
}

// Opens the list again without reading the database, unlike Aktualizuj, so the rows shown stay as
// they were.
void frmPREV_DET::PovolForm() {
    mshfgRozh->setEnabled(true);
    PovolTlacidlaDet(1, 1, this);
}
