/*
 * Translates the Jet SQL of a print report into the SQL of SQLite or PostgreSQL. The text goes one
 * way through four stages: JetTokeny cuts it into tokens, Parser builds a Select tree and admits
 * only the register's tables, columns and a fixed set of functions, Emitter writes the tree in the
 * engine's dialect with numbered markers, and PoradieParametrov turns the markers into "?" with
 * the values in textual order. PrelozJet runs the stages in that order, and the tree is complete
 * before a character of SQL is written. Whatever a stage does not accept ends the translation with
 * an AppError, and limits on nesting, tree height and text length bound the work.
 */
#include "reports/sql/JetSql.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/catalogue/Tabulky.h"
#include "platform/db/AppError.h"

namespace zostavy {

namespace {

using platform::db::Provider;

const QString kZdroj = QStringLiteral("Ozar.Zostavy");

// Marked noreturn so that a function may end in a refusal without returning a value, as slovo and
// Emitter::funkcia do.
[[noreturn]] void odmietni(const QString& popis) {
    throw platform::AppError(ChybaZostavy, popis, kZdroj);
}

// Raised by Zanorenie while the parser is still descending, so it bounds the parser's own
// recursion; odmietniHlbku bounds the finished tree instead.
[[noreturn]] void odmietniVnorenie() {
    odmietni(QStringLiteral("Výraz tlačovej zostavy je vnorený hlbšie ako %1 úrovní (zátvorky, "
                            "Not, znamienka, funkcie, poddotazy).")
                 .arg(MaxVnorenie));
}

// A long chain needs its own limit: A OR B OR C nests no parentheses, yet each further OR puts one
// more level on the tree, which the emitter and the destructor later walk recursively.
[[noreturn]] void odmietniHlbku() {
    odmietni(QStringLiteral("Výraz tlačovej zostavy je príliš zložitý: má viac ako %1 úrovní "
                            "(spojenia And, Or, &, +, tabuliek a vnorenia).")
                 .arg(MaxHlbkaVyrazu));
}

// Letters with diacritics count too, so a Slovak word is read as one token and refused later by
// its whole name, not by a single character.
bool jePismeno(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

// ---- types of the register's columns -----------------------------------------------------

enum class Typ { Nezname, Text, Cislo, Datum, Cas, DatumCas, Logicky };

struct TabulkaTypov {
    const char* tabulka;
    QHash<QString, Typ> stlpce;
};

// Serves both as the type table and as the list of permitted columns: the parser refuses a name
// that is missing here. Keys are upper case, as the parser looks them up. Columns that occur in
// several tables, such as IDPODN or DAT_ZMENY, must keep the same type in each, because
// Emitter::typ takes an unqualified column from whichever table it meets first.
const QHash<QString, QHash<QString, Typ>>& typyStlpcov() {
    static const QHash<QString, QHash<QString, Typ>> typy = [] {
        QHash<QString, QHash<QString, Typ>> t;
        auto text = [](QHash<QString, Typ>& h, std::initializer_list<const char*> names) {
            for (const char* n : names) h.insert(QString::fromLatin1(n), Typ::Text);
        };
        QHash<QString, Typ> podn;
        text(podn, {"ICO", "FIRMA", "FOBEC", "FULICA", "PSC", "TELEFON", "TITUL", "MENO", "PRIEZ",
                    "OBEC", "ULICA", "POZN", "STAV"});
        podn.insert(QStringLiteral("IDPODN"), Typ::Cislo);
        podn.insert(QStringLiteral("VLASTNY"), Typ::Logicky);
        t.insert(QStringLiteral("PODN"), podn);

        QHash<QString, Typ> prev;
        text(prev,
             {"KOD_PREV", "OBEC",    "ULICA",   "PSC",     "NAZOV",   "LIST_VLAST", "ZL",
              "KL",       "ZDR_UST", "MF",      "PREDMET", "POZNCAS", "TELEFON",    "POZNAMKA",
              "VLASTNIK", "VLOBEC",  "VLULICA", "VLPSC",   "STAV",    "OPERATOR"});
        prev.insert(QStringLiteral("IDPREV"), Typ::Cislo);
        prev.insert(QStringLiteral("IDPODN"), Typ::Cislo);
        // Adds fourteen time columns, OD1 and DO1 up to OD7 and DO7. Their type is what makes a
        // quoted '8:30' compared with one of them be read as a time.
        for (int d = 1; d <= 7; ++d) {
            prev.insert(QStringLiteral("OD%1").arg(d), Typ::Cas);
            prev.insert(QStringLiteral("DO%1").arg(d), Typ::Cas);
        }
        prev.insert(QStringLiteral("VLASTNY"), Typ::Logicky);
        prev.insert(QStringLiteral("DAT_ZMENY"), Typ::Datum);
        t.insert(QStringLiteral("PREV"), prev);

        QHash<QString, Typ> rozh;
        text(rozh, {"DRUH_ROZH", "REG_CISLO", "REG_ROK", "PRERUSENIE", "OPERATOR", "DOVOD"});
        for (const char* n : {"IDROZH", "IDPREV", "POPLSPR", "POPLMST"})
            rozh.insert(QString::fromLatin1(n), Typ::Cislo);
        for (const char* n :
             {"DAT_ZIAD", "DAT_ROZH", "DAT_PLATN", "DAT_ZMENY", "DAT_ZAPSPR", "DAT_ZAPMST"})
            rozh.insert(QString::fromLatin1(n), Typ::Datum);
        t.insert(QStringLiteral("ROZH"), rozh);

        QHash<QString, Typ> cis;
        text(cis, {"KOD", "TEXT", "SABLONA"});
        t.insert(QStringLiteral("CISELNIK"), cis);
        return t;
    }();
    return typy;
}

// The columns of a register table in their declared order.
const QStringList& stlpceTabulky(const QString& tabulka) {
    static const QHash<QString, QStringList> stlpce = [] {
        QHash<QString, QStringList> h;
        for (const platform::db::TableDefinition& t : TabulkyRegistra())
            h.insert(t.name, t.columns);
        return h;
    }();
    // Static because the function returns a reference: a table without a definition gives this
    // empty list, which has to outlive the call.
    static const QStringList ziadne;
    const auto it = stlpce.constFind(tabulka);
    return it != stlpce.constEnd() ? *it : ziadne;
}

// ---- syntax tree -------------------------------------------------------------------------

struct Select;

// One node type for every expression; druh decides which fields count. The order of deti is fixed
// between parser and emitter: Like holds value and pattern, Medzi holds value, lower and upper
// bound, In holds the value followed by its items or by one Poddotaz. A node owns its children,
// and poddotaz is set only for Exists and Poddotaz.
struct Vyraz {
    enum Druh {
        Stlpec,
        Hviezda,
        Retazec,
        Cislo,
        Datum,
        Logicka,
        Null,
        Parameter,
        Unarny,
        Binarny,
        Like,
        JeNull,
        In,
        Medzi,
        Funkcia,
        Exists,
        Poddotaz,
        Zatvorka
    };
    // Has no default, so a node made without novy must set it before anything reads it.
    Druh druh;
    QString text;      // Stlpec: column; Hviezda: table or ""; Retazec/Cislo: value; op; function
    QString tabulka;   // Stlpec: the table (resolved), Hviezda: as written
    // For a column with a qualifier this also holds the real table, since tabulka may be an alias
    // and the type is looked up by table.
    QVariant hodnota;  // Datum: the value; Logicka: bool; Parameter: index
    bool nie = false;  // Like/JeNull/In/Medzi: negated
    int vyska = 1;     // levels of the tree below and with this node, subqueries included
    std::vector<std::unique_ptr<Vyraz>> deti;
    std::unique_ptr<Select> poddotaz;
};
using VyrazPtr = std::unique_ptr<Vyraz>;

// A Tabulka uses tabulka and alias, a Zatvorka keeps its content in lavy alone, and Ciarka and
// Spojenie use both sides. Only Spojenie has spojenie and podmienka.
struct Zdroj {
    enum Druh { Tabulka, Spojenie, Ciarka, Zatvorka };
    Druh druh;
    QString tabulka;
    QString alias;
    QString spojenie;  // INNER, LEFT, RIGHT
    std::unique_ptr<Zdroj> lavy, pravy;
    VyrazPtr podmienka;
    int vyska = 1;
};

struct PolozkaVyberu {
    VyrazPtr vyraz;
    QString alias;
};

struct Kluc {
    VyrazPtr vyraz;
    bool zostupne = false;
};

// A top of -1 means no limit, while 0 is a real limit that returns no rows. The parser always sets
// from, so the emitter reads it without a test.
struct Select {
    bool distinct = false;
    int top = -1;
    std::vector<PolozkaVyberu> polozky;
    std::unique_ptr<Zdroj> from;
    VyrazPtr where;
    std::vector<Kluc> order;
    int vyska = 1;
};

// A leaf keeps the default height of 1 and needs no call of uzol; a node with children has to pass
// through uzol once they are attached.
VyrazPtr novy(Vyraz::Druh druh) {
    auto v = std::make_unique<Vyraz>();
    v->druh = druh;
    return v;
}

// A node whose children are complete: its height is known, and a tree higher than the limit is
// refused here, before anything walks it recursively (the emitter, the destructor).
VyrazPtr uzol(VyrazPtr v) {
    int h = 0;
    for (const auto& d : v->deti) h = std::max(h, d->vyska);
    if (v->poddotaz) h = std::max(h, v->poddotaz->vyska);
    // Leaves have height 1, so A = 1 has 2 and (A = 1) has 3. Children were checked when they were
    // built, so a refused tree is at most one level above the limit and can still be destroyed
    // recursively.
    v->vyska = h + 1;
    if (v->vyska > MaxHlbkaVyrazu) odmietniHlbku();
    return v;
}

// The same rule for the FROM clause. The join condition counts as well, because the emitter
// descends from the join into it.
std::unique_ptr<Zdroj> uzol(std::unique_ptr<Zdroj> z) {
    int h = 0;
    for (const Zdroj* d : {z->lavy.get(), z->pravy.get()})
        if (d) h = std::max(h, d->vyska);
    if (z->podmienka) h = std::max(h, z->podmienka->vyska);
    z->vyska = h + 1;
    if (z->vyska > MaxHlbkaVyrazu) odmietniHlbku();
    return z;
}

// ---- parser ------------------------------------------------------------------------------

const QSet<QString>& rezervovane() {
    // A bare word from this set cannot be a column or an alias, but the same word in brackets can
    // be an alias. LEFT and RIGHT are here although they are functions too: slovo tests for a
    // following "(" before it looks here. INTO, UNION, GROUP, HAVING and WITH have no grammar
    // rule, so listing them keeps them from passing as table aliases.
    static const QSet<QString> slova = {
        QStringLiteral("SELECT"), QStringLiteral("DISTINCT"), QStringLiteral("TOP"),
        QStringLiteral("AS"),     QStringLiteral("FROM"),     QStringLiteral("WHERE"),
        QStringLiteral("ORDER"),  QStringLiteral("BY"),       QStringLiteral("ASC"),
        QStringLiteral("DESC"),   QStringLiteral("AND"),      QStringLiteral("OR"),
        QStringLiteral("NOT"),    QStringLiteral("LIKE"),     QStringLiteral("IS"),
        QStringLiteral("NULL"),   QStringLiteral("IN"),       QStringLiteral("BETWEEN"),
        QStringLiteral("MOD"),    QStringLiteral("TRUE"),     QStringLiteral("FALSE"),
        QStringLiteral("JOIN"),   QStringLiteral("ON"),       QStringLiteral("INNER"),
        QStringLiteral("OUTER"),  QStringLiteral("EXISTS"),   QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"),  QStringLiteral("INTO"),     QStringLiteral("UNION"),
        QStringLiteral("GROUP"),  QStringLiteral("HAVING"),   QStringLiteral("WITH"),
    };
    return slova;
}

// The only tables a report may read. A new table also needs its columns in typyStlpcov and its
// name in the loop over unqualified columns in slovo.
const QSet<QString>& tabulkyRegistra() {
    static const QSet<QString> t = {QStringLiteral("PODN"), QStringLiteral("PREV"),
                                    QStringLiteral("ROZH"), QStringLiteral("CISELNIK")};
    return t;
}

// A recursive descent parser with one cursor and one method for each level of precedence: alebo,
// a, nie, porovnanie, spojenieTextu, scitanie, modulo, nasobenie, unarny, zakladny. Each method
// reads the tighter level first and leaves the cursor on the first token it cannot use, which its
// caller then accepts or refuses. An object parses a single query, since the cursor and the
// parameter count are not reset.
class Parser {
public:
    Parser(std::vector<JetToken> tokeny, int pocetParametrov)
        : t_(std::move(tokeny)), pocetParametrov_(pocetParametrov) {}

    std::unique_ptr<Select> celyDotaz() {
        auto s = select();
        // select returns at the first token that fits no rule, so a trailing UNION or a stray ")"
        // is caught only here.
        if (!jeKoniec())
            odmietni(QStringLiteral("Za koncom dotazu nasleduje \"%1\".")
                         .arg(TextDoHlasenia(aktualny().text)));
        // Catches too few marks; one mark too many is already refused in zakladny, before its
        // index could pass the end of the values.
        if (pouziteParametre_ != pocetParametrov_)
            odmietni(QStringLiteral("Počet parametrov dotazu nesúhlasí s počtom odpovedí."));
        return s;
    }

    // One map for the whole query. The outer FROM is parsed before the outer select list and
    // WHERE, so a subquery in either can already refer to the outer aliases.
    QHash<QString, QString> aliasyTabuliek;  // upper-case alias -> table

private:
    // Every cycle of the parser's recursion passes one of these: a text nested deeper than the
    // limit is refused before the recursion can exhaust the stack.
    class Zanorenie {
    public:
        // The main query takes one level and each alebo another, so in WHERE ((A)) the name A is
        // read at level 4: select, the condition and two pairs of parentheses. When the
        // constructor throws, the destructor does not run and the count stays raised, which does
        // not matter because the exception ends the parse.
        explicit Zanorenie(Parser& p) : p_(p) {
            if (++p_.hlbka_ > MaxVnorenie) odmietniVnorenie();
        }
        ~Zanorenie() { --p_.hlbka_; }
        Zanorenie(const Zanorenie&) = delete;
        Zanorenie& operator=(const Zanorenie&) = delete;

    private:
        Parser& p_;
    };

    const JetToken& aktualny() const { return t_[i_]; }
    bool jeKoniec() const { return t_[i_].kind == JetToken::End; }
    // Only a Word token can be a keyword, so [FROM] in brackets stays a name. The bound is tested
    // because posun may look past the End token.
    bool jeSlovo(const char* slovo, int posun = 0) const {
        const size_t k = i_ + posun;
        return k < t_.size() && t_[k].kind == JetToken::Word &&
               t_[k].text.compare(QLatin1String(slovo), Qt::CaseInsensitive) == 0;
    }
    bool jeOp(const char* op, int posun = 0) const {
        const size_t k = i_ + posun;
        return k < t_.size() && t_[k].kind == JetToken::Op && t_[k].text == QLatin1String(op);
    }
    // The prijmi methods move the cursor only on a match and report whether they did; the ocakavaj
    // methods refuse the query instead of returning false.
    bool prijmiSlovo(const char* slovo) {
        if (!jeSlovo(slovo)) return false;
        ++i_;
        return true;
    }
    bool prijmiOp(const char* op) {
        if (!jeOp(op)) return false;
        ++i_;
        return true;
    }
    // A String token carries its content without quotes, so JetRetazec puts them back and the user
    // sees the literal much as it was typed.
    [[noreturn]] void necakane() const {
        if (jeKoniec()) odmietni(QStringLiteral("Dotaz tlačovej zostavy je neúplný."));
        odmietni(QStringLiteral("Tlačová zostava obsahuje nepovolený prvok \"%1\".")
                     .arg(TextDoHlasenia(aktualny().kind == JetToken::String
                                             ? JetRetazec(aktualny().text)
                                             : aktualny().text)));
    }
    void ocakavajSlovo(const char* slovo) {
        if (!prijmiSlovo(slovo)) necakane();
    }
    void ocakavajOp(const char* op) {
        if (!prijmiOp(op)) necakane();
    }

    // Expects the cursor on SELECT and leaves it on the first token after the query. It does not
    // test what follows there: a subquery's caller expects ")", celyDotaz expects the end.
    std::unique_ptr<Select> select() {
        const Zanorenie z(*this);
        ocakavajSlovo("SELECT");
        auto s = std::make_unique<Select>();
        if (prijmiSlovo("DISTINCT")) s->distinct = true;
        if (prijmiSlovo("TOP")) {
            if (aktualny().kind != JetToken::Number || aktualny().text.contains(QLatin1Char('.')))
                necakane();
            bool ok = false;
            // A row count too large for int, such as 99999999999, fails the conversion and is
            // refused, not cut down.
            s->top = aktualny().text.toInt(&ok);
            if (!ok) necakane();
            ++i_;
            // PERCENT is not a reserved word, so without this test it would be taken for the first
            // column of the select list.
            if (jeSlovo("PERCENT")) necakane();
        }
        // The FROM clause is parsed first so that the select list may use its aliases.
        const size_t zaciatokVyberu = i_;
        // Counts parentheses so that the FROM of a subquery in the select list is passed over: in
        // SELECT (SELECT TEXT FROM CISELNIK), ICO FROM PODN the first FROM stands at depth 1 and
        // the second, at depth 0, ends the skip.
        int hlbka = 0;
        while (!jeKoniec() && !(hlbka == 0 && jeSlovo("FROM"))) {
            if (jeOp("(")) ++hlbka;
            if (jeOp(")")) {
                // A closing parenthesis at depth 0 belongs to the query around this one, so this
                // query has no FROM and the next check refuses it.
                if (hlbka == 0) break;
                --hlbka;
            }
            ++i_;
        }
        ocakavajSlovo("FROM");
        s->from = zdroje();
        const size_t koniecFrom = i_;
        // Goes back to the select list, now that every table alias is known; koniecFrom remembers
        // where to go on, so the FROM clause is parsed only once.
        i_ = zaciatokVyberu;
        do {
            PolozkaVyberu p;
            if (jeOp("*")) {
                ++i_;
                p.vyraz = novy(Vyraz::Hviezda);
            } else {
                p.vyraz = vyraz();
                if (prijmiSlovo("AS")) {
                    if (aktualny().kind != JetToken::Word && aktualny().kind != JetToken::Bracket)
                        necakane();
                    // A reserved word cannot be a bare alias, but in brackets it can, since the
                    // emitter writes aliases in double quotes.
                    if (aktualny().kind == JetToken::Word &&
                        rezervovane().contains(aktualny().text.toUpper()))
                        necakane();
                    p.alias = aktualny().text;
                    // A bracketed alias may hold spaces, but not a double quote and not spaces
                    // alone.
                    if (p.alias.contains(QLatin1Char('"')) || p.alias.trimmed().isEmpty())
                        necakane();
                    ++i_;
                }
            }
            s->polozky.push_back(std::move(p));
        } while (prijmiOp(","));
        // The list has to end exactly at the FROM found by the skip. In SELECT FIRMA ICO FROM PODN
        // the missing comma leaves the cursor on ICO, and the query is refused.
        if (!jeSlovo("FROM")) necakane();
        i_ = koniecFrom;
        if (prijmiSlovo("WHERE")) s->where = vyraz();
        if (prijmiSlovo("ORDER")) {
            ocakavajSlovo("BY");
            do {
                Kluc k;
                // Only here may an alias stand for an expression. The key receives a copy of the
                // item, so the emitter can see its type and choose the collation.
                k.vyraz = vyraz(&s->polozky);
                if (prijmiSlovo("DESC"))
                    k.zostupne = true;
                else
                    prijmiSlovo("ASC");
                s->order.push_back(std::move(k));
            } while (prijmiOp(","));
        }
        // A query counts as one level above its highest part. The check is repeated here because a
        // Select does not pass through uzol.
        int h = s->from->vyska;
        for (const PolozkaVyberu& p : s->polozky) h = std::max(h, p.vyraz->vyska);
        if (s->where) h = std::max(h, s->where->vyska);
        for (const Kluc& k : s->order) h = std::max(h, k.vyraz->vyska);
        s->vyska = h + 1;
        if (s->vyska > MaxHlbkaVyrazu) odmietniHlbku();
        return s;
    }

    // Joins bind tighter than the comma and the list groups from the left: A, B, C becomes ((A,
    // B), C).
    std::unique_ptr<Zdroj> zdroje() {
        auto z = spojenie();
        while (prijmiOp(",")) {
            auto c = std::make_unique<Zdroj>();
            c->druh = Zdroj::Ciarka;
            c->lavy = std::move(z);
            c->pravy = spojenie();
            z = uzol(std::move(c));
        }
        return z;
    }

    // Reads joins from the left, so A JOIN B ON x JOIN C ON y has the first join as the left side
    // of the second. A bare JOIN counts as INNER and is left for the common ocakavajSlovo below.
    // LEFT or RIGHT followed by "(" is the function, not a join.
    std::unique_ptr<Zdroj> spojenie() {
        auto z = jednaTabulka();
        for (;;) {
            QString druh;
            if (prijmiSlovo("INNER"))
                druh = QStringLiteral("INNER");
            else if (jeSlovo("LEFT") && !jeOp("(", 1)) {
                ++i_;
                druh = QStringLiteral("LEFT");
            } else if (jeSlovo("RIGHT") && !jeOp("(", 1)) {
                ++i_;
                druh = QStringLiteral("RIGHT");
            } else if (jeSlovo("JOIN"))
                druh = QStringLiteral("INNER");
            else
                return z;
            // OUTER may follow LEFT and RIGHT only; after INNER it stays unread and the next line
            // refuses it.
            if (druh != QLatin1String("INNER")) prijmiSlovo("OUTER");
            ocakavajSlovo("JOIN");
            auto s = std::make_unique<Zdroj>();
            s->druh = Zdroj::Spojenie;
            s->spojenie = druh;
            s->lavy = std::move(z);
            s->pravy = jednaTabulka();
            ocakavajSlovo("ON");
            // A whole expression, And and Or included. It ends by itself at the next join word,
            // because no operator rule accepts one there.
            s->podmienka = vyraz();
            z = uzol(std::move(s));
        }
    }

    std::unique_ptr<Zdroj> jednaTabulka() {
        // Parentheses may hold a whole list or join, and each pair counts as a level, since this
        // is where zdroje calls itself again.
        if (prijmiOp("(")) {
            const Zanorenie hlbka(*this);
            auto z = std::make_unique<Zdroj>();
            z->druh = Zdroj::Zatvorka;
            z->lavy = zdroje();
            ocakavajOp(")");
            return uzol(std::move(z));
        }
        if (aktualny().kind != JetToken::Word && aktualny().kind != JetToken::Bracket) necakane();
        // Compared and stored in upper case, so podn and [Podn] both become PODN and the generated
        // SQL has one spelling.
        const QString meno = aktualny().text.toUpper();
        if (!tabulkyRegistra().contains(meno))
            odmietni(QStringLiteral("Tlačová zostava smie čítať len tabuľky PODN, PREV, ROZH a "
                                    "CISELNIK, nie \"%1\".")
                         .arg(TextDoHlasenia(aktualny().text)));
        ++i_;
        auto z = std::make_unique<Zdroj>();
        z->druh = Zdroj::Tabulka;
        z->tabulka = meno;
        // Without AS, a following word is the alias unless it is reserved; a reserved one, such as
        // WHERE, is left for the caller. After AS there must be an alias, so a reserved word or a
        // bracketed name is refused.
        const bool sAs = prijmiSlovo("AS");
        if ((aktualny().kind == JetToken::Word &&
             !rezervovane().contains(aktualny().text.toUpper())) ||
            (sAs && aktualny().kind == JetToken::Word)) {
            if (rezervovane().contains(aktualny().text.toUpper())) necakane();
            // The emitter writes a table alias without quotes, so only a plain identifier of ASCII
            // letters, digits and underscores is accepted.
            static const QRegularExpression alias(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            if (!alias.match(aktualny().text).hasMatch()) necakane();
            z->alias = aktualny().text;
            const QString kluc = z->alias.toUpper();
            // tabulkaPodla looks at table names before aliases. With PODN AS ROZH, a later
            // ROZH.ICO would be checked against the table ROZH instead of PODN.
            if (tabulkyRegistra().contains(kluc)) necakane();
            aliasyTabuliek.insert(kluc, z->tabulka);
            ++i_;
        } else if (sAs) {
            necakane();
        }
        return z;
    }

    // Expressions, from the loosest operator to the tightest. In ORDER BY the select list's
    // aliases may stand for its items.
    VyrazPtr vyraz(const std::vector<PolozkaVyberu>* aliasy = nullptr) {
        // Valid for this one expression and cleared afterwards, so aliases of the select list
        // cannot reach a WHERE or ON. The pointer refers to the caller's vector, which must not
        // change in the meantime.
        aliasy_ = aliasy;
        auto v = alebo();
        aliasy_ = nullptr;
        return v;
    }

    // The emitter and typ decide by the operator's text, so it has to be spelled as they compare
    // it, words in upper case. Callers may move l and parse r in the same call: neither touches
    // the other, so the order of the arguments does not matter.
    VyrazPtr binarny(const QString& op, VyrazPtr l, VyrazPtr r) {
        auto v = novy(Vyraz::Binarny);
        v->text = op;
        v->deti.push_back(std::move(l));
        v->deti.push_back(std::move(r));
        return uzol(std::move(v));
    }

    // Parentheses and function arguments come back here and not to vyraz, which would clear
    // aliasy_; that is why an alias inside parentheses or a function still works in ORDER BY.
    VyrazPtr alebo() {
        const Zanorenie z(*this);
        auto l = a();
        while (prijmiSlovo("OR")) l = binarny(QStringLiteral("OR"), std::move(l), a());
        return l;
    }
    VyrazPtr a() {
        auto l = nie();
        while (prijmiSlovo("AND")) l = binarny(QStringLiteral("AND"), std::move(l), nie());
        return l;
    }
    // Not binds looser than a comparison, so NOT A = 1 negates A = 1 as a whole. The method calls
    // itself for Not Not, hence its own nesting guard.
    VyrazPtr nie() {
        if (prijmiSlovo("NOT")) {
            const Zanorenie z(*this);
            auto v = novy(Vyraz::Unarny);
            v->text = QStringLiteral("NOT");
            v->deti.push_back(nie());
            return uzol(std::move(v));
        }
        return porovnanie();
    }
    VyrazPtr porovnanie() {
        // A comparison does not chain: in A = B = C the second "=" is left unread and the query is
        // refused further up.
        auto l = spojenieTextu();
        for (const char* op : {"=", "<>", "<=", ">=", "<", ">"}) {
            if (prijmiOp(op))
                return binarny(QString::fromLatin1(op), std::move(l), spojenieTextu());
        }
        // Looks one word ahead, so Not is taken only together with Like, In or Between; elsewhere
        // after an operand it stays unread and is refused.
        const bool negacia =
            jeSlovo("NOT") && (jeSlovo("LIKE", 1) || jeSlovo("IN", 1) || jeSlovo("BETWEEN", 1));
        if (negacia) ++i_;
        if (prijmiSlovo("LIKE")) {
            auto v = novy(Vyraz::Like);
            v->nie = negacia;
            v->deti.push_back(std::move(l));
            v->deti.push_back(spojenieTextu());
            return uzol(std::move(v));
        }
        if (prijmiSlovo("IN")) {
            auto v = novy(Vyraz::In);
            v->nie = negacia;
            v->deti.push_back(std::move(l));
            ocakavajOp("(");
            // The subquery becomes the second child as a Poddotaz node; the emitter tells the two
            // forms of In apart by that node.
            if (jeSlovo("SELECT")) {
                auto p = novy(Vyraz::Poddotaz);
                p->poddotaz = select();
                v->deti.push_back(uzol(std::move(p)));
            } else {
                // At least one item is read before a comma is tested, so an empty list IN () is
                // refused at its ")".
                do v->deti.push_back(spojenieTextu());
                while (prijmiOp(","));
            }
            ocakavajOp(")");
            return uzol(std::move(v));
        }
        if (prijmiSlovo("BETWEEN")) {
            auto v = novy(Vyraz::Medzi);
            v->nie = negacia;
            v->deti.push_back(std::move(l));
            // The bounds are read below the level of And, so the And between them is left for
            // ocakavajSlovo instead of joining both into one condition.
            v->deti.push_back(spojenieTextu());
            ocakavajSlovo("AND");
            v->deti.push_back(spojenieTextu());
            return uzol(std::move(v));
        }
        if (negacia) necakane();
        if (prijmiSlovo("IS")) {
            auto v = novy(Vyraz::JeNull);
            v->nie = prijmiSlovo("NOT");
            ocakavajSlovo("NULL");
            v->deti.push_back(std::move(l));
            return uzol(std::move(v));
        }
        return l;
    }
    // "&" is looser than "+", so A & 1 + 2 joins A with the sum 3.
    VyrazPtr spojenieTextu() {
        auto l = scitanie();
        while (prijmiOp("&")) l = binarny(QStringLiteral("&"), std::move(l), scitanie());
        return l;
    }
    // Groups from the left, which subtraction needs: 10 - 3 - 2 is (10 - 3) - 2 = 5.
    VyrazPtr scitanie() {
        auto l = modulo();
        for (;;) {
            if (prijmiOp("+"))
                l = binarny(QStringLiteral("+"), std::move(l), modulo());
            else if (prijmiOp("-"))
                l = binarny(QStringLiteral("-"), std::move(l), modulo());
            else
                return l;
        }
    }
    // Mod is looser than "*" and "/" but tighter than "+": 7 MOD 2 * 2 is 7 MOD 4, that is 3.
    VyrazPtr modulo() {
        auto l = nasobenie();
        while (prijmiSlovo("MOD")) l = binarny(QStringLiteral("MOD"), std::move(l), nasobenie());
        return l;
    }
    VyrazPtr nasobenie() {
        auto l = unarny();
        for (;;) {
            if (prijmiOp("*"))
                l = binarny(QStringLiteral("*"), std::move(l), unarny());
            else if (prijmiOp("/"))
                l = binarny(QStringLiteral("/"), std::move(l), unarny());
            else
                return l;
        }
    }
    // A sign binds tighter than "*". Both signs recurse, so a long run of them is stopped by the
    // nesting limit.
    VyrazPtr unarny() {
        if (prijmiOp("-")) {
            const Zanorenie z(*this);
            auto v = novy(Vyraz::Unarny);
            v->text = QStringLiteral("-");
            v->deti.push_back(unarny());
            return uzol(std::move(v));
        }
        // A plus sign has no effect and leaves no node in the tree.
        if (prijmiOp("+")) {
            const Zanorenie z(*this);
            return unarny();
        }
        return zakladny();
    }

    VyrazPtr zakladny() {
        // A reference into t_, which does not change during the parse, so it stays valid when the
        // cursor moves on.
        const JetToken& t = aktualny();
        switch (t.kind) {
            case JetToken::String: {
                auto v = novy(Vyraz::Retazec);
                v->text = t.text;
                ++i_;
                return v;
            }
            case JetToken::Number: {
                auto v = novy(Vyraz::Cislo);
                v->text = t.text;
                ++i_;
                return v;
            }
            case JetToken::Date: {
                auto v = novy(Vyraz::Datum);
                // The lexer only cuts out what stands between the # signs; whether it is a real
                // date or time is decided here.
                v->hodnota = JetDatum(t.text);
                if (!v->hodnota.isValid())
                    odmietni(QStringLiteral("\"#%1#\" nie je dátum ani čas.")
                                 .arg(TextDoHlasenia(t.text)));
                ++i_;
                return v;
            }
            case JetToken::Param: {
                auto v = novy(Vyraz::Parameter);
                // The node holds an index into the caller's values, not the value. The count is
                // tested right after it is raised, so an accepted index lies within the list.
                v->hodnota = pouziteParametre_++;
                if (pouziteParametre_ > pocetParametrov_)
                    odmietni(
                        QStringLiteral("Počet parametrov dotazu nesúhlasí s počtom odpovedí."));
                ++i_;
                return v;
            }
            case JetToken::Placeholder:
                odmietni(
                    QStringLiteral("Tlačová zostava obsahuje výzvu <?>, ktorej hodnota nebola "
                                   "zadaná."));
            case JetToken::Op:
                if (t.text == QLatin1String("(")) {
                    ++i_;
                    // "(" before SELECT opens a subquery used as a value; its node writes its own
                    // parentheses, so no Zatvorka is added.
                    if (jeSlovo("SELECT")) {
                        auto p = novy(Vyraz::Poddotaz);
                        p->poddotaz = select();
                        ocakavajOp(")");
                        return uzol(std::move(p));
                    }
                    // Parentheses stay in the tree as a node, because the emitter writes And, Or
                    // and most arithmetic without adding any. Dropping the node would turn (A OR
                    // B) AND C into A OR B AND C.
                    auto v = novy(Vyraz::Zatvorka);
                    v->deti.push_back(alebo());
                    ocakavajOp(")");
                    return uzol(std::move(v));
                }
                necakane();
            case JetToken::Word:
            case JetToken::Bracket:
                return slovo();
            case JetToken::End:
                necakane();
        }
        necakane();
    }

    // The order of the tests matters: constants and EXISTS come first, then a function call, and
    // only then the reserved words, because LEFT( and RIGHT( are calls of reserved names. A
    // bracketed token skips all of this and is simply a name.
    VyrazPtr slovo() {
        const JetToken& t = aktualny();
        const QString velke = t.text.toUpper();
        if (t.kind == JetToken::Word) {
            if (velke == QLatin1String("TRUE") || velke == QLatin1String("FALSE")) {
                auto v = novy(Vyraz::Logicka);
                v->hodnota = velke == QLatin1String("TRUE");
                ++i_;
                return v;
            }
            if (velke == QLatin1String("NULL")) {
                ++i_;
                return novy(Vyraz::Null);
            }
            if (velke == QLatin1String("EXISTS")) {
                ++i_;
                ocakavajOp("(");
                auto v = novy(Vyraz::Exists);
                v->poddotaz = select();
                ocakavajOp(")");
                return uzol(std::move(v));
            }
            if (jeOp("(", 1)) return funkcia();
            if (rezervovane().contains(velke)) necakane();
        }
        // A column: TABLE.COLUMN, TABLE.*, or a column alone.
        QString prve = t.text;
        ++i_;
        if (prijmiOp(".")) {
            const QString tabulka = tabulkaPodla(prve);
            if (prijmiOp("*")) {
                auto v = novy(Vyraz::Hviezda);
                // For a star the qualifier as written goes to tabulka and the real table to text;
                // selectBez needs the first to qualify the columns and the second to list them.
                v->tabulka = prve;
                v->text = tabulka;
                return v;
            }
            if (aktualny().kind != JetToken::Word && aktualny().kind != JetToken::Bracket)
                necakane();
            const QString stlpec = aktualny().text;
            ++i_;
            return stlpecTabulky(prve, tabulka, stlpec);
        }
        // Aliases are tried before columns, so in ORDER BY an alias wins over a register column of
        // the same name. The first item with that alias is used.
        if (aliasy_) {
            for (const PolozkaVyberu& p : *aliasy_)
                if (!p.alias.isEmpty() && p.alias.compare(prve, Qt::CaseInsensitive) == 0)
                    return kopia(*p.vyraz);
        }
        // An unqualified column only has to exist in one of the four tables. Its node carries no
        // table, so it is written without a qualifier and the engine finds its place.
        const QString velkyStlpec = prve.toUpper();
        for (const QString& tab : {QStringLiteral("PODN"), QStringLiteral("PREV"),
                                   QStringLiteral("ROZH"), QStringLiteral("CISELNIK")}) {
            if (typyStlpcov().value(tab).contains(velkyStlpec)) {
                auto v = novy(Vyraz::Stlpec);
                v->text = velkyStlpec;
                return v;
            }
        }
        odmietni(QStringLiteral("Tlačová zostava pozná stĺpec \"%1\" len v tabuľkách PODN, PREV, "
                                "ROZH a CISELNIK.")
                     .arg(TextDoHlasenia(prve)));
    }

    // Accepts a table's own name or an alias already declared in a FROM clause, in any case, and
    // returns the real table in upper case.
    QString tabulkaPodla(const QString& meno) const {
        const QString velke = meno.toUpper();
        if (tabulkyRegistra().contains(velke)) return velke;
        const auto it = aliasyTabuliek.constFind(velke);
        if (it != aliasyTabuliek.constEnd()) return *it;
        odmietni(QStringLiteral("Tlačová zostava smie čítať len tabuľky PODN, PREV, ROZH a "
                                "CISELNIK, nie \"%1\".")
                     .arg(TextDoHlasenia(meno)));
    }

    VyrazPtr stlpecTabulky(const QString& kvalifikator, const QString& tabulka,
                           const QString& stlpec) {
        const QString velky = stlpec.toUpper();
        if (!typyStlpcov().value(tabulka).contains(velky))
            odmietni(QStringLiteral("Tabuľka %1 nemá stĺpec \"%2\".")
                         .arg(tabulka, TextDoHlasenia(stlpec)));
        auto v = novy(Vyraz::Stlpec);
        // A table name goes out in upper case as in the FROM clause, an alias as it was written
        // here.
        v->tabulka = tabulkyRegistra().contains(kvalifikator.toUpper()) ? kvalifikator.toUpper()
                                                                        : kvalifikator;
        v->text = velky;
        v->hodnota = tabulka;  // the real table, for the column's type
        return v;
    }

    // The table gives the least and greatest number of arguments and at the same time the
    // permitted functions. A function added here also needs a branch in Emitter::funkcia and,
    // unless it returns a number, one in Emitter::typ, whose fallback for functions is a number.
    VyrazPtr funkcia() {
        const QString meno = aktualny().text.toUpper();
        static const QHash<QString, std::pair<int, int>> arity = {
            {QStringLiteral("DATE"), {0, 0}},   {QStringLiteral("NOW"), {0, 0}},
            {QStringLiteral("TIME"), {0, 0}},   {QStringLiteral("YEAR"), {1, 1}},
            {QStringLiteral("MONTH"), {1, 1}},  {QStringLiteral("DAY"), {1, 1}},
            {QStringLiteral("HOUR"), {1, 1}},   {QStringLiteral("MINUTE"), {1, 1}},
            {QStringLiteral("SECOND"), {1, 1}}, {QStringLiteral("UCASE"), {1, 1}},
            {QStringLiteral("LCASE"), {1, 1}},  {QStringLiteral("LEN"), {1, 1}},
            {QStringLiteral("LEFT"), {2, 2}},   {QStringLiteral("RIGHT"), {2, 2}},
            {QStringLiteral("MID"), {2, 3}},    {QStringLiteral("TRIM"), {1, 1}},
            {QStringLiteral("LTRIM"), {1, 1}},  {QStringLiteral("RTRIM"), {1, 1}},
            {QStringLiteral("INSTR"), {2, 2}},  {QStringLiteral("IIF"), {3, 3}},
            {QStringLiteral("ISNULL"), {1, 1}}, {QStringLiteral("NZ"), {2, 2}},
        };
        const auto it = arity.constFind(meno);
        if (it == arity.constEnd())
            odmietni(QStringLiteral("Tlačová zostava nepozná funkciu \"%1\".")
                         .arg(TextDoHlasenia(aktualny().text)));
        // slovo has already seen "(" right behind the name, so both tokens can be skipped
        // unchecked.
        i_ += 2;  // name and "("
        auto v = novy(Vyraz::Funkcia);
        v->text = meno;
        if (!jeOp(")")) {
            do v->deti.push_back(alebo());
            while (prijmiOp(","));
        }
        ocakavajOp(")");
        const int n = static_cast<int>(v->deti.size());
        // The emitter reads the arguments by position without testing how many there are, so it
        // relies on this check: IIF with two arguments must not get past it.
        if (n < it->first || n > it->second)
            odmietni(QStringLiteral("Funkcia %1 má nesprávny počet argumentov.").arg(meno));
        return uzol(std::move(v));
    }

    // A deep copy for ORDER BY, since a node has a single owner. A parameter keeps its index and
    // is not counted again, and the height is taken over, so uzol is not needed. A subquery
    // anywhere inside the item is refused.
    static VyrazPtr kopia(const Vyraz& v) {
        auto k = novy(v.druh);
        k->text = v.text;
        k->tabulka = v.tabulka;
        k->hodnota = v.hodnota;
        k->nie = v.nie;
        k->vyska = v.vyska;
        for (const auto& d : v.deti) k->deti.push_back(kopia(*d));
        if (v.poddotaz) odmietni(QStringLiteral("Triedenie podľa poddotazu nie je povolené."));
        return k;
    }

    std::vector<JetToken> t_;
    // Never moves past the final End token: no rule accepts that token, so reading t_[i_] needs no
    // bounds check.
    size_t i_ = 0;
    int pocetParametrov_ = 0;
    int pouziteParametre_ = 0;
    // Set only while an ORDER BY key is being read, otherwise null.
    const std::vector<PolozkaVyberu>* aliasy_ = nullptr;
    int hlbka_ = 0;
};

// ---- emitter -----------------------------------------------------------------------------

QString sqlRetazec(const QString& s) {
    QString r = s;
    // Doubles the quote, so a'b becomes 'a''b'. PoradieParametrov counts on this doubling to find
    // where a literal ends.
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

QString identifikator(const QString& s) {
    QString r = s;
    // In double quotes an alias keeps its spaces and its case, which PostgreSQL would otherwise
    // fold to lower case.
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// Writes the tree for one provider; anything that is not PostgreSQL gets the SQLite form. The text
// relies on things the database connection must supply: the function JETLIKE, the collation SK
// and, on SQLite, the collation CASELESS. Subqueries go through the same object, so their markers
// continue the same numbering.
class Emitter {
public:
    Emitter(Provider provider, const QVariantList& vstup)
        : pg_(provider == Provider::PostgreSQL), vstup_(vstup) {}

    // The values of the markers $0, $1, ... of the emitted text, by their numbers. The text is
    // concatenated in an order the compiler chooses, so a value is found by its marker's number,
    // never by the order in which it was emitted (see PoradieParametrov).
    QVariantList hodnoty;

    QString select(const Select& s) { return obmedz(selectBez(s)); }

private:
    QString selectBez(const Select& s) {
        QString r = QStringLiteral("SELECT ");
        if (s.distinct) r += QStringLiteral("DISTINCT ");
        QStringList polozky;
        for (const PolozkaVyberu& p : s.polozky) {
            if (p.vyraz->druh == Vyraz::Hviezda) {
                // "*" written out column by column, in the order and with the names Jet gives:
                // the engines would name a column of a join in parentheses by its place there
                // (SQLite: "IDPODN:1"), and the swapped right joins would change the order.
                std::vector<std::pair<QString, QString>> tabulky;  // as written, real table
                // A bare star lists every table of the FROM clause, T.* only its own.
                if (p.vyraz->tabulka.isEmpty())
                    tabulkyZdroja(*s.from, &tabulky);
                else
                    tabulky.emplace_back(p.vyraz->tabulka, p.vyraz->text);
                for (const auto& [meno, tabulka] : tabulky) {
                    for (const QString& stlpec : stlpceTabulky(tabulka))
                        polozky.append(meno + QLatin1Char('.') + stlpec + QStringLiteral(" AS ") +
                                       identifikator(stlpec));
                }
                continue;
            }
            QString t = vyraz(*p.vyraz);
            if (!p.alias.isEmpty()) t += QStringLiteral(" AS ") + identifikator(p.alias);
            polozky.append(t);
        }
        r += polozky.join(QStringLiteral(", "));
        r += QStringLiteral(" FROM ") + zdroj(*s.from);
        if (s.where) r += QStringLiteral(" WHERE ") + podmienka(*s.where);
        if (!s.order.empty()) {
            QStringList kluce;
            for (const Kluc& k : s.order) {
                QString t = vyraz(*k.vyraz);
                // Only text receives the collation; PostgreSQL refuses COLLATE on numbers, dates
                // and the like. An expression of unknown type is sorted without it.
                if (typ(*k.vyraz) == Typ::Text) t += QStringLiteral(" COLLATE SK");
                t += k.zostupne ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
                // Jet puts Null first in ascending order, as SQLite does.
                if (pg_)
                    t +=
                        k.zostupne ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
                kluce.append(t);
            }
            r += QStringLiteral(" ORDER BY ") + kluce.join(QStringLiteral(", "));
        }
        // TOP stands at the front in Jet, LIMIT at the very end here. The test is >= 0 so that TOP
        // 0 is kept as LIMIT 0.
        if (s.top >= 0) r += QStringLiteral(" LIMIT %1").arg(s.top);
        return r;
    }

    QString zdroj(const Zdroj& z) { return obmedz(zdrojBez(z)); }

    QString zdrojBez(const Zdroj& z) {
        switch (z.druh) {
            case Zdroj::Tabulka:
                return z.alias.isEmpty() ? z.tabulka : z.tabulka + QStringLiteral(" AS ") + z.alias;
            case Zdroj::Zatvorka:
                return QLatin1Char('(') + zdroj(*z.lavy) + QLatin1Char(')');
            case Zdroj::Ciarka:
                // The comma becomes an explicit join, so commas and joins share one order from the
                // left: PODN, PREV INNER JOIN ROZH ON c is written PODN CROSS JOIN (PREV INNER
                // JOIN ROZH ON c).
                return zdroj(*z.lavy) + QStringLiteral(" CROSS JOIN ") + pravyOperand(*z.pravy);
            case Zdroj::Spojenie:
                // A RIGHT JOIN goes as the LEFT JOIN of its sides swapped, the same rows: SQLite
                // reads a RIGHT JOIN's inner join whole again for every outer row, where it
                // reaches a LEFT JOIN's inner side through an index.
                if (z.spojenie == QLatin1String("RIGHT"))
                    return zdroj(*z.pravy) + QStringLiteral(" LEFT JOIN ") + pravyOperand(*z.lavy) +
                           QStringLiteral(" ON ") + podmienka(*z.podmienka);
                return zdroj(*z.lavy) + QLatin1Char(' ') + z.spojenie + QStringLiteral(" JOIN ") +
                       pravyOperand(*z.pravy) + QStringLiteral(" ON ") + podmienka(*z.podmienka);
        }
        return QString();
    }

    // A join on the right of another goes in parentheses: the engines join from the left.
    QString pravyOperand(const Zdroj& z) {
        // A Zatvorka writes its own parentheses and a table needs none, which leaves the two bare
        // kinds of join.
        if (z.druh == Zdroj::Spojenie || z.druh == Zdroj::Ciarka)
            return QLatin1Char('(') + zdroj(z) + QLatin1Char(')');
        return zdroj(z);
    }

    // The tables of a FROM clause in their written order, as "*" lists their columns: the
    // name a column is qualified with, and the table.
    static void tabulkyZdroja(const Zdroj& z, std::vector<std::pair<QString, QString>>* out) {
        if (z.druh == Zdroj::Tabulka) {
            out->emplace_back(z.alias.isEmpty() ? z.tabulka : z.alias, z.tabulka);
            return;
        }
        // Left before right keeps the order as written, even for a RIGHT JOIN whose sides zdrojBez
        // swaps in the SQL.
        if (z.lavy) tabulkyZdroja(*z.lavy, out);
        if (z.pravy) tabulkyZdroja(*z.pravy, out);
    }

    // A condition in a place that needs a truth value.
    QString podmienka(const Vyraz& v) { return vyraz(v); }

    // Works out an expression's type from the tree alone. The result decides about UPPER, the
    // collation and how an answer is read; Nezname means that nothing is converted on its account.
    Typ typ(const Vyraz& v) const {
        switch (v.druh) {
            case Vyraz::Stlpec: {
                const QString tab = v.hodnota.toString();
                if (!tab.isEmpty()) return typyStlpcov().value(tab).value(v.text, Typ::Nezname);
                // Without a table any one that has the column will do, because shared names have
                // the same type in all of them.
                for (const auto& t : typyStlpcov())
                    if (t.contains(v.text)) return t.value(v.text);
                return Typ::Nezname;
            }
            case Vyraz::Retazec:
                return Typ::Text;
            case Vyraz::Cislo:
                return Typ::Cislo;
            case Vyraz::Datum:
                return v.hodnota.typeId() == QMetaType::QDate
                           ? Typ::Datum
                           : (v.hodnota.typeId() == QMetaType::QTime ? Typ::Cas : Typ::DatumCas);
            case Vyraz::Logicka:
                return Typ::Logicky;
            case Vyraz::Parameter: {
                // The type of an answer is the type of the QVariant the caller passed: a typed
                // text is Text even when it looks like a number, and hodnotaPre converts it later
                // if the other side calls for it.
                const QVariant& h = vstup_.value(v.hodnota.toInt());
                switch (h.typeId()) {
                    case QMetaType::QString:
                        return Typ::Text;
                    case QMetaType::QDate:
                        return Typ::Datum;
                    case QMetaType::QTime:
                        return Typ::Cas;
                    case QMetaType::QDateTime:
                        return Typ::DatumCas;
                    case QMetaType::Bool:
                        return Typ::Logicky;
                    default:
                        // Any other valid value, whole or fractional, counts as a number; a
                        // missing one has no type.
                        return h.isValid() ? Typ::Cislo : Typ::Nezname;
                }
            }
            case Vyraz::Zatvorka:
                return typ(*v.deti[0]);
            case Vyraz::Binarny:
                if (v.text == QLatin1String("&")) return Typ::Text;
                if (v.text == QLatin1String("+") || v.text == QLatin1String("-") ||
                    v.text == QLatin1String("*") || v.text == QLatin1String("/") ||
                    v.text == QLatin1String("MOD"))
                    return typ(*v.deti[0]) == Typ::Text ? Typ::Nezname : Typ::Cislo;
                return Typ::Logicky;
            case Vyraz::Funkcia: {
                const QString& f = v.text;
                if (f == QLatin1String("UCASE") || f == QLatin1String("LCASE") ||
                    f == QLatin1String("LEFT") || f == QLatin1String("RIGHT") ||
                    f == QLatin1String("MID") || f == QLatin1String("TRIM") ||
                    f == QLatin1String("LTRIM") || f == QLatin1String("RTRIM"))
                    return Typ::Text;
                if (f == QLatin1String("DATE")) return Typ::Datum;
                if (f == QLatin1String("NOW")) return Typ::DatumCas;
                if (f == QLatin1String("TIME")) return Typ::Cas;
                // The type of the branch for True stands for the whole IIF; the other branch is
                // not looked at.
                if (f == QLatin1String("IIF")) return typ(*v.deti[1]);
                if (f == QLatin1String("NZ")) return typ(*v.deti[0]);
                if (f == QLatin1String("ISNULL")) return Typ::Logicky;
                return Typ::Cislo;
            }
            case Vyraz::Unarny:
                return v.text == QLatin1String("-") ? Typ::Cislo : Typ::Logicky;
            // Covers Null, subqueries and also Like, In, Between, Is Null and Exists, whose
            // results take part in no conversion.
            default:
                return Typ::Nezname;
        }
    }

    static bool jeTextovy(Typ t) { return t == Typ::Text; }
    static bool jeInyZnamy(Typ t) { return t != Typ::Text && t != Typ::Nezname; }

    // Jet compares text without regard to case: both sides go through the Unicode UPPER.
    bool bezVelkosti(const std::vector<const Vyraz*>& operandy) const {
        // True when at least one operand is text and none has another known type. For FIRMA =
        // 'abc' both sides go through UPPER; a single number or date among the operands switches
        // it off for all of them, and an unknown type does not.
        bool text = false;
        for (const Vyraz* o : operandy) {
            const Typ t = typ(*o);
            if (jeInyZnamy(t)) return false;
            text = text || jeTextovy(t);
        }
        return text;
    }

    // A typed answer (or a quoted literal) compared with a number, date, time or Yes/No is read
    // as one, as the program shows such values; what is none is refused by name, never
    // compared as text.
    QVariant hodnotaPre(const QVariant& h, Typ ciel) const {
        // Only text needs reading; a value that already has a type is passed on unchanged.
        if (h.typeId() != QMetaType::QString) return h;
        const QString t = h.toString().trimmed();
        const QString meno = TextDoHlasenia(h.toString());
        if (ciel == Typ::Datum || ciel == Typ::Cas || ciel == Typ::DatumCas) {
            QVariant d = JetDatum(t);
            if (!d.isValid())
                odmietni(QStringLiteral("\"%1\" nie je dátum ani čas (píše sa napríklad "
                                        "31.12.2003 alebo 8:30).")
                             .arg(meno));
            return d;
        }
        if (ciel == Typ::Cislo) {
            QVariant c = JetCislo(t);
            if (!c.isValid())
                odmietni(QStringLiteral("\"%1\" nie je číslo (píše sa napríklad 1250 alebo 16,5).")
                             .arg(meno));
            return c;
        }
        if (ciel == Typ::Logicky) {
            // Jet's True is -1, so both -1 and 1 are accepted as Yes, with or without the accent
            // in Áno and in any case.
            for (const char* a : {"True", "Áno", "Ano", "-1", "1"})
                if (t.compare(QString::fromUtf8(a), Qt::CaseInsensitive) == 0)
                    return QVariant(true);
            for (const char* n : {"False", "Nie", "0"})
                if (t.compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0)
                    return QVariant(false);
            odmietni(QStringLiteral("\"%1\" nie je Áno ani Nie.").arg(meno));
        }
        return h;
    }

    static bool jeTypovany(Typ t) { return t != Typ::Nezname && t != Typ::Text; }

    // -1 / 0 compared with a Yes/No column are True / False.
    QString operand(const Vyraz& v, bool velke, bool logicky, Typ ciel = Typ::Nezname) {
        // The answer is converted before it is bound: "31.12.2003" compared with DAT_ROZH goes to
        // the database as a date, not as text.
        if (v.druh == Vyraz::Parameter && jeTypovany(ciel))
            return parameter(hodnotaPre(vstup_.value(v.hodnota.toInt()), ciel));
        if (v.druh == Vyraz::Retazec && jeTypovany(ciel)) {
            // A quoted value compared with a typed column is read as one, as Jet does.
            Vyraz hodnota;
            hodnota.hodnota = hodnotaPre(QVariant(v.text), ciel);
            // A number is written back as a literal with a decimal point: '16,5' compared with a
            // numeric column becomes 16.5 in the SQL.
            if (ciel == Typ::Cislo) {
                hodnota.druh = Vyraz::Cislo;
                hodnota.text = cisloSql(hodnota.hodnota);
            } else {
                hodnota.druh = ciel == Typ::Logicky ? Vyraz::Logicka : Vyraz::Datum;
            }
            return vyraz(hodnota);
        }
        if (logicky) {
            // PostgreSQL does not compare a boolean with a number, and on SQLite True is written
            // as 1, so -1 could not stay as it is. Only the plain literals 0 and -1 are replaced;
            // other numbers go out unchanged.
            if (v.druh == Vyraz::Cislo && v.text == QLatin1String("0")) return logicka(false);
            if (v.druh == Vyraz::Unarny && v.text == QLatin1String("-") &&
                v.deti[0]->druh == Vyraz::Cislo && v.deti[0]->text == QLatin1String("1"))
                return logicka(true);
        }
        const QString t = vyraz(v);
        return velke ? QStringLiteral("UPPER(") + t + QLatin1Char(')') : t;
    }

    // An operand of arithmetic: an answer in it is read as a number.
    QString cislo(const Vyraz& v) {
        // Only a parameter is converted here, so the answer "16,5" enters the calculation as 16.5
        // and an answer that is no number is refused.
        if (v.druh == Vyraz::Parameter)
            return parameter(hodnotaPre(vstup_.value(v.hodnota.toInt()), Typ::Cislo));
        return vyraz(v);
    }

    // A number written into the SQL text, exactly.
    static QString cisloSql(const QVariant& n) {
        // Seventeen significant digits are enough for a double to be read back as the same value,
        // though 0.1 then appears as 0.10000000000000001.
        const QString t = n.typeId() == QMetaType::Double ? QString::number(n.toDouble(), 'g', 17)
                                                          : QString::number(n.toLongLong());
        // In parentheses: a sign after an operator's own could read as the comment "--".
        return t.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + t + QLatin1Char(')') : t;
    }

    QString parameter(const QVariant& hodnota) {
        // The marker's number is the value's index in hodnoty. Each call appends anew, so a
        // parameter that the SQL uses twice gets two markers and two entries.
        hodnoty.append(hodnota);
        const QString znacka = QLatin1Char('$') + QString::number(hodnoty.size() - 1);
        // The server would take the marker's type from the other side of the comparison: a
        // fraction compared with a whole-number column would be rounded to fit it.
        if (pg_ && hodnota.typeId() == QMetaType::Double)
            return QStringLiteral("CAST(") + znacka + QStringLiteral(" AS DOUBLE PRECISION)");
        // Likewise for whole numbers: against a 32-bit column the marker would take the narrower
        // type, and a larger answer would not fit.
        if (pg_ && hodnota.typeId() == QMetaType::LongLong)
            return QStringLiteral("CAST(") + znacka + QStringLiteral(" AS BIGINT)");
        return znacka;
    }

    QString logicka(bool b) const {
        // SQLite has no boolean type and uses 1 and 0, whereas PostgreSQL demands the keywords.
        if (pg_) return b ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return b ? QStringLiteral("1") : QStringLiteral("0");
    }

    QString text(const Vyraz& v) {
        const QString t = vyraz(v);
        // PostgreSQL's text functions do not accept a number or a date, so their operand is always
        // cast; a Null stays Null.
        return QStringLiteral("CAST(") + t + QStringLiteral(" AS TEXT)");
    }

    // Some constructs write an operand twice (& tests both sides for Null), so the text can grow
    // faster than the tree: it is refused as soon as it passes the limit.
    static QString obmedz(QString sql) {
        if (sql.size() > MaxDlzkaDotazu)
            odmietni(QStringLiteral("Preložený dotaz tlačovej zostavy by bol dlhší ako %1 znakov.")
                         .arg(MaxDlzkaDotazu));
        return sql;
    }

    // Recursion has to come back through here and not call vyrazUzla directly, so that the length
    // is tested at every node.
    QString vyraz(const Vyraz& v) { return obmedz(vyrazUzla(v)); }

    QString vyrazUzla(const Vyraz& v) {
        switch (v.druh) {
            case Vyraz::Stlpec:
                return v.tabulka.isEmpty() ? v.text : v.tabulka + QLatin1Char('.') + v.text;
            case Vyraz::Hviezda:
                return v.tabulka.isEmpty() ? QStringLiteral("*") : v.tabulka + QStringLiteral(".*");
            case Vyraz::Retazec:
                return sqlRetazec(v.text);
            case Vyraz::Cislo:
                return v.text;
            case Vyraz::Datum: {
                const QVariant& h = v.hodnota;
                if (h.typeId() == QMetaType::QDate) {
                    // SQLite compares dates as text, which works because the ISO form sorts by
                    // time. #12/31/2003# becomes '2003-12-31' there and DATE '2003-12-31' on
                    // PostgreSQL.
                    const QString s = sqlRetazec(h.toDate().toString(Qt::ISODate));
                    return pg_ ? QStringLiteral("DATE ") + s : s;
                }
                if (h.typeId() == QMetaType::QTime) {
                    const QString s = sqlRetazec(h.toTime().toString(QStringLiteral("HH:mm:ss")));
                    return pg_ ? QStringLiteral("TIME ") + s : s;
                }
                const QString s =
                    sqlRetazec(h.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                return pg_ ? QStringLiteral("TIMESTAMP ") + s : s;
            }
            case Vyraz::Logicka:
                return logicka(v.hodnota.toBool());
            case Vyraz::Null:
                return QStringLiteral("NULL");
            case Vyraz::Parameter:
                return parameter(vstup_.value(v.hodnota.toInt()));
            case Vyraz::Zatvorka:
                return QLatin1Char('(') + vyraz(*v.deti[0]) + QLatin1Char(')');
            case Vyraz::Poddotaz:
                return QLatin1Char('(') + select(*v.poddotaz) + QLatin1Char(')');
            case Vyraz::Exists:
                return QStringLiteral("EXISTS (") + select(*v.poddotaz) + QLatin1Char(')');
            case Vyraz::Unarny:
                if (v.text == QLatin1String("NOT"))
                    return QStringLiteral("NOT ") + vyraz(*v.deti[0]);
                // In parentheses: two signs in a row would be the engine's comment "--".
                return QStringLiteral("-(") + vyraz(*v.deti[0]) + QLatin1Char(')');
            case Vyraz::Binarny:
                return binarny(v);
            case Vyraz::Like: {
                // Jet's wildcards are * and ?, not the % and _ of SQL, so the match goes to a
                // database function and not to LIKE. The pattern is cast to text in case it is a
                // number or another type.
                const QString r = QStringLiteral("JETLIKE(") + vyraz(*v.deti[0]) +
                                  QStringLiteral(", ") + text(*v.deti[1]) + QLatin1Char(')');
                return v.nie ? QStringLiteral("NOT ") + r : r;
            }
            case Vyraz::JeNull:
                return vyraz(*v.deti[0]) +
                       (v.nie ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
            case Vyraz::In: {
                // The Poddotaz node writes its own parentheses, so none are added here.
                if (v.deti[1]->druh == Vyraz::Poddotaz) {
                    return vyraz(*v.deti[0]) +
                           (v.nie ? QStringLiteral(" NOT IN ") : QStringLiteral(" IN ")) +
                           vyraz(*v.deti[1]);
                }
                std::vector<const Vyraz*> ops;
                for (const auto& d : v.deti) ops.push_back(d.get());
                // Decided once for the whole list, so the value and its items are treated alike:
                // FIRMA IN ('a', 'b') becomes UPPER(FIRMA) IN (UPPER('a'), UPPER('b')).
                const bool velke = bezVelkosti(ops);
                // The tested value sets the type that quoted items and answers are read as; the
                // items do not influence each other.
                const Typ ciel = typ(*v.deti[0]);
                const bool log = ciel == Typ::Logicky;
                QString r = operand(*v.deti[0], velke, false) +
                            (v.nie ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN ("));
                QStringList zoznam;
                for (size_t k = 1; k < v.deti.size(); ++k)
                    zoznam.append(operand(*v.deti[k], velke, log, ciel));
                return r + zoznam.join(QStringLiteral(", ")) + QLatin1Char(')');
            }
            case Vyraz::Medzi: {
                // The same two rules as for a list: for DAT_ROZH BETWEEN '1.1.2003' AND
                // '31.12.2003' the type of the column turns both texts into dates, so the range
                // compares dates and not characters.
                const bool velke = bezVelkosti({v.deti[0].get(), v.deti[1].get(), v.deti[2].get()});
                const Typ ciel = typ(*v.deti[0]);
                return operand(*v.deti[0], velke, false) +
                       (v.nie ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN ")) +
                       operand(*v.deti[1], velke, false, ciel) + QStringLiteral(" AND ") +
                       operand(*v.deti[2], velke, false, ciel);
            }
            case Vyraz::Funkcia:
                return funkcia(v);
        }
        return QString();
    }

    QString binarny(const Vyraz& v) {
        const QString& op = v.text;
        const Vyraz& l = *v.deti[0];
        const Vyraz& r = *v.deti[1];
        // No parentheses are needed: And binds tighter than Or in both languages, and an Or below
        // an And can only have come from a Zatvorka, which writes them itself.
        if (op == QLatin1String("AND") || op == QLatin1String("OR"))
            return vyraz(l) + QLatin1Char(' ') + op + QLatin1Char(' ') + vyraz(r);
        if (op == QLatin1String("&")) {
            // Null counts as ""; the result is Null only when every member is. A chain a & b & c
            // is written as one concatenation: nested, each level would write its left side
            // twice and the text would double with every member.
            std::vector<const Vyraz*> clenovia;
            const Vyraz* x = &v;
            // The parser groups from the left, so A & B & C is ((A & B) & C) and the walk meets C,
            // then B, then A; the reversal below restores the written order. A parenthesised part
            // ends the walk and stays one member.
            for (; x->druh == Vyraz::Binarny && x->text == QLatin1String("&"); x = x->deti[0].get())
                clenovia.push_back(x->deti[1].get());
            clenovia.push_back(x);
            std::reverse(clenovia.begin(), clenovia.end());
            bool nikdyNull = false;
            QStringList casti;
            QStringList nully;
            for (const Vyraz* c : clenovia) {
                // A literal or a text answer cannot be Null, so with one in the chain the result
                // is never Null and the CASE is left out: on SQLite FIRMA & ', ' & OBEC needs only
                // the three COALESCE parts joined by ||.
                nikdyNull = nikdyNull || c->druh == Vyraz::Retazec ||
                            (c->druh == Vyraz::Parameter && typ(*c) == Typ::Text);
                // SQLite's || turns a number into the same text as CAST does; one level of
                // nesting less for its parser, which holds only about a hundred.
                casti.append(QStringLiteral("COALESCE(") + (pg_ ? text(*c) : vyraz(*c)) +
                             QStringLiteral(", '')"));
            }
            const QString spojene = obmedz(casti.join(QStringLiteral(" || ")));
            if (nikdyNull) return QLatin1Char('(') + spojene + QLatin1Char(')');
            // Writes each member a second time. FIRMA & OBEC becomes CASE WHEN FIRMA IS NULL AND
            // OBEC IS NULL THEN NULL ELSE the joined text END, and a parameter among the members
            // gets a second marker.
            for (const Vyraz* c : clenovia) nully.append(vyraz(*c) + QStringLiteral(" IS NULL"));
            return QStringLiteral("(CASE WHEN ") + obmedz(nully.join(QStringLiteral(" AND "))) +
                   QStringLiteral(" THEN NULL ELSE ") + spojene + QStringLiteral(" END)");
        }
        if (op == QLatin1String("MOD")) {
            // Jet rounds both operands to whole numbers first.
            const QString cele = pg_ ? QStringLiteral("CAST(%1 AS INTEGER)")
                                     : QStringLiteral("CAST(ROUND(%1) AS INTEGER)");
            return QLatin1Char('(') + cele.arg(cislo(l)) + QStringLiteral(" % ") +
                   cele.arg(cislo(r)) + QLatin1Char(')');
        }
        if (op == QLatin1String("+") || op == QLatin1String("-") || op == QLatin1String("*") ||
            op == QLatin1String("/")) {
            // With text on either side "+" joins. Unlike "&" it has no COALESCE, so a Null on one
            // side makes the whole result Null.
            if (op == QLatin1String("+") && (typ(l) == Typ::Text || typ(r) == Typ::Text))
                return QLatin1Char('(') + text(l) + QStringLiteral(" || ") + text(r) +
                       QLatin1Char(')');
            // Without the cast both engines would divide whole numbers as such, and 7 / 2 would
            // give 3 instead of 3.5.
            if (op == QLatin1String("/"))  // Jet divides in floating point
                return cislo(l) + QStringLiteral(" / CAST(") + cislo(r) +
                       QStringLiteral(" AS DOUBLE PRECISION)");
            return cislo(l) + QLatin1Char(' ') + op + QLatin1Char(' ') + cislo(r);
        }
        // Comparisons.
        const bool velke = bezVelkosti({&l, &r});
        if (velke && !pg_ && op == QLatin1String("=") && l.druh == Vyraz::Stlpec &&
            r.druh == Vyraz::Stlpec)
            // The same test as UPPER on both sides, in a form that an index serves: a join on
            // text columns would otherwise compare every pair of rows.
            return vyraz(l) + QStringLiteral(" = ") + vyraz(r) +
                   QStringLiteral(" COLLATE CASELESS");
        // 0 and -1 are read as False and True only against a Yes/No column itself, not against
        // every expression with a truth value.
        const bool logL = typ(l) == Typ::Logicky && l.druh == Vyraz::Stlpec;
        const bool logR = typ(r) == Typ::Logicky && r.druh == Vyraz::Stlpec;
        // An answer or a quoted literal does not set the type of the other side; only a column or
        // another expression does. In DAT_ROZH > ? the column makes the answer a date, while two
        // literals compared with each other stay text.
        const auto ciel = [this](const Vyraz& strana) {
            return strana.druh == Vyraz::Parameter || strana.druh == Vyraz::Retazec ? Typ::Nezname
                                                                                    : typ(strana);
        };
        const Typ typL = ciel(l);
        const Typ typR = ciel(r);
        return operand(l, velke, logR, typR) + QLatin1Char(' ') + op + QLatin1Char(' ') +
               operand(r, velke, logL, typL);
    }

    QString funkcia(const Vyraz& v) {
        const QString& f = v.text;
        // Emits the argument anew on every call, so a branch that uses an argument twice also
        // binds its parameters twice.
        auto arg = [&](int k) { return vyraz(*v.deti[k]); };
        // SQLite's 'now' is in UTC; without 'localtime' the date would be wrong for part of the
        // day. The same holds for Now and Time.
        if (f == QLatin1String("DATE"))
            return pg_ ? QStringLiteral("CURRENT_DATE")
                       : QStringLiteral("date('now', 'localtime')");
        // The precision 0 drops fractions of a second, so both engines return whole seconds.
        if (f == QLatin1String("NOW"))
            return pg_ ? QStringLiteral("LOCALTIMESTAMP(0)")
                       : QStringLiteral("datetime('now', 'localtime')");
        if (f == QLatin1String("TIME"))
            return pg_ ? QStringLiteral("LOCALTIME(0)")
                       : QStringLiteral("time('now', 'localtime')");
        // For each function the strftime format for SQLite and the EXTRACT field for PostgreSQL.
        // strftime returns text such as '03', which the cast turns into the number 3.
        static const QHash<QString, std::pair<const char*, const char*>> casti = {
            {QStringLiteral("YEAR"), {"%Y", "YEAR"}},
            {QStringLiteral("MONTH"), {"%m", "MONTH"}},
            {QStringLiteral("DAY"), {"%d", "DAY"}},
            {QStringLiteral("HOUR"), {"%H", "HOUR"}},
            {QStringLiteral("MINUTE"), {"%M", "MINUTE"}},
            {QStringLiteral("SECOND"), {"%S", "SECOND"}},
        };
        const auto cast = casti.constFind(f);
        if (cast != casti.constEnd()) {
            if (pg_)
                return QStringLiteral("CAST(EXTRACT(%1 FROM %2) AS INTEGER)")
                    .arg(QLatin1String(cast->second), arg(0));
            // Both placeholders are filled by one call of arg. In a chain of calls, the second
            // would also search the text inserted by the first, and the formats and the user's
            // expression may contain a percent sign.
            return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)")
                .arg(QLatin1String(cast->first), arg(0));
        }
        if (f == QLatin1String("UCASE"))
            return QStringLiteral("UPPER(") + arg(0) + QLatin1Char(')');
        if (f == QLatin1String("LCASE"))
            return QStringLiteral("LOWER(") + arg(0) + QLatin1Char(')');
        if (f == QLatin1String("LEN"))
            return QStringLiteral("LENGTH(") + text(*v.deti[0]) + QLatin1Char(')');
        if (f == QLatin1String("LEFT"))
            return QStringLiteral("SUBSTR(") + text(*v.deti[0]) + QStringLiteral(", 1, ") + arg(1) +
                   QLatin1Char(')');
        if (f == QLatin1String("RIGHT")) {
            if (pg_)
                return QStringLiteral("RIGHT(") + text(*v.deti[0]) + QStringLiteral(", ") + arg(1) +
                       QLatin1Char(')');
            // A negative start makes SQLite count from the end: the right 2 characters of 'abcdef'
            // are SUBSTR(..., -(2)) = 'ef'. A count of 0 needs the CASE, because a start of 0
            // would return the whole text.
            return QStringLiteral("(CASE WHEN ") + arg(1) + QStringLiteral(" > 0 THEN SUBSTR(") +
                   text(*v.deti[0]) + QStringLiteral(", -(") + arg(1) +
                   QStringLiteral(")) ELSE '' END)");
        }
        if (f == QLatin1String("MID")) {
            // Jet and SUBSTR both count from 1, so the position passes unchanged: Mid('abcdef', 2,
            // 3) gives 'bcd'. Without a third argument the text runs to its end.
            QString r =
                QStringLiteral("SUBSTR(") + text(*v.deti[0]) + QStringLiteral(", ") + arg(1);
            if (v.deti.size() == 3) r += QStringLiteral(", ") + arg(2);
            return r + QLatin1Char(')');
        }
        if (f == QLatin1String("TRIM"))
            return (pg_ ? QStringLiteral("BTRIM(") : QStringLiteral("TRIM(")) + text(*v.deti[0]) +
                   QLatin1Char(')');
        if (f == QLatin1String("LTRIM"))
            return QStringLiteral("LTRIM(") + text(*v.deti[0]) + QLatin1Char(')');
        if (f == QLatin1String("RTRIM"))
            return QStringLiteral("RTRIM(") + text(*v.deti[0]) + QLatin1Char(')');
        // Both functions take the searched text first and return a position from 1, or 0 when
        // nothing is found. LOWER on both sides makes the search ignore case.
        if (f == QLatin1String("INSTR"))
            return (pg_ ? QStringLiteral("STRPOS(LOWER(") : QStringLiteral("INSTR(LOWER(")) +
                   text(*v.deti[0]) + QStringLiteral("), LOWER(") + text(*v.deti[1]) +
                   QStringLiteral("))");
        if (f == QLatin1String("IIF"))
            return QStringLiteral("(CASE WHEN ") + arg(0) + QStringLiteral(" THEN ") + arg(1) +
                   QStringLiteral(" ELSE ") + arg(2) + QStringLiteral(" END)");
        if (f == QLatin1String("ISNULL"))
            return QLatin1Char('(') + arg(0) + QStringLiteral(" IS NULL)");
        if (f == QLatin1String("NZ"))
            return QStringLiteral("COALESCE(") + arg(0) + QStringLiteral(", ") + arg(1) +
                   QLatin1Char(')');
        // Reached only if a name stands in the parser's table of functions but has no branch
        // above.
        odmietni(QStringLiteral("Tlačová zostava nepozná funkciu \"%1\".").arg(f));
    }

    bool pg_;
    // A reference, so the caller's list has to live as long as the emitter.
    const QVariantList& vstup_;
};

}  // namespace

// ---- lexer -------------------------------------------------------------------------------

std::vector<JetToken> JetTokeny(const QString& s, bool allowParams) {
    // Each token holds its place in the source text beside its content. Strings, dates and
    // bracketed names lose their delimiters in text, but start and length still cover them. The
    // list always closes with an End token, which the parser needs as its stop.
    std::vector<JetToken> out;
    const int n = static_cast<int>(s.size());
    int i = 0;
    auto pridaj = [&](JetToken::Kind kind, const QString& text, int start, int length) {
        out.push_back(JetToken{kind, text, start, length});
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const int start = i;
        // Jet allows both quotes around text. Only the one that opened the literal can close it,
        // and that one doubled inside stands for a single character, so "a'b" and 'a''b' give the
        // same content.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString obsah;
            ++i;
            bool zatvoreny = false;
            while (i < n) {
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) {
                        obsah += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    zatvoreny = true;
                    break;
                }
                obsah += s[i++];
            }
            if (!zatvoreny)
                odmietni(QStringLiteral("Text v tlačovej zostave nie je uzavretý úvodzovkami."));
            // The length is measured in the source, not in the content: 'a''b' covers 6 characters
            // while its text a'b has 3.
            pridaj(JetToken::String, obsah, start, i - start);
            continue;
        }
        if (c == QLatin1Char('#')) {
            const int koniec = s.indexOf(QLatin1Char('#'), i + 1);
            if (koniec < 0)
                odmietni(QStringLiteral("Dátum v tlačovej zostave nie je uzavretý znakom #."));
            pridaj(JetToken::Date, s.mid(i + 1, koniec - i - 1), start, koniec + 1 - start);
            i = koniec + 1;
            continue;
        }
        // Inside a bracketed name nothing is escaped: it runs to the first closing sign and may
        // hold spaces or reserved words.
        if (c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar zaver = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('`');
            const int koniec = s.indexOf(zaver, i + 1);
            if (koniec < 0) odmietni(QStringLiteral("Názov v tlačovej zostave nie je uzavretý."));
            const QString meno = s.mid(i + 1, koniec - i - 1);
            if (meno.isEmpty())
                odmietni(QStringLiteral("Tlačová zostava obsahuje prázdny názov []."));
            pridaj(JetToken::Bracket, meno, start, koniec + 1 - start);
            i = koniec + 1;
            continue;
        }
        // A point begins a number only before a digit, so .5 is a number while the point in
        // PODN.ICO becomes an operator. 5. with nothing behind it is accepted too.
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && s[i].isDigit()) ++i;
            if (i < n && s[i] == QLatin1Char('.')) {
                ++i;
                while (i < n && s[i].isDigit()) ++i;
            }
            // Without this check 12abc would fall apart into a number and a word, and 1.2.3 into
            // two numbers.
            if (i < n && (jePismeno(s[i]) || s[i] == QLatin1Char('.')))
                odmietni(QStringLiteral("Tlačová zostava obsahuje chybné číslo \"%1\".")
                             .arg(TextDoHlasenia(s.mid(start, i - start + 1))));
            pridaj(JetToken::Number, s.mid(start, i - start), start, i - start);
            continue;
        }
        if (jePismeno(c)) {
            while (i < n && (jePismeno(s[i]) || s[i].isDigit())) ++i;
            pridaj(JetToken::Word, s.mid(start, i - start), start, i - start);
            continue;
        }
        // Tested before the operators, which would otherwise take the "<" and leave a lone "?".
        if (s.mid(i, 3) == QLatin1String("<?>")) {
            pridaj(JetToken::Placeholder, QStringLiteral("<?>"), start, 3);
            i += 3;
            continue;
        }
        // Literals have been consumed by now, so '--' inside quotes is allowed. Two minus signs in
        // a row are refused as well; a double negation needs a space, as in 5 - -3.
        if (s.mid(i, 2) == QLatin1String("--") || s.mid(i, 2) == QLatin1String("/*"))
            odmietni(QStringLiteral("Tlačová zostava nesmie obsahovať poznámky (-- a /*)."));
        if (c == QLatin1Char('?')) {
            if (!allowParams)
                odmietni(QStringLiteral(
                    "Tlačová zostava nesmie obsahovať parametre \"?\"; výzva sa píše <?>."));
            pridaj(JetToken::Param, QStringLiteral("?"), start, 1);
            ++i;
            continue;
        }
        // Before the single characters, or "<=" would become the two tokens "<" and "=", which no
        // grammar rule accepts together.
        for (const char* op : {"<>", "<=", ">="}) {
            if (s.mid(i, 2) == QLatin1String(op)) {
                pridaj(JetToken::Op, QString::fromLatin1(op), start, 2);
                i += 2;
                // Goes on with the next token; a continue here would only continue the inner loop
                // over the operators.
                goto dalsi;
            }
        }
        // One shared text for each operator: a file may hold millions of them.
        static const QString kOperatory = QStringLiteral("=<>+-*/&(),.");
        static const std::vector<QString> kTextyOperatorov = [] {
            std::vector<QString> t;
            for (const QChar o : kOperatory) t.push_back(QString(o));
            return t;
        }();
        if (const qsizetype k = kOperatory.indexOf(c); k >= 0) {
            pridaj(JetToken::Op, kTextyOperatorov[size_t(k)], start, 1);
            ++i;
            continue;
        }
        if (c == QLatin1Char(';'))
            odmietni(QStringLiteral("Tlačová zostava nesmie obsahovať znak \";\"."));
        // "$" also has to stay out because the emitter marks its parameters with it. In a string
        // or a quoted alias it does no harm, as PoradieParametrov passes over quoted text.
        if (c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$'))
            odmietni(QStringLiteral("Tlačová zostava nesmie obsahovať pomenované parametre (%1).")
                         .arg(c));
        odmietni(QStringLiteral("Tlačová zostava obsahuje nepovolený znak \"%1\".").arg(c));
    dalsi:;
    }
    // Present even for an empty text, so a caller can always read the first token.
    out.push_back(JetToken{JetToken::End, QString(), n, 0});
    return out;
}

QString JetRetazec(const QString& content) {
    QString r = content;
    // The reverse of the lexer's reading of a string: the result, put through JetTokeny, gives one
    // String token with the same content.
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

QVariant JetDatum(const QString& text) {
    // Runs of white space shrink to one space, so the pattern needs to allow only a single one
    // between the parts.
    const QString t = text.simplified();
    if (t.isEmpty()) return QVariant();
    // Accepts 31.12.2003, 2003-12-31 and 12/31/2003, each optionally followed by a time, or a time
    // alone. The year must have four digits. The time may start only at the beginning or after a
    // space, so it cannot run on from the year.
    static const QRegularExpression vzor(
        QStringLiteral(
            R"(^(?:(\d{1,2})\.\s?(\d{1,2})\.\s?(\d{4})|(\d{4})-(\d{1,2})-(\d{1,2})|(\d{1,2})/(\d{1,2})/(\d{4}))?)"
            R"((?:(?:^|\s)(\d{1,2}):(\d{2})(?::(\d{2}))?(?:\s?(AM|PM))?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = vzor.match(t);
    if (!m.hasMatch()) return QVariant();
    QDate datum;
    bool maDatum = true;
    // Three groups for each notation, and only one notation can match. The slash form has the
    // month first, so 12/31/2003 takes the day from group 8.
    if (!m.captured(1).isEmpty())
        datum = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (!m.captured(4).isEmpty())
        datum = QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    else if (!m.captured(7).isEmpty())
        datum = QDate(m.captured(9).toInt(), m.captured(7).toInt(), m.captured(8).toInt());
    else
        maDatum = false;
    // The pattern checks digits only; 31.2.2003 matches it but is no date and is refused here.
    if (maDatum && !datum.isValid()) return QVariant();
    // The type of the result tells what the text held: QDate, QTime or QDateTime. The emitter
    // chooses the kind of SQL literal by it.
    if (m.captured(10).isEmpty()) return maDatum ? QVariant(datum) : QVariant();
    int hodina = m.captured(10).toInt();
    const QString ampm = m.captured(13).toUpper();
    // Converts the twelve-hour clock: 1 PM is 13, 12 PM stays 12 and 12 AM becomes 0. An hour such
    // as 13 PM is refused.
    if (!ampm.isEmpty()) {
        if (hodina < 1 || hodina > 12) return QVariant();
        if (ampm == QLatin1String("PM") && hodina != 12) hodina += 12;
        if (ampm == QLatin1String("AM") && hodina == 12) hodina = 0;
    }
    const QTime cas(hodina, m.captured(11).toInt(),
                    m.captured(12).isEmpty() ? 0 : m.captured(12).toInt());
    if (!cas.isValid()) return QVariant();
    if (!maDatum) return QVariant(cas);
    return QVariant(QDateTime(datum, cas));
}

QVariant JetCislo(const QString& text) {
    // Thousands may be separated by a space or either of two non-breaking spaces, but only in full
    // groups: "1 250" is 1250 and "12 50" is refused. Comma and point both mark the decimals, so
    // "1.250" is 1.25, not 1250.
    static const QRegularExpression vzor(QStringLiteral(
        "^([+-]?)\\s*(\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})+|\\d+)(?:[.,](\\d+))?$"));
    const QRegularExpressionMatch m = vzor.match(text.trimmed());
    if (!m.hasMatch()) return QVariant();
    static const QRegularExpression medzery(QStringLiteral("[ \\x{00A0}\\x{202F}]"));
    QString cislo = m.captured(1) + m.captured(2).remove(medzery);
    bool ok = false;
    if (m.captured(3).isEmpty()) {
        // A whole number stays a 64-bit integer and so exact. One that does not fit falls through
        // to the conversion below and becomes a double.
        const qlonglong n = cislo.toLongLong(&ok);
        if (ok) return QVariant(n);
    } else {
        cislo += QLatin1Char('.') + m.captured(3);
    }
    const double d = cislo.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return QVariant();
    return QVariant(d);
}

QString TextDoHlasenia(const QString& text, qsizetype najviac) {
    if (text.size() <= najviac) return text;
    // One place is kept for the ellipsis: with a limit of 10, a text of 12 characters becomes 9
    // and the ellipsis.
    qsizetype rez = std::max<qsizetype>(najviac - 1, 1);
    // Keeps the cut from splitting a surrogate pair, which would leave half a character in the
    // message.
    if (text.at(rez - 1).isHighSurrogate()) --rez;
    return text.left(rez) + QChar(0x2026);
}

// Walks the finished SQL once and collects the values as their markers appear. From X = $1 AND Y =
// $0 with the values (a, b) come X = ? AND Y = ? and the list (b, a).
PrelozenyDotaz PoradieParametrov(const QString& sql, const QVariantList& hodnoty) {
    PrelozenyDotaz r;
    r.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal or a quoted name, its quote doubled inside: copied as it stands.
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (sql.at(j) != c) continue;
                if (j + 1 < n && sql.at(j + 1) == c) {
                    ++j;
                    continue;
                }
                break;
            }
            // When the quote is never closed, j stops at n and min keeps the slice within the
            // text.
            r.sql += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('$')) {
            qsizetype j = i + 1;
            while (j < n && sql.at(j).isDigit()) ++j;
            bool ok = false;
            const int k = QStringView(sql).mid(i + 1, j - i - 1).toInt(&ok);
            // A "$" without digits or with a number beyond the list is refused, so at(k) below
            // stays within the values.
            if (!ok || k < 0 || k >= hodnoty.size())
                throw platform::AppError(
                    ChybaZostavy, QStringLiteral("Dotaz tlačovej zostavy má chybný parameter."),
                    kZdroj);
            r.sql += QLatin1Char('?');
            r.parametre.append(hodnoty.at(k));
            i = j;
            continue;
        }
        r.sql += c;
        ++i;
    }
    return r;
}

// Needs exactly one value for each "?" of the text; the parser refuses any other count. Errors of
// every stage leave as exceptions, so a caller never receives half a translation.
PrelozenyDotaz PrelozJet(const QString& jet, const QVariantList& parametre, Provider provider,
                         int maxRiadkov) {
    Parser parser(JetTokeny(jet, true), static_cast<int>(parametre.size()));
    const std::unique_ptr<Select> select = parser.celyDotaz();
    // Asks for one row more than allowed, so that the extra row shows there were too many. With
    // maxRiadkov 1000, a query without TOP or with TOP 5000 gets 1001, while TOP 500 stays. Zero
    // or less sets no cap.
    if (maxRiadkov > 0 && (select->top < 0 || select->top > maxRiadkov))
        select->top = maxRiadkov + 1;
    Emitter emitter(provider, parametre);
    // hodnoty is passed by reference, so it is complete when PoradieParametrov reads it, whichever
    // argument the compiler evaluates first: select has filled it before the function starts.
    return PoradieParametrov(emitter.select(*select), emitter.hodnoty);
}

}  // namespace zostavy
