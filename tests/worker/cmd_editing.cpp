// A workstation driving the detail windows through their controls, one command a line on stdin:
//   open KIND MODE ID   KIND podn, prev or rozh; MODE new, edit or view; ID of the row (0 for
//                       new)
//   parent PODN PREV    sets the ids of the parents (AktIDPODN, AktIDPREV)
//   set NAME TEXT       types TEXT into the control NAME of the open window
//   get NAME            prints "VAL TEXT"
//   click NAME          clicks the button NAME
//   choose GRID ID      chooses the row of the grid GRID whose id column (4) holds ID
//   yes                 answers the next question Yes (unscripted questions are answered No)
//   id                  prints "ID <the id global of the open window>"
//   close               closes the window by its close box
//   koniec              ends the program as the menu command "Koniec" does
//   pause MS            the pause between two attempts at a held table lock
// Every message box prints "MSG TEXT" (lines joined by "|"), the opener's call back
// "CALLBACK Aktualizuj" or "CALLBACK PovolForm"; every command ends with "OK". The first time a
// save finds the table lock held, the workstation prints "WAITING" as soon as it shows its first
// attempt, while the save still waits.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextStream>
#include <functional>
#include <map>
#include <memory>

#include "Worker.h"
#include "core/services/Globals.h"
#include "editing/Registracia.h"
#include "editing/decision/frmROZH_DET.h"
#include "editing/entity/frmPODN_DET.h"
#include "editing/establishment/frmPREV_DET.h"
#include "editing/protocol/DetailneOkno.h"
#include "platform/db/AppError.h"
#include "platform/ui/Application.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskBox.h"
#include "platform/ui/ScriptedMessageService.h"

namespace {

using platform::db::Connection;
using platform::db::providerFromName;

// The opener of the windows this workstation opens: a bare window with a grid.
class Otvarac : public platform::ui::Form, public editing::Otvarac {
public:
    Otvarac() : Form(QStringLiteral("frmOTVARAC")) { mriezka_ = new QWidget(this); }
    QWidget* OknoOtvaraca() override { return this; }
    QWidget* MriezkaOtvaraca() override { return mriezka_; }
    void TlacidlaOtvaraca(int) override {}
    void Aktualizuj() override { worker::say(QStringLiteral("CALLBACK Aktualizuj")); }
    void PovolForm() override { worker::say(QStringLiteral("CALLBACK PovolForm")); }

private:
    QWidget* mriezka_;
};

struct Druh {
    QString zamok;
    qint32* id;
    std::function<editing::DetailneOkno*(QWidget*)> vytvor;
};

std::map<QString, Druh>& druhy() {
    static std::map<QString, Druh> mapa = {
        {QStringLiteral("podn"),
         {QStringLiteral("PODN"), &AktIDPODN,
          [](QWidget* rodic) { return new frmPODN_DET(rodic); }}},
        {QStringLiteral("prev"),
         {QStringLiteral("PREV"), &AktIDPREV,
          [](QWidget* rodic) { return new frmPREV_DET(rodic); }}},
        {QStringLiteral("rozh"),
         {QStringLiteral("ROZH"), &AktIDROZH,
          [](QWidget* rodic) { return new frmROZH_DET(rodic); }}},
    };
    return mapa;
}

class Spravy : public platform::ui::ScriptedMessageService {
public:
    platform::ui::MsgResult message(const QString& text, platform::ui::MsgIcon icon,
                                    platform::ui::MsgButtons buttons) override {
        QString riadok = text;
        riadok.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
        worker::say(QStringLiteral("MSG ") + riadok);
        return ScriptedMessageService::message(text, icon, buttons);
    }
};

// The save loop blocks this thread while it waits for the table lock, but repaints its attempt
// label at each attempt: the first such paint tells the test that this workstation now waits.
class HlasCakania : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (!ohlasene_ && udalost->type() == QEvent::Paint) {
            const auto* lbl = qobject_cast<QLabel*>(objekt);
            if (lbl && lbl->text().startsWith(QLatin1String("Pokus"))) {
                ohlasene_ = true;
                worker::say(QStringLiteral("WAITING"));
            }
        }
        return false;
    }

private:
    bool ohlasene_ = false;
};

void Spracuj() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString Text(QWidget* w) {
    if (auto* m = qobject_cast<platform::ui::MaskBox*>(w)) return m->maskedText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentData().toString();
    return {};
}

void Nastav(QWidget* w, const QString& text) {
    if (auto* m = qobject_cast<platform::ui::MaskBox*>(w))
        m->setMaskedText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(text == QLatin1String("1"));
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(combo->findData(text));
}

int Relacia(const QStringList& args) {
    if (args.size() != 2) return 2;
    Spravy spravy;
    try {
        ConnGlob = Connection::open(providerFromName(args[0]), args[1]);
    } catch (const platform::AppError& e) {
        worker::say(QStringLiteral("ERR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    PouzPrava = QStringLiteral("Z");
    PouzCeleMeno = QStringLiteral("Pracovník");
    editing::DetailneOkno::NastavPauzuCakania(100);
    RegistrujOknaEditovania();
    platform::ui::Application::setAtEnd([] { ConnGlob.reset(); });
    // Owned here, so that the windows opened from it go with it when the command ends.
    const auto otvarac = std::make_unique<Otvarac>();
    otvarac->load();
    QPointer<editing::DetailneOkno> okno;
    Druh aktualny;
    auto* hlasCakania = new HlasCakania(otvarac.get());
    worker::say(QStringLiteral("READY"));
    QTextStream vstup(stdin);
    for (;;) {
        const QString riadok = vstup.readLine();
        if (riadok.isNull() || riadok == QLatin1String("quit")) break;
        const QString prikaz = riadok.section(u' ', 0, 0);
        const QString meno = riadok.section(u' ', 1, 1);
        const QString zvysok = riadok.section(u' ', 2);
        QWidget* prvok = okno ? okno->findChild<QWidget*>(meno) : nullptr;
        if (prikaz == QLatin1String("open")) {
            aktualny = druhy().at(meno);
            const QString rezim = zvysok.section(u' ', 0, 0);
            const qint32 id = zvysok.section(u' ', 1, 1).toInt();
            const editing::Rezim r = rezim == QLatin1String("new")    ? editing::Rezim::Novy
                                     : rezim == QLatin1String("edit") ? editing::Rezim::Uprav
                                                                      : editing::Rezim::Zobraz;
            try {
                okno = editing::OtvorDieta(*otvarac, r, id, false, aktualny.zamok, *aktualny.id,
                                           [&] { return aktualny.vytvor(otvarac.get()); });
            } catch (const platform::AppError& e) {
                worker::say(QStringLiteral("ERR %1 %2").arg(e.number()).arg(e.description()));
            }
            if (okno)
                if (auto* lbl = okno->findChild<QLabel*>(QStringLiteral("lblPokus")))
                    lbl->installEventFilter(hlasCakania);
            worker::say(okno ? QStringLiteral("OPENED") : QStringLiteral("NOTOPENED"));
        } else if (prikaz == QLatin1String("set") && prvok) {
            Nastav(prvok, zvysok);
        } else if (prikaz == QLatin1String("get") && prvok) {
            worker::say(QStringLiteral("VAL ") + Text(prvok));
        } else if (prikaz == QLatin1String("click") && prvok) {
            if (auto* b = qobject_cast<QAbstractButton*>(prvok)) b->click();
        } else if (prikaz == QLatin1String("parent")) {
            AktIDPODN = meno.toInt();
            AktIDPREV = zvysok.toInt();
        } else if (prikaz == QLatin1String("choose") && prvok) {
            if (auto* g = qobject_cast<platform::ui::FlexGrid*>(prvok))
                for (int r = 1; r < g->rows(); ++r)
                    if (g->textMatrix(r, 4) == zvysok) emit g->rowClicked(r, Qt::LeftButton);
        } else if (prikaz == QLatin1String("yes")) {
            spravy.answer(platform::ui::MsgResult::Yes);
        } else if (prikaz == QLatin1String("id") && aktualny.id) {
            worker::say(QStringLiteral("ID %1").arg(*aktualny.id));
        } else if (prikaz == QLatin1String("close") && okno) {
            okno->close();
        } else if (prikaz == QLatin1String("pause")) {
            editing::DetailneOkno::NastavPauzuCakania(meno.toInt());
        } else if (prikaz == QLatin1String("koniec")) {
            platform::ui::Application::endProgram();
        } else {
            worker::say(QStringLiteral("BAD ") + riadok);
        }
        Spracuj();
        worker::say(QStringLiteral("STATE ") + (okno && !okno->isUnloaded()
                                                    ? QStringLiteral("open")
                                                    : QStringLiteral("closed")));
        worker::say(QStringLiteral("OK"));
    }
    ConnGlob.reset();
    return 0;
}

const worker::Register kRelacia("detail", Relacia);

}  // namespace
