// Every editing window shows its labels, buttons, tabs and grid headers whole at the font in
// use, and fits on a small screen.
#include <gtest/gtest.h>

#include "core/services/Globals.h"
#include "editing/decision/frmROZH_DET.h"
#include "editing/entity/frmPODN_DET.h"
#include "editing/establishment/frmPREV_DET.h"
#include "editing/kinds/frmCIS_ROZ.h"
#include "support/CeleTexty.h"
#include "support/DetailTest.h"

namespace {

using editing::Rezim;

// Opens the four detail and code-list windows on a small seeded database and hands them to
// OcakavajCeleTextyOkien as pairs of a name and an opener lambda. SetUp inserts one code, one
// entity and one establishment, whose ids the lambdas pick up when they are called. The test body
// therefore holds no checks of its own.
class EditingWindowsFit : public testing_support::DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this return the
        // inserts would still run.
        if (IsSkipped()) return;
        db().execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('01', 'Súhlas')"));
        podnik_ = static_cast<qint32>(
            db().insert(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Firma', '1')"), {},
                        QStringLiteral("IDPODN")));
        prevadzka_ = static_cast<qint32>(db().insert(
            QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, OBEC, STAV) VALUES (?, 'Dlhá 1', "
                           "'Nitra', '1')"),
            {podnik_}, QStringLiteral("IDPREV")));
    }
    qint32 podnik_ = 0;
    qint32 prevadzka_ = 0;
};

TEST_P(EditingWindowsFit, NoTextCutAndTheWindowFitsTheScreen) {
    testing_support::OcakavajCeleTextyOkien({
        {"frmPODN_DET",
         [&] { return Otvor<frmPODN_DET>(Rezim::Zobraz, podnik_, "PODN", AktIDPODN); }},
        {"frmPREV_DET",
         [&] {
             // The parent id is put in the global before the window is created, not once for the
             // whole test.
             AktIDPODN = podnik_;
             return Otvor<frmPREV_DET>(Rezim::Zobraz, prevadzka_, "PREV", AktIDPREV);
         }},
        {"frmROZH_DET",
         [&] {
             AktIDPODN = podnik_;
             AktIDPREV = prevadzka_;
             // A new decision has no row yet, hence id 0.
             return Otvor<frmROZH_DET>(Rezim::Novy, 0, "ROZH", AktIDROZH);
         }},
        {"frmCIS_ROZ",
         [] {
             auto* okno = new frmCIS_ROZ();
             okno->load();
             return okno;
         }},
    });
}

OZAR_ON_BOTH_ENGINES(EditingWindowsFit);

}  // namespace
