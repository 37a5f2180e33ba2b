/*
 * Tests the report editor on two levels: the functions that turn a stored layout record into a
 * grid row and back, and the window that shows those rows and saves them. A record holds positions
 * in twips, while the grid shows a line number and whole millimetres, so many expectations trace
 * that conversion and its rounding. The window tests share a fixture whose single TLAC row has 41
 * records made of whole millimetres, which lets an unchanged save be compared text for text. Edits
 * go through the cell editor in txtPom, and stlpec() then reads the result back from the database.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "platform/db/AppError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridCellEditor.h"
#include "reports/editor/EditorZostavy.h"
#include "reports/editor/frmTLAC_UPR_T.h"
#include "reports/sql/Zostava.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using namespace zostavy;
using namespace zostavy::editor;

TEST(EditorZostavy, RecordsAndGridRows) {
    struct Pripad {
        const char* zaznam;
        RiadokMriezky riadok;
        // Null where the row is not saved in the loop; the record with "abc" for its position has
        // no line number and is checked after it.
        const char* ulozeny;
    };
    const Pripad pripady[] = {
        // Whole millimetres move L and SIRKA on an unchanged save.
        {"PODN.FIRMA^ST0002^^^^^0^2077^1793^BI^Obchodné meno",
         {"PODN.FIRMA", "ST0002", "1", "37", "32", "Tučné kurzíva", "Obchodné meno"},
         "PODN.FIRMA^ST0002^^^^^0^2098^1814^BI^Obchodné meno"},
        {"PODN.ICO^ST0001^^^^^200^1134^1701^b^IČO",
         {"PODN.ICO", "ST0001", "2", "20", "30", "Tučné", "IČO"},
         "PODN.ICO^ST0001^^^^^200^1134^1701^B^IČO"},
        {"A^X^^^^^400^0^113^q^", {"A", "X", "3", "0", "2", "Normálne", ""}, "A^X^^^^^400^0^113^N^"},
        // A value that cannot be read costs only its cell; a short record its missing cells.
        {"B^Y^^^^^abc^1,5^567^i^H", {"B", "Y", "", "", "10", "Kurzíva", "H"}, nullptr},
        {"C^Z^^^^^0", {"C", "Z", "1", "", "", "Normálne", ""}, "C^Z^^^^^0^0^0^N^"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaznam);
        // An empty left edge or width is saved as 0, as the last case shows, but an empty line
        // number is not replaced.
        const RiadokMriezky r = RiadokZoZaznamu(QString::fromUtf8(p.zaznam));
        EXPECT_EQ(r, p.riadok);
        if (p.ulozeny) {
            EXPECT_EQ(ZaznamZRiadku(r), QString::fromUtf8(p.ulozeny));
        }
    }
    // No line number: the save is refused rather than guessed.
    EXPECT_THROW(ZaznamZRiadku(RiadokZoZaznamu("B^Y^^^^^abc^0^0^N^H")), platform::AppError);

    // Reading stops at the first character that does not fit: the comma ends "12,5" at 12, and
    // leading blanks are passed over. Text without a number at its start gives 0.
    EXPECT_DOUBLE_EQ(CisloNaZaciatku("12,5"), 12);
    EXPECT_DOUBLE_EQ(CisloNaZaciatku(" 1.5x"), 1.5);
    EXPECT_DOUBLE_EQ(CisloNaZaciatku(""), 0);
    EXPECT_DOUBLE_EQ(CisloNaZaciatku("abc"), 0);

    // Rows without an item are dropped and the rest move up; no item saves "".
    std::vector<RiadokMriezky> riadky(3);
    EXPECT_EQ(Rozmiestnenie(riadky), "");
    // The filled row stands in the middle, so a stray separator from the empty rows around it
    // would show in the result.
    riadky[1] = {"A", "X", "1", "0", "2", "", ""};
    EXPECT_EQ(Rozmiestnenie(riadky), "A^X^^^^^0^0^113^N^");

    // Only the part before the first bar counts; if it is empty or not a number, the portrait
    // width 10200 is used.
    EXPECT_EQ(SirkaZParametrov("15100"), 15100);
    EXPECT_EQ(SirkaZParametrov("15100|3|True"), 15100);
    EXPECT_EQ(SirkaZParametrov("10200"), 10200);
    EXPECT_EQ(SirkaZParametrov(""), 10200);
    EXPECT_EQ(SirkaZParametrov("abc"), 10200);
}

namespace {

class EditorOkno : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        QStringList zaznamy;
        for (int k = 0; k < 41; ++k)
            zaznamy << QStringLiteral("P%1^ST%1^^^^^%2^%3^%4^%5^H%1")
                           .arg(k)
                           .arg((k % 40) * 200)
                           .arg(MmNaTwip(k))
                           .arg(MmNaTwip(10 + k))
                           .arg(k % 2 ? "B" : "I");
        rozmiestnenie_ = zaznamy.join('|');
        id_ = static_cast<qint32>(ConnGlob->insert(
            QStringLiteral("INSERT INTO TLAC (Nazov, Popis, Zahlavie, PodZahlavie, Zaklad, "
                           "Tabulka, Kriterium, Triedenie, Rozmiestnenie, Parametre, Uprava) "
                           "VALUES ('Obce', NULL, 'Z', 'P', 'PODN.ICO AS ST0001', ' PODN', "
                           "'PODN.STAV = ''1''', 'PODN.ICO', ?, '15100|0|True', FALSE)"),
            {rozmiestnenie_}, QStringLiteral("IDTZ")));
    }
    void TearDown() override {
        // The QPointer becomes null when the window is destroyed, so unload() is called just on
        // one that still exists.
        if (okno_) okno_->unload();
        ConnGlobTest::TearDown();
    }
    // Queries the row anew on each call, so a check sees what was stored rather than what the
    // window holds.
    QVariant stlpec(const char* nazov) {
        return ConnGlob->query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ = ?"), {id_})
            .value(0, QString::fromLatin1(nazov));
    }
    frmTLAC_UPR_T* otvor() {
        okno_ = frmTLAC_UPR_T::Otvor(nullptr, id_);
        return okno_;
    }

    testing_support::AppEnv env_;
    QString rozmiestnenie_;
    qint32 id_ = 0;
    QPointer<frmTLAC_UPR_T> okno_;
};

}  // namespace

TEST_P(EditorOkno, SavesAll41RecordsUnchangedAndStaysOpen) {
    if (IsSkipped()) return;
    frmTLAC_UPR_T* w = otvor();
    EXPECT_TRUE(w->optLand->isChecked());
    EXPECT_EQ(w->sirkaStrany(), 15100);
    EXPECT_EQ(w->txtWhere->toPlainText(), "PODN.STAV = '1'");
    EXPECT_EQ(w->flxXRozm->textMatrix(41, 1), "P40");
    EXPECT_EQ(w->flxXRozm->textMatrix(41, 3), "1");
    EXPECT_EQ(w->flxXRozm->textMatrix(2, 6), "Tučné");

    w->txtNazovTZ->setText("Obce 2");
    w->cmdUlozit->click();
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
    EXPECT_EQ(stlpec("Rozmiestnenie").toString(), rozmiestnenie_);
    EXPECT_EQ(stlpec("Nazov").toString(), "Obce 2");
    EXPECT_EQ(stlpec("Popis"), QVariant(QString("")));
    // The row was created with "15100|0|True"; saving from this window keeps the width alone.
    EXPECT_EQ(stlpec("Parametre").toString(), "15100");
    EXPECT_EQ(stlpec("Uprava"), QVariant(false));

    // Portrait bounds a typed width; a second save writes the same again.
    w->show();
    w->tbsTlac->setCurrentIndex(1);
    w->optPortret->click();
    w->flxXRozm->setCol(5);
    w->flxXRozm->setRow(1);
    // The key passed to begin() becomes the first character, so the typed width is 300. Portrait
    // limits it to 180 mm, which is stored as 180 * 56.7 = 10206 twips.
    ASSERT_TRUE(w->txtPom->begin('3'));
    QTest::keyClicks(w->txtPom->lineBox(), "00");
    w->txtPom->commit();
    EXPECT_EQ(w->flxXRozm->textMatrix(1, 5), "180");
    w->cmdUlozit->click();
    w->cmdUlozit->click();
    EXPECT_EQ(stlpec("Parametre").toString(), "10200");
    EXPECT_TRUE(stlpec("Rozmiestnenie").toString().startsWith("P0^ST0^^^^^0^0^10206^I^H0|"));

    // A report deleted meanwhile: the save is reported and the window stays.
    ConnGlob->execute(QStringLiteral("DELETE FROM TLAC"));
    w->cmdUlozit->click();
    EXPECT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_FALSE(w->isUnloaded());
}

TEST_P(EditorOkno, CellEditorsRefuseSeparatorsAndEscCancelsOnlyTheEdit) {
    if (IsSkipped()) return;
    frmTLAC_UPR_T* w = otvor();
    w->show();
    w->tbsTlac->setCurrentIndex(1);
    w->flxXRozm->setCol(7);
    w->flxXRozm->setRow(3);
    ASSERT_TRUE(w->txtPom->begin(' '));
    w->txtPom->lineBox()->clear();
    // Both separators are dropped while typing; in a stored heading, ^ would start a new field and
    // | a new record.
    QTest::keyClicks(w->txtPom->lineBox(), "a^b|c");
    EXPECT_EQ(w->txtPom->lineBox()->text(), "abc");
    w->txtPom->commit();
    EXPECT_EQ(w->flxXRozm->textMatrix(3, 7), "abc");

    ASSERT_TRUE(w->txtPom->begin('x'));
    QTest::keyClick(w->txtPom->lineBox(), Qt::Key_Escape);
    EXPECT_FALSE(w->txtPom->isEditing());
    EXPECT_EQ(w->flxXRozm->textMatrix(3, 7), "abc");
    EXPECT_FALSE(w->isUnloaded());

    // A second request brings the open window forward, still on its report.
    EXPECT_EQ(frmTLAC_UPR_T::Otvor(nullptr, id_ + 1), w);
    w->cmdUlozit->click();
    EXPECT_TRUE(stlpec("Rozmiestnenie").toString().contains("^I^abc|"));
}

// The list cells ("Riadok", "Písmo") by mouse and arrow keys: a click opens the list, a second
// click drops its entries down, the arrows and Enter choose; in the closed list an arrow chooses
// the next entry at once; Alt+Down on the cell drops the list down.
TEST_P(EditorOkno, ListCellsByMouseAndArrows) {
    if (IsSkipped()) return;
    frmTLAC_UPR_T* w = otvor();
    w->show();
    w->tbsTlac->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    platform::ui::FlexGrid* g = w->flxXRozm;
    QComboBox* zoznam = w->txtPom->listBox();
    // Rows are counted as in textMatrix, where row 1 is the first record, while the model starts
    // at 0. Scrolling comes first, because a cell outside the viewport cannot be clicked.
    const auto klik = [g](int riadok, int stlpec) {
        g->scrollTo(g->model()->index(riadok - 1, stlpec));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(riadok - 1, stlpec)).center());
    };
    klik(1, 6);
    ASSERT_TRUE(zoznam->isVisible());
    EXPECT_EQ(zoznam->currentText(), "Kurzíva");
    QTest::mouseClick(zoznam, Qt::LeftButton);
    ASSERT_TRUE(zoznam->view()->isVisible());
    QTest::keyClick(zoznam->view(), Qt::Key_Down);
    QTest::keyClick(zoznam->view(), Qt::Key_Return);
    EXPECT_FALSE(zoznam->isVisible());
    EXPECT_EQ(g->textMatrix(1, 6), "Tučné");

    klik(2, 3);
    ASSERT_TRUE(zoznam->isVisible());
    EXPECT_EQ(zoznam->currentText(), "2");
    QTest::keyClick(zoznam, Qt::Key_Down);
    EXPECT_FALSE(zoznam->isVisible());
    EXPECT_EQ(g->textMatrix(2, 3), "3");

    // The current cell is still row 2, column 3, so the key reopens the list that has just closed,
    // now at "3".
    QTest::keyClick(g, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(zoznam->isVisible());
    EXPECT_TRUE(zoznam->view()->isVisible());
    QTest::keyClick(zoznam->view(), Qt::Key_Up);
    QTest::keyClick(zoznam->view(), Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(2, 3), "2");

    w->cmdUlozit->click();
    const QString ulozene = stlpec("Rozmiestnenie").toString();
    EXPECT_TRUE(ulozene.startsWith("P0^ST0^^^^^0^")) << ulozene.left(60).toStdString();
    EXPECT_TRUE(ulozene.section('|', 0, 0).endsWith("^B^H0")) << ulozene.left(60).toStdString();
}

OZAR_ON_BOTH_ENGINES(EditorOkno);
