/*
 * Computes from Qt's case functions the tables that a LIKE without regard to case needs, and
 * writes them as SQL functions between two marker lines. One pass over the code points collects
 * the fold classes and the case pairs, which are then sorted and rendered as a JSON object, an
 * integer array and a text. The other two functions find that block in a schema and put a new one
 * in its place. The text has to come out the same on each run, since the schema file is compared
 * with it; the ordered map and the sorts see to that.
 */
#include "JetLikeData.h"

#include <QChar>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace testing_support {

namespace {

constexpr qsizetype kSirka = 96;

// One character (fromUcs4 would drop a U+FEFF as a byte order mark).
QString znak(char32_t c) {
    if (!QChar::requiresSurrogates(c)) return QString(QChar(char16_t(c)));
    // Beyond U+FFFF a character takes two UTF-16 units: U+10400 becomes D801 DC00.
    const QChar dvojica[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
    return QString(dvojica, 2);
}

// A string of JSON, also fit for an SQL string literal.
QString jsonText(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch == u'"' || ch == u'\\')
            out += u'\\' + QString(ch);
        else if (ch.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        else if (ch == u'\'')
            out += QStringLiteral("''");
        else
            out += ch;
    }
    return out + u'"';
}

// The items joined by ",", wrapped into lines of at most kSirka characters.
QString zalomene(const QStringList& polozky) {
    QString out, riadok;
    for (qsizetype i = 0; i < polozky.size(); ++i) {
        const QString polozka = polozky[i] + (i + 1 < polozky.size() ? QStringLiteral(",") : "");
        // The comma counts towards the width: after 90 characters an item of 6 still fits, one of
        // 7 starts a new line. An item wider than the limit gets a line to itself, with no empty
        // line before it.
        if (!riadok.isEmpty() && riadok.size() + polozka.size() > kSirka) {
            out += riadok + u'\n';
            riadok.clear();
        }
        riadok += polozka;
    }
    return out + riadok;
}

}  // namespace

QString jetLikeDataSql() {
    // Every character with its simple case fold, lower and upper case (surrogates are no
    // characters of a text).
    std::map<char32_t, std::vector<char32_t>> triedy;  // fold -> the characters that have it
    // (t, c): t is the fold, the lower or the upper case of c, another character.
    std::vector<std::pair<char32_t, char32_t>> pripady;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char32_t f = QChar::toCaseFolded(c);
        // Only characters that their fold changes are entered here; the fold itself joins its
        // class in the loop over `triedy`.
        if (f != c) triedy[f].push_back(c);
        std::vector<char32_t> t = {f, QChar::toLower(c), QChar::toUpper(c)};
        std::sort(t.begin(), t.end());
        // Fold and lower case are often the same character, and a repeated one would give the same
        // pair twice. For 'K' the set is {K, k}, which leaves the one pair (k, K).
        t.erase(std::unique(t.begin(), t.end()), t.end());
        for (const char32_t x : t)
            if (x != c) pripady.push_back({x, c});
    }
    // width_bucket needs its thresholds in ascending order, so the pairs are sorted by t, and by c
    // where t is equal.
    std::sort(pripady.begin(), pripady.end());
    QStringList mapa;
    for (auto& [f, clenovia] : triedy) {
        if (QChar::toCaseFolded(f) == f) clenovia.push_back(f);
        if (clenovia.size() < 2) continue;
        std::sort(clenovia.begin(), clenovia.end());
        QString trieda;
        for (const char32_t c : clenovia) trieda += znak(c);
        // Each member is a key to the whole class: K, k and the Kelvin sign U+212A all lead to the
        // same three characters.
        for (const char32_t c : clenovia) mapa << jsonText(znak(c)) + u':' + jsonText(trieda);
    }

    QString sql = kJetLikeDataBegin + u'\n';
    sql += QStringLiteral(
        "-- From Qt's QChar functions, as the program's JETLIKE on SQLite folds. The test build's\n"
        "-- ozar_jetlike_data writes this block anew (build/tests/ozar_jetlike_data\n"
        "-- schema/postgresql.sql); a test fails while it differs from what Qt computes.\n"
        "--\n"
        "-- JETLIKE_FOLDS(): every character that shares its simple case fold with another, to\n"
        "-- the characters of that fold (its fold class) in the order of their code points.\n");
    sql += QStringLiteral(
        "CREATE FUNCTION jetlike_folds() RETURNS jsonb\n"
        "LANGUAGE sql IMMUTABLE PARALLEL SAFE\n"
        "AS $$\nSELECT '{\n");
    sql += zalomene(mapa);
    sql += QStringLiteral("\n}'::jsonb\n$$;\n\n");
    QStringList kody, znaky;
    QString riadok;
    for (const auto& [t, c] : pripady) {
        kody << QString::number(t);
        // Two places are kept for the quotes. The size counts UTF-16 units and the test comes
        // before the append, so a surrogate pair is never split between lines.
        if (riadok.size() >= kSirka - 2) {
            znaky << riadok;
            riadok.clear();
        }
        riadok += znak(c);
    }
    znaky << riadok;
    sql += QStringLiteral(
        "-- JETLIKE_CASE_CODES(), JETLIKE_CASE_CHARS(): for every character c and each of its\n"
        "-- simple case fold, lower and upper case t that is another character, t (a code point)\n"
        "-- and at the same place c, in the order of t: the characters that a range [lo-hi]\n"
        "-- takes by their cases are those between the places of lo and hi (width_bucket).\n"
        "CREATE FUNCTION jetlike_case_codes() RETURNS integer[]\n"
        "LANGUAGE sql IMMUTABLE PARALLEL SAFE\n"
        "AS $$\nSELECT '{\n");
    sql += zalomene(kody);
    sql += QStringLiteral(
        "\n}'::integer[]\n$$;\n\n"
        "CREATE FUNCTION jetlike_case_chars() RETURNS text\n"
        "LANGUAGE sql IMMUTABLE PARALLEL SAFE\n"
        "AS $$\nSELECT text\n");
    // SQL joins string literals that are separated by a line break, so these lines form one text
    // whose nth character belongs to the nth code.
    for (const QString& r : znaky) sql += u'\'' + r + QStringLiteral("'\n");
    sql += QStringLiteral("$$;\n");
    return sql + kJetLikeDataEnd + u'\n';
}

QString jetLikeDataIn(const QString& schema) {
    const qsizetype od = schema.indexOf(kJetLikeDataBegin);
    // The closing line is looked for only after the opening one; an opening line without it counts
    // as no block.
    const qsizetype po = od < 0 ? -1 : schema.indexOf(kJetLikeDataEnd, od);
    if (po < 0) return QString();
    // The 1 takes in the newline after the closing line, so that the result can equal
    // jetLikeDataSql() exactly.
    return schema.mid(od, po + kJetLikeDataEnd.size() + 1 - od);
}

QString withJetLikeData(const QString& schema) {
    const QString stary = jetLikeDataIn(schema);
    if (stary.isEmpty()) return schema + u'\n' + jetLikeDataSql();
    QString novy = schema;
    // Replaces by position, so only the first block changes and the rest of the schema stays as it
    // was.
    return novy.replace(novy.indexOf(stary), stary.size(), jetLikeDataSql());
}

}  // namespace testing_support
