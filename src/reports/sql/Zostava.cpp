/*
 * Turns a stored report definition into one Jet SELECT with ? parameters, and converts between
 * twips and millimetres. A caller first takes the prompts from VyzvyDotazu, collects one answer
 * for each in the same order, then passes them to ZostavDotaz, which works the prompts out again
 * and refuses a different number of answers. Both go through texty, so the same checks run each
 * time. The uprava flag selects between two layouts: criteria and sorting held as records, or as
 * ready Jet text. Answers never enter the SQL text; they travel in the parameter list, and
 * failures are thrown as AppError.
 */
#include "reports/sql/Zostava.h"

#include <cmath>
#include <limits>

#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "reports/definitions/Definicia.h"
#include "reports/sql/JetSql.h"

namespace zostavy {

namespace {

const QString kZdroj = QStringLiteral("Ozar.Zostavy");
const QString kVyzva = QStringLiteral("<?>");

[[noreturn]] void chyba(qint32 cislo, const QString& popis) {
    throw platform::AppError(cislo, popis, kZdroj);
}

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2, because floor
// yields the odd -3 and one is added.
double zaokruhliNaParne(double x) {
    const double dole = std::floor(x);
    const double zvysok = x - dole;
    if (zvysok > 0.5) return dole + 1;
    if (zvysok < 0.5) return dole;
    return std::fmod(dole, 2.0) == 0 ? dole : dole + 1;
}

qint32 naInt32(double x) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too instead of reaching the cast.
    if (!(x >= std::numeric_limits<qint32>::min() && x <= std::numeric_limits<qint32>::max()))
        chyba(6, QStringLiteral("Pretečenie: hodnota je mimo rozsahu."));
    return static_cast<qint32>(x);
}

// Splits the select list at commas outside quotes, brackets, date literals and parentheses.
QStringList polozkyVyberu(const QString& zaklad) {
    QStringList kusy;
    int hlbka = 0;
    QChar literal;
    int zaciatok = 0;
    for (int i = 0; i < zaklad.size(); ++i) {
        const QChar c = zaklad[i];
        if (!literal.isNull()) {
            // A doubled quote inside a literal closes it and the second quote reopens it at once,
            // so commas after it are still taken as literal text.
            if (c == literal) literal = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('#'))
            literal = c;
        else if (c == QLatin1Char('['))
            literal = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++hlbka;
        else if (c == QLatin1Char(')'))
            --hlbka;
        else if (c == QLatin1Char(',') && hlbka <= 0) {
            kusy.append(zaklad.mid(zaciatok, i - zaciatok));
            zaciatok = i + 1;
        }
    }
    // The last piece has no comma behind it; an empty list therefore gives one empty item, not
    // none.
    kusy.append(zaklad.mid(zaciatok));
    return kusy;
}

// Table and column of "TABLE.COLUMN".
Vyzva tabulkaAStlpec(const QString& text) {
    // The text needs at least one dot, which guarantees that casti[1] exists below. Parts after a
    // second dot are ignored.
    const int bodka = text.indexOf(QLatin1Char('.'));
    if (bodka < 0)
        chyba(9, QStringLiteral("Stĺpec kritéria \"%1\" nemá tvar TABUĽKA.STĹPEC.")
                     .arg(TextDoHlasenia(text)));
    const QStringList casti = text.split(QLatin1Char('.'));
    return {casti[0].trimmed(), casti[1].trimmed()};
}

// Replaces the "<?>" of a stored fragment, the k-th by odpovede[k], with ? markers bound to the
// answers: a bare one is a ?, one inside a quoted literal makes the literal an expression that
// joins its pieces with the parameter, one inside a #date# literal a parameter holding the date.
QString nahradVyzvy(const QString& text, const QStringList& odpovede, QVariantList* parametre) {
    // Tokenizing without parameters refuses a ? already in the fragment, so every marker in the
    // result comes from here and has its value appended in the same step. That keeps markers and
    // values in one order.
    const std::vector<JetToken> tokeny = JetTokeny(text, false);
    QString out;
    int poz = 0;
    int k = 0;
    for (const JetToken& t : tokeny) {
        if (t.kind == JetToken::End) break;
        // Spaces and anything else between two tokens are copied unchanged.
        out += text.mid(poz, t.start - poz);
        poz = t.start + t.length;
        const QString povodny = text.mid(t.start, t.length);
        switch (t.kind) {
            case JetToken::Placeholder:
                out += QStringLiteral("?");
                parametre->append(odpovede.value(k++));
                break;
            case JetToken::String:
                if (!t.text.contains(kVyzva)) {
                    out += povodny;
                } else {
                    // Splitting gives one piece more than there are prompts, so a parameter goes
                    // before each piece but the first. '%<?>%' becomes ('%' & ? & '%'), while
                    // '<?>' leaves two empty pieces and ends as a bare ?. The parentheses keep the
                    // joined text a single operand of the comparison around it.
                    const QStringList kusy = t.text.split(kVyzva);
                    QStringList clenovia;
                    for (int i = 0; i < kusy.size(); ++i) {
                        if (i > 0) {
                            clenovia.append(QStringLiteral("?"));
                            parametre->append(odpovede.value(k++));
                        }
                        if (!kusy[i].isEmpty()) clenovia.append(JetRetazec(kusy[i]));
                    }
                    out += clenovia.size() == 1
                               ? clenovia.front()
                               : QLatin1Char('(') + clenovia.join(QStringLiteral(" & ")) +
                                     QLatin1Char(')');
                }
                break;
            case JetToken::Date:
                if (!t.text.contains(kVyzva)) {
                    out += povodny;
                } else {
                    // A date is bound whole, so the answers are first put into the literal's
                    // content and the finished text is parsed. However many prompts the literal
                    // holds, it yields one ? and one value.
                    QString obsah = t.text;
                    QString odpoved;
                    while (obsah.contains(kVyzva)) {
                        odpoved = odpovede.value(k++);
                        obsah.replace(obsah.indexOf(kVyzva), kVyzva.size(), odpoved);
                    }
                    const QVariant datum = JetDatum(obsah);
                    if (!datum.isValid())
                        chyba(13,
                              QStringLiteral("\"%1\" nie je dátum.").arg(TextDoHlasenia(odpoved)));
                    out += QStringLiteral("?");
                    parametre->append(datum);
                }
                break;
            case JetToken::Bracket:
                if (t.text.contains(kVyzva))
                    chyba(ChybaZostavy, QStringLiteral("Výzva <?> nesmie stáť v názve [ ]."));
                out += povodny;
                break;
            default:
                out += povodny;
                break;
        }
    }
    out += text.mid(poz);
    return out;
}

// Stored fragments are refused before anything is asked when they hold what no report may run.
void skontroluj(const QString& fragment) {
    // JetTokeny does most of the refusing by throwing; the loop adds only the ban on prompts in
    // bracketed names, where a parameter cannot stand.
    for (const JetToken& t : JetTokeny(fragment, false)) {
        if (t.kind == JetToken::Bracket && t.text.contains(kVyzva))
            chyba(ChybaZostavy, QStringLiteral("Výzva <?> nesmie stáť v názve [ ]."));
    }
}

}  // namespace

namespace {

struct Texty {
    QString zaklad, tabulka, kriterium, triedenie;
};

// The definition's texts, its stored fragments checked before anything is asked.
Texty texty(const DefiniciaDotazu& d) {
    // Only the select list is required. The other texts may be Null and are then treated as empty.
    if (d.zaklad.isNull())
        chyba(94, QStringLiteral("Zostava nemá zoznam položiek (Zaklad je Null)."));
    Texty t;
    t.zaklad = d.zaklad.toString();
    t.tabulka = d.tabulka.isNull() ? QString() : d.tabulka.toString();
    t.kriterium = d.kriterium.isNull() ? QString() : d.kriterium.toString();
    t.triedenie = d.triedenie.isNull() ? QString() : d.triedenie.toString();
    skontroluj(t.zaklad);
    skontroluj(t.tabulka);
    // With uprava set these two texts are records rather than Jet, so they cannot be tokenized
    // whole; their fields are checked after they are split.
    if (!d.uprava) {
        skontroluj(t.kriterium);
        skontroluj(t.triedenie);
    }
    return t;
}

// A designer report's criterion record: its column and condition, checked.
struct Zaznam {
    QString stlpec, podmienka;
};

std::vector<Zaznam> zaznamyKriterii(const QString& kriterium) {
    std::vector<Zaznam> out;
    for (const QString& z : Zaznamy(kriterium)) {
        const QStringList p = Polia(z, 3);
        skontroluj(p[1]);
        skontroluj(p[2]);
        out.push_back({p[1], p[2]});
    }
    return out;
}

// The prompts of an imported report's criteria text: the column before each "<?>".
std::vector<Vyzva> vyzvyTextu(const QString& kriterium) {
    std::vector<Vyzva> vyzvy;
    // Without this exit the search below would start at position -1, which Qt takes as the last
    // character, and could pick a dot that stands after the prompt.
    if (kriterium.startsWith(kVyzva)) return vyzvy;  // nothing is asked (refused when opened)
    for (int poz = kriterium.indexOf(kVyzva); poz >= 0;
         poz = kriterium.indexOf(kVyzva, poz + kVyzva.size())) {
        const int bodka = kriterium.lastIndexOf(QLatin1Char('.'), poz - 1);
        if (bodka < 0)
            chyba(5, QStringLiteral("Pred výzvou <?> kritéria nie je stĺpec TABUĽKA.STĹPEC."));
        const int medzeraPred = kriterium.lastIndexOf(QLatin1Char(' '), bodka);
        const int medzeraZa = kriterium.indexOf(QLatin1Char(' '), bodka + 1);
        if (medzeraZa < 0)
            chyba(5, QStringLiteral("Za stĺpcom výzvy <?> kritéria nie je medzera."));
        // With no space before the column, lastIndexOf gives -1 and the word starts at 0. For
        // "(PODN.STLPEC = <?>" the dot is at 5 and the next space at 12, so the word is
        // "(PODN.STLPEC", and the step below drops its parenthesis.
        const int zaciatok = medzeraPred + 1;
        QString slovo = kriterium.mid(zaciatok, medzeraZa - zaciatok);
        if (slovo.contains(QLatin1Char('('))) slovo = slovo.mid(1);
        vyzvy.push_back(tabulkaAStlpec(slovo));
    }
    return vyzvy;
}

// Criteria text asks once for every "<?>", a criterion record once however many its condition
// holds. ZostavDotaz consumes the answers by the same rule, so the two must change together.
std::vector<Vyzva> vyzvy(const Texty& t, bool uprava) {
    if (!uprava) return vyzvyTextu(t.kriterium);
    std::vector<Vyzva> out;
    for (const Zaznam& z : zaznamyKriterii(t.kriterium)) {
        if (z.podmienka.contains(kVyzva)) out.push_back(tabulkaAStlpec(z.stlpec));
    }
    return out;
}

}  // namespace

std::vector<Vyzva> VyzvyDotazu(const DefiniciaDotazu& d) {
    return vyzvy(texty(d), d.uprava);
}

DotazZostavy ZostavDotaz(const DefiniciaDotazu& d, const QStringList& odpovede) {
    const Texty t = texty(d);
    const qsizetype pocet = static_cast<qsizetype>(vyzvy(t, d.uprava).size());
    if (odpovede.size() != pocet)
        chyba(5, QStringLiteral("Zostava má %1 výziev <?>, zadaných odpovedí je %2.")
                     .arg(pocet)
                     .arg(odpovede.size()));

    DotazZostavy dotaz;

    QStringList vyber;
    for (const QString& kus : polozkyVyberu(t.zaklad)) {
        // Items whose first eight characters match StlpecPorCisla, in any letter case, are left
        // out of the query.
        if (kus.trimmed().left(8).compare(StlpecPorCisla, Qt::CaseInsensitive) == 0) continue;
        vyber.append(kus);
    }

    // Each fragment is finished, its parameters appended, before the next one is begun: the
    // answers stand in the order of their prompts.
    QString kriteria;
    if (d.uprava) {
        QStringList zaznamy;
        qsizetype k = 0;
        for (const Zaznam& z : zaznamyKriterii(t.kriterium)) {
            QString podmienka = z.podmienka;
            if (podmienka.contains(kVyzva)) {
                // The index advances before the empty test, so a skipped criterion still uses up
                // its answer. With answers "" and "5" the first prompting record is dropped and
                // the second gets "5".
                const QString odpoved = odpovede.at(k++);
                if (odpoved.isEmpty()) continue;
                // The single answer is repeated for every "<?>" of the condition, so both ends of
                // a Between can receive the same value.
                podmienka = nahradVyzvy(podmienka, QStringList(podmienka.count(kVyzva), odpoved),
                                        &dotaz.parametre);
            }
            // The parentheses keep an Or inside one condition from combining with the AND that
            // joins the records.
            zaznamy.append(QLatin1Char('(') + z.stlpec + QLatin1Char(' ') + podmienka +
                           QLatin1Char(')'));
        }
        kriteria = zaznamy.join(QStringLiteral(" AND "));
    } else {
        // Here an empty answer is substituted like any other and does not remove its criterion.
        kriteria =
            odpovede.isEmpty() ? t.kriterium : nahradVyzvy(t.kriterium, odpovede, &dotaz.parametre);
    }

    QString poradie;
    if (d.uprava) {
        QStringList kluce;
        for (const Triedenie& tr : CitajTriedenie(t.triedenie)) {
            // texty leaves these sort keys unchecked, so each is checked here before it enters the
            // SQL.
            skontroluj(tr.stlpec + QLatin1Char(' ') + tr.smer);
            kluce.append(tr.stlpec + QLatin1Char(' ') + tr.smer);
        }
        poradie = kluce.join(QStringLiteral(", "));
    } else {
        poradie = t.triedenie;
    }

    // Only the criteria add parameters, so their order is already that of the ? markers in the
    // finished statement. Empty criteria or sorting leave out the whole clause, keyword included.
    dotaz.sql = QStringLiteral("Select ") + vyber.join(QStringLiteral(", ")) +
                QStringLiteral(" from ") + t.tabulka;
    if (!kriteria.isEmpty()) dotaz.sql += QStringLiteral(" where ") + kriteria;
    if (!poradie.isEmpty()) dotaz.sql += QStringLiteral(" order by ") + poradie;
    return dotaz;
}

double TwipNaMm(qint32 twip) {
    // The product is formed in 64 bits so that it cannot overflow, then held to the 32-bit range:
    // inputs beyond about 214 million twips are refused. 567 twips give 10 mm, and 1000 give
    // 17.64, rounded to 18.
    const qint64 desat = static_cast<qint64>(twip) * 10;
    if (desat > std::numeric_limits<qint32>::max() || desat < std::numeric_limits<qint32>::min())
        chyba(6, QStringLiteral("Pretečenie: hodnota je mimo rozsahu."));
    return zaokruhliNaParne(static_cast<double>(desat) / 567.0);
}

qint32 MmNaTwip(double mm) {
    // 5 mm is 283.5 twips and becomes the even 284. Both directions round to whole numbers, so
    // converting there and back need not return the starting value.
    return naInt32(zaokruhliNaParne(mm * 567.0 / 10.0));
}

}  // namespace zostavy
