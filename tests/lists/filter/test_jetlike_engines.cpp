// Every letter finds the same rows on both engines: the list filter as the program runs it (the
// filter builder, the list query with its prefilter, the list opener) and JETLIKE run in SQL give
// exactly the rows that the program's own JETLIKE finds scanning the texts read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/catalogue/Odvodene.h"
#include "core/lists/Vzor.h"
#include "core/lists/Zoznamy.h"
#include "core/services/Globals.h"
#include "lists/filter/KriteriaFiltra.h"
#include "lists/overview/Prevadzky.h"
#include "lists/register/Subjekty.h"
#include "platform/db/CaseFold.h"
#include "platform/db/JetLike.h"
#include "platform/db/JetLikeFoldCases.h"
#include "platform/ui/PanelStatusBar.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/QStringPrinter.h"

namespace {

using filter::KriteriaFiltra;

// A box of the filter and the column it searches.
struct Stlpec {
    const char* box;
    const char* tabulka;
    const char* id;
    const char* stlpec;
};
// Column names go into the SQL as text, while the box name goes through IndexKriteria, so each row
// must name a filter box and the column that box searches.
const Stlpec kStlpce[] = {
    {"txtPodn_1", "PODN", "IDPODN", "FIRMA"},     // searched: narrowed by the prefilter
    {"txtPodn_12", "PREV", "IDPREV", "PREDMET"},  // searched, in the overview
    {"txtPodn_7", "PODN", "IDPODN", "TELEFON"},   // JETLIKE alone
};

// Each fold text is stored in FIRMA, TELEFON and PREDMET alike, so every column of the table is
// searched over the same letters.
class JetLikeEngines : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        // PocetTab and CelPocet are globals that outlive the fixture: the old PocetTab is kept for
        // TearDown, which also sets CelPocet back to false.
        pocetTab_ = PocetTab;
        PocetTab = 1000;
        CelPocet = true;
        auto& c = db_->conn();
        QList<QVariant> texty;
        for (const char16_t* t : dbtest::kFoldTexts) texty << QString::fromUtf16(t);
        // A row with no text at all, which must not turn up among the hits of any search.
        texty << QVariant();
        for (const QVariant& text : texty) {
            // The new entity's id goes straight into its establishment, so no establishment here
            // is an orphan.
            const qint64 id =
                c.insert(QStringLiteral("INSERT INTO PODN (FIRMA, TELEFON, STAV, VLASTNY) VALUES "
                                        "(?, ?, '1', TRUE)"),
                         {text, text}, QStringLiteral("IDPODN"));
            c.execute(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET, STAV) VALUES "
                                     "(?, 'Hlavná', ?, '1')"),
                      {id, text});
        }
        odvodene::Doplnit(c);  // as the lists do before they read
    }
    void TearDown() override {
        CelPocet = false;
        PocetTab = pocetTab_;
        ConnGlobTest::TearDown();
    }

    // The ids whose text the program's own JETLIKE accepts, the texts read back from the table.
    QList<qint64> Prehladaj(const Stlpec& s, const QString& vzor) {
        // The expected answer: the table is read without a condition and the pattern is applied
        // here in C++, so neither the filter nor the SQL function has a part in it.
        QList<qint64> idcka;
        const auto rs = db_->conn().query(
            QStringLiteral("SELECT %1, %2 FROM %3")
                .arg(QLatin1String(s.id), QLatin1String(s.stlpec), QLatin1String(s.tabulka)));
        // Null is tested first because its toString() is an empty text, which a pattern of percent
        // signs alone would accept.
        for (int r = 0; r < rs.recordCount(); ++r)
            if (!rs.value(r, 1).isNull() && platform::db::jetLike(rs.value(r, 1).toString(), vzor))
                idcka << rs.value(r, 0).toLongLong();
        std::sort(idcka.begin(), idcka.end());
        return idcka;
    }

    // Reads the id from the first column, so a query passed here must select it first. Sorting
    // takes the list's own order out of the comparison, but duplicates stay, so a row listed twice
    // fails.
    static QList<qint64> Idcka(const platform::db::Rowset& rs) {
        QList<qint64> idcka;
        for (int r = 0; r < rs.recordCount(); ++r) idcka << rs.value(r, 0).toLongLong();
        std::sort(idcka.begin(), idcka.end());
        return idcka;
    }

    testing_support::AppEnv env_;
    platform::ui::PanelStatusBar bar_{2};
    qint16 pocetTab_ = 0;
};

TEST_P(JetLikeEngines, TheListFilterAndJetLikeFindWhatTheProgramsScanFinds) {
    auto& c = db_->conn();
    // Counted so that the test can't pass on searches that miss the prefilter or find nothing.
    int sPredfiltrom = 0, sRiadkami = 0;
    for (const Stlpec& s : kStlpce) {
        // The index is checked before it is used on kKriteria.
        const int k = filter::IndexKriteria(QLatin1String(s.box));
        ASSERT_GE(k, 0);
        const bool prehlad = filter::kKriteria[k].prevadzka;
        for (const auto& h : dbtest::kFoldSearches) {
            const QString text = QString::fromUtf16(h.text);
            SCOPED_TRACE(QStringLiteral("%1 %2%3")
                             .arg(QLatin1String(s.stlpec), text,
                                  h.bezDiakritiky ? QStringLiteral(" without accents") : "")
                             .toStdString());
            KriteriaFiltra kriteria;
            kriteria.texty[k] = text;
            kriteria.bezDiakritiky = h.bezDiakritiky;
            // The text is searched anywhere in the column: "abc" gives "%abc%". The accent-free
            // pattern needs both the search's flag and the criterion's own; a criterion without it
            // looks for the text as typed.
            const QString vzor =
                QStringLiteral("%") +
                (h.bezDiakritiky && filter::kKriteria[k].bezDiakritiky ? VzorBezDiakritiky(text)
                                                                       : text) +
                QStringLiteral("%");
            const QList<qint64> ocakavane = Prehladaj(s, vzor);
            if (!ocakavane.isEmpty()) ++sRiadkami;

            const zoznamy::Filter f = filter::VytvorFilter(kriteria, c);
            // The prefilter is recognised by its name in the generated condition.
            if (f.sql.contains(QLatin1String("_HLADAJ_"))) ++sPredfiltrom;
            const zoznamy::Dotaz d =
                prehlad ? prevadzky::DotazZoznamu(f) : subjekty::DotazZoznamu(f);
            platform::db::Rowset rs;
            // The list is opened from the query's separate parts, as the window does it; further
            // down d.sql() runs as one statement, which tells an error of the opener from an error
            // of the query.
            OtvorRS(d.telo, d.hodnoty, &bar_, rs, nullptr, d.pocet, d.prechod, d.prechodHodnoty,
                    d.pocetPoCastiach, d.kluceNajprv);
            ASSERT_TRUE(rs.isOpen()) << env_.messages.lastText().toStdString();
            EXPECT_EQ(Idcka(rs), ocakavane) << "the list";
            // The panel's number must agree with the scan as well as the rows do.
            EXPECT_EQ(bar_.panelText(2),
                      QStringLiteral("Počet záznamov: %1").arg(ocakavane.size()));
            EXPECT_EQ(Idcka(c.query(d.sql(), d.hodnoty)), ocakavane) << "the list's statement";

            // The pattern is bound as a parameter; only the table and column names are put into
            // the statement.
            EXPECT_EQ(Idcka(c.query(QStringLiteral("SELECT %1 FROM %2 WHERE JETLIKE(%3, ?)")
                                        .arg(QLatin1String(s.id), QLatin1String(s.tabulka),
                                             QLatin1String(s.stlpec)),
                                    {vzor})),
                      ocakavane)
                << "JETLIKE in SQL";
        }
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
    // The table reaches the prefilter and finds rows.
    EXPECT_GE(sPredfiltrom, 100);
    EXPECT_GE(sRiadkami, 200);
}

// The TEST_P above gets its engines from here.
OZAR_ON_BOTH_ENGINES(JetLikeEngines);

}  // namespace
