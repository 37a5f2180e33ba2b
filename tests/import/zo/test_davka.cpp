// Rows written in batches end as the same rows written one by one, in their order, on both
// engines: a row changed twice, within one batch or across two, keeps its last change.
#include <gtest/gtest.h>

#include <QMap>

#include "import/Davka.h"
#include "support/ConnGlobTest.h"
#include "support/QStringPrinter.h"

namespace {

class DavkaTest : public testing_support::ConnGlobTest {};

TEST_P(DavkaTest, BatchedRowsEndAsRowsWrittenOneByOne) {
    platform::db::Connection& c = *ConnGlob;
    QList<qint64> idcka;
    for (int i = 0; i < 6; ++i)
        idcka << c.insert(
            QStringLiteral("INSERT INTO PODN (ICO, FIRMA, STAV) VALUES (?, 'x', '1')"),
            {QString::number(i)}, QStringLiteral("IDPODN"));
    const Davka::Prikazy uprav{
        QStringLiteral("UPDATE PODN SET FIRMA = ?, TELEFON = ? WHERE IDPODN = ?"),
        QStringLiteral("UPDATE PODN SET FIRMA = v.FIRMA, TELEFON = v.TELEFON FROM (VALUES "),
        QStringLiteral("(CAST(? AS text), CAST(? AS text), CAST(? AS integer))"),
        QStringLiteral(") AS v (FIRMA, TELEFON, IDPODN) WHERE PODN.IDPODN = v.IDPODN")};
    const Davka::Prikazy vloz{
        QStringLiteral("INSERT INTO PREV (IDPODN, KOD_PREV, STAV) VALUES (?, ?, '1')"),
        QStringLiteral("INSERT INTO PREV (IDPODN, KOD_PREV, STAV) VALUES "),
        QStringLiteral("(?, ?, '1')"), QString()};
    Davka upravy(c, uprav, 4);
    Davka vlozenia(c, vloz, 5);
    // The entities in an order that repeats one within four rows and across them.
    const int poradie[] = {0, 1, 0, 2, 3, 4, 5, 3, 1, 1, 2, 5, 0, 4, 4, 2, 3};
    QMap<qint64, QStringList> ocakavane;
    int n = 0;
    for (const int i : poradie) {
        const qint64 id = idcka[i];
        const QString firma = QString::fromUtf8("O'Šťastný \"%1\"").arg(n);
        const QVariant telefon = n % 3 == 0 ? QVariant() : QVariant(QString::number(900 + n));
        upravy.Pridaj({firma, telefon, id}, id);
        ocakavane[id] = {firma, telefon.isNull() ? QStringLiteral("<null>") : telefon.toString()};
        vlozenia.Pridaj({id, QStringLiteral("K%1").arg(n)});
        ++n;
    }
    // A row taken out before it is written is not written.
    upravy.Zapis();
    const qint64 vynechany = idcka[5];
    upravy.Pridaj({QStringLiteral("prvy"), QVariant(), vynechany}, vynechany);
    upravy.Pridaj({QStringLiteral("druhy"), QVariant(), vynechany}, vynechany);
    const auto vybrany = upravy.Vyber(vynechany);
    if (c.provider() == platform::db::Provider::PostgreSQL) {
        ASSERT_TRUE(vybrany.has_value());
        EXPECT_EQ(vybrany->value(0).toString(), QStringLiteral("druhy"));
        EXPECT_FALSE(upravy.Vyber(vynechany).has_value());
    } else {
        // SQLite writes each row at once: nothing waits to be taken out.
        EXPECT_FALSE(vybrany.has_value());
        ocakavane[vynechany] = {QStringLiteral("druhy"), QStringLiteral("<null>")};
    }
    upravy.Zapis();
    vlozenia.Zapis();
    upravy.Zapis();  // nothing waits: nothing happens

    const auto rs = c.query(QStringLiteral("SELECT IDPODN, FIRMA, TELEFON FROM PODN"));
    QMap<qint64, QStringList> ulozene;
    for (int r = 0; r < rs.recordCount(); ++r)
        ulozene[rs.value(r, 0).toLongLong()] = {
            rs.value(r, 1).toString(),
            rs.value(r, 2).isNull() ? QStringLiteral("<null>") : rs.value(r, 2).toString()};
    EXPECT_EQ(ulozene, ocakavane);
    const auto vlozene =
        c.query(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT KOD_PREV) FROM PREV"));
    EXPECT_EQ(vlozene.value(0, 0).toInt(), n);
    EXPECT_EQ(vlozene.value(0, 1).toInt(), n);
}

OZAR_ON_BOTH_ENGINES(DavkaTest);

}  // namespace
