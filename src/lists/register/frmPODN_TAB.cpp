/*
 * Runs the entity register window: a grid of entities, a tabbed detail panel below it and a column
 * of buttons. Aktualizuj fills the grid through the shared filter; a click or Enter goes to
 * VyberRiadok, which stores the id in VybraneID and has ZobrazDetailPodn fill the panel. The edit,
 * view and delete buttons work on VybraneID. PovolTlacidlaTab is called with 1 when no detail is
 * shown and with 2 once a row is picked. Handlers run inside sChybou, which gets the location code
 * for the error report.
 */
#include "lists/register/frmPODN_TAB.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/lists/Tlacidla.h"
#include "core/lists/Zoznamy.h"
#include "core/locks/Zamky.h"
#include "core/mainwindow/HlavneOkno.h"
#include "core/mainwindow/MenuOkna.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/protocol/DetailneOkno.h"
#include "editing/protocol/Detaily.h"
#include "lists/common/Filter.h"
#include "lists/common/OknoZoznamu.h"
#include "lists/common/Panel.h"
#include "lists/filter/frmPODN_VYH.h"
#include "lists/register/Subjekty.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridRoutines.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

// A static inside a function is created on first use, so the action can be registered without
// depending on the order in which global objects are set up. Until NastavExport is called it is
// empty, and the button then does nothing.
frmPODN_TAB::AkciaZoznamu& exportZoznamu() {
    static frmPODN_TAB::AkciaZoznamu f;
    return f;
}
frmPODN_TAB::AkciaZoznamu& tlacZoznamu() {
    static frmPODN_TAB::AkciaZoznamu f;
    return f;
}

void OznamBezPrava() {
    msgBox(QStringLiteral("Nemáte oprávnenie meniť údaje v evidencii!"), MsgIcon::Critical);
}

}  // namespace

// The action is shared by all windows of this class, including one already open; a second call
// replaces the first action.
void frmPODN_TAB::NastavExport(AkciaZoznamu akcia) {
    exportZoznamu() = std::move(akcia);
}
void frmPODN_TAB::NastavTlac(AkciaZoznamu akcia) {
    tlacZoznamu() = std::move(akcia);
}

// The order of the steps matters: the controls must exist before they are laid out and before
// zoznam_ takes their pointers, and zoznam_ must exist before the signals are connected, because
// the handlers use it.
frmPODN_TAB::frmPODN_TAB(QWidget* parent) : Form(QStringLiteral("frmPODN_TAB"), parent) {
    setWindowTitle(NazovApl);
    setFixedDialog();
    setCenteredOnScreen(true);
    setKeyPreview(true);
    // The clerk keeps the list, its sort and its filter open all day: Esc does not close it.
    setEscapeCloses(false);

    VytvorZoznam();
    QWidget* picPlocha1 = VytvorTlacidla();
    VytvorPanel();
    stbPODNTAB = new platform::ui::PanelStatusBar(2, this);
    stbPODNTAB->setObjectName(QStringLiteral("stbPODNTAB"));
    zoznamy::RozlozOknoZoznamu(this, mshfgPODN, lblStlpec, txtKriterium, nullptr, picPlocha1,
                               tbsPodn, stbPODNTAB);
    setOpeningFocus(mshfgPODN);

    zoznam_ = std::make_unique<zoznamy::ZoznamZaznamov>(mshfgPODN, lblStlpec, txtKriterium,
                                                        zoznamy::ZoznamZaznamov::Stlpce{});
    PrepojTlacidla();
    PrepojZoznam();
}

void frmPODN_TAB::VytvorZoznam() {
    mshfgPODN = new FlexGrid(this);
    mshfgPODN->setObjectName(QStringLiteral("mshfgPODN"));
    // Two marker columns and the seven columns of subjekty::kStlpce: 2 + 7 = 9. A change to the
    // select list has to be followed here and in HlavickaTabPODN.
    mshfgPODN->setCols(9);
    mshfgPODN->setFixedCols(2);
    mshfgPODN->setFixedSize(platform::ui::twipsToSize(7365, 2940));

    lblStlpec = new QLabel(this);
    lblStlpec->setObjectName(QStringLiteral("lblStlpec"));
    platform::ui::setTwipSize(lblStlpec, 2325);
    txtKriterium = new QLineEdit(this);
    txtKriterium->setObjectName(QStringLiteral("txtKriterium"));
    platform::ui::setTwipSize(txtKriterium, 4950);
    txtKriterium->setEnabled(false);
}

QWidget* frmPODN_TAB::VytvorTlacidla() {
    zoznamy::StlpecTlacidiel tlacidla(this);
    cmdObnovit = tlacidla.Pridaj("cmdObnovit", "Obnoviť");
    cmdZobrazit = tlacidla.Pridaj("cmdZobrazit", "Prevádzky");
    cmdVlozit = tlacidla.Pridaj("cmdVlozit", "Vložiť");
    cmdOpravit = tlacidla.Pridaj("cmdOpravit", "Opraviť");
    cmdOdstranit = tlacidla.Pridaj("cmdOdstranit", "Odstrániť");
    cmdNastavitFilter = tlacidla.Pridaj("cmdNastavitFilter", "Nastaviť filter");
    cmdExport = tlacidla.Pridaj("cmdExport", "Export Access");
    cmdTlacVyh = tlacidla.Pridaj("cmdTlacVyh", "Tlač");
    // Editing and deleting need a chosen row, and a new window has none yet.
    cmdOpravit->setEnabled(false);
    cmdOdstranit->setEnabled(false);
    return tlacidla.Plocha();
}

void frmPODN_TAB::VytvorPanel() {
    tbsPodn = new QTabWidget(this);
    tbsPodn->setObjectName(QStringLiteral("tbsPodn"));
    tbsPodn->setMinimumWidth(platform::ui::twipsToPixels(8925));
    tbsPodn->tabBar()->setUsesScrollButtons(false);
    tbsPodn->setMinimumHeight(platform::ui::twipsToPixels(2010));
    // Twelve empty slots come first, because the tabs create their boxes out of order (0, 1, 8, 3
    // and so on) and Pole assigns by index. After the first two tabs no slot is null, which
    // NastavText relies on.
    for (int i = 0; i < 12; ++i) txtPodn.append(nullptr);
    tbsPodn->addTab(PanelSubjektu(), QStringLiteral("Podnikateľský subjekt"));
    tbsPodn->addTab(PanelOsobnychUdajov(), QStringLiteral("Osobné údaje"));
    tbsPodn->addTab(PanelPrevadzok(), QStringLiteral("Prevádzky"));
}

// Creates box i and records it in txtPodn. The index is the position in
// subjekty::PanelSubjektu::polia. Box 8, the note, is the only one that passes true, and it is
// also the one spanning three rows of the layout.
QWidget* frmPODN_TAB::Pole(QWidget* ramec, int i) {
    txtPodn[i] = zoznamy::PolePanela(ramec, QStringLiteral("txtPodn_%1").arg(i), i == 8);
    return txtPodn[i];
}

QWidget* frmPODN_TAB::PanelSubjektu() {
    auto* fr0 = new QWidget;
    fr0->setObjectName(QStringLiteral("frPODN_0"));
    auto* g0 = new QGridLayout(fr0);
    g0->addWidget(new QLabel(QStringLiteral("IČO:"), fr0), 0, 0);
    g0->addWidget(Pole(fr0, 0), 0, 1);
    chkZruseny = new QCheckBox(QStringLiteral("       Zrušený"), fr0);
    chkZruseny->setObjectName(QStringLiteral("chkZruseny"));
    chkZruseny->setIcon(FlexGrid::markerPixmap(platform::ui::RowMarker::Cross));
    zoznamy::LenNaCitanie(chkZruseny);
    g0->addWidget(chkZruseny, 0, 2, 1, 2);
    g0->addWidget(new QLabel(QStringLiteral("Poznámka:"), fr0), 0, 4);
    g0->addWidget(new QLabel(QStringLiteral("Obch. meno:"), fr0), 1, 0);
    g0->addWidget(Pole(fr0, 1), 1, 1, 1, 3);
    g0->addWidget(Pole(fr0, 8), 1, 4, 3, 1);
    g0->addWidget(new QLabel(QStringLiteral("Ulica:"), fr0), 2, 0);
    g0->addWidget(Pole(fr0, 3), 2, 1);
    g0->addWidget(new QLabel(QStringLiteral("PSČ:"), fr0), 2, 2);
    g0->addWidget(Pole(fr0, 5), 2, 3);
    g0->addWidget(new QLabel(QStringLiteral("Obec:"), fr0), 3, 0);
    g0->addWidget(Pole(fr0, 4), 3, 1);
    g0->addWidget(new QLabel(QStringLiteral("Telefón:"), fr0), 3, 2);
    g0->addWidget(Pole(fr0, 7), 3, 3);
    return fr0;
}

// The labels follow the field catalogue: MENO is the first name, PRIEZ the surname.
QWidget* frmPODN_TAB::PanelOsobnychUdajov() {
    auto* fr1 = new QWidget;
    fr1->setObjectName(QStringLiteral("frPODN_1"));
    auto* g1 = new QGridLayout(fr1);
    g1->addWidget(new QLabel(QStringLiteral("Titul:"), fr1), 0, 0);
    g1->addWidget(Pole(fr1, 2), 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("Meno:"), fr1), 1, 0);
    g1->addWidget(Pole(fr1, 6), 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("Ulica:"), fr1), 1, 2);
    g1->addWidget(Pole(fr1, 10), 1, 3);
    g1->addWidget(new QLabel(QStringLiteral("Priezvisko:"), fr1), 2, 0);
    g1->addWidget(Pole(fr1, 9), 2, 1);
    g1->addWidget(new QLabel(QStringLiteral("Obec:"), fr1), 2, 2);
    g1->addWidget(Pole(fr1, 11), 2, 3);
    return fr1;
}

QWidget* frmPODN_TAB::PanelPrevadzok() {
    auto* fr2 = new QWidget;
    fr2->setObjectName(QStringLiteral("frPODN_2"));
    auto* g2 = new QVBoxLayout(fr2);
    mshfgPrev = new FlexGrid(fr2);
    mshfgPrev->setObjectName(QStringLiteral("mshfgPrev"));
    // Two narrow marker columns, then the address and the name of the establishment.
    mshfgPrev->setCols(4);
    mshfgPrev->setFixedCols(2);
    g2->addWidget(mshfgPrev);
    return fr2;
}

void frmPODN_TAB::PrepojTlacidla() {
    connect(cmdObnovit, &QPushButton::clicked, this, [this] { cmdObnovit_Click(); });
    connect(cmdZobrazit, &QPushButton::clicked, this, [this] { cmdZobrazit_Click(); });
    connect(cmdVlozit, &QPushButton::clicked, this, [this] { cmdVlozit_Click(); });
    connect(cmdOpravit, &QPushButton::clicked, this, [this] { cmdOpravit_Click(); });
    connect(cmdOdstranit, &QPushButton::clicked, this, [this] { cmdOdstranit_Click(); });
    connect(cmdNastavitFilter, &QPushButton::clicked, this, [this] { cmdNastavitFilter_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdTlacVyh, &QPushButton::clicked, this, [this] { cmdTlacVyh_Click(); });
    // The box only displays the state. Qt has already toggled it when clicked arrives, so the
    // handler puts the stored value back; setChecked does not emit clicked, so there is no loop.
    connect(chkZruseny, &QCheckBox::clicked, this, [this] { chkZruseny->setChecked(ZrusenyPodn); });
}

void frmPODN_TAB::PrepojZoznam() {
    // textChanged also fires when code changes the text, not just when the clerk types.
    connect(txtKriterium, &QLineEdit::textChanged, this, [this](const QString& text) {
        sChybou(QStringLiteral("3-11"), [&] { zoznam_->Hladaj(text); });
    });
    connect(mshfgPODN, &FlexGrid::headerClicked, this,
            [this](int stlpec, Qt::MouseButton tlacidlo) { KlikHlavicky(stlpec, tlacidlo); });
    // Any mouse button picks the row. Enter takes the same path below, and only the location code
    // differs.
    connect(mshfgPODN, &FlexGrid::rowClicked, this,
            [this](int riadok, Qt::MouseButton) { VyberRiadok(riadok, QStringLiteral("3-12")); });
    connect(mshfgPODN, &FlexGrid::enterPressed, this,
            [this](int riadok) { VyberRiadok(riadok, QStringLiteral("3-13")); });
    // Moving the cursor just notes the id and does not read the detail, so running through the
    // list with the arrow keys causes no queries here. A row without an id leaves the earlier one
    // in place.
    connect(mshfgPODN, &FlexGrid::currentRowChanged, this, [this](int riadok) {
        if (const qint32 id = zoznam_->IdRiadku(riadok)) VybraneID = id;
    });
    // A row with id 0 has no entity to open.
    connect(mshfgPODN, &FlexGrid::rowDoubleClicked, this, [this](int riadok) {
        if (zoznam_->IdRiadku(riadok)) cmdZobrazit_Click();
    });
}

frmPODN_TAB::~frmPODN_TAB() = default;

bool frmPODN_TAB::onLoad() {
    sChybou(QStringLiteral("3-7"), [this] {
        // Sort direction and filter are reset before Aktualizuj, which builds its query from the
        // shared filter; in the other order the list would still show the previous selection.
        zoznam_->SmerTriedenia = zoznamy::Smer::Ziadny;
        // Every opening starts without a filter.
        zoznamy::VymazFilter();
        tbsPodn->setCurrentIndex(0);
        Aktualizuj();
    });
    // The overview's menu item is disabled while this window is open, and onUnload restores the
    // list menus. The main window is tested because there may be none.
    if (HlavneOkno* hlavne = HlavneOkno::Aktualne())
        hlavne->PovolPolozku(MenuOkno::PrehladPrevadzok, false);
    return true;
}

void frmPODN_TAB::onUnload() {
    sChybou(QStringLiteral("3-9"), [this] {
        rsZoznam_.close();
        rsDetail_.close();
        zoznamy::PovolMenuZoznamov();
    });
}

// The sort key acts as a left click on the header of the cursor's column, so keyboard and mouse
// share one path. Returning true marks the key as handled; other keys are tried for switching
// tabs.
bool frmPODN_TAB::onKeyPreview(const QKeyEvent* key) {
    if (zoznamy::KlavesTriedenia(key, mshfgPODN)) {
        KlikHlavicky(zoznamy::StlpecKurzora(mshfgPODN), Qt::LeftButton);
        return true;
    }
    return zoznamy::DalsiaZalozka(key, tbsPodn);
}

// The common reload after opening, refreshing, a new filter and a delete. The panel is cleared and
// the buttons are reset before the query runs, so a failed read does not leave the detail of an
// entity that may be gone.
void frmPODN_TAB::Aktualizuj() {
    sChybou(QStringLiteral("3-15"), [this] {
        mshfgPODN->setEnabled(true);
        PovolVK(false);
        PovolTlacidlaTab(1, this);
        VymazDetailPodn();
        const zoznamy::Dotaz dotaz = subjekty::DotazZoznamu(zoznamy::AktualnyFilter());
        // The callback receives the rows and passes them to NastavPrimFlex, which fills the grid
        // and sets the captions.
        zoznamy::NacitajZoznam(*zoznam_, dotaz, stbPODNTAB, rsZoznam_, this,
                               [this](const platform::db::Rowset& rs) { NastavPrimFlex(rs); });
    });
}

// Makes the window usable again without a new query: the rows stay, the detail is cleared, and the
// cursor and focus go to the list.
void frmPODN_TAB::PovolForm() {
    mshfgPODN->setEnabled(true);
    PovolVK(false);
    PovolTlacidlaTab(1, this);
    VymazDetailPodn();
    zoznam_->NastavPrvyRiadok();
    zoznamy::ZaostriZoznam(*zoznam_);
}

// The captions of the establishments grid are set outside the guarded block, so they appear even
// when filling the main grid fails.
void frmPODN_TAB::NastavPrimFlex(const platform::db::Rowset& rs) {
    sChybou(QStringLiteral("3-8"), [&] {
        zoznam_->NastavPrimFlex(rs);
        HlavickaTabPODN();
    });
    HlavickaSecond();
}

void frmPODN_TAB::HlavickaTabPODN() {
    // The loop below writes columns 0 to 8, so there must be at least nine.
    if (mshfgPODN->cols() < 9) mshfgPODN->setCols(9);
    // Both arrays follow the grid's columns. Width 0 hides IDPODN (2), STAV (6) and VLASTNY (7),
    // which stay in the grid as data; nullptr means their caption is not touched.
    static const int sirky[] = {255, 255, 0, 850, 3060, 1250, 0, 0, 1400};
    static const char* hlavicky[] = {"",     "",      nullptr, "IČO",  "Obchodné meno",
                                     "Obec", nullptr, nullptr, "Ulica"};
    for (int c = 0; c < 9; ++c) {
        mshfgPODN->setColWidthTwips(c, sirky[c]);
        if (hlavicky[c]) {
            // The sorted column keeps its mark.
            const QString stary = mshfgPODN->textMatrix(0, c);
            const QString novy = QString::fromUtf8(hlavicky[c]);
            // Spaces around the caption do not count as a difference: "Obec" padded with spaces is
            // left alone, while an empty cell gets its caption.
            if (stary.trimmed() != novy) mshfgPODN->setTextMatrix(0, c, novy);
        }
    }
}

// Runs again after each clear of the grid, so that widths and captions are in place whether or not
// there are rows.
void frmPODN_TAB::HlavickaSecond() {
    mshfgPrev->setColWidthTwips(0, 255);
    mshfgPrev->setColWidthTwips(1, 255);
    mshfgPrev->setColWidthTwips(2, 4305);
    mshfgPrev->setColWidthTwips(3, 3570);
    mshfgPrev->setTextMatrix(0, 0, QString());
    mshfgPrev->setTextMatrix(0, 1, QString());
    mshfgPrev->setTextMatrix(0, 2, QStringLiteral("Adresa prevádzky"));
    mshfgPrev->setTextMatrix(0, 3, QStringLiteral("Názov prevádzky"));
}

void frmPODN_TAB::PovolVK(bool povolene) {
    zoznam_->PovolVK(povolene);
}

void frmPODN_TAB::NastavText(int index, const QString& text) {
    zoznamy::NastavTextPola(txtPodn[index], text);
}

void frmPODN_TAB::VymazDetailPodn() {
    for (int i = 0; i < txtPodn.size(); ++i) NastavText(i, QString());
    ZrusenyPodn = false;
    chkZruseny->setChecked(false);
    // Hidden while it is emptied and resized, so that the steps in between are not painted.
    mshfgPrev->setVisible(false);
    mshfgPrev->clear();
    // One caption row and one blank row, the same minimum that ZobrazDetailPodn keeps.
    mshfgPrev->setRows(2);
    mshfgPrev->setVisible(true);
    HlavickaSecond();
}

// Reads the entity and then its establishments through the same rsDetail_, which is closed between
// the two reads. It reports its own errors under 3-14, whichever path called it.
void frmPODN_TAB::ZobrazDetailPodn(qint32 id) {
    sChybou(QStringLiteral("3-14"), [&] {
        rsDetail_.close();
        // A read that fails leaves an empty panel, never a mix of two entities.
        VymazDetailPodn();
        rsDetail_ = subjekty::CitajSubjekt(conn(), id);
        const subjekty::PanelSubjektu panel = subjekty::Panel(rsDetail_);
        for (int i = 0; i < 12; ++i) NastavText(i, panel.polia[i]);
        ZrusenyPodn = panel.zruseny;
        chkZruseny->setChecked(ZrusenyPodn);
        rsDetail_.close();

        rsDetail_ = subjekty::CitajPrevadzky(conn(), id);
        mshfgPrev->setVisible(false);
        mshfgPrev->clear();
        // One row more than the records, for the captions, and at least two: no establishment
        // gives max(1, 2) = 2, three give 4.
        mshfgPrev->setRows(std::max(rsDetail_.recordCount() + 1, 2));
        for (int i = 0; i < rsDetail_.recordCount(); ++i) {
            // Row 0 holds the captions, so record 0 goes to row 1.
            const int riadok = i + 1;
            mshfgPrev->setTextMatrix(riadok, 2, rsDetail_.text(i, QStringLiteral("ADRESA")));
            mshfgPrev->setTextMatrix(riadok, 3, rsDetail_.text(i, QStringLiteral("NAZOV")));
            // Columns 2 and 3 of CitajPrevadzky are STAV and VLASTNY. The last argument is true
            // only when the cell's text is exactly "True".
            zoznamy::OznacRiadok(
                mshfgPrev, riadok, zoznamy::StavZHodnoty(rsDetail_.value(i, 2)),
                zoznamy::TextBunky(rsDetail_.value(i, 3)) == QLatin1String("True"));
        }
        // Cell 2, 1 exists even without establishments, thanks to the minimum of two rows.
        mshfgPrev->setCol(2);
        mshfgPrev->setRow(1);
        mshfgPrev->setVisible(true);
        rsDetail_.close();
        HlavickaSecond();
    });
}

void frmPODN_TAB::KlikHlavicky(int stlpec, Qt::MouseButton tlacidlo) {
    sChybou(QStringLiteral("3-12"), [&] {
        // Runs for every mouse button, while clearing the detail and sorting follow for the left
        // one only.
        PovolTlacidlaTab(1, this);
        if (tlacidlo != Qt::LeftButton) return;
        // Sorting moves the rows, so the detail is cleared first and the clerk picks a row again.
        VymazDetailPodn();
        zoznam_->KlikNaHlavicku(stlpec);
    });
}

// The shared path for picking a row by mouse or Enter; miesto tells the two apart in an error
// report.
void frmPODN_TAB::VyberRiadok(int riadok, const QString& miesto) {
    sChybou(miesto, [&] {
        PovolTlacidlaTab(2, this);
        PovolVK(false);
        if (const qint32 id = zoznam_->IdRiadku(riadok)) {
            // Stored before the detail is read, so the buttons have the id even when that read
            // fails.
            VybraneID = id;
            ZobrazDetailPodn(VybraneID);
        }
    });
}

void frmPODN_TAB::cmdObnovit_Click() {
    sChybou(QStringLiteral("3-2"), [this] {
        PovolVK(false);
        // Refreshing also drops the filter, and it has to happen before Aktualizuj takes the
        // current one. The result is the unfiltered list.
        zoznamy::VymazFilter();
        Aktualizuj();
    });
}

void frmPODN_TAB::cmdNastavitFilter_Click() {
    sChybou(QStringLiteral("3-1"), [this] {
        PovolVK(false);
        PovolTlacidlaTab(1, this);
        // The dialog commits the shared filter on OK only; a cancel leaves the list and the
        // filter that it shows as they are.
        if (frmPODN_VYH::Otvor(this)) Aktualizuj();
        // Reached after OK as well as after a cancel, so the wait cursor is switched off either
        // way.
        KurzorCakaj(false);
    });
}

// Together with TlacidlaOtvaraca this gives access to the grid and the buttons of the window that
// opens a detail; OtvorDetail passes the window itself to OtvorDieta.
QWidget* frmPODN_TAB::MriezkaOtvaraca() {
    return mshfgPODN;
}

void frmPODN_TAB::TlacidlaOtvaraca(int rezim) {
    PovolTlacidlaTab(rezim, this);
}

// Viewing needs no right; a new record and an edit are refused before anything is opened. The
// detail window is passed as a function that creates it, so OtvorDieta decides when that happens.
void frmPODN_TAB::OtvorDetail(editing::Rezim rezim, const QString& miesto) {
    if (rezim != editing::Rezim::Zobraz && !editing::SmieMenit()) {
        OznamBezPrava();
        return;
    }
    sChybou(miesto, [&] {
        editing::OtvorDieta(*this, rezim, VybraneID, true, QStringLiteral("PODN"), AktIDPODN,
                            [] { return editing::NovyDetail(QStringLiteral("PODN")); });
    });
}

void frmPODN_TAB::cmdVlozit_Click() {
    OtvorDetail(editing::Rezim::Novy, QStringLiteral("3-5"));
}

void frmPODN_TAB::cmdZobrazit_Click() {
    OtvorDetail(editing::Rezim::Zobraz, QStringLiteral("3-6"));
}

void frmPODN_TAB::cmdOpravit_Click() {
    OtvorDetail(editing::Rezim::Uprav, QStringLiteral("3-4"));
}

// Deletes in a fixed order: right, id, lock, question, delete, unlock, reload. The lock comes
// before the question so that the record is already held while the clerk decides.
void frmPODN_TAB::cmdOdstranit_Click() {
    if (!editing::SmieMenit()) {
        OznamBezPrava();
        return;
    }
    // A copy, because the message boxes process events and VybraneID could change meanwhile; the
    // unlock must name the same record as the lock.
    const qint32 id = VybraneID;
    if (id == 0) return;
    // Both variables live outside the guarded block, so their values are still known after an
    // early return or an error inside it.
    bool zamknute = false;
    bool odstraneny = false;
    sChybou(QStringLiteral("3-3"), [&] {
        // True takes the lock and false gives it back. After a refusal zamknute stays false, so a
        // lock held by somebody else is not released below.
        if (!ZamkniZaznam(QStringLiteral("PODN"), id, true)) {
            msgBox(editing::SpravaUpravovany(true), MsgIcon::Information);
            return;
        }
        zamknute = true;
        PovolVK(false);
        PovolTlacidlaTab(1, this);
        // The return leaves only the lambda; after "No" the code below still releases the lock.
        if (msgBox(QStringLiteral("Naozaj chcete odstrániť podnikateľský subjekt z evidencie?"),
                   MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        // Only MaPrevadzky is a refusal. Neexistoval counts as deleted, because the entity is gone
        // anyway and the reload takes its row out of the list.
        if (subjekty::OdstranSubjekt(conn(), id) == subjekty::Odstranenie::MaPrevadzky) {
            msgBox(QStringLiteral("Nemôžete odstrániť podnikateľský subjekt z evidencie, pretože "
                                  "má ešte evidované prevádzky!"),
                   MsgIcon::Critical);
            return;
        }
        odstraneny = true;
    });
    // The lock goes on every path, also after a failed test or delete.
    if (zamknute && !ZamkniZaznam(QStringLiteral("PODN"), id, false))
        HlasenieChybyOdomknutia(QStringLiteral("3-3"));
    // Reloads after the unlock and only when the entity is gone; a "No" or a refusal keeps the
    // rows as they are.
    if (odstraneny) Aktualizuj();
}

void frmPODN_TAB::cmdExport_Click() {
    if (const AkciaZoznamu& akcia = exportZoznamu())
        sChybou(QStringLiteral("3-16"), [&] { akcia(this); });
}

// Without a registered action the click has no effect. RegistrujTlacZoznamov installs the print,
// which keeps this window independent of the print code.
void frmPODN_TAB::cmdTlacVyh_Click() {
    if (const AkciaZoznamu& akcia = tlacZoznamu())
        sChybou(QStringLiteral("3-17"), [&] { akcia(this); });
}
