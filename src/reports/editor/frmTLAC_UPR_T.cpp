/*
 * Shows one stored report on two tab pages and writes the edited values back into the same row.
 * Otvor creates the window and hands it the report id, onLoad fills the controls through
 * editor::NacitajZostavu, and cmdUlozit_Click gathers them again for editor::UlozZostavu. The page
 * width in SirkaStrany is shared: Orientacia sets it, the grid's cell editor limits positions by
 * it and the save stores it. The id copied into nacitaneID_ on loading decides which row is
 * written.
 */
#include "reports/editor/frmTLAC_UPR_T.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridCellEditor.h"
#include "platform/ui/Twips.h"
#include "reports/designer/Rozmiestnenie.h"
#include "reports/editor/EditorZostavy.h"
#include "reports/sql/Zostava.h"

using platform::ui::FlexGrid;
using platform::ui::FlexGridCellEditor;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using namespace zostavy;

namespace {

// Builds a multi-line box for one part of the query. Tab moves on to the next control instead of
// typing a tab character into the SQL.
QPlainTextEdit* sqlBox(QWidget* parent, const QString& name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    // A few lines each, so that the layout grid below keeps its room on a small screen.
    box->setMaximumHeight(platform::ui::twipsToPixels(900, box->font()));
    return box;
}

}  // namespace

// Creates the controls and their connections only. Nothing is read from the database here, and the
// grid gets its headings later, in HlavFlex.
frmTLAC_UPR_T::frmTLAC_UPR_T(QWidget* parent) : Form(QStringLiteral("frmTLAC_UPR_T"), parent) {
    setWindowTitle(QStringLiteral("Editor importovaných tlačových zostáv"));
    setFixedDialog();
    setCenteredOnScreen(true);
    setKeyPreview(true);

    tbsTlac = new QTabWidget(this);
    tbsTlac->setObjectName(QStringLiteral("tbsTlac"));

    // Page 1: the texts and the orientation.
    auto* zaklad = new QWidget;
    zaklad->setObjectName(QStringLiteral("frtlac_0"));
    // The 255 given to these three fields is the same limit that UlozZostavu checks before it
    // writes.
    txtNazovTZ = makeLineEdit(zaklad, QStringLiteral("txtNazovTZ"), 255);
    txtZahlavie = makeLineEdit(zaklad, QStringLiteral("txtZahlavie"), 255);
    txtPodzahlavie = makeLineEdit(zaklad, QStringLiteral("txtPodzahlavie"), 255);
    txtPopis = new QPlainTextEdit(zaklad);
    txtPopis->setObjectName(QStringLiteral("txtPopis"));
    txtPopis->setTabChangesFocus(true);
    txtPopis->setMaximumHeight(platform::ui::twipsToSize(0, 900).height());
    // Popis holds at most 255 characters.
    connect(txtPopis, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtPopis->toPlainText();
        if (t.size() > 255) {
            // setPlainText emits textChanged again and so re-enters this handler, which then stops
            // because 255 is not above the limit. It also puts the cursor at the start, hence the
            // move to the end.
            txtPopis->setPlainText(t.left(255));
            txtPopis->moveCursor(QTextCursor::End);
        }
    });
    auto* texty = new QFormLayout;
    texty->addRow(QStringLiteral("Názov tlačovej zostavy:"), txtNazovTZ);
    texty->addRow(QStringLiteral("Záhlavie 1:"), txtZahlavie);
    texty->addRow(QStringLiteral("Záhlavie 2:"), txtPodzahlavie);
    texty->addRow(QStringLiteral("Popis tlačovej zostavy:"), txtPopis);

    auto* orientacia = new QGroupBox(QStringLiteral("Orientácia listu:"), zaklad);
    optPortret = new QRadioButton(QStringLiteral("na výšku"), orientacia);
    optPortret->setObjectName(QStringLiteral("optPortret"));
    optLand = new QRadioButton(QStringLiteral("na šírku"), orientacia);
    optLand->setObjectName(QStringLiteral("optLand"));
    // The two previews keep the proportions of A4 at 5 twips per millimetre: 210 x 5 = 1050 and
    // 297 x 5 = 1485.
    const QSize vyska = platform::ui::twipsToSize(1050, 1485);
    const QSize sirka = platform::ui::twipsToSize(1485, 1050);
    for (int i = 0; i < 2; ++i) {
        txtPapier[i] = new QFrame(orientacia);
        txtPapier[i]->setObjectName(QStringLiteral("txtPapier_%1").arg(i));
        txtPapier[i]->setFrameShape(QFrame::Box);
        txtPapier[i]->setFixedSize(i == 0 ? vyska : sirka);
        auto* ab = new QLabel(QStringLiteral("Ab"), txtPapier[i]);
        ab->move(6, 4);
    }
    auto* o = new QGridLayout(orientacia);
    o->addWidget(optPortret, 0, 0);
    o->addWidget(optLand, 1, 0);
    // Both previews share one layout cell, which works because Orientacia shows one and hides the
    // other.
    o->addWidget(txtPapier[0], 0, 1, 3, 1);
    o->addWidget(txtPapier[1], 0, 1, 3, 1);
    o->addWidget(
        new QLabel(QStringLiteral("( A4 210 x 297 mm )\nAktívna plocha 178 x 267 mm"), orientacia),
        0, 2);
    o->addWidget(
        new QLabel(QStringLiteral("( A4 297 x 210 mm )\nAktívna plocha 267 x 178 mm"), orientacia),
        1, 2);
    // clicked is emitted for a user's click but not for setChecked, so the setChecked calls inside
    // Orientacia do not call it again.
    connect(optPortret, &QRadioButton::clicked, this, [this] { Orientacia(false); });
    connect(optLand, &QRadioButton::clicked, this, [this] { Orientacia(true); });
    auto* z = new QVBoxLayout(zaklad);
    z->addLayout(texty);
    z->addWidget(orientacia);
    z->addStretch();
    tbsTlac->addTab(zaklad, QStringLiteral("Základné údaje"));

    // Page 2: the SQL parts and the layout grid.
    auto* vyber = new QWidget;
    vyber->setObjectName(QStringLiteral("frtlac_1"));
    txtSelect = sqlBox(vyber, QStringLiteral("txtSelect"));
    txtFrom = sqlBox(vyber, QStringLiteral("txtFrom"));
    txtWhere = sqlBox(vyber, QStringLiteral("txtWhere"));
    txtOrder = makeLineEdit(vyber, QStringLiteral("txtOrder"));
    auto* sql = new QFormLayout;
    sql->addRow(QStringLiteral("SELECT"), txtSelect);
    sql->addRow(QStringLiteral("FROM"), txtFrom);
    sql->addRow(QStringLiteral("WHERE"), txtWhere);
    sql->addRow(QStringLiteral("ORDER BY"), txtOrder);

    flxXRozm = new FlexGrid(vyber);
    flxXRozm->setObjectName(QStringLiteral("flxXRozm"));
    flxXRozm->setFixedRows(1);
    // Column 0 is the fixed margin and columns 1 to 7 hold the data, so a grid column is always
    // one higher than its index in RiadokMriezky.
    flxXRozm->setCols(8);
    flxXRozm->setFixedCols(1);
    flxXRozm->setRows(editor::MinRiadkov + 1);
    flxXRozm->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    txtPom = new FlexGridCellEditor(flxXRozm);
    txtPom->lineBox()->setObjectName(QStringLiteral("txtPom"));
    txtPom->listBox()->setObjectName(QStringLiteral("cboPom"));
    // Rows take the height of the drop-down list, so that the list fits into a cell when it opens
    // there.
    const int vyskaRiadku = txtPom->listBox()->sizeHint().height();
    flxXRozm->verticalHeader()->setMinimumSectionSize(vyskaRiadku);
    flxXRozm->verticalHeader()->setDefaultSectionSize(vyskaRiadku);
    // Line number and style are picked from a list, the other data columns are typed, and the
    // margin column cannot be edited.
    txtPom->setEditable([](int, int col) {
        if (col == 3 || col == 6) return FlexGridCellEditor::Kind::ListBox;
        if (col >= 1 && col <= 7) return FlexGridCellEditor::Kind::LineBox;
        return FlexGridCellEditor::Kind::None;
    });
    txtPom->setListEntries([](int, int col) {
        if (col == 6) return navrh::TextyPisma();
        QStringList riadky;
        for (int i = 1; i <= 40; ++i) riadky << QString::number(i);
        return riadky;
    });
    txtPom->setMaxLengthFor([](int, int col) { return col == 4 || col == 5 ? 5 : 50; });
    // A layout record has no escape: its separators can never be typed into a cell.
    txtPom->setRefusedCharacters(QStringLiteral("|^"));
    connect(txtPom, &FlexGridCellEditor::committed, this,
            [this](int row, int col, const QString& text) {
                // The C locale uses a point as decimal separator, which is also what
                // CisloNaZaciatku expects when the cell is saved.
                const QLocale c = QLocale::c();
                // Left edge and width are passed through their limiting functions once the cell is
                // committed. SirkaStrany is read at that moment, so the limit follows the
                // orientation chosen then.
                if (col == 4)
                    flxXRozm->setTextMatrix(row, col, navrh::OrezZlava(text, SirkaStrany, c));
                if (col == 5)
                    flxXRozm->setTextMatrix(row, col, navrh::OrezSirku(text, SirkaStrany, c));
            });
    // A single click opens the editor with the text already in the cell, whichever mouse button
    // was used.
    connect(flxXRozm, &FlexGrid::rowClicked, this,
            [this](int, Qt::MouseButton) { txtPom->beginWithCurrentText(); });
    auto* v = new QVBoxLayout(vyber);
    v->addLayout(sql);
    v->addWidget(flxXRozm, 1);
    tbsTlac->addTab(vyber, QStringLiteral("Výber položiek, kritéria, triedenie, rozmiestnenie"));

    cmdUlozit = makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("Uložiť"));
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    // In a Qt dialog, Enter in a text field can press an auto-default button. With this off for
    // both, Enter neither saves nor closes by accident.
    cmdUlozit->setAutoDefault(false);
    cmdZrusit->setAutoDefault(false);
    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    // Cancelling does not go through cmdUlozit_Click, so edits made since the last save are not
    // written.
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsTlac, 1);
    layout->addLayout(platform::ui::buttonRow({cmdUlozit, cmdZrusit}));
    // The twip size is a minimum: where the layout asks for more in either direction, the larger
    // value is used.
    resize(platform::ui::twipsToSize(9700, 7600).expandedTo(sizeHint()));
}

// At most one editor is handed out at a time. If one is already registered it is brought forward
// with its own report and the IDTZ passed in is ignored, so callers must not assume that the
// returned window shows their report.
frmTLAC_UPR_T* frmTLAC_UPR_T::Otvor(QWidget* owner, qint32 IDTZ) {
    if (auto* otvorene = qobject_cast<frmTLAC_UPR_T*>(
            platform::ui::FormRegistry::find(QStringLiteral("frmTLAC_UPR_T")))) {
        otvorene->raise();
        otvorene->activateWindow();
        // This path returns without running onLoad, which otherwise turns the hourglass off.
        KurzorCakaj(false);
        return otvorene;
    }
    auto* okno = new frmTLAC_UPR_T(owner);
    // The id has to be set before load(), since onLoad copies it and reads the report by that
    // copy.
    okno->IDZostavy = IDTZ;
    okno->load();
    okno->showModeless(owner);
    return okno;
}

// Sets widths and headings by column number, so both arrays must stay in the order of
// RiadokMriezky, shifted by the margin column. The headings contain accented letters in narrow
// literals, which is why they are decoded as UTF-8.
void frmTLAC_UPR_T::HlavFlex() {
    const int sirky[8] = {255, 1400, 1000, 650, 950, 950, 1200, 1745};
    const char* const nadpisy[8] = {"",           "Položka",    "Alias", "Riadok",
                                    "Zľava (mm)", "Šírka (mm)", "Písmo", "V záhlaví"};
    for (int c = 0; c < 8; ++c) {
        flxXRozm->setColWidthTwips(c, sirky[c]);
        flxXRozm->setTextMatrix(0, c, QString::fromUtf8(nadpisy[c]));
    }
}

// Keeps preview, radio buttons and SirkaStrany in step. Changing the width elsewhere would leave
// the page showing one orientation while the other is saved.
void frmTLAC_UPR_T::Orientacia(bool naSirku) {
    txtPapier[1]->setVisible(naSirku);
    txtPapier[0]->setVisible(!naSirku);
    SirkaStrany = naSirku ? 15100 : 10200;
    optLand->setChecked(naSirku);
    optPortret->setChecked(!naSirku);
}

bool frmTLAC_UPR_T::onLoad() {
    // Saving uses this copy, so a later change of IDZostavy cannot redirect the edits into another
    // row.
    nacitaneID_ = IDZostavy;
    // Portrait is set first so that the width and the preview are defined even when no report is
    // found.
    Orientacia(false);
    sChybou(QStringLiteral("22-2"), [this] {
        const editor::ImportovanaZostava z = editor::NacitajZostavu(conn(), nacitaneID_);
        // This leaves only the lambda: the window still opens, with empty fields and a grid
        // without headings.
        if (!z.najdena) return;
        txtNazovTZ->setText(z.Nazov);
        txtZahlavie->setText(z.Zahlavie);
        txtPodzahlavie->setText(z.PodZahlavie);
        txtPopis->setPlainText(z.Popis);
        txtSelect->setPlainText(z.Zaklad);
        txtFrom->setPlainText(z.Tabulka);
        txtWhere->setPlainText(z.Kriterium);
        txtOrder->setText(z.Triedenie);
        Orientacia(z.sirkaStrany > 10200);
        HlavFlex();
        // One extra row is for the headings, so a layout of 45 records needs 46 rows. The grid
        // must be resized before the loop writes into it.
        flxXRozm->setRows(static_cast<int>(z.riadky.size()) + 1);
        for (int k = 0; k < static_cast<int>(z.riadky.size()); ++k)
            for (int c = 0; c < 7; ++c) flxXRozm->setTextMatrix(k + 1, c + 1, z.riadky[k][c]);
    });
    KurzorCakaj(false);
    return true;
}

// Collects the whole window into a fresh structure and saves it. The window stays open afterwards,
// so work can go on and be saved again.
void frmTLAC_UPR_T::cmdUlozit_Click() {
    // Text still in the open cell editor has to reach the grid first, otherwise the loop below
    // would read the old cell value.
    txtPom->commit();
    sChybou(QStringLiteral("22-1"), [this] {
        editor::ImportovanaZostava z;
        z.Nazov = txtNazovTZ->text();
        z.Zahlavie = txtZahlavie->text();
        z.PodZahlavie = txtPodzahlavie->text();
        z.Popis = txtPopis->toPlainText();
        z.Zaklad = txtSelect->toPlainText();
        z.Tabulka = txtFrom->toPlainText();
        z.Kriterium = txtWhere->toPlainText();
        z.Triedenie = txtOrder->text();
        z.sirkaStrany = SirkaStrany;
        // Row 0 holds the headings and is left out. Empty rows are passed on too, because
        // Rozmiestnenie drops those without an item.
        for (int r = 1; r < flxXRozm->rows(); ++r) {
            editor::RiadokMriezky riadok;
            for (int c = 0; c < 7; ++c) riadok[c] = flxXRozm->textMatrix(r, c + 1);
            z.riadky.push_back(riadok);
        }
        editor::UlozZostavu(conn(), nacitaneID_, z);
    });
}

// The modifiers must be exactly Ctrl; with Shift held as well the key is not handled here and
// false is returned.
bool frmTLAC_UPR_T::onKeyPreview(const QKeyEvent* key) {
    // Ctrl+Tab anywhere walks the pages, after the last back to the first.
    if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_Tab &&
        key->modifiers() == Qt::ControlModifier) {
        // With two pages, index 0 goes to 1, and index 1 goes to (1 + 1) % 2 = 0.
        tbsTlac->setCurrentIndex((tbsTlac->currentIndex() + 1) % tbsTlac->count());
        return true;
    }
    return false;
}
