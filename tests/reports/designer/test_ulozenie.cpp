/*
 * Takes report designs through saving and loading in the TLAC table, first by calling UlozZostavu
 * and CitajZostavu directly, then by pressing the buttons of the designer window. vzor() supplies
 * the design that the first two tests save, and riadok() turns a stored row into one string, so an
 * unintended change in a column shows as a difference. Within a test the stages build on each
 * other: later expectations depend on what earlier ones saved, damaged or deleted. The last test
 * starts from the report list and builds a new report step by step.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "core/catalogue/Katalog.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/FlexGrid.h"
#include "reports/designer/Ulozenie.h"
#include "reports/designer/frmTLAC_UPR.h"
#include "reports/list/frmTLAC.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using namespace zostavy;
using namespace zostavy::navrh;
using platform::db::Rowset;

namespace {

Polozka polozka(const char* stlpec, const char* alias, const char* nazov, const char* tab, int r,
                int s, int l) {
    Polozka p;
    p.STLPEC = stlpec;
    p.ALIAS = alias;
    p.NAZOV = QString::fromUtf8(nazov);
    p.HLAVICKA = p.NAZOV;
    p.TABULKA = tab;
    p.R = r;
    p.S = s;
    p.T = (r - 1) * 200;
    p.L = l;
    p.SIRKA = 2773;
    return p;
}

// The gap between ST0001 and ST0005 lets the tests tell the highest alias number, 5, from the
// number of items, 3. One sort entry descends and the other ascends, so both directions pass
// through the stored text.
NavrhZostavy vzor() {
    NavrhZostavy n;
    n.nazov = "Subjekty podľa obce";
    n.zahlavie = "Obec Ozar";
    n.popis = "Prehľad";
    n.polozky = {polozka("PorCislo", "PC", "Poradové číslo", "PC", 1, 1, 0),
                 polozka("PODN.ICO", "ST0001", "IČO", "PS", 1, 2, 3057),
                 polozka("PODN.FIRMA", "ST0005", "Obchodné meno", "PS", 2, 1, 0)};
    n.polozky[0].SIRKA = 1400;
    n.usporiadanie = {{"PS", "Obchodné meno", "PODN.FIRMA", false},
                      {"PS", "IČO", "PODN.ICO", true}};
    n.kriteria = {{"PS", "PODN.FOBEC", "= <?>"}, {"PS", "PODN.STAV", "= '1'"}};
    n.spojenie = 5;
    n.sirkaStrany = SirkaNaSirku;
    n.porCislo = true;
    return n;
}

class Ulozenie : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to stop by itself.
        if (IsSkipped()) return;
        NaplnPolia();
    }
    // Joins the column values in table order, each ended by a newline. The row must exist, because
    // front() needs a non-empty list.
    QString riadok(qint32 id) {
        const Rowset rs =
            ConnGlob->query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ = ?"), {id});
        QString out;
        for (const QVariant& v : rs.rows().front()) out += v.toString() + QLatin1Char('\n');
        return out;
    }
    int pocet() { return ConnGlob->query(QStringLiteral("SELECT IDTZ FROM TLAC")).recordCount(); }

    testing_support::AppEnv env_;
};

}  // namespace

TEST_P(Ulozenie, SaveReopenSaveKeepsTheRow) {
    const qint32 id = UlozZostavu(*ConnGlob, vzor(), true, 0);
    const Rowset rs = ConnGlob->query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ = ?"), {id});
    EXPECT_EQ(rs.text(0, "Zaklad"), "PorCislo AS PC, PODN.ICO AS ST0001, PODN.FIRMA AS ST0005");
    EXPECT_EQ(rs.text(0, "Tabulka"), FromText(5));
    EXPECT_EQ(rs.text(0, "Kriterium"), "PS^PODN.FOBEC^= <?>|PS^PODN.STAV^= '1'");
    EXPECT_EQ(rs.text(0, "Triedenie"), "PS^PODN.FIRMA^DESC|PS^PODN.ICO^ASC");
    // Page width, join number and running-number flag, in this order.
    EXPECT_EQ(rs.text(0, "Parametre"), "15100|5|True");
    EXPECT_TRUE(rs.value(0, "Uprava").toBool());
    const QString pred = riadok(id);

    const NacitanyNavrh n = CitajZostavu(*ConnGlob, id);
    EXPECT_TRUE(n.vynechane.isEmpty());
    EXPECT_EQ(n.navrh.sirkaStrany, SirkaNaSirku);
    EXPECT_EQ(n.navrh.spojenie, 5);
    EXPECT_EQ(NajvyssiAlias(n.navrh.polozky), 5);
    NavrhZostavy znova = n.navrh;
    // Loading returns the sort entries apart from the design, so they are put back before the
    // second save. Their display name is not part of the Triedenie text and stays empty here; the
    // row must still come out identical.
    for (const Triedenie& t : n.triedenie)
        znova.usporiadanie.push_back({t.kod, QString(), t.stlpec, t.smer == "ASC"});
    UlozZostavu(*ConnGlob, znova, false, id);
    EXPECT_EQ(riadok(id), pred);
    EXPECT_EQ(pocet(), 1);

    // A damaged record is skipped; the rest loads and the dropped part is named.
    ConnGlob->execute(QStringLiteral("UPDATE TLAC SET Kriterium = ?, Parametre = ? WHERE IDTZ = ?"),
                      {QStringLiteral("PS^PODN.ICO^= 1|zle|PS^PODN.FIRMA^Like 'A%'"),
                       QStringLiteral("10200|9|False"), id});
    // Of the three criteria records "zle" has no field separators, so two load and one is counted
    // as dropped. Join 9 is refused too: the flag is set and the join becomes 0, while the False
    // behind it is still read.
    const NacitanyNavrh poskodeny = CitajZostavu(*ConnGlob, id);
    EXPECT_EQ(poskodeny.navrh.kriteria.size(), 2u);
    EXPECT_EQ(poskodeny.vynechane, QStringList({"kritériá (1)"}));
    EXPECT_TRUE(poskodeny.zlySpojenie);
    EXPECT_EQ(poskodeny.navrh.spojenie, 0);
    EXPECT_FALSE(poskodeny.navrh.porCislo);

    // A separator in a text aborts the save before anything is written.
    NavrhZostavy zly = vzor();
    // The bar separates records in the stored text, so a heading that contains one would split its
    // record in two.
    zly.polozky[1].HLAVICKA = "a|b";
    const QString predZlym = riadok(id);
    EXPECT_THROW(UlozZostavu(*ConnGlob, zly, false, id), platform::AppError);
    EXPECT_EQ(riadok(id), predZlym);
    // The row to change was deleted meanwhile.
    ConnGlob->execute(QStringLiteral("DELETE FROM TLAC WHERE IDTZ = ?"), {id});
    // Caught by hand because the error number matters, not just the exception type.
    try {
        UlozZostavu(*ConnGlob, vzor(), false, id);
        ADD_FAILURE() << "saved into a deleted row";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.number(), platform::db::DB_E_NOROW);
    }
    EXPECT_EQ(pocet(), 0);
}

TEST_P(Ulozenie, DesignerReopensAndSavesItsOwnRow) {
    const qint32 id = UlozZostavu(*ConnGlob, vzor(), true, 0);
    // A second row with the same contents and another id: a save that reached the wrong row would
    // show up against ineRiadok.
    const qint32 ine = UlozZostavu(*ConnGlob, vzor(), true, 0);
    const QString ineRiadok = riadok(ine);

    auto* w = frmTLAC_UPR::Otvor(nullptr, frmTLAC_UPR::UpravaZostavy, id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtNazovTZ->text(), "Subjekty podľa obce");
    EXPECT_TRUE(w->optLand->isChecked());
    EXPECT_EQ(w->SirkaStrany(), 15100);
    EXPECT_TRUE(w->chkPorCislo->isChecked());
    EXPECT_EQ(w->flxVyber->rows(), 2);
    EXPECT_EQ(w->flxData[0]->rows(), 13);
    EXPECT_EQ(w->RsTZ.pocet(), 3);
    EXPECT_EQ(w->PocitadloAlias(), 5);
    ASSERT_EQ(w->Usporiadanie().size(), 2u);
    EXPECT_FALSE(w->Usporiadanie()[0].vzostupne);
    EXPECT_EQ(w->Spojenie(), 5);
    EXPECT_EQ(ZapisKriteria(w->Kriteria()), "PS^PODN.FOBEC^= <?>|PS^PODN.STAV^= '1'");

    // The report list asks for another report: the open design stays the one it was opened for.
    EXPECT_EQ(frmTLAC_UPR::Otvor(nullptr, frmTLAC_UPR::UpravaZostavy, ine), w);
    QSignalSpy ulozene(w, &frmTLAC_UPR::ulozene);
    w->txtZahlavie->setText("Zmenené");
    // Each click moves on one step, from 0 to 5, where the design is saved.
    for (int i = 0; i < 5; ++i) w->cmdDalej->click();
    ASSERT_EQ(w->Krok(), 5);
    w->cmdUlozit->click();
    ASSERT_EQ(ulozene.count(), 1);
    EXPECT_EQ(ulozene[0][0].toInt(), id);
    // Carries out deletions queued with deleteLater now, since no event loop is running. The
    // window may be gone afterwards, so the checks below read only the database.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(pocet(), 2);
    EXPECT_EQ(riadok(ine), ineRiadok);
    const Rowset rs = ConnGlob->query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ = ?"), {id});
    EXPECT_EQ(rs.text(0, "Zahlavie"), "Zmenené");
    EXPECT_EQ(rs.text(0, "Zaklad"), "PorCislo AS PC, PODN.ICO AS ST0001, PODN.FIRMA AS ST0005");
    EXPECT_EQ(rs.text(0, "Triedenie"), "PS^PODN.FIRMA^DESC|PS^PODN.ICO^ASC");
    EXPECT_EQ(rs.text(0, "Parametre"), "15100|5|True");
    // The layout went through the grid in whole millimetres: 3057 twips are 54 mm.
    EXPECT_TRUE(
        rs.text(0, "Rozmiestnenie").contains("PODN.ICO^ST0001^IČO^PS^1^2^0^3062^2778^N^IČO"))
        << rs.text(0, "Rozmiestnenie").toStdString();
}

// The list is open and empty before the design begins, and it must show the new report without the
// test loading it again.
TEST_P(Ulozenie, ANewReportShowsInTheReportList) {
    PouzPrava = QStringLiteral("Z");
    auto* zoznam = new frmTLAC();
    ASSERT_TRUE(zoznam->load());
    zoznam->show();
    EXPECT_EQ(zoznam->cboNazovZostavy->count(), 0);
    auto* w = frmTLAC_UPR::Otvor(zoznam, frmTLAC_UPR::NovaZostava, 0);
    w->txtNazovTZ->setText("Nová");
    w->cmdDalej->click();
    platform::ui::FlexGrid* g = w->flxData[0];
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 2)).center());
    w->cmdVpravoVyb->click();
    for (int i = 0; i < 4; ++i) w->cmdDalej->click();
    ASSERT_EQ(w->Krok(), 5);
    w->cmdUlozit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(pocet(), 1);
    EXPECT_EQ(zoznam->cboNazovZostavy->count(), 1);
    EXPECT_EQ(zoznam->cboNazovZostavy->itemText(0), "Nová");
    const Rowset rs = ConnGlob->query(QStringLiteral("SELECT * FROM TLAC"));
    // Only one field was picked, yet the running number is stored as well, as the item behind it.
    EXPECT_EQ(rs.text(0, "Zaklad"), "PODN.ICO AS ST0001, PorCislo AS PC");
    // Both items are 1814 twips wide, which is 32 mm, and the second starts at 2098, which is 37
    // mm, so 5 mm stay free between them.
    EXPECT_EQ(rs.text(0, "Rozmiestnenie"),
              "PODN.ICO^ST0001^IČO^PS^1^1^0^0^1814^N^IČO|PorCislo^PC^Poradové "
              "číslo^PC^1^2^0^2098^1814^N^P.č.")
        << rs.text(0, "Rozmiestnenie").toStdString();
    // PouzPrava is global and would carry over into later tests, so it is emptied once the list is
    // unloaded.
    zoznam->unload();
    PouzPrava.clear();
}

OZAR_ON_BOTH_ENGINES(Ulozenie);
