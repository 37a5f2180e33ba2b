/*
 * Drives a read-only list window: a grid of establishments and a six-tab panel for the row chosen
 * in it. The constructor builds the widgets, wraps the grid in zoznam_ and connects the signals
 * last. Aktualizuj turns the shared filter into a query and loads the grid, with NastavPrimFlex as
 * the callback for the rows. Choosing a row leads through VyberRiadok to ZobrazDetailPodn, which
 * empties the panel and fills it from reads made one after another into rsDetail_. Database work
 * runs inside sChybou under a code for its place.
 */
#include "lists/overview/frmPREHLAD.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/lists/Masky.h"
#include "core/lists/Zoznamy.h"
#include "core/mainwindow/HlavneOkno.h"
#include "core/mainwindow/MenuOkna.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "lists/common/Filter.h"
#include "lists/common/OknoZoznamu.h"
#include "lists/common/Panel.h"
#include "lists/filter/frmPODN_VYH.h"
#include "lists/overview/Prevadzky.h"
#include "lists/register/Subjekty.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridRoutines.h"
#include "platform/ui/MaskBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::MaskBox;
using zoznamy::NastavTextPola;

namespace {

// The handler is a function-local static, built on the first call, so NastavExport may run before
// any window exists. It starts empty, and one handler serves every instance.
frmPREHLAD::AkciaZoznamu& exportZoznamu() {
    static frmPREHLAD::AkciaZoznamu f;
    return f;
}
frmPREHLAD::AkciaZoznamu& tlacZoznamu() {
    static frmPREHLAD::AkciaZoznamu f;
    return f;
}

// Columns of the list grid.
constexpr int kStlpecNazov = 5;
// The select list's eight fields follow two marker columns, so field n stands in column n + 2:
// PODN.IDPODN is field 6 counted from 0 and lands in column 8. A change of kStlpce moves these
// numbers.
constexpr int kStlpecIdPodn = 8;
constexpr int kStlpecFirma = 9;
constexpr int kPocetStlpcov = 10;

const QColor kSvetloSiva(0xE0, 0xE0, 0xE0);

// index is the place in the field list and the suffix of the object name; the place on screen
// comes from the order of the entries alone. So {2, "Titul:"} may stand second and still fill
// polia[2].
struct Popis {
    int index;
    const char* text;
};

// Labels and boxes of a panel frame in a grid, two per row.
QWidget* Ramec(const char* meno, QList<QWidget*>& polia, const QString& predpona,
               std::initializer_list<Popis> popisy, QList<int> viacRiadkov = {}) {
    auto* ramec = new QWidget;
    ramec->setObjectName(QLatin1String(meno));
    auto* g = new QGridLayout(ramec);
    // i counts places, not fields: i / 2 is the row and i % 2 the left or right pair of label and
    // box. The fifth entry, i = 4, gets row 2 with columns 0 and 1.
    int i = 0;
    for (const Popis& p : popisy) {
        QWidget* pole = zoznamy::PolePanela(ramec, predpona + QString::number(p.index),
                                            viacRiadkov.contains(p.index));
        // Assigns by index and does not append, so the list must already be long enough;
        // VytvorPanel fills it with nulls first.
        polia[p.index] = pole;
        g->addWidget(new QLabel(QString::fromUtf8(p.text), ramec), i / 2, (i % 2) * 2);
        g->addWidget(pole, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    g->setRowStretch((i + 1) / 2, 1);
    return ramec;
}

}  // namespace

void frmPREHLAD::NastavExport(AkciaZoznamu akcia) {
    exportZoznamu() = std::move(akcia);
}
void frmPREHLAD::NastavTlac(AkciaZoznamu akcia) {
    tlacZoznamu() = std::move(akcia);
}

frmPREHLAD::frmPREHLAD(QWidget* parent) : Form(QStringLiteral("frmPREHLAD"), parent) {
    setWindowTitle(QStringLiteral("Prehľad prevádzok"));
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
    zoznamy::RozlozOknoZoznamu(this, mshfgPODN, lblStlpec, txtKriterium, chkNazov, picPlocha1,
                               tbsPodn, stbPODNTAB);
    setOpeningFocus(mshfgPODN);

    zoznamy::ZoznamZaznamov::Stlpce stlpce;
    stlpce.sedyZrusenyDo = kStlpecNazov;  // a cancelled row keeps the entity's name in colour
    zoznam_ = std::make_unique<zoznamy::ZoznamZaznamov>(mshfgPODN, lblStlpec, txtKriterium, stlpce);
    Prepoj();
}

void frmPREHLAD::VytvorZoznam() {
    mshfgPODN = new FlexGrid(this);
    mshfgPODN->setObjectName(QStringLiteral("mshfgPODN"));
    mshfgPODN->setCols(kPocetStlpcov);
    mshfgPODN->setFixedCols(2);
    mshfgPODN->setFixedSize(platform::ui::twipsToSize(7680, 2465));

    lblStlpec = new QLabel(this);
    lblStlpec->setObjectName(QStringLiteral("lblStlpec"));
    platform::ui::setTwipSize(lblStlpec, 1905);
    txtKriterium = new QLineEdit(this);
    txtKriterium->setObjectName(QStringLiteral("txtKriterium"));
    platform::ui::setTwipSize(txtKriterium, 3060);
    txtKriterium->setEnabled(false);
    chkNazov = new QCheckBox(QStringLiteral("Zobraziť názov prevádzky"), this);
    chkNazov->setObjectName(QStringLiteral("chkNazov"));
}

QWidget* frmPREHLAD::VytvorTlacidla() {
    zoznamy::StlpecTlacidiel tlacidla(this);
    cmdObnovit = tlacidla.Pridaj("cmdObnovit", "Obnoviť");
    cmdNastavitFilter = tlacidla.Pridaj("cmdNastavitFilter", "Nastaviť filter");
    cmdExport = tlacidla.Pridaj("cmdExport", "Export Access");
    cmdTlacVyh = tlacidla.Pridaj("cmdTlacVyh", "Tlač");
    return tlacidla.Plocha();
}

// The order of addTab is the tab number that the INI key "TB" stores, less one; a tab inserted in
// the middle would make stored numbers open another page.
void frmPREHLAD::VytvorPanel() {
    tbsPodn = new QTabWidget(this);
    tbsPodn->setObjectName(QStringLiteral("tbsPodn"));
    tbsPodn->setMinimumWidth(platform::ui::twipsToPixels(9240));
    tbsPodn->tabBar()->setUsesScrollButtons(false);  // all six tabs always in sight
    tbsPodn->setMinimumHeight(platform::ui::twipsToPixels(2850));
    // Placeholders for the builders, which assign by index. Between them they replace every null:
    // txtPodn in PanelSubjektu, txtfields 0 to 9 in PanelPrevadzky, 10 to 14 in the fifth tab and
    // 15 in PanelDoby. VymazDetailPodn passes all entries on without a null check.
    for (int i = 0; i < 12; ++i) txtPodn.append(nullptr);
    for (int i = 0; i < 16; ++i) txtfields.append(nullptr);
    tbsPodn->addTab(PanelSubjektu(), QStringLiteral("Podnikateľský subjekt"));
    tbsPodn->addTab(PanelPrevadzky(), QStringLiteral("Prevádzka"));
    tbsPodn->addTab(PanelCinnosti(), QStringLiteral("Predmety činností"));
    tbsPodn->addTab(PanelRozhodnuti(), QStringLiteral("Rozhodnutia"));
    tbsPodn->addTab(Ramec("frPODN_4", txtfields, QStringLiteral("txtfields_"),
                          {{10, "List vlastníctva:"},
                           {11, "Živnostenský list:"},
                           {12, "Koncesná listina:"},
                           {13, "Vyjadrenie zdravotného ústavu:"},
                           {14, "Vyjadrenie ministerstva financií:"}}),
                    QStringLiteral("Vyjadrenia iných orgánov"));
    tbsPodn->addTab(PanelDoby(), QStringLiteral("Prevádzková doba"));
}

// The name labels follow the field catalogue, as in the register.
QWidget* frmPREHLAD::PanelSubjektu() {
    // The numbers are positions in the polia of subjekty::Panel and must stay tied to their
    // labels. Ulica and Obec occur twice: 3 and 4 on the left, 10 and 11 on the right.
    QWidget* fr0 = Ramec("frPODN_0", txtPodn, QStringLiteral("txtPodn_"),
                         {{0, "IČO:"},
                          {2, "Titul:"},
                          {1, "Obch. meno:"},
                          {6, "Meno:"},
                          {3, "Ulica:"},
                          {9, "Priezvisko:"},
                          {4, "Obec:"},
                          {10, "Ulica:"},
                          {5, "PSČ:"},
                          {11, "Obec:"},
                          {7, "Telefón:"},
                          {8, "Poznámka:"}},
                         {8});
    txtPodn[8]->setMaximumHeight(txtPodn[8]->fontMetrics().height() * 4);
    chkZruseny = new QCheckBox(QStringLiteral("       Zrušený"), fr0);
    chkZruseny->setObjectName(QStringLiteral("chkZruseny"));
    chkZruseny->setIcon(FlexGrid::markerPixmap(platform::ui::RowMarker::Cross));
    zoznamy::LenNaCitanie(chkZruseny);
    // The twelve fields fill rows 0 to 5, so row 6 is free; column 1 puts the box under the left
    // fields. The cast holds because Ramec installs a QGridLayout.
    static_cast<QGridLayout*>(fr0->layout())->addWidget(chkZruseny, 6, 1);
    return fr0;
}

QWidget* frmPREHLAD::PanelPrevadzky() {
    QWidget* fr1 = Ramec("frPODN_1", txtfields, QStringLiteral("txtfields_"),
                         {{0, "Názov:"},
                          {6, "Vlastník:"},
                          {1, "Ulica:"},
                          {7, "Ulica:"},
                          {2, "Obec:"},
                          {8, "Obec:"},
                          {3, "PSČ:"},
                          {9, "PSČ:"},
                          {4, "Telefón/fax:"},
                          {5, "Poznámka:"}});
    chkZrusena = new QCheckBox(QStringLiteral("       Zrušená"), fr1);
    chkZrusena->setObjectName(QStringLiteral("chkZrusena"));
    chkZrusena->setIcon(FlexGrid::markerPixmap(platform::ui::RowMarker::Cross));
    zoznamy::LenNaCitanie(chkZrusena);
    static_cast<QGridLayout*>(fr1->layout())->addWidget(chkZrusena, 5, 3);
    return fr1;
}

QWidget* frmPREHLAD::PanelCinnosti() {
    auto* fr2 = new QWidget;
    fr2->setObjectName(QStringLiteral("frPODN_2"));
    // The unchecked cast relies on the last argument: with true PolePanela gives a QPlainTextEdit,
    // and ZobrazDetailPodn needs its setPlainText.
    rtbPopCinn =
        static_cast<QPlainTextEdit*>(zoznamy::PolePanela(fr2, QStringLiteral("rtbPopCinn"), true));
    (new QVBoxLayout(fr2))->addWidget(rtbPopCinn);
    return fr2;
}

QWidget* frmPREHLAD::PanelRozhodnuti() {
    auto* fr3 = new QWidget;
    fr3->setObjectName(QStringLiteral("frPODN_3"));
    mshfgRozh = new FlexGrid(fr3);
    mshfgRozh->setObjectName(QStringLiteral("mshfgRozh"));
    mshfgRozh->setCols(6);
    mshfgRozh->setFixedCols(0);
    // The current cell stands in the hidden last column: no decision shows as chosen.
    mshfgRozh->setSelectionByRow(false);
    (new QVBoxLayout(fr3))->addWidget(mshfgRozh);
    return fr3;
}

QWidget* frmPREHLAD::PanelDoby() {
    auto* fr5 = new QWidget;
    fr5->setObjectName(QStringLiteral("frPODN_5"));
    auto* g5 = new QGridLayout(fr5);
    static const char* dni[] = {
        "Pondelok:", "Utorok:", "Streda:", "Štvrtok:", "Piatok:", "Sobota:", "Nedeľa:"};
    // The boxes are appended "from" before "to", day by day, so day d has its opening time at d *
    // 2 and its closing time at d * 2 + 1. Thursday, d = 3, owns mebPCas[6] and mebPCas[7];
    // ZobrazDetailPodn counts on this order.
    for (int d = 0; d < 7; ++d) {
        g5->addWidget(new QLabel(QString::fromUtf8(dni[d]), fr5), d, 0);
        for (int k = 0; k < 2; ++k) {
            MaskBox* cas = MaskBox::time(fr5);
            cas->setObjectName(QStringLiteral("mebPCas_%1").arg(d * 2 + k));
            cas->setReadOnly(true);
            zoznamy::LenNaCitanie(cas);
            cas->setMaximumWidth(platform::ui::twipsToPixels(1200));
            mebPCas.append(cas);
            g5->addWidget(cas, d, 1 + k);
        }
    }
    g5->addWidget(new QLabel(QStringLiteral("Poznámka:"), fr5), 0, 3);
    txtfields[15] = zoznamy::PolePanela(fr5, QStringLiteral("txtfields_15"), true);
    g5->addWidget(txtfields[15], 1, 3, 6, 1);
    return fr5;
}

void frmPREHLAD::Prepoj() {
    connect(cmdObnovit, &QPushButton::clicked, this, [this] { cmdObnovit_Click(); });
    connect(cmdNastavitFilter, &QPushButton::clicked, this, [this] { cmdNastavitFilter_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdTlacVyh, &QPushButton::clicked, this, [this] { cmdTlacVyh_Click(); });
    // No new query: the name is read with every row, and this only lays the columns out anew.
    connect(chkNazov, &QCheckBox::clicked, this, [this] { HlavickaTabPODN(); });
    // Qt has already toggled the box when clicked arrives, so the stored state is put back and the
    // box acts as a display. setChecked does not emit clicked, so the handler cannot call itself.
    connect(chkZruseny, &QCheckBox::clicked, this, [this] { chkZruseny->setChecked(ZrusenyPodn); });
    connect(chkZrusena, &QCheckBox::clicked, this, [this] { chkZrusena->setChecked(ZrusenaPrev); });
    connect(txtKriterium, &QLineEdit::textChanged, this, [this](const QString& text) {
        sChybou(QStringLiteral("1-11"), [&] { zoznam_->Hladaj(text); });
    });
    connect(mshfgPODN, &FlexGrid::headerClicked, this,
            [this](int stlpec, Qt::MouseButton tlacidlo) { KlikHlavicky(stlpec, tlacidlo); });
    connect(mshfgPODN, &FlexGrid::rowClicked, this,
            [this](int riadok, Qt::MouseButton) { VyberRiadok(riadok, QStringLiteral("1-12")); });
    connect(mshfgPODN, &FlexGrid::enterPressed, this,
            [this](int riadok) { VyberRiadok(riadok, QStringLiteral("1-13")); });
}

frmPREHLAD::~frmPREHLAD() = default;

// Order matters: the sort, the filter and the checkbox are set before Aktualizuj, which reads the
// shared filter and, once rows arrive, the checkbox through HlavickaTabPODN.
bool frmPREHLAD::onLoad() {
    sChybou(QStringLiteral("1-7"), [this] {
        zoznam_->SmerTriedenia = zoznamy::Smer::Ziadny;
        // Every opening starts without a filter.
        zoznamy::VymazFilter();
        const QString ini = SuborINI();
        chkNazov->setChecked(prevadzky::NazovZobrazeny(
            CitajINI(QStringLiteral("PARAMETRE"), QStringLiteral("NP"), ini)));
        // VybranaZalozka counts from 1 and QTabWidget from 0: "3" gives index 2, and anything that
        // is not 1 to 6 gives 1, thus the first tab.
        tbsPodn->setCurrentIndex(prevadzky::VybranaZalozka(CitajINI(QStringLiteral("PARAMETRE"),
                                                                    QStringLiteral("TB"), ini)) -
                                 1);
        Aktualizuj();
    });
    // Outside the guarded block, so a list that could not be read does not keep the menu entry
    // enabled. The pointer is tested because there may be no main window.
    if (HlavneOkno* hlavne = HlavneOkno::Aktualne())
        hlavne->PovolPolozku(MenuOkno::Evidencia, false);
    return true;
}

void frmPREHLAD::onUnload() {
    sChybou(QStringLiteral("1-9"), [this] {
        rsZoznam_.close();
        rsDetail_.close();
        zoznamy::PovolMenuZoznamov();
        const QString ini = SuborINI();
        ZapisINI(QStringLiteral("PARAMETRE"), QStringLiteral("NP"),
                 chkNazov->isChecked() ? QStringLiteral("True") : QStringLiteral("False"), ini);
        ZapisINI(QStringLiteral("PARAMETRE"), QStringLiteral("TB"),
                 ZalozkaDoTextu(tbsPodn->currentIndex() + 1), ini);
    });
}

bool frmPREHLAD::onKeyPreview(const QKeyEvent* key) {
    if (zoznamy::KlavesTriedenia(key, mshfgPODN)) {
        KlikHlavicky(zoznamy::StlpecKurzora(mshfgPODN), Qt::LeftButton);
        return true;
    }
    return zoznamy::DalsiaZalozka(key, tbsPodn);
}

// Opening, refreshing and confirming the filter all end here. The panel is emptied before the rows
// are read, so a failed load leaves no details of the previous list. A later change of the filter
// shows only with the next call.
void frmPREHLAD::Aktualizuj() {
    sChybou(QStringLiteral("1-15"), [this] {
        mshfgPODN->setEnabled(true);
        PovolVK(false);
        VymazDetailPodn();
        const zoznamy::Dotaz dotaz = prevadzky::DotazZoznamu(zoznamy::AktualnyFilter());
        zoznamy::NacitajZoznam(*zoznam_, dotaz, stbPODNTAB, rsZoznam_, this,
                               [this](const platform::db::Rowset& rs) { NastavPrimFlex(rs); });
    });
}

void frmPREHLAD::NastavPrimFlex(const platform::db::Rowset& rs) {
    sChybou(QStringLiteral("1-8"), [&] {
        zoznam_->NastavPrimFlex(rs);
        HlavickaTabPODN();
    });
    HlavickaSecond();
}

void frmPREHLAD::HlavickaTabPODN() {
    if (mshfgPODN->cols() < kPocetStlpcov) mshfgPODN->setCols(kPocetStlpcov);
    const bool nazov = chkNazov->isChecked();
    mshfgPODN->setRedraw(false);
    // Width 0 hides a column: the two ids, STAV and VLASTNY stay in the grid unseen. The visible
    // widths add up to 7385 twips with the name and 7375 without it, about 300 less than the
    // grid's 7680, so both layouts fit.
    const int sirky[kPocetStlpcov] = {
        255, 255, 0, nazov ? 900 : 1600, nazov ? 1450 : 2250, nazov ? 2000 : 0,
        0,   0,   0, nazov ? 2525 : 3015};
    for (int c = 0; c < kPocetStlpcov; ++c) mshfgPODN->setColWidthTwips(c, sirky[c]);
    const auto hlavicka = [this](int c, const QString& text) {
        // The sorted column keeps its mark.
        if (mshfgPODN->textMatrix(0, c).trimmed() != text) mshfgPODN->setTextMatrix(0, c, text);
    };
    hlavicka(0, QString());
    hlavicka(1, QString());
    hlavicka(3, QStringLiteral("Obec"));
    hlavicka(4, QStringLiteral("Ulica"));
    if (nazov) hlavicka(kStlpecNazov, QStringLiteral("Názov prevádzky"));
    hlavicka(kStlpecFirma, QStringLiteral("Podnikateľský subjekt"));
    for (int r = 1; r < mshfgPODN->rows(); ++r)
        mshfgPODN->setCellBackColor(r, kStlpecFirma, kSvetloSiva);
    mshfgPODN->setRedraw(true);
}

// Called after each clear() of the decisions grid, in VymazDetailPodn and in ZobrazDetailPodn.
void frmPREHLAD::HlavickaSecond() {
    static const char* hlavicky[] = {"Evidenčné číslo", "Druh rozhodnutia", "Dát. žiadosti",
                                     "Dát. rozhod.",    "Dát. platnosti",   ""};
    static const int sirky[] = {1565, 3950, 1070, 1070, 1070, 0};
    for (int c = 0; c < 6; ++c) {
        mshfgRozh->setColWidthTwips(c, sirky[c]);
        mshfgRozh->setTextMatrix(0, c, QString::fromUtf8(hlavicky[c]));
    }
}

void frmPREHLAD::PovolVK(bool povolene) {
    zoznam_->PovolVK(povolene);
}

void frmPREHLAD::VymazDetailPodn() {
    for (QWidget* pole : txtPodn) NastavTextPola(pole, QString());
    for (QWidget* pole : txtfields) NastavTextPola(pole, QString());
    rtbPopCinn->clear();
    for (MaskBox* cas : mebPCas) cas->setMaskedText(kPrazdnyCas);
    // The flags and the boxes change together: a click on a box restores it from its flag, so a
    // stale flag would bring the old mark back.
    ZrusenyPodn = false;
    ZrusenaPrev = false;
    chkZruseny->setChecked(false);
    chkZrusena->setChecked(false);
    mshfgRozh->setVisible(false);
    mshfgRozh->clear();
    mshfgRozh->setRows(2);
    mshfgRozh->setVisible(true);
    HlavickaSecond();
}

// The panel is emptied first, so a part that is not read, such as the entity for idPodn 0, stays
// blank. The three reads share rsDetail_ and each is closed before the next; onUnload closes the
// same member.
void frmPREHLAD::ZobrazDetailPodn(qint32 idPodn, qint32 idPrev) {
    sChybou(QStringLiteral("1-14"), [&] {
        rsDetail_.close();
        VymazDetailPodn();
        try {
            if (idPodn != 0) {
                rsDetail_ = subjekty::CitajSubjekt(conn(), idPodn);
                const subjekty::PanelSubjektu panel = subjekty::Panel(rsDetail_);
                for (int i = 0; i < 12; ++i) NastavTextPola(txtPodn[i], panel.polia[i]);
                ZrusenyPodn = panel.zruseny;
                chkZruseny->setChecked(ZrusenyPodn);
                rsDetail_.close();
            }

            rsDetail_ = prevadzky::CitajPrevadzku(conn(), idPrev);
            const auto h = [this](const char* stlpec) {
                return rsDetail_.text(0, QLatin1String(stlpec));
            };
            // Position i belongs to txtfields[i], across three tabs: LIST_VLAST at 10 is the first
            // field of the fifth tab and POZNCAS at 15 the note beside the opening hours.
            static const char* stlpce[] = {"NAZOV",   "ULICA",    "OBEC",       "PSC",
                                           "TELEFON", "POZNAMKA", "VLASTNIK",   "VLULICA",
                                           "VLOBEC",  "VLPSC",    "LIST_VLAST", "ZL",
                                           "KL",      "ZDR_UST",  "MF",         "POZNCAS"};
            for (int i = 0; i < 16; ++i) NastavTextPola(txtfields[i], h(stlpce[i]));
            ZrusenaPrev = zoznamy::StavZHodnoty(rsDetail_.value(0, QStringLiteral("STAV"))) ==
                          zoznamy::StavZaznamu::Zruseny;
            chkZrusena->setChecked(ZrusenaPrev);
            rtbPopCinn->setPlainText(h("PREDMET"));
            // Columns are numbered from 1 and days from 0: d = 3 reads OD4 and DO4 into boxes 6
            // and 7.
            for (int d = 0; d < 7; ++d) {
                CasDoMasky(rsDetail_.value(0, QStringLiteral("OD%1").arg(d + 1)), mebPCas[d * 2]);
                CasDoMasky(rsDetail_.value(0, QStringLiteral("DO%1").arg(d + 1)),
                           mebPCas[d * 2 + 1]);
            }
            rsDetail_.close();

            rsDetail_ = prevadzky::CitajRozhodnutia(conn(), idPrev);
            mshfgRozh->setVisible(false);
            mshfgRozh->clear();
            // At least two rows even without decisions, because row 1 is made current below: 0 or
            // 1 decisions give 2 rows, 3 give 4.
            mshfgRozh->setRows(std::max(rsDetail_.recordCount() + 1, 2));
            // Field 0 is IDROZH and is skipped by c + 1, so EVID fills column 0; i + 1 steps over
            // the heading row.
            for (int i = 0; i < rsDetail_.recordCount(); ++i)
                for (int c = 0; c < 5; ++c)
                    mshfgRozh->setTextMatrix(i + 1, c,
                                             zoznamy::TextBunky(rsDetail_.value(i, c + 1)));
            mshfgRozh->setCol(5);
            mshfgRozh->setRow(1);
            mshfgRozh->setVisible(true);
            rsDetail_.close();
            HlavickaSecond();
        } catch (...) {
            // Never a panel that mixes two rows.
            rsDetail_.close();
            // The entity tab may already be filled when a later read fails. After clearing, the
            // exception goes on to sChybou, which reports it.
            VymazDetailPodn();
            throw;
        }
    });
}

void frmPREHLAD::KlikHlavicky(int stlpec, Qt::MouseButton tlacidlo) {
    if (tlacidlo != Qt::LeftButton) return;
    sChybou(QStringLiteral("1-12"), [&] {
        // Sorting moves the rows, so the details of the chosen one are cleared first.
        VymazDetailPodn();
        zoznam_->KlikNaHlavicku(stlpec);
    });
}

void frmPREHLAD::VyberRiadok(int riadok, const QString& miesto) {
    sChybou(miesto, [&] {
        PovolVK(false);
        const qint32 idPrev = zoznam_->IdRiadku(riadok);
        if (idPrev == 0) return;
        bool cislo = false;
        // The id comes back as text from the hidden column; a blank cell fails to convert and
        // leads to 0, which skips the entity read.
        const qint32 idPodn = mshfgPODN->textMatrix(riadok, kStlpecIdPodn).trimmed().toInt(&cislo);
        // An establishment without entity shows its own tabs and an empty entity tab.
        ZobrazDetailPodn(cislo ? idPodn : 0, idPrev);
    });
}

void frmPREHLAD::cmdObnovit_Click() {
    sChybou(QStringLiteral("1-2"), [this] {
        PovolVK(false);
        // This button drops the filter as well; it has to go before Aktualizuj, which reads it.
        zoznamy::VymazFilter();
        Aktualizuj();
    });
}

void frmPREHLAD::cmdNastavitFilter_Click() {
    sChybou(QStringLiteral("1-1"), [this] {
        PovolVK(false);
        // The dialog commits the shared filter on OK only; a cancel leaves the list and the
        // filter that it shows as they are.
        if (frmPODN_VYH::Otvor(this)) Aktualizuj();
        KurzorCakaj(false);
    });
}

void frmPREHLAD::cmdExport_Click() {
    // An empty handler tests false, and the click then does nothing.
    if (const AkciaZoznamu& akcia = exportZoznamu())
        sChybou(QStringLiteral("1-16"), [&] { akcia(this); });
}

void frmPREHLAD::cmdTlacVyh_Click() {
    if (const AkciaZoznamu& akcia = tlacZoznamu())
        sChybou(QStringLiteral("1-17"), [&] { akcia(this); });
}
