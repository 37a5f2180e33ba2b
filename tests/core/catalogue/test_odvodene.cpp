#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "core/catalogue/Odvodene.h"
#include "core/resources/Zdroje.h"
#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Connection.h"
#include "support/TestDb.h"

using platform::db::Provider;
using testing_support::TestDb;

namespace {

class Odvodene : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override { OZAR_REQUIRE_ENGINE(GetParam()); }
};

}  // namespace

// Rows written by SQL get their derived rows in batches: every row its own key and folded
// texts, in the right columns, across the batches' edges and a last, shorter batch.
TEST_P(Odvodene, MissingRowsAreFilledInBatchesEachWithItsOwnValues) {
    TestDb db(GetParam());
    auto& conn = db.conn();
    const auto vloz = [&](int od, int po) {
        conn.execute(
            QStringLiteral("INSERT INTO PODN (FIRMA, FULICA, OBEC) WITH RECURSIVE n(i) AS (SELECT "
                           "CAST(? AS INTEGER) "
                           "UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) SELECT "
                           "CASE WHEN i % 7 = 0 "
                           "THEN NULL ELSE 'Štúr ' || CAST(i AS VARCHAR(10)) END, 'Ulica ' || "
                           "CAST(i AS VARCHAR(10)), NULL FROM n"),
            {od, po});
    };
    vloz(1, 2601);
    odvodene::Doplnit(conn);
    vloz(2602, 3100);  // added later: only these are missing at the next opening
    odvodene::Doplnit(conn);

    // Each searched column's folded texts in the table a search reads; a missing row is a
    // missing text.
    std::map<qint64, QVariantList> odvodene;
    for (const QString& stlpec :
         {QStringLiteral("FIRMA"), QStringLiteral("FULICA"), QStringLiteral("OBEC")}) {
        const auto hladaj = conn.query(
            QStringLiteral("SELECT rowid, %1 FROM PODN_HLADAJ_%1 ORDER BY rowid").arg(stlpec));
        EXPECT_EQ(hladaj.recordCount(), 3100) << stlpec.toStdString();
        for (const auto& r : hladaj.rows()) {
            QVariantList& riadok = odvodene[r.at(0).toLongLong()];
            riadok.resize(riadok.size() + 1);
            riadok.back() = r.at(1);
        }
    }
    const auto poradie = conn.query(QStringLiteral("SELECT IDPODN, FIRMA FROM PODN_PORADIE"));
    for (const auto& r : poradie.rows()) odvodene[r.at(0).toLongLong()] << r.at(1);

    const auto podn = conn.query(QStringLiteral("SELECT IDPODN, FIRMA, FULICA FROM PODN"));
    ASSERT_EQ(podn.recordCount(), 3100);
    EXPECT_EQ(poradie.recordCount(), 3100);
    // A Null value's text: Null on SQLite, "" on PostgreSQL (where Null marks a pending row).
    const QVariant prazdny =
        GetParam() == Provider::PostgreSQL ? QVariant(QStringLiteral("")) : QVariant();
    int chyby = 0;
    for (const auto& r : podn.rows()) {
        const QVariant& firma = r.at(1);
        const QVariantList ocakavane{
            firma.isNull() ? prazdny : QVariant(platform::db::searchFold(firma.toString())),
            platform::db::searchFold(r.at(2).toString()), prazdny,
            firma.isNull() ? QByteArray("") : platform::db::slovakSortKeyBytes(firma.toString())};
        const QVariantList& dane = odvodene[r.at(0).toLongLong()];
        const auto rovnake = [](const QVariant& a, const QVariant& b) {
            return a.isNull() == b.isNull() && a.toString() == b.toString();
        };
        const bool zhoda = dane.size() == 4 && rovnake(dane.at(0), ocakavane.at(0)) &&
                           rovnake(dane.at(1), ocakavane.at(1)) &&
                           rovnake(dane.at(2), ocakavane.at(2)) &&
                           dane.at(3).toByteArray() == ocakavane.at(3).toByteArray();
        if (!zhoda && ++chyby <= 3) ADD_FAILURE() << "row " << r.at(0).toLongLong();
    }
    EXPECT_EQ(chyby, 0);
}

// A saved row's derived rows are written anew in every table, and a deleted row's go with it,
// the other rows' left as they are (on PostgreSQL all of a row's tables in one statement).
TEST_P(Odvodene, ARowsDerivedRowsFollowItsChangeAndItsDelete) {
    TestDb db(GetParam());
    auto& conn = db.conn();
    conn.execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('Prvá'), ('Druhá')"));
    conn.execute(
        QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET, NAZOV) VALUES "
                       "(1, 'Hlavná', 'oprava', NULL), (2, 'Nová', 'predaj', 'Obchod')"));
    odvodene::Doplnit(conn);
    // Each the program's save: the row and its derived rows in one transaction.
    const auto uloz = [&](const QString& prikaz, odvodene::Tabulka tabulka, qint64 id) {
        platform::db::Transaction t(conn);
        conn.execute(prikaz);
        odvodene::Zapis(conn, tabulka, id);
        t.commit();
    };
    uloz(QStringLiteral("UPDATE PREV SET ULICA = 'Štúrova', NAZOV = 'Dielňa', PREDMET = "
                        "NULL WHERE IDPREV = 1"),
         odvodene::Tabulka::PREV, 1);
    uloz(QStringLiteral("DELETE FROM PREV WHERE IDPREV = 2"), odvodene::Tabulka::PREV, 2);
    uloz(QStringLiteral("UPDATE PODN SET FIRMA = 'Ďurčo' WHERE IDPODN = 2"),
         odvodene::Tabulka::PODN, 2);
    // Nothing is left pending, and a row outside a transaction is refused.
    EXPECT_EQ(odvodene::Cakajuce(conn), 0);
    EXPECT_THROW(odvodene::Zapis(conn, odvodene::Tabulka::PODN, 1), platform::AppError);

    // Every derived table's rows as "id=value", in the order of the ids.
    const auto riadky = [&](const QString& tabulka, const QString& id, const QString& stlpec) {
        QStringList v;
        const auto rs = conn.query(
            QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(id, stlpec, tabulka));
        for (const auto& r : rs.rows())
            v << QStringLiteral("%1=%2")
                     .arg(r.at(0).toLongLong())
                     .arg(r.at(1).isNull() ? QStringLiteral("NULL") : r.at(1).toString());
        return v.join(QLatin1Char(' '));
    };
    const QString rowid = QStringLiteral("rowid");
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_ULICA"), rowid, QStringLiteral("ULICA")),
              QStringLiteral("1=sturova"));
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_NAZOV"), rowid, QStringLiteral("NAZOV")),
              QStringLiteral("1=dielna"));
    // A Null value: Null on SQLite, "" on PostgreSQL (where Null marks a pending row).
    const QString prazdny =
        GetParam() == Provider::PostgreSQL ? QStringLiteral("1=") : QStringLiteral("1=NULL");
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_PREDMET"), rowid, QStringLiteral("PREDMET")),
              prazdny);
    EXPECT_EQ(riadky(QStringLiteral("PREV_HLADAJ_OBEC"), rowid, QStringLiteral("OBEC")), prazdny);
    EXPECT_EQ(conn.query(QStringLiteral("SELECT IDPREV, ULICA FROM PREV_PORADIE")).recordCount(),
              1);
    EXPECT_EQ(
        conn.query(QStringLiteral("SELECT ULICA FROM PREV_PORADIE")).value(0, 0).toByteArray(),
        platform::db::slovakSortKeyBytes(QStringLiteral("Štúrova")));
    EXPECT_EQ(riadky(QStringLiteral("PODN_HLADAJ_FIRMA"), rowid, QStringLiteral("FIRMA")),
              QStringLiteral("1=prva 2=durco"));
    EXPECT_EQ(conn.query(QStringLiteral("SELECT FIRMA FROM PODN_PORADIE WHERE IDPODN = 2"))
                  .value(0, 0)
                  .toByteArray(),
              platform::db::slovakSortKeyBytes(QStringLiteral("Ďurčo")));
}

// The rebuild after rows were written behind the program's back (an import, a tool) gives every
// derived row what a rebuild from nothing gives: changed rows their new values, added rows
// theirs, deleted rows none. On PostgreSQL a derived row that was right stays untouched.
TEST_P(Odvodene, TheRebuildGivesWhatARebuildFromNothingGives) {
    TestDb db(GetParam());
    auto& conn = db.conn();
    conn.execute(
        QStringLiteral("INSERT INTO PODN (FIRMA, OBEC) VALUES ('Prvá', 'Nitra'), "
                       "('Druhá', NULL), ('Tretia', 'Žilina')"));
    conn.execute(QStringLiteral(
        "INSERT INTO PREV (IDPODN, ULICA, PREDMET, NAZOV) VALUES (1, 'Hlavná', 'oprava', NULL), "
        "(2, 'Nová', 'predaj', 'Obchod'), (3, 'Stará', 'údržba', 'Dielňa')"));
    odvodene::Doplnit(conn);
    const bool pg = GetParam() == Provider::PostgreSQL;
    const QString verziaRiadku =
        QStringLiteral("SELECT CAST(xmin AS text) FROM PREV_HLADAJ_PREDMET WHERE rowid = 3");
    const QString predtym = pg ? conn.query(verziaRiadku).value(0, 0).toString() : QString();

    conn.execute(
        QStringLiteral("UPDATE PREV SET ULICA = 'Štúrova', PREDMET = NULL, NAZOV = "
                       "'Sklad' WHERE IDPREV = 1"));
    conn.execute(QStringLiteral("DELETE FROM PREV WHERE IDPREV = 2"));
    conn.execute(
        QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET) VALUES (2, 'Krátka', "
                       "'výroba')"));
    conn.execute(
        QStringLiteral("UPDATE PODN SET FIRMA = 'Ďurčo', OBEC = 'Trnava' WHERE IDPODN "
                       "= 2"));
    conn.execute(QStringLiteral("DELETE FROM PODN WHERE IDPODN = 1"));

    // Every derived table: "table:id column:value column".
    QStringList tabulky = {QStringLiteral("PODN_PORADIE:IDPODN:FIRMA"),
                           QStringLiteral("PREV_PORADIE:IDPREV:ULICA")};
    for (const char* s : {"FIRMA", "FULICA", "FOBEC", "MENO", "POZN", "PRIEZ", "ULICA", "OBEC"})
        tabulky << QStringLiteral("PODN_HLADAJ_%1:rowid:%1").arg(QLatin1String(s));
    for (const char* s : {"NAZOV", "ULICA", "OBEC", "POZNAMKA", "PREDMET"})
        tabulky << QStringLiteral("PREV_HLADAJ_%1:rowid:%1").arg(QLatin1String(s));
    const auto obsah = [&] {
        QStringList v;
        for (const QString& t : tabulky) {
            const QStringList c = t.split(QLatin1Char(':'));
            const auto rs = conn.query(
                QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(c[1], c[2], c[0]));
            for (const auto& r : rs.rows())
                v << QStringLiteral("%1 %2=%3")
                         .arg(c[0])
                         .arg(r.at(0).toLongLong())
                         .arg(r.at(1).isNull()
                                  ? QStringLiteral("NULL")
                                  : QString::fromLatin1(r.at(1).toByteArray().toHex()));
        }
        return v;
    };
    odvodene::ObnovVsetky(conn);
    const QStringList obnovene = obsah();
    if (pg) {
        EXPECT_EQ(conn.query(verziaRiadku).value(0, 0).toString(), predtym);
    }

    // Derived rows deleted by hand are made anew at the next login.
    const auto odZaciatku = [&] {
        for (const QString& t : tabulky)
            conn.execute(QStringLiteral("DELETE FROM ") + t.section(QLatin1Char(':'), 0, 0));
        EXPECT_GT(odvodene::Cakajuce(conn), 0);
        odvodene::DoplnitVsetky(conn, {});
        EXPECT_EQ(odvodene::Cakajuce(conn), 0);
    };
    odZaciatku();
    EXPECT_EQ(obnovene, obsah());
    EXPECT_TRUE(obnovene.contains(QStringLiteral("PREV_HLADAJ_PREDMET 4=") +
                                  QString::fromLatin1(QByteArray("vyroba").toHex())));
    EXPECT_FALSE(obnovene.join(QLatin1Char('|')).contains(QLatin1String("PODN_PORADIE 1=")));

    // Every row replaced by new ones (a replacing import): none of the old derived rows stays.
    conn.execute(QStringLiteral("DELETE FROM PREV"));
    conn.execute(QStringLiteral(
        "INSERT INTO PREV (IDPODN, ULICA, PREDMET) VALUES (2, 'Dlhá', 'oprava'), (3, NULL, 'x')"));
    odvodene::ObnovVsetky(conn);
    const QStringList nahradene = obsah();
    odZaciatku();
    EXPECT_EQ(nahradene, obsah());
    EXPECT_EQ(nahradene.filter(QStringLiteral("PREV_PORADIE ")).size(), 2);
}

OZAR_ON_BOTH_ENGINES(Odvodene);

// A register made from a schema file and one that the program upgrades get the same derived
// tables and change tracking: every statement the program runs stands in the file as it is.
TEST(OdvodeneSchema, TheSchemaFilesHoldTheStatementsTheProgramRuns) {
    const auto jednotne = [](QString text) {
        return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    };
    for (const bool pg : {false, true}) {
        const QString subor = jednotne(SchemaDatabazy(pg));
        for (const QString& prikaz : odvodene::Schema(pg))
            EXPECT_TRUE(subor.contains(jednotne(prikaz) + QLatin1Char(';')))
                << (pg ? "postgresql.sql" : "sqlite.sql") << " lacks:\n"
                << prikaz.toStdString() << ";";
    }
}
