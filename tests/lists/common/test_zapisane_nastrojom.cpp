// Rows written by the engines' own tools (the sqlite3 shell, psql), as an administrator's repair
// or a partial restore writes them, run as separate processes: the program's lists and searches
// then hold exactly the rows that an independent reading of the register's own tables finds, in
// Slovak order, with and without a save of the program in between.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#include "core/catalogue/Odvodene.h"
#include "core/lists/Zoznamy.h"
#include "core/services/Globals.h"
#include "editing/entity/Podnik.h"
#include "lists/common/ZoznamDotaz.h"
#include "lists/filter/KriteriaFiltra.h"
#include "lists/overview/Prevadzky.h"
#include "lists/register/Subjekty.h"
#include "platform/db/Connection.h"
#include "platform/db/JetLike.h"
#include "platform/ui/PanelStatusBar.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using platform::db::Provider;
using platform::db::Rowset;

namespace {

int K(const char* box) {
    return filter::IndexKriteria(QLatin1String(box));
}

class ZapisaneNastrojom : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        program_ = QStandardPaths::findExecutable(
            GetParam() == Provider::PostgreSQL ? QStringLiteral("psql") : QStringLiteral("sqlite3"));
        ASSERT_FALSE(program_.isEmpty()) << "the engine's shell is not installed";
        auto& c = *ConnGlob;
        // The program's own rows: their derived rows are right.
        platform::db::Transaction t(c);
        const char* firmy[] = {"Chata", "Cibuľa", "Čaj", "Hrad", "Adam", "Zámok", "Beta"};
        for (int i = 0; i < 7; ++i) {
            c.execute(QStringLiteral("INSERT INTO PODN (FIRMA, OBEC, STAV, VLASTNY) VALUES (?, ?, "
                                     "'1', TRUE)"),
                      {QString::fromUtf8(firmy[i]), QStringLiteral("Obec %1").arg(i)});
            c.execute(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET, STAV, VLASTNY) "
                                     "VALUES (?, ?, ?, '1', TRUE)"),
                      {i + 1, QStringLiteral("Ulica %1").arg(7 - i),
                       i % 2 ? QStringLiteral("oprava") : QStringLiteral("predaj")});
        }
        odvodene::ObnovVsetky(c);
        t.commit();
        PocetTab = 1000;
        CelPocet = true;
    }

    // The statements run by the engine's own shell, a process of its own.
    void nastroj(const QString& sql) {
        QProcess p;
        const QStringList args =
            GetParam() == Provider::PostgreSQL
                ? QStringList{db_->path(), QStringLiteral("-q"), QStringLiteral("-v"),
                              QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"), sql}
                : QStringList{db_->path(), sql};
        p.start(program_, args);
        ASSERT_TRUE(p.waitForStarted(30000));
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    // The list as the window reads it: ids in the list's order, and the count it shows.
    QList<qint64> zoznam(const zoznamy::Dotaz& d, qint64& pocet) {
        Rowset rs;
        OtvorRS(d.telo, d.hodnoty, &bar_, rs, nullptr, d.pocet, d.prechod, d.prechodHodnoty,
                d.pocetPoCastiach, d.kluceNajprv);
        QList<qint64> ids;
        for (int r = 0; r < rs.recordCount(); ++r) ids << rs.value(r, 0).toLongLong();
        pocet = bar_.panelText(2).section(QLatin1Char(' '), -1).toLongLong();
        return ids;
    }

    // An independent reading: every row of the table, kept where the pattern accepts the
    // column's raw value (no pattern: every row), in Slovak order of the sort column, a missing
    // value first, then by id.
    QList<qint64> citaj(const QString& tabulka, const QString& id, const QString& kluc,
                        const QString& stlpec = {}, const QString& vzor = {}) {
        const Rowset rs = ConnGlob->query(
            QStringLiteral("SELECT %1, %2, %3 FROM %4")
                .arg(id, kluc, stlpec.isEmpty() ? kluc : stlpec, tabulka));
        struct R {
            qint64 id;
            QVariant kluc;
        };
        std::vector<R> riadky;
        for (int r = 0; r < rs.recordCount(); ++r)
            if (vzor.isEmpty() || (!rs.value(r, 2).isNull() &&
                                   platform::db::jetLike(rs.value(r, 2).toString(), vzor)))
                riadky.push_back({rs.value(r, 0).toLongLong(), rs.value(r, 1)});
        std::sort(riadky.begin(), riadky.end(), [](const R& a, const R& b) {
            if (a.kluc.isNull() != b.kluc.isNull()) return a.kluc.isNull();
            const int c = platform::db::compareSlovak(a.kluc.toString(), b.kluc.toString());
            return c != 0 ? c < 0 : a.id < b.id;
        });
        QList<qint64> ids;
        for (const R& r : riadky) ids << r.id;
        return ids;
    }

    // The register, the overview and a search of every searched column hold what the reading
    // finds.
    void overZoznamy(const char* krok) {
        SCOPED_TRACE(krok);
        qint64 pocet = -1;
        EXPECT_EQ(zoznam(subjekty::DotazZoznamu({}), pocet),
                  citaj(QStringLiteral("PODN"), QStringLiteral("IDPODN"), QStringLiteral("FIRMA")));
        EXPECT_EQ(pocet, ConnGlob->query(QStringLiteral("SELECT COUNT(*) FROM PODN"))
                             .value(0, 0)
                             .toLongLong());
        EXPECT_EQ(zoznam(prevadzky::DotazZoznamu({}), pocet),
                  citaj(QStringLiteral("PREV"), QStringLiteral("IDPREV"), QStringLiteral("ULICA")));
        struct Hladanie {
            const char* box;
            const char* stlpec;
            const char* text;
        };
        for (const Hladanie& h : {Hladanie{"txtPodn_1", "FIRMA", "zzyx"},
                                  Hladanie{"txtPodn_1", "FIRMA", "úplne"},
                                  Hladanie{"txtPodn_1", "FIRMA", "cha"},
                                  Hladanie{"txtPodn_11", "OBEC", "obec"},
                                  Hladanie{"txtfields_1", "ULICA", "zzyx"},
                                  Hladanie{"txtfields_1", "ULICA", "ulica"},
                                  Hladanie{"txtPodn_12", "PREDMET", "oprav"}}) {
            SCOPED_TRACE(std::string(h.box) + " " + h.text);
            filter::KriteriaFiltra k;
            k.texty[K(h.box)] = QString::fromUtf8(h.text);
            const zoznamy::Filter f = filter::VytvorFilter(k, *ConnGlob);
            const QString vzor = QLatin1Char('%') + k.texty[K(h.box)] + QLatin1Char('%');
            const bool prev = filter::kKriteria[K(h.box)].prevadzka;
            const QList<qint64> ids = zoznam(
                prev ? prevadzky::DotazZoznamu(f) : subjekty::DotazZoznamu(f), pocet);
            EXPECT_EQ(ids, prev ? citaj(QStringLiteral("PREV"), QStringLiteral("IDPREV"),
                                        QStringLiteral("ULICA"), QLatin1String(h.stlpec), vzor)
                                : citaj(QStringLiteral("PODN"), QStringLiteral("IDPODN"),
                                        QStringLiteral("FIRMA"), QLatin1String(h.stlpec), vzor));
            EXPECT_EQ(pocet, ids.size());
        }
    }

    QString program_;
    testing_support::AppEnv env_;
    platform::ui::PanelStatusBar bar_{2};
};

}  // namespace

TEST_P(ZapisaneNastrojom, ListsAndSearchesHoldEveryRowThatToolsWrote) {
    overZoznamy("as the program wrote them");

    // A name and a street changed by hand.
    nastroj(QStringLiteral("UPDATE PREV SET ULICA = 'Zzyxova 1' WHERE IDPREV = 5; "
                           "UPDATE PODN SET FIRMA = 'Zzyx' WHERE IDPODN = 2"));
    overZoznamy("changed");

    // A row deleted and put back under its id with other text; an establishment deleted.
    nastroj(QStringLiteral("DELETE FROM PODN WHERE IDPODN = 3; DELETE FROM PREV WHERE IDPREV = 6; "
                           "INSERT INTO PODN (IDPODN, FIRMA, OBEC, STAV, VLASTNY) VALUES (3, "
                           "'Úplne iná', 'Iná obec', '1', TRUE)"));
    overZoznamy("put back");

    // Rows added by hand, then a save of the program before the next list.
    nastroj(QStringLiteral(
        "INSERT INTO PODN (FIRMA, OBEC, STAV, VLASTNY) VALUES ('Chladnička Zzyx', 'Obec 9', '1', "
        "TRUE); INSERT INTO PREV (IDPODN, ULICA, PREDMET, STAV, VLASTNY) VALUES (1, 'Chmeľová', "
        "'oprava obuvi', '1', TRUE)"));
    {
        platform::db::Transaction t(*ConnGlob);
        std::array<QString, podnik::kPocetPoli> polia;
        polia[1] = QStringLiteral("Adam a syn");
        ASSERT_TRUE(podnik::Uloz(*ConnGlob, 5, polia, false, true));
        t.commit();
    }
    overZoznamy("added, then saved by the program");

    // Across a new connection (a restart) nothing is pending, nothing is lost.
    ConnGlob = db_->connect();
    EXPECT_EQ(odvodene::Cakajuce(*ConnGlob), 0);
    overZoznamy("after a restart");
}

OZAR_ON_BOTH_ENGINES(ZapisaneNastrojom);
