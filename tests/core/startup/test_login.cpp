/*
 * Runs the login window against test databases and checks the messages, the end of the program,
 * the name kept in the INI file and the globals of the user logged in. SetUp creates a database
 * and points the INI at it; prihlas() fills a new window and presses OK, and the test then looks
 * at the recorded messages, the main window and ConnGlob. The Login tests run once for each
 * database engine, while the LoginFile tests use SQLite alone and cover the choice of a file and
 * the change of user. Because a login leaves process-wide state behind, zatvorOkna() resets it
 * after each test and between logins where a test needs that.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/catalogue/Odvodene.h"
#include "core/catalogue/VerziaSchemy.h"
#include "core/mainwindow/frmMain.h"
#include "core/resources/Zdroje.h"
#include "core/services/Globals.h"
#include "core/services/Heslo.h"
#include "core/services/Sluzby.h"
#include "core/startup/frmLOGIN.h"
#include "platform/ui/Form.h"
#include "support/AppEnv.h"
#include "support/TestDb.h"

using platform::db::Provider;
using platform::ui::FormRegistry;
using platform::ui::MsgIcon;
using testing_support::AppEnv;
using testing_support::TestDb;

namespace {

const QString kNeopravneny = QStringLiteral("Neoprávnený prístup do databázy!");

// Hashes the password here but stores the rights as given, so the caller has to encode them. This
// lets a test store rights that do not belong to the name.
void pridajPouzivatela(platform::db::Connection& c, const QString& meno, const QString& heslo,
                       const QString& prava, const QString& celeMeno) {
    c.execute(
        QStringLiteral("INSERT INTO HESLA (Meno, Heslo, Prava, celemeno) VALUES (?, ?, ?, ?)"),
        {meno, HashHesla(heslo), prava, celeMeno});
}

// The order matters: the windows go first and the connection after them, so that no window
// outlives the connection it works with. The user globals are emptied last, or the next login
// could pass on values left by this one.
void zatvorOkna() {
    for (QWidget* w : FormRegistry::loaded()) {
        if (auto* form = qobject_cast<platform::ui::Form*>(w)) form->unload();
    }
    delete frmMain::instance();
    ConnGlob.reset();
    PouzMeno.clear();
    PouzPrava.clear();
    PouzCeleMeno.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class LoginTest : public ::testing::Test {
protected:
    // SetUp asks this for the engine, so a derived class picks it by overriding. That works
    // because SetUp runs on the finished object, unlike a constructor.
    virtual Provider provider() const { return Provider::SQLite; }

    void SetUp() override {
        // Comes before the TestDb is created, since that needs the engine.
        OZAR_REQUIRE_ENGINE(provider());
        db = std::make_unique<TestDb>(provider());
        ini(QStringLiteral("DATABAZA"), QStringLiteral("PROVIDER"),
            platform::db::providerName(provider()));
        ini(QStringLiteral("DATABAZA"), QStringLiteral("PATH"), db->path());
        // A marker: if it is still there after a login, the login has saved no name.
        ini(QStringLiteral("LOGIN"), QStringLiteral("MENO"), QStringLiteral("predtym"));
    }
    void TearDown() override { zatvorOkna(); }

    // The overload with three arguments writes and the one with two reads. Being void, this one
    // may use ASSERT_TRUE, but a failure leaves only this function and not the test.
    void ini(const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(ZapisINI(section, key, value, SuborINI()));
    }
    QString ini(const QString& section, const QString& key) {
        return CitajINI(section, key, SuborINI());
    }

    // Types the name and password into a fresh login window and presses OK.
    frmLOGIN* prihlas(const QString& meno, const QString& heslo, bool vybrat = false) {
        auto* login = new frmLOGIN();
        login->load();
        login->txtMeno->setText(meno);
        login->txtHeslo->setText(heslo);
        login->chkVybrat->setChecked(vybrat);
        // Calls the handler directly, so no window has to be shown and no event loop has to run. A
        // dialog or message that the login opens must have its answer queued before this call.
        login->cmdOK_Click();
        return login;
    }

    void naplnHesla() {
        // The stored rights are the user name followed by one letter, encoded together; JánS gives
        // Ján the right S.
        pridajPouzivatela(db->conn(), QStringLiteral("Ján"), QStringLiteral("tajne"),
                          Zakoduj(QStringLiteral("JánS")), QStringLiteral("Ján Novák"));
        pridajPouzivatela(db->conn(), QStringLiteral("eva"), QStringLiteral("eva1"),
                          Zakoduj(QStringLiteral("evaC")), QStringLiteral("Eva Malá"));
        pridajPouzivatela(db->conn(), QStringLiteral("Ożóg"), QStringLiteral("oz"),
                          ZakodujPrava(QStringLiteral("Ożóg"), QStringLiteral("Z")),
                          QStringLiteral("Jan Ożóg"));
        // These rights are encoded for Ján, not for Ľubo. The password is right, but the name
        // inside the rights does not match, which leads to the message about changed rights.
        pridajPouzivatela(db->conn(), QStringLiteral("Ľubo"), QStringLiteral("x"),
                          Zakoduj(QStringLiteral("JánZ")), QStringLiteral("Ľubomír"));
    }

    AppEnv env;
    // Declared after env and therefore destroyed before it. It is a pointer because the engine is
    // known only once SetUp can ask provider().
    std::unique_ptr<TestDb> db;
};

class Login : public LoginTest, public ::testing::WithParamInterface<Provider> {
protected:
    Provider provider() const override { return GetParam(); }
};

struct Pripad {
    const char* nazov;
    // True runs the case with an empty HESLA table, false with the four users of naplnHesla().
    bool prazdneHesla;
    const char* meno;
    const char* heslo;
    const char* sprava;  // "" = no message
    // True when the login must end the program. The main window and the right are then not
    // checked.
    bool koniec;
    const char* menoVIni;  // LOGIN MENO afterwards
    const char* pravo;     // PouzPrava after a successful login
};

// Names match in any case and are saved as the table spells them: "JÁN" is stored as "Ján".
// Passwords are exact, so "TAJNE" fails. After a refused name or password the old name stays, but
// Ľubo, refused for his rights, is already saved. With an empty table the name Velko with an empty
// password gets in, and the saved name becomes empty even when the login fails.
const Pripad kPripady[] = {
    {"InyPadPismen", false, "JÁN", "tajne", "", false, "Ján", "S"},
    {"MaleZaciatocne", false, "ján", "tajne", "", false, "Ján", "S"},
    {"Citanie", false, "EVA", "eva1", "", false, "eva", "C"},
    {"ZnakyMimoAscii", false, "OŻÓG", "oz", "", false, "Ożóg", "Z"},
    {"ZleHeslo", false, "Ján", "TAJNE", "Neoprávnený prístup do databázy!", true, "predtym", ""},
    {"NeznameMeno", false, "nikto", "", "Neoprávnený prístup do databázy!", true, "predtym", ""},
    {"PravaInehoMena", false, "ľubo", "x", "Zmenené prístupové práva!", true, "Ľubo", ""},
    {"SpravcaPrazdne", true, "VELKO", "", "", false, "", "S"},
    {"SpravcaMaleNaPrazdne", true, "velko", "", "", false, "", "S"},
    {"SpravcaSHeslom", true, "Velko", "x", "Neoprávnený prístup do databázy!", true, "", ""},
    {"InyNaPrazdne", true, "Ján", "", "Neoprávnený prístup do databázy!", true, "", ""},
};

TEST_P(Login, FlowsAgainstAFixtureRegister) {
    for (const Pripad& p : kPripady) {
        SCOPED_TRACE(p.nazov);
        if (!p.prazdneHesla)
            naplnHesla();
        else
            db->conn().execute(QStringLiteral("DELETE FROM HESLA"));
        ini(QStringLiteral("LOGIN"), QStringLiteral("MENO"), QStringLiteral("predtym"));
        env.messages.clear();
        // All cases run inside one test, so the end counter, the messages and the saved name are
        // set back for each of them.
        env.ended = 0;

        prihlas(QString::fromUtf8(p.meno), QString::fromUtf8(p.heslo));

        const QString sprava = QString::fromUtf8(p.sprava);
        if (sprava.isEmpty()) {
            EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
        } else {
            ASSERT_EQ(env.messages.boxes.size(), 1);
            EXPECT_EQ(env.messages.boxes[0].text, sprava);
            EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Critical);
            EXPECT_EQ(env.messages.boxes[0].caption, QStringLiteral("Ozar"));
        }
        EXPECT_EQ(env.ended, p.koniec ? 1 : 0);
        EXPECT_EQ(ini(QStringLiteral("LOGIN"), QStringLiteral("MENO")),
                  QString::fromUtf8(p.menoVIni));
        if (!p.koniec) {
            // ASSERT because the checks that follow make sense only after a login that succeeded.
            ASSERT_NE(frmMain::instance(), nullptr);
            EXPECT_EQ(PouzPrava, QString::fromUtf8(p.pravo));
            EXPECT_FALSE(FormularNacitany(QStringLiteral("frmLOGIN")));
        }
        if (p.prazdneHesla && !p.koniec) {
            // With no users in the table there is no full name to read, so a fixed one is used.
            EXPECT_EQ(PouzCeleMeno, QStringLiteral("Správca"));
        }
        // Closes the login's own connection before the table is emptied. The next case can then
        // insert the same four users without meeting the old ones.
        zatvorOkna();
        db->conn().execute(QStringLiteral("DELETE FROM HESLA"));
    }
}

TEST_P(Login, MissingTableEndsTheProgram) {
    // One table missing is enough for the database to be refused. The message names the wrong
    // database and not the table, and no main window is created.
    db->conn().execute(QStringLiteral("DROP TABLE SEMAFT"));
    prihlas(QStringLiteral("Velko"), QString());
    ASSERT_EQ(env.messages.texts(),
              QStringList{QStringLiteral("Zvolená databáza nie je určená pre aplikáciu Ozar!")});
    EXPECT_EQ(env.ended, 1);
    EXPECT_EQ(frmMain::instance(), nullptr);
}

// A register of an older version is brought to this one at the login, on a connection of its
// own beside the login's, and the login goes on; an entity it held is found by the searches.
TEST_P(Login, AnOlderRegisterIsUpgradedAndTheLoginGoesOn) {
    db->conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('Štúr a syn')"));
    // Sets the stored version back, so that the login takes the register for an older one.
    db->conn().execute(QStringLiteral("UPDATE VERZIA_SCHEMY SET VERZIA = 3"));
    prihlas(QStringLiteral("Velko"), QString());
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
    EXPECT_EQ(env.ended, 0);
    ASSERT_NE(frmMain::instance(), nullptr);
    // Read through the login's own connection, so it also proves that this connection sees the
    // result of the upgrade.
    EXPECT_EQ(verzia_schemy::Verzia(*ConnGlob), verzia_schemy::kAktualna);
    // The pattern is in lower case and without accents, yet it finds "Štúr a syn": the search
    // table holds the names in a simplified form. The count of 1 also shows that the entity was
    // not entered twice.
    EXPECT_EQ(ConnGlob
                  ->query(QStringLiteral(
                      "SELECT COUNT(*) FROM PODN_HLADAJ_FIRMA WHERE FIRMA LIKE '%stur a%'"))
                  .value(0, 0)
                  .toInt(),
              1);
}

// Rows that a tool wrote wait for their derived rows: the login brings them all up to date on a
// connection of its own, behind its progress window, and a search finds them at once.
TEST_P(Login, RowsThatAToolWroteAreReadyForTheListsAfterTheLogin) {
    // One statement creates 4500 rows, from "Firma 1" to "Firma 4500".
    db->conn().execute(QStringLiteral(
        "INSERT INTO PODN (FIRMA) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 4500) SELECT 'Firma ' || CAST(i AS VARCHAR(10)) FROM n"));
    // Relies on the ids of a new table running from 1 without gaps, so row 4321 exists. It is one
    // of the later rows, which a partial update might leave out.
    db->conn().execute(QStringLiteral("UPDATE PODN SET FIRMA = 'Štúr a syn' WHERE IDPODN = 4321"));
    // Makes sure that rows really are waiting; otherwise the zero after the login would prove
    // nothing.
    ASSERT_GT(odvodene::Cakajuce(db->conn()), 4000);
    prihlas(QStringLiteral("Velko"), QString());
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
    ASSERT_NE(frmMain::instance(), nullptr);
    EXPECT_EQ(odvodene::Cakajuce(*ConnGlob), 0);
    // The rowid of the search table is the IDPODN of the entity, so the query returns 4321 itself.
    EXPECT_EQ(ConnGlob
                  ->query(QStringLiteral(
                      "SELECT rowid FROM PODN_HLADAJ_FIRMA WHERE FIRMA LIKE '%stur a%'"))
                  .value(0, 0)
                  .toInt(),
              4321);
}

// A name that a tool wrote twice in different case cannot log in, and the login says why; the
// administrator still logs in.
TEST_P(Login, ANameWrittenTwiceByAToolIsRefusedWithTheReason) {
    naplnHesla();
    for (const char* meno : {"ZUZKA", "zuzka"})
        pridajPouzivatela(db->conn(), QString::fromUtf8(meno), QStringLiteral("z"),
                          ZakodujPrava(QString::fromUtf8(meno), QStringLiteral("Z")),
                          QStringLiteral("Zuzka"));
    // Both spellings match this name when case is ignored, so the login cannot tell which row is
    // meant, even though the password fits both.
    prihlas(QStringLiteral("zuzka"), QStringLiteral("z"));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    // The message lists both spellings as they are stored, so the reason can be seen in it.
    EXPECT_TRUE(env.messages.lastText().contains(QStringLiteral("ZUZKA, zuzka")))
        << env.messages.lastText().toStdString();
    EXPECT_EQ(frmMain::instance(), nullptr);
    EXPECT_EQ(env.ended, 1);

    // Everybody else logs in.
    env.messages.boxes.clear();
    // The refused login created no main window, so nothing has to be closed before this one. The
    // end counter still holds 1 from before and is not checked again.
    prihlas(QStringLiteral("JÁN"), QStringLiteral("tajne"));
    EXPECT_TRUE(env.messages.boxes.isEmpty()) << env.messages.lastText().toStdString();
    EXPECT_NE(frmMain::instance(), nullptr);
}

TEST_P(Login, ConnectionThatFailsIsReportedAndEnds) {
    // Each engine gets a connection that is bound to fail: a server address where nothing should
    // answer, with a limit of two seconds, or a file that exists but holds no database.
    ini(QStringLiteral("DATABAZA"), QStringLiteral("PATH"),
        provider() == Provider::PostgreSQL
            ? QStringLiteral("host=127.0.0.1 port=1 dbname=nikde user=nikto connect_timeout=2")
            : env.path() + QStringLiteral("/nie-je-databaza.db"));
    if (provider() == Provider::SQLite) {
        // A file that is not a database.
        QFile subor(env.path() + QStringLiteral("/nie-je-databaza.db"));
        ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
        // The file has to exist, or the login would take it for a missing database and open the
        // file dialog. Leaving the block closes the file, so its content is written before the
        // login reads it.
        subor.write(QByteArray(4096, 'x'));
    }
    prihlas(QStringLiteral("Velko"), QString());
    // Two boxes in a fixed order: first the error of the connection, then the notice that the
    // program ends.
    ASSERT_EQ(env.messages.boxes.size(), 2) << env.messages.texts().join('|').toStdString();
    EXPECT_TRUE(env.messages.boxes[0].text.startsWith(QStringLiteral("Chyba č.:")));
    EXPECT_EQ(env.messages.boxes[1].text, QStringLiteral("Aplikácia bude ukončená!"));
    EXPECT_EQ(env.ended, 1);
}

// A server register has no file to choose: "Zvoliť databázu" is off for it.
TEST_P(Login, ChoosingADatabaseOnlyForAFile) {
    auto* login = new frmLOGIN();
    login->load();
    EXPECT_EQ(login->chkVybrat->isEnabled(), GetParam() == Provider::SQLite);
    login->unload();
}

// Creates the runs for both engines. GoogleTest runs tests written with TEST_P only where such an
// instantiation exists.
OZAR_ON_BOTH_ENGINES(Login);

// The file dialog belongs to the embedded register only.
class LoginFile : public LoginTest {};

TEST_F(LoginFile, NoIniOffersTheDialogWithoutWarningAndSavesTheChoice) {
    // Takes away the settings that SetUp has just written, as on the first start of the program.
    QFile::remove(SuborINI());
    // The answer has to wait ready, because the dialog opens inside prihlas().
    env.messages.answerFile(db->path());
    prihlas(QStringLiteral("Velko"), QString());
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    ASSERT_EQ(env.messages.fileDialogs.size(), 1);
    EXPECT_EQ(env.messages.fileDialogs[0].title, QStringLiteral("Databáza aplikácie"));
    EXPECT_TRUE(env.messages.fileDialogs[0].filter.contains(QStringLiteral("*.db")));
    // The provider is saved along with the path, so the next start finds a complete entry.
    EXPECT_EQ(ini(QStringLiteral("DATABAZA"), QStringLiteral("PROVIDER")),
              QStringLiteral("SQLite"));
    EXPECT_EQ(ini(QStringLiteral("DATABAZA"), QStringLiteral("PATH")), db->path());
    EXPECT_EQ(env.ended, 0);
    EXPECT_NE(frmMain::instance(), nullptr);
}

TEST_F(LoginFile, DeletedFileWarnsThenCancelledDialogEndsSilently) {
    // A path that is set but leads to no file gets a warning first, unlike a missing INI. No
    // answer is queued, so the dialog that follows counts as cancelled.
    ini(QStringLiteral("DATABAZA"), QStringLiteral("PATH"),
        env.path() + QStringLiteral("/zmazana.db"));
    prihlas(QStringLiteral("Velko"), QString());
    // The warning is the only box: a cancelled dialog ends the program without a further message.
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].text,
              QStringLiteral(
                  "Databáza v zvolenom adresári neexistuje!\n         Zvoľte databázu aplikácie"));
    EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(env.messages.fileDialogs.size(), 1);
    EXPECT_EQ(env.ended, 1);
    EXPECT_EQ(frmMain::instance(), nullptr);
}

TEST_F(LoginFile, TickedChoiceOpensTheDialogAndKeepsThePathEvenWhenTheLoginFails) {
    TestDb iny(Provider::SQLite);
    env.messages.answerFile(iny.path());
    // The INI already names a working database, so only the ticked box can open the dialog.
    prihlas(QStringLiteral("nikto"), QStringLiteral("x"), /*vybrat=*/true);
    EXPECT_EQ(env.messages.fileDialogs.size(), 1);
    EXPECT_EQ(env.messages.texts(), QStringList{kNeopravneny});
    // The chosen path is stored before the name and password are checked, so it stays even after a
    // refused login.
    EXPECT_EQ(ini(QStringLiteral("DATABAZA"), QStringLiteral("PATH")), iny.path());
}

TEST_F(LoginFile, MissingTableBehindAViewIsNotReportedButEnds) {
    // HESLA is a view of a table that is gone: the check of the eight names passes, the read of
    // HESLA fails with DB_E_NOTABLE, which the login does not report.
    db->conn().execute(QStringLiteral("DROP TABLE HESLA"));
    // The order builds a broken view: it is created while its table exists, and the table is
    // dropped afterwards. The name HESLA remains, but reading from it fails.
    db->conn().execute(QStringLiteral("CREATE TABLE STARE (Meno TEXT)"));
    db->conn().execute(QStringLiteral("CREATE VIEW HESLA AS SELECT * FROM STARE"));
    db->conn().execute(QStringLiteral("DROP TABLE STARE"));
    prihlas(QStringLiteral("Velko"), QString());
    // Only the closing notice appears, without the "Chyba č.:" box that other database errors get.
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Aplikácia bude ukončená!")});
    EXPECT_EQ(env.ended, 1);
}

TEST_F(LoginFile, OldJetProviderCountsAsTheEmbeddedRegister) {
    // Only the provider is replaced. The path still leads to the test database, and the login
    // opens it as SQLite.
    ini(QStringLiteral("DATABAZA"), QStringLiteral("PROVIDER"),
        QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    prihlas(QStringLiteral("Velko"), QString());
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_NE(frmMain::instance(), nullptr);
}

TEST_F(LoginFile, CancelAtChangeOfUserKeepsThePreviousLogin) {
    naplnHesla();
    prihlas(QStringLiteral("Ján"), QStringLiteral("tajne"));
    ASSERT_NE(frmMain::instance(), nullptr);
    // Kept only to compare addresses: the same object afterwards means that the connection was not
    // closed and opened again.
    platform::db::Connection* predtym = ConnGlob.get();

    // Another window is open; the change of user closes it before the modal login.
    auto* ine = new platform::ui::Form(QStringLiteral("frmINE"));
    ine->load();
    ine->showModeless(frmMain::instance());

    // Queued before the menu is triggered, because trigger() returns only after the modal login
    // has closed. The lambda then runs inside the event loop of that login.
    QTimer::singleShot(0, [] {
        auto* login = qobject_cast<frmLOGIN*>(FormRegistry::find(QStringLiteral("frmLOGIN")));
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(login->isModal());
        login->cmdZrusit->click();
    });
    frmMain::instance()->mnuServisDB->trigger();

    // Cancelling ends the program at the first login, but not here, where somebody is already
    // logged in.
    EXPECT_EQ(env.ended, 0);
    EXPECT_EQ(ConnGlob.get(), predtym);
    EXPECT_EQ(PouzMeno, QStringLiteral("Ján"));
    EXPECT_EQ(PouzPrava, QStringLiteral("S"));
    // The other window is closed before the login appears, so it is gone although the change was
    // cancelled.
    EXPECT_FALSE(FormularNacitany(QStringLiteral("frmINE")));
    EXPECT_FALSE(FormularNacitany(QStringLiteral("frmLOGIN")));
    EXPECT_TRUE(frmMain::instance()->mnuServisOdomknutie->isEnabled());
}

TEST_F(LoginFile, ChangeOfUserLogsInAnotherUserWithHisMenus) {
    naplnHesla();
    prihlas(QStringLiteral("Ján"), QStringLiteral("tajne"));
    ASSERT_NE(frmMain::instance(), nullptr);
    QTimer::singleShot(0, [] {
        auto* login = qobject_cast<frmLOGIN*>(FormRegistry::find(QStringLiteral("frmLOGIN")));
        ASSERT_NE(login, nullptr);
        login->txtMeno->setText(QStringLiteral("eva"));
        login->txtHeslo->setText(QStringLiteral("eva1"));
        // A real click this time, because the login is shown as a modal window and its success has
        // to end the waiting trigger().
        login->cmdOK->click();
    });
    frmMain::instance()->mnuServisDB->trigger();
    EXPECT_EQ(env.ended, 0);
    EXPECT_EQ(PouzMeno, QStringLiteral("eva"));
    EXPECT_EQ(PouzPrava, QStringLiteral("C"));
    // The right C leaves both service items disabled, while S has them enabled. The same main
    // window goes on, so its menus must be set again after the change of user.
    EXPECT_FALSE(frmMain::instance()->mnuServisOdomknutie->isEnabled());
    EXPECT_FALSE(frmMain::instance()->mnuServisNastavenie->isEnabled());
}

// A register that other users may read is named once per run, however often one logs in.
TEST_F(LoginFile, RegisterReadableByOthersIsWarnedOnce) {
    naplnHesla();
    // Adds the right to read for the group and for all others to the owner's own rights, which
    // brings up the warning.
    ASSERT_TRUE(QFile::setPermissions(
        db->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    prihlas(QStringLiteral("Ján"), QStringLiteral("tajne"));
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_TRUE(env.messages.boxes[0].text.startsWith(
        QStringLiteral("Databázu evidencie %1 môžu čítať aj iní používatelia").arg(db->path())))
        << env.messages.boxes[0].text.toStdString();
    EXPECT_EQ(env.messages.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(frmMain::instance(), nullptr);  // the login goes on

    // Resets the login but not the memory of the warning, which lasts for the whole run. The file
    // is still readable by others, so the silence at the second login comes from that memory.
    zatvorOkna();
    env.messages.clear();
    prihlas(QStringLiteral("Ján"), QStringLiteral("tajne"));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    EXPECT_NE(frmMain::instance(), nullptr);
}

}  // namespace

// The program's icon is built in; the desktop entry installs the same picture.
TEST(Ikona, ProgramHasAWindowIcon) {
    const QIcon ikona = IkonaAplikacie();
    ASSERT_FALSE(ikona.isNull());
    // value(0) gives an invalid size with width -1 when the icon has no sizes, so the check then
    // fails instead of reading past the end of the list.
    EXPECT_GE(ikona.availableSizes().value(0).width(), 128);
}
