// The print options dialog: what each choice returns and the order it stands for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "lists/prints/frmTLAC_VYH.h"
#include "support/AppEnv.h"
#include "support/WhenModal.h"

namespace {

// Tests the options dialog at three levels. Some tests load it without showing it, through this
// helper, and inspect or press its controls directly; one goes through the modal Zobraz, with the
// user's action queued beforehand; the last suite needs no window and compares the ORDER BY text
// for a combo position. The helper returns a QPointer because the dialog may be destroyed while a
// test still holds it, and a failed load is reported without stopping the test.
QPointer<frmTLAC_VYH> loaded(ZdrojTlace zdroj) {
    QPointer<frmTLAC_VYH> dialog = new frmTLAC_VYH(zdroj);
    EXPECT_TRUE(dialog->load());
    return dialog;
}

}  // namespace

TEST(frmTLAC_VYH, EachOpeningStartsWithTheCallersDefaults) {
    testing_support::AppEnv env;
    auto evidencia = loaded(ZdrojTlace::Evidencia);
    EXPECT_EQ(evidencia->windowTitle(), "Nastavenie tlače");
    EXPECT_EQ(evidencia->cboTried->count(), 6);
    EXPECT_EQ(evidencia->cboTried->currentText(), "Obchodné meno");
    EXPECT_EQ(evidencia->cboTried->itemText(3), "Právna forma");
    EXPECT_FALSE(evidencia->cboTried->isEditable());
    EXPECT_TRUE(evidencia->chkCis->isChecked());
    EXPECT_EQ(evidencia->txtZah->maxLength(), 255);
    // The dialog is loaded but not shown, so isVisible would be false for both sources; isHidden
    // tells whether the frame itself was hidden.
    EXPECT_TRUE(evidencia->frPrehlad->isHidden());
    evidencia->unload();

    auto prehlad = loaded(ZdrojTlace::Prehlad);
    EXPECT_EQ(prehlad->cboTried->currentText(), "žiadne");
    EXPECT_EQ(prehlad->cboTried->itemText(5), "Obchodné meno podnikateľského subjektu");
    EXPECT_FALSE(prehlad->frPrehlad->isHidden());
    EXPECT_TRUE(prehlad->optPrehlad->isChecked());
    // The trailing space belongs to the caption.
    EXPECT_EQ(prehlad->optPrehlad->text(), "Prehľad ");
    EXPECT_FALSE(prehlad->chkBold->isChecked());
    prehlad->unload();
}

// Sets each control away from the value it opens with where the defaults test shows one, such as
// chkCis from ticked to clear, so a choice that was not read back would show.
TEST(frmTLAC_VYH, TlacReturnsEveryChoiceAsOneValue) {
    testing_support::AppEnv env;
    auto dialog = loaded(ZdrojTlace::Prehlad);
    dialog->txtZah->setText("Prevádzky – Žilina");
    dialog->cboTried->setCurrentIndex(3);
    dialog->chkCis->setChecked(false);
    dialog->optDetail->setChecked(true);
    dialog->chkBold->setChecked(true);
    dialog->cmdTlac->click();
    ASSERT_TRUE(dialog);  // deleted only when the event loop runs
    const TlacoveVolby v = dialog->Volby();
    EXPECT_TRUE(v.TlacZos);
    EXPECT_EQ(v.Zahlavie, "Prevádzky – Žilina");
    EXPECT_EQ(v.Triedenie, 3);
    EXPECT_FALSE(v.Cis);
    EXPECT_EQ(v.TypZos, 2);
    EXPECT_TRUE(v.Bold);
    // The report depends on the source as well as on the choices: the same value gives DataReport4
    // for Prehlad and DataReport2 for Evidencia.
    EXPECT_EQ(tlac::ZostavaPre(ZdrojTlace::Prehlad, v), Zostava::DataReport4);
    EXPECT_EQ(tlac::ZostavaPre(ZdrojTlace::Evidencia, v), Zostava::DataReport2);
}

TEST(frmTLAC_VYH, CloseBoxEscAndUkoncitPrintNothingAlsoAfterAConfirmedPrint) {
    testing_support::AppEnv env;
    // A confirmed print first, through the modal dialog as the list window shows it.
    auto token = std::make_shared<int>();
    // Queued first, because Zobraz returns only after the dialog has closed.
    testing_support::WhenModal<frmTLAC_VYH>(
        [](frmTLAC_VYH* d) {
            d->txtZah->setText("Prvá");
            d->cmdTlac->click();
        },
        token);
    EXPECT_TRUE(frmTLAC_VYH::Zobraz(ZdrojTlace::Evidencia).TlacZos);

    // Three ways to leave without printing. Escape is sent to the text box, where the focus would
    // be while typing, and has to take effect on the dialog from there.
    const std::vector<std::function<void(frmTLAC_VYH*)>> ways = {
        [](frmTLAC_VYH* d) { d->close(); },  // the close box
        [](frmTLAC_VYH* d) { QTest::keyClick(d->txtZah, Qt::Key_Escape); },
        [](frmTLAC_VYH* d) { d->cmdZrusit->click(); },
    };
    for (const auto& way : ways) {
        testing_support::WhenModal<frmTLAC_VYH>(
            [&way](frmTLAC_VYH* d) {
                // Neither "Prvá" from the confirmed print nor "Nie" from an earlier cancelled
                // round may be carried over.
                EXPECT_TRUE(d->txtZah->text().isEmpty());  // starts afresh
                d->txtZah->setText("Nie");
                way(d);
            },
            token);
        const TlacoveVolby v = frmTLAC_VYH::Zobraz(ZdrojTlace::Evidencia);
        // Would fail if the confirmation of the first print were remembered between openings.
        EXPECT_FALSE(v.TlacZos);
    }
}

// One row of the table: a combo position for a source and the ORDER BY text expected for it, in
// UTF-8.
struct OrderCase {
    ZdrojTlace zdroj;
    int position;
    const char* order;
};

class PrintOrder : public ::testing::TestWithParam<OrderCase> {};

// Position 0 and positions outside the list, 6 and -1, give an empty text, that is no ordering; -1
// is what a QComboBox reports when nothing is selected.
TEST_P(PrintOrder, PositionStandsForItsOrder) {
    EXPECT_EQ(tlac::Zoradenie(GetParam().zdroj, GetParam().position),
              QString::fromUtf8(GetParam().order));
}

// The same position means different columns for the two sources: 1 is PODN.ICO for Evidencia and
// PREV.ULICA for Prehlad. Evidencia 2 and 3 share the order by FIRMA, so choosing "Právna forma"
// sorts by name. The non-empty orders end in the key of the printed row, IDPODN or IDPREV, which
// fixes the sequence of rows with equal texts; Prehlad 4 and 5 sort by a PODN column but still end
// in PREV.IDPREV, as one entity can have several establishments.
INSTANTIATE_TEST_SUITE_P(
    Positions, PrintOrder,
    ::testing::Values(
        OrderCase{ZdrojTlace::Evidencia, 0, ""},
        OrderCase{ZdrojTlace::Evidencia, 1, "PODN.ICO COLLATE SK NULLS FIRST, PODN.IDPODN"},
        OrderCase{ZdrojTlace::Evidencia, 2, "PODN.FIRMA COLLATE SK NULLS FIRST, PODN.IDPODN"},
        OrderCase{ZdrojTlace::Evidencia, 3, "PODN.FIRMA COLLATE SK NULLS FIRST, PODN.IDPODN"},
        OrderCase{ZdrojTlace::Evidencia, 4, "PODN.FOBEC COLLATE SK NULLS FIRST, PODN.IDPODN"},
        OrderCase{ZdrojTlace::Evidencia, 5, "PODN.FULICA COLLATE SK NULLS FIRST, PODN.IDPODN"},
        OrderCase{ZdrojTlace::Evidencia, 6, ""}, OrderCase{ZdrojTlace::Prehlad, 0, ""},
        OrderCase{ZdrojTlace::Prehlad, 1, "PREV.ULICA COLLATE SK NULLS FIRST, PREV.IDPREV"},
        OrderCase{ZdrojTlace::Prehlad, 2, "PREV.OBEC COLLATE SK NULLS FIRST, PREV.IDPREV"},
        OrderCase{ZdrojTlace::Prehlad, 3, "PREV.NAZOV COLLATE SK NULLS FIRST, PREV.IDPREV"},
        OrderCase{ZdrojTlace::Prehlad, 4, "PODN.ICO COLLATE SK NULLS FIRST, PREV.IDPREV"},
        OrderCase{ZdrojTlace::Prehlad, 5, "PODN.FIRMA COLLATE SK NULLS FIRST, PREV.IDPREV"},
        OrderCase{ZdrojTlace::Prehlad, -1, ""}));
