// The one fold of both engines: PostgreSQL's JETLIKE takes its case data from the generated
// block of schema/postgresql.sql, which must be what Qt computes and must give the program's own
// JETLIKE (JetPattern) its answers; and the prefilter over the folded search texts never refuses
// a value that JETLIKE accepts.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <set>

#include "JetLikeCases.h"
#include "JetLikeFoldCases.h"
#include "platform/db/CaseFold.h"
#include "platform/db/JetLike.h"
#include "platform/db/JetPattern.h"
#include "support/JetLikeData.h"
#include "support/TestDb.h"

using namespace platform::db;

namespace {

// One character (fromUcs4 would drop a U+FEFF as a byte order mark).
QString znak(char32_t c) {
    if (!QChar::requiresSurrogates(c)) return QString(QChar(char16_t(c)));
    const QChar dvojica[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
    return QString(dvojica, 2);
}

QString schemaPostgreSql() {
    QFile f(testing_support::TestDb::schemaFile(Provider::PostgreSQL));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The generated block as PostgreSQL reads it: the fold classes by character, and for each
// character that is the fold, lower or upper case of others, those others.
struct Udaje {
    std::map<char32_t, std::set<char32_t>> triedy;
    std::multimap<char32_t, char32_t> pripady;
};

std::set<char32_t> kody(const QString& text) {
    std::set<char32_t> s;
    for (const char32_t c : text.toUcs4()) s.insert(c);
    return s;
}

const Udaje& UdajeSchemy() {
    static const Udaje udaje = [] {
        Udaje u;
        const QString blok = testing_support::jetLikeDataIn(schemaPostgreSql());
        const auto bodka = QRegularExpression::DotMatchesEverythingOption;
        const QString json = QRegularExpression(QStringLiteral("SELECT '(\\{.*\\})'::jsonb"), bodka)
                                 .match(blok)
                                 .captured(1);
        const QJsonObject mapa = QJsonDocument::fromJson(json.toUtf8()).object();
        for (auto it = mapa.begin(); it != mapa.end(); ++it) {
            const auto kluc = it.key().toUcs4();
            if (kluc.size() == 1) u.triedy[kluc[0]] = kody(it.value().toString());
        }
        QList<char32_t> ciele;
        const QString cisla =
            QRegularExpression(QStringLiteral("SELECT '\\{([0-9,\\s]*)\\}'::integer\\[\\]"))
                .match(blok)
                .captured(1);
        for (const QString& c : cisla.split(u',', Qt::SkipEmptyParts))
            ciele << c.trimmed().toUInt();
        QString znaky;
        const QString riadky =
            QRegularExpression(QStringLiteral("SELECT text\\n(.*?)\\n\\$\\$;"), bodka)
                .match(blok)
                .captured(1);
        for (const QString& r : riadky.split(u'\n')) znaky += r.mid(1, r.size() - 2);
        const auto z = znaky.toUcs4();
        if (z.size() == ciele.size())
            for (qsizetype i = 0; i < z.size(); ++i) u.pripady.insert({ciele[i], z[i]});
        return u;
    }();
    return udaje;
}

// LIKE as PostgreSQL runs the prefilter: "%" any run, "_" one character, all else exact.
bool like(const QList<uint>& v, const QList<uint>& p, qsizetype i = 0, qsizetype j = 0) {
    for (; j < p.size(); ++i, ++j) {
        if (p[j] == U'%') {
            for (qsizetype k = i; k <= v.size(); ++k)
                if (like(v, p, k, j + 1)) return true;
            return false;
        }
        if (i >= v.size() || (p[j] != U'_' && p[j] != v[i])) return false;
    }
    return i == v.size();
}

}  // namespace

TEST(JetLikeData, TheSchemaHoldsWhatQtComputes) {
    const QString blok = testing_support::jetLikeDataIn(schemaPostgreSql());
    ASSERT_FALSE(blok.isEmpty()) << "schema/postgresql.sql has no JETLIKE case data";
    EXPECT_TRUE(blok == testing_support::jetLikeDataSql())
        << "The JETLIKE case data of schema/postgresql.sql differ from what this Qt computes: "
           "run build/tests/ozar_jetlike_data, and a schema version step that replaces the "
           "functions.";
}

// A one-letter pattern matches exactly the characters of the letter's class in the data, among
// every character that has cases (any other is only itself).
TEST(JetLikeData, AFoldClassIsWhatALetterMatches) {
    const Udaje& u = UdajeSchemy();
    ASSERT_GT(u.triedy.size(), 2000u);
    ASSERT_GT(u.pripady.size(), 2000u);
    std::set<char32_t> mnozina;
    for (const auto& [t, c] : u.pripady) mnozina.insert({t, c});
    for (const auto& [c, t] : u.triedy) mnozina.insert(c);
    const std::vector<char32_t> sCasmi(mnozina.begin(), mnozina.end());
    std::vector<QString> texty;
    for (const char32_t d : sCasmi) texty.push_back(znak(d));
    int chyby = 0;
    for (const char32_t c : sCasmi) {
        const auto vzor = JetPattern::compile(znak(c));
        ASSERT_TRUE(vzor.has_value());
        const auto it = u.triedy.find(c);
        for (size_t i = 0; i < sCasmi.size(); ++i) {
            const char32_t d = sCasmi[i];
            const bool ocakavane = it != u.triedy.end() ? it->second.count(d) > 0 : d == c;
            if (vzor->matches(texty[i]) != ocakavane && ++chyby < 20)
                ADD_FAILURE() << std::hex << "U+" << unsigned(d) << " LIKE U+" << unsigned(c);
        }
    }
    EXPECT_EQ(chyby, 0);
}

// A range matches the characters in it and those whose fold, lower or upper case lies in it.
TEST(JetLikeData, ARangeTakesTheCharactersItsCasesBringIn) {
    const Udaje& u = UdajeSchemy();
    const std::pair<char32_t, char32_t> rozsahy[] = {
        {U'a', U'z'},     {U'A', U'Z'},       {U'j', U'l'},     {U'H', U'J'},
        {U'h', U'j'},     {U'ß', U'ß'},       {0x1E9E, 0x1E9E}, {0x100, 0x17E},
        {0x391, 0x3A9},   {0x3B1, 0x3C9},     {0x410, 0x44F},   {0x1C4, 0x1CC},
        {0x2160, 0x2188}, {0x10400, 0x1044F}, {0x13A0, 0x13F5}, {U'#', U'/'},
    };
    for (const auto& [lo, hi] : rozsahy) {
        const auto vzor = JetPattern::compile(QStringLiteral("[%1-%2]").arg(znak(lo), znak(hi)));
        ASSERT_TRUE(vzor.has_value());
        std::set<char32_t> ocakavane, znaky;
        for (char32_t c = lo; c <= hi; ++c) ocakavane.insert(c);
        for (auto it = u.pripady.lower_bound(lo); it != u.pripady.end() && it->first <= hi; ++it)
            ocakavane.insert(it->second);
        for (const auto& [t, c] : u.pripady) znaky.insert({t, c});
        znaky.insert(ocakavane.begin(), ocakavane.end());
        int chyby = 0;
        for (const char32_t c : znaky) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            if (vzor->matches(znak(c)) != (ocakavane.count(c) > 0) && ++chyby < 20)
                ADD_FAILURE() << std::hex << "U+" << unsigned(c) << " LIKE [U+" << unsigned(lo)
                              << "-U+" << unsigned(hi) << "]";
        }
        EXPECT_EQ(chyby, 0);
    }
}

// The search texts hold one folded character for each character, the same for every character
// of a fold class: whatever a letter of the pattern matches folds as the letter does.
TEST(SearchFold, OneCharacterForOneAndTheSameForAFoldClass) {
    const Udaje& u = UdajeSchemy();
    int chyby = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QString f = searchFold(znak(c));
        const bool jeden =
            f.size() == 1 || (f.size() == 2 && f[0].isHighSurrogate() && f[1].isLowSurrogate());
        if (!jeden && ++chyby < 20)
            ADD_FAILURE() << std::hex << "U+" << unsigned(c) << " folds to " << f.size();
        const auto it = u.triedy.find(c);
        if (it == u.triedy.end()) continue;
        for (const char32_t d : it->second)
            if (searchFold(znak(d)) != f && ++chyby < 20)
                ADD_FAILURE() << std::hex << "U+" << unsigned(d) << " and U+" << unsigned(c);
    }
    EXPECT_EQ(chyby, 0);
}

// Every value that JETLIKE accepts holds what the prefilter asks of its folded text: on
// PostgreSQL the folded LIKE pattern, on SQLite each of its trigrams.
TEST(LikePrefilter, NeverRefusesAValueThatJetLikeAccepts) {
    QStringList hodnoty, vzory;
    for (const char16_t* t : dbtest::kFoldTexts) hodnoty << QString::fromUtf16(t);
    for (const auto& h : dbtest::kFoldSearches)
        vzory << QStringLiteral("%") + QString::fromUtf16(h.text) + QStringLiteral("%");
    for (const auto& c : dbtest::kJetLikeCases) {
        hodnoty << QString::fromUtf16(c.value);
        vzory << QString::fromUtf16(c.pattern);
    }
    int skusane = 0;
    for (const QString& vzor : vzory) {
        const QString likeVzor = likePrefilter(vzor);
        if (likeVzor.isEmpty()) continue;
        const QStringList trigramy = trigramQuery(likeVzor).split(u' ', Qt::SkipEmptyParts);
        for (const QString& hodnota : hodnoty) {
            if (!jetLike(hodnota, vzor)) continue;
            ++skusane;
            const QString text = searchFold(hodnota);
            EXPECT_TRUE(like(text.toUcs4(), likeVzor.toUcs4()))
                << qPrintable(hodnota) << " LIKE " << qPrintable(vzor) << " -> "
                << qPrintable(likeVzor);
            for (QString t : trigramy)
                EXPECT_TRUE(text.contains(
                    t.mid(1, t.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""))))
                    << qPrintable(hodnota) << " " << qPrintable(t);
        }
    }
    EXPECT_GT(skusane, 50);
}
