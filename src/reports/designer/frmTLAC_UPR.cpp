/*
 * Runs a six-page wizard in which a printed report is designed: texts and orientation, chosen
 * items, sort order, criteria, layout and table join. The widgets hold what the user enters, RsTZ
 * holds the chosen items with their layout, usporiadanie_ the sort keys, and krok_ the current
 * page counted from 0. Leaving a page forward checks it and carries its input into that state,
 * which is why the layout page can be filled from the items chosen earlier. Saving gathers
 * everything through Navrh() for UlozZostavu; opening a stored report goes the other way and needs
 * the grids that onLoad has filled.
 */
#include "reports/designer/frmTLAC_UPR.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/catalogue/Katalog.h"
#include "core/progress/NahladTlace.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridCellEditor.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"
#include "reports/designer/Nahlad.h"
#include "reports/designer/Rozmiestnenie.h"
#include "reports/list/frmTLAC.h"

using platform::ui::FlexGrid;
using platform::ui::FlexGridCellEditor;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;
using platform::ui::RowMarker;
namespace navrh = zostavy::navrh;

namespace {

// A table's position here is also its index in flxData, flxXData and both combo boxes, and the
// result of IndexTabulky is used as the same index. Reordering the names alone would send items to
// the wrong grid.
const char* const kTabulky[4] = {"PODN", "PREV", "ROZH", "CISELNIK"};

// A grid of the given size in twips, but never narrower than its columns: with no horizontal
// scroll bar, a grid that falls short of them would slide them sideways when a cell at the
// right becomes current and hide the columns at the left.
void najmenejNaStlpce(FlexGrid* g, int sirkaTw, int vyskaTw) {
    const QSize velkost = platform::ui::twipsToSize(sirkaTw, vyskaTw);
    g->setMinimumSize(std::max(velkost.width(), g->widthForColumns()), velkost.height());
}

// The widths give both the number of columns and their size in twips; a width of 0 keeps a column
// for data the user does not see, such as the key. With {255, 300, 2315, 0} in a grid of 3210 the
// columns take 2870, which leaves 340 for the frame and the vertical scroll bar. There are no
// fixed rows, so a row number equals an index into the vector from riadky().
FlexGrid* mriezka(QWidget* parent, const QString& name, std::initializer_list<int> sirky,
                  int fixedCols, int sirkaTw, int vyskaTw) {
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->setFixedRows(0);
    g->setCols(static_cast<int>(sirky.size()));
    g->setFixedCols(fixedCols);
    g->setRows(0);
    int c = 0;
    for (int w : sirky) g->setColWidthTwips(c++, w);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->setFocusPolicy(Qt::ClickFocus);
    g->horizontalHeader()->hide();
    najmenejNaStlpce(g, sirkaTw, vyskaTw);
    return g;
}

// The current data row of a grid without fixed rows, -1 when none.
int aktualny(const FlexGrid* g) {
    const QModelIndex i = g->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Copies the text of all cells, the zero-width key column included. Pictures set in cells are not
// part of the copy and have to be set again after the rows are written back.
std::vector<QStringList> riadky(const FlexGrid* g) {
    std::vector<QStringList> r;
    for (int row = 0; row < g->rows(); ++row) {
        QStringList cells;
        for (int c = 0; c < g->cols(); ++c) cells.append(g->textMatrix(row, c));
        r.push_back(cells);
    }
    return r;
}

// Replaces the whole content in one call. A caller that needs a current row chooses it afresh
// afterwards, because an old row number may now belong to another item.
void nastavRiadky(FlexGrid* g, std::vector<QStringList> rows) {
    g->setData(QStringList(g->cols(), QString()), std::move(rows));
}

// Column 3 holds the key in the form table.column in the item and order grids. In flxKrit the key
// is in column 5, so this search does not fit there. The first match wins; -1 means the key is not
// in the grid.
int riadokSKlucom(const FlexGrid* g, const QString& kluc) {
    for (int r = 0; r < g->rows(); ++r)
        if (g->textMatrix(r, 3) == kluc) return r;
    return -1;
}

// No visible highlight: the current row is known by its key, not by a selection the user sees.
void bezZvyraznenia(FlexGrid* g) {
    g->selectionModel()->clearSelection();
    // Without a current index aktualny() returns -1, so the move handlers do nothing until a row
    // is clicked again.
    g->selectionModel()->clearCurrentIndex();
}

QPushButton* obrazkoveTlacidlo(QWidget* parent, const QString& name, QStyle::StandardPixmap icon) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setFixedSize(platform::ui::twipsToSize(540, 450));
    // Starts disabled; a click on a row of a matching grid enables it.
    b->setEnabled(false);
    // Keeps the Enter key in a dialog from pressing an arrow button by accident.
    b->setAutoDefault(false);
    return b;
}

// The large sample on the sheet sketch: as large as it can be while it still fits the sheet
// whole, since the sheet is sized from the window's font and the sample's own size is not.
QFont pismoUkazky(QFont font, const QString& text, const QSize& list) {
    const int sirka = list.width() * 2 / 3;
    const int vyska = list.height() * 2 / 3;
    // Tries sizes from the height limit downwards, so the first that fits is the largest. For an
    // area of 45 x 45 pixels both limits are 30, and 30, 29, 28 and so on are tried until the text
    // is at most 30 wide and its line at most 30 high. If none fits, the font ends at 2 pixels;
    // with a limit of 1 or less the loop does not run and the font keeps its size.
    for (int px = std::max(vyska, 1); px > 1; --px) {
        font.setPixelSize(px);
        const QFontMetrics fm(font);
        if (fm.horizontalAdvance(text) <= sirka && fm.height() <= vyska) break;
    }
    return font;
}

QPixmap zakazPixmap() {
    QPixmap pixmap(30, 30);
    // A new pixmap has undefined content, so it must be cleared before anything is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 4));
    p.drawEllipse(QRectF(3, 3, 24, 24));
    p.drawLine(QPointF(7, 23), QPointF(23, 7));
    return pixmap;
}

}  // namespace

// Only builds the widgets and their connections; the data is read later in onLoad. The group boxes
// must exist before the VytvorKrok methods fill them, and VytvorTlacidla puts the finished stack
// into the window's layout.
frmTLAC_UPR::frmTLAC_UPR(int modPrace, qint32 idZostavy, QWidget* parent)
    : Form(QStringLiteral("frmTLAC_UPR"), parent), modPrace_(modPrace), idZostavy_(idZostavy) {
    setWindowTitle(QStringLiteral("Editor tlačových zostáv"));
    setFixedDialog();
    setAttribute(Qt::WA_ShowWithoutActivating, false);

    stranky = new QStackedWidget(this);
    stranky->setObjectName(QStringLiteral("stranky"));
    // Pages are added in step order, so ZobrazKrok can use krok_ directly as the page index.
    for (int k = 0; k < navrh::PocetKrokov; ++k) {
        frtlac[k] = new QGroupBox(navrh::NadpisKroku(k), stranky);
        frtlac[k]->setObjectName(QStringLiteral("frtlac_%1").arg(k));
        frtlac[k]->setMinimumSize(platform::ui::twipsToSize(8700, 4800));
        stranky->addWidget(frtlac[k]);
    }

    VytvorKrokTextov(frtlac[0]);
    VytvorKrokPoloziek(frtlac[1]);
    VytvorKrokPoradia(frtlac[2]);
    VytvorKrokKriterii(frtlac[3]);
    VytvorKrokRozmiestnenia(frtlac[4]);
    VytvorKrokSpojenia(frtlac[5]);
    VytvorTlacidla();
}

// Step 1: the report's texts and the sheet's orientation.
void frmTLAC_UPR::VytvorKrokTextov(QWidget* s) {
    txtNazovTZ = makeLineEdit(s, QStringLiteral("txtNazovTZ"), 255);
    txtZahlavie = makeLineEdit(s, QStringLiteral("txtZahlavie"), 255);
    txtPodzahlavie = makeLineEdit(s, QStringLiteral("txtPodzahlavie"), 255);
    txtPopis = new QPlainTextEdit(s);
    txtPopis->setObjectName(QStringLiteral("txtPopis"));
    txtPopis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(txtPopis, &QPlainTextEdit::textChanged, this, [this] {
        // A multi-line box has no length limit of its own.
        const QString t = txtPopis->toPlainText();
        if (t.size() > 255) {
            QTextCursor c = txtPopis->textCursor();
            // This emits textChanged again, but the text is then exactly 255 long, so the nested
            // call skips the branch and the recursion ends.
            txtPopis->setPlainText(t.left(255));
            // Replacing the text resets the cursor, so it is put behind the last kept character,
            // also when the surplus was typed in the middle.
            c.setPosition(255);
            txtPopis->setTextCursor(c);
        }
    });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Názov tlačovej zostavy:"), txtNazovTZ);
    form->addRow(QStringLiteral("Záhlavie 1:"), txtZahlavie);
    form->addRow(QStringLiteral("Záhlavie 2:"), txtPodzahlavie);
    form->addRow(QStringLiteral("Popis tlačovej zostavy:"), txtPopis);

    auto* orientacia = new QGroupBox(QStringLiteral("Orientácia listu:"), s);
    orientacia->setObjectName(QStringLiteral("frOrientacia"));
    optPortret = new QRadioButton(QStringLiteral("na výšku"), orientacia);
    optPortret->setObjectName(QStringLiteral("optPortret"));
    optLand = new QRadioButton(QStringLiteral("na šírku"), orientacia);
    optLand->setObjectName(QStringLiteral("optLand"));
    // Width and height in twips; index 0 is the portrait sheet and 1 the landscape one, as in
    // txtPapier.
    const int rozmery[2][2] = {{735, 1040}, {1040, 735}};
    auto* nakres = new QWidget(orientacia);
    auto* nakresLayout = new QGridLayout(nakres);
    for (int i = 0; i < 2; ++i) {
        txtPapier[i] = new QFrame(nakres);
        txtPapier[i]->setObjectName(QStringLiteral("txtPapier_%1").arg(i));
        txtPapier[i]->setFrameShape(QFrame::Box);
        txtPapier[i]->setFixedSize(platform::ui::twipsToSize(rozmery[i][0], rozmery[i][1]));
        txtPapier[i]->setStyleSheet(QStringLiteral("background: white"));
        auto* ab = new QLabel(QStringLiteral("Ab"), txtPapier[i]);
        ab->setObjectName(QStringLiteral("lblPapier_%1").arg(i));
        // The same sample on both sheets: the one that fits the short side both ways.
        const QSize plocha = txtPapier[i]->contentsRect().size();
        const int kratsia = std::min(plocha.width(), plocha.height());
        ab->setFont(pismoUkazky(ab->font(), ab->text(), QSize(kratsia, kratsia)));
        auto* l = new QVBoxLayout(txtPapier[i]);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(ab, 0, Qt::AlignCenter);
        // Both sheets share one cell, and the visibility set by the radio buttons decides which of
        // them is seen.
        nakresLayout->addWidget(txtPapier[i], 0, 0, Qt::AlignCenter);
    }
    // A square larger than the long side of either sheet (1040) keeps the group box the same size
    // when the orientation changes.
    nakres->setFixedSize(platform::ui::twipsToSize(1200, 1200));
    auto* o = new QGridLayout(orientacia);
    o->addWidget(optPortret, 0, 0);
    o->addWidget(new QLabel(QStringLiteral("( A4 210 x 297 mm )"), orientacia), 0, 1);
    o->addWidget(new QLabel(QStringLiteral("Aktívna plocha 178 x 267 mm"), orientacia), 0, 2);
    o->addWidget(optLand, 1, 0);
    o->addWidget(new QLabel(QStringLiteral("( A4 297 x 210 mm )"), orientacia), 1, 1);
    o->addWidget(new QLabel(QStringLiteral("Aktívna plocha 267 x 178 mm"), orientacia), 1, 2);
    o->addWidget(nakres, 0, 3, 2, 1);
    // The clicked signal is not emitted by setChecked(). That is why onLoad sets the sheet's
    // visibility and sirkaStrany_ itself, and why OtvorZostavu calls click() for a landscape
    // report.
    connect(optPortret, &QRadioButton::clicked, this, [this] {
        txtPapier[0]->setVisible(true);
        txtPapier[1]->setVisible(false);
        sirkaStrany_ = navrh::SirkaNaVysku;
    });
    connect(optLand, &QRadioButton::clicked, this, [this] {
        txtPapier[1]->setVisible(true);
        txtPapier[0]->setVisible(false);
        sirkaStrany_ = navrh::SirkaNaSirku;
    });
    auto* v = new QVBoxLayout(s);
    v->addLayout(form);
    v->addWidget(orientacia);
}

// Step 2: choosing the items.
void frmTLAC_UPR::VytvorKrokPoloziek(QWidget* s) {
    cboTabulky = new QComboBox(s);
    cboTabulky->setObjectName(QStringLiteral("cboTabulky"));
    auto* polia = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // The four grids lie on top of each other in one cell; cboTabulky_Click shows and enables
        // just the one of the chosen table.
        flxData[i] =
            mriezka(s, QStringLiteral("flxData_%1").arg(i), {255, 300, 2315, 0}, 1, 3210, 3500);
        polia->addWidget(flxData[i], 0, 0);
        connect(flxData[i], &FlexGrid::rowClicked, this,
                [this, i](int, Qt::MouseButton) { flxData_Click(i); });
    }
    flxVyber = mriezka(s, QStringLiteral("flxVyber"), {255, 300, 2735, 0}, 1, 3630, 3500);
    connect(flxVyber, &FlexGrid::rowClicked, this,
            [this](int, Qt::MouseButton) { flxVyber_Click(); });
    cmdVpravoVyb = obrazkoveTlacidlo(s, QStringLiteral("cmdVpravoVyb"), QStyle::SP_ArrowRight);
    cmdVlavoVyb = obrazkoveTlacidlo(s, QStringLiteral("cmdVlavoVyb"), QStyle::SP_ArrowLeft);
    // Shares the cell of the right arrow and covers it while the warning about the maximum is
    // shown.
    picZakaz = new QLabel(s);
    picZakaz->setObjectName(QStringLiteral("picZakaz"));
    picZakaz->setPixmap(zakazPixmap());
    picZakaz->setAlignment(Qt::AlignCenter);
    picZakaz->setFixedSize(platform::ui::twipsToSize(540, 450));
    picZakaz->hide();
    chkPorCislo = new QCheckBox(QStringLiteral("Poradové číslo"), s);
    chkPorCislo->setObjectName(QStringLiteral("chkPorCislo"));
    chkPorCislo->setChecked(true);

    // Lies over the grid of chosen items in the same way and stays hidden until VarovanieMaxima
    // shows it.
    frMax = new QFrame(s);
    frMax->setObjectName(QStringLiteral("frMax"));
    frMax->setStyleSheet(QStringLiteral("QFrame#frMax { background: red; }"));
    auto* lblText = new QLabel(QStringLiteral("Maximálny počet položiek:"), frMax);
    lblText->setStyleSheet(QStringLiteral("color: #404040"));
    lblMax = new QLabel(frMax);
    lblMax->setObjectName(QStringLiteral("lblMax"));
    lblMax->setAlignment(Qt::AlignCenter);
    QFont f = lblMax->font();
    f.setPointSize(24);
    f.setBold(true);
    lblMax->setFont(f);
    lblMax->setStyleSheet(QStringLiteral("color: black"));
    auto* m = new QVBoxLayout(frMax);
    m->addStretch();
    m->addWidget(lblText, 0, Qt::AlignCenter);
    m->addWidget(lblMax);
    m->addStretch();
    frMax->hide();

    auto* tlacidla = new QGridLayout;
    tlacidla->addWidget(cmdVpravoVyb, 0, 0);
    tlacidla->addWidget(picZakaz, 0, 0);
    tlacidla->addWidget(cmdVlavoVyb, 1, 0);
    auto* vyber = new QGridLayout;
    vyber->addWidget(flxVyber, 0, 0);
    vyber->addWidget(frMax, 0, 0);

    auto* g = new QGridLayout(s);
    g->addWidget(new QLabel(QStringLiteral("Údaje:"), s), 0, 0);
    g->addWidget(cboTabulky, 0, 1);
    g->addWidget(chkPorCislo, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Položky:"), s), 1, 0, 1, 2);
    g->addLayout(polia, 2, 0, 1, 2);
    g->addLayout(tlacidla, 2, 2, Qt::AlignVCenter);
    g->addLayout(vyber, 2, 3);

    txtTabul = new QLineEdit(s);
    txtTabul->setObjectName(QStringLiteral("txtTabul"));
    txtTabul->setReadOnly(true);
    txtTabul->hide();
    // Hidden, but it carries state: the click handlers put the table code of the clicked row here,
    // and cmdVpravoVyb_Click passes it to NovaPolozka.
    txtIdent = new QLineEdit(s);
    txtIdent->setObjectName(QStringLiteral("txtIdent"));
    txtIdent->setReadOnly(true);
    txtIdent->hide();

    // The activated signal comes only from a choice made by the user, not from setCurrentIndex(),
    // so onLoad has to call the handler itself.
    connect(cboTabulky, qOverload<int>(&QComboBox::activated), this,
            [this] { cboTabulky_Click(); });
    connect(cmdVpravoVyb, &QPushButton::clicked, this, [this] { cmdVpravoVyb_Click(); });
    connect(cmdVlavoVyb, &QPushButton::clicked, this, [this] { cmdVlavoVyb_Click(); });
}

// Step 3: the order.
void frmTLAC_UPR::VytvorKrokPoradia(QWidget* s) {
    cboXTabulky = new QComboBox(s);
    cboXTabulky->setObjectName(QStringLiteral("cboXTabulky"));
    auto* polia = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        flxXData[i] =
            mriezka(s, QStringLiteral("flxXData_%1").arg(i), {255, 300, 2325, 0}, 1, 3210, 3500);
        polia->addWidget(flxXData[i], 0, 0);
        connect(flxXData[i], &FlexGrid::rowClicked, this,
                [this, i](int, Qt::MouseButton) { flxXData_Click(i); });
    }
    // Row r of this grid always stands for usporiadanie_[r]. Change the vector and redraw with
    // ZobrazUsporiadanie; do not edit the grid alone.
    flxUsp = mriezka(s, QStringLiteral("flxUsp"), {255, 300, 2755, 0}, 0, 3630, 3500);
    connect(flxUsp, &FlexGrid::rowClicked, this, [this](int, Qt::MouseButton) { flxUsp_Click(); });
    connect(flxUsp, &FlexGrid::rowDoubleClicked, this, [this](int) { flxUsp_DblClick(); });
    cmdVpravoUsp = obrazkoveTlacidlo(s, QStringLiteral("cmdVpravoUsp"), QStyle::SP_ArrowRight);
    cmdVlavoUsp = obrazkoveTlacidlo(s, QStringLiteral("cmdVlavoUsp"), QStyle::SP_ArrowLeft);
    cmdHoreUsp = obrazkoveTlacidlo(s, QStringLiteral("cmdHoreUsp"), QStyle::SP_ArrowUp);
    cmdDoleUsp = obrazkoveTlacidlo(s, QStringLiteral("cmdDoleUsp"), QStyle::SP_ArrowDown);
    auto* tlacidla = new QVBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(cmdVpravoUsp);
    tlacidla->addWidget(cmdVlavoUsp);
    tlacidla->addStretch();
    auto* posun = new QVBoxLayout;
    posun->addStretch();
    posun->addWidget(cmdHoreUsp);
    posun->addWidget(cmdDoleUsp);
    posun->addStretch();
    auto* g = new QGridLayout(s);
    g->addWidget(new QLabel(QStringLiteral("Údaje:"), s), 0, 0);
    g->addWidget(cboXTabulky, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Položky:"), s), 1, 0, 1, 2);
    g->addLayout(polia, 2, 0, 1, 2);
    g->addLayout(tlacidla, 2, 2);
    g->addWidget(flxUsp, 2, 3);
    g->addLayout(posun, 2, 4);
    connect(cboXTabulky, qOverload<int>(&QComboBox::activated), this,
            [this] { cboXTabulky_Click(); });
    connect(cmdVpravoUsp, &QPushButton::clicked, this, [this] { cmdVpravoUsp_Click(); });
    connect(cmdVlavoUsp, &QPushButton::clicked, this, [this] { cmdVlavoUsp_Click(); });
    // Both arrows share one handler; -1 moves the key one row up and 1 one row down.
    connect(cmdHoreUsp, &QPushButton::clicked, this, [this] { cmdPosunUsp_Click(-1); });
    connect(cmdDoleUsp, &QPushButton::clicked, this, [this] { cmdPosunUsp_Click(1); });
}

// Step 4: the criteria.
void frmTLAC_UPR::VytvorKrokKriterii(QWidget* s) {
    // The columns are marker, table code, description, data type, condition and the hidden key
    // table.column. Kriteria() and OtvorZostavu rely on the condition being in column 4 and the
    // key in column 5.
    flxKrit = mriezka(s, QStringLiteral("flxKrit"), {255, 300, 2570, 1460, 3550, 0}, 1, 8475, 4050);
    // Replaces the click-only focus set by mriezka, so that this grid can also be reached with the
    // Tab key.
    flxKrit->setFocusPolicy(Qt::StrongFocus);
    txtEdit = new FlexGridCellEditor(flxKrit);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->lineBox()->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setMaxLength(255);
    // The criterion records' separators could never be stored.
    txtEdit->setRefusedCharacters(QStringLiteral("|^"));
    txtEdit->setEditable([](int, int col) {
        return col == 4 ? FlexGridCellEditor::Kind::LineBox : FlexGridCellEditor::Kind::None;
    });
    connect(flxKrit, &FlexGrid::rowClicked, this,
            [this](int, Qt::MouseButton) { txtEdit->beginWithCurrentText(); });
    auto* v = new QVBoxLayout(s);
    v->addWidget(flxKrit);
}

// Step 5: the layout grid.
void frmTLAC_UPR::VytvorKrokRozmiestnenia(QWidget* s) {
    // Not built by mriezka, because this grid has a heading row. Data therefore starts at row 1,
    // and item k of the layout is in row k + 1.
    flxXRozm = new FlexGrid(s);
    FlexGrid* g = flxXRozm;
    g->setObjectName(QStringLiteral("flxXRozm"));
    g->setFixedRows(1);
    g->setCols(8);
    g->setFixedCols(1);
    // Only a starting size, the heading and 40 rows; RozmXPoloziek sets the real number when the
    // step is entered.
    g->setRows(41);
    const int sirky[8] = {255, 1800, 650, 950, 950, 1200, 2340, 0};
    const char* const nadpisy[8] = {"",           "Položka", "Riadok",    "Zľava (mm)",
                                    "Šírka (mm)", "Písmo",   "V záhlaví", "**"};
    for (int c = 0; c < 8; ++c) {
        g->setColWidthTwips(c, sirky[c]);
        g->setTextMatrix(0, c, QString::fromUtf8(nadpisy[c]));
    }
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    najmenejNaStlpce(g, 8475, 4055);
    txtPom = new FlexGridCellEditor(g);
    txtPom->lineBox()->setObjectName(QStringLiteral("txtPom"));
    txtPom->listBox()->setObjectName(QStringLiteral("cboPom"));
    // Rows are made at least as high as the drop-down list, so that it fits into the cell it is
    // opened over.
    g->verticalHeader()->setMinimumSectionSize(txtPom->listBox()->sizeHint().height());
    g->verticalHeader()->setDefaultSectionSize(txtPom->listBox()->sizeHint().height());
    txtPom->setEditable([](int, int col) {
        // This test must come first: column 5 also lies in the range 3 to 6 below and would
        // otherwise get a plain text box.
        if (col == 2 || col == 5) return FlexGridCellEditor::Kind::ListBox;
        if (col >= 3 && col <= 6) return FlexGridCellEditor::Kind::LineBox;
        return FlexGridCellEditor::Kind::None;
    });
    txtPom->setListEntries([](int, int col) {
        // The other column with a list is 2, the line number, which offers 1 to 40.
        if (col == 5) return navrh::TextyPisma();
        QStringList riadky;
        for (int i = 1; i <= 40; ++i) riadky.append(QString::number(i));
        return riadky;
    });
    // Five characters for the left edge and the width in millimetres, 50 for the other edited
    // columns.
    txtPom->setMaxLengthFor([](int, int col) { return col == 3 || col == 4 ? 5 : 50; });
    // A heading goes into a layout record, whose separators it could never hold.
    txtPom->setRefusedCharacters(QStringLiteral("|^"));
    // The left edge and the width are passed through OrezZlava and OrezSirku with the current page
    // width, and the result replaces the typed text in the cell. The other columns keep the text
    // as committed.
    connect(txtPom, &FlexGridCellEditor::committed, this,
            [this](int row, int col, const QString& text) {
                if (col == 3)
                    flxXRozm->setTextMatrix(row, col, navrh::OrezZlava(text, sirkaStrany_));
                if (col == 4)
                    flxXRozm->setTextMatrix(row, col, navrh::OrezSirku(text, sirkaStrany_));
            });
    connect(g, &FlexGrid::rowClicked, this,
            [this](int, Qt::MouseButton) { txtPom->beginWithCurrentText(); });
    auto* v = new QVBoxLayout(s);
    v->addWidget(g);
}

// Step 6: the join.
void frmTLAC_UPR::VytvorKrokSpojenia(QWidget* s) {
    auto* g = new QGridLayout(s);
    // The buttons keep their own width and the texts take the rest of the row; a row is
    // 500 twips high unless its text needs more lines.
    const int riadok = platform::ui::twipsToPixels(500);
    g->setVerticalSpacing(0);
    for (int j = 0; j < 8; ++j) {
        optFrom[j] = new QRadioButton(QStringLiteral("  "), s);
        optFrom[j]->setObjectName(QStringLiteral("optFrom_%1").arg(j));
        optFrom[j]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* label = new QLabel(navrh::PopisSpojenia(j), s);
        label->setObjectName(QStringLiteral("lblFrom_%1").arg(j));
        label->setWordWrap(true);
        g->addWidget(optFrom[j], j, 0, Qt::AlignVCenter);
        g->addWidget(label, j, 1);
        g->setRowMinimumHeight(j, riadok);
    }
    g->setColumnStretch(1, 1);
    // Row 8 is empty and takes all the spare height, so the eight options stay together at the
    // top.
    g->setRowStretch(8, 1);
}

// The buttons below the steps and the window's layout.
void frmTLAC_UPR::VytvorTlacidla() {
    cmdNahlad = makeButton(this, QStringLiteral("cmdNahlad"), QStringLiteral("Náhľad"));
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    cmdNaspat = makeButton(this, QStringLiteral("cmdNaspat"), QStringLiteral("Naspäť"));
    cmdDalej = makeButton(this, QStringLiteral("cmdDalej"), QStringLiteral("Ďalej"));
    cmdUlozit = makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("Uložiť"));
    // With no default button, pressing Enter in a text box does not move to another step, save or
    // close the window.
    for (QPushButton* b : {cmdNahlad, cmdZrusit, cmdNaspat, cmdDalej, cmdUlozit}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The state until onLoad reaches ZobrazKrok, which then sets these buttons for each step.
    cmdNahlad->setEnabled(false);
    cmdNaspat->setEnabled(false);
    cmdUlozit->setEnabled(false);
    auto* tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(cmdNahlad);
    tlacidla->addStretch();
    tlacidla->addWidget(cmdZrusit);
    tlacidla->addStretch();
    tlacidla->addWidget(cmdNaspat);
    tlacidla->addWidget(cmdDalej);
    tlacidla->addStretch();
    tlacidla->addWidget(cmdUlozit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stranky);
    layout->addLayout(tlacidla);

    connect(cmdDalej, &QPushButton::clicked, this, [this] { cmdDalej_Click(); });
    connect(cmdNaspat, &QPushButton::clicked, this, [this] { cmdNaspat_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { cmdZrusit_Click(); });
    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    connect(cmdNahlad, &QPushButton::clicked, this, [this] { cmdNahlad_Click(); });
}

// At most one editor is open at a time. If there is one already, it is brought to the front and
// returned with the report it has, and modPrace and idZostavy are ignored; a caller must not
// assume that the returned window shows the requested report.
frmTLAC_UPR* frmTLAC_UPR::Otvor(QWidget* owner, int modPrace, qint32 idZostavy) {
    if (auto* otvoreny = qobject_cast<frmTLAC_UPR*>(
            platform::ui::FormRegistry::find(QStringLiteral("frmTLAC_UPR")))) {
        otvoreny->raise();
        otvoreny->activateWindow();
        // The new-window path resets the wait cursor in onLoad, which does not run here.
        KurzorCakaj(false);
        return otvoreny;
    }
    auto* okno = new frmTLAC_UPR(modPrace, idZostavy, owner);
    // Loading comes before showing, so the window appears with its grids already filled.
    okno->load();
    okno->showModeless(owner);
    return okno;
}

// The order matters: the combo boxes and grids are filled first, then the defaults of a new report
// are set, and only then does OtvorZostavu put a stored report over them, since it looks up its
// items in the filled grids.
bool frmTLAC_UPR::onLoad() {
    sChybou(QStringLiteral("21-11"), [this] {
        OtvorPomRs();
        pocitadloAlias_ = 0;
        krok_ = 0;
        lblMax->setText(QString::number(navrh::MaxVybranych));
        NaplnTabulky();
        for (int i = 0; i < 4; ++i) NaplnPolozky(QString::fromLatin1(kTabulky[i]), flxData[i]);
        for (int i = 0; i < 4; ++i) NaplnPolozky(QString::fromLatin1(kTabulky[i]), flxXData[i]);
        // NaplnKriteria appends its rows, so these four calls build one list in table order.
        // Running the loop a second time without emptying flxKrit would list each column twice.
        for (int i = 0; i < 4; ++i)
            NaplnKriteria(QString::fromLatin1(kTabulky[i]),
                          SkratkaTabulky(QString::fromLatin1(kTabulky[i])));
        cboTabulky->setCurrentIndex(0);
        cboTabulky_Click();
        cboXTabulky->setCurrentIndex(0);
        cboXTabulky_Click();
        krok_ = 0;
        sirkaStrany_ = navrh::SirkaNaVysku;
        optPortret->setChecked(true);
        txtPapier[0]->setVisible(true);
        txtPapier[1]->setVisible(false);
        // Join option 0 is the default; it is also what Spojenie() falls back to.
        optFrom[0]->setChecked(true);
        ZobrazKrok();
    });
    if (modPrace_ == UpravaZostavy) OtvorZostavu();
    KurzorCakaj(false);
    return true;
}

// Gives the focus back to the report list, provided it is still open and visible.
void frmTLAC_UPR::onUnload() {
    QWidget* zoznam = platform::ui::FormRegistry::find(QStringLiteral("frmTLAC"));
    if (zoznam && zoznam != this && zoznam->isVisible()) {
        zoznam->activateWindow();
        zoznam->setFocus();
    }
}

// Called wherever the item list has to start again: on load and when the last chosen item is taken
// back.
void frmTLAC_UPR::OtvorPomRs() {
    sChybou(QStringLiteral("21-13"), [this] { RsTZ.OtvorPomRs(); });
}

void frmTLAC_UPR::NaplnTabulky() {
    cboTabulky->clear();
    cboXTabulky->clear();
    // Both combo boxes take the tables in the order of kTabulky, so their current index can be
    // used directly as a grid index.
    for (const char* t : kTabulky) {
        const QString tab = QString::fromLatin1(t);
        const QString text = PopisTabulky(tab) + QStringLiteral(" - ") + SkratkaTabulky(tab);
        cboTabulky->addItem(text);
        cboXTabulky->addItem(text);
    }
}

// Fills one grid from the fixed field and description lists of the table. Each row is an empty
// marker, the table code, the description and the key table.column. An unknown table name leaves
// the grid as it was.
void frmTLAC_UPR::NaplnPolozky(const QString& tabulka, FlexGrid* grid) {
    sChybou(QStringLiteral("21-7"), [&] {
        const QStringList* polia = nullptr;
        const QStringList* popisy = nullptr;
        if (tabulka == QLatin1String("PODN")) polia = &PoliaPODN, popisy = &PopisPODN;
        if (tabulka == QLatin1String("PREV")) polia = &PoliaPREV, popisy = &PopisPREV;
        if (tabulka == QLatin1String("ROZH")) polia = &PoliaROZH, popisy = &PopisROZH;
        if (tabulka == QLatin1String("CISELNIK")) polia = &PoliaCIS, popisy = &PopisCIS;
        if (!polia) return;
        const QString kod = SkratkaTabulky(tabulka);
        std::vector<QStringList> rows;
        // The field list sets the number of rows. Descriptions are read with value(), which gives
        // an empty text where that list is shorter, while at() needs a valid index.
        for (qsizetype i = 0; i < polia->size(); ++i)
            rows.push_back(
                {QString(), kod, popisy->value(i), tabulka + QLatin1Char('.') + polia->at(i)});
        nastavRiadky(grid, std::move(rows));
    });
}

// Unlike NaplnPolozky this asks the database for the columns, so a criterion can be set on each
// column the table has. Existing rows are kept and the new ones go behind them; the condition
// starts empty, which means no criterion.
void frmTLAC_UPR::NaplnKriteria(const QString& tabulka, const QString& kod) {
    sChybou(QStringLiteral("21-8"), [&] {
        std::vector<QStringList> rows = riadky(flxKrit);
        for (const platform::db::ColumnInfo& c : conn().columns(tabulka))
            rows.push_back({QString(), kod, PopisPola(tabulka, c.name),
                            navrh::DatovyTyp(navrh::TypovyKod(c.type)), QString(),
                            tabulka + QLatin1Char('.') + c.name});
        nastavRiadky(flxKrit, std::move(rows));
    });
}

// Only rows with a condition become criteria. The test is for an empty text, so a condition made
// of spaces counts as filled in.
std::vector<zostavy::Kriterium> frmTLAC_UPR::Kriteria() const {
    std::vector<zostavy::Kriterium> r;
    for (int row = 0; row < flxKrit->rows(); ++row) {
        const QString podmienka = flxKrit->textMatrix(row, 4);
        if (!podmienka.isEmpty())
            r.push_back({flxKrit->textMatrix(row, 1), flxKrit->textMatrix(row, 5), podmienka});
    }
    return r;
}

int frmTLAC_UPR::Spojenie() const {
    for (int j = 0; j < 8; ++j)
        if (optFrom[j]->isChecked()) return j;
    return 0;
}

// Clears the current row in all the source grids of steps 2 and 3 and disables the six move
// buttons, which must not stay enabled without a row to act on. The grids of chosen items and sort
// keys are not touched; the combo box handlers clear those themselves.
void frmTLAC_UPR::NulujPrvky() {
    for (int i = 0; i < 4; ++i) {
        bezZvyraznenia(flxData[i]);
        bezZvyraznenia(flxXData[i]);
    }
    for (QPushButton* b :
         {cmdVpravoVyb, cmdVlavoVyb, cmdVpravoUsp, cmdVlavoUsp, cmdHoreUsp, cmdDoleUsp})
        b->setEnabled(false);
}

void frmTLAC_UPR::cboTabulky_Click() {
    sChybou(QStringLiteral("21-1"), [this] {
        NulujPrvky();
        const int i = cboTabulky->currentIndex();
        // The index is -1 when nothing is selected, and then there is no grid to show.
        if (i < 0) return;
        for (int k = 0; k < 4; ++k) {
            flxData[k]->setEnabled(k == i);
            flxData[k]->setVisible(k == i);
        }
        txtTabul->setText(NazovTabulky(i));
        txtIdent->clear();
        bezZvyraznenia(flxData[i]);
        // The current row of the chosen items is dropped as well, because NulujPrvky has disabled
        // the button that would act on it.
        bezZvyraznenia(flxVyber);
    });
}

void frmTLAC_UPR::cboXTabulky_Click() {
    sChybou(QStringLiteral("21-2"), [this] {
        NulujPrvky();
        const int i = cboXTabulky->currentIndex();
        if (i < 0) return;
        for (int k = 0; k < 4; ++k) {
            flxXData[k]->setEnabled(k == i);
            flxXData[k]->setVisible(k == i);
        }
        bezZvyraznenia(flxXData[i]);
        bezZvyraznenia(flxUsp);
    });
}

// A row outside the grid is ignored, including the -1 that aktualny() gives, so callers need no
// check of their own.
void frmTLAC_UPR::ZvyrazniRiadok(FlexGrid* grid, int row) {
    if (row >= 0 && row < grid->rows()) grid->setRow(row);
}

void frmTLAC_UPR::flxData_Click(int i) {
    sChybou(QStringLiteral("21-9"), [this, i] {
        FlexGrid* g = flxData[i];
        const int row = aktualny(g);
        if (row >= 0) txtIdent->setText(g->textMatrix(row, 1));
        // While the warning about the maximum is visible, a click on a row must not enable the
        // arrow again.
        cmdVpravoVyb->setEnabled(g->rows() > 0 && !frMax->isVisible());
        cmdVlavoVyb->setEnabled(false);
        ZvyrazniRiadok(g, row);
    });
}

// The counterpart of flxData_Click: only one of the two arrows is enabled at a time, depending on
// which grid was clicked last.
void frmTLAC_UPR::flxVyber_Click() {
    const int row = aktualny(flxVyber);
    if (row >= 0) txtIdent->setText(flxVyber->textMatrix(row, 1));
    cmdVpravoVyb->setEnabled(false);
    cmdVlavoVyb->setEnabled(flxVyber->rows() > 0);
    ZvyrazniRiadok(flxVyber, row);
}

// Moves the current row of zdroj to the end of ciel and is used in both directions, so an item
// taken back goes to the end of its grid and not to its former place. It changes only the two
// grids; the caller has to keep RsTZ in step.
void frmTLAC_UPR::PresunVyber(FlexGrid* zdroj, FlexGrid* ciel) {
    sChybou(QStringLiteral("21-14"), [&] {
        const int row = aktualny(zdroj);
        if (zdroj->rows() == 0 || row < 0) return;
        std::vector<QStringList> src = riadky(zdroj);
        std::vector<QStringList> dst = riadky(ciel);
        QStringList presunuty = src[row];
        // The marker column belongs to the grid the row comes from and is not carried over.
        presunuty[0].clear();
        dst.push_back(presunuty);
        src.erase(src.begin() + row);
        nastavRiadky(ciel, std::move(dst));
        bezZvyraznenia(ciel);
        const int zostava = static_cast<int>(src.size());
        nastavRiadky(zdroj, std::move(src));
        // The next row becomes current, so that repeated presses move the following rows.
        if (zostava > 0) zdroj->setRow(std::min(row, zostava - 1));
        // OtvorZostavu also moves rows out of grids that are hidden, and those must not be given
        // the focus.
        if (zdroj->isVisible()) zdroj->setFocus();
    });
}

void frmTLAC_UPR::cmdVpravoVyb_Click() {
    sChybou(QStringLiteral("21-18"), [this] {
        // Checked before anything moves, so a full selection leaves both grids and RsTZ as they
        // were.
        if (flxVyber->rows() >= navrh::MaxVybranych) {
            VarovanieMaxima();
            return;
        }
        FlexGrid* pole = flxData[std::max(0, cboTabulky->currentIndex())];
        // PresunVyber returns nothing, so the row count shows whether a row was moved. Without
        // this check a press with no current row would add the last chosen item to RsTZ once more.
        const int pred = flxVyber->rows();
        PresunVyber(pole, flxVyber);
        if (flxVyber->rows() == pred) return;
        if (pole->rows() == 0) cmdVpravoVyb->setEnabled(false);
        // PresunVyber appends, so the item just moved is in the last row.
        const int novy = flxVyber->rows() - 1;
        // The alias counter is passed by pointer, so NovaPolozka can advance it. The code in
        // txtIdent is still right after repeated presses without a new click, since all rows of
        // one source grid have the same table code.
        RsTZ.Pridaj(navrh::NovaPolozka(&pocitadloAlias_, RsTZ, txtIdent->text(),
                                       flxVyber->textMatrix(novy, 2),
                                       flxVyber->textMatrix(novy, 3)));
    });
}

void frmTLAC_UPR::VarovanieMaxima() {
    frMax->show();
    frMax->raise();
    picZakaz->show();
    picZakaz->raise();
    cmdVpravoVyb->setEnabled(false);
    QApplication::beep();
    // The window stays responsive meanwhile; closing it cancels the timer with it. A precise
    // timer: a coarse one may end the two seconds up to a tenth early.
    QPointer<frmTLAC_UPR> self(this);
    // Only the two overlays are hidden again. The right arrow stays disabled until a row of a
    // source grid is clicked.
    QTimer::singleShot(2000, Qt::PreciseTimer, this, [self] {
        if (!self) return;
        self->frMax->hide();
        self->picZakaz->hide();
    });
}

void frmTLAC_UPR::cmdVlavoVyb_Click() {
    sChybou(QStringLiteral("21-19"), [this] {
        const int row = aktualny(flxVyber);
        if (row < 0) return;
        // The key and the table must be read before PresunVyber, because the row is gone from this
        // grid afterwards.
        const QString stlpec = flxVyber->textMatrix(row, 3);
        const int index = IndexTabulky(flxVyber->textMatrix(row, 1));
        // The item goes back to the grid of its own table, even if another table is shown at the
        // moment.
        PresunVyber(flxVyber, flxData[index]);
        RsTZ.Odstran(stlpec);
        // RsTZ may also hold items without a row here, as loading a report shows, so the list is
        // started again when the last visible one has gone.
        if (flxVyber->rows() == 0) {
            cmdVlavoVyb->setEnabled(false);
            OtvorPomRs();
        }
    });
}

// Only adding makes sense for a row of a source grid, so the buttons that act on the sort keys are
// disabled.
void frmTLAC_UPR::flxXData_Click(int i) {
    sChybou(QStringLiteral("21-10"), [this, i] {
        cmdVpravoUsp->setEnabled(true);
        cmdVlavoUsp->setEnabled(false);
        cmdHoreUsp->setEnabled(false);
        cmdDoleUsp->setEnabled(false);
        ZvyrazniRiadok(flxXData[i], aktualny(flxXData[i]));
    });
}

void frmTLAC_UPR::flxUsp_Click() {
    const int n = flxUsp->rows();
    cmdVpravoUsp->setEnabled(false);
    cmdVlavoUsp->setEnabled(n > 0);
    // Changing places needs at least two keys.
    cmdHoreUsp->setEnabled(n > 1);
    cmdDoleUsp->setEnabled(n > 1);
    ZvyrazniRiadok(flxUsp, aktualny(flxUsp));
}

void frmTLAC_UPR::flxUsp_DblClick() {
    const int row = aktualny(flxUsp);
    if (flxUsp->rows() == 0 || row < 0) return;
    // A double click on a key switches it between ascending and descending.
    usporiadanie_[row].vzostupne = !usporiadanie_[row].vzostupne;
    ZobrazUsporiadanie(row);
}

// Redraws the whole grid from usporiadanie_ and then makes the given row current. Passing -1, or a
// row past the end, sets no current row.
void frmTLAC_UPR::ZobrazUsporiadanie(int aktualnyRiadok) {
    std::vector<QStringList> rows;
    for (const navrh::KlucTriedenia& k : usporiadanie_)
        rows.push_back({QString(), k.kod, k.popis, k.stlpec});
    nastavRiadky(flxUsp, std::move(rows));
    // The direction markers are cell pictures and are set after the rows have been replaced, one
    // for each key.
    for (int r = 0; r < static_cast<int>(usporiadanie_.size()); ++r)
        flxUsp->setCellPicture(
            r, 0, usporiadanie_[r].vzostupne ? RowMarker::Ascending : RowMarker::Descending);
    if (aktualnyRiadok >= 0 && aktualnyRiadok < flxUsp->rows()) flxUsp->setRow(aktualnyRiadok);
}

// With pridaj the grid is a source grid, whose row is copied as an ascending key and stays where
// it is. Otherwise the grid must be flxUsp, because its row number is used as an index into
// usporiadanie_.
void frmTLAC_UPR::PresunUsporiadanie(FlexGrid* grid, bool pridaj) {
    sChybou(QStringLiteral("21-15"), [&] {
        const int row = aktualny(grid);
        if (row < 0 || grid->rows() == 0) return;
        if (pridaj) {
            const navrh::KlucTriedenia k{grid->textMatrix(row, 1), grid->textMatrix(row, 2),
                                         grid->textMatrix(row, 3), true};
            // When PridajKluc returns false, the grid is not redrawn and its current row stays.
            if (navrh::PridajKluc(usporiadanie_, k))
                ZobrazUsporiadanie(static_cast<int>(usporiadanie_.size()) - 1);
            return;
        }
        usporiadanie_.erase(usporiadanie_.begin() + row);
        // The key that follows the removed one becomes current, or the new last one. Removing row
        // 2 of three keys gives min(2, 1) = 1; removing the only key gives -1, so no row is
        // current.
        ZobrazUsporiadanie(std::min(row, static_cast<int>(usporiadanie_.size()) - 1));
    });
}

void frmTLAC_UPR::cmdVpravoUsp_Click() {
    const int i = cboXTabulky->currentIndex();
    if (i < 0) return;
    PresunUsporiadanie(flxXData[i], true);
}

void frmTLAC_UPR::cmdVlavoUsp_Click() {
    PresunUsporiadanie(flxUsp, false);
    const int n = flxUsp->rows();
    // With one key left there is nothing to change places with, and with none left there is
    // nothing to remove either.
    if (n <= 1) {
        cmdHoreUsp->setEnabled(false);
        cmdDoleUsp->setEnabled(false);
    }
    if (n == 0) cmdVlavoUsp->setEnabled(false);
}

void frmTLAC_UPR::cmdPosunUsp_Click(int smer) {
    sChybou(smer < 0 ? QStringLiteral("21-16") : QStringLiteral("21-17"), [this, smer] {
        const int row = aktualny(flxUsp);
        // The current row follows the moved key, so repeated presses carry the same key further.
        // When PosunKluc returns false, nothing is redrawn.
        if (navrh::PosunKluc(usporiadanie_, row, smer)) ZobrazUsporiadanie(row + smer);
    });
}

void frmTLAC_UPR::PridaniePorCisla(bool pridaj) {
    sChybou(QStringLiteral("21-4"), [this, pridaj] { navrh::PridaniePorCisla(RsTZ, pridaj); });
}

void frmTLAC_UPR::cmdDalej_Click() {
    // A condition still being typed is written into its cell first; otherwise it would be missing
    // from the criteria.
    txtEdit->commit();
    // Set to true only at the end of the block, so a refused check and an error both keep the user
    // on the current step.
    bool ok = false;
    sChybou(QStringLiteral("21-3"), [this, &ok] {
        if (const auto chyba = navrh::ChybaOdchodu(krok_, txtNazovTZ->text(), flxVyber->rows())) {
            msgBox(*chyba, MsgIcon::Exclamation);
            return;
        }
        switch (krok_) {
            case 0:
                // The page width is taken from the radio button once more, and the item width that
                // RozmXPoloziek needs later is derived from it here.
                sirkaStrany_ = optPortret->isChecked() ? navrh::SirkaNaVysku : navrh::SirkaNaSirku;
                sirkaPolozky_ = navrh::SirkaPolozky(sirkaStrany_);
                NulujPrvky();
                break;
            case 1:
                // Adds or removes the serial number item according to the check box, each time the
                // item step is left forwards.
                PridaniePorCisla(chkPorCislo->isChecked());
                txtIdent->clear();
                NulujPrvky();
                break;
            case 2:
                NulujPrvky();
                break;
            case 3:
                // Leaving the criteria fills the layout grid from RsTZ, so each forward pass
                // builds it anew from the items chosen by then.
                RozmXPoloziek();
                break;
            case 4:
                // The open cell must be written first, because UlozRozmiestnenie reads the layout
                // from the grid.
                txtPom->commit();
                // The order is needed: the first call writes the grid into RsTZ and the second
                // checks the widths in RsTZ. Returning here leaves ok false, so the step does not
                // change.
                if (!UlozRozmiestnenie() || !KontrolaSirkyPoloziek()) return;
                break;
            default:
                break;
        }
        ok = true;
    });
    // On the last step there is no page to go to, and krok_ must stay below PocetKrokov because it
    // is the page index.
    if (!ok || krok_ >= navrh::PocetKrokov - 1) return;
    ++krok_;
    ZobrazKrok();
}

// Going back makes no checks. An open condition is kept, but an open layout cell is dropped; the
// layout grid is written into RsTZ only by cmdDalej_Click and cmdNahlad_Click.
void frmTLAC_UPR::cmdNaspat_Click() {
    txtEdit->commit();
    txtPom->cancel();
    if (krok_ <= 0) return;
    --krok_;
    ZobrazKrok();
}

// Brings the buttons and the visible page in line with krok_, so it must be called after each
// change of krok_.
void frmTLAC_UPR::ZobrazKrok() {
    const navrh::Tlacidla t = navrh::StavTlacidiel(krok_);
    cmdNaspat->setEnabled(t.naspat);
    cmdDalej->setEnabled(t.dalej);
    cmdUlozit->setEnabled(t.ulozit);
    cmdNahlad->setEnabled(t.nahlad);
    stranky->setCurrentIndex(krok_);
}

void frmTLAC_UPR::cmdZrusit_Click() {
    if (msgBox(QStringLiteral("Naozaj chcete ukočiť prácu s editorom tlačových zostáv?"),
               MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes)
        unload();
}

void frmTLAC_UPR::RozmXPoloziek() {
    KurzorCakaj(true);
    sChybou(QStringLiteral("21-20"), [this] {
        // Prepares the items in RsTZ with the item width from step 1; the rows read next depend on
        // it.
        navrh::RozmXPoloziek(RsTZ, sirkaPolozky_);
        const auto riadky = navrh::RiadkyRozmiestnenia(RsTZ);
        // One row more than there are items, for the heading.
        flxXRozm->setRows(static_cast<int>(riadky.size()) + 1);
        for (int k = 0; k < static_cast<int>(riadky.size()); ++k) {
            const auto& r = riadky[k];
            // These values go into columns 1 to 7 in this order, and UlozRozmiestnenie reads them
            // back by the same numbers. A change in one place has to be made in the other; the
            // last value is the hidden key.
            const QString bunky[7] = {r.nazov, r.riadok,   r.zlava, r.sirka,
                                      r.pismo, r.hlavicka, r.stlpec};
            for (int c = 0; c < 7; ++c) flxXRozm->setTextMatrix(k + 1, c + 1, bunky[c]);
        }
    });
    KurzorCakaj(false);
}

// Passes the grid's rows to navrh::UlozRozmiestnenie, which works on RsTZ. Row 0 is the heading
// and is left out. The result is false when that step failed, and the callers then stop.
bool frmTLAC_UPR::UlozRozmiestnenie() {
    std::vector<navrh::RiadokRozmiestnenia> riadky;
    for (int row = 1; row < flxXRozm->rows(); ++row) {
        const auto t = [&](int c) { return flxXRozm->textMatrix(row, c); };
        riadky.push_back({t(1), t(2), t(3), t(4), t(5), t(6), t(7)});
    }
    return sChybou(QStringLiteral("21-21"), [&] { navrh::UlozRozmiestnenie(RsTZ, riadky); });
}

// Messages about lines are shown as information and those about items as critical, but the return
// value comes from k.ok alone. The check reads RsTZ, so the grid has to be saved there first.
bool frmTLAC_UPR::KontrolaSirkyPoloziek() {
    const navrh::KontrolaSirky k = navrh::KontrolaSirkyPoloziek(RsTZ, sirkaStrany_);
    for (const QString& m : k.riadky) msgBox(m, MsgIcon::Information);
    for (const QString& m : k.polozky) msgBox(m, MsgIcon::Critical);
    return k.ok;
}

// Takes a snapshot of the whole design. The items come from RsTZ and not from the grid of chosen
// items, because only RsTZ has their layout and the items without a row there.
navrh::NavrhZostavy frmTLAC_UPR::Navrh() const {
    navrh::NavrhZostavy n;
    n.nazov = txtNazovTZ->text();
    n.zahlavie = txtZahlavie->text();
    n.podzahlavie = txtPodzahlavie->text();
    n.popis = txtPopis->toPlainText();
    n.polozky = RsTZ.polozky();
    n.usporiadanie = usporiadanie_;
    n.kriteria = Kriteria();
    n.spojenie = Spojenie();
    n.sirkaStrany = sirkaStrany_;
    n.porCislo = chkPorCislo->isChecked();
    return n;
}

void frmTLAC_UPR::cmdUlozit_Click() {
    qint32 id = 0;
    // The row written is the one this window was opened for, whatever the report list asks later.
    const bool ok = sChybou(QStringLiteral("21-6"), [&] {
        id = navrh::UlozZostavu(conn(), Navrh(), modPrace_ == NovaZostava, idZostavy_);
    });
    // After a failed save the window stays open with the design unchanged, so the user can correct
    // it and try again.
    if (!ok) return;
    // Listeners are told the row's identifier before the window is unloaded; the list, if open, is
    // then refreshed so that it shows the saved report.
    emit ulozene(id);
    if (auto* zoznam =
            dynamic_cast<frmTLAC*>(platform::ui::FormRegistry::find(QStringLiteral("frmTLAC"))))
        zoznam->AktualizaciaCbo();
    unload();
}

// Puts a stored report over the defaults from onLoad. The texts and options go into their widgets,
// the items into RsTZ and the chosen grid, the sort keys into usporiadanie_ and the conditions
// into flxKrit.
void frmTLAC_UPR::OtvorZostavu() {
    sChybou(QStringLiteral("21-12"), [this] {
        const navrh::NacitanyNavrh nacitany = navrh::CitajZostavu(conn(), idZostavy_);
        const navrh::NavrhZostavy& n = nacitany.navrh;
        txtNazovTZ->setText(n.nazov);
        txtZahlavie->setText(n.zahlavie);
        txtPodzahlavie->setText(n.podzahlavie);
        txtPopis->setPlainText(n.popis);
        // A real click is needed here, because its handler also switches the sheet sketch and sets
        // sirkaStrany_. Portrait needs nothing, as onLoad has already set it.
        if (n.sirkaStrany > navrh::SirkaNaVysku) optLand->click();
        if (nacitany.zlySpojenie)
            msgBox(QString(25, QLatin1Char(' ')) +
                       QStringLiteral("Chyba v tlačovej zostave!\nNastavte krok 6. Určenie spôsobu "
                                      "výberu údajov a prepojenia tabuliek"),
                   MsgIcon::Critical);
        // An option outside 0 to 7 has been read as 0, so the index is valid and the message above
        // asks the user to set step 6 again.
        optFrom[n.spojenie]->setChecked(true);
        chkPorCislo->setChecked(n.porCislo);

        RsTZ.OtvorPomRs();
        // All stored items go into RsTZ in their stored order, including those that get no row in
        // the grid below.
        for (const zostavy::Polozka& p : n.polozky) RsTZ.Pridaj(p);
        // The counter continues after the stored aliases, so that new items do not repeat one.
        // With ST0003 and ST0007 in the report it becomes 7.
        pocitadloAlias_ = navrh::NajvyssiAlias(n.polozky);
        for (const zostavy::Polozka& p : n.polozky) {
            if (p.TABULKA != QLatin1String("PS") && p.TABULKA != QLatin1String("PR") &&
                p.TABULKA != QLatin1String("RO") && p.TABULKA != QLatin1String("CR"))
                continue;
            // Only items of the four tables have a source grid; the others stay in RsTZ alone.
            FlexGrid* pole = flxData[IndexTabulky(p.TABULKA)];
            const int row = riadokSKlucom(pole, p.STLPEC);
            if (row < 0) continue;
            // PresunVyber moves the current row, so it has to be set first. It is called directly
            // and not through cmdVpravoVyb_Click, which would add the item to RsTZ a second time.
            pole->setRow(row);
            PresunVyber(pole, flxVyber);
            if (pole->rows() == 0) cmdVpravoVyb->setEnabled(false);
        }
        // Each move leaves the next row current in its source grid. That is cleared, so that
        // nothing looks chosen when the step is opened.
        for (int i = 0; i < 4; ++i) bezZvyraznenia(flxData[i]);

        for (const zostavy::Triedenie& t : nacitany.triedenie) {
            FlexGrid* pole = flxXData[IndexTabulky(t.kod)];
            // The description is taken from the grid, so the record must match a row in both table
            // code and key; a record without such a row is left out.
            int row = -1;
            for (int r = 0; r < pole->rows() && row < 0; ++r)
                if (pole->textMatrix(r, 1) == t.kod && pole->textMatrix(r, 3) == t.stlpec) row = r;
            if (row < 0) continue;
            // The direction is compared without regard to case or surrounding spaces: " asc "
            // gives ascending, and everything else, an empty text included, gives descending.
            const navrh::KlucTriedenia k{t.kod, pole->textMatrix(row, 2), t.stlpec,
                                         t.smer.trimmed().toUpper() == QLatin1String("ASC")};
            navrh::PridajKluc(usporiadanie_, k);
        }
        ZobrazUsporiadanie(-1);
        bezZvyraznenia(flxUsp);

        // Each condition goes to the row with its key. If two criteria name the same column, the
        // later one overwrites the earlier; one whose column is not in the grid is not shown.
        for (const zostavy::Kriterium& k : n.kriteria)
            for (int r = 0; r < flxKrit->rows(); ++r)
                if (flxKrit->textMatrix(r, 5) == k.stlpec)
                    flxKrit->setTextMatrix(r, 4, k.podmienka);

        // Shown last, when everything readable is already in place.
        if (!nacitany.vynechane.isEmpty())
            msgBox(QStringLiteral("Niektoré časti uloženej tlačovej zostavy sú poškodené a neboli "
                                  "načítané: ") +
                       nacitany.vynechane.join(QStringLiteral(", ")) + QLatin1Char('.'),
                   MsgIcon::Exclamation);
    });
}

void frmTLAC_UPR::cmdNahlad_Click() {
    // The preview is built from RsTZ, so the open cell goes into the grid first and the grid into
    // RsTZ after it.
    txtPom->commit();
    if (!UlozRozmiestnenie()) return;
    // With no items there are no widths to check, and the preview is laid out without them.
    if (RsTZ.pocet() > 0 && !KontrolaSirkyPoloziek()) return;
    sChybou(QStringLiteral("21-5"), [this] {
        // No rows: laid out at once; the preview's PDF and printing run off the window thread.
        const auto layout = std::make_shared<platform::report::Layout>(
            navrh::NavrhNahladu(RsTZ.polozky(), optPortret->isChecked(), txtZahlavie->text(),
                                txtPodzahlavie->text()),
            std::make_shared<platform::report::TableSource>(),
            std::make_shared<platform::report::FontMeasurer>(), QDate::currentDate());
        ZobrazNahlad(layout, this);
    });
}
