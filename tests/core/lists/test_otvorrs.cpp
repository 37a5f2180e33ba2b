// The list opener on both engines: the row limit, the counts in the status bar, the parameters,
// the order and errors.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>

#include "core/catalogue/Odvodene.h"
#include "core/lists/Zoznamy.h"
#include "core/mainwindow/HlavneOkno.h"
#include "core/services/Globals.h"
#include "platform/ui/Application.h"
#include "platform/ui/PanelStatusBar.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

namespace {

using platform::db::Provider;
using platform::db::Rowset;
using platform::ui::PanelStatusBar;

std::vector<QVariantList> Hodnoty(const Rowset& rs) {
    std::vector<QVariantList> riadky;
    for (const auto& r : rs.rows()) riadky.emplace_back(r.begin(), r.end());
    return riadky;
}

const QString kDotaz = QStringLiteral(
    " PODN.IDPODN, PODN.FIRMA FROM PODN WHERE PODN.OBEC = ? ORDER BY PODN.FIRMA ASC ");

// A main window that keeps only its first status bar panel.
class HlavneOknoStub : public HlavneOkno {
public:
    HlavneOknoStub() { Registruj(this); }
    ~HlavneOknoStub() override { Odregistruj(this); }
    void TextPanelu(int panel, const QString& text) override {
        if (panel == 1) panel1 = text;
    }
    void PovolPolozku(MenuOkno, bool) override {}
    void Aktivuj() override {}
    void Zaostri() override {}
    QString panel1;
};

class OtvorRSTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        PocetTab = 100;
        CelPocet = false;
        ZobrazCas = false;
        bar_.setPanelText(1, QStringLiteral("stare 1"));
        bar_.setPanelText(2, QStringLiteral("stare 2"));
    }
    void TearDown() override {
        ConnGlobTest::TearDown();
        CelPocet = false;
        ZobrazCas = false;
    }

    // n rows in the given town, inserted in descending order of their names.
    void Vloz(const QString& obec, int n) {
        platform::db::Transaction t(db_->conn());
        for (int i = n; i >= 1; --i)
            db_->conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA, OBEC) VALUES (?, ?)"),
                                {QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0')), obec});
        t.commit();
    }

    Rowset Otvor(const QString& dotaz, const QVariantList& hodnoty) {
        Rowset rs;
        OtvorRS(dotaz, hodnoty, &bar_, rs, nullptr);
        return rs;
    }

    testing_support::AppEnv env_;
    PanelStatusBar bar_{2};
};

TEST_P(OtvorRSTest, LimitAndCountsAroundTheLimit) {
    Vloz(QStringLiteral("A"), 99);
    Vloz(QStringLiteral("B"), 100);
    Vloz(QStringLiteral("C"), 101);
    Vloz(QStringLiteral("E"), 250);
    const QString zobrazene = QStringLiteral("Počet zobrazených záznamov: 100");
    const struct {
        const char* obec;
        bool celPocet;
        int riadky;
        const char* panel2;
        QString panel1;
    } pripady[] = {
        {"A", false, 99, "Počet záznamov: 99", ""},
        {"B", false, 100, "Počet záznamov: 100", ""},
        {"C", false, 100, "Počet záznamov: ?", zobrazene},
        {"E", false, 100, "Počet záznamov: ?", zobrazene},
        {"D", false, 0, "Počet záznamov: 0", ""},
        {"A", true, 99, "Počet záznamov: 99", ""},
        {"B", true, 100, "Počet záznamov: 100", ""},
        {"C", true, 100, "Počet záznamov: 101", zobrazene},
        {"E", true, 100, "Počet záznamov: 250", zobrazene},
        {"D", true, 0, "Počet záznamov: 0", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.obec) + (p.celPocet ? " counted" : " not counted"));
        CelPocet = p.celPocet;
        const Rowset rs = Otvor(kDotaz, {QString::fromLatin1(p.obec)});
        ASSERT_TRUE(rs.isOpen());
        EXPECT_EQ(rs.recordCount(), p.riadky);
        EXPECT_EQ(bar_.panelText(2), QString::fromUtf8(p.panel2));
        EXPECT_EQ(bar_.panelText(1), p.panel1);
        if (p.riadky > 0) {
            // The order is applied before the limit: the first names, in order.
            EXPECT_EQ(rs.text(0, QStringLiteral("FIRMA")), QStringLiteral("F0001"));
            EXPECT_EQ(rs.text(p.riadky - 1, QStringLiteral("firma")),
                      QStringLiteral("F%1").arg(p.riadky, 4, 10, QLatin1Char('0')));
        }
    }
    EXPECT_FALSE(platform::ui::Application::waitCursor());
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
}

// A joined list that must not repeat an entity picks its ids in a subquery; it is ordered in
// Slovak order and by a column it does not select, which SELECT DISTINCT would refuse.
TEST_P(OtvorRSTest, OrderedCollatedJoinedListRunsAsWritten) {
    auto& c = db_->conn();
    const char* firmy[] = {"Chata", "Hrad", "Cesta", "Hrad"};
    QList<qint64> idcka;
    for (int p = 0; p < 4; ++p) {
        const qint64 id = c.insert(QStringLiteral("INSERT INTO PODN (FIRMA, ICO) VALUES (?, ?)"),
                                   {QString::fromLatin1(firmy[p]), QString::number(4 - p)},
                                   QStringLiteral("IDPODN"));
        idcka << id;
        for (int v = 0; v <= p; ++v)
            c.execute(QStringLiteral("INSERT INTO PREV (IDPODN, OBEC) VALUES (?, ?)"),
                      {id, QStringLiteral("X")});
    }
    const QString dotaz = QStringLiteral(
        " PODN.IDPODN, PODN.FIRMA FROM PODN WHERE PODN.IDPODN IN (SELECT PREV.IDPODN FROM PREV "
        "LEFT JOIN PODN P2 ON P2.IDPODN = PREV.IDPODN WHERE PREV.OBEC = ?) "
        "ORDER BY PODN.FIRMA COLLATE SK, PODN.ICO ");
    for (bool celPocet : {false, true}) {
        CelPocet = celPocet;
        const Rowset rs = Otvor(dotaz, {QStringLiteral("X")});
        ASSERT_TRUE(rs.isOpen());
        QStringList poradie;
        QList<qint64> idPoradie;
        for (int i = 0; i < rs.recordCount(); ++i) {
            poradie << rs.text(i, QStringLiteral("FIRMA"));
            idPoradie << rs.value(i, QStringLiteral("IDPODN")).toLongLong();
        }
        // "ch" after "h"; the two equal names keep both rows, in the order of ICO.
        EXPECT_EQ(poradie, (QStringList{"Cesta", "Hrad", "Hrad", "Chata"}));
        EXPECT_EQ(idPoradie, (QList<qint64>{idcka[2], idcka[3], idcka[1], idcka[0]}));
        EXPECT_EQ(bar_.panelText(2), QStringLiteral("Počet záznamov: 4"));
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
}

// A query the database refuses is reported; the rowset stays closed and the hourglass off.
TEST_P(OtvorRSTest, RefusedQueryIsReportedAndLeavesTheRowsetClosed) {
    Vloz(QStringLiteral("A"), 3);
    for (bool celPocet : {false, true}) {
        CelPocet = celPocet;
        env_.messages.clear();
        // Only the upper-case word is recognised; the lower-case one reaches the database.
        Rowset rs = Otvor(QStringLiteral(" distinctrow PODN.FIRMA FROM PODN"), {});
        EXPECT_FALSE(rs.isOpen());
        ASSERT_EQ(env_.messages.boxes.size(), 1);
        EXPECT_TRUE(env_.messages.boxes[0].text.startsWith(QStringLiteral("Chyba č.:")));
        EXPECT_FALSE(platform::ui::Application::waitCursor());

        env_.messages.clear();
        rs = Otvor(QStringLiteral(" * FROM NIEJE"), {});
        EXPECT_FALSE(rs.isOpen());
        ASSERT_EQ(env_.messages.boxes.size(), 1);
        EXPECT_TRUE(env_.messages.boxes[0].text.startsWith(QStringLiteral("Chyba č.:-2147217865 ")))
            << env_.messages.boxes[0].text.toStdString();
    }
}

// With a large register the count comes from the database, not from reading every row.
TEST_P(OtvorRSTest, CountsALargeRegister) {
    db_->conn().execute(QStringLiteral(
        "INSERT INTO PODN (FIRMA, OBEC) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
        "FROM n WHERE i < 100000) SELECT 'F' || CAST(i AS VARCHAR(10)), CASE WHEN i % 2 = 0 "
        "THEN 'P' ELSE 'N' END FROM n"));
    // A register written by the program has its derived rows; these rows were written by SQL.
    odvodene::Doplnit(db_->conn());
    CelPocet = true;
    QElapsedTimer cas;
    cas.start();
    const Rowset rs = Otvor(kDotaz, {QStringLiteral("P")});
    EXPECT_EQ(rs.recordCount(), 100);
    EXPECT_EQ(bar_.panelText(2), QStringLiteral("Počet záznamov: 50000"));
    EXPECT_EQ(bar_.panelText(1), QStringLiteral("Počet zobrazených záznamov: 100"));
    EXPECT_LT(cas.elapsed(), 5000);
}

// A filtered list takes its count and its rows from one statement: both agree with the count
// and the limited list run apart, for a list cut at the limit, one shorter than it and none.
TEST_P(OtvorRSTest, OneStatementAgreesWithCountAndListApart) {
    Vloz(QStringLiteral("A"), 99);
    Vloz(QStringLiteral("E"), 250);
    ASSERT_FALSE(zoznamy::DotazSPoctom(kDotaz, {QStringLiteral("A")}, PocetTab).isEmpty());
    CelPocet = true;
    for (const char* obec : {"E", "A", "D"}) {
        SCOPED_TRACE(obec);
        const QVariantList hodnoty{QString::fromLatin1(obec)};
        const qint64 pocet =
            db_->conn().query(zoznamy::DotazPocet(kDotaz), hodnoty).value(0, 0).toLongLong();
        const Rowset oddelene = db_->conn().query(zoznamy::DotazSLimitom(kDotaz, 100), hodnoty);
        const Rowset rs = Otvor(kDotaz, hodnoty);
        ASSERT_TRUE(rs.isOpen());
        EXPECT_EQ(bar_.panelText(2), QStringLiteral("Počet záznamov: %1").arg(pocet));
        EXPECT_EQ(bar_.panelText(1),
                  pocet > 100 ? QStringLiteral("Počet zobrazených záznamov: 100") : QString());
        EXPECT_EQ(rs.fieldNames(), oddelene.fieldNames());
        EXPECT_EQ(Hodnoty(rs), Hodnoty(oddelene));
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
}

// The query time goes into the main window's first panel only when it is to be shown.
TEST_P(OtvorRSTest, QueryTimeInTheMainWindow) {
    Vloz(QStringLiteral("A"), 5);
    HlavneOknoStub hlavne;
    hlavne.panel1 = QStringLiteral("bez zmeny");
    Otvor(kDotaz, {QStringLiteral("A")});
    EXPECT_EQ(hlavne.panel1, QStringLiteral("bez zmeny"));

    ZobrazCas = true;
    Otvor(kDotaz, {QStringLiteral("A")});
    const QString cas = hlavne.panel1;
    const QString oddelovac = QRegularExpression::escape(QLocale::system().decimalPoint());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+") + oddelovac + QStringLiteral("\\d\\d s$"))
            .match(cas)
            .hasMatch())
        << cas.toStdString();
}

OZAR_ON_BOTH_ENGINES(OtvorRSTest);

// The count leaves out the final ORDER BY only when that is safe.
TEST(OtvorRSDotazy, CountQuery) {
    EXPECT_EQ(zoznamy::DotazPocet(QStringLiteral(" A FROM T WHERE X = ? ORDER BY A ")),
              QStringLiteral("SELECT COUNT(*) FROM (SELECT  A FROM T WHERE X = ? ) q"));
    // The text runs as written: no word of it is turned into another.
    EXPECT_EQ(zoznamy::DotazSLimitom(QStringLiteral(" A FROM T ORDER BY A COLLATE SK"), 11),
              QStringLiteral("SELECT  A FROM T ORDER BY A COLLATE SK LIMIT 11"));
    EXPECT_EQ(zoznamy::DotazSLimitom(QStringLiteral(" DISTINCTROW A FROM T"), 5),
              QStringLiteral("SELECT  DISTINCTROW A FROM T LIMIT 5"));
    EXPECT_EQ(zoznamy::DotazPocet(QStringLiteral(" DISTINCTROW A FROM T ORDER BY A")),
              QStringLiteral("SELECT COUNT(*) FROM (SELECT  DISTINCTROW A FROM T ) q"));
    // The count rides along with the rows only for a search for typed values that it can count
    // without DISTINCT.
    const QVariantList hodnota{QStringLiteral("x")};
    EXPECT_EQ(zoznamy::DotazSPoctom(QStringLiteral(" A FROM T WHERE X = ? ORDER BY A"), hodnota, 7),
              QStringLiteral("SELECT COUNT(*) OVER () AS OZAR_POCET_CELKOM, A FROM T WHERE X = ? "
                             "ORDER BY A LIMIT 7"));
    EXPECT_TRUE(zoznamy::DotazSPoctom(QStringLiteral(" A FROM T WHERE X = 1"), {}, 7).isEmpty());
    for (const char* dotaz :
         {" A FROM T ORDER BY A", " A FROM T WHERE_X", " A FROM (SELECT A FROM T WHERE B) s",
          " A FROM T, U ORDER BY ' WHERE '", " DISTINCT A FROM T WHERE X", " all A FROM T WHERE X"})
        EXPECT_TRUE(zoznamy::DotazSPoctom(QString::fromLatin1(dotaz), hodnota, 7).isEmpty())
            << dotaz;
    // An ORDER BY inside parentheses or quotes, or one that holds a marker, stays.
    for (const char* dotaz : {" A FROM (SELECT A FROM T ORDER BY A) s",
                              " A FROM T WHERE B = ' ORDER BY '", " A FROM T ORDER BY A = ?"}) {
        EXPECT_EQ(zoznamy::DotazPocet(QString::fromLatin1(dotaz)),
                  QStringLiteral("SELECT COUNT(*) FROM (SELECT ") + QString::fromLatin1(dotaz) +
                      QStringLiteral(") q"));
    }
}

}  // namespace

// The ranges of a count in parts: equal widths, in order, every id in exactly one of them.
TEST(OtvorRSDotazy, RangesOfACountInParts) {
    using Rozsahy = std::vector<std::pair<qint64, qint64>>;
    EXPECT_EQ(zoznamy::RozsahyCasti(1, 10, 3), (Rozsahy{{1, 4}, {4, 7}, {7, 11}}));
    EXPECT_EQ(zoznamy::RozsahyCasti(1, 8, 4), (Rozsahy{{1, 3}, {3, 5}, {5, 7}, {7, 9}}));
    EXPECT_EQ(zoznamy::RozsahyCasti(5, 5, 4), (Rozsahy{{5, 6}}));
    EXPECT_EQ(zoznamy::RozsahyCasti(7, 8, 4), (Rozsahy{{7, 8}, {8, 9}}));
    EXPECT_TRUE(zoznamy::RozsahyCasti(3, 2, 4).empty());
    EXPECT_TRUE(zoznamy::RozsahyCasti(1, 9, 0).empty());
    for (const int casti : {1, 2, 3, 4, 7})
        for (const qint64 najviac : {1, 2, 3, 17, 899428}) {
            const Rozsahy r = zoznamy::RozsahyCasti(1, najviac, casti);
            ASSERT_FALSE(r.empty());
            EXPECT_EQ(r.front().first, 1);
            EXPECT_EQ(r.back().second, najviac + 1);
            for (size_t i = 0; i < r.size(); ++i) {
                EXPECT_LT(r[i].first, r[i].second);
                if (i > 0) {
                    EXPECT_EQ(r[i].first, r[i - 1].second);
                }
            }
        }
}
