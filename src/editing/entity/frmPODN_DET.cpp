/*
 * Shows one entity in two tabs of boxes with a grid of its establishments below, and switches
 * between viewing, editing and creating. NacitajDetail picks the starting mode, and
 * RezimZobrazenia and RezimUpravy set locks, buttons and grid to match. The global AktIDPODN names
 * the entity, Vlastny and JeZruseny mirror its stored row, and VybraneID holds the establishment
 * picked in the grid. Saving collects the boxes, writes them through podnik and returns to
 * viewing; the grid works only outside editing, so establishments are handled on a stored entity.
 */
#include "editing/entity/frmPODN_DET.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/lists/Tlacidla.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/entity/Podnik.h"
#include "editing/establishment/frmPREV_DET.h"
#include "editing/protocol/Rozlozenie.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using editing::Rezim;
using editing::SmieMenit;
using platform::ui::FlexGrid;
using platform::ui::msgBox;
using platform::ui::MsgIcon;
using platform::ui::RowMarker;

namespace {

// The grid column that carries the establishment's id. Its width is 0, so the user does not see
// it, yet row clicks read the id from it. The cursor is also parked in this column when no row is
// picked.
constexpr int kStlpecId = 4;

// Boxes by tab, in the order they stand. "Meno:" stands beside MENO and "Priezvisko:" beside
// PRIEZ, as the field catalogue names the two columns.
constexpr editing::Popis kPrvaZalozka[] = {{0, "IČO:"},     {1, "Obch. meno:"}, {3, "Ulica:"},
                                           {4, "Obec:"},    {5, "PSČ:"},        {7, "Telefón:"},
                                           {8, "Poznámka:"}};
// The numbers are box indexes, not positions on the tab. They must match the boxes that
// VytvorPolia puts on the second page.
constexpr editing::Popis kDruhaZalozka[] = {
    {2, "Titul:"}, {6, "Meno:"}, {9, "Priezvisko:"}, {10, "Ulica:"}, {11, "Obec:"}};

// The seat boxes, read-only for an entity taken over from the trade licensing office.
constexpr int kSidlo[] = {0, 1, 3, 4, 5};

}  // namespace

// The build order matters: the layout needs the tab widgets, the size needs the finished layout,
// and Prepoj connects buttons and a grid that must already exist.
frmPODN_DET::frmPODN_DET(QWidget* parent)
    : DetailneOkno(QStringLiteral("frmPODN_DET"), QStringLiteral("PODN"), AktIDPODN, parent) {
    setWindowTitle(QStringLiteral("Podnikateľský subjekt a prevádzky"));
    setFixedDialog();
    setCenteredOnScreen(true);
    setKeyPreview(true);

    VytvorZalozky();
    VytvorPrevadzky();
    QHBoxLayout* spodok = RiadokUlozenia();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsPodn);
    layout->addWidget(tbsPrev, 1);
    layout->addLayout(spodok);
    // Takes the larger of the layout's hint and 6900 by 6200 twips, separately for width and
    // height, so wide fonts or grid columns enlarge the window instead of being cut off.
    setFixedSize(sizeHint().expandedTo(platform::ui::twipsToSize(6900, 6200)));
    Prepoj();
}

void frmPODN_DET::VytvorZalozky() {
    tbsPodn = new QTabWidget(this);
    tbsPodn->setObjectName(QStringLiteral("tbsPodn"));
    const auto stranka = [this](int index, const QString& nazov) {
        auto* frame = new QWidget(tbsPodn);
        frame->setObjectName(QStringLiteral("frPODN_%1").arg(index));
        tbsPodn->addTab(frame, nazov);
        return frame;
    };
    QWidget* fr0 = stranka(0, QStringLiteral("Podnikateľský subjekt"));
    QWidget* fr1 = stranka(1, QStringLiteral("Osobné údaje"));
    // The boxes have to be created before rozloz runs, because it fetches each one through Pole.
    VytvorPolia(fr0, fr1);

    const auto rozloz = [this](QWidget* frame, std::span<const editing::Popis> popisy) {
        return editing::RozlozPopisy(frame, popisy, [this](int pole) { return Pole(pole); });
    };
    QGridLayout* g0 = rozloz(fr0, kPrvaZalozka);
    // Row 5 lies past the five entries of the second tab and takes the spare height, which keeps
    // the boxes together at the top.
    rozloz(fr1, kDruhaZalozka)->setRowStretch(5, 1);
    // The leading blanks in the caption leave room for the cross picture, a child label placed
    // over the check box at x = 22.
    chkZruseny = new QCheckBox(QStringLiteral("       Zrušený"), fr0);
    chkZruseny->setObjectName(QStringLiteral("chkZruseny"));
    auto* kriz = new QLabel(chkZruseny);
    kriz->setObjectName(QStringLiteral("Picture1_0"));
    kriz->setPixmap(FlexGrid::markerPixmap(RowMarker::Cross));
    kriz->move(22, 2);
    g0->addWidget(chkZruseny, 7, 1);
    txtPozn_->setFixedHeight(platform::ui::twipsToPixels(900, txtPozn_->font()));
}

// Creates the boxes in index order and puts 2, 6 and 9 to 11 on the personal tab, the others on
// the first. Lengths and capital letters come from podnik under the same index.
void frmPODN_DET::VytvorPolia(QWidget* fr0, QWidget* fr1) {
    for (int i = 0; i < podnik::kPocetPoli; ++i) {
        QWidget* rodic = (i == 2 || i == 6 || i >= 9) ? fr1 : fr0;
        // The note is the only multi-line box and is kept in txtPozn_, so txtPodn_[8] gets no
        // widget here. Code that walks all boxes must go through Pole, Text or NastavText, or
        // treat 8 apart as they do.
        if (i == 8) {
            txtPozn_ = new QPlainTextEdit(rodic);
            txtPozn_->setObjectName(QStringLiteral("txtPodn_8"));
            txtPozn_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Tab moves on to the next control instead of being typed into the note.
            txtPozn_->setTabChangesFocus(true);
            editing::ObmedzDlzku(txtPozn_, podnik::DlzkyPoli()[8]);
            continue;
        }
        QLineEdit* box = platform::ui::makeLineEdit(rodic, QStringLiteral("txtPodn_%1").arg(i),
                                                    podnik::DlzkyPoli()[i]);
        txtPodn_[i] = box;
        if (podnik::VelkePismenoPola(i)) editing::VelkePismenoPriZmene(box);
    }
    editing::SirkaZnakov(txtPodn_[0], 8);
    editing::SirkaZnakov(txtPodn_[5], 6);
}

void frmPODN_DET::VytvorPrevadzky() {
    const editing::ZoznamDeti prevadzky = editing::VytvorZoznamDeti(
        this, QStringLiteral("tbsPrev"), QStringLiteral("frPrev_0"), QStringLiteral("Prevádzky"),
        QStringLiteral("mshfgPrev"), QStringLiteral("Rozhodnutia"));
    tbsPrev = prevadzky.zalozky;
    mshfgPrev = prevadzky.mriezka;
    cmdZobrazit_1 = prevadzky.cmdZobrazit;
    cmdVlozit_1 = prevadzky.cmdVlozit;
    cmdOpravit_1 = prevadzky.cmdOpravit;
    cmdOdstranit_1 = prevadzky.cmdOdstranit;
    // Two fixed columns hold the markers. The two rows are the header and one blank row, the least
    // this window gives the grid even without establishments.
    mshfgPrev->setCols(6);
    mshfgPrev->setFixedCols(2);
    mshfgPrev->setRows(2);
    mshfgPrev->setMinimumHeight(platform::ui::twipsToPixels(2250));
    // Comes before the minimum width is taken, because widthForColumns depends on the column
    // widths set there.
    HlavickaSecond();
    // The columns side by side, without a scroll bar sideways: the window widens for them.
    mshfgPrev->setMinimumWidth(mshfgPrev->widthForColumns());
}

void frmPODN_DET::Prepoj() {
    // The clicked signal comes from the user and not from setChecked, so putting the stored state
    // back here does not call the handler again, and loading an entity does not trigger it.
    connect(chkZruseny, &QCheckBox::clicked, this, [this] {
        // In view mode the box always shows the stored status.
        if (Zobraz) chkZruseny->setChecked(JeZruseny);
    });
    connect(mshfgPrev, &FlexGrid::rowClicked, this, [this](int riadok, Qt::MouseButton) {
        sChybou(QStringLiteral("8-9"), [&] { VyberRiadok(riadok); });
    });
    // Goes through the button's own click, so a double click obeys the same enabling and reports
    // under the same location as the button. Rows without an id, such as the blank one, are
    // ignored.
    connect(mshfgPrev, &FlexGrid::rowDoubleClicked, this, [this](int riadok) {
        if (editing::IdDietata(mshfgPrev, riadok, kStlpecId) && cmdZobrazit_1->isEnabled())
            cmdZobrazit_1->click();
    });
    connect(cmdZobrazit_1, &QPushButton::clicked, this,
            [this] { OtvorPrevadzku(Rezim::Zobraz, QStringLiteral("8-5")); });
    connect(cmdVlozit_1, &QPushButton::clicked, this,
            [this] { OtvorPrevadzku(Rezim::Novy, QStringLiteral("8-4")); });
    connect(cmdOpravit_1, &QPushButton::clicked, this,
            [this] { OtvorPrevadzku(Rezim::Uprav, QStringLiteral("8-2")); });
    connect(cmdOdstranit_1, &QPushButton::clicked, this, [this] { cmdOdstranit_Click(); });
}

QWidget* frmPODN_DET::Pole(int pole) const {
    if (pole == 8) return txtPozn_;
    return txtPodn_[pole];
}

QString frmPODN_DET::Text(int pole) const {
    if (pole == 8) return txtPozn_->toPlainText();
    return txtPodn_[pole]->text();
}

void frmPODN_DET::NastavText(int pole, const QString& text) {
    if (pole == 8)
        txtPozn_->setPlainText(text);
    else
        txtPodn_[pole]->setText(text);
}

// A locked box also leaves the Tab order and takes no focus by mouse. The grey background is only
// ever added: with sedy false the background stays as it is.
void frmPODN_DET::ZamkniPole(int pole, bool zamknut, bool sedy) {
    QWidget* box = Pole(pole);
    if (pole == 8)
        txtPozn_->setReadOnly(zamknut);
    else
        txtPodn_[pole]->setReadOnly(zamknut);
    box->setFocusPolicy(zamknut ? Qt::NoFocus : Qt::StrongFocus);
    if (sedy) editing::SedePozadie(box);
}

QWidget* frmPODN_DET::MriezkaOtvaraca() {
    return mshfgPrev;
}

void frmPODN_DET::TlacidlaOtvaraca(int rezim) {
    PovolTlacidlaDet(rezim, 1, this);
}

// The widths add up to 6715 twips with the id column at 0. The texts hold accented letters in
// UTF-8, hence fromUtf8.
void frmPODN_DET::HlavickaSecond() {
    static const int sirky[] = {255, 255, 1610, 1995, 0, 2600};
    static const char* hlavicky[] = {"", "", "Obec", "Ulica", "", "Názov prevádzky"};
    for (int c = 0; c < 6; ++c) {
        mshfgPrev->setTextMatrix(0, c, QString::fromUtf8(hlavicky[c]));
        mshfgPrev->setColWidthTwips(c, sirky[c]);
    }
}

// Rebuilds the grid from the database with drawing switched off until the rows are complete.
// VybraneID is not touched here; a caller that removes the picked establishment resets it itself.
void frmPODN_DET::ZobrazPrevadzky(qint32 id) {
    const auto prevadzky = podnik::Prevadzky(conn(), id);
    mshfgPrev->setRedraw(false);
    mshfgPrev->clear();
    // One row is added for the header and two are the minimum: no establishments give 2 rows,
    // three give 4.
    mshfgPrev->setRows(qMax(2, static_cast<int>(prevadzky.size()) + 1));
    const QColor pozadie = palette().color(QPalette::Window);
    int r = 1;
    for (const podnik::Prevadzka& p : prevadzky) {
        mshfgPrev->setTextMatrix(r, 2, p.obec);
        mshfgPrev->setTextMatrix(r, 3, p.ulica);
        mshfgPrev->setTextMatrix(r, kStlpecId, QString::number(p.id));
        mshfgPrev->setTextMatrix(r, 5, p.nazov);
        // Status "1" gets no marker, "A" and "a" get an envelope on a grey row, and everything
        // else, Null included, gets a cross on a grey row. This is finer than StavZruseny, which
        // treats "A" and "1" alike.
        const QString stav = p.stav.isNull() ? QString() : p.stav.toString();
        if (stav == QLatin1String("A") || stav == QLatin1String("a")) {
            mshfgPrev->setTextMatrix(r, 1, QStringLiteral(" "));
            mshfgPrev->setCellPicture(r, 1, RowMarker::Envelope);
            mshfgPrev->setRowGrey(r, true, 1, 5);
        } else if (stav != QLatin1String("1")) {
            mshfgPrev->setTextMatrix(r, 1, QStringLiteral("  "));
            mshfgPrev->setCellPicture(r, 1, RowMarker::Cross);
            mshfgPrev->setRowGrey(r, true, 1, 5);
        }
        if (p.vlastna) {
            mshfgPrev->setTextMatrix(r, 0, QStringLiteral(" "));
            mshfgPrev->setCellPicture(r, 0, RowMarker::Pencil);
        }
        // Comes after the greying, which starts at column 1, so that both marker columns end up in
        // the window's colour.
        mshfgPrev->setCellBackColor(r, 0, pozadie);
        mshfgPrev->setCellBackColor(r, 1, pozadie);
        ++r;
    }
    // Parks the cursor on the header row, so no establishment looks picked after a reload.
    mshfgPrev->setRow(0);
    mshfgPrev->setCol(kStlpecId);
    mshfgPrev->setRedraw(true);
    // The header is written again because the grid was cleared above.
    HlavickaSecond();
}

// Loads the entity and its establishments into the window. When the row is gone it reports this
// and returns false before changing a box, so the window keeps its earlier content.
bool frmPODN_DET::NacitajPodnik(qint32 id) {
    const auto podnik = podnik::Nacitaj(conn(), id);
    if (!podnik) {
        msgBox(QStringLiteral("Podnikateľský subjekt bol z databázy odstránený!"),
               MsgIcon::Information);
        return false;
    }
    for (int i = 0; i < podnik::kPocetPoli; ++i) NastavText(i, QString());
    for (int i = 0; i < podnik::kPocetPoli; ++i) NastavText(i, podnik->polia[i]);
    Vlastny = podnik->vlastny;
    JeZruseny = podnik::StavZruseny(podnik->stav);
    chkZruseny->setChecked(JeZruseny);
    ZobrazPrevadzky(id);
    return true;
}

// The result starts as false and is set only inside sChybou, so a failed load reads the same as a
// missing entity.
bool frmPODN_DET::ZobrazDetailPodn(qint32 id) {
    bool najdeny = false;
    sChybou(QStringLiteral("8-10"), [&] { najdeny = NacitajPodnik(id); });
    return najdeny;
}

bool frmPODN_DET::NacitajDetail() {
    tbsPodn->setCurrentIndex(0);
    if (Zobraz) {
        // An entity deleted meanwhile is reported; the save of an edit then reports it again.
        NacitajPodnik(AktIDPODN);
        RezimZobrazenia(true);
    } else if (Uprav) {
        NacitajPodnik(AktIDPODN);
        // Runs after the load because it reads Vlastny to decide whether the seat boxes stay
        // locked.
        RezimUpravy();
    } else if (Novy) {
        HlavickaSecond();
        // Nothing is loaded for a new entity, so the state that NacitajPodnik would set is given
        // here: own and not cancelled.
        Vlastny = true;
        chkZruseny->setChecked(false);
        RezimUpravy();
        mshfgPrev->setRow(0);
        mshfgPrev->setCol(kStlpecId);
    }
    return true;
}

// With poradie true the boxes and the check box also leave the Tab order. With false the boxes
// only become read-only and focus policies stay as they were, which is how cancelling an edit uses
// it.
void frmPODN_DET::RezimZobrazenia(bool poradie) {
    cmdUlozit->setEnabled(false);
    TextZrusenia(true);
    for (int i = 0; i < podnik::kPocetPoli; ++i) {
        if (poradie)
            ZamkniPole(i, true);
        else if (i == 8)
            txtPozn_->setReadOnly(true);
        else
            txtPodn_[i]->setReadOnly(true);
    }
    if (poradie) chkZruseny->setFocusPolicy(Qt::NoFocus);
    PovolTlacidlaDet(1, 1, this);
    mshfgPrev->setEnabled(true);
}

void frmPODN_DET::RezimUpravy() {
    chkZruseny->setFocusPolicy(Qt::StrongFocus);
    cmdUlozit->setEnabled(true);
    TextZrusenia(false);
    // Everything is unlocked first and the seat boxes are locked again afterwards; the other way
    // round the loop would undo the lock. Only an existing entity that is not own is affected:
    // boxes 0, 1, 3, 4 and 5 turn grey.
    for (int i = 0; i < podnik::kPocetPoli; ++i) ZamkniPole(i, false);
    if (Uprav && !Vlastny)
        for (int i : kSidlo) ZamkniPole(i, true, true);
    PovolTlacidlaDet(3, 1, this);
    // Establishments cannot be picked during an edit; for a new entity there is no id yet that
    // they could belong to.
    mshfgPrev->setEnabled(false);
}

void frmPODN_DET::cmdUlozit_Click() {
    sChybou(QStringLiteral("8-3"), [this] {
        if ((!Novy && !Uprav) || !SmieMenit()) return;
        // A name of blanks only is refused, but the trimming serves the test alone: the text is
        // stored as typed.
        if (Text(1).trimmed().isEmpty()) {
            msgBox(QStringLiteral("Zadajte obchodné meno podnikateľského subjektu!"),
                   MsgIcon::Critical);
            return;
        }
        // The boxes are copied before the write, so the database step works on plain values and
        // not on widgets.
        std::array<QString, podnik::kPocetPoli> polia;
        for (int i = 0; i < podnik::kPocetPoli; ++i) polia[i] = Text(i);
        const bool zruseny = chkZruseny->isChecked();
        if (Uprav) {
            const qint32 id = AktIDPODN;
            const bool vlastny = Vlastny;
            const auto zapisane = Zapis(false, [&](platform::db::Connection& spojenie) {
                return podnik::Uloz(spojenie, id, polia, zruseny, vlastny);
            });
            // Zapis returns an optional: empty when the write did not take place, otherwise the
            // result of Uloz. Here an empty result and false are treated alike: the message is
            // shown and the window closes.
            if (!zapisane.value_or(false)) {
                msgBox(editing::SpravaOdstraneny(), MsgIcon::Critical);
                unload();
                return;
            }
            UlozeneZmeny = true;
            JeZruseny = zruseny;
            // Cancelling the entity has also set its establishments to "3", so their markers must
            // be read again. Any other edit leaves the grid's rows valid.
            if (zruseny) ZobrazPrevadzky(id);
            UvolniZamokZaznamu(QStringLiteral("8-3"));
        } else {
            qint32 noveId = 0;
            const auto zapisane = Zapis(true, [&](platform::db::Connection& spojenie) {
                noveId = podnik::Vloz(spojenie, polia, zruseny);
                return true;
            });
            if (!zapisane) return;  // the table lock stayed with another workstation
            UlozeneZmeny = true;
            // The new id becomes the current one before the reload, which then shows the entity as
            // the database stored it.
            AktIDPODN = noveId;
            Vlastny = true;
            JeZruseny = zruseny;
            NacitajPodnik(AktIDPODN);
        }
        // The mode is switched after the write has succeeded. Until then Zobraz is not set and the
        // check box still follows the user instead of JeZruseny.
        NastavRezim(Rezim::Zobraz);
        RezimZobrazenia(true);
        FokusVZobrazeni();
    });
}

// The step handed to ZrusZmeny reloads the stored row, which overwrites what was typed, and then
// makes the boxes read-only.
void frmPODN_DET::cmdZrusit_Click() {
    sChybou(QStringLiteral("8-6"), [this] {
        ZrusZmeny(QStringLiteral("8-6"), [this] {
            NacitajPodnik(AktIDPODN);
            RezimZobrazenia(false);
        });
    });
}

bool frmPODN_DET::onKeyPreview(const QKeyEvent* key) {
    return editing::CtrlTab(key, tbsPodn);
}

// A row without an id changes nothing, so an earlier choice stays valid. Otherwise the id is
// remembered for the buttons and the cursor moves to column 2, the first one with text.
void frmPODN_DET::VyberRiadok(int riadok) {
    const auto id = editing::IdDietata(mshfgPrev, riadok, kStlpecId);
    if (!id) return;
    PovolTlacidlaDet(2, 1, this);
    VybraneID = *id;
    mshfgPrev->setRow(riadok);
    mshfgPrev->setCol(2);
}

void frmPODN_DET::OtvorPrevadzku(Rezim rezim, const QString& kod) {
    sChybou(kod, [&] {
        editing::OtvorDieta(*this, rezim, VybraneID, false, QStringLiteral("PREV"), AktIDPREV,
                            [this] { return new frmPREV_DET(this); });
    });
}

void frmPODN_DET::cmdOdstranit_Click() {
    sChybou(QStringLiteral("8-1"), [this] {
        // Without a picked establishment there is nothing to delete; VybraneID is 0 after a
        // removal, so a second click ends here.
        if (!SmieMenit() || VybraneID <= 0) return;
        const qint32 id = VybraneID;
        const bool odstranena = editing::OdstranPodriadeny(
            QStringLiteral("8-1"), QStringLiteral("PREV"), id,
            QStringLiteral("Naozaj chcete odstrániť prevádzku z evidencie?"), [id] {
                // An establishment that is already gone counts as removed: the user wanted it out,
                // and the reload below drops its row. Only existing decisions stop the removal.
                if (podnik::OdstranPrevadzku(conn(), id) != podnik::Odstranenie::MaRozhodnutia)
                    return true;
                msgBox(QStringLiteral("Nemôžete odstrániť prevádzku z evidencie, pretože má "
                                      "ešte evidované rozhodnutia!"),
                       MsgIcon::Critical);
                return false;
            });
        if (!odstranena) return;
        // The remembered id is dropped before the reload, since it names a row that no longer
        // exists.
        VybraneID = 0;
        ZobrazPrevadzky(AktIDPODN);
        PovolTlacidlaDet(1, 1, this);
    });
}

// The grid and buttons are set outside sChybou, so they are enabled even when the reload fails.
void frmPODN_DET::Aktualizuj() {
    sChybou(QStringLiteral("8-10"), [this] { NacitajPodnik(AktIDPODN); });
    mshfgPrev->setEnabled(true);
    PovolTlacidlaDet(1, 1, this);
}

// Makes the grid usable again without reading the database, unlike Aktualizuj, and parks the
// cursor on the header.
void frmPODN_DET::PovolForm() {
    mshfgPrev->setEnabled(true);
    PovolTlacidlaDet(1, 1, this);
    mshfgPrev->setRow(0);
    mshfgPrev->setCol(kStlpecId);
}
