// Working a window by the keyboard alone: Alt letters, tab order from the layouts, the opening
// focus, Enter and Esc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"

using namespace platform::ui;

namespace {

QSet<QChar> letters(const char* taken) {
    QSet<QChar> set;
    for (const QChar c : QString::fromUtf8(taken)) set.insert(c);
    return set;
}

// A window whose boxes are made in another order than they stand: a read-only box, then a grid
// of two rows of two boxes, a tab with two boxes, a note of several lines and the save row.
class Okno : public Form {
public:
    Okno() : Form(QStringLiteral("frmOKNO")) {
        auto* layout = new QVBoxLayout(this);
        citanie = box("citanie");
        citanie->setReadOnly(true);
        layout->addWidget(citanie);
        auto* grid = new QGridLayout;
        for (const char* meno : {"b22", "b21", "b12", "b11"}) boxy[meno] = box(meno);
        grid->addWidget(boxy["b11"], 0, 0);
        grid->addWidget(boxy["b12"], 0, 1);
        grid->addWidget(boxy["b21"], 1, 0);
        grid->addWidget(boxy["b22"], 1, 1);
        layout->addLayout(grid);
        zalozky = new QTabWidget(this);
        auto* stranka = new QWidget;
        auto* v = new QVBoxLayout(stranka);
        for (const char* meno : {"t1", "t2"}) v->addWidget(boxy[meno] = box(meno, stranka));
        zalozky->addTab(stranka, QStringLiteral("Strana"));
        layout->addWidget(zalozky);
        poznamka = new QPlainTextEdit(this);
        poznamka->setTabChangesFocus(true);
        layout->addWidget(poznamka);
        ulozit = new QPushButton(QStringLiteral("Uložiť"), this);
        zrusit = new QPushButton(QStringLiteral("Zrušiť"), this);
        zobrazit = new QPushButton(QStringLiteral("Zobraziť"), this);
        for (QPushButton* b : {ulozit, zrusit, zobrazit}) {
            b->setAutoDefault(false);
            layout->addWidget(b);
        }
        ulozit->setDefault(true);
    }
    void setEsc(bool on) { setEscapeCloses(on); }
    void setFirst(QWidget* w) { setOpeningFocus(w); }

    QLineEdit* box(const char* meno, QWidget* rodic = nullptr) {
        auto* b = new QLineEdit(rodic ? rodic : this);
        b->setObjectName(QLatin1String(meno));
        return b;
    }
    QLineEdit* citanie;
    QMap<QString, QLineEdit*> boxy;
    QTabWidget* zalozky;
    QPlainTextEdit* poznamka;
    QPushButton* ulozit;
    QPushButton* zrusit;
    QPushButton* zobrazit;
};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        okno = new Okno();
        okno->load();
    }
    void TearDown() override {
        if (okno) okno->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Ukaz() {
        okno->showModeless(nullptr);
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    }
    QWidget* Fokus() { return okno->focusWidget(); }
    QString Tab(bool naspat = false) {
        QTest::keyClick(Fokus(), Qt::Key_Tab, naspat ? Qt::ShiftModifier : Qt::NoModifier);
        return Fokus()->objectName();
    }
    QPointer<Okno> okno;
};

}  // namespace

TEST(Mnemonics, ALetterIsPickedFromTheCaption) {
    struct Case {
        const char* caption;
        const char* taken;
        const char* result;
    };
    const Case cases[] = {
        {"Uložiť", "", "&Uložiť"},                     // the first letter
        {"Nastaviť filter", "n", "Nastaviť &filter"},  // else a later word's first letter
        {"Opraviť", "op", "Op&raviť"},                 // else any later letter
        {"Čierna hora", "", "Čierna &hora"},           // keys of every keyboard layout first
        {"ŽO OÚ", "o", "&ŽO OÚ"},                      // else an accented one
        {"ŽO OÚ", "ož", "ŽO O&Ú"},
        {"       Zrušený", "", "       &Zrušený"},   // leading blanks stay
        {"Tlač && export", "t", "Tlač && &export"},  // a plain "&" is no letter
        {"U&končiť", "k", "U&končiť"},               // a letter written in the caption stays
        {"<<", "", "<<"},                            // nothing to underline
        {"ab", "ab", "ab"},                          // no letter free
    };
    for (const Case& c : cases) {
        const QString result = withMnemonic(QString::fromUtf8(c.caption), letters(c.taken));
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.caption;
        EXPECT_EQ(plainCaption(result), plainCaption(QString::fromUtf8(c.caption))) << c.caption;
    }
    EXPECT_EQ(mnemonicOf(QStringLiteral("Op&raviť")), QLatin1Char('r'));
    EXPECT_TRUE(mnemonicOf(QStringLiteral("Tlač && export")).isNull());
}

TEST(Mnemonics, MenuItemsGetLettersUniqueWithinTheirMenu) {
    QMenu menu;
    menu.addAction(QStringLiteral("Obsah"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("O programe"));
    menu.addAction(QStringLiteral("&Koniec"));
    EXPECT_EQ(mnemonicProblems(&menu).size(), 2);
    assignMnemonics(&menu);
    EXPECT_TRUE(mnemonicProblems(&menu).isEmpty())
        << mnemonicProblems(&menu).join(u'\n').toStdString();
    EXPECT_EQ(menu.actions()[2]->text(), QStringLiteral("O &programe"));
    EXPECT_EQ(menu.actions()[3]->text(), QStringLiteral("&Koniec"));
}

// After the command buttons, the check boxes and options the clerk sets get letters, then the
// tabs, each unique in the window; a check box that only shows a state gets none. A tab's letter
// shows its page with the focus in the page's first box.
TEST(Mnemonics, ChoicesAndTabsGetLettersAfterTheButtons) {
    Form okno(QStringLiteral("frmVOLBY"));
    auto* layout = new QVBoxLayout(&okno);
    auto* hladat = new QPushButton(QStringLiteral("Vyhľadať"), &okno);
    auto* bezDiakritiky = new QCheckBox(QStringLiteral("Vyhľadávanie bez diakritiky"), &okno);
    auto* spravca = new QRadioButton(QStringLiteral("Správca"), &okno);
    auto* zruseny = new QCheckBox(QStringLiteral("Zrušený"), &okno);
    zruseny->setFocusPolicy(Qt::ClickFocus);  // shows the record's state only
    auto* zalozky = new QTabWidget(&okno);
    QLineEdit* naStrane[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* strana = new QWidget;
        naStrane[i] = new QLineEdit(strana);
        (new QVBoxLayout(strana))->addWidget(naStrane[i]);
        zalozky->addTab(strana,
                        i == 0 ? QStringLiteral("Prevádzka") : QStringLiteral("Vyjadrenia"));
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{hladat, bezDiakritiky, spravca, zruseny, zalozky})
        layout->addWidget(w);
    EXPECT_EQ(mnemonicProblems(&okno).size(), 5);

    okno.showModeless(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    EXPECT_EQ(hladat->text(), QStringLiteral("&Vyhľadať"));
    EXPECT_EQ(bezDiakritiky->text(), QStringLiteral("Vyhľadávanie &bez diakritiky"));
    EXPECT_EQ(spravca->text(), QStringLiteral("&Správca"));
    EXPECT_EQ(zruseny->text(), QStringLiteral("Zrušený"));
    EXPECT_EQ(zalozky->tabText(0), QStringLiteral("&Prevádzka"));
    EXPECT_EQ(zalozky->tabText(1), QStringLiteral("V&yjadrenia"));
    EXPECT_TRUE(mnemonicProblems(&okno).isEmpty())
        << mnemonicProblems(&okno).join(u'\n').toStdString();

    QTest::keyClick(okno.focusWidget(), Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(zalozky->currentIndex(), 1);
    EXPECT_EQ(okno.focusWidget(), naStrane[1]);
    QTest::keyClick(okno.focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(bezDiakritiky->isChecked());
    okno.unload();
}

// The first show: the tab order follows the layouts, the buttons get their letters in that order
// and the focus goes to the first box that takes typing.
TEST_F(KeyboardTest, FirstShowSetsTabOrderLettersAndFocus) {
    Ukaz();
    EXPECT_EQ(Fokus(), okno->boxy["b11"]) << "the read-only box is passed by";
    QStringList poradie{Fokus()->objectName()};
    for (int i = 0; i < 5; ++i) poradie << Tab();
    EXPECT_EQ(poradie, (QStringList{"b11", "b12", "b21", "b22", "qt_tabwidget_tabbar", "t1"}));
    EXPECT_EQ(Tab(true), QStringLiteral("qt_tabwidget_tabbar"));

    EXPECT_EQ(okno->ulozit->text(), QStringLiteral("&Uložiť"));
    EXPECT_EQ(okno->zrusit->text(), QStringLiteral("&Zrušiť"));
    EXPECT_EQ(okno->zobrazit->text(), QStringLiteral("Z&obraziť"));
    EXPECT_TRUE(mnemonicProblems(okno).isEmpty());

    // A caption changed later keeps a letter of its own in the window.
    setCaption(okno->zrusit, QStringLiteral("Ukončiť"));
    EXPECT_EQ(okno->zrusit->text(), QStringLiteral("U&končiť"));
    setCaption(okno->zrusit, QStringLiteral("Zrušiť"));
    EXPECT_EQ(okno->zrusit->text(), QStringLiteral("&Zrušiť"));

    // The letter clicks at once: what is typed next already finds the button's work done.
    QSignalSpy zrusene(okno->zrusit, &QPushButton::clicked);
    QTest::keyClick(Fokus(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(zrusene.count(), 1);
    // A disabled button's letter does nothing.
    okno->zobrazit->setEnabled(false);
    QSignalSpy zobrazene(okno->zobrazit, &QPushButton::clicked);
    QTest::keyClick(Fokus(), Qt::Key_O, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(zobrazene.count(), 0);
}

TEST_F(KeyboardTest, WithoutAnEditableBoxTheFirstButtonOrTheChosenControlGetsTheFocus) {
    for (QLineEdit* b : okno->findChildren<QLineEdit*>()) b->setReadOnly(true);
    okno->poznamka->setReadOnly(true);
    Ukaz();
    EXPECT_EQ(Fokus(), okno->ulozit);
    okno->unload();

    okno = new Okno();
    okno->setFirst(okno->boxy["b22"]);
    Ukaz();
    EXPECT_EQ(Fokus(), okno->boxy["b22"]);
}

// Enter presses the focused button, else the default one; a box of several lines keeps its
// Enter; Esc closes unless the window says no.
TEST_F(KeyboardTest, EnterAndEscape) {
    Ukaz();
    QSignalSpy ulozene(okno->ulozit, &QPushButton::clicked);
    QSignalSpy zrusene(okno->zrusit, &QPushButton::clicked);
    QTest::keyClick(okno->boxy["b12"], Qt::Key_Return);
    EXPECT_EQ(ulozene.count(), 1);
    okno->zrusit->setFocus();
    QTest::keyClick(okno->zrusit, Qt::Key_Enter);
    EXPECT_EQ(zrusene.count(), 1);
    EXPECT_EQ(ulozene.count(), 1);
    okno->poznamka->setFocus();
    QTest::keyClick(okno->poznamka, Qt::Key_Return);
    EXPECT_EQ(okno->poznamka->toPlainText(), QStringLiteral("\n"));
    okno->ulozit->setEnabled(false);  // a user who may not save
    QTest::keyClick(okno->boxy["b12"], Qt::Key_Return);
    EXPECT_EQ(ulozene.count(), 1);

    okno->setEsc(false);
    QTest::keyClick(okno->boxy["b12"], Qt::Key_Escape);
    EXPECT_FALSE(okno->isUnloaded());
    okno->setEsc(true);
    QTest::keyClick(okno->boxy["b12"], Qt::Key_Escape);
    EXPECT_TRUE(okno->isUnloaded());
}

TEST(LayoutOrder, FirstFocusOfAPageAndItsBoxesInOrder) {
    Okno okno;
    QWidget* stranka = okno.zalozky->widget(0);
    QStringList mena;
    for (QWidget* w : layoutOrder(stranka)) mena << w->objectName();
    EXPECT_EQ(mena, (QStringList{"t1", "t2"}));
    okno.show();
    EXPECT_EQ(firstFocus(stranka), okno.boxy["t1"]);
    okno.boxy["t1"]->setFocusPolicy(Qt::NoFocus);  // locked
    EXPECT_EQ(firstFocus(stranka), okno.boxy["t2"]);
    okno.unload();
}
