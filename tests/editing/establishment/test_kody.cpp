// Own establishment codes: eight workstations save new establishments at once through the
// window while the table lock is held elsewhere until all of them wait; every code is issued once.
#include <gtest/gtest.h>

#include <QSet>
#include <memory>
#include <vector>

#include "support/Stanica.h"
#include "support/TestDb.h"

namespace {

using platform::db::Provider;
using testing_support::SRiadkami;
using testing_support::Stanica;
using testing_support::TestDb;

class KodyTest : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override { OZAR_REQUIRE_ENGINE(GetParam()); }
};

TEST_P(KodyTest, EightWorkstationsGetDistinctContiguousCodes) {
    constexpr int kStanice = 8;
    constexpr int kRiadky = 20;
    TestDb db(GetParam());
    const qint64 podn =
        db.conn().insert(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Firma', '1')"), {},
                         QStringLiteral("IDPODN"));
    // Codes that are not "B"/"b" and six digits never decide the next number.
    for (const char* kod : {"B000041", "b000200", "B9", "BX", "C000500", "B0000999"})
        db.conn().execute(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, KOD_PREV) VALUES "
                                         "(?, 'Stará', ?)"),
                          {podn, QString::fromLatin1(kod).left(7)});

    std::vector<std::unique_ptr<Stanica>> stanice;
    for (int i = 0; i < kStanice; ++i) {
        stanice.push_back(std::make_unique<Stanica>(db));
        ASSERT_TRUE(stanice.back()->started());
    }
    // Another workstation holds the table lock until every save has found it held. Each
    // workstation then retries patiently (30 attempts half a second apart), so that eight of them
    // taking turns with the lock on a loaded machine do not give up: giving up is right then, but
    // not what this test is about.
    db.conn().execute(QStringLiteral("INSERT INTO SEMAFT (XTAB, XLOCK) VALUES ('PREV', TRUE)"));
    for (int i = 0; i < kStanice; ++i) {
        QByteArray skript = QStringLiteral("pause 500\nparent %1 0\n").arg(podn).toUtf8();
        for (int k = 0; k < kRiadky; ++k)
            skript += QStringLiteral(
                          "open prev new 0\nset txtfields_1 Ulica %1-%2\n"
                          "click cmdUlozit\nget txtkod\nclose\n")
                          .arg(i)
                          .arg(k)
                          .toUtf8();
        skript += "quit\n";
        stanice[i]->PosliSkript(skript);
    }
    for (auto& s : stanice) ASSERT_TRUE(s->CakajNa(QStringLiteral("WAITING"), 60000));
    db.conn().execute(QStringLiteral("UPDATE SEMAFT SET XLOCK = FALSE"));

    QSet<QString> kody;
    for (auto& s : stanice) {
        ASSERT_TRUE(s->proces().waitForFinished(120000));
        const QStringList riadky = s->Vystup();
        EXPECT_TRUE(SRiadkami(riadky, QStringLiteral("MSG")).isEmpty())
            << riadky.join(u'\n').toStdString();
        for (const QString& r : SRiadkami(riadky, QStringLiteral("VAL "))) kody.insert(r.mid(4));
    }
    QSet<QString> ocakavane;
    for (int n = 201; n < 201 + kStanice * kRiadky; ++n)
        ocakavane.insert(QStringLiteral("B%1").arg(n, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(kody, ocakavane);
    const auto pocty = db.conn().query(QStringLiteral(
        "SELECT COUNT(DISTINCT KOD_PREV), COUNT(*) FROM PREV WHERE ULICA LIKE 'Ulica%'"));
    EXPECT_EQ(pocty.value(0, 0).toInt(), kStanice * kRiadky);
    EXPECT_EQ(pocty.value(0, 1).toInt(), kStanice * kRiadky);
    EXPECT_EQ(db.conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM SEMAFT WHERE XLOCK = TRUE"))
                  .value(0, 0)
                  .toInt(),
              0);
    EXPECT_EQ(db.conn().query(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")).value(0, 0).toInt(),
              0);
}

OZAR_ON_BOTH_ENGINES(KodyTest);

}  // namespace
