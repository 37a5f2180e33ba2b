// The designer's steps at the fonts and scroll bars of the office's computers: every text whole,
// no grid that slides its columns sideways, and the join options beside their texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include "core/catalogue/Katalog.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridCellEditor.h"
#include "platform/ui/Twips.h"
#include "reports/designer/Navrh.h"
#include "reports/designer/frmTLAC_UPR.h"
#include "support/AppEnv.h"
#include "support/CeleTexty.h"
#include "support/ConnGlobTest.h"

using platform::ui::FlexGrid;

namespace {

class VzhladNavrhara : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        if (GetParam() != platform::db::Provider::SQLite)
            GTEST_SKIP() << "the look does not depend on the engine";
        NaplnPolia();
        pismo_ = QApplication::font();
        stylesheet_ = qApp->styleSheet();
    }
    void TearDown() override {
        if (okno_ && !okno_->isUnloaded()) okno_->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!IsSkipped()) {
            qApp->setStyleSheet(stylesheet_);
            QApplication::setFont(pismo_);
        }
        ConnGlobTest::TearDown();
    }

    testing_support::AppEnv env_;
    QPointer<frmTLAC_UPR> okno_;
    QFont pismo_;
    QString stylesheet_;
};

TEST_P(VzhladNavrhara, EveryStepWholeAtSmallAndLargeFontsAndWideScrollBars) {
    // A small font gives the twips their smallest scale, where a wide scroll bar and a fixed-size
    // sample weigh the most; a large one checks that nothing is tied to that scale.
    const struct {
        int body;
        const char* scrollBar;
    } pripady[] = {
        {6, ""},
        {6, "QScrollBar:vertical { width: 26px; }"},
        {12, "QScrollBar:vertical { width: 26px; }"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.body << " pt " << p.scrollBar);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), p.body));
        qApp->setStyleSheet(QString::fromLatin1(p.scrollBar));
        okno_ = new frmTLAC_UPR(frmTLAC_UPR::NovaZostava, 0);
        ASSERT_TRUE(okno_->load());
        frmTLAC_UPR& w = *okno_;
        testing_support::OcakavajCeleTexty(
            &w, QStringLiteral("frmTLAC_UPR %1 pt%2")
                    .arg(p.body)
                    .arg(*p.scrollBar ? QStringLiteral(" siroky posuvnik") : QString()));
        // The lying sheet with its sample, shown only for landscape.
        w.stranky->setCurrentIndex(0);
        w.optLand->click();
        EXPECT_EQ(testing_support::OrezaneTexty(&w).join('\n').toStdString(), "");

        // No grid reaches past its width: the criteria grid keeps its captions in sight while
        // a condition at its right is edited and left with the arrow keys.
        for (int k = 0; k < w.stranky->count(); ++k) {
            w.stranky->setCurrentIndex(k);
            QApplication::processEvents();
            for (FlexGrid* g : w.frtlac[k]->findChildren<FlexGrid*>())
                EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << g->objectName().toStdString();
        }
        w.stranky->setCurrentIndex(3);
        QApplication::processEvents();
        FlexGrid* krit = w.flxKrit;
        QTest::mouseClick(krit->viewport(), Qt::LeftButton, {},
                          krit->visualRect(krit->model()->index(2, 4)).center());
        ASSERT_TRUE(w.txtEdit->isEditing());
        QTest::keyClicks(w.txtEdit->lineBox(), "LIKE '35%' OR PODN.ICO LIKE '36%' OR ICO IS NULL");
        QTest::keyClick(w.txtEdit->lineBox(), Qt::Key_Down);
        EXPECT_EQ(krit->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(krit->columnViewportPosition(2), krit->columnWidth(0) + krit->columnWidth(1));

        // Step 6: each option right beside its text, the rows at least 500 twips apart.
        w.stranky->setCurrentIndex(5);
        QApplication::processEvents();
        const int medzera = platform::ui::twipsToPixels(120);
        QLabel* predosly = nullptr;
        for (int j = 0; j < 8; ++j) {
            QLabel* text = nullptr;
            for (QLabel* l : w.frtlac[5]->findChildren<QLabel*>())
                if (l->text() == zostavy::navrh::PopisSpojenia(j)) text = l;
            ASSERT_TRUE(text) << j;
            EXPECT_LE(text->x() - w.optFrom[j]->geometry().right(), medzera) << j;
            EXPECT_LE(text->y(), w.optFrom[j]->y()) << j;
            EXPECT_GE(text->geometry().bottom(), w.optFrom[j]->geometry().bottom()) << j;
            if (predosly) {
                EXPECT_GE(text->y() - predosly->y(), platform::ui::twipsToPixels(500)) << j;
            }
            predosly = text;
        }
        okno_->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

OZAR_ON_BOTH_ENGINES(VzhladNavrhara);

}  // namespace
