/*
 * Shows the login window and takes the user from the typed name to the main window. OK runs
 * prihlas, which finds and opens the register, checks it, updates it, verifies the user and loads
 * the settings, in that order, because each step relies on the one before. The open connection is
 * left in the global ConnGlob for the rest of the program. The same window serves the first login
 * and a change of user; an existing main window tells the two apart. A refusal in prihlas shows
 * its message and ends the program.
 */
#include "core/startup/frmLOGIN.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/catalogue/Katalog.h"
#include "core/catalogue/Odvodene.h"
#include "core/catalogue/VerziaSchemy.h"
#include "core/mainwindow/HlavneOkno.h"
#include "core/progress/Praca.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "core/startup/Prihlasenie.h"
#include "core/startup/Start.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"

using platform::AppError;
using platform::db::Connection;
using platform::db::Provider;
using namespace platform::ui;

namespace {

const QString kSekciaDb = QStringLiteral("DATABAZA");
const QString kNeopravneny = QStringLiteral("Neoprávnený prístup do databázy!");

// The banner across the top of the window.
QPixmap obrazok(int width, int height) {
    QPixmap pixmap(width, height);
    // A new pixmap holds undefined pixels, so the gradient has to cover all of it before the texts
    // are drawn.
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    gradient.setColorAt(1, QColor(0x5b, 0x9b, 0xd5));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(22);
    font.setBold(true);
    painter.setFont(font);
    // The left edge is moved in by 16 pixels, and the name is centred vertically in the rest.
    painter.drawText(pixmap.rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Ozar"));
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    // Negative offsets pull the right edge in by 12 pixels and the bottom up by 8, which keeps the
    // small text off the corner.
    painter.drawText(pixmap.rect().adjusted(0, 0, -12, -8), Qt::AlignBottom | Qt::AlignRight,
                     QStringLiteral("Evidencia podnikateľských subjektov"));
    return pixmap;
}

// prihlas returns false right after each call, so no later step of the login runs while the
// program is ending.
void koniec() {
    Application::endProgram();
}

}  // namespace

frmLOGIN::frmLOGIN(QWidget* parent) : Form(QStringLiteral("frmLOGIN"), parent) {
    setWindowTitle(QStringLiteral("Ozar"));
    setFixedDialog();
    setCenteredOnScreen(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgObrazok"));
    picture->setPixmap(obrazok(360, 80));

    auto* frame = new QGroupBox(this);
    auto* form = new QFormLayout(frame);
    txtMeno = makeLineEdit(frame, QStringLiteral("txtMeno"));
    txtHeslo = makeLineEdit(frame, QStringLiteral("txtHeslo"), 0, true);
    chkVybrat = new QCheckBox(QStringLiteral("Zvoliť databázu"), frame);
    chkVybrat->setObjectName(QStringLiteral("chkVybrat"));
    form->addRow(QStringLiteral("Meno:"), txtMeno);
    form->addRow(QStringLiteral("Heslo:"), txtHeslo);
    form->addRow(QString(), chkVybrat);

    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(frame);
    layout->addLayout(buttonRow({cmdOK, cmdZrusit}));
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmLOGIN::cmdOK_Click);
    connect(cmdZrusit, &QPushButton::clicked, this, &frmLOGIN::cmdZrusit_Click);
}

// Offers the last remembered name. Over empties it when the register has no accounts, and the box
// is then blank.
bool frmLOGIN::onLoad() {
    const QString ini = SuborINI();
    txtMeno->setText(CitajINI(QStringLiteral("LOGIN"), QStringLiteral("MENO"), ini));
    // A server register is named by its connection string: there is no file to choose.
    chkVybrat->setEnabled(platform::db::providerFromName(CitajINI(
                              kSekciaDb, QStringLiteral("PROVIDER"), ini)) == Provider::SQLite);
    return true;
}

// The focus goes to the first box still to be filled: the password when a name was remembered,
// otherwise the name. onLoad has set the name by the time the window shows.
void frmLOGIN::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (!txtMeno->text().isEmpty())
        txtHeslo->setFocus();
    else
        txtMeno->setFocus();
}

void frmLOGIN::cmdZrusit_Click() {
    close();
}

void frmLOGIN::onUnload() {
    // Closing the window before any login ends the program; at a change of user the previous
    // login stays.
    if (!prihlasenieOk_ && !HlavneOkno::Aktualne()) koniec();
}

// Runs the login and turns a database error into a message and the end of the program. When
// prihlas returns false it has already told the user what was needed, so nothing is added here.
void frmLOGIN::cmdOK_Click() {
    try {
        if (!prihlas()) return;
    } catch (const AppError& e) {
        // A missing table gets no detailed report, only the closing message below; other errors
        // are reported with their number, description and source first.
        if (e.number() != platform::db::DB_E_NOTABLE)
            HlasenieChyby(QStringLiteral("STANDARD"), QStringLiteral("10-1"), e.number(),
                          e.description(), e.source());
        msgBox(QStringLiteral("Aplikácia bude ukončená!"), MsgIcon::Critical);
        koniec();
    }
}

namespace {

// What a long step on the login's worker tells its progress window; a cancel ends it there.
auto priebehPrace(Praca::Kontext& k) {
    // The returned function holds a reference to k, so it may be used only inside the worker
    // function that was given k.
    return [&k](qint64 hotovo, qint64 celkom, const QString& text = QString()) {
        k.priebeh(static_cast<int>(hotovo), static_cast<int>(celkom), text);
        k.skontroluj();
    };
}

}  // namespace

// Brings the schema and the derived data up to date. False comes only from an unfinished schema
// update, which stops the login; the later steps never refuse it.
bool frmLOGIN::AktualizujDatabazu() {
    // Any difference counts, in either direction, so a register newer than the program also goes
    // through Aktualizuj.
    if (verzia_schemy::Verzia(*ConnGlob) != verzia_schemy::kAktualna) {
        // The steps can take a while on a large register (its search indexes are made anew):
        // on a connection and a thread of their own, behind the progress window. A newer
        // register is refused there.
        Praca praca;
        if (!SPriebehom(praca, this, QStringLiteral("Úprava databázy"), [](Praca::Kontext& k) {
                const auto priebeh = priebehPrace(k);
                verzia_schemy::Aktualizuj(k.spojenie(),
                                          [&](int hotovo, int celkom, const QString& text) {
                                              priebeh(hotovo, celkom, text);
                                          });
            }))
            return false;
    }
    // Runs after the schema update, on the login's own connection. The names are kept in a member
    // because prihlas needs them later to explain a refusal.
    kolizneMena_ = verzia_schemy::DoplnMena(*ConnGlob);
    if (!kolizneMena_.isEmpty())
        ZapisChybu(QStringLiteral("10-2"), QString::number(platform::db::DB_E_INTEGRITYVIOLATION),
                   prihlasenie::KolizneMenaText(kolizneMena_), QStringLiteral("Ozar"));
    // Rows written by other tools wait for their derived rows: many of them are written here,
    // behind the progress window, rather than before a list. A cancel leaves the rest for the
    // next login; the lists show every row meanwhile.
    Praca praca;
    // The result is ignored on purpose of the order here: lists work without the remaining rows,
    // so a cancel must not stop the login.
    SPriebehom(praca, this, QStringLiteral("Príprava zoznamov"), [](Praca::Kontext& k) {
        // With nothing waiting the worker ends at once.
        if (odvodene::Cakajuce(k.spojenie()) == 0) return;
        const auto priebeh = priebehPrace(k);
        odvodene::DoplnitVsetky(k.spojenie(), [&](qint64 hotovo, qint64 celkom) {
            priebeh(hotovo, celkom, QStringLiteral("Záznamy zapísané mimo programu Ozar"));
        });
    });
    return true;
}

// Carries out one login attempt; true means that the main window has been opened. Each false
// follows a call that ends the program, so a refused login is not repeated in this window.
bool frmLOGIN::prihlas() {
    const QString ini = SuborINI();
    const prihlasenie::Databaza databaza = prihlasenie::DatabazaZIni(ini);
    DBProvider = databaza.provider;
    CestaDB = databaza.cesta;

    const auto volba = prihlasenie::TrebaVolit(databaza, chkVybrat->isChecked());
    // Only warns; the same value also passes the next test, so the file dialog follows.
    if (volba == prihlasenie::VolbaSuboru::NeexistujuciSubor)
        msgBox(QStringLiteral("Databáza v zvolenom adresári neexistuje!\n"
                              "         Zvoľte databázu aplikácie"),
               MsgIcon::Exclamation);
    if (volba != prihlasenie::VolbaSuboru::Netreba) {
        const QString subor = MessageService::instance().openDatabase(
            this, QStringLiteral("Databáza aplikácie"),
            CestaDB.isEmpty() ? QDir::homePath() : QFileInfo(CestaDB).absolutePath(),
            QStringLiteral("Databázy Ozar (*.db);;Všetky typy súborov (*)"));
        Application::yield();
        // Closing the dialog without a file ends the program, as there is no register to log in
        // to.
        if (subor.isEmpty()) {
            koniec();
            return false;
        }
        CestaDB = subor;
        prihlasenie::UlozCestu(ini, CestaDB);
    }

    // A change of user gives up the previous connection first.
    if (HlavneOkno::Aktualne()) ConnGlob.reset();
    ConnGlob = Connection::open(platform::db::providerFromName(DBProvider), CestaDB);

    // Comes before AktualizujDatabazu, which writes to the register, so that a database of some
    // other program is refused unchanged.
    if (!KontrolaDatabazy()) {
        msgBox(QStringLiteral("Zvolená databáza nie je určená pre aplikáciu Ozar!"),
               MsgIcon::Critical);
        koniec();
        return false;
    }
    VarujCitatelnuDatabazu();

    if (!AktualizujDatabazu()) {
        msgBox(QStringLiteral("Úprava databázy na verziu tohto programu bola zrušená, databáza "
                              "zostala nezmenená."),
               MsgIcon::Exclamation);
        koniec();
        return false;
    }

    // Over needs the open, updated register. Of its three results only Prihlaseny goes on below
    // the switch.
    switch (prihlasenie::Over(*ConnGlob, txtMeno->text(), txtHeslo->text(), ini)) {
        case prihlasenie::Vysledok::Prihlaseny:
            break;
        case prihlasenie::Vysledok::Neopravneny:
            // A name that a tool wrote twice: the clerk learns why, and who can mend it.
            msgBox(prihlasenie::JeKolizneMeno(kolizneMena_, txtMeno->text())
                       ? prihlasenie::KolizneMenaText(kolizneMena_)
                       : kNeopravneny,
                   MsgIcon::Critical);
            koniec();
            return false;
        case prihlasenie::Vysledok::ZmenenePrava:
            msgBox(QStringLiteral("Zmenené prístupové práva!"), MsgIcon::Critical);
            koniec();
            return false;
    }

    // Read only for an accepted user, and before the main window opens, so that it starts with the
    // current settings.
    NacitajNastavenia();

    // Set before unload, because onUnload reads it to decide whether the program ends.
    prihlasenieOk_ = true;
    unload();

    OtvorHlavneOkno();
    return true;
}
