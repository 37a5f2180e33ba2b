// Report SQL and .tlz files that nobody on the project wrote: deep nesting, long tokens, damaged
// and truncated files. Each must end in a translation or a numbered error with a Slovak text,
// never a crash. These tests need no database and no window, so that they run once more built
// with the sanitizers (test_reports_untrusted_sanitized).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "platform/db/AppError.h"
#include "reports/ChybaZostavy.h"
#include "reports/definitions/Definicia.h"
#include "reports/files/SuborZostavy.h"
#include "reports/sql/JetSql.h"
#include "reports/sql/Zostava.h"
#include "support/QStringPrinter.h"

using namespace zostavy;
using platform::db::Provider;

namespace {

constexpr Provider kEngines[] = {Provider::SQLite, Provider::PostgreSQL};

QString opakuj(const QString& kus, int n) {
    QString out;
    out.reserve(kus.size() * n);
    for (int i = 0; i < n; ++i) out += kus;
    return out;
}

// The translation on both engines; the description of the refusal, or "" when it translated.
QString odmietnutie(const QString& jet, const QVariantList& parametre = {}) {
    QString popis;
    for (Provider p : kEngines) {
        try {
            PrelozJet(jet, parametre, p);
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.number(), ChybaZostavy) << e.description().toStdString();
            popis = e.description();
        }
    }
    return popis;
}

// A refusal must be readable by the clerk: Slovak words of our own, no engine's English.
bool jeSlovenska(const QString& popis) {
    static const QRegularExpression slovenske(QStringLiteral("[áäčďéíľĺňóôŕšťúýž]"));
    return popis.contains(slovenske);
}

// How often c (followed by next, when given) stands in the engine's SQL outside its literals
// and quoted names.
qsizetype mimoUvodzoviek(const QString& sql, QChar c, QChar next = QChar()) {
    qsizetype pocet = 0;
    QChar uvodzovka;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar z = sql.at(i);
        if (!uvodzovka.isNull()) {
            if (z == uvodzovka) uvodzovka = QChar();  // a doubled quote reopens at once
            continue;
        }
        if (z == QLatin1Char('\'') || z == QLatin1Char('"'))
            uvodzovka = z;
        else if (z == c && (next.isNull() || (i + 1 < sql.size() && sql.at(i + 1) == next)))
            ++pocet;
    }
    return pocet;
}

QString podmienka(const QString& kriterium) {
    return QStringLiteral("Select PODN.ICO from PODN where ") + kriterium;
}

}  // namespace

// Far deeper than any designer writes, each way of nesting is refused before anything recurses
// that deep; at the limit it still translates.
TEST(UntrustedReportSql, DeepNestingIsRefusedInSlovak) {
    const struct {
        const char* nazov;
        int limit;
        std::function<QString(int)> dotaz;
    } sposoby[] = {
        {"parentheses", MaxVnorenie,
         [](int n) { return podmienka(opakuj("(", n) + "PODN.STAV = '1'" + opakuj(")", n)); }},
        {"Not", MaxVnorenie,
         [](int n) { return podmienka(opakuj("NOT ", n) + "PODN.STAV = '1'"); }},
        {"minus", MaxVnorenie,
         [](int n) { return podmienka(opakuj("- ", n) + "PODN.IDPODN = 1"); }},
        {"plus", MaxVnorenie, [](int n) { return podmienka(opakuj("+", n) + "PODN.IDPODN = 1"); }},
        {"And chain", MaxHlbkaVyrazu,
         [](int n) { return podmienka(opakuj("PODN.STAV = '1' AND ", n) + "True"); }},
        {"select list of &", MaxHlbkaVyrazu,
         [](int n) {
             return QStringLiteral("Select ") + opakuj("PODN.ICO & ", n) +
                    QStringLiteral("PODN.ICO from PODN");
         }},
        {"sum", MaxHlbkaVyrazu,
         [](int n) { return podmienka(opakuj("PODN.IDPODN + ", n) + "1 = 2"); }},
        {"functions", MaxVnorenie,
         [](int n) {
             return podmienka(opakuj("UCase(", n) + "PODN.ICO" + opakuj(")", n) + " = 'A'");
         }},
        {"subqueries", MaxVnorenie,
         [](int n) {
             return podmienka(opakuj("Exists (Select PODN.ICO from PODN where ", n) + "True" +
                              opakuj(")", n));
         }},
        {"tables in commas", MaxHlbkaVyrazu,
         [](int n) { return QStringLiteral("Select PODN.ICO from PODN") + opakuj(", PREV", n); }},
        {"joins", MaxHlbkaVyrazu,
         [](int n) {
             return QStringLiteral("Select PODN.ICO from PODN") +
                    opakuj(" INNER JOIN PREV ON PODN.IDPODN = PREV.IDPODN", n);
         }},
        {"parenthesised tables", MaxVnorenie,
         [](int n) {
             return QStringLiteral("Select PODN.ICO from ") + opakuj("(", n) + "PODN" +
                    opakuj(")", n);
         }},
    };
    for (const auto& s : sposoby) {
        SCOPED_TRACE(s.nazov);
        for (int n : {s.limit + 1, 3000, 30000}) {
            const QString popis = odmietnutie(s.dotaz(n));
            EXPECT_TRUE(popis.contains(QString::number(s.limit)))
                << n << ": " << popis.toStdString();
            EXPECT_TRUE(jeSlovenska(popis)) << popis.toStdString();
        }
        // Well within the limit nothing is refused.
        EXPECT_EQ(odmietnutie(s.dotaz(s.limit / 2 - 3)), QString());
    }
}

// Texts that grow in the translation, long tokens and long flat lists end in a translation or a
// refusal, bounded in time and memory.
TEST(UntrustedReportSql, LongTextsAndTokensStayBounded) {
    // A chain of & writes each member twice, not twice per level.
    QString clenovia = QStringLiteral("PODN.ICO");
    for (int i = 0; i < MaxHlbkaVyrazu - 5; ++i) clenovia += QStringLiteral(" & PODN.FIRMA");
    for (Provider p : kEngines) {
        const PrelozenyDotaz d =
            PrelozJet(QStringLiteral("Select ") + clenovia + QStringLiteral(" from PODN"), {}, p);
        EXPECT_LT(d.sql.size(), 40 * clenovia.size());
    }
    // Chains inside functions inside chains still double with each level: the translated text
    // has a bound, and reaching it is a refusal in Slovak.
    QString vnorene = QStringLiteral("PODN.ICO");
    for (int i = 0; i < 40; ++i)
        vnorene = "UCase(" + vnorene + " & PODN.FIRMA & PODN.MENO & PODN.PRIEZ)";
    const QString dlhy = odmietnutie(QStringLiteral("Select ") + vnorene + " from PODN");
    EXPECT_TRUE(dlhy.contains(QString::number(MaxDlzkaDotazu))) << dlhy.toStdString();
    EXPECT_TRUE(jeSlovenska(dlhy));

    const QString dlhyText = QString(MaxVelkostTlz, QLatin1Char('x'));
    EXPECT_EQ(odmietnutie(podmienka("PODN.FIRMA = '" + dlhyText.left(100000) + "'")), QString());
    EXPECT_TRUE(jeSlovenska(odmietnutie(podmienka("PODN.FIRMA = '" + dlhyText + "'"))));
    EXPECT_TRUE(jeSlovenska(odmietnutie(podmienka("PODN." + dlhyText + " = 1"))));
    EXPECT_TRUE(jeSlovenska(odmietnutie(podmienka("[" + dlhyText + "] = 1"))));
    EXPECT_TRUE(jeSlovenska(odmietnutie(podmienka(dlhyText + " = 1"))));
    // A refusal names a long token by its beginning, cut where "…" says so.
    const QString dlhyToken = dlhyText.left(100000);
    for (const QString& jet :
         {podmienka("PODN.FIRMA = #" + dlhyToken + "#"), podmienka("PODN." + dlhyToken + " = 1"),
          podmienka("[" + dlhyToken + "] = 1"), podmienka(dlhyToken + " = 1"),
          podmienka(dlhyToken + "(1) = 1"), podmienka("PODN.ICO = '1' " + dlhyToken),
          podmienka("PODN.IDPODN = " + opakuj("9", 100000) + "x"),
          "Select PODN.ICO from " + dlhyToken,
          "Select TOP '" + dlhyToken + "' PODN.ICO from PODN"}) {
        const QString popis = odmietnutie(jet);
        EXPECT_LT(popis.size(), 300) << popis.left(300).toStdString();
        EXPECT_TRUE(popis.contains(dlhyToken.left(40)) || popis.contains(opakuj("9", 40)))
            << popis.left(300).toStdString();
        EXPECT_TRUE(popis.contains(QChar(0x2026))) << popis.left(300).toStdString();
    }
    EXPECT_EQ(TextDoHlasenia(QStringLiteral("31.12.2003")), QStringLiteral("31.12.2003"));
    // Signs in a row never become the engine's comment "--".
    for (Provider e : kEngines) {
        const PrelozenyDotaz d = PrelozJet(
            QStringLiteral("Select PODN.IDPODN from PODN where - -PODN.IDPODN = - - -1"), {}, e);
        EXPECT_EQ(mimoUvodzoviek(d.sql, QLatin1Char('-'), QLatin1Char('-')), 0)
            << d.sql.toStdString();
    }
    // A flat list whose translation passes the bound is refused by its length; a long one
    // within it translates.
    const QString zoznam = QStringLiteral("Select ") +
                           opakuj(QStringLiteral("UCase(PODN.FIRMA), "), 60000) +
                           QStringLiteral("PODN.ICO from PODN");
    const QString popis = odmietnutie(zoznam);
    EXPECT_TRUE(popis.contains(QString::number(MaxDlzkaDotazu))) << popis.toStdString();
    EXPECT_EQ(
        odmietnutie(podmienka("PODN.ICO In (" + opakuj(QStringLiteral("'1', "), 40000) + "'1')")),
        QString());
}

// However the translation is put together, each value stands at its own ?.
TEST(UntrustedReportSql, EachValueIsBoundAtItsOwnMarker) {
    const struct {
        const char* jet;
        QVariantList parametre;
        QVariantList ocakavane;
    } pripady[] = {
        {"PODN.FOBEC = ? AND PODN.ICO Like (? & '%')", {"a", "b"}, {"a", "b"}},
        {"ROZH.POPLSPR Between ? And ?", {1, 2}, {1, 2}},
        {"PODN.ICO = ? OR PODN.FIRMA = ? OR PODN.MENO = ?", {"a", "b", "c"}, {"a", "b", "c"}},
        {"IIf(PODN.ICO = ?, ?, ?) = ?", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"Mid(PODN.ICO, ?, ?) = ?", {1, 2, "c"}, {1, 2, "c"}},
    };
    for (const auto& p : pripady) {
        for (Provider e : kEngines) {
            const PrelozenyDotaz d = PrelozJet(
                QStringLiteral("Select PODN.ICO from PODN, ROZH where ") + p.jet, p.parametre, e);
            EXPECT_EQ(d.parametre, p.ocakavane) << p.jet << " -> " << d.sql.toStdString();
            EXPECT_EQ(d.sql.count(QLatin1Char('?')), d.parametre.size()) << d.sql.toStdString();
        }
    }
    // A value written twice (& tests a side for Null) is bound twice, each at its place.
    const PrelozenyDotaz dvakrat =
        PrelozJet(QStringLiteral("Select PODN.ICO from PODN where PODN.ICO & ? = ?"),
                  {QVariant(1), QStringLiteral("x")}, Provider::SQLite);
    EXPECT_EQ(dvakrat.parametre, QVariantList({1, 1, QStringLiteral("x")}))
        << dvakrat.sql.toStdString();

    // Markers inside literals and quoted names are text, not parameters.
    const PrelozenyDotaz r = PoradieParametrov(
        QStringLiteral("SELECT '$0 ''$1' AS \"a$1\"\"$0\", $1, $0"), {QStringLiteral("a"), 2});
    EXPECT_EQ(r.sql, QStringLiteral("SELECT '$0 ''$1' AS \"a$1\"\"$0\", ?, ?"));
    EXPECT_EQ(r.parametre, QVariantList({2, QStringLiteral("a")}));
    EXPECT_THROW(PoradieParametrov(QStringLiteral("SELECT $2"), {1}), platform::AppError);
}

// Mutated seeds: every truncation and every insertion of a troublesome character of valid
// queries ends in a translation or in a refusal.
TEST(UntrustedReportSql, MutatedQueriesNeverCrash) {
    const char* const semena[] = {
        "Select DISTINCT TOP 5 PODN.ICO AS [Ičo 1], PODN.FIRMA & ' ' & PODN.MENO AS M from PODN "
        "as p where (PODN.FOBEC Like 'B%' OR PODN.STAV In ('1','3')) AND Not PODN.ICO Is Null "
        "AND PODN.IDPODN <> ? order by PODN.FIRMA DESC, M",
        "Select ROZH.IDROZH from (PODN RIGHT JOIN PREV ON PODN.IDPODN = PREV.IDPODN) LEFT JOIN "
        "ROZH ON PREV.IDPREV = ROZH.IDPREV where ROZH.DAT_ROZH Between #1.1.2003# And "
        "#12/31/2004 10:00 PM# AND Year(ROZH.DAT_ROZH) Mod 2 = 0 AND ROZH.POPLSPR > ?",
        "Select PODN.ICO from PODN where Exists (Select * from PREV where PREV.IDPODN = "
        "PODN.IDPODN AND IIf(Len(Trim(PREV.OBEC)) > 3, Mid(PREV.OBEC, 2, 1), Nz(PREV.ULICA, "
        "\"x\")) <> 'q''r?') AND - -PODN.IDPODN + ? * 2 <> 0",
    };
    const QStringList vlozky = {"(", ")", "'", "\"",   "#",       "[",      "]", "?",  "<?>", ",",
                                ".", "*", "-", "Not ", "Select ", " from ", ";", "--", "\t",  "é"};
    for (const char* semeno : semena) {
        const QString s = QString::fromUtf8(semeno);
        ASSERT_EQ(odmietnutie(s, {7}), QString()) << semeno;
        std::vector<QString> mutanty;
        for (qsizetype i = 0; i <= s.size(); ++i) {
            mutanty.push_back(s.left(i));
            for (const QString& v : vlozky) mutanty.push_back(s.left(i) + v + s.mid(i));
            if (i < s.size()) mutanty.push_back(s.left(i) + s.mid(i + 1));
        }
        for (const QString& m : mutanty) {
            for (Provider e : kEngines) {
                for (const QVariantList& parametre : {QVariantList(), QVariantList({7})}) {
                    try {
                        const PrelozenyDotaz d = PrelozJet(m, parametre, e);
                        EXPECT_EQ(mimoUvodzoviek(d.sql, QLatin1Char('?')), d.parametre.size())
                            << m.toStdString();
                        EXPECT_EQ(mimoUvodzoviek(d.sql, QLatin1Char('-'), QLatin1Char('-')), 0)
                            << d.sql.toStdString();
                    } catch (const platform::AppError& err) {
                        EXPECT_FALSE(err.description().isEmpty()) << m.toStdString();
                    }
                }
            }
        }
    }
}

// The .tlz reader and the layout and query read from it: every truncation and damaged byte of a
// valid file, and a file as large as the import accepts with a criterion nested without end.
TEST(UntrustedTlz, DamagedFilesNeverCrash) {
    RiadokZostavy r;
    r.Nazov = QStringLiteral("Subjekty ľ");
    r.Zaklad = QStringLiteral("PODN.ICO AS ST0001, PODN.FIRMA AS ST0002, PorCislo AS PC");
    r.Tabulka = QStringLiteral(" PODN LEFT JOIN PREV ON PODN.IDPODN = PREV.IDPODN");
    r.Kriterium = QStringLiteral("PS^PODN.FOBEC^= <?>|PR^PREV.STAV^In ('1', '3')");
    r.Triedenie = QStringLiteral("PS^PODN.FIRMA^ASC");
    r.Rozmiestnenie = QStringLiteral("PODN.ICO^ST0001^^^^^1^1^0^0^1000");
    r.Parametre = QStringLiteral("10200|0|True");
    r.Uprava = true;
    const QByteArray subor = ZapisTlz(HodnotyTlz(r));

    // The imported report's layout, width and query from the ten values, every prompt
    // answered.
    const auto zostav = [](const QStringList& hodnoty) {
        CitajRozmiestnenie(hodnoty.value(8), true);
        CitajParametre(hodnoty.value(9));
        DefiniciaDotazu d;
        d.zaklad = hodnoty.value(4);
        d.tabulka = hodnoty.value(5);
        d.kriterium = hodnoty.value(6);
        d.triedenie = hodnoty.value(7);
        d.uprava = false;
        const auto vyzvy = VyzvyDotazu(d);
        const DotazZostavy dotaz = ZostavDotaz(d, QStringList(qsizetype(vyzvy.size()), "x"));
        for (Provider e : kEngines) PrelozJet(dotaz.sql, dotaz.parametre, e);
    };
    ASSERT_NO_THROW(zostav(CitajTlz(subor)));

    int precitane = 0;
    const auto skus = [&](const QByteArray& bajty) {
        try {
            const QStringList hodnoty = CitajTlz(bajty);
            EXPECT_EQ(hodnoty.size(), 10);
            ++precitane;
            zostav(hodnoty);
        } catch (const platform::AppError& e) {
            EXPECT_FALSE(e.description().isEmpty());
        }
    };
    for (qsizetype i = 0; i <= subor.size(); ++i) skus(subor.left(i));
    for (qsizetype i = 0; i < subor.size(); ++i) {
        for (char b : {'\r', '('}) {
            QByteArray poskodeny = subor;
            poskodeny[i] = b;
            skus(poskodeny);
        }
    }
    EXPECT_GT(precitane, 0);
    EXPECT_NO_THROW(CitajTlz("\xEF\xBB\xBF" + subor));

    // The largest file the import accepts, its criterion all parentheses.
    QStringList hodnoty = HodnotyTlz(r);
    hodnoty[6] = QString();
    const qsizetype zvysok = MaxVelkostTlz - ZapisTlz(hodnoty).size() - 100;
    hodnoty[6] = opakuj("(", int(zvysok / 2)) + opakuj(")", int(zvysok / 2));
    const QByteArray velky = ZapisTlz(hodnoty);
    ASSERT_LE(velky.size(), MaxVelkostTlz);
    try {
        DefiniciaDotazu d;
        d.zaklad = hodnoty.value(4);
        d.kriterium = CitajTlz(velky).value(6);
        d.uprava = false;
        ZostavDotaz(d, {});
        PrelozJet(QStringLiteral("Select PODN.ICO from PODN where ") + d.kriterium.toString(), {},
                  Provider::SQLite);
        ADD_FAILURE() << "translated";
    } catch (const platform::AppError& e) {
        EXPECT_TRUE(jeSlovenska(e.description())) << e.description().toStdString();
    }
}
