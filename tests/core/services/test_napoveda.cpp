// F1: the help opens at the page of the window the clerk works in.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "core/services/Napoveda.h"
#include "platform/ui/Form.h"
#include "support/AppEnv.h"

TEST(Napoveda, F1OpensThePageOfTheWindowInUse) {
    testing_support::AppEnv env;
    napoveda::InstalujF1();
    napoveda::InstalujF1();  // once is enough, twice opens nothing twice
    struct Pripad {
        const char* okno;
        const char* strana;
    };
    const Pripad pripady[] = {{"frmPODN_TAB", "evidencia"}, {"frmPODN_DET", "podnik"},
                              {"frmPREV_DET", "prevadzka"}, {"frmROZH_DET", "rozhodnutie"},
                              {"frmPODN_VYH", "filter"},    {"frmTLAC_UPR", "navrh"},
                              {"frmLOGIN", "prihlasenie"},  {"frmNEZNAME", ""}};
    for (const Pripad& p : pripady) {
        auto* okno = new platform::ui::Form(QString::fromLatin1(p.okno));
        auto* box = new QLineEdit(okno);
        okno->show();
        QTest::keyClick(box, Qt::Key_F1);
        ASSERT_EQ(env.messages.helpTopics.size(), env.messages.helpShown.size());
        EXPECT_EQ(env.messages.helpTopics.value(env.messages.helpTopics.size() - 1),
                  QString::fromLatin1(p.strana))
            << p.okno;
        EXPECT_TRUE(box->text().isEmpty());
        okno->unload();
    }
    EXPECT_EQ(env.messages.helpShown.size(), std::size(pripady));
    EXPECT_FALSE(env.messages.helpShown.first().isEmpty());

    // A dialog without a page of its own (the print preview) shows its owner's page.
    auto* zostavy = new platform::ui::Form(QStringLiteral("frmTLAC"));
    QDialog nahlad(zostavy);
    nahlad.show();
    QTest::keyClick(&nahlad, Qt::Key_F1);
    EXPECT_EQ(env.messages.helpTopics.last(), QStringLiteral("zostavy"));
    zostavy->unload();
}
