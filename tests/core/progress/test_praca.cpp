// Long work off the window thread: a step's result and failure come back to the window thread,
// "Zrušiť" of the progress window ends it; a long layout shows its first page in the preview
// while the rest is laid out, and a PDF cancelled there leaves no file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

#include "core/progress/NahladTlace.h"
#include "core/progress/Praca.h"
#include "core/progress/frmPriebeh.h"
#include "platform/db/AppError.h"
#include "platform/report/ReportPreview.h"
#include "support/AppEnv.h"
#include "support/WhenModal.h"

using platform::report::Layout;
using platform::report::ReportDesign;
using platform::report::ReportPreview;
using testing_support::WhenModal;

namespace {

// Known widths; slow on demand (1 ms a text), so that long work stays long on any machine.
class Measurer : public platform::report::TextMeasurer {
public:
    double width(const platform::report::FontSpec&, const QString& t) const override {
        if (slow) QThread::msleep(1);
        return 100.0 * t.size();
    }
    int lineHeight(const platform::report::FontSpec&) const override { return 200; }
    std::atomic<bool> slow{false};
};

// A growing text per row: every row is measured while the pages are laid out.
std::shared_ptr<Layout> list(int rows, const std::shared_ptr<Measurer>& measurer) {
    ReportDesign d = ReportDesign::banded("Tlačová zostava", 10200, "S4", "S2", "S1", "S3", "S5");
    d.section("S1").height = 200;
    auto text = d.text("Text1", 0, 0, 5000, 200, "FIRMA");
    text.canGrow = true;
    d.section("S1").add(text);
    d.section("S3").height = 300;
    d.section("S3").add(
        d.field("lblCislaStr", platform::report::ItemKind::PageNumber, 0, 0, 500, 200));
    std::vector<QVariantList> data;
    for (int i = 0; i < rows; ++i) data.push_back({QStringLiteral("Firma %1").arg(i + 1)});
    return std::make_shared<Layout>(
        d, std::make_shared<platform::report::TableSource>(QStringList{"FIRMA"}, std::move(data)),
        measurer, QDate(2026, 1, 2), Layout::Deferred{});
}

class LongWork : public ::testing::Test {
protected:
    testing_support::AppEnv env;
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

}  // namespace

TEST_F(LongWork, TheStepsResultAndFailureComeBackToTheWindowThread) {
    const auto okno = QThread::currentThread();
    QThread* vlakno = nullptr;
    int vysledok = 0;
    Praca praca;
    EXPECT_TRUE(SPriebehom(praca, nullptr, "Práca", [&](Praca::Kontext&) {
        vlakno = QThread::currentThread();
        vysledok = 42;
    }));
    EXPECT_NE(vlakno, okno);
    EXPECT_EQ(vysledok, 42);

    Praca chybna;
    try {
        SPriebehom(chybna, nullptr, "Práca", [](Praca::Kontext&) {
            throw platform::AppError(5, QStringLiteral("Zlyhalo."));
        });
        ADD_FAILURE() << "no failure came back";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.description(), "Zlyhalo.");
    }
    // A step that needs the register while none is open says so.
    Praca bezDatabazy(platform::db::Provider::SQLite, QString());
    EXPECT_THROW(SPriebehom(bezDatabazy, nullptr, "Práca", [](Praca::Kontext& k) { k.spojenie(); }),
                 platform::AppError);
}

TEST_F(LongWork, ZrusitOfTheModalProgressWindowEndsTheStep) {
    std::atomic<bool> dokoncena{false};
    bool modalne = false;
    WhenModal<frmPriebeh>(
        [&](frmPriebeh* okno) {
            modalne =
                okno->windowModality() == Qt::ApplicationModal && okno->windowTitle() == "Príprava";
            okno->cmdZrusit->click();
        },
        token);
    Praca praca;
    const bool hotovo = SPriebehom(praca, nullptr, "Príprava", [&](Praca::Kontext& k) {
        for (;;) {  // as long as it is not stopped
            k.priebeh(1, 2, QStringLiteral("Strana 1"));
            k.skontroluj();
            QThread::yieldCurrentThread();
        }
        dokoncena = true;
    });
    EXPECT_FALSE(hotovo);
    EXPECT_TRUE(modalne);
    EXPECT_FALSE(dokoncena);
    EXPECT_TRUE(praca.skoncena());
    EXPECT_FALSE(platform::ui::FormRegistry::isLoaded("frmPriebeh"));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
}

TEST_F(LongWork, ThePreviewShowsTheFirstPagesWhileTheRestIsLaidOut) {
    auto measurer = std::make_shared<Measurer>();
    const auto layout = list(100000, measurer);
    measurer->slow = true;  // about 100 s of layout: far longer than the test
    int prve = 0, neskor = 0;
    bool pocasRozlozenia = false;
    WhenModal<ReportPreview>(
        [&](ReportPreview* nahlad) {
            prve = nahlad->pageCount();
            pocasRozlozenia = !layout->complete();
            // The window thread goes on: the preview takes the pages as they come.
            EXPECT_TRUE(QTest::qWaitFor([&] { return nahlad->pageCount() > prve + 1; }, 60000));
            nahlad->showPage(prve);
            EXPECT_EQ(nahlad->currentPage(), prve);
            neskor = nahlad->pageCount();
            nahlad->close();
        },
        token);
    EXPECT_TRUE(ZobrazNahlad(layout, nullptr));
    EXPECT_GE(prve, 1);
    EXPECT_TRUE(pocasRozlozenia);
    EXPECT_GT(neskor, prve);
    // Closing the preview stopped the layout.
    EXPECT_FALSE(layout->complete());
}

TEST_F(LongWork, APdfCancelledInTheProgressWindowLeavesNoFile) {
    auto measurer = std::make_shared<Measurer>();
    const auto layout = list(3000, measurer);
    QTemporaryDir dir;
    const QString subor = dir.filePath("zoznam.pdf");
    QFile stary(subor);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();

    bool ulozene = true;
    int stran = 0;
    WhenModal<ReportPreview>(
        [&](ReportPreview* nahlad) {
            // The PDF is written once every page is laid out.
            EXPECT_TRUE(QTest::qWaitFor([&] { return layout->complete(); }, 60000));
            stran = nahlad->pageCount();
            // Every text of the PDF costs a moment: long enough for the progress window.
            measurer->slow = true;
            WhenModal<frmPriebeh>(
                [&](frmPriebeh* okno) {
                    EXPECT_EQ(okno->windowTitle(), platform::report::PdfCaption);
                    EXPECT_TRUE(okno->prbPriebeh->format().startsWith("Strana "));
                    okno->cmdZrusit->click();
                },
                token);
            env.messages.answerFile(subor);
            env.messages.answer(platform::ui::MsgResult::Yes);  // replace the old file
            ulozene = nahlad->savePdf();
            measurer->slow = false;
            nahlad->close();
        },
        token);
    ZobrazNahlad(layout, nullptr);
    EXPECT_TRUE(layout->complete());
    EXPECT_GT(stran, 10);
    EXPECT_FALSE(ulozene);
    // The old file stays as it was and nothing else is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"zoznam.pdf"});
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), "stary");
}
