/*
 * Drives the account window and the own-password window through their widgets and checks three
 * things after each step: what the window shows, which message boxes came up, and what the HESLA
 * table then holds. The fixture fills the table with five accounts and logs in through the globals
 * PouzMeno and PouzPrava, which the windows read, so both must be set before a window is opened.
 * Message boxes are collected in env.messages, which also hands out scripted answers; tests clear
 * it between steps so that each step counts only its own boxes. Rows are read back through the
 * test's own connection, past the window. Every test runs once for each database engine.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/mainwindow/MenuOkna.h"
#include "core/mainwindow/frmMain.h"
#include "core/services/Globals.h"
#include "core/services/Heslo.h"
#include "core/users/Pouzivatelia.h"
#include "core/users/frmMENOaHESLO.h"
#include "core/users/frmPOUZIVATEL.h"
#include "platform/db/DbErrors.h"
#include "platform/settings/AppPaths.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/Klavesnica.h"
#include "support/WhenModal.h"
#include "support/WorkerProcess.h"

using platform::db::Provider;
using platform::ui::FormRegistry;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;
using testing_support::AppEnv;

// Has to stay in the global namespace, where QString lives: GoogleTest finds PrintTo by
// argument-dependent lookup and would not see it inside the unnamed namespace below. With it,
// failed comparisons print readable text.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The messages are compared whole, so a change of wording in the windows must be repeated here.
// This one is also expected from the worker processes, after their "BOX " prefix.
const QString kDuplicitne = QStringLiteral("Dané meno je už priradené inému používateľovi!");
const QString kZleHeslo = QStringLiteral("Nesprávne zadané heslo!");
const QString kNeopravneny = QStringLiteral("Nemáte oprávnenie spravovať používateľov!");

// Argon2 is slow on purpose; each test password is hashed once per run.
QString hash(const QString& heslo) {
    // A function static, so the hashes last from test to test and across both engines. Accounts
    // given the same password here therefore hold the identical hash string.
    static QMap<QString, QString> cache;
    auto it = cache.find(heslo);
    if (it == cache.end()) it = cache.insert(heslo, HashHesla(heslo));
    return *it;
}

// Fixture for an administrator's session. It works on db_ from the base class, and its helpers
// read and write the table directly, so that a mistake in a window cannot hide itself.
class Users : public testing_support::ConnGlobTest {
protected:
    // The base goes first because pridaj needs db_. A skip inside the base's SetUp returns only
    // from that function, so it has to be asked about here, before the table is touched.
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        PouzMeno = QStringLiteral("Admin");
        PouzPrava = QStringLiteral("S");
        // Counts in the tests start from these five rows. The spellings matter too: "eva" is in
        // lower case and "Ľubo" starts with an accented letter, so "EVA" and "ľubo" can be tried
        // as duplicates.
        pridaj("Admin", "admin1", "S", "Správca Systému");
        pridaj("Jana", "jana1", "S", "Jana Veselá");
        pridaj("eva", "eva1", "C", "Eva Malá");
        pridaj("Peter", "peter1", "Z", "Peter Veľký");
        pridaj("Ľubo", "lubo1", "C", "Ľubomír Šťastný");
    }
    void TearDown() override {
        // Most tests leave their window open, and a failed ASSERT leaves a test at once, so
        // whatever is still loaded is closed here, while the connection is still there.
        for (QWidget* w : FormRegistry::loaded())
            if (auto* form = qobject_cast<platform::ui::Form*>(w)) form->unload();
        // No event loop runs between tests, so objects waiting for deleteLater would outlive the
        // database. Sending the DeferredDelete events by hand destroys them before the base closes
        // down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConnGlobTest::TearDown();
        // These globals belong to the whole process; cleared, they cannot pass this login on to
        // the next test.
        PouzMeno.clear();
        PouzPrava.clear();
    }

    // The right is encoded together with the name, so it can be read back only under that same
    // name. A failed ASSERT returns from this helper alone, but as a fatal failure during SetUp it
    // keeps the test body from running.
    void pridaj(const char* meno, const char* heslo, const char* pravo, const char* celeMeno) {
        const QString name = QString::fromUtf8(meno);
        ASSERT_TRUE(pouzivatelia::Vytvor(
            db_->conn(),
            {name, hash(QString::fromUtf8(heslo)), ZakodujPrava(name, QString::fromLatin1(pravo)),
             QString::fromUtf8(celeMeno)}));
    }
    // Reads the table anew on each call, so a result taken before a save does not follow it. It is
    // empty when no account has the name; callers that dereference it at once rely on the row
    // being there.
    std::optional<pouzivatelia::Ucet> ucet(const QString& meno) {
        return pouzivatelia::Najdi(db_->conn(), meno);
    }
    // Counts all rows, whatever their names, so that an unwanted insert shows up even under a name
    // the test did not think of.
    int pocet() {
        return db_->conn().query(QStringLiteral("SELECT Meno FROM HESLA")).recordCount();
    }
    // Gives the whole log, or an empty text if it cannot be opened. Callers search for a code with
    // its line breaks, such as "\r\n14-3\r\n", so it matches only as a line of its own.
    QString errorLog() {
        QFile log(platform::settings::AppPaths::errorLog());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // Loads the window without showing it, so no modal loop starts and the test can go on at once.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The window is
    // left for TearDown to unload.
    frmPOUZIVATEL* otvor() {
        auto* f = new frmPOUZIVATEL();
        EXPECT_TRUE(f->load());
        return f;
    }
    // Stands for a user's choice from the list. Setting the index in code does not send activated,
    // which Qt keeps for user action, so it is emitted by hand. The name must match the list entry
    // exactly, case included.
    static void vyber(frmPOUZIVATEL* f, const QString& meno) {
        const int index = f->cboMeno->findText(meno);
        ASSERT_GE(index, 0) << meno.toStdString();
        f->cboMeno->setCurrentIndex(index);
        emit f->cboMeno->activated(index);
    }
    // Switches to new mode first and then sets all four boxes, so nothing of an earlier case is
    // left in them. Saving and the choice of a right are left to the caller.
    static void novy(frmPOUZIVATEL* f, const QString& meno, const QString& celeMeno,
                     const QString& heslo1, const QString& heslo2) {
        f->cmdNovy->click();
        f->txtMeno->setText(meno);
        f->txtCeleMeno->setText(celeMeno);
        f->txtHeslo1->setText(heslo1);
        f->txtHeslo2->setText(heslo2);
    }
    static QStringList mena(const frmPOUZIVATEL* f) {
        QStringList names;
        for (int i = 0; i < f->cboMeno->count(); ++i) names << f->cboMeno->itemText(i);
        return names;
    }

    // A member, so it exists before SetUp and until after TearDown; message boxes raised while
    // windows are being closed are still caught.
    AppEnv env;
};

// Both accounts are made in one window, one after the other, which also proves that the first save
// leaves it ready for the next. The apostrophe in "O'Brien" would break a statement put together
// from strings.
TEST_P(Users, NewAccountIsStoredAndTheWindowReturnsToEditMode) {
    auto* f = otvor();
    EXPECT_EQ(f->cboMeno->currentIndex(), -1);
    EXPECT_TRUE(f->optCitanie->isChecked());
    EXPECT_EQ(mena(f).size(), 5);

    for (const QString& meno : {QStringLiteral("Ján"), QStringLiteral("O'Brien")}) {
        SCOPED_TRACE(meno.toStdString());
        novy(f, meno, QStringLiteral("Celé ") + meno, QStringLiteral("tajné"),
             QStringLiteral("tajné"));
        EXPECT_TRUE(f->novyRezim());
        // The window was never shown, so isVisible would be false for everything; isVisibleTo
        // tells whether the box would appear once the window does.
        EXPECT_TRUE(f->txtMeno->isVisibleTo(f));
        EXPECT_FALSE(f->cboMeno->isVisibleTo(f));
        EXPECT_FALSE(f->cmdOdstranit->isEnabled());
        // Differs from the default optCitanie on purpose: the stored "Z" can then come only from
        // this choice, and the later return to optCitanie is a real reset.
        f->optZmena->setChecked(true);
        f->cmdUlozit->click();
        EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();

        const auto stored = ucet(meno);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->meno, meno);
        EXPECT_EQ(stored->celemeno, QStringLiteral("Celé ") + meno);
        EXPECT_EQ(PravoZPrav(stored->meno, stored->prava), QStringLiteral("Z"));
        EXPECT_TRUE(OverHeslo(QStringLiteral("tajné"), stored->heslo));
        // The column must hold neither the plain password nor its Zakoduj form, which is the
        // encoding used for rights; OverHeslo above shows that the stored value still accepts the
        // password.
        EXPECT_NE(stored->heslo, QStringLiteral("tajné"));
        EXPECT_NE(stored->heslo, Zakoduj(QStringLiteral("tajné")));

        EXPECT_FALSE(f->novyRezim());
        EXPECT_TRUE(f->cboMeno->isVisibleTo(f));
        EXPECT_FALSE(f->txtMeno->isVisibleTo(f));
        EXPECT_TRUE(mena(f).contains(meno));
        EXPECT_EQ(f->cboMeno->currentIndex(), -1);
        EXPECT_TRUE(f->optCitanie->isChecked());
        EXPECT_TRUE(f->cmdOdstranit->isEnabled());
        for (auto* box : {f->txtMeno, f->txtCeleMeno, f->txtHeslo1, f->txtHeslo2})
            EXPECT_TRUE(box->text().isEmpty());

        // Found again like any other name.
        vyber(f, meno);
        // After the save the boxes were empty, so this text and the right below come from choosing
        // the new name in the list.
        EXPECT_EQ(f->txtCeleMeno->text(), QStringLiteral("Celé ") + meno);
        EXPECT_TRUE(f->optZmena->isChecked());
    }
    // Five seeded accounts and the two new ones.
    EXPECT_EQ(pocet(), 7);
}

// A QLineEdit cuts longer text, in setText too, so these limits decide what can reach the table.
// The password limit has to be equal in both windows, or a password set in one could not be typed
// in the other.
TEST_P(Users, BoxesTakeWhatTheColumnsHold) {
    auto* f = otvor();
    EXPECT_EQ(f->txtMeno->maxLength(), 15);
    EXPECT_EQ(f->txtCeleMeno->maxLength(), 30);
    auto* h = new frmMENOaHESLO();
    h->load();
    EXPECT_EQ(h->txtMeno->maxLength(), 15);
    for (auto* box : {f->txtHeslo1, f->txtHeslo2, h->txtHesloP, h->txtHeslo1, h->txtHeslo2})
        EXPECT_EQ(box->maxLength(), 20) << box->objectName().toStdString();
}

// Each row has one thing wrong and the rest valid, so the message shows which check refused it.
// The same window serves all rows, which also tests that a refusal leaves it usable.
TEST_P(Users, NewAccountChecksWriteNothing) {
    struct Case {
        const char* meno;
        const char* celeMeno;
        const char* heslo1;
        const char* heslo2;
        QString sprava;
    };
    const Case cases[] = {
        {"", "Niekto", "a", "a", QStringLiteral("Nezadané meno!")},
        {"EVA", "Iná Eva", "a", "a", kDuplicitne},
        {"ľubo", "Iný Ľubo", "a", "a", kDuplicitne},  // accented letters compared without case
        {"ADMIN", "Iný", "a", "a", kDuplicitne},
        {"Nový", "Nový človek", "", "", kZleHeslo},
        {"Nový", "Nový človek", "heslo", "Heslo", kZleHeslo},
        {"Nový", "Nový človek", "heslo", "", kZleHeslo},
        {"Nový", "", "heslo", "heslo", QStringLiteral("Nezadané celé meno!")},
    };
    auto* f = otvor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meno);
        SCOPED_TRACE(c.sprava.toStdString());
        // Without this the boxes of earlier rows would add up and the count of one below would
        // fail from the second row on.
        env.messages.clear();
        novy(f, QString::fromUtf8(c.meno), QString::fromUtf8(c.celeMeno),
             QString::fromUtf8(c.heslo1), QString::fromUtf8(c.heslo2));
        f->cmdUlozit->click();
        ASSERT_EQ(env.messages.boxes.size(), 1);
        EXPECT_EQ(env.messages.boxes[0].text, c.sprava);
        EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(f->novyRezim());
        // After a wrong password the first box is selected whole, so that the next typing replaces
        // it.
        if (c.sprava == kZleHeslo) {
            EXPECT_EQ(f->txtHeslo1->selectedText(), f->txtHeslo1->text());
        }
        // Checked after every row, so a row that did write something is named by the traces above.
        EXPECT_EQ(pocet(), 5);
    }
    // The refused "EVA" must not have been taken as an edit of "eva" either: the full name is
    // still the seeded one, not "Iná Eva".
    EXPECT_EQ(ucet(QStringLiteral("eva"))->celemeno, QStringLiteral("Eva Malá"));
}

// Three saves of one account in one window; each builds on what the one before left in the boxes.
TEST_P(Users, EditKeepsOrReplacesThePassword) {
    auto* f = otvor();
    // The stored string itself is kept for comparison, so the test proves that the column was not
    // rewritten, not merely that the old password still works.
    const QString povodny = ucet(QStringLiteral("eva"))->heslo;
    vyber(f, QStringLiteral("eva"));
    EXPECT_EQ(f->txtCeleMeno->text(), QStringLiteral("Eva Malá"));
    EXPECT_TRUE(f->optCitanie->isChecked());
    EXPECT_TRUE(f->cmdOdstranit->isEnabled());

    // Both password boxes empty: the stored password stays.
    f->txtCeleMeno->setText(QStringLiteral("Eva Nová"));
    f->optZmena->setChecked(true);
    f->cmdUlozit->click();
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
    auto stored = ucet(QStringLiteral("eva"));
    EXPECT_EQ(stored->heslo, povodny);
    EXPECT_EQ(stored->celemeno, QStringLiteral("Eva Nová"));
    EXPECT_EQ(PravoZPrav(stored->meno, stored->prava), QStringLiteral("Z"));
    EXPECT_EQ(f->txtCeleMeno->text(), QStringLiteral("Eva Nová"));  // an edit keeps the boxes

    // Only the first box: refused, nothing changes.
    f->txtHeslo1->setText(QStringLiteral("nove"));
    // The right is changed along with the half-filled password. A save that wrote the right before
    // checking the password would leave "C" in the row; the "Z" checked below shows that the
    // refusal comes before any write.
    f->optCitanie->setChecked(true);
    f->cmdUlozit->click();
    EXPECT_EQ(env.messages.texts(), QStringList{kZleHeslo});
    EXPECT_EQ(ucet(QStringLiteral("eva"))->heslo, povodny);
    EXPECT_EQ(PravoZPrav(stored->meno, ucet(QStringLiteral("eva"))->prava), QStringLiteral("Z"));

    // A new password in both boxes replaces it.
    env.messages.clear();
    // Only the second box needs filling: the refused save left "nove" in the first and optCitanie
    // ticked. That is why this save also turns the right from "Z" into "C".
    f->txtHeslo2->setText(QStringLiteral("nove"));
    f->cmdUlozit->click();
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    stored = ucet(QStringLiteral("eva"));
    EXPECT_TRUE(OverHeslo(QStringLiteral("nove"), stored->heslo));
    EXPECT_FALSE(OverHeslo(QStringLiteral("eva1"), stored->heslo));
    EXPECT_EQ(PravoZPrav(stored->meno, stored->prava), QStringLiteral("C"));
}

// The value written is the right "S" bound to the name "Iny". Read under "Peter" it gives an empty
// right, so the window ticks nothing, and saving must ask for a right instead of choosing one. The
// row is changed before the window opens.
TEST_P(Users, EditChecks) {
    // A right that was scrambled under another name reads back as no right.
    db_->conn().execute(QStringLiteral("UPDATE HESLA SET Prava = ? WHERE Meno = ?"),
                        {Zakoduj(QStringLiteral("InyS")), QStringLiteral("Peter")});
    auto* f = otvor();
    // No name is chosen in the list yet; a full name alone must not be enough to save.
    f->txtCeleMeno->setText(QStringLiteral("Niekto"));
    f->cmdUlozit->click();
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Nezadané meno!")});

    env.messages.clear();
    vyber(f, QStringLiteral("Peter"));
    EXPECT_FALSE(f->optSpravca->isChecked() || f->optZmena->isChecked() ||
                 f->optCitanie->isChecked());
    f->cmdUlozit->click();
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Nenastavené prístupové práva!")});
    EXPECT_EQ(PravoZPrav(QStringLiteral("Peter"), ucet(QStringLiteral("Peter"))->prava), QString());
}

// The order of choices is part of the test: Admin disables the two lesser rights, Jana, also an
// administrator, keeps them disabled, and Peter with "Z" enables them again.
TEST_P(Users, OwnRowCanOnlyStayAdministrator) {
    auto* f = otvor();
    vyber(f, QStringLiteral("Admin"));
    EXPECT_TRUE(f->optSpravca->isChecked());
    EXPECT_FALSE(f->optZmena->isEnabled());
    EXPECT_FALSE(f->optCitanie->isEnabled());
    EXPECT_FALSE(f->cmdOdstranit->isEnabled());

    // The disabled state carries over to other administrators...
    vyber(f, QStringLiteral("Jana"));
    // Only deleting depends on whose row it is; Jana is not the user logged in, so her account can
    // be removed.
    EXPECT_TRUE(f->cmdOdstranit->isEnabled());
    EXPECT_FALSE(f->optZmena->isEnabled());
    EXPECT_FALSE(f->optCitanie->isEnabled());
    // ...until a user with a lesser right is chosen.
    vyber(f, QStringLiteral("Peter"));
    EXPECT_TRUE(f->optZmena->isChecked());
    EXPECT_TRUE(f->optZmena->isEnabled());
    EXPECT_TRUE(f->optCitanie->isEnabled());

    // His own full name and password can change; the right stays.
    vyber(f, QStringLiteral("Admin"));
    f->txtCeleMeno->setText(QStringLiteral("Hlavný správca"));
    f->txtHeslo1->setText(QStringLiteral("nove"));
    f->txtHeslo2->setText(QStringLiteral("nove"));
    f->cmdUlozit->click();
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    const auto stored = ucet(QStringLiteral("Admin"));
    EXPECT_EQ(stored->celemeno, QStringLiteral("Hlavný správca"));
    EXPECT_EQ(PravoZPrav(stored->meno, stored->prava), QStringLiteral("S"));
    EXPECT_TRUE(OverHeslo(QStringLiteral("nove"), stored->heslo));

    // Not even a direct click deletes it.
    env.messages.answer(MsgResult::Yes);
    // Qt ignores click() on a disabled button. The scripted Yes stands ready so that, if the
    // handler did run and ask, the account would really be deleted and the next check would fail.
    f->cmdOdstranit->click();
    EXPECT_TRUE(ucet(QStringLiteral("Admin")));

    // Nor does ticking a disabled option directly take his right away.
    for (QRadioButton* option : {f->optZmena, f->optCitanie}) {
        env.messages.clear();
        vyber(f, QStringLiteral("Admin"));
        // Makes sure the case is the intended one. setChecked works on a disabled button where a
        // click would not, so the save has to refuse the lower right by itself.
        ASSERT_FALSE(option->isEnabled());
        option->setChecked(true);
        f->cmdUlozit->click();
        EXPECT_EQ(env.messages.texts(),
                  QStringList{QStringLiteral("Vlastné práva správcu sa nedajú znížiť!")});
        const auto admin = ucet(QStringLiteral("Admin"));
        EXPECT_EQ(PravoZPrav(admin->meno, admin->prava), QStringLiteral("S"));
    }
}

// The boxes show what they take at the font in use, a full name of its greatest length too.
TEST_P(Users, BoxesShowTheirTextsWhole) {
    auto* f = otvor();
    // The window is really shown here, because the boxes get their final widths from the layout
    // only then.
    f->show();
    vyber(f, QStringLiteral("Admin"));
    for (const QString& text :
         {QStringLiteral("Ján Novák – správca"), QStringLiteral("Ľubomír Šťastný-Wąsowicz 12")}) {
        f->txtCeleMeno->setText(text);
        f->txtCeleMeno->setCursorPosition(text.size());
        // The text's width is measured in the box's own font, and the box must be more than 6
        // pixels wider, so the result follows the font of the machine.
        EXPECT_GT(f->txtCeleMeno->width(),
                  f->txtCeleMeno->fontMetrics().horizontalAdvance(text) + 6)
            << text.toStdString();
    }
    f->hide();
}

// A window that could not read the accounts (here: the table is gone, as after a lost
// connection) reports it and does not open.
TEST_P(Users, WindowWhoseLoadFailedDoesNotOpen) {
    // Dropped before opening, so the very first read of the list fails.
    db_->conn().execute(QStringLiteral("DROP TABLE HESLA"));
    auto token = std::make_shared<int>();
    bool otvorene = false;
    // A guard for the failing case: if the window did open, it would wait in a modal loop. The
    // callback notes that it opened and unloads it, so the test fails instead of hanging.
    testing_support::WhenModal<frmPOUZIVATEL>(
        [&](frmPOUZIVATEL* f) {
            otvorene = true;
            f->unload();
        },
        token);
    // Goes through the real opening function, since otvor expects a successful load and never
    // shows the window.
    OtvorPouzivatelov(nullptr);
    EXPECT_FALSE(otvorene);
    // The failed window must not stay registered, where a later look-up by its name would find it.
    EXPECT_EQ(FormRegistry::find(QStringLiteral("frmPOUZIVATEL")), nullptr);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Critical);
}

// Tab runs as the window reads: the name and its two buttons, the boxes, the chosen right (the
// arrows choose another), the save row; in new mode the name box stands in the list's place.
TEST_P(Users, TabFollowsTheScreen) {
    auto* f = otvor();
    // Focus moves only in an active window, so without this the list of stops would mean nothing.
    ASSERT_TRUE(testing_support::Aktivuj(f));
    vyber(f, QStringLiteral("Peter"));
    f->cboMeno->setFocus();
    // Only one of the three options is a stop, the ticked one. Peter has "Z", so it is optZmena.
    EXPECT_EQ(testing_support::ZastaveniaTab(f),
              (QStringList{"cboMeno", "cmdNovy", "cmdOdstranit", "txtCeleMeno", "txtHeslo1",
                           "txtHeslo2", "optZmena", "cmdUlozit", "cmdZrusit"}));
    f->cmdNovy->click();
    // cmdOdstranit drops out because it is disabled in new mode, which leaves txtCeleMeno as the
    // third stop.
    EXPECT_EQ(testing_support::ZastaveniaTab(f).mid(0, 3),
              (QStringList{"txtMeno", "cmdNovy", "txtCeleMeno"}));
}

// "Nový" by its letter, then the name typed at once: the name box has every letter.
TEST_P(Users, NameTypedRightAfterNovyIsWhole) {
    auto* f = otvor();
    ASSERT_TRUE(testing_support::Aktivuj(f));
    // Taken from the button's own text, so the test keeps working if the caption gets another
    // letter.
    const QChar novy = platform::ui::mnemonicOf(f->cmdNovy->text());
    ASSERT_FALSE(novy.isNull());
    // All keys are queued together, so the letters are already waiting while the window handles
    // the Alt key. If focus came to the name box late, the first of them would be lost.
    testing_support::ZaradKlavesy(testing_support::AltPismenoKlavesy(novy.toLatin1()) +
                                  testing_support::TextKlavesy(QStringLiteral("Refer")));
    // Waits for the 5 letters of "Refer" in the window found by its name.
    EXPECT_EQ(testing_support::NapisaneDoOkna(QStringLiteral("frmPOUZIVATEL"), 5),
              QStringLiteral("Refer"));
    EXPECT_TRUE(f->novyRezim());
}

// The name from MenoSpravcu is logged in with no row of its own, since the table is emptied first.
// The login is changed before otvor, because the window already limits the rights while it loads.
TEST_P(Users, BootstrapAdministratorCreatesAdministratorsOnly) {
    db_->conn().execute(QStringLiteral("DELETE FROM HESLA"));
    PouzMeno = MenoSpravcu().toUpper();  // compared without regard to case
    auto* f = otvor();
    EXPECT_EQ(f->cboMeno->count(), 0);
    EXPECT_TRUE(f->optSpravca->isChecked());
    EXPECT_FALSE(f->optZmena->isEnabled());
    EXPECT_FALSE(f->optCitanie->isEnabled());

    // Two in a row, because a save returns the window to edit mode and the limit to administrators
    // must still hold, also once the table is no longer empty.
    for (const QString& meno : {QStringLiteral("Ján"), QStringLiteral("Mária")}) {
        novy(f, meno, QStringLiteral("Celé meno"), QStringLiteral("h"), QStringLiteral("h"));
        EXPECT_TRUE(f->optSpravca->isChecked());
        EXPECT_FALSE(f->optZmena->isEnabled());
        EXPECT_FALSE(f->optCitanie->isEnabled());
        f->cmdUlozit->click();
        const auto stored = ucet(meno);
        ASSERT_TRUE(stored);
        EXPECT_EQ(PravoZPrav(stored->meno, stored->prava), QStringLiteral("S"));
    }
    EXPECT_TRUE(env.messages.boxes.isEmpty());

    // A disabled option ticked directly is refused by the save itself, for a new account and
    // for an edit.
    novy(f, QStringLiteral("Eva"), QStringLiteral("Eva"), QStringLiteral("h"), QStringLiteral("h"));
    // Sets the option in code, past its disabled state, so only the check inside the save can stop
    // it.
    f->optCitanie->setChecked(true);
    f->cmdUlozit->click();
    // The refused save stays in new mode; a fresh window is used to reach the edit path.
    f->unload();
    f = otvor();
    vyber(f, QStringLiteral("Ján"));
    f->optZmena->setChecked(true);
    f->cmdUlozit->click();
    const QString sprava =
        QStringLiteral("Správca aplikácie môže vytvoriť len používateľa s právami správcu!");
    // The boxes are not cleared between the two attempts, so the list must hold the message twice,
    // once from each path.
    EXPECT_EQ(env.messages.texts(), (QStringList{sprava, sprava}));
    EXPECT_FALSE(ucet(QStringLiteral("Eva")));
    const auto jan = ucet(QStringLiteral("Ján"));
    EXPECT_EQ(PravoZPrav(jan->meno, jan->prava), QStringLiteral("S"));
}

// Runs through both answers in one window. Either way it goes back to no chosen name and empty
// boxes.
TEST_P(Users, DeleteAsksAndRefillsTheList) {
    auto* f = otvor();
    vyber(f, QStringLiteral("eva"));
    // A password typed but not saved must not stay in the box after the question, whatever the
    // answer.
    f->txtHeslo1->setText(QStringLiteral("x"));
    f->cmdOdstranit->click();  // unscripted: No
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].text, QStringLiteral("Odstrániť používateľa?"));
    EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Question);
    EXPECT_TRUE(ucet(QStringLiteral("eva")));
    EXPECT_TRUE(f->txtCeleMeno->text().isEmpty());
    EXPECT_TRUE(f->txtHeslo1->text().isEmpty());
    EXPECT_EQ(f->cboMeno->currentIndex(), -1);
    EXPECT_EQ(mena(f).size(), 5);

    vyber(f, QStringLiteral("Peter"));
    env.messages.answer(MsgResult::Yes);
    f->cmdOdstranit->click();
    EXPECT_FALSE(ucet(QStringLiteral("Peter")));
    EXPECT_FALSE(mena(f).contains(QStringLiteral("Peter")));
    // Four of the five remain: the No removed nothing and the Yes exactly one row.
    EXPECT_EQ(pocet(), 4);
}

TEST_P(Users, AccountDeletedMeanwhileIsReported) {
    auto* f = otvor();
    // Deletes past the window, as another workstation would: the window's list still shows the
    // name. The three steps below meet the missing row while saving, deleting and choosing, and
    // each leaves its own code in the log.
    const auto zmaz = [this](const char* meno) {
        db_->conn().execute(QStringLiteral("DELETE FROM HESLA WHERE Meno = ?"),
                            {QString::fromUtf8(meno)});
    };

    vyber(f, QStringLiteral("eva"));
    zmaz("eva");
    // The name was chosen while the row still existed, so the loss comes to light only when the
    // save looks for it.
    f->txtCeleMeno->setText(QStringLiteral("Eva Nová"));
    f->cmdUlozit->click();
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.lastText().startsWith(QStringLiteral("Chyba č.:")));
    EXPECT_TRUE(env.messages.lastText().contains(QStringLiteral("odstránený")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("\r\n14-3\r\n")));
    EXPECT_FALSE(ucet(QStringLiteral("eva")));  // an edit never re-creates the row

    env.messages.clear();
    vyber(f, QStringLiteral("Peter"));
    zmaz("Peter");
    env.messages.answer(MsgResult::Yes);
    f->cmdOdstranit->click();
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.lastText().startsWith(QStringLiteral("Chyba č.:")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("\r\n14-2\r\n")));
    // The list is filled afresh: the deleted name cannot be chosen again.
    EXPECT_FALSE(mena(f).contains(QStringLiteral("Peter")));
    EXPECT_EQ(f->cboMeno->currentIndex(), -1);

    env.messages.clear();
    // Here the row goes before the choice, so it is the reading of the account into the boxes that
    // fails. The name is still in the list, which was last filled before this.
    zmaz("Jana");
    vyber(f, QStringLiteral("Jana"));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(errorLog().contains(QStringLiteral("\r\n14-1\r\n")));
    EXPECT_FALSE(mena(f).contains(QStringLiteral("Jana")));
    EXPECT_TRUE(f->txtCeleMeno->text().isEmpty());
}

TEST_P(Users, HandlersRefuseAUserWhoIsNoAdministrator) {
    auto* f = otvor();
    // The right is taken away after the window opened, so what is tested is the check each handler
    // makes when it is pressed, not one made on opening.
    PouzPrava = QStringLiteral("Z");
    novy(f, QStringLiteral("Cudzí"), QStringLiteral("Cudzí človek"), QStringLiteral("h"),
         QStringLiteral("h"));
    f->cmdUlozit->click();
    EXPECT_EQ(env.messages.texts(), QStringList{kNeopravneny});
    EXPECT_FALSE(ucet(QStringLiteral("Cudzí")));

    env.messages.clear();
    f->cmdZrusit->click();
    // Loading still succeeds without the administrator's right; a fresh window is used to try
    // editing and deleting.
    f = otvor();
    vyber(f, QStringLiteral("eva"));
    f->txtCeleMeno->setText(QStringLiteral("Zmenená"));
    f->cmdUlozit->click();
    env.messages.answer(MsgResult::Yes);
    f->cmdOdstranit->click();
    EXPECT_EQ(env.messages.texts(), (QStringList{kNeopravneny, kNeopravneny}));
    // The scripted Yes is still unused, so the refusal came before the question.
    EXPECT_EQ(env.messages.pendingAnswers(), 1);  // never asked
    EXPECT_EQ(ucet(QStringLiteral("eva"))->celemeno, QStringLiteral("Eva Malá"));
}

// Calls Vytvor directly, so no check in the window comes first. A duplicate has to come back as
// false, not as an exception, since the window shows its ordinary message for it.
TEST_P(Users, UniqueIndexDecidesADuplicateInsert) {
    // The insert alone, as when another workstation created the name after our look-up.
    const pouzivatelia::Ucet jan{QStringLiteral("JÁN"), hash(QStringLiteral("h")),
                                 Zakoduj(QStringLiteral("JÁNC")), QStringLiteral("J")};
    ASSERT_TRUE(pouzivatelia::Vytvor(db_->conn(), {QStringLiteral("Ján"), jan.heslo,
                                                   Zakoduj(QStringLiteral("JánC")), jan.celemeno}));
    EXPECT_FALSE(pouzivatelia::Vytvor(db_->conn(), jan));
    // Searched by a third spelling, "ján", so one row means that the second insert left nothing
    // behind under either name.
    EXPECT_EQ(
        db_->conn()
            .query(QStringLiteral("SELECT Meno FROM HESLA WHERE FOLDCASE(Meno) = FOLDCASE(?)"),
                   {QStringLiteral("ján")})
            .recordCount(),
        1);
}

// One case fold in the unique index and in every look-up: two names are either one account or
// two accounts that each look-up tells apart, the same on both engines.
TEST_P(Users, CaseFoldIsTheSameInTheIndexAndInEveryLookUp) {
    // The pairs mark the edges of the fold: "ß" equals "SS", a final "ς" equals "σ", and "ı"
    // equals "I", but "İ" stays apart from "i". The last field says whether the two names are one
    // account.
    const struct {
        const char16_t* prve;
        const char16_t* druhe;
        bool jedno;
    } pripady[] = {
        {u"Ján", u"jÁN", true},        {u"ΟΔΟΣ", u"οδοσ", true}, {u"Οδός", u"ΟΔΌΣ", true},
        {u"Straße", u"STRASSE", true}, {u"İva", u"iva", false},  {u"ADMİN", u"Admin", false},
        {u"Ivan", u"ıvan", true},      {u"Ǆuro", u"ǆuro", true},
    };
    for (const auto& p : pripady) {
        const QString a = QString::fromUtf16(p.prve);
        const QString b = QString::fromUtf16(p.druhe);
        SCOPED_TRACE((a + QStringLiteral(" / ") + b).toStdString());
        // Each pair starts with an empty table, so the counts of 1 or 2 come from this pair alone.
        db_->conn().execute(QStringLiteral("DELETE FROM HESLA"));
        const auto vytvor = [&](const QString& meno) {
            return pouzivatelia::Vytvor(
                db_->conn(),
                {meno, hash(QStringLiteral("h")), ZakodujPrava(meno, QStringLiteral("C")), meno});
        };
        ASSERT_TRUE(vytvor(a));
        // The insert of the second name is decided by the index; it succeeds exactly when the
        // names are different accounts.
        EXPECT_EQ(vytvor(b), !p.jedno);
        EXPECT_EQ(pocet(), p.jedno ? 1 : 2);
        // Each name finds exactly the account it names (or the one account of both).
        for (const QString& meno : {a, b}) {
            EXPECT_EQ(db_->conn()
                          .query(QStringLiteral("SELECT Meno FROM HESLA "
                                                "WHERE FOLDCASE(Meno) = FOLDCASE(?)"),
                                 {meno})
                          .recordCount(),
                      1);
            // When both are one account, the row keeps the spelling of the first insert: looking
            // up "jÁN" gives "Ján". Otherwise each name gives back itself.
            EXPECT_EQ(ucet(meno)->meno, p.jedno ? a : meno);
        }
        // Deleting one never takes the other with it.
        pouzivatelia::Odstran(db_->conn(), b);
        // For one account, deleting by the second spelling removes the row, so the first name
        // finds nothing. For two, as with "İva" and "iva", the first must still be there.
        EXPECT_EQ(ucet(a).has_value(), !p.jedno);
    }
}

// Uses real processes, because two windows in one process would take turns and could not race for
// the insert.
TEST_P(Users, TwoWorkstationsCreateTheSameNameAtOnce) {
    const QString worker = testing_support::workerProgram();
    ASSERT_FALSE(worker.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the workers' settings and data folders into this test's own directory, so they do not
    // touch those of the user who runs the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), env.path() + QStringLiteral("/data"));

    // Two spellings of one name, so the collision depends on the case fold too and not only on
    // equal text.
    const QStringList names{QStringLiteral("Ján"), QStringLiteral("JÁN")};
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString& name : names) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment);
        p->start(worker, {QStringLiteral("users-new"), platform::db::providerName(GetParam()),
                          db_->path(), name});
        processes.push_back(std::move(p));
    }
    // Both windows filled in; then both press Uložiť at once.
    for (auto& p : processes) {
        // Both workers must report READY before either gets its GO. Otherwise the difference in
        // their start-up times would decide the order and the saves might never overlap.
        ASSERT_TRUE(p->waitForStarted(10000));
        ASSERT_EQ(testing_support::nextLine(*p, 30000), QStringLiteral("READY"))
            << p->readAllStandardError().toStdString();
    }
    // QProcess only buffers a write, and no event loop runs here to send it; the second loop
    // pushes the bytes out. Both are written before any waiting, to keep the two starts close
    // together.
    for (auto& p : processes) p->write("GO\n");
    for (auto& p : processes) ASSERT_TRUE(p->waitForBytesWritten(5000));

    QStringList outputs;
    for (auto& p : processes) {
        ASSERT_TRUE(p->waitForFinished(60000));
        // The refused worker must end with 0 as well: a taken name is an ordinary outcome, not a
        // failure.
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        outputs << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }
    // One account; the other workstation got the ordinary message.
    EXPECT_EQ(
        db_->conn()
            .query(QStringLiteral("SELECT Meno FROM HESLA WHERE FOLDCASE(Meno) = FOLDCASE(?)"),
                   {QStringLiteral("ján")})
            .recordCount(),
        1);
    const QString refused = QStringLiteral("BOX ") + kDuplicitne;
    // Which of the two wins is open, so the outputs are counted and not tied to a process. The
    // whole output after READY has to match, so any additional box would fail the test.
    EXPECT_EQ(outputs.count(QStringLiteral("SAVED")), 1) << outputs.join(" | ").toStdString();
    EXPECT_EQ(outputs.count(refused), 1) << outputs.join(" | ").toStdString();
}

// Own password.

class OwnPassword : public Users {
protected:
    // Users::SetUp logs Admin in, so the login is replaced afterwards. The skip has to be asked
    // about again, because the return inside Users::SetUp ends only that function.
    void SetUp() override {
        Users::SetUp();
        if (IsSkipped()) return;
        PouzMeno = QStringLiteral("eva");
        PouzPrava = QStringLiteral("C");
    }
    // Must come after the login is set, since the window takes its name box from it.
    frmMENOaHESLO* otvorHeslo() {
        auto* f = new frmMENOaHESLO();
        EXPECT_TRUE(f->load());
        return f;
    }
};

TEST_P(OwnPassword, ChecksThenChangesAndCloses) {
    auto* f = otvorHeslo();
    EXPECT_EQ(f->txtMeno->text(), QStringLiteral("eva"));
    EXPECT_FALSE(f->txtMeno->isEnabled());
    // Every password an administrator can set fits the old-password box.
    auto* admin = otvor();
    // The administrator's window is opened only to compare its boxes. It loads under eva's login
    // too, as it is the handlers that check the right.
    for (auto* box :
         {f->txtHesloP, f->txtHeslo1, f->txtHeslo2, admin->txtHeslo1, admin->txtHeslo2}) {
        EXPECT_EQ(box->maxLength(), 20);
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    }
    admin->unload();

    const QString povodny = ucet(QStringLiteral("eva"))->heslo;
    struct Case {
        const char* stare;
        const char* nove1;
        const char* nove2;
        const char* sprava;
        // The box the window should select after the refusal: the old password's when that is
        // wrong, the first new one otherwise.
        QLineEdit* frmMENOaHESLO::*box;
    };
    // "EVA1" and "Nove" differ from the right text only in case, so passwords, unlike names, are
    // compared with case. The new ones are tried only together with a correct old one.
    const Case cases[] = {
        {"EVA1", "n", "n", "Nesprávne zadané pôvodné heslo!", &frmMENOaHESLO::txtHesloP},
        {"", "n", "n", "Nesprávne zadané pôvodné heslo!", &frmMENOaHESLO::txtHesloP},
        {"eva1", "", "", "Nesprávne zadané nové heslo!", &frmMENOaHESLO::txtHeslo1},
        {"eva1", "nove", "Nove", "Nesprávne zadané nové heslo!", &frmMENOaHESLO::txtHeslo1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stare);
        SCOPED_TRACE(c.nove2);
        env.messages.clear();
        f->txtHesloP->setText(QString::fromUtf8(c.stare));
        f->txtHeslo1->setText(QString::fromUtf8(c.nove1));
        f->txtHeslo2->setText(QString::fromUtf8(c.nove2));
        f->cmdUlozit->click();
        ASSERT_EQ(env.messages.boxes.size(), 1);
        EXPECT_EQ(env.messages.boxes[0].text, QString::fromUtf8(c.sprava));
        EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ((f->*c.box)->selectedText(), (f->*c.box)->text());
        EXPECT_FALSE(f->isUnloaded());
        EXPECT_EQ(ucet(QStringLiteral("eva"))->heslo, povodny);
    }

    env.messages.clear();
    // The accented letter and the space must survive the way from the box to the hash and back.
    f->txtHesloP->setText(QStringLiteral("eva1"));
    f->txtHeslo1->setText(QStringLiteral("nové heslo"));
    f->txtHeslo2->setText(QStringLiteral("nové heslo"));
    f->cmdUlozit->click();
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    // The window closes only after a successful save; each refusal above left it open.
    EXPECT_TRUE(f->isUnloaded());
    const QString nove = ucet(QStringLiteral("eva"))->heslo;
    EXPECT_TRUE(OverHeslo(QStringLiteral("nové heslo"), nove));
    EXPECT_FALSE(OverHeslo(QStringLiteral("eva1"), nove));
    EXPECT_EQ(PouzMeno, QStringLiteral("eva"));  // the current login goes on unchanged
}

// "Zmena hesla" from the main window's menu, then the old password typed at once: the window
// reads nothing before it shows, and still every letter reaches its first box.
TEST_P(OwnPassword, PasswordTypedRightAfterTheMenuIsWhole) {
    auto* hlavne = new frmMain();
    // The login is set between the constructor and Inicializacia, so the main window is set up for
    // eva.
    PouzMeno = QStringLiteral("eva");
    PouzPrava = QStringLiteral("C");
    hlavne->Inicializacia();
    ASSERT_TRUE(testing_support::Aktivuj(hlavne));
    QString napisane;
    auto token = std::make_shared<int>();
    // Registered before the menu is triggered, because from then on the test is held in the modal
    // loop and only this callback can read the box and close the window.
    testing_support::WhenModal<frmMENOaHESLO>(
        [&](frmMENOaHESLO* f) {
            (void)QTest::qWaitFor([&] { return f->txtHesloP->text().size() >= 7; });
            napisane = f->txtHesloP->text();
            f->unload();
        },
        token);
    // Queued, not called directly: a direct trigger would return only after the window closed, and
    // the keys could not be queued behind it. In this order they are already waiting when the
    // window appears.
    QMetaObject::invokeMethod(
        qApp, [hlavne] { hlavne->mnuServisZmenaHesla->trigger(); }, Qt::QueuedConnection);
    testing_support::ZaradKlavesy(testing_support::TextKlavesy(QStringLiteral("heslo-1")));
    // Runs the event loop that carries all this out, until the callback has stored the text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !napisane.isNull(); }));
    EXPECT_EQ(napisane, QStringLiteral("heslo-1"));
    delete hlavne;
}

TEST_P(OwnPassword, OwnAccountDeletedMeanwhileIsReported) {
    auto* f = otvorHeslo();
    db_->conn().execute(QStringLiteral("DELETE FROM HESLA WHERE Meno = ?"),
                        {QStringLiteral("eva")});
    f->txtHesloP->setText(QStringLiteral("eva1"));
    f->txtHeslo1->setText(QStringLiteral("n"));
    f->txtHeslo2->setText(QStringLiteral("n"));
    f->cmdUlozit->click();
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.lastText().startsWith(QStringLiteral("Chyba č.:")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("\r\n11-1\r\n")));
    // The typed passwords are correct, so it is the missing row alone that keeps the window open.
    EXPECT_FALSE(f->isUnloaded());
    // Four rows are left: the save must not bring the deleted account back.
    EXPECT_EQ(pocet(), 4);
}

// Another workstation holds the account's row (PostgreSQL) or the register's write lock (SQLite)
// for longer than a save waits: the save gives up with a message that says so, the window stays
// open with what was typed, nothing is written; once the other lets go, the same save works.
TEST_P(OwnPassword, RowHeldByAnotherWorkstationEndsTheWaitWithAMessage) {
    // The wait is shortened before the windows' connection is opened anew, so the save below gives
    // up after 300 ms and the test stays quick.
    platform::db::setLockWaitMs(300);
    ConnGlob = db_->connect();
    auto* f = otvorHeslo();
    const QString povodny = ucet(QStringLiteral("eva"))->heslo;
    // A second connection plays the other workstation; its transaction stays open, and with it the
    // lock, until the rollback below.
    auto ina = db_->connect();
    ina->begin();
    // PostgreSQL can lock the single row by reading it for update. SQLite has no row locks, so an
    // update that changes no value is used to take the write lock on the whole database.
    if (GetParam() == Provider::PostgreSQL)
        ina->queryForUpdate(QStringLiteral("SELECT Meno FROM HESLA WHERE Meno = ?"),
                            {QStringLiteral("eva")});
    else
        ina->execute(QStringLiteral("UPDATE HESLA SET celemeno = celemeno WHERE Meno = ?"),
                     {QStringLiteral("eva")});

    f->txtHesloP->setText(QStringLiteral("eva1"));
    f->txtHeslo1->setText(QStringLiteral("nové"));
    f->txtHeslo2->setText(QStringLiteral("nové"));
    f->cmdUlozit->click();
    // Put back before the first ASSERT, because a failure there would leave the test and pass the
    // short wait on to later ones.
    platform::db::setLockWaitMs(10000);
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.lastText().startsWith(
        QStringLiteral("Chyba č.:%1 Údaje práve používa iná pracovná stanica, preto sa akcia "
                       "nevykonala a nič sa neuložilo.")
            .arg(platform::db::DB_E_BUSY)))
        << env.messages.lastText().toStdString();
    EXPECT_TRUE(errorLog().contains(QStringLiteral("\r\n11-1\r\n")));
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_EQ(f->txtHeslo1->text(), QStringLiteral("nové"));
    ina->rollback();
    // Read only after the other side let go; since that rolled back, any change would have come
    // from the refused save.
    EXPECT_EQ(ucet(QStringLiteral("eva"))->heslo, povodny);

    env.messages.clear();
    // Nothing is typed again: the same click must succeed with what stayed in the boxes.
    f->cmdUlozit->click();
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_TRUE(OverHeslo(QStringLiteral("nové"), ucet(QStringLiteral("eva"))->heslo));
}

// A parameterized suite runs only where it is instantiated. OwnPassword is a suite of its own and
// needs its own line; although it derives from Users, it does not repeat the tests of Users.
OZAR_ON_BOTH_ENGINES(Users);
OZAR_ON_BOTH_ENGINES(OwnPassword);

}  // namespace
