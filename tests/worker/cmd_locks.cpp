// Workstations racing for record and table locks.
#include <QDateTime>
#include <QTextStream>
#include <chrono>
#include <thread>

#include "Worker.h"
#include "core/locks/Zamky.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"

namespace {

using platform::db::Connection;
using platform::db::providerFromName;

// The connection goes before QApplication does: a connection left to the static destructors
// outlives the SQL driver.
struct Spojenie {
    Spojenie(const QString& provider, const QString& cesta) {
        ConnGlob = Connection::open(providerFromName(provider), cesta);
    }
    ~Spojenie() { ConnGlob.reset(); }
};

// locks-race PROVIDER PATH MODE ROUNDS STEP_MS
// Connects, prints READY, reads the common start time (ms since the epoch) from stdin, then
// takes one lock per round at start + round * step and prints "ROUND RESULT". MODE: "zaznam"
// (record lock PODN/1000+round), "tabulka-nova" (table lock N<round>, no SEMAFT row yet),
// "tabulka" (table lock E<round>, its row created unlocked beforehand).
int Preteky(const QStringList& args) {
    if (args.size() != 5) return 2;
    try {
        Spojenie spojenie(args[0], args[1]);
        const QString rezim = args[2];
        const int kola = args[3].toInt();
        const int krok = args[4].toInt();
        worker::say(QStringLiteral("READY"));
        QTextStream vstup(stdin);
        const qint64 start = vstup.readLine().toLongLong();
        for (int kolo = 0; kolo < kola; ++kolo) {
            const auto cas = std::chrono::system_clock::time_point(
                std::chrono::milliseconds(start + qint64(kolo) * krok));
            // Sleep close to the moment, then spin, so that all processes strike together.
            std::this_thread::sleep_until(cas - std::chrono::milliseconds(2));
            while (std::chrono::system_clock::now() < cas) {
            }
            bool vysledok = false;
            if (rezim == QLatin1String("zaznam"))
                vysledok = ZamkniZaznam(QStringLiteral("PODN"), 1000 + kolo, true);
            else if (rezim == QLatin1String("tabulka-nova"))
                vysledok = ZamkniTabulku(QStringLiteral("N%1").arg(kolo), true);
            else
                vysledok = ZamkniTabulku(QStringLiteral("E%1").arg(kolo), true);
            worker::say(QStringLiteral("%1 %2").arg(kolo).arg(vysledok ? 1 : 0));
        }
    } catch (const platform::AppError& e) {
        worker::say(QStringLiteral("ERR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

// locks-hold PROVIDER PATH: takes the record lock PODN/17 and the table lock PREV, prints HELD
// and waits to be killed, as a workstation that fails while it edits.
int Drz(const QStringList& args) {
    if (args.size() != 2) return 2;
    try {
        ConnGlob = Connection::open(providerFromName(args[0]), args[1]);
        const bool zaznam = ZamkniZaznam(QStringLiteral("PODN"), 17, true);
        const bool tabulka = ZamkniTabulku(QStringLiteral("PREV"), true);
        worker::say(zaznam && tabulka ? QStringLiteral("HELD") : QStringLiteral("REFUSED"));
    } catch (const platform::AppError& e) {
        worker::say(QStringLiteral("ERR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    worker::waitToBeKilled();
}

// locks-try PROVIDER PATH NAME ID: one attempt at the record lock (NAME, ID); prints "TAKEN"
// (and releases it again) or "REFUSED".
int Skus(const QStringList& args) {
    if (args.size() != 4) return 2;
    try {
        Spojenie spojenie(args[0], args[1]);
        const bool ziskany = ZamkniZaznam(args[2], args[3].toInt(), true);
        if (ziskany) ZamkniZaznam(args[2], args[3].toInt(), false);
        worker::say(ziskany ? QStringLiteral("TAKEN") : QStringLiteral("REFUSED"));
    } catch (const platform::AppError& e) {
        worker::say(QStringLiteral("ERR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

// db-read PROVIDER PATH SQL: opens the register, prints "VAL " and the first value of the
// query's first row ("NONE" without a row), and closes the register again.
int Citaj(const QStringList& args) {
    if (args.size() != 3) return 2;
    try {
        Spojenie spojenie(args[0], args[1]);
        const platform::db::Rowset rs = ConnGlob->query(args[2]);
        worker::say(rs.isEmpty() ? QStringLiteral("NONE")
                                 : QStringLiteral("VAL ") + rs.value(0, 0).toString());
    } catch (const platform::AppError& e) {
        worker::say(QStringLiteral("ERR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

// locks-save-hang PROVIDER PATH: starts a save of a new entity under the table lock PODN,
// prints LOCKED between the lock and the data, and waits there to be killed.
int UlozAVisni(const QStringList& args) {
    if (args.size() != 2) return 2;
    try {
        Spojenie spojenie(args[0], args[1]);
        UlozPodZamkom(
            QStringLiteral("PODN"), std::nullopt,
            [](platform::db::Connection&) -> bool {
                worker::say(QStringLiteral("LOCKED"));
                worker::waitToBeKilled();
            },
            [](int) { return false; });
        worker::say(QStringLiteral("REFUSED"));
    } catch (const platform::AppError& e) {
        worker::say(QStringLiteral("ERR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

const worker::Register kPreteky("locks-race", Preteky);
const worker::Register kUlozAVisni("locks-save-hang", UlozAVisni);
const worker::Register kSkus("locks-try", Skus);
const worker::Register kCitaj("db-read", Citaj);
const worker::Register kDrz("locks-hold", Drz);

}  // namespace
