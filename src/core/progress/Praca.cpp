#include "core/progress/Praca.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "core/progress/frmPriebeh.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"

namespace {

// Opened on the step's thread and closed on it.
thread_local std::unique_ptr<platform::db::Connection> spojenieVlakna;

}  // namespace

// ---- Kontext ----

platform::db::Connection& Praca::Kontext::spojenie() {
    if (!spojenieVlakna) {
        skontroluj();
        if (praca_.path_.isEmpty())
            throw platform::AppError(platform::db::DB_E_OBJECTCLOSED,
                                     QStringLiteral("Nie je otvorená žiadna databáza."));
        spojenieVlakna = platform::db::Connection::open(praca_.provider_, praca_.path_);
        {
            const std::lock_guard lock(praca_.mutex_);
            praca_.canceller_ = spojenieVlakna->canceller();
        }
        // A cancel that came while the connection opened.
        if (zrusene()) spojenieVlakna->canceller()->cancel();
    }
    return *spojenieVlakna;
}

void Praca::Kontext::priebeh(int hotovo, int celkom, const QString& text) {
    {
        const std::lock_guard lock(praca_.mutex_);
        praca_.hotovo_ = hotovo;
        praca_.celkom_ = celkom;
        praca_.text_ = text;
    }
    // One delivery waits at a time; it takes the latest values.
    if (!praca_.priebehCaka_.exchange(true))
        QMetaObject::invokeMethod(&praca_, &Praca::dorucPriebeh, Qt::QueuedConnection);
}

void Praca::Kontext::pripravene() {
    QMetaObject::invokeMethod(
        &praca_,
        [p = &praca_] {
            p->pripravena_ = true;
            emit p->pripravenaZmena();
        },
        Qt::QueuedConnection);
}

bool Praca::Kontext::zrusene() const {
    return praca_.zrusena_.load();
}

void Praca::Kontext::skontroluj() const {
    if (zrusene()) throw Zrusena{};
}

// ---- Praca ----

Praca::Praca(QObject* parent)
    : Praca(ConnGlob ? ConnGlob->provider() : platform::db::Provider::SQLite,
            ConnGlob ? ConnGlob->path() : QString(), parent) {}

Praca::Praca(platform::db::Provider provider, QString path, QObject* parent)
    : QObject(parent), provider_(provider), path_(std::move(path)) {}

Praca::~Praca() {
    if (vlakno_) {
        zrusena_ = true;
        zrusSpojenie();
        vlakno_->wait();
        delete vlakno_;
    }
}

void Praca::spusti(Krok krok) {
    if (vlakno_) return;
    vlakno_ = QThread::create([this, krok = std::move(krok)] {
        Kontext kontext(*this);
        try {
            krok(kontext);
        } catch (...) {
            chyba_ = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            canceller_.reset();
        }
        spojenieVlakna.reset();
    });
    connect(vlakno_, &QThread::finished, this, [this] {
        skoncena_ = true;
        if (opakovanie_) opakovanie_->stop();
        dorucPriebeh();
        emit skoncila();
    });
    vlakno_->start();
}

void Praca::zrus() {
    if (skoncena_) return;
    zrusena_ = true;
    zrusSpojenie();
    if (!opakovanie_) {
        opakovanie_ = new QTimer(this);
        connect(opakovanie_, &QTimer::timeout, this, &Praca::zrusSpojenie);
        opakovanie_->start(200);
    }
}

void Praca::zrusSpojenie() {
    std::shared_ptr<platform::db::QueryCanceller> canceller;
    {
        const std::lock_guard lock(mutex_);
        canceller = canceller_;
    }
    if (canceller) canceller->cancel();
}

bool Praca::bezi() const {
    return vlakno_ && !skoncena_;
}

void Praca::vysledok() const {
    if (zrusena_ || !chyba_) return;
    std::rethrow_exception(chyba_);
}

void Praca::pockaj() {
    if (vlakno_) vlakno_->wait();
}

void Praca::dorucPriebeh() {
    priebehCaka_ = false;
    int hotovo, celkom;
    QString text;
    {
        const std::lock_guard lock(mutex_);
        hotovo = hotovo_;
        celkom = celkom_;
        text = text_;
    }
    emit priebehZmeneny(hotovo, celkom, text);
}

// ---- the progress window ----

bool SPriebehom(Praca& praca, QWidget* vlastnik, const QString& nadpis, Praca::Krok krok,
                bool azPripravena) {
    QPointer<frmPriebeh> okno;
    QEventLoop slucka;
    const auto hotovo = [&] { return praca.skoncena() || (azPripravena && praca.pripravena()); };
    const auto koniec = [&] {
        if (hotovo()) slucka.quit();
    };
    QObject::connect(&praca, &Praca::skoncila, &slucka, koniec);
    QObject::connect(&praca, &Praca::pripravenaZmena, &slucka, koniec);

    // The latest progress, shown on the window as soon as it shows.
    int hotovych = 0, spolu = 0;
    QString popis;
    const auto ukazPriebeh = [&](int h, int c, const QString& text) {
        hotovych = h;
        spolu = c;
        popis = text;
        if (!okno) return;
        QProgressBar* bar = okno->prbPriebeh;
        bar->setRange(0, std::max(0, c));  // 0 of 0: the bar shows that it works
        if (c > 0) bar->setValue(std::clamp(h, 0, c));
        bar->setTextVisible(!text.isEmpty());
        bar->setFormat(text);
    };
    QObject::connect(&praca, &Praca::priebehZmeneny, &slucka, ukazPriebeh);

    // A step that ends within a moment shows no window; until the window shows, the windows
    // repaint but take no clicks or keys (they wait, as they did while the work ran here).
    QTimer ukaz;
    ukaz.setSingleShot(true);
    QObject::connect(&ukaz, &QTimer::timeout, &slucka, [&] {
        if (hotovo()) return;
        KurzorCakaj(false);  // the window says that it works; its button takes the normal pointer
        okno = new frmPriebeh(vlastnik);
        okno->setWindowTitle(nadpis);
        okno->setWindowModality(Qt::ApplicationModal);
        ukazPriebeh(hotovych, spolu, popis);
        QObject::connect(okno, &frmPriebeh::zrusenieVyziadane, &praca, [&praca, w = okno] {
            praca.zrus();
            w->cmdZrusit->setEnabled(false);  // once is enough; the step ends at once
        });
        okno->showModeless(vlastnik);
        slucka.exit(1);  // go on waiting with every event
    });
    ukaz.start(OneskorenieOknaPriebehu);

    KurzorCakaj(true);
    praca.spusti(std::move(krok));
    if (!hotovo() && slucka.exec(QEventLoop::ExcludeUserInputEvents) == 1 && !hotovo())
        slucka.exec();
    ukaz.stop();
    KurzorCakaj(false);
    if (okno) okno->unload();
    if (praca.zrusena()) {
        // The step's thread ends within a moment of the cancel; nothing of it is left running.
        praca.pockaj();
        return false;
    }
    if (praca.skoncena()) praca.vysledok();
    return true;
}
