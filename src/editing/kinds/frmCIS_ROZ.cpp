/*
 * Shows the decision kinds in a grid and edits one of them at a time in the boxes below it.
 * Choosing a row copies it into the boxes and keeps its code in zvolenyKod_, which later tells the
 * database functions which kind to change or delete. novy_ and uprava_ say whether an insert or an
 * edit is under way; with both false the window only browses. A successful save or delete reloads
 * the grid and then the open decision windows. plnenie_ silences the grid's row signal while code,
 * not the user, moves the row or refills the grid.
 */
#include "editing/kinds/frmCIS_ROZ.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/lists/Tlacidla.h"
#include "core/lists/Zoznamy.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/kinds/DruhyRozhodnuti.h"
#include "editing/kinds/SledovanieDruhov.h"
#include "editing/protocol/DetailneOkno.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

using platform::ui::FlexGrid;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

// The two captions of cmdZrusit: it closes the window while browsing and drops the insert or edit
// while one is under way.
const QString kUkoncit = QStringLiteral("Ukončiť");
const QString kZrusit = QStringLiteral("Zrušiť");

}  // namespace

frmCIS_ROZ::frmCIS_ROZ(QWidget* parent) : Form(QStringLiteral("frmCIS_ROZ"), parent) {
    setWindowTitle(QStringLiteral("Druhy rozhodnutí"));
    setFixedDialog();
    setCenteredOnScreen(true);

    mshfgCIS = new FlexGrid(this);
    mshfgCIS->setObjectName(QStringLiteral("mshfgCIS"));
    mshfgCIS->setCols(4);
    mshfgCIS->setFixedCols(1);
    // Must come before the width is added up below, which reads the column widths set here: 300 +
    // 500 + 3400 + 1580 = 5780 twips in all, as pixels.
    HlavickaCis();
    // Wide enough for its columns at the font in use, beside a vertical scroll bar.
    int sirka = 2 * mshfgCIS->frameWidth() +
                mshfgCIS->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mshfgCIS);
    for (int stlpec = 0; stlpec < mshfgCIS->cols(); ++stlpec)
        sirka += mshfgCIS->columnWidth(stlpec);
    mshfgCIS->setFixedSize(sirka, platform::ui::twipsToPixels(3000));

    cmdVlozit = makeButton(this, QStringLiteral("cmdVlozit"), QStringLiteral("Vložiť"));
    cmdOpravit = makeButton(this, QStringLiteral("cmdOpravit"), QStringLiteral("Opraviť"));
    cmdOdstranit = makeButton(this, QStringLiteral("cmdOdstranit"), QStringLiteral("Odstrániť"));
    auto* panel = new QVBoxLayout;
    for (QPushButton* b : {cmdVlozit, cmdOpravit, cmdOdstranit}) {
        b->setEnabled(false);
        // In a dialog Qt lets an auto-default button answer Enter; turning this off keeps Enter in
        // a text box from starting a command.
        b->setAutoDefault(false);
        panel->addWidget(b);
    }
    panel->addStretch();

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    auto* detail = new QWidget(TabStrip1);
    txtKod = makeLineEdit(detail, QStringLiteral("txtKod"), druhy::MaxDlzkaKodu);
    txtDruh = makeLineEdit(detail, QStringLiteral("txtDruh"), druhy::MaxDlzkaTextu);
    txtSablona = makeLineEdit(detail, QStringLiteral("txtSablona"));
    cmdCesta = makeButton(detail, QStringLiteral("cmdCesta"), QStringLiteral("..."));
    cmdCesta->setAutoDefault(false);
    cmdCesta->setFixedWidth(platform::ui::twipsToPixels(450, cmdCesta->font()));
    txtKod->setFixedWidth(platform::ui::twipsToPixels(600, txtKod->font()));
    auto* mriezka = new QGridLayout(detail);
    mriezka->addWidget(new QLabel(QStringLiteral("Kód vyjadrenia:"), detail), 0, 0);
    mriezka->addWidget(txtKod, 0, 1, Qt::AlignLeft);
    mriezka->addWidget(new QLabel(QStringLiteral("Druh rozhodnutia:"), detail), 1, 0);
    mriezka->addWidget(txtDruh, 1, 1, 1, 2);
    mriezka->addWidget(new QLabel(QStringLiteral("Šablóna:"), detail), 2, 0);
    mriezka->addWidget(txtSablona, 2, 1);
    mriezka->addWidget(cmdCesta, 2, 2);
    mriezka->setColumnStretch(1, 1);
    TabStrip1->addTab(detail, QStringLiteral("Detailný záznam"));
    for (QWidget* w : {static_cast<QWidget*>(txtKod), static_cast<QWidget*>(txtDruh),
                       static_cast<QWidget*>(txtSablona), static_cast<QWidget*>(cmdCesta)})
        w->setEnabled(false);

    cmdUlozit = makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("Uložiť"));
    cmdUlozit->setEnabled(false);
    cmdUlozit->setAutoDefault(false);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), kZrusit);
    cmdZrusit->setAutoDefault(false);

    stbCIS = new platform::ui::PanelStatusBar(2, this);
    stbCIS->setObjectName(QStringLiteral("stbCIS"));

    auto* hore = new QHBoxLayout;
    hore->addWidget(mshfgCIS);
    hore->addLayout(panel);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(hore);
    rozlozenie->addWidget(TabStrip1);
    rozlozenie->addLayout(platform::ui::buttonRow({cmdUlozit, cmdZrusit}));
    rozlozenie->addWidget(stbCIS);
    rozlozenie->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdVlozit, &QPushButton::clicked, this, [this] { cmdVlozit_Click(); });
    connect(cmdOpravit, &QPushButton::clicked, this, [this] { cmdOpravit_Click(); });
    connect(cmdOdstranit, &QPushButton::clicked, this, [this] { cmdOdstranit_Click(); });
    connect(cmdCesta, &QPushButton::clicked, this, [this] { cmdCesta_Click(); });
    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { cmdZrusit_Click(); });
    // Clicks choose a row as well as row changes do, because a click on the row that is already
    // current, such as row 1 after loading, changes no row.
    connect(mshfgCIS, &FlexGrid::rowClicked, this, [this](int riadok, Qt::MouseButton) {
        sChybou(QStringLiteral("7-5"), [&] { VyberRiadok(riadok); });
    });
    connect(mshfgCIS, &FlexGrid::headerClicked, this, [this](int stlpec, Qt::MouseButton) {
        sChybou(QStringLiteral("7-5"), [&] {
            if (stlpec >= 1 && stlpec <= 3) PovolTlacidlaCis(1, this);
        });
    });
    connect(mshfgCIS, &FlexGrid::currentRowChanged, this, [this](int riadok) {
        if (plnenie_) return;
        sChybou(QStringLiteral("7-4"), [&] { VyberRiadok(riadok); });
    });
}

// Column 0 is the blank fixed column; the order code, name, template in columns 1 to 3 must match
// the rows built by NacitajZoznam and the cells read by VyberRiadok.
void frmCIS_ROZ::HlavickaCis() {
    const QStringList hlavicky = {QString(), QStringLiteral("Kód"),
                                  QStringLiteral("Druh rozhodnutia"), QStringLiteral("Šablóna")};
    const int sirky[] = {300, 500, 3400, 1580};
    for (int stlpec = 0; stlpec < 4; ++stlpec) {
        mshfgCIS->setTextMatrix(0, stlpec, hlavicky[stlpec]);
        mshfgCIS->setColWidthTwips(stlpec, sirky[stlpec]);
    }
}

bool frmCIS_ROZ::onLoad() {
    novy_ = uprava_ = false;
    sChybou(QStringLiteral("7-3"), [this] {
        platform::ui::setCaption(cmdZrusit, kUkoncit);
        NacitajZoznam();
        cmdCesta->setEnabled(false);
        // The mode is 1 here and after a save or cancel, 2 once a row is chosen, and 3 during an
        // insert or edit.
        PovolTlacidlaCis(1, this);
        // The first row is highlighted, but no row counts as chosen yet.
        plnenie_ = true;
        mshfgCIS->setRow(1);
        mshfgCIS->setCol(1);
        plnenie_ = false;
    });
    return true;
}

void frmCIS_ROZ::onUnload() {
    rs_.close();
}

void frmCIS_ROZ::reject() {
    // Goes through the button, so dismissing the dialog during an insert or edit first drops that
    // work, and a second attempt closes the window.
    cmdZrusit->click();
}

void frmCIS_ROZ::NacitajZoznam() {
    plnenie_ = true;
    OtvorRS(druhy::DotazZoznamu(), {}, stbCIS, rs_, this);
    std::vector<QStringList> riadky;
    for (int i = 0; i < rs_.recordCount(); ++i)
        riadky.push_back({QString(), rs_.text(i, QStringLiteral("KOD")),
                          rs_.text(i, QStringLiteral("TEXT")),
                          rs_.text(i, QStringLiteral("SABLONA"))});
    if (riadky.empty()) riadky.push_back({});  // an empty list shows one blank row
    // The headings passed here are blank, so HlavickaCis must write them again after the refill.
    // The rows hold their own texts, so the recordset can be closed afterwards.
    mshfgCIS->setData({QString(), QString(), QString(), QString()}, std::move(riadky));
    mshfgCIS->setFixedCols(1);
    HlavickaCis();
    rs_.close();
    plnenie_ = false;
}

void frmCIS_ROZ::VyberRiadok(int riadok) {
    // Protects typed values: during an insert or edit, choosing a row would overwrite the boxes
    // and zvolenyKod_, the key an edit is saved under.
    if (novy_ || uprava_) return;
    // Row 0 holds the headings, and the blank row of an empty list has no code, so neither can
    // become the chosen kind.
    if (riadok < 1 || riadok >= mshfgCIS->rows()) return;
    const QString kod = mshfgCIS->textMatrix(riadok, 1);
    if (kod.isEmpty()) return;
    PovolTlacidlaCis(2, this);
    txtKod->setText(kod);
    txtDruh->setText(mshfgCIS->textMatrix(riadok, 2));
    txtSablona->setText(mshfgCIS->textMatrix(riadok, 3));
    zvolenyKod_ = kod;
}

// Enabling and clearing are separate because the callers combine them differently: an insert uses
// (true, true), an edit (true, false), a save (false, false) so the saved values stay visible, and
// a cancel or delete (false, true).
void frmCIS_ROZ::PovolDetail(bool povolit, bool vymazat) {
    for (QLineEdit* box : {txtKod, txtDruh, txtSablona}) {
        box->setEnabled(povolit);
        if (vymazat) box->clear();
    }
}

// Ends an insert or edit but leaves the text boxes and the buttons beside the grid to the caller,
// since a save keeps the texts and a cancel clears them.
void frmCIS_ROZ::Prehliadanie() {
    novy_ = uprava_ = false;
    cmdUlozit->setEnabled(false);
    cmdCesta->setEnabled(false);
    platform::ui::setCaption(cmdZrusit, kUkoncit);
    mshfgCIS->setEnabled(true);
}

void frmCIS_ROZ::cmdVlozit_Click() {
    if (!editing::SmieMenit()) return;
    PovolDetail(true, true);
    mshfgCIS->setEnabled(false);
    cmdUlozit->setEnabled(true);
    platform::ui::setCaption(cmdZrusit, kZrusit);
    PovolTlacidlaCis(3, this);
    cmdCesta->setEnabled(true);
    txtKod->setFocus();
    novy_ = true;
}

void frmCIS_ROZ::cmdOpravit_Click() {
    if (!editing::SmieMenit() || zvolenyKod_.isEmpty()) return;
    cmdUlozit->setEnabled(true);
    platform::ui::setCaption(cmdZrusit, kZrusit);
    PovolTlacidlaCis(3, this);
    cmdCesta->setEnabled(true);
    // The boxes keep the chosen row's values as the starting point; zvolenyKod_ goes on holding
    // the old code even if txtKod is changed.
    PovolDetail(true, false);
    mshfgCIS->setEnabled(false);
    txtDruh->setFocus();
    uprava_ = true;
}

void frmCIS_ROZ::cmdCesta_Click() {
    const QString subor = platform::ui::MessageService::instance().openFile(
        this, QStringLiteral("Súbor šablóny rozhodnutia"), CestaSablony, QString());
    platform::ui::Application::yield();
    // Only the file name: templates are looked for in the templates directory.
    const qsizetype lomka =
        std::max(subor.lastIndexOf(QLatin1Char('/')), subor.lastIndexOf(QLatin1Char('\\')));
    // The larger index finds the last separator of either kind: for "C:\tpl\a.dot" lomka is 6 and
    // mid(7) gives "a.dot". Without a separator lomka is -1, and mid(0) keeps the whole text.
    txtSablona->setText(subor.mid(lomka + 1));
}

void frmCIS_ROZ::cmdUlozit_Click() {
    if (!editing::SmieMenit() || (!novy_ && !uprava_)) return;
    sChybou(QStringLiteral("7-2"), [this] {
        // Each refusal below returns with the insert or edit still open, so the typed values stay
        // and can be corrected.
        if (txtKod->text().isEmpty()) {
            msgBox(QStringLiteral("Musíte zadať kód vyjadrenia!"), MsgIcon::Critical);
            return;
        }
        if (KontrolaUvodzoviek(txtKod)) {
            msgBox(QStringLiteral("Kód vyjadrenia obsahuje nepovolené znaky"),
                   MsgIcon::Information);
            txtKod->setFocus();
            return;
        }
        const druhy::Druh druh{txtKod->text(), txtDruh->text(), txtSablona->text()};
        // An edit passes the old code as the key: with "A" chosen and "B" typed, Uprav looks for
        // "A" and writes "B".
        const druhy::Vysledok vysledok =
            novy_ ? druhy::Vloz(conn(), druh) : druhy::Uprav(conn(), zvolenyKod_, druh);
        if (vysledok == druhy::Vysledok::Duplicitny) {
            msgBox(QStringLiteral("Zadaný kód rozhodnutia je už priradený inému rozhodnutiu!"),
                   MsgIcon::Critical);
            return;
        }
        // Reached only once the change is in the database, so the grid and the decision windows
        // reload the new state.
        Prehliadanie();
        PovolDetail(false, false);
        PovolTlacidlaCis(1, this);
        NacitajZoznam();
        AktualizujOknaRozhodnuti();
    });
}

void frmCIS_ROZ::cmdOdstranit_Click() {
    if (!editing::SmieMenit() || zvolenyKod_.isEmpty()) return;
    sChybou(QStringLiteral("7-1"), [this] {
        cmdOdstranit->setEnabled(false);
        cmdOpravit->setEnabled(false);
        cmdCesta->setEnabled(false);
        if (msgBox(QStringLiteral("Naozaj chcete odstrániť danú položku z databázy?"),
                   MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        if (druhy::Odstran(conn(), zvolenyKod_) == druhy::Vysledok::Pouzivany) {
            msgBox(QStringLiteral("Nemôžete odstrániť zvolenú položku, pretože v databáze sú ešte "
                                  "uložené rozhodnutia tohto druhu!"),
                   MsgIcon::Critical);
            return;
        }
        NacitajZoznam();
        PovolDetail(false, true);
        AktualizujOknaRozhodnuti();
    });
}

void frmCIS_ROZ::cmdZrusit_Click() {
    // The flags decide which role the button has, so this test must come before Prehliadanie
    // resets them.
    if (!novy_ && !uprava_) {
        unload();
        return;
    }
    PovolTlacidlaCis(1, this);
    Prehliadanie();
    PovolDetail(false, true);
}
