// The shared filter and the one list query builder on both engines: which rows, how many, in
// what order, through the list opener with and without the full count.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/catalogue/Odvodene.h"
#include "core/lists/Zoznamy.h"
#include "core/services/Globals.h"
#include "lists/RegisterFixture.h"
#include "lists/common/Filter.h"
#include "lists/common/ZoznamDotaz.h"
#include "lists/filter/KriteriaFiltra.h"
#include "lists/overview/Prevadzky.h"
#include "lists/prints/TlacZoznamu.h"
#include "lists/register/Subjekty.h"
#include "platform/ui/PanelStatusBar.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/PgRelay.h"

namespace {

using filter::KriteriaFiltra;
using zoznamy::DruhZoznamu;

// Index of a criterion box in the builder's order.
int K(const char* box) {
    return filter::IndexKriteria(QLatin1String(box));
}

struct Pripad {
    const char* nazov;
    DruhZoznamu druh;
    std::function<void(KriteriaFiltra&)> kriteria;
    QStringList riadky;  // entity names (register) or streets (overview), in list order
};

const QString kStlpcePrehladu = QStringLiteral(
    "PREV.IDPREV, PREV.OBEC, PREV.ULICA, PREV.NAZOV, PREV.STAV, PREV.VLASTNY, PODN.IDPODN, "
    "PODN.FIRMA");
const QString kZoradeniePrehladu = QStringLiteral("PREV.ULICA COLLATE SK, PREV.IDPREV");

const std::vector<Pripad>& Pripady() {
    static const std::vector<Pripad> pripady = {
        {"NoFilter",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra&) {},
         {"Bez prevádzok", "Cyril", "Čierna", "Dvojník", "Dvojník", "Hrad", "Chata", "Kanova",
          "Nová doba", "SALA a.s.", "sala spol.", "Šaľa s.r.o.", "Trojka"}},
        {"SeatAsTyped",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.texty[K("txtPodn_4")] = QStringLiteral("sala"); },
         {"SALA a.s.", "sala spol."}},
        {"SeatWithoutAccents",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) {
             k.texty[K("txtPodn_4")] = QStringLiteral("sala");
             k.bezDiakritiky = true;
         },
         {"SALA a.s.", "sala spol.", "Šaľa s.r.o."}},
        {"AccentedCapitalsMatchAnyCase",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.texty[K("txtPodn_4")] = QStringLiteral("ŠAĽA"); },
         {"Šaľa s.r.o."}},
        {"ThreeEstablishmentsOneRow",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.texty[K("txtfields_1")] = QStringLiteral("Kostolná"); },
         {"Trojka"}},
        {"DuplicatesStayTwoRows",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.texty[K("txtPodn_1")] = QStringLiteral("Dvojník"); },
         {"Dvojník", "Dvojník"}},
        {"EstablishmentActiveAlone",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.zrusenaP = false; },
         {"Dvojník", "Šaľa s.r.o.", "Trojka"}},
        {"OwnEstablishmentsAlone",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.zoOuP = false; },
         {"Šaľa s.r.o.", "Trojka"}},
        {"KindOne",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.druh = QStringLiteral("1"); },
         {"Šaľa s.r.o.", "Trojka"}},
        {"KindTenIsNotOne",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.druh = QStringLiteral("10"); },
         {"SALA a.s."}},
        {"EntityActiveAlone",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.zruseny = false; },
         {"Bez prevádzok", "Dvojník", "Dvojník", "Kanova", "Nová doba", "Šaľa s.r.o.", "Trojka"}},
        {"EntityCancelledAloneLeavesNull",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.aktivny = false; },
         {"Cyril", "Čierna", "Chata", "SALA a.s.", "sala spol."}},
        {"BothUntickedAddsNothing",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) {
             k.aktivny = false;
             k.zruseny = false;
         },
         {"Bez prevádzok", "Cyril", "Čierna", "Dvojník", "Dvojník", "Hrad", "Chata", "Kanova",
          "Nová doba", "SALA a.s.", "sala spol.", "Šaľa s.r.o.", "Trojka"}},
        {"OwnEntitiesAlone",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.zoOu = false; },
         {"Chata", "sala spol.", "Šaľa s.r.o.", "Trojka"}},
        // Entity, establishment and kind conditions together: the values in marker order.
        {"EntityEstablishmentAndKind",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) {
             k.texty[K("txtPodn_4")] = QStringLiteral("sala");
             k.texty[K("txtfields_1")] = QStringLiteral("hlav");
             k.bezDiakritiky = true;
             k.druh = QStringLiteral("1");
         },
         {"Šaľa s.r.o."}},
        // One and the same establishment must meet every establishment condition.
        {"SameEstablishmentMeetsAll",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) {
             k.texty[K("txtfields_0")] = QStringLiteral("Kiosk");
             k.zrusenaP = false;
         },
         {}},
        {"WildcardsAreThePattern",
         DruhZoznamu::Subjekty,
         [](KriteriaFiltra& k) { k.texty[K("txtPodn_1")] = QStringLiteral("S_LA%s."); },
         {"SALA a.s."}},

        {"OverviewNoFilterKeepsOrphan",
         DruhZoznamu::Prevadzky,
         [](KriteriaFiltra&) {},
         {"Ábelova|", "Hlavná|Šaľa s.r.o.", "Kostolná|Trojka", "Kostolná|Trojka", "Kostolná|Trojka",
          "Nitrianska|Dvojník", "Šafárikova|SALA a.s.", "Záhradná|sala spol."}},
        {"OverviewKindOneListsEachOnce",
         DruhZoznamu::Prevadzky,
         [](KriteriaFiltra& k) { k.druh = QStringLiteral("1"); },
         {"Hlavná|Šaľa s.r.o.", "Kostolná|Trojka"}},
        {"OverviewEntityCondition",
         DruhZoznamu::Prevadzky,
         [](KriteriaFiltra& k) { k.texty[K("txtPodn_4")] = QStringLiteral("nitra"); },
         {"Kostolná|Trojka", "Kostolná|Trojka", "Kostolná|Trojka", "Nitrianska|Dvojník"}},
        {"OverviewActivities",
         DruhZoznamu::Prevadzky,
         [](KriteriaFiltra& k) {
             k.texty[K("txtPodn_12")] = QStringLiteral("POTRAVIN");
             k.bezDiakritiky = true;
         },
         {"Hlavná|Šaľa s.r.o."}},
    };
    return pripady;
}

class ZoznamDotazTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        testing_support::NaplnRegister(db_->conn());
        PocetTab = 100;
    }
    void TearDown() override {
        CelPocet = false;
        zoznamy::VymazFilter();
        ConnGlobTest::TearDown();
    }

    // The rows as the list opener gives them.
    QStringList Riadky(const Pripad& p, bool celyPocet, QString& pocet) {
        KriteriaFiltra k;
        p.kriteria(k);
        zoznamy::PotvrdFilter(filter::VytvorFilter(k, conn()));
        const bool subjekty = p.druh == DruhZoznamu::Subjekty;
        const zoznamy::Dotaz dotaz =
            subjekty ? subjekty::DotazZoznamu(zoznamy::AktualnyFilter())
                     : zoznamy::DotazZoznamu(p.druh, kStlpcePrehladu, zoznamy::AktualnyFilter(),
                                             kZoradeniePrehladu);
        EXPECT_FALSE(dotaz.telo.contains(QLatin1String("DISTINCT")));
        CelPocet = celyPocet;
        platform::db::Rowset rs;
        OtvorRS(dotaz.telo, dotaz.hodnoty, &bar_, rs, nullptr, dotaz.pocet, dotaz.prechod,
                dotaz.prechodHodnoty, dotaz.pocetPoCastiach, dotaz.kluceNajprv);
        EXPECT_TRUE(rs.isOpen()) << env_.messages.lastText().toStdString();
        pocet = bar_.panelText(2);
        QStringList riadky;
        for (int i = 0; i < rs.recordCount(); ++i)
            riadky << (subjekty ? rs.text(i, QStringLiteral("FIRMA"))
                                : rs.text(i, QStringLiteral("ULICA")) + u'|' +
                                      rs.text(i, QStringLiteral("FIRMA")));
        return riadky;
    }

    testing_support::AppEnv env_;
    platform::ui::PanelStatusBar bar_{2};
};

TEST_P(ZoznamDotazTest, FilterCases) {
    for (const Pripad& p : Pripady()) {
        for (const bool celyPocet : {false, true}) {
            SCOPED_TRACE(std::string(p.nazov) + (celyPocet ? " full count" : " cut count"));
            QString pocet;
            EXPECT_EQ(Riadky(p, celyPocet, pocet), p.riadky);
            EXPECT_EQ(pocet, QStringLiteral("Počet záznamov: %1").arg(p.riadky.size()));
        }
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
}

// Under the row limit the list is cut, the count panel still counts each entity once.
TEST_P(ZoznamDotazTest, RowLimitAndCountOncePerEntity) {
    PocetTab = 2;
    QString pocet;
    const Pripad p{
        "Kostolna", DruhZoznamu::Subjekty, [](KriteriaFiltra& k) { k.zrusenaP = false; }, {}};
    EXPECT_EQ(Riadky(p, true, pocet), (QStringList{"Dvojník", "Šaľa s.r.o."}));
    EXPECT_EQ(pocet, QStringLiteral("Počet záznamov: 3"));
    EXPECT_EQ(bar_.panelText(1), QStringLiteral("Počet zobrazených záznamov: 2"));
    EXPECT_EQ(Riadky(p, false, pocet).size(), 2);
    EXPECT_EQ(pocet, QStringLiteral("Počet záznamov: ?"));
}

// A print or an export takes the whole statement, with or without a limit.
TEST_P(ZoznamDotazTest, WholeStatementWithLimit) {
    odvodene::Doplnit(conn());  // as the print and the export do before they read
    KriteriaFiltra k;
    k.texty[K("txtfields_1")] = QStringLiteral("Kostolná");
    const zoznamy::Filter f = filter::VytvorFilter(k, conn());
    const zoznamy::Dotaz vsetky = zoznamy::DotazZoznamu(
        DruhZoznamu::Prevadzky, QStringLiteral("PREV.NAZOV"), f, kZoradeniePrehladu);
    EXPECT_EQ(conn().query(vsetky.sql(), vsetky.hodnoty).recordCount(), 3);
    const zoznamy::Dotaz dva = zoznamy::DotazZoznamu(
        DruhZoznamu::Prevadzky, QStringLiteral("PREV.NAZOV"), f, kZoradeniePrehladu, 2);
    EXPECT_TRUE(dva.sql().endsWith(QLatin1String(" LIMIT 2")));
    EXPECT_EQ(conn().query(dva.sql(), dva.hodnoty).recordCount(), 2);
}

// A missing business name or street comes first on both engines, in the list windows and in
// their prints; equal values keep the order of the ids.
TEST_P(ZoznamDotazTest, MissingValuesFirstAndTiesByIdOnBothEngines) {
    const qint64 bezMena = conn().insert(
        QStringLiteral("INSERT INTO PODN (ICO, STAV, VLASTNY) VALUES ('99', '1', TRUE)"), {},
        QStringLiteral("IDPODN"));
    const qint64 bezUlice = conn().insert(
        QStringLiteral("INSERT INTO PREV (IDPODN, KOD_PREV, STAV) VALUES (?, 'B999999', '1')"),
        {bezMena}, QStringLiteral("IDPREV"));
    odvodene::Doplnit(conn());  // as the list windows, prints and exports do before they read
    const auto idcka = [](const QString& sql, const QVariantList& hodnoty, int stlpec) {
        QList<qint64> v;
        const auto rs = conn().query(sql, hodnoty);
        for (int r = 0; r < rs.recordCount(); ++r) v << rs.value(r, stlpec).toLongLong();
        return v;
    };
    const auto dvojniky =
        conn().query(QStringLiteral("SELECT IDPODN FROM PODN WHERE FIRMA = ? ORDER BY IDPODN"),
                     {QStringLiteral("Dvojník")});
    ASSERT_EQ(dvojniky.recordCount(), 2);

    const zoznamy::Dotaz register_ = subjekty::DotazZoznamu(zoznamy::Filter{});
    const QList<qint64> zoznam = idcka(register_.sql(), register_.hodnoty, 0);
    ASSERT_FALSE(zoznam.isEmpty());
    EXPECT_EQ(zoznam.first(), bezMena);
    const qsizetype prvy = zoznam.indexOf(dvojniky.value(0, 0).toLongLong());
    EXPECT_EQ(zoznam.value(prvy + 1), dvojniky.value(1, 0).toLongLong());

    const zoznamy::Dotaz prehlad = prevadzky::DotazZoznamu(zoznamy::Filter{});
    EXPECT_EQ(idcka(prehlad.sql(), prehlad.hodnoty, 0).value(0), bezUlice);

    // The prints, ordered by the name and by the street, select the id last.
    TlacoveVolby volby;
    volby.Triedenie = 2;
    auto tlac = tlac::DotazPreTlac(ZdrojTlace::Evidencia, volby);
    tlac.sql.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT PODN.IDPODN, "));
    EXPECT_EQ(idcka(tlac.sql, tlac.hodnoty, 0), zoznam);
    volby.Triedenie = 1;
    tlac = tlac::DotazPreTlac(ZdrojTlace::Prehlad, volby);
    tlac.sql.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT PREV.IDPREV, "));
    EXPECT_EQ(idcka(tlac.sql, tlac.hodnoty, 0), idcka(prehlad.sql(), prehlad.hodnoty, 0));
}

// A search that most rows meet takes the list's first rows along the key index (the first keys
// only, without the substring index), and its count apart; one that few rows meet, or one where
// the first keys hold too few matches, reads the list as usual. Either way the rows are the
// list's first rows, and the count (where shown) is the whole list's.
TEST_P(ZoznamDotazTest, FirstRowsAlongTheKeysAreTheListsFirstRows) {
    for (int i = 0; i < 240; ++i) {
        const qint64 id = conn().insert(
            QStringLiteral("INSERT INTO PODN (FIRMA, STAV, VLASTNY) VALUES (?, '1', TRUE)"),
            {QStringLiteral("%1 Údržba %2").arg(QChar(u'A' + (i * 7) % 26)).arg(i)},
            QStringLiteral("IDPODN"));
        // Every third establishment repairs; only those at the end of the street order sell.
        conn().execute(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET, STAV) VALUES "
                                      "(?, ?, ?, '1')"),
                       {id, QStringLiteral("Ulica %1").arg(1000 + i),
                        i % 3 == 0 ? QStringLiteral("oprava vozidiel")
                                   : (i > 200 ? QStringLiteral("predaj") : QStringLiteral("x"))});
    }
    odvodene::Doplnit(conn());
    PocetTab = 5;
    const auto idcka = [](const platform::db::Rowset& rs) {
        QList<qint64> v;
        for (int r = 0; r < rs.recordCount(); ++r) v << rs.value(r, 0).toLongLong();
        return v;
    };
    struct Hladanie {
        const char* box;
        const char* text;
        bool prechodStaci;  // the first 48 keys hold more than 5 matches
    };
    for (const Hladanie& h :
         {Hladanie{"txtPodn_12", "oprava", true}, Hladanie{"txtPodn_12", "predaj", false},
          Hladanie{"txtPodn_12", "nikde nic", false}, Hladanie{"txtPodn_1", "udrzba", true}}) {
        SCOPED_TRACE(std::string(h.box) + " " + h.text);
        KriteriaFiltra k;
        k.texty[K(h.box)] = QString::fromUtf8(h.text);
        k.bezDiakritiky = true;
        const zoznamy::Filter f = filter::VytvorFilter(k, conn());
        const bool prehlad = filter::kKriteria[K(h.box)].prevadzka;
        const zoznamy::Dotaz d = prehlad ? prevadzky::DotazZoznamu(f) : subjekty::DotazZoznamu(f);
        ASSERT_FALSE(d.prechod.isEmpty());
        EXPECT_FALSE(d.prechod.contains(QLatin1String("_HLADAJ_")));
        EXPECT_EQ(
            conn().query(zoznamy::DotazSLimitom(d.prechod, 6), d.prechodHodnoty).recordCount() == 6,
            h.prechodStaci);

        const QList<qint64> ocakavane =
            idcka(conn().query(zoznamy::DotazSLimitom(d.telo, 5), d.hodnoty));
        const qint64 vsetky =
            conn().query(zoznamy::DotazPocet(d.telo), d.hodnoty).value(0, 0).toLongLong();
        for (const bool celyPocet : {false, true}) {
            CelPocet = celyPocet;
            platform::db::Rowset rs;
            OtvorRS(d.telo, d.hodnoty, &bar_, rs, nullptr, d.pocet, d.prechod, d.prechodHodnoty);
            EXPECT_EQ(idcka(rs), ocakavane) << celyPocet;
            EXPECT_EQ(bar_.panelText(2), celyPocet || vsetky < 5
                                             ? QStringLiteral("Počet záznamov: %1").arg(vsetky)
                                             : QStringLiteral("Počet záznamov: ?"));
        }
    }
}

// A list whose condition picks its ids in a subquery reads its first keys first, then only
// their rows: the rows, their order and the count are those of the list as one statement, for
// every cut of the list, with and without the count, with typed values and without.
TEST_P(ZoznamDotazTest, KeysFirstGiveTheWholeListsFirstRowsAndCount) {
    for (int i = 0; i < 120; ++i) {
        const qint64 id = conn().insert(
            QStringLiteral("INSERT INTO PODN (FIRMA, STAV, VLASTNY) VALUES (?, '1', TRUE)"),
            {i % 9 == 4 ? QVariant()
                        : QVariant(QStringLiteral("%1 Firma").arg(QChar(u'A' + (i * 7) % 26)))},
            QStringLiteral("IDPODN"));
        // Some entities without an establishment, some with two, some establishments of an
        // entity that is gone; every fifth establishment has a decision of kind "07".
        if (i % 10 == 3) continue;
        for (int j = 0; j < (i % 10 == 5 ? 2 : 1); ++j) {
            const qint64 idPrev = conn().insert(
                QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET, STAV) VALUES "
                               "(?, ?, ?, ?)"),
                {i % 10 == 7 ? id + 100000 : id, QStringLiteral("Štúrova %1").arg(i % 13),
                 i % 3 == 0 ? QStringLiteral("oprava vozidiel") : QStringLiteral("predaj"),
                 i % 4 == 0 ? QStringLiteral("0") : QStringLiteral("1")},
                QStringLiteral("IDPREV"));
            if (i % 5 == 0)
                conn().execute(
                    QStringLiteral("INSERT INTO ROZH (IDPREV, DRUH_ROZH) VALUES (?, '07')"),
                    {idPrev});
        }
    }
    odvodene::Doplnit(conn());
    const auto idcka = [](const platform::db::Rowset& rs) {
        QList<qint64> v;
        for (int r = 0; r < rs.recordCount(); ++r) v << rs.value(r, 0).toLongLong();
        return v;
    };
    struct Hladanie {
        const char* nazov;
        bool prehlad;
        std::function<void(KriteriaFiltra&)> kriteria;
    };
    const std::vector<Hladanie> hladania = {
        {"register, activities typed", false,
         [](KriteriaFiltra& k) { k.texty[K("txtPodn_12")] = QStringLiteral("OPRÁVA"); }},
        {"register, street without accents", false,
         [](KriteriaFiltra& k) {
             k.texty[K("txtfields_1")] = QStringLiteral("sturova 1");
             k.bezDiakritiky = true;
         }},
        {"register, establishment state only", false,
         [](KriteriaFiltra& k) { k.zrusenaP = false; }},
        {"register, decision kind", false,
         [](KriteriaFiltra& k) { k.druh = QStringLiteral("07"); }},
        {"overview, decision kind and street", true,
         [](KriteriaFiltra& k) {
             k.druh = QStringLiteral("07");
             k.texty[K("txtfields_1")] = QStringLiteral("Štúrova");
         }},
        {"register, nothing found", false,
         [](KriteriaFiltra& k) { k.texty[K("txtPodn_12")] = QStringLiteral("nikde nic"); }},
    };
    for (const Hladanie& h : hladania) {
        KriteriaFiltra k;
        h.kriteria(k);
        const zoznamy::Filter f = filter::VytvorFilter(k, conn());
        const zoznamy::Dotaz d = h.prehlad ? prevadzky::DotazZoznamu(f) : subjekty::DotazZoznamu(f);
        ASSERT_TRUE(d.kluceNajprv.platny()) << h.nazov;
        const qint64 vsetky = conn().query(d.pocet, d.hodnoty).value(0, 0).toLongLong();
        for (const int tab : {1, 7, 500}) {
            PocetTab = tab;
            const QList<qint64> ocakavane =
                idcka(conn().query(zoznamy::DotazSLimitom(d.telo, tab), d.hodnoty));
            for (const bool celyPocet : {false, true}) {
                SCOPED_TRACE(std::string(h.nazov) + " limit " + std::to_string(tab) +
                             (celyPocet ? " full count" : " cut count"));
                CelPocet = celyPocet;
                platform::db::Rowset rs;
                OtvorRS(d.telo, d.hodnoty, &bar_, rs, nullptr, d.pocet, d.prechod, d.prechodHodnoty,
                        d.pocetPoCastiach, d.kluceNajprv);
                EXPECT_EQ(idcka(rs), ocakavane);
                EXPECT_EQ(bar_.panelText(2), celyPocet || vsetky <= tab
                                                 ? QStringLiteral("Počet záznamov: %1").arg(vsetky)
                                                 : QStringLiteral("Počet záznamov: ?"));
            }
        }
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
}

// The substring index only narrows: on a generated register every search selects exactly the
// rows that JETLIKE alone selects, with and without accents, on both engines.
TEST_P(ZoznamDotazTest, IndexedSearchSelectsExactlyWhatJetlikeAloneSelects) {
    const QStringList kusy = {
        QStringLiteral("Štúr"),   QStringLiteral("stur"),     QStringLiteral("ŠTÚR"),
        QStringLiteral("Štùr"),   QStringLiteral("sťur"),     QStringLiteral("oprava"),
        QStringLiteral("OPRÁVA"), QStringLiteral("vozidiel"), QStringLiteral("Motorových"),
        QStringLiteral("údržba"), QStringLiteral("udrzba"),   QStringLiteral("ch"),
        QStringLiteral("ß"),      QStringLiteral("SS"),       QStringLiteral("%"),
        QStringLiteral("_"),      QStringLiteral("["),        QStringLiteral("Å"),
        QStringLiteral("Ä"),      QStringLiteral("ô"),        QStringLiteral(" "),
        QStringLiteral("\\"),     QStringLiteral("Šaľa"),     QStringLiteral("Ĺ"),
        QStringLiteral("ς"),      QStringLiteral("Σ"),        QStringLiteral("\""),
        QStringLiteral("😀")};
    quint32 stav = 7;
    const auto nahodne = [&](int n) {
        stav = stav * 1664525u + 1013904223u;
        return static_cast<int>((stav >> 8) % static_cast<quint32>(n));
    };
    const auto text = [&](int najviac) {
        QString t;
        for (int i = 0, n = 1 + nahodne(4); i < n; ++i) t += kusy.at(nahodne(kusy.size()));
        return t.left(najviac);
    };
    for (int i = 0; i < 150; ++i) {
        const qint64 id = conn().insert(
            QStringLiteral("INSERT INTO PODN (FIRMA, STAV, VLASTNY) VALUES (?, '1', TRUE)"),
            {text(144)}, QStringLiteral("IDPODN"));
        // Some entities without an establishment, some with two; some establishments of an
        // entity that is gone: the lists' joins keep or drop exactly these.
        if (i % 10 == 3) continue;
        const int prevadzok = i % 10 == 5 ? 2 : 1;
        for (int j = 0; j < prevadzok; ++j)
            conn().execute(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET, STAV) "
                                          "VALUES (?, ?, ?, '1')"),
                           {i % 10 == 7 ? id + 100000 : id, text(25), text(500)});
    }
    odvodene::Doplnit(conn());

    const auto idcka = [](const QString& sql, const QVariantList& hodnoty) {
        QList<qint64> v;
        const auto rs = conn().query(sql, hodnoty);
        for (int r = 0; r < rs.recordCount(); ++r) v << rs.value(r, 0).toLongLong();
        std::sort(v.begin(), v.end());
        return v;
    };
    // What JETLIKE alone selects for each list: an entity with a matching row of the join, an
    // establishment (also one whose entity is gone) whose row matches.
    const QString kSubjekty = QStringLiteral(
        "SELECT DISTINCT PODN.IDPODN FROM PODN LEFT JOIN PREV ON PODN.IDPODN = PREV.IDPODN "
        "WHERE JETLIKE(%1, ?)");
    const QString kPrevadzky = QStringLiteral(
        "SELECT PREV.IDPREV FROM PREV LEFT JOIN PODN ON PODN.IDPODN = PREV.IDPODN WHERE "
        "JETLIKE(%1, ?)");
    int najdene = 0;
    int poCastiach = 0;
    for (const char* box : {"txtPodn_1", "txtfields_1", "txtPodn_12"}) {
        const auto& kriterium = filter::kKriteria[K(box)];
        for (const char* hladany :
             {"stur", "štúr", "ŠTUR", "sala", "ss", "ß", "udrzba motor", "oprava voz", "ch", "%",
              "_ur", "a", "ôÄ", "σ", "r\"st", "😀šť"}) {
            for (const bool bezDiakritiky : {false, true}) {
                SCOPED_TRACE(std::string(box) + " " + hladany + (bezDiakritiky ? " (bez)" : ""));
                KriteriaFiltra k;
                k.texty[K(box)] = QString::fromUtf8(hladany);
                k.bezDiakritiky = bezDiakritiky;
                const zoznamy::Filter f = filter::VytvorFilter(k, conn());
                for (const DruhZoznamu druh : {DruhZoznamu::Subjekty, DruhZoznamu::Prevadzky}) {
                    const bool subjekty = druh == DruhZoznamu::Subjekty;
                    const QList<qint64> dnes = idcka(
                        (subjekty ? kSubjekty : kPrevadzky).arg(QLatin1String(kriterium.stlpec)),
                        {f.hodnoty.first()});
                    const zoznamy::Dotaz d = zoznamy::DotazZoznamu(
                        druh,
                        subjekty ? QStringLiteral("PODN.IDPODN") : QStringLiteral("PREV.IDPREV"),
                        f);
                    EXPECT_EQ(idcka(d.sql(), d.hodnoty), dnes)
                        << (subjekty ? "register" : "overview");
                    najdene += static_cast<int>(dnes.size());
                    // The count in parts over ranges of the ids counts the same rows, however
                    // the ids are cut, and so does the count as the list reads it.
                    if (!d.pocetPoCastiach.platny()) continue;
                    ++poCastiach;
                    const auto rozsah = conn().query(d.pocetPoCastiach.rozsah);
                    for (const int casti : {1, 2, 3, 7}) {
                        qint64 spolu = 0;
                        for (const auto& [od, po] :
                             zoznamy::RozsahyCasti(rozsah.value(0, 0).toLongLong(),
                                                   rozsah.value(0, 1).toLongLong(), casti))
                            spolu += conn()
                                         .query(d.pocetPoCastiach.cast(od, po), d.hodnoty)
                                         .value(0, 0)
                                         .toLongLong();
                        EXPECT_EQ(spolu, dnes.size()) << casti;
                    }
                    EXPECT_EQ(zoznamy::Spocitaj(conn(), d.pocet, d.hodnoty, d.pocetPoCastiach),
                              dnes.size());
                }
            }
        }
    }
    EXPECT_GT(najdene, 100);    // the searches found rows, not only nothing
    EXPECT_GT(poCastiach, 20);  // and many lists offered their count in parts
}

OZAR_ON_BOTH_ENGINES(ZoznamDotazTest);

// On a server a list costs one exchange per statement it needs and nothing else: no statement
// is prepared, run and released apart, no table name is looked up (a relay between the program
// and the server counts the exchanges). Every list begins with the derived rows' check; then:
//  - the register or the overview opened with the count: the count and the rows: 3 in all;
//  - opened without the count: the rows with one more row, which tells a cut list: 2 in all;
//  - filtered on a searched text: the first rows along the key index, then with the count the
//    count and the rows in one statement, without it the rows with one more: 3 in all.
class ZoznamyNaServeri : public ZoznamDotazTest {};

TEST_P(ZoznamyNaServeri, AListCostsOneExchangePerStatementItNeeds) {
    // The rows that others wrote are brought up to date first: the lists then only check.
    odvodene::DoplnitVsetky(db_->conn(), {});
    testing_support::PgRelay relay(qEnvironmentVariable("OZAR_TEST_PG"));
    ConnGlob = platform::db::Connection::open(GetParam(), relay.through(db_->path()));
    relay.takeExchanges();

    struct Zoznam {
        const char* pripad;
        bool celyPocet;
        int vymen;
    };
    for (const Zoznam& z :
         {Zoznam{"NoFilter", true, 3}, Zoznam{"NoFilter", false, 2},
          Zoznam{"SeatWithoutAccents", true, 3}, Zoznam{"SeatWithoutAccents", false, 3},
          Zoznam{"OverviewNoFilterKeepsOrphan", true, 3},
          Zoznam{"OverviewNoFilterKeepsOrphan", false, 2}, Zoznam{"OverviewActivities", true, 3}}) {
        SCOPED_TRACE(std::string(z.pripad) + (z.celyPocet ? " full count" : " cut count"));
        const auto p = std::find_if(Pripady().begin(), Pripady().end(), [&](const Pripad& q) {
            return qstrcmp(q.nazov, z.pripad) == 0;
        });
        ASSERT_NE(p, Pripady().end());
        KriteriaFiltra k;
        p->kriteria(k);
        const zoznamy::Filter f = filter::VytvorFilter(k, conn());
        // As the list windows build them.
        const zoznamy::Dotaz d = p->druh == DruhZoznamu::Subjekty ? subjekty::DotazZoznamu(f)
                                                                  : prevadzky::DotazZoznamu(f);
        CelPocet = z.celyPocet;
        relay.takeExchanges();
        platform::db::Rowset rs;
        OtvorRS(d.telo, d.hodnoty, &bar_, rs, nullptr, d.pocet, d.prechod, d.prechodHodnoty,
                d.pocetPoCastiach, d.kluceNajprv);
        const QStringList vymeny = relay.takeExchanges();
        EXPECT_EQ(rs.recordCount(), p->riadky.size());
        ASSERT_EQ(vymeny.size(), z.vymen) << vymeny.join(u'\n').toStdString();
        for (const auto& t : odvodene::Definicie())
            EXPECT_TRUE(vymeny.first().contains(t.changesTable)) << vymeny.first().toStdString();
        for (const QString& v : vymeny) {
            EXPECT_FALSE(
                v.startsWith(QLatin1String("PREPARE")) || v.startsWith(QLatin1String("EXECUTE")) ||
                v.startsWith(QLatin1String("DEALLOCATE")) || v.contains(QLatin1String("pg_class")))
                << v.toStdString();
        }
        EXPECT_TRUE(vymeny.last().contains(QLatin1String(" LIMIT ")))
            << vymeny.last().toStdString();
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Server, ZoznamyNaServeri,
                         ::testing::Values(platform::db::Provider::PostgreSQL),
                         [](const auto& engine) {
                             return testing_support::providerTestName(engine.param);
                         });

// The condition text of the builder: one marker per filled box, untrimmed text, fixed pair
// conditions, the flags.
TEST(VytvorFilter, ConditionValuesAndFlags) {
    using platform::db::Provider;
    testing_support::TestDb sqlite(Provider::SQLite);
    KriteriaFiltra k;
    zoznamy::Filter f = filter::VytvorFilter(k, sqlite.conn());
    EXPECT_EQ(f, zoznamy::Filter{});  // an untouched dialog: no condition, no joins

    k.texty[K("txtPodn_0")] = QStringLiteral(" 12 ");
    k.texty[K("txtPodn_12")] = QStringLiteral("Šaľa");
    k.bezDiakritiky = true;
    k.druh = QStringLiteral("1");
    k.zruseny = false;
    k.obecnymUradomP = false;
    // A searched text column is narrowed through its substring index first; IČO is not. Each
    // engine has its own narrowing condition: the trigram table's MATCH on SQLite, a LIKE that
    // pg_trgm serves on PostgreSQL.
    struct Engine {
        Provider provider;
        const char* predfilter;
        const char* hodnota;
    };
    for (const Engine& p :
         {Engine{Provider::SQLite,
                 "PREV.IDPREV IN (SELECT rowid FROM PREV_HLADAJ_PREDMET WHERE "
                 "PREV_HLADAJ_PREDMET MATCH ? UNION ALL SELECT IDPREV FROM PREV_ZMENY)",
                 "\"sal\" \"ala\""},
          Engine{Provider::PostgreSQL,
                 "PREV.IDPREV IN (SELECT rowid FROM PREV_HLADAJ_PREDMET WHERE PREDMET LIKE ? "
                 "OR PREDMET IS NULL)",
                 "%sala%"}}) {
        if (p.provider == Provider::PostgreSQL && !testing_support::TestDb::postgresAvailable())
            continue;
        testing_support::TestDb db(p.provider);
        f = filter::VytvorFilter(k, db.conn());
        EXPECT_EQ(f.sql, QStringLiteral(" JETLIKE(PODN.ICO, ?) and JETLIKE(PREV.PREDMET, ?) and ") +
                             QString::fromUtf8(p.predfilter) +
                             QStringLiteral(" and ROZH.DRUH_ROZH = ? and JETLIKE(PODN.STAV, '1') "
                                            "and PREV.VLASTNY = FALSE"));
        EXPECT_EQ(f.hodnoty,
                  (QVariantList{QStringLiteral("% 12 %"), QStringLiteral("%[sš][aáä][lľĺ][aáä]%"),
                                QString::fromUtf8(p.hodnota), QStringLiteral("1")}));
        EXPECT_TRUE(f.prev);
        EXPECT_TRUE(f.vyj);
        // Without the narrowing conditions: the same conditions, their values in order.
        QVariantList bez = f.hodnoty;
        EXPECT_EQ(
            odvodene::BezPredfiltrov(f.sql, bez),
            QStringLiteral(" JETLIKE(PODN.ICO, ?) and JETLIKE(PREV.PREDMET, ?) and "
                           "ROZH.DRUH_ROZH = ? and JETLIKE(PODN.STAV, '1') and PREV.VLASTNY = "
                           "FALSE"));
        EXPECT_EQ(bez,
                  (QVariantList{QStringLiteral("% 12 %"), QStringLiteral("%[sš][aáä][lľĺ][aáä]%"),
                                QStringLiteral("1")}));
    }

    KriteriaFiltra len;
    len.zoOu = false;
    f = filter::VytvorFilter(len, sqlite.conn());
    EXPECT_EQ(f.sql, QStringLiteral(" PODN.VLASTNY = TRUE"));
    EXPECT_FALSE(f.prev);
    EXPECT_FALSE(f.vyj);
}

TEST(VytvorFilter, QuotesInAnyBoxAreFound) {
    for (int i = 0; i < filter::kPocetKriterii; ++i) {
        for (const QString& text : {QStringLiteral("a\"b"), QStringLiteral("O'Neil")}) {
            KriteriaFiltra k;
            k.texty[i] = text;
            EXPECT_TRUE(filter::MaUvodzovky(k)) << filter::kKriteria[i].box;
        }
    }
    KriteriaFiltra k;
    k.texty[0] = QStringLiteral("ok");
    EXPECT_FALSE(filter::MaUvodzovky(k));
}

}  // namespace
