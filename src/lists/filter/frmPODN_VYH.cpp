/*
 * Builds the search dialog, reads its widgets into plain criteria and commits the filter made from
 * them. The constructor creates each box by the name it has in the criteria table, and later
 * access goes back from table index to box through the same name, so names, table and lists must
 * agree. OK checks the criteria, builds a filter in a local variable and commits it as the last
 * step before closing. The result reaches the opener through the shared FilterStorno, not through
 * the dialog object.
 */
#include "lists/filter/frmPODN_VYH.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/lists/Vzor.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/decision/Rozhodnutie.h"
#include "lists/common/Filter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::RowMarker;

namespace {

// Light blue: the boxes searched without regard to accents.
const QColor kSvetloModra(0xC0, 0xC0, 0xFF);

// Ticked from the start: with both boxes of a pair ticked the filter gets no condition for that
// pair, so an untouched dialog does not restrict by state or origin.
QCheckBox* Zaskrtavacie(QWidget* rodic, const QString& meno, const QString& text) {
    auto* box = new QCheckBox(text, rodic);
    box->setObjectName(meno);
    box->setChecked(true);
    return box;
}

// The four status boxes of an entity or an establishment: active, cancelled (with the cross),
// registered by the municipal office (with the pencil) and by the trade licensing office.
struct StavoveBoxy {
    // Plain pointers for the constructor to copy into the form's members; the boxes belong to the
    // frame, and the frame to the window passed in.
    QGroupBox* ramec;
    QCheckBox* aktivny;
    QCheckBox* zruseny;
    QCheckBox* obecnymUradom;
    QCheckBox* zivnostenskymUradom;
};

// pripona: "" for the entity's boxes, "P" for the establishment's; aktivny, zruseny,
// zaevidovany: the texts in the entity's or the establishment's gender.
StavoveBoxy VytvorStav(QWidget* okno, const QString& pripona, const QString& aktivny,
                       const QString& zruseny, const QString& zaevidovany) {
    // Sets the text off from the icon on the boxes that carry one.
    const QString blanky(7, QLatin1Char(' '));
    // The suffix keeps the object names of the two groups apart within one form: "chkAkt" gives
    // "chkAkt" for the entity and "chkAktP" for the establishment.
    const auto meno = [&](const char* zaklad) { return QLatin1String(zaklad) + pripona; };
    const auto zaskrtavacie = [&](QWidget* rodic, const char* zaklad, const QString& text) {
        return Zaskrtavacie(rodic, meno(zaklad), text);
    };
    StavoveBoxy b{};
    b.ramec = new QGroupBox(okno);
    b.ramec->setObjectName(meno("frStav"));
    b.aktivny = zaskrtavacie(b.ramec, "chkAkt", aktivny);
    b.zruseny = zaskrtavacie(b.ramec, "chkZrus", blanky + zruseny);
    b.zruseny->setIcon(QIcon(FlexGrid::markerPixmap(RowMarker::Cross)));
    b.obecnymUradom = zaskrtavacie(b.ramec, "chkSZK", blanky + QStringLiteral("obecným úradom"));
    b.obecnymUradom->setIcon(QIcon(FlexGrid::markerPixmap(RowMarker::Pencil)));
    b.zivnostenskymUradom = zaskrtavacie(b.ramec, "chkZO", QStringLiteral("ŽO OÚ"));
    auto* g = new QGridLayout(b.ramec);
    g->addWidget(new QLabel(QStringLiteral("Stav:"), b.ramec), 0, 0);
    g->addWidget(b.aktivny, 0, 1);
    g->addWidget(b.zruseny, 0, 2);
    g->addWidget(new QLabel(zaevidovany, b.ramec), 0, 3);
    g->addWidget(b.obecnymUradom, 0, 4);
    g->addWidget(b.zivnostenskymUradom, 0, 5);
    return b;
}

}  // namespace

// After showModal the dialog pointer is not used again; the answer is read from FilterStorno,
// which onLoad clears and the ways of cancelling set. A second such dialog open at the same time
// would share that flag.
bool frmPODN_VYH::Otvor(QWidget* okno) {
    auto* dialog = new frmPODN_VYH();
    dialog->load();
    dialog->showModal(okno);
    platform::ui::Application::yield();
    return !FilterStorno;
}

frmPODN_VYH::frmPODN_VYH(QWidget* parent) : Form(QStringLiteral("frmPODN_VYH"), parent) {
    setWindowTitle(QStringLiteral("Vyhľadávanie podnikateľského subjektu"));
    setFixedDialog();
    setCenteredOnScreen(true);
    setKeyPreview(true);

    // The lists get their full length first, because the boxes are stored by number but created in
    // the order of the tabs: txtPodn_3 comes before txtPodn_2. The 13 and 9 places together are
    // the 22 criteria.
    for (int i = 0; i < 13; ++i) txtPodn.append(nullptr);
    for (int i = 0; i < 9; ++i) txtfields.append(nullptr);
    // Each box takes its column's width as its maximum length.
    const auto box = [this](QWidget* rodic, const QString& meno) {
        // IndexKriteria gives -1 for an unknown name, which must not reach the table, so a new box
        // needs its row in kKriteria first.
        const int index = filter::IndexKriteria(meno);
        QLineEdit* b = makeLineEdit(rodic, meno, filter::kKriteria[index].dlzka);
        // The number behind the underscore is the place in the list: "txtPodn_12" gives 12,
        // "txtfields_0" gives 0.
        const int cislo = meno.section(u'_', 1).toInt();
        if (meno.startsWith(QLatin1String("txtPodn")))
            txtPodn[cislo] = b;
        else
            txtfields[cislo] = b;
        return b;
    };
    struct Riadok {
        const char* popis;
        const char* box;
    };
    // Makes one tab page with a label and a box in each row. The page has no parent here; addTab
    // takes it over.
    const auto ramec = [&](const char* meno, std::initializer_list<Riadok> riadky) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(meno));
        auto* g = new QGridLayout(w);
        int r = 0;
        for (const Riadok& riadok : riadky) {
            g->addWidget(new QLabel(QString::fromUtf8(riadok.popis), w), r, 0);
            g->addWidget(box(w, QLatin1String(riadok.box)), r, 1);
            ++r;
        }
        // The empty row below the last one takes the spare height, so a page with two rows keeps
        // them at the top beside pages with five.
        g->setRowStretch(r, 1);
        return w;
    };

    tbsPODN = new QTabWidget(this);
    tbsPODN->setObjectName(QStringLiteral("tbsPODN"));
    tbsPODN->addTab(ramec("frPODN_0", {{"IČO:", "txtPodn_0"},
                                       {"Obch. meno:", "txtPodn_1"},
                                       {"Ulica:", "txtPodn_3"},
                                       {"Obec:", "txtPodn_4"},
                                       {"PSČ:", "txtPodn_5"}}),
                    QStringLiteral("Podnikateľský subjekt"));
    // The name labels follow the field catalogue, as in the register's panel.
    tbsPODN->addTab(ramec("frPODN_1", {{"Titul:", "txtPodn_2"},
                                       {"Meno:", "txtPodn_6"},
                                       {"Priezvisko:", "txtPodn_9"},
                                       {"Ulica:", "txtPodn_10"},
                                       {"Obec:", "txtPodn_11"}}),
                    QStringLiteral("Osobné údaje"));
    tbsPODN->addTab(ramec("frPODN_2", {{"Telefón:", "txtPodn_7"}, {"Poznámka:", "txtPodn_8"}}),
                    QStringLiteral("Telefón a poznámka"));

    const StavoveBoxy stav = VytvorStav(this, QString(), QStringLiteral("Aktívny"),
                                        QStringLiteral("Zrušený"), QStringLiteral("Zaevidovaný:"));
    QGroupBox* frStav = stav.ramec;
    chkAkt = stav.aktivny;
    chkZrus = stav.zruseny;
    chkSZK = stav.obecnymUradom;
    chkZO = stav.zivnostenskymUradom;

    tbsPREV = new QTabWidget(this);
    tbsPREV->setObjectName(QStringLiteral("tbsPREV"));
    tbsPREV->addTab(ramec("frprev_0", {{"Názov:", "txtfields_0"},
                                       {"Ulica:", "txtfields_1"},
                                       {"Obec:", "txtfields_2"},
                                       {"PSČ:", "txtfields_3"}}),
                    QStringLiteral("Prevádzka"));
    tbsPREV->addTab(ramec("frprev_1", {{"List vlastníctva:", "txtfields_6"},
                                       {"Živnostenský list:", "txtfields_7"},
                                       {"Koncesná listina:", "txtfields_8"}}),
                    QStringLiteral("Vyjadrenia iných orgánov"));
    tbsPREV->addTab(ramec("frprev_2", {{"Telefón:", "txtfields_4"}, {"Poznámka:", "txtfields_5"}}),
                    QStringLiteral("Telefón a poznámka"));

    const StavoveBoxy stavP = VytvorStav(this, QStringLiteral("P"), QStringLiteral("Aktívna"),
                                         QStringLiteral("Zrušená"), QStringLiteral("Zaevidovaná:"));
    QGroupBox* frStavP = stavP.ramec;
    chkAktP = stavP.aktivny;
    chkZrusP = stavP.zruseny;
    chkSZKP = stavP.obecnymUradom;
    chkZOP = stavP.zivnostenskymUradom;

    auto* predmet = new QHBoxLayout;
    predmet->addWidget(new QLabel(QStringLiteral("Predmet činnosti:"), this));
    // This box stands outside both tab strips. Though named txtPodn, it searches PREV.PREDMET, so
    // filling it sets the establishment join.
    predmet->addWidget(box(this, QStringLiteral("txtPodn_12")));

    cboRozhod = new QComboBox(this);
    cboRozhod->setObjectName(QStringLiteral("cboRozhod"));
    cboRozhod->setMinimumWidth(platform::ui::twipsToPixels(3300));
    cmdGuma = makeButton(this, QStringLiteral("cmdGuma"), QStringLiteral("×"));
    cmdGuma->setToolTip(QStringLiteral("Vymazať druh rozhodnutia"));
    // Without autoDefault the button does not become the default one when it has the focus, so
    // cmdOK keeps that role.
    cmdGuma->setAutoDefault(false);
    auto* druh = new QHBoxLayout;
    druh->addWidget(
        new QLabel(QStringLiteral("S vydaným rozhodnutím pre prevádzku subjektu:"), this));
    druh->addWidget(cboRozhod, 1);
    druh->addWidget(cmdGuma);

    chkCitVyh = new QCheckBox(QStringLiteral("Vyhľadávanie bez diakritiky"), this);
    chkCitVyh->setObjectName(QStringLiteral("chkCitVyh"));
    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    cmdZrusit->setAutoDefault(false);
    auto* spodok = new QHBoxLayout;
    spodok->addWidget(chkCitVyh);
    spodok->addStretch();
    spodok->addWidget(cmdOK);
    spodok->addWidget(cmdZrusit);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(tbsPODN);
    rozlozenie->addWidget(frStav);
    rozlozenie->addWidget(tbsPREV);
    rozlozenie->addWidget(frStavP);
    rozlozenie->addLayout(predmet);
    rozlozenie->addLayout(druh);
    rozlozenie->addLayout(spodok);
    // Holds the window at the size the layout asks for, so the user cannot resize it.
    rozlozenie->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { cmdZrusit_Click(); });
    // Index 0 is the blank entry that onLoad puts first; its empty code adds no condition on
    // decisions.
    connect(cmdGuma, &QPushButton::clicked, this, [this] { cboRozhod->setCurrentIndex(0); });
    // This only colours the boxes. The search reads the tick itself, in Kriteria, when OK is
    // pressed.
    connect(chkCitVyh, &QCheckBox::clicked, this, [this] { txtCitVyh(chkCitVyh->isChecked()); });
}

bool frmPODN_VYH::onLoad() {
    FilterStorno = false;
    cboRozhod->clear();
    // Added before the kinds are read, so index 0 means "none" whatever the read brings.
    cboRozhod->addItem(QString(), QString());  // no kind chosen
    // Kinds without a code are left out, because the filter compares ROZH.DRUH_ROZH with the code
    // stored beside the text.
    sChybou(QStringLiteral("2-1"), [this] {
        for (const rozhodnutie::Druh& druh : rozhodnutie::NacitajDruhy(conn()))
            if (druh.maKod) cboRozhod->addItem(druh.text, druh.kod);
    });
    cboRozhod->setCurrentIndex(0);
    KurzorCakaj(false);
    return true;
}

// The way back from a table index to its box: index 12 is "txtfields_0" and gives txtfields[0],
// index 21 is "txtPodn_12" and gives txtPodn[12]. The index must lie within the table.
QLineEdit* frmPODN_VYH::Box(int index) const {
    const QString meno = QLatin1String(filter::kKriteria[index].box);
    const int cislo = meno.section(u'_', 1).toInt();
    return meno.startsWith(QLatin1String("txtPodn")) ? txtPodn[cislo] : txtfields[cislo];
}

filter::KriteriaFiltra frmPODN_VYH::Kriteria() const {
    filter::KriteriaFiltra k;
    // Reads each box without a null check, which relies on the constructor having created all 22.
    // The texts are taken untrimmed, so a box holding one blank counts as filled.
    for (int i = 0; i < filter::kPocetKriterii; ++i) k.texty[i] = Box(i)->text();
    // The code kept as the entry's data, not the visible text; the blank entry gives "".
    k.druh = cboRozhod->currentData().toString();
    k.aktivny = chkAkt->isChecked();
    k.zruseny = chkZrus->isChecked();
    k.obecnymUradom = chkSZK->isChecked();
    k.zoOu = chkZO->isChecked();
    k.aktivnaP = chkAktP->isChecked();
    k.zrusenaP = chkZrusP->isChecked();
    k.obecnymUradomP = chkSZKP->isChecked();
    k.zoOuP = chkZOP->isChecked();
    k.bezDiakritiky = chkCitVyh->isChecked();
    return k;
}

bool frmPODN_VYH::KontrolaFilterNaUvodzovky() const {
    return filter::MaUvodzovky(Kriteria());
}

void frmPODN_VYH::txtCitVyh(bool Oznac) {
    for (int i = 0; i < filter::kPocetKriterii; ++i) {
        // The activities box follows the accent rule but is not marked.
        if (!filter::kKriteria[i].bezDiakritiky ||
            QLatin1String(filter::kKriteria[i].box) == QLatin1String("txtPodn_12"))
            continue;
        QLineEdit* b = Box(i);
        QPalette paleta = b->palette();
        paleta.setColor(QPalette::Base, Oznac ? kSvetloModra : QColor(Qt::white));
        b->setPalette(paleta);
    }
}

// Each early return leaves the dialog open with the input as typed, so the user can correct it.
// The order matters: quotes are refused first, then the patterns are checked, then the filter is
// built, and nothing shared changes before the commit.
void frmPODN_VYH::cmdOK_Click() {
    sChybou(QStringLiteral("2-2"), [this] {
        if (KontrolaFilterNaUvodzovky()) {
            platform::ui::msgBox(
                QStringLiteral("Nepoužívajte v podmienkach výberu úvodzovky a apostrofy!"),
                platform::ui::MsgIcon::Exclamation);
            return;
        }
        // Read once, so the patterns checked below and the filter built afterwards come from the
        // same input.
        const filter::KriteriaFiltra kriteria = Kriteria();
        // Checks the finished patterns, with the percent signs and any accent replacement, since
        // VytvorFilter calls Vzory again on the same criteria and binds exactly these.
        for (const QString& vzor : filter::Vzory(kriteria))
            if (!KontrolaVzoru(vzor)) return;
        zoznamy::Filter novy;
        // A filter that cannot be built keeps the dialog open and the committed filter.
        if (!sChybou(QStringLiteral("2-3"),
                     [&] { novy = filter::VytvorFilter(kriteria, conn()); }))
            return;
        // Replaces the shared filter as a whole. With nothing filled in and the pairs left ticked,
        // this commits an empty condition.
        zoznamy::PotvrdFilter(novy);
        FilterStorno = false;
        unload();
    });
}

void frmPODN_VYH::cmdZrusit_Click() {
    FilterStorno = true;
    unload();
}

// A close that comes through this hook counts as a cancel; true lets it go on.
bool frmPODN_VYH::onQueryUnload() {
    FilterStorno = true;
    return true;
}

// Ctrl+Tab steps the tabs forward, Ctrl+Shift+Tab backward. Qt usually reports Tab with Shift as
// Key_Backtab, so both key codes are accepted for the way back.
bool frmPODN_VYH::onKeyPreview(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mod = key->modifiers();
    int krok = 0;
    if (key->key() == Qt::Key_Tab && mod == Qt::ControlModifier)
        krok = 1;
    else if ((key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab) &&
             mod == (Qt::ControlModifier | Qt::ShiftModifier))
        krok = -1;
    // Each strip steps from its own tab, so strips standing on different tabs stay apart. Adding
    // count() keeps the remainder from going negative: from tab 0 of 3 a step back gives (0 - 1 +
    // 3) % 3 = 2.
    if (krok == 0) return false;
    // Both strips move together.
    for (QTabWidget* strip : {tbsPODN, tbsPREV})
        strip->setCurrentIndex((strip->currentIndex() + krok + strip->count()) % strip->count());
    return true;
}
