/*
 * Shows the table locks and record locks kept in the database in two grids and lets a user with
 * the right "S" delete them all at once. Loading, refreshing and a successful release take the
 * same path: ZobrazRS empties the grids and fills them from fresh queries, then NastavFlex sets
 * the column widths and headings. Keep that order, because the fill begins by clearing the grids.
 */
#include "core/locks/frmSEMAF.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/locks/Zamky.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using platform::ui::buttonRow;
using platform::ui::FlexGrid;
using platform::ui::makeButton;

namespace {

// Header row and one empty data row.
void Vyprazdni(FlexGrid* mriezka, int stlpce) {
    mriezka->clear();
    mriezka->setCols(stlpce);
    // Row 1 exists even without locks, so ZobrazRS can select it in either case.
    mriezka->setRows(2);
}

}  // namespace

frmSEMAF::frmSEMAF(QWidget* parent) : Form(QStringLiteral("frmSEMAF"), parent) {
    setFixedDialog();
    setCenteredOnScreen(true);
    setWindowTitle(QStringLiteral("Uvoľnenie uzamknutých záznamov"));

    auto* ramec = new QGroupBox(this);

    DataGrid1 = new FlexGrid(ramec);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setCols(3);
    DataGrid1->setFixedCols(1);
    DataGrid1->setFixedSize(platform::ui::twipsToSize(2850, 1650, DataGrid1->font()));

    cmdObnovit = makeButton(ramec, QStringLiteral("cmdObnovit"), QStringLiteral("Obnoviť"));
    cmdObnovit->setAutoDefault(false);

    DataGrid2 = new FlexGrid(ramec);
    DataGrid2->setObjectName(QStringLiteral("DataGrid2"));
    // One column more than DataGrid1: column 3 takes the description of the locked record.
    DataGrid2->setCols(4);
    DataGrid2->setFixedCols(1);
    DataGrid2->setFixedSize(platform::ui::twipsToSize(7650, 3000, DataGrid2->font()));

    cmdUvolnit = makeButton(this, QStringLiteral("cmdUvolnit"), QStringLiteral("Uvoľniť"));
    // Enter pressed elsewhere in a dialog can trigger an auto-default button, which here would
    // start the release.
    cmdUvolnit->setAutoDefault(false);

    auto* tabulky = new QHBoxLayout;
    tabulky->addWidget(DataGrid1);
    tabulky->addWidget(cmdObnovit, 0, Qt::AlignTop);
    tabulky->addStretch();

    auto* vRamci = new QVBoxLayout(ramec);
    vRamci->addWidget(new QLabel(QStringLiteral("Uzamknuté tabuľky:"), ramec));
    vRamci->addLayout(tabulky);
    vRamci->addWidget(new QLabel(QStringLiteral("Uzamknuté záznamy:"), ramec));
    vRamci->addWidget(DataGrid2);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(ramec);
    rozlozenie->addLayout(buttonRow({cmdUvolnit}));
    // The window takes its size from the layout, so it follows the fixed sizes of the grids and
    // cannot be resized by hand.
    rozlozenie->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdObnovit, &QPushButton::clicked, this, &frmSEMAF::cmdObnovit_Click);
    connect(cmdUvolnit, &QPushButton::clicked, this, &frmSEMAF::cmdUvolnit_Click);
}

bool frmSEMAF::onLoad() {
    // The result is not used: after a failed read the right is still checked below and loading
    // goes on.
    sChybou(QStringLiteral("19-2"), [this] {
        ZobrazRS();
        NastavFlex();
    });
    if (PouzPrava != QLatin1String("S")) cmdUvolnit->setEnabled(false);
    return true;
}

void frmSEMAF::ZobrazRS() {
    // Redraw is switched off and on again outside the guarded block, so a failure while reading
    // cannot leave the grids frozen.
    DataGrid1->setRedraw(false);
    DataGrid2->setRedraw(false);
    sChybou(QStringLiteral("19-3"), [this] {
        // Both grids are emptied before the first query, so a failed read leaves blank rows and
        // not locks from an earlier reading.
        Vyprazdni(DataGrid1, 3);
        Vyprazdni(DataGrid2, 4);

        const auto tabulky = ZamkyTabuliek(conn());
        if (!tabulky.empty()) {
            // One row more for the header: three locks give four rows, and the lock at index 0
            // goes to row 1.
            DataGrid1->setRows(static_cast<int>(tabulky.size()) + 1);
            for (int i = 0; i < static_cast<int>(tabulky.size()); ++i) {
                DataGrid1->setTextMatrix(i + 1, 1, tabulky[i].tabulka);
                const QVariant& zamknuta = tabulky[i].zamknuta;
                // A flag that is not set leaves the cell blank, which keeps it apart from "Nie".
                if (!zamknuta.isNull())
                    DataGrid1->setTextMatrix(
                        i + 1, 2,
                        zamknuta.toBool() ? QStringLiteral("Áno") : QStringLiteral("Nie"));
            }
        }
        DataGrid1->setRow(1);

        const auto zaznamy = ZamkyZaznamov(conn());
        if (!zaznamy.empty()) {
            DataGrid2->setRows(static_cast<int>(zaznamy.size()) + 1);
            for (int i = 0; i < static_cast<int>(zaznamy.size()); ++i) {
                DataGrid2->setTextMatrix(i + 1, 1, zaznamy[i].tabulka);
                DataGrid2->setTextMatrix(i + 1, 2, zaznamy[i].id);
            }
        }
        DataGrid2->setRow(1);

        // Descriptions are filled in a second pass, with the name and id taken back from the grid.
        // If a lookup fails, the loop ends there, but the locks themselves are already listed.
        for (int riadok = 1; riadok < DataGrid2->rows(); ++riadok) {
            bool cislo = false;
            const qint64 id = DataGrid2->textMatrix(riadok, 2).toLongLong(&cislo);
            // The blank row of an empty list has no number in column 2, so no description is
            // looked up for it.
            if (cislo)
                DataGrid2->setTextMatrix(
                    riadok, 3,
                    PopisZamknutehoZaznamu(conn(), DataGrid2->textMatrix(riadok, 1), id));
        }
    });
    DataGrid1->setRedraw(true);
    DataGrid2->setRedraw(true);
}

void frmSEMAF::NastavFlex() {
    // The widths stay within the grid sizes set in the constructor: 300 + 1230 + 1000 = 2530 of
    // 2850 twips here, and 7250 of 7650 for DataGrid2. Check these sums when widening a column.
    DataGrid1->setColWidthTwips(0, 300);
    DataGrid1->setColWidthTwips(1, 1230);
    DataGrid1->setColWidthTwips(2, 1000);
    DataGrid1->setTextMatrix(0, 1, QStringLiteral("Tabuľka"));
    DataGrid1->setTextMatrix(0, 2, QStringLiteral("Uzamknutá"));

    DataGrid2->setColWidthTwips(0, 300);
    DataGrid2->setColWidthTwips(1, 1330);
    DataGrid2->setColWidthTwips(2, 600);
    DataGrid2->setColWidthTwips(3, 5020);
    DataGrid2->setTextMatrix(0, 1, QStringLiteral("Tabuľka"));
    DataGrid2->setTextMatrix(0, 2, QStringLiteral("ID"));
    DataGrid2->setTextMatrix(0, 3, QString());

    DataGrid1->viewport()->update();
    DataGrid2->viewport()->update();
}

void frmSEMAF::cmdObnovit_Click() {
    ZobrazRS();
    NastavFlex();
}

void frmSEMAF::cmdUvolnit_Click() {
    // The button is disabled for other rights; the handler refuses them all the same.
    if (PouzPrava != QLatin1String("S")) {
        platform::ui::msgBox(QStringLiteral("Nemáte oprávnenie uvoľniť uzamknuté záznamy!"),
                             platform::ui::MsgIcon::Critical);
        return;
    }
    // The release does not pick rows: it also drops the locks of records being edited now on other
    // workstations, so it runs only after an explicit Yes.
    if (platform::ui::msgBox(QStringLiteral("Naozaj chcete zrušiť uzamknutie záznamov tabuliek?"),
                             platform::ui::MsgIcon::Question,
                             platform::ui::MsgButtons::YesNo) != platform::ui::MsgResult::Yes)
        return;
    const bool ok = sChybou(QStringLiteral("19-1"), [] { UvolniVsetkyZamky(conn()); });
    // After a failure the grids keep the locks as last read.
    if (!ok) return;
    // Reading again, rather than just clearing the grids, also shows locks taken since the
    // release.
    ZobrazRS();
    NastavFlex();
}
