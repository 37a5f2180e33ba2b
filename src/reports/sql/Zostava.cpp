#include "reports/sql/Zostava.h"

#include <cmath>
#include <limits>

#include "core/catalogue/Katalog.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/MessageService.h"
#include "reports/definitions/Definicia.h"
#include "reports/sql/JetSql.h"

namespace zostavy {

namespace {

const QString kZdroj = QStringLiteral("Ozar.Zostavy");
const QString kVyzva = QStringLiteral("<?>");

[[noreturn]] void chyba(qint32 cislo, const QString& popis) {
    throw platform::AppError(cislo, popis, kZdroj);
}

double zaokruhliNaParne(double x) {
    const double dole = std::floor(x);
    const double zvysok = x - dole;
    if (zvysok > 0.5) return dole + 1;
    if (zvysok < 0.5) return dole;
    return std::fmod(dole, 2.0) == 0 ? dole : dole + 1;
}

qint32 naInt32(double x) {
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
    kusy.append(zaklad.mid(zaciatok));
    return kusy;
}

QString otazka(const QString& tabulka, const QString& stlpec) {
    const QString prompt = PopisPola(tabulka.trimmed(), stlpec.trimmed()) + QStringLiteral(": ");
    return platform::ui::MessageService::instance().inputBox(nullptr, prompt,
                                                             QStringLiteral("Tlač zostavy"));
}

// Table and column of "TABLE.COLUMN".
std::pair<QString, QString> tabulkaAStlpec(const QString& text) {
    const int bodka = text.indexOf(QLatin1Char('.'));
    if (bodka < 0)
        chyba(9, QStringLiteral("Stĺpec kritéria \"%1\" nemá tvar TABUĽKA.STĹPEC.").arg(text));
    const QStringList casti = text.split(QLatin1Char('.'));
    return {casti[0].trimmed(), casti[1].trimmed()};
}

// Replaces the "<?>" of a stored fragment, the k-th by odpovede[k], with ? markers bound to the
// answers: a bare one is a ?, one inside a quoted literal makes the literal an expression that
// joins its pieces with the parameter, one inside a #date# literal a parameter holding the date.
QString nahradVyzvy(const QString& text, const QStringList& odpovede, QVariantList* parametre) {
    const std::vector<JetToken> tokeny = JetTokeny(text, false);
    QString out;
    int poz = 0;
    int k = 0;
    for (const JetToken& t : tokeny) {
        if (t.kind == JetToken::End) break;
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
                    QString obsah = t.text;
                    QString odpoved;
                    while (obsah.contains(kVyzva)) {
                        odpoved = odpovede.value(k++);
                        obsah.replace(obsah.indexOf(kVyzva), kVyzva.size(), odpoved);
                    }
                    const QVariant datum = JetDatum(obsah);
                    if (!datum.isValid())
                        chyba(13, QStringLiteral("\"%1\" nie je dátum.").arg(odpoved));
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
    for (const JetToken& t : JetTokeny(fragment, false)) {
        if (t.kind == JetToken::Bracket && t.text.contains(kVyzva))
            chyba(ChybaZostavy, QStringLiteral("Výzva <?> nesmie stáť v názve [ ]."));
    }
}

}  // namespace

DotazZostavy ZostavDotaz(const DefiniciaDotazu& d) {
    if (d.zaklad.isNull())
        chyba(94, QStringLiteral("Zostava nemá zoznam položiek (Zaklad je Null)."));
    const QString zaklad = d.zaklad.toString();
    const QString tabulka = d.tabulka.isNull() ? QString() : d.tabulka.toString();
    const QString kriterium = d.kriterium.isNull() ? QString() : d.kriterium.toString();
    const QString triedenie = d.triedenie.isNull() ? QString() : d.triedenie.toString();
    skontroluj(zaklad);
    skontroluj(tabulka);
    if (!d.uprava) {
        skontroluj(kriterium);
        skontroluj(triedenie);
    }

    DotazZostavy dotaz;

    QStringList vyber;
    for (const QString& kus : polozkyVyberu(zaklad)) {
        if (kus.trimmed().left(8).compare(StlpecPorCisla, Qt::CaseInsensitive) == 0) continue;
        vyber.append(kus);
    }

    QString kriteria;
    if (d.uprava) {
        QStringList zaznamy;
        for (const QString& z : Zaznamy(kriterium)) {
            const QStringList p = Polia(z, 3);
            const QString& stlpec = p[1];
            const QString& podmienka = p[2];
            skontroluj(stlpec);
            skontroluj(podmienka);
            if (!podmienka.contains(kVyzva)) {
                zaznamy.append(QLatin1Char('(') + stlpec + QLatin1Char(' ') + podmienka +
                               QLatin1Char(')'));
                continue;
            }
            const auto [tab, st] = tabulkaAStlpec(stlpec);
            const QString odpoved = otazka(tab, st);
            if (odpoved.isEmpty()) continue;
            const QStringList odpovede(podmienka.count(kVyzva), odpoved);
            zaznamy.append(QLatin1Char('(') + stlpec + QLatin1Char(' ') +
                           nahradVyzvy(podmienka, odpovede, &dotaz.parametre) + QLatin1Char(')'));
        }
        kriteria = zaznamy.join(QStringLiteral(" AND "));
    } else if (kriterium.startsWith(kVyzva)) {
        // Nothing is asked; the query keeps its unanswered prompts and is refused when opened.
        kriteria = kriterium;
    } else {
        QStringList odpovede;
        for (int poz = kriterium.indexOf(kVyzva); poz >= 0;
             poz = kriterium.indexOf(kVyzva, poz + kVyzva.size())) {
            const int bodka = kriterium.lastIndexOf(QLatin1Char('.'), poz - 1);
            if (bodka < 0)
                chyba(5, QStringLiteral("Pred výzvou <?> kritéria nie je stĺpec TABUĽKA.STĹPEC."));
            const int medzeraPred = kriterium.lastIndexOf(QLatin1Char(' '), bodka);
            const int medzeraZa = kriterium.indexOf(QLatin1Char(' '), bodka + 1);
            if (medzeraZa < 0)
                chyba(5, QStringLiteral("Za stĺpcom výzvy <?> kritéria nie je medzera."));
            const int zaciatok = medzeraPred + 1;
            QString slovo = kriterium.mid(zaciatok, medzeraZa - zaciatok);
            if (slovo.contains(QLatin1Char('('))) slovo = slovo.mid(1);
            const auto [tab, st] = tabulkaAStlpec(slovo);
            odpovede.append(otazka(tab, st));
        }
        kriteria =
            odpovede.isEmpty() ? kriterium : nahradVyzvy(kriterium, odpovede, &dotaz.parametre);
    }

    QString poradie;
    if (d.uprava) {
        QStringList kluce;
        for (const Triedenie& t : CitajTriedenie(triedenie)) {
            skontroluj(t.stlpec + QLatin1Char(' ') + t.smer);
            kluce.append(t.stlpec + QLatin1Char(' ') + t.smer);
        }
        poradie = kluce.join(QStringLiteral(", "));
    } else {
        poradie = triedenie;
    }

    dotaz.sql = QStringLiteral("Select ") + vyber.join(QStringLiteral(", ")) +
                QStringLiteral(" from ") + tabulka;
    if (!kriteria.isEmpty()) dotaz.sql += QStringLiteral(" where ") + kriteria;
    if (!poradie.isEmpty()) dotaz.sql += QStringLiteral(" order by ") + poradie;
    return dotaz;
}

std::optional<DotazZostavy> VytvorSQLZostavy(qint32 IDTZ) {
    std::optional<DotazZostavy> vysledok;
    sChybou(QStringLiteral("GF1"), [&] {
        const platform::db::Rowset rs = conn().query(
            QStringLiteral("SELECT Zaklad, Tabulka, Kriterium, Triedenie, Parametre, Uprava "
                           "FROM TLAC WHERE IDTZ = ?"),
            {QVariant(IDTZ)});
        if (rs.isEmpty())
            chyba(platform::db::DB_E_NOCURRENTRECORD,
                  QStringLiteral("Tlačová zostava sa v databáze nenašla."));
        DefiniciaDotazu d;
        d.zaklad = rs.value(0, QStringLiteral("Zaklad"));
        d.tabulka = rs.value(0, QStringLiteral("Tabulka"));
        d.kriterium = rs.value(0, QStringLiteral("Kriterium"));
        d.triedenie = rs.value(0, QStringLiteral("Triedenie"));
        d.uprava = rs.value(0, QStringLiteral("Uprava")).toBool();
        vysledok = ZostavDotaz(d);
    });
    return vysledok;
}

platform::db::Rowset OtvorDotazZostavy(platform::db::Connection& spojenie,
                                       const DotazZostavy& dotaz, int limitMs) {
    PrelozenyDotaz prelozeny;
    try {
        prelozeny = PrelozJet(dotaz.sql, dotaz.parametre, spojenie.provider());
    } catch (const platform::AppError& e) {
        ZapisChybu(QStringLiteral("GF2"), QString::number(e.number()), e.description(), e.source());
        throw;
    }
    platform::db::Confinement obmedzenie;
    obmedzenie.readableTables = {QStringLiteral("PODN"), QStringLiteral("PREV"),
                                 QStringLiteral("ROZH"), QStringLiteral("CISELNIK")};
    obmedzenie.timeLimitMs = limitMs;
    obmedzenie.postgresRole = RolaZostav;
    try {
        return spojenie.queryConfined(prelozeny.sql, prelozeny.parametre, obmedzenie);
    } catch (const platform::AppError& e) {
        if (e.number() == platform::db::DB_E_CANCELED)
            chyba(platform::db::DB_E_CANCELED,
                  QStringLiteral("Dotaz tlačovej zostavy trval dlhšie ako %1 s a bol ukončený.")
                      .arg(limitMs / 1000.0));
        // A login that is no member of the report role (or a register without the role).
        if (spojenie.provider() == platform::db::Provider::PostgreSQL &&
            e.description().contains(RolaZostav) &&
            (e.description().contains(QLatin1String("permission denied")) ||
             e.description().contains(QLatin1String("does not exist"))))
            chyba(e.number(),
                  QStringLiteral("Tlačové zostavy sa na tomto serveri spúšťajú pod rolou %1, "
                                 "ktorú prihlasovacie meno nemá. Správca databázy ju pridelí "
                                 "príkazom GRANT %1 TO <meno>;")
                      .arg(RolaZostav));
        throw;
    }
}

double TwipNaMm(qint32 twip) {
    const qint64 desat = static_cast<qint64>(twip) * 10;
    if (desat > std::numeric_limits<qint32>::max() || desat < std::numeric_limits<qint32>::min())
        chyba(6, QStringLiteral("Pretečenie: hodnota je mimo rozsahu."));
    return zaokruhliNaParne(static_cast<double>(desat) / 567.0);
}

qint32 MmNaTwip(double mm) {
    return naInt32(zaokruhliNaParne(mm * 567.0 / 10.0));
}

}  // namespace zostavy
