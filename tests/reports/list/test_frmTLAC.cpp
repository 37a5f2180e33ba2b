// The report list window offscreen on both engines: buttons by right and moment, the choice of a
// report, the refusal of a damaged one, the delete, the editors it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/mainwindow/MenuOkna.h"
#include "core/services/Globals.h"
#include "reports/Registracia.h"
#include "reports/designer/frmTLAC_UPR.h"
#include "reports/editor/frmTLAC_UPR_T.h"
#include "reports/list/frmTLAC.h"
#include "reports/print/TlacZostavy.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/Okna.h"

using zostavy::zoznam::StavTlacidiel;

namespace {

// Fills TLAC with five reports, each standing for one case: portrait, landscape, no name, no
// Parametre, and imported. Tests open the window with open(), pick a report with choose() and
// compare all seven buttons at once through buttons().
class frmTLACTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        obce = add("Obce", "Zoznam obcí", "10200|0|True", true);
        siroka = add("Široká", "Na šírku", "10200 |0|True", true);
        bezMena = add("", "bez mena", "10200|0|True", true);
        chybna = add("Chybná", "bez parametrov", QVariant(), true);
        importovana = add("Importovaná", QVariant(), "15100", false);
        PouzPrava = "Z";
    }
    // Windows are released and their deferred deletions processed before the right is cleared and
    // the connection is torn down, so no window outlives what it works with.
    void TearDown() override {
        testing_support::UvolniVsetkyOkna();
        QApplication::processEvents();
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }
    // PodZahlavie is bound as Null for every report, which lets a test check that Null shows as
    // empty text. The return value is the new IDTZ.
    qint32 add(const QString& nazov, const QVariant& popis, const QVariant& parametre,
               bool uprava) {
        return static_cast<qint32>(ConnGlob->insert(
            "INSERT INTO TLAC (Nazov, Popis, Zahlavie, PodZahlavie, Zaklad, Tabulka, "
            "Rozmiestnenie, Parametre, Uprava) VALUES (?, ?, 'Hlavička', ?, 'PODN.ICO AS ST0001', "
            "' PODN', '', ?, ?)",
            {nazov, popis, QVariant(), parametre, uprava}, "IDTZ"));
    }
    frmTLAC& open() {
        okno = new frmTLAC();
        EXPECT_TRUE(okno->load());
        okno->show();
        return *okno;
    }
    // Finds the report by its id, so the order of the list does not matter. The handler is called
    // directly because Qt emits a combo box's activated signal only for a user's choice, not for
    // an index set from code.
    void choose(qint32 id) {
        okno->cboNazovZostavy->setCurrentIndex(okno->cboNazovZostavy->findData(id));
        okno->cboNazovZostavy_Click();
    }
    // The order of the flags must match the expected values written in the tests: new, edit,
    // delete, import, export, print, Excel.
    StavTlacidiel buttons() const {
        return {okno->cmdNova->isEnabled(),       okno->cmdUpravit->isEnabled(),
                okno->cmdOdstranit->isEnabled(),  okno->cmdImport->isEnabled(),
                okno->cmdExportovat->isEnabled(), okno->cmdTlac->isEnabled(),
                okno->cmdExcel->isEnabled()};
    }
    int count() { return ConnGlob->query("SELECT COUNT(*) FROM TLAC").value(0, 0).toInt(); }

    testing_support::AppEnv env;
    // Becomes null once the window is deleted, so a test cannot go on using a window that is gone.
    QPointer<frmTLAC> okno;
    qint32 obce = 0, siroka = 0, bezMena = 0, chybna = 0, importovana = 0;
};

}  // namespace

TEST_P(frmTLACTest, ButtonsFollowTheRightAndTheMoment) {
    // Before a choice, a writer has only new and import; a reader keeps new but loses import.
    // Choosing a report enables everything for a writer and adds only print and Excel for a
    // reader.
    constexpr StavTlacidiel opened{true, false, false, true, false, false, false};
    constexpr StavTlacidiel openedReader{true, false, false, false, false, false, false};
    constexpr StavTlacidiel chosen{true, true, true, true, true, true, true};
    constexpr StavTlacidiel chosenReader{true, false, false, false, false, true, true};
    const struct {
        const char* pravo;
        // A report with an empty name counts as no choice, so the buttons must fall back to the
        // opened state even right after a good report enabled them.
        StavTlacidiel opened, chosen, nameless;
    } cases[] = {
        {"S", opened, chosen, {true, false, false, true, false, false, false}},
        {"Z", opened, chosen, {true, false, false, true, false, false, false}},
        {"C", openedReader, chosenReader, openedReader},
        {"s", openedReader, chosenReader, openedReader},  // a damaged right only reads
        {"", openedReader, chosenReader, openedReader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pravo);
        PouzPrava = c.pravo;
        open();
        EXPECT_EQ(okno->windowTitle(), "Tlačové zostavy");
        EXPECT_EQ(okno->cboNazovZostavy->count(), 5);
        // The list is filled but nothing is preselected, so no action has a report until the user
        // picks one.
        EXPECT_EQ(okno->cboNazovZostavy->currentIndex(), -1);
        EXPECT_EQ(buttons(), c.opened);
        choose(obce);
        EXPECT_EQ(buttons(), c.chosen);
        choose(bezMena);
        EXPECT_EQ(buttons(), c.nameless);
        // Each right gets a new window, so no button state carries over from the previous case.
        okno->unload();
    }
}

TEST_P(frmTLACTest, ChoiceShowsTextsAndTheStoredOrientation) {
    open();
    EXPECT_EQ(okno->cboFont->itemText(0), "Štandardné nastavenie");
    EXPECT_GT(okno->cboFontUdaj->count(), 1);
    EXPECT_TRUE(okno->chkZahlavie->isChecked() && okno->chkCislaStr->isChecked() &&
                okno->chkCiara->isChecked() && !okno->chkGrow->isChecked());
    choose(obce);
    EXPECT_EQ(okno->IDTZ(), obce);
    EXPECT_EQ(okno->txtPopis->toPlainText(), "Zoznam obcí");
    EXPECT_EQ(okno->txtZahlavie->text(), "Hlavička");
    EXPECT_EQ(okno->txtPodzahlavie->text(), "");
    EXPECT_TRUE(okno->optPortret->isChecked());
    // Qt counts a child as visible only when its window is shown, which is why open() calls
    // show().
    EXPECT_TRUE(okno->txtPapier[0]->isVisible() && !okno->txtPapier[1]->isVisible());
    EXPECT_EQ(okno->SirkaStrany(), 10200);

    choose(siroka);  // "10200 " is not exactly 10200
    EXPECT_TRUE(okno->optLand->isChecked());
    EXPECT_TRUE(!okno->txtPapier[0]->isVisible() && okno->txtPapier[1]->isVisible());
    // The width follows the chosen orientation, not the stored number: the row says 10200 with a
    // trailing space, yet the landscape width 15100 is returned.
    EXPECT_EQ(okno->SirkaStrany(), 15100);

    okno->txtZahlavie->setText("Iná");  // goes to the next print, never stored
    choose(importovana);                // Null description right after one with text
    EXPECT_EQ(okno->txtPopis->toPlainText(), "");
    EXPECT_FALSE(okno->UpravaZostavy());
    choose(obce);
    EXPECT_EQ(okno->txtZahlavie->text(), "Hlavička");

    // click() behaves like a user and raises the clicked signal, which setChecked() would not do.
    // Turning the header off must disable both header fields and reach the print options.
    okno->chkZahlavie->click();
    EXPECT_FALSE(okno->txtZahlavie->isEnabled() || okno->txtPodzahlavie->isEnabled());
    EXPECT_FALSE(okno->Volby().zahlavie);
    okno->chkZahlavie->click();
    EXPECT_TRUE(okno->txtZahlavie->isEnabled());
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_P(frmTLACTest, ReportWithoutParametreIsRefusedAndNothingActsOnIt) {
    open();
    // A good report is chosen first, so the refusal has an id, a description and enabled buttons
    // to clear.
    choose(obce);
    choose(chybna);
    // ASSERT stops the test here, since boxes[0] below would be out of range with no message.
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.lastText(), "Chyba v tlačovej zostave");
    EXPECT_EQ(env.messages.boxes[0].icon, platform::ui::MsgIcon::Critical);
    EXPECT_FALSE(okno->IDTZ());
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(buttons(), (StavTlacidiel{true, false, false, true, false, false, false}));
    EXPECT_EQ(okno->txtPopis->toPlainText(), "");
    // Even called directly, the handlers find no report.
    okno->cmdOdstranit_Click();
    okno->cmdTlac_Click();
    okno->cmdUpravit_Click();
    // The count is still one, so none of the three handlers asked a question or reported an error.
    EXPECT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(count(), 5);
}

TEST_P(frmTLACTest, DeleteAsksRemovesAndLeavesNoReportChosen) {
    open();
    choose(obce);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is handled.
    env.messages.answer(platform::ui::MsgResult::No);
    okno->cmdOdstranit->click();
    EXPECT_EQ(env.messages.lastText(), "Odstrániť zvolenú tlačovú zostavu?");
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(okno->IDTZ(), obce);

    env.messages.answer(platform::ui::MsgResult::Yes);
    okno->cmdOdstranit->click();
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(okno->cboNazovZostavy->count(), 4);
    // After a delete the list is read again without moving to a neighbour, so a second click
    // cannot delete another report.
    EXPECT_EQ(okno->cboNazovZostavy->currentIndex(), -1);
    EXPECT_FALSE(okno->IDTZ());
    EXPECT_EQ(okno->txtPopis->toPlainText(), "");
    EXPECT_EQ(buttons(), (StavTlacidiel{true, false, false, true, false, false, false}));
    // Taken after both questions; the handlers called next must find no report and add no box.
    const int boxes = env.messages.boxes.size();
    okno->cmdOdstranit_Click();
    okno->cmdUpravit_Click();
    okno->cmdTlac_Click();
    EXPECT_EQ(env.messages.boxes.size(), boxes);
    EXPECT_EQ(count(), 4);
}

TEST_P(frmTLACTest, ReaderCannotDeleteEvenThroughTheHandler) {
    PouzPrava = "C";
    open();
    choose(obce);
    env.messages.answer(platform::ui::MsgResult::Yes);
    okno->cmdOdstranit_Click();
    EXPECT_EQ(count(), 5);
    // The queued Yes is still waiting, so the handler stopped at the right before asking. Had it
    // asked, the answer would have been used up and the report deleted.
    EXPECT_EQ(env.messages.pendingAnswers(), 1);
}

TEST_P(frmTLACTest, EditorsOpenForTheirReportAndAnOpenDesignerIsNotRetargeted) {
    open();
    choose(obce);
    okno->cmdUpravit->click();
    // The click returns no window, so the designer is looked up in the registry under its name.
    auto* designer = qobject_cast<frmTLAC_UPR*>(platform::ui::FormRegistry::find("frmTLAC_UPR"));
    ASSERT_TRUE(designer);
    EXPECT_EQ(designer->ModPrace(), frmTLAC_UPR::UpravaZostavy);
    EXPECT_EQ(designer->IDZostavy(), obce);
    EXPECT_EQ(designer->parentWidget(), okno.data());

    // While a designer is open, neither edit nor new may replace it or move it to another report:
    // it is the same object and still holds obce, although siroka is now chosen.
    choose(siroka);
    okno->cmdUpravit->click();
    okno->cmdNova->click();
    EXPECT_EQ(platform::ui::FormRegistry::find("frmTLAC_UPR"), designer);
    EXPECT_EQ(designer->IDZostavy(), obce);
    designer->unload();
    // Lets the deferred deletion finish, so the next click finds no open designer and creates one
    // in new-report mode.
    QApplication::processEvents();

    okno->cmdNova->click();
    designer = qobject_cast<frmTLAC_UPR*>(platform::ui::FormRegistry::find("frmTLAC_UPR"));
    ASSERT_TRUE(designer);
    EXPECT_EQ(designer->ModPrace(), frmTLAC_UPR::NovaZostava);
    designer->unload();

    // An imported report has its own editor.
    RegistrujOknaZostav();
    // Earlier boxes are dropped, so the final check speaks only for opening the text editor. That
    // editor is picked because importovana has Uprava false.
    env.messages.clear();
    choose(importovana);
    okno->cmdUpravit->click();
    auto* editor = qobject_cast<frmTLAC_UPR_T*>(platform::ui::FormRegistry::find("frmTLAC_UPR_T"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->IDZostavy, importovana);
    EXPECT_EQ(editor->parentWidget(), okno.data());
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_P(frmTLACTest, ListIsReReadOnRequestAndTheMenuOpensOneWindow) {
    open();
    choose(siroka);
    // Inserted straight into the table, so the open window knows nothing of it until told to read
    // the list again.
    add("Nová zostava", "", "10200|0|True", true);
    // As the designer asks for it after a save: by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(okno.data(), "AktualizaciaCbo"));
    EXPECT_EQ(okno->cboNazovZostavy->count(), 6);
    // The choice has to survive the reload by report, even if the new entry shifts the positions
    // in the list.
    EXPECT_EQ(okno->cboNazovZostavy->currentText(), "Široká");
    EXPECT_EQ(okno->IDTZ(), siroka);
    okno->unload();
    // The first window must be gone from the registry before the menu is tried, or it would be
    // found in place of a new one.
    QApplication::processEvents();

    RegistrujOknaZostav();
    OtvorTlacoveZostavy(nullptr);
    QWidget* prve = platform::ui::FormRegistry::find("frmTLAC");
    ASSERT_TRUE(prve);
    OtvorTlacoveZostavy(nullptr);
    int windows = 0;
    // Each comparison adds 0 or 1, so the sum is the number of loaded list windows; the second
    // menu call must reuse the first.
    for (QWidget* w : platform::ui::FormRegistry::loaded()) windows += w->objectName() == "frmTLAC";
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(prve->isVisible());
}

// Value-parameterized tests run only once they are instantiated, so without this line the tests
// above would not execute.
OZAR_ON_BOTH_ENGINES(frmTLACTest);
