/*
 * Lets a test open a detail window with a stub in place of its opener, then check what the window
 * did. SetUp fills the user and current ids in the globals, and Otvor hands the stub to
 * OtvorDieta. The results show in the stub's counters and, through db(), in the rows and locks.
 * Odmietaj makes writes fail by a trigger until Neodmietaj drops it. TearDown keeps a fixed order,
 * because the windows have to go while ConnGlob is still open.
 */
#pragma once

// In-process tests of the detail windows: a stub opener, ConnGlob on a fresh register, the
// scripted message service, and a way to make the database refuse a row.
#include <QCoreApplication>
#include <QPointer>

#include "core/services/Globals.h"
#include "editing/protocol/DetailneOkno.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/Okna.h"

namespace testing_support {

// Counts the calls that come back from a detail window instead of acting on them; `tlacidla` keeps
// only the last mode passed.
class StubOtvarac : public platform::ui::Form, public editing::Otvarac {
public:
    StubOtvarac() : Form(QStringLiteral("frmOTVARAC")) { mriezka = new QWidget(this); }
    QWidget* OknoOtvaraca() override { return this; }
    QWidget* MriezkaOtvaraca() override { return mriezka; }
    void TlacidlaOtvaraca(int rezim) override { tlacidla = rezim; }
    void Aktualizuj() override { ++aktualizuj; }
    void PovolForm() override { ++povolForm; }

    QWidget* mriezka;
    int tlacidla = 0;
    int aktualizuj = 0;
    int povolForm = 0;
};

class DetailTest : public ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // A skip ends only the base SetUp, so this one has to check for it before going on.
        if (IsSkipped()) return;
        PouzPrava = QStringLiteral("Z");
        PouzCeleMeno = QStringLiteral("Jana Malá");
        AktIDPODN = AktIDPREV = AktIDROZH = 0;
        // The pause is static and outlasts the test, so TearDown sets it to 100 again.
        editing::DetailneOkno::NastavPauzuCakania(1);
        otvarac_ = new StubOtvarac();
        otvarac_->load();
    }
    void TearDown() override {
        testing_support::UvolniVsetkyOkna();
        // Objects left to deleteLater() are destroyed here, without waiting for an event loop and
        // before ConnGlob closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editing::DetailneOkno::NastavPauzuCakania(100);
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }

    platform::db::Connection& db() { return db_->conn(); }
    int Pocet(const QString& sql, const QVariantList& hodnoty = {}) {
        return db().query(sql, hodnoty).value(0, 0).toInt();
    }
    int Zamky() {
        return Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")) +
               Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT WHERE XLOCK = TRUE"));
    }
    // The cast checks nothing at run time: Okno has to be the class of the window that comes back.
    template <typename Okno>
    Okno* Otvor(editing::Rezim rezim, qint32 id, const QString& zamok, qint32& idGlobal) {
        return static_cast<Okno*>(editing::OtvorDieta(*otvarac_, rezim, id, false, zamok, idGlobal,
                                                      [this] { return new Okno(otvarac_); }));
    }
    // Writes to `tabulka` whose `stlpec` equals `hodnota` fail from now on (inserts, updates and
    // deletes of such a row).
    void Odmietaj(const QString& tabulka, const QString& stlpec, const QString& hodnota) {
        if (db_->provider() == platform::db::Provider::SQLite) {
            // A SQLite trigger takes one event, hence three triggers with the event in their
            // names.
            for (const char* udalost : {"INSERT", "UPDATE", "DELETE"}) {
                // A deleted row has no NEW. An update is judged by NEW: with 'A' refused, B to A
                // fails and A to B passes.
                const QString riadok =
                    QLatin1String(udalost) == QLatin1String("DELETE") ? "OLD" : "NEW";
                db().execute(QStringLiteral("CREATE TRIGGER odmietni_%1 BEFORE %1 ON %2 WHEN %3.%4 "
                                            "= '%5' BEGIN SELECT RAISE(ABORT, 'odmietnute'); END")
                                 .arg(QLatin1String(udalost), tabulka, riadok, stlpec, hodnota));
            }
        } else {
            // A delete is handled first and returns OLD: a BEFORE row trigger that returned NULL
            // would skip the row without an error.
            db().execute(
                QStringLiteral("CREATE FUNCTION odmietni() RETURNS trigger AS $$ BEGIN "
                               "IF TG_OP = 'DELETE' THEN "
                               "  IF OLD.%1 = '%2' THEN RAISE EXCEPTION 'odmietnute'; END IF; "
                               "  RETURN OLD; "
                               "END IF; "
                               "IF NEW.%1 = '%2' THEN RAISE EXCEPTION 'odmietnute'; END IF; "
                               "RETURN NEW; END $$ LANGUAGE plpgsql")
                    .arg(stlpec.toLower(), hodnota));
            db().execute(QStringLiteral("CREATE TRIGGER odmietni BEFORE INSERT OR UPDATE OR DELETE "
                                        "ON %1 FOR EACH ROW EXECUTE FUNCTION odmietni()")
                             .arg(tabulka));
        }
    }
    // SQLite finds a trigger by its name alone, PostgreSQL needs its table too.
    void Neodmietaj(const QString& tabulka) {
        if (db_->provider() == platform::db::Provider::SQLite) {
            for (const char* udalost : {"INSERT", "UPDATE", "DELETE"})
                db().execute(
                    QStringLiteral("DROP TRIGGER odmietni_%1").arg(QLatin1String(udalost)));
        } else {
            db().execute(QStringLiteral("DROP TRIGGER odmietni ON %1").arg(tabulka));
        }
    }

    AppEnv env_;
    QPointer<StubOtvarac> otvarac_;
};

}  // namespace testing_support
