#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/db/Connection.h"

class QThread;
class QTimer;
class QWidget;

// Long work off the window thread: a report's query, the layout of a long print, a PDF. One
// step runs on a thread of its own, so that the windows keep painting and answering meanwhile.
// The step reaches the register through a connection of its own, opened on its thread on the
// register of the login (Qt SQL serves a connection only on the thread that opened it), and
// closed on it when the step ends. The window thread cancels the step: the flag the step tests,
// and the connection's running statement ended at once (sqlite3_interrupt, PQcancel).
//
//     Praca praca;
//     praca.spusti([&](Praca::Kontext& k) { rows = k.spojenie().query(...); });
//     ... (the window thread waits in its event loop for skoncila())
//     praca.vysledok();  // the step's failure, rethrown here
class Praca : public QObject {
    Q_OBJECT
public:
    // Thrown by Kontext::skontroluj when the work was cancelled.
    struct Zrusena {};

    // What the step gets on its thread.
    class Kontext {
    public:
        // The step's own connection, opened on first use.
        platform::db::Connection& spojenie();
        // How far the step is: done of all (all 0: not known), with a text for the progress
        // window ("" keeps the bar bare). Cheap to call often: the window takes the latest.
        void priebeh(int hotovo, int celkom, const QString& text = QString());
        // The step has something to show (the first page of a print) and goes on.
        void pripravene();
        bool zrusene() const;
        // Throws Zrusena when the work was cancelled.
        void skontroluj() const;

    private:
        friend class Praca;
        explicit Kontext(Praca& praca) : praca_(praca) {}
        Praca& praca_;
    };
    using Krok = std::function<void(Kontext&)>;

    // The step's connection opens on the register of ConnGlob (none needed when the step opens
    // none).
    explicit Praca(QObject* parent = nullptr);
    Praca(platform::db::Provider provider, QString path, QObject* parent = nullptr);
    // Cancels the step and waits for its thread.
    ~Praca() override;

    // Starts the step; once per Praca.
    void spusti(Krok krok);
    // From the window thread: the step stops at its next test, its running statement ends now.
    // Asked again every 200 ms until the step has ended, so that a statement the step starts
    // just after the cancel ends too.
    void zrus();
    bool zrusena() const { return zrusena_.load(); }
    bool bezi() const;
    bool skoncena() const { return skoncena_; }
    bool pripravena() const { return pripravena_; }
    // After the end: rethrows the step's failure. A cancelled step has none, however it ended.
    void vysledok() const;
    // Blocks until the step's thread has ended (after zrus(), a short wait).
    void pockaj();

signals:
    void priebehZmeneny(int hotovo, int celkom, const QString& text);
    void pripravenaZmena();  // the step has called pripravene()
    void skoncila();

private:
    void dorucPriebeh();
    void zrusSpojenie();

    platform::db::Provider provider_;
    QString path_;
    QThread* vlakno_ = nullptr;
    QTimer* opakovanie_ = nullptr;
    std::atomic<bool> zrusena_{false};
    bool skoncena_ = false;
    bool pripravena_ = false;
    std::exception_ptr chyba_;

    // Shared between the two threads.
    std::mutex mutex_;
    std::shared_ptr<platform::db::QueryCanceller> canceller_;
    int hotovo_ = 0;
    int celkom_ = 0;
    QString text_;
    std::atomic<bool> priebehCaka_{false};
};

// Runs the step behind the progress window frmPriebeh (caption nadpis, owned by vlastnik): the
// window shows when the step takes longer than a moment, application-modal, so that every other
// window is inert yet repaints, and its "Zrušiť" cancels the step. Returns on the window thread
// when the step has ended, or, with azPripravena, as soon as the step calls pripravene() (the
// step then goes on; the caller waits for skoncila()). Returns false when the work was
// cancelled; rethrows the step's failure.
bool SPriebehom(Praca& praca, QWidget* vlastnik, const QString& nadpis, Praca::Krok krok,
                bool azPripravena = false);

// How long the window thread waits before it shows the progress window (ms).
inline constexpr int OneskorenieOknaPriebehu = 250;
