/*
 * Fills an empty register with made-up rows, all drawn from one Nahoda passed by reference.
 * GenerujRegister walks the entities, the establishments of each and the decisions of each
 * establishment, takes values from the obsah functions and hands finished rows to one
 * HromadnyZapis per table. A writer holds rows back until its batch is full, so dokonci has to run
 * on each of them before anything reads the tables. Every draw moves the shared state, so adding
 * or removing one changes the values drawn after it. The derived rows come last before the commit,
 * because they are built from the stored ones.
 */
#include "bench/Generator.h"

#include <QDate>
#include <QTime>

#include "core/catalogue/Odvodene.h"

namespace bench {

using platform::db::Connection;
using platform::db::Provider;

// ---- content -----------------------------------------------------------------------------

namespace obsah {
namespace {

// vyber takes the length from the array type, so no count needs updating when a town is added, but
// the same seed then picks other towns, since the draw is taken modulo 36 now. Chrenovec and
// Chtelnica start with Ch, which Slovak order puts after H, and Čadca with Č, which follows C.
const char16_t* const kObce[] = {u"Bratislava",
                                 u"Košice",
                                 u"Prešov",
                                 u"Žilina",
                                 u"Banská Bystrica",
                                 u"Nitra",
                                 u"Trnava",
                                 u"Trenčín",
                                 u"Martin",
                                 u"Poprad",
                                 u"Prievidza",
                                 u"Zvolen",
                                 u"Považská Bystrica",
                                 u"Michalovce",
                                 u"Spišská Nová Ves",
                                 u"Komárno",
                                 u"Levice",
                                 u"Humenné",
                                 u"Bardejov",
                                 u"Liptovský Mikuláš",
                                 u"Ružomberok",
                                 u"Piešťany",
                                 u"Topoľčany",
                                 u"Čadca",
                                 u"Dunajská Streda",
                                 u"Pezinok",
                                 u"Rožňava",
                                 u"Šaľa",
                                 u"Senica",
                                 u"Hlohovec",
                                 u"Chrenovec",
                                 u"Ľubochňa",
                                 u"Štúrovo",
                                 u"Čierna nad Tisou",
                                 u"Ďurkov",
                                 u"Chtelnica"};

const char16_t* const kUlice[] = {
    u"Hlavná",     u"Štúrova",      u"Hviezdoslavova", u"Námestie SNP", u"Mierová",
    u"Záhradná",   u"Školská",      u"Železničná",     u"Kpt. Nálepku", u"Čsl. armády",
    u"Šafárikova", u"Komenského",   u"Jesenského",     u"Dlhá",         u"Krátka",
    u"Nová",       u"Sládkovičova", u"Kollárova",      u"Hurbanova",    u"Palárikova",
    u"Ľ. Štúra",   u"Chrenovská",   u"Čajakova",       u"Ďumbierska",   u"Hollého",
    u"Chalupkova", u"Cintorínska",  u"Družstevná",     u"Partizánska",  u"Rázusova",
    u"Tajovského", u"Ševčenkova",   u"Žitná",          u"Chmeľová",     u"Lesná",
    u"Poľná",      u"Vajanského",   u"Bernolákova"};

const char16_t* const kMena[] = {u"Ján",    u"Jozef",   u"Peter",   u"Mária",    u"Anna",
                                 u"Zuzana", u"Ľubomír", u"Štefan",  u"Katarína", u"Michal",
                                 u"Eva",    u"Juraj",   u"Ľudmila", u"Čestmír",  u"Ivana",
                                 u"Tomáš",  u"Martina", u"Dušan",   u"Žofia",    u"Ondrej"};

const char16_t* const kPriezviska[] = {
    u"Horváth", u"Kováč",   u"Varga",  u"Tóth",     u"Nagy",   u"Baláž",  u"Molnár",
    u"Szabó",   u"Lukáč",   u"Šimko",  u"Chovanec", u"Čierny", u"Ďurica", u"Žák",
    u"Hudák",   u"Ťažký",   u"Oravec", u"Kráľ",     u"Cibuľa", u"Chudý",  u"Hríb",
    u"Mikuláš", u"Šťastný", u"Ondruš", u"Ághová",   u"Čech",   u"Hanák",  u"Chrapko"};

const char16_t* const kOdbory[] = {
    u"Potraviny",           u"Pekáreň",  u"Kaderníctvo", u"Autoservis",   u"Kvetinárstvo",
    u"Reštaurácia",         u"Textil",   u"Obuv",        u"Drogéria",     u"Elektro",
    u"Stavebniny",          u"Cukráreň", u"Čistiareň",   u"Železiarstvo", u"Hostinec",
    u"Chovateľské potreby", u"Lekáreň",  u"Zlatníctvo",  u"Šperky",       u"Hračky"};

// Each form brings its own leading space or comma, so Firma appends it with no separator. The
// empty entry leaves the name without a form.
const char16_t* const kFormy[] = {u" s.r.o.", u", s.r.o.", u" a.s.", u" v.o.s.",
                                  u"",        u" - SHR",   u" k.s."};

const char16_t* const kCinnosti[] = {
    u"maloobchod s potravinami, nápojmi a tabakovými výrobkami",
    u"pohostinská činnosť a výroba hotových jedál",
    u"kaderníctvo, holičstvo a kozmetické služby",
    u"oprava a údržba motorových vozidiel, pneuservis",
    u"predaj textilu, odevov a obuvi v špecializovaných predajniach",
    u"výroba pekárskych a cukrárskych výrobkov",
    u"sprostredkovateľská činnosť v oblasti obchodu a služieb",
    u"čistenie a údržba textilu, žehlenie",
    u"predaj kvetov, rastlín, semien a hnojív",
    u"ubytovacie služby bez poskytovania pohostinských činností",
    u"maloobchod so železiarskym tovarom, farbami a sklom",
    u"poskytovanie služieb osobného charakteru",
    u"prenájom nehnuteľností spojený s poskytovaním iných než základných služieb",
    u"reklamné a marketingové služby, prieskum trhu",
    u"organizovanie kultúrnych a spoločenských podujatí",
    u"prevádzkovanie zariadení slúžiacich na regeneráciu a rekondíciu",
    u"veľkoobchod s ovocím, zeleninou a chovateľskými potrebami"};

const char16_t* const kTypyPrevadzky[] = {
    u"Predajňa",   u"Reštaurácia", u"Bufet",    u"Kaderníctvo", u"Dielňa",  u"Sklad",
    u"Kancelária", u"Kaviareň",    u"Cukráreň", u"Pizzeria",    u"Penzión", u"Čistiareň"};

QString z(const char16_t* text) {
    return QString::fromUtf16(text);
}

}  // namespace

QString Obec(Nahoda& r) {
    return z(r.vyber(kObce));
}

// The longest result is 21 characters, 14 for Hviezdoslavova and 7 for " 180/30", so the cut to 25
// takes effect only if a longer street joins kUlice. The part after the slash is drawn for about
// one address in eight, so calls differ in how many draws they use up.
QString Ulica(Nahoda& r) {
    QString u = z(r.vyber(kUlice)) + QLatin1Char(' ') + QString::number(1 + r.pod(180));
    if (r.pod(8) == 0) u += QLatin1Char('/') + QString::number(1 + r.pod(30));
    return u.left(25);
}

// pod(19999) ends at 19998, so the codes run from 80000 to 99998: five digits without padding, and
// without the usual space.
QString Psc(Nahoda& r) {
    return QString::number(80000 + r.pod(19999));
}
QString Meno(Nahoda& r) {
    return z(r.vyber(kMena));
}
QString Priezvisko(Nahoda& r) {
    return z(r.vyber(kPriezviska));
}

// One draw picks among four patterns of equal weight. The longest name the tables can give has 45
// characters (a trade of 19, a space, a town of 17 and ", s.r.o." of 8), so the cut to 144 only
// guards against longer entries.
QString Firma(Nahoda& r) {
    QString f;
    switch (r.pod(4)) {
        case 0:
            f = z(r.vyber(kOdbory)) + QLatin1Char(' ') + Priezvisko(r) + z(r.vyber(kFormy));
            break;
        case 1:
            f = Priezvisko(r) + QStringLiteral(" a syn") + z(r.vyber(kFormy));
            break;
        case 2:
            f = Meno(r) + QLatin1Char(' ') + Priezvisko(r) + QStringLiteral(" - ") +
                z(r.vyber(kOdbory));
            break;
        default:
            f = z(r.vyber(kOdbory)) + QLatin1Char(' ') + Obec(r) + z(r.vyber(kFormy));
            break;
    }
    return f.left(144);
}

// The three endings are equally likely. The longest names have 29 characters, such as "Kaderníctvo
// na Hviezdoslavova", well under the cut at 50.
QString NazovPrevadzky(Nahoda& r) {
    QString n = z(r.vyber(kTypyPrevadzky));
    switch (r.pod(3)) {
        case 0:
            n += QStringLiteral(" u ") + Priezvisko(r) + QStringLiteral("a");
            break;
        case 1:
            n += QLatin1Char(' ') + Obec(r);
            break;
        default:
            n += QStringLiteral(" na ") + z(r.vyber(kUlice));
            break;
    }
    return n.left(50);
}

QString Predmet(Nahoda& r) {
    // Mostly short texts, some up to 2000 characters.
    const double x = r.realne();
    // The fourth power pushes most lengths down: x = 0.5 gives 50 + 121 = 171 characters and x =
    // 0.9 gives 1329. realne stays below 1, so the longest text has 1999.
    const int dlzka = 50 + static_cast<int>(x * x * x * x * 1950);
    QString p;
    // The loop stops only after a whole activity has gone past the target, so the text overshoots
    // for a moment. The activities are under 80 characters each, so the spare 120 covers the last
    // one and its separator without another allocation.
    p.reserve(dlzka + 120);
    while (p.size() < dlzka) {
        if (!p.isEmpty()) p += QStringLiteral("; ");
        p += z(r.vyber(kCinnosti));
    }
    // Cuts to the drawn length exactly, even in the middle of a word.
    p.truncate(dlzka);
    return p;
}

}  // namespace obsah

// ---- bulk writes -------------------------------------------------------------------------

HromadnyZapis::HromadnyZapis(Connection& spojenie, const QString& tabulka,
                             const QStringList& stlpce, int riadkovNaDavku)
    : spojenie_(spojenie), tabulka_(tabulka), stlpce_(stlpce), davka_(riadkovNaDavku) {
    // The waiting values lie flat, row after row, because a batch statement binds them as one
    // list: 64 rows of the 15 PODN columns make 960 values.
    cakajuce_.reserve(davka_ * stlpce_.size());
}

// Two columns A and B and two rows give "INSERT INTO T (A, B) VALUES (?, ?), (?, ?)". The table
// and column names go into the text as they are, so they must be plain identifiers; only the
// values are bound.
QString HromadnyZapis::dotaz(int riadkov) const {
    QString jeden = QStringLiteral("(?");
    for (qsizetype i = 1; i < stlpce_.size(); ++i) jeden += QStringLiteral(", ?");
    jeden += QLatin1Char(')');
    QString sql = QStringLiteral("INSERT INTO ") + tabulka_ + QStringLiteral(" (") +
                  stlpce_.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") + jeden;
    for (int i = 1; i < riadkov; ++i) sql += QStringLiteral(", ") + jeden;
    return sql;
}

// Collects the row and writes only when it completes a batch, so a row may stay in memory long
// after the call returns. An error of the database can therefore surface at a later row than the
// one that caused it.
void HromadnyZapis::pridaj(QVariantList riadok) {
    // Checked only in debug builds. The list is flat, so a row with a value missing would shift
    // every value after it in the batch into the wrong column.
    Q_ASSERT(riadok.size() == stlpce_.size());
    // Appending a list to a list of the same type adds its elements, which keeps cakajuce_ flat
    // instead of nesting one list per row.
    cakajuce_.append(std::move(riadok));
    if (++cakajuceRiadky_ < davka_) return;
    // Prepared at the first full batch and reused for the rest, since all full batches share one
    // text. A table with fewer rows than a batch never needs it.
    if (!plna_) plna_.emplace(spojenie_.prepare(dotaz(davka_)));
    plna_->execute(cakajuce_);
    cakajuce_.clear();
    cakajuceRiadky_ = 0;
}

// Has to be called after the last pridaj and before the commit: the class has no destructor that
// would write the waiting rows. With 100 rows and batches of 64, pridaj writes 64 and this writes
// 36, one at a time. A second call finds nothing waiting and returns, and the writer can then take
// further rows.
void HromadnyZapis::dokonci() {
    if (cakajuceRiadky_ == 0) return;
    auto jeden = spojenie_.prepare(dotaz(1));
    const qsizetype n = stlpce_.size();
    // Row i starts at value i * n of the flat list: with 15 columns, row 2 is values 30 to 44.
    for (int i = 0; i < cakajuceRiadky_; ++i) jeden.execute(cakajuce_.mid(i * n, n));
    cakajuce_.clear();
    cakajuceRiadky_ = 0;
}

// ---- the register ------------------------------------------------------------------------

namespace {

// The code comes first and the text second, both UTF-8. GenerujRegister picks the kind of a
// decision with pod(8), so that number must follow the rows here: with fewer rows it would read
// past the end, and an added row would not be drawn.
const char* const kDruhy[][2] = {
    {"01", "Povolenie prevádzky"},   {"02", "Zmena prevádzkového času"},
    {"03", "Zrušenie prevádzky"},    {"04", "Predĺženie prevádzkového času"},
    {"05", "Sezónne povolenie"},     {"06", "Letná terasa"},
    {"07", "Pozastavenie činnosti"}, {"08", "Zmena prevádzkovateľa"}};

// Out of a hundred, 80 are "1", 10 are "3", 5 are "A" and 5 are "a". The two letters are distinct
// values, so code that compares them must respect case.
QString stav(Nahoda& r) {
    const int x = r.pod(100);
    if (x < 80) return QStringLiteral("1");
    if (x < 90) return QStringLiteral("3");
    if (x < 95) return QStringLiteral("A");
    return QStringLiteral("a");
}

// The caller builds the text before this function draws, so the draws inside the text are used up
// even when the result is Null. Skipping them for Null would change the rows that follow.
QVariant textAleboNull(Nahoda& r, int percent, const QString& text) {
    return r.pod(100) < percent ? QVariant(text) : QVariant();
}

// 30 * 365 is 10950 days without the leap days, so the dates run from 1995-01-01 to 2024-12-23.
QDate datum(Nahoda& r) {
    return QDate(1995, 1, 1).addDays(r.pod(30 * 365));
}

}  // namespace

Pocty GenerujRegister(Connection& spojenie, int n, quint64 seed) {
    Nahoda r(seed);
    Pocty pocty;
    // Covers the code list, the three tables, the sequences and the derived rows, which also
    // spares a commit for each batch.
    platform::db::Transaction t(spojenie);

    {
        // Eight rows do not fill a batch of 64, so all of them are written by dokonci. The file
        // name comes from the code: "01" gives "rozh01.docx".
        HromadnyZapis ciselnik(
            spojenie, QStringLiteral("CISELNIK"),
            {QStringLiteral("KOD"), QStringLiteral("TEXT"), QStringLiteral("SABLONA")});
        for (const auto& d : kDruhy)
            ciselnik.pridaj({QString::fromUtf8(d[0]), QString::fromUtf8(d[1]),
                             QStringLiteral("rozh%1.docx").arg(QString::fromUtf8(d[0]))});
        ciselnik.dokonci();
    }

    // The three writers flush independently of each other, so children can reach the database
    // before their parent: PREV fills 32 rows after about 11 entities, while PODN waits for 64.
    // The load therefore depends on no foreign key between these tables being checked at once.
    HromadnyZapis podn(
        spojenie, QStringLiteral("PODN"),
        QStringLiteral("IDPODN ICO FIRMA FOBEC FULICA PSC TELEFON TITUL MENO PRIEZ OBEC ULICA POZN "
                       "VLASTNY STAV")
            .split(QLatin1Char(' ')));
    // The rows here have 38 columns, so a batch of 32 binds 1216 values; the default of 64 would
    // bind 2432. The values added to riadok below must keep this column order.
    HromadnyZapis prev(spojenie, QStringLiteral("PREV"),
                       QStringLiteral("IDPREV IDPODN KOD_PREV OBEC ULICA PSC NAZOV LIST_VLAST ZL "
                                      "KL ZDR_UST MF PREDMET OD1 DO1 OD2 DO2 OD3 DO3 OD4 DO4 OD5 "
                                      "DO5 OD6 DO6 OD7 DO7 POZNCAS TELEFON POZNAMKA VLASTNIK "
                                      "VLOBEC VLULICA VLPSC VLASTNY STAV OPERATOR DAT_ZMENY")
                           .split(QLatin1Char(' ')),
                       32);
    HromadnyZapis rozh(spojenie, QStringLiteral("ROZH"),
                       QStringLiteral("IDROZH IDPREV DRUH_ROZH REG_CISLO REG_ROK DAT_ZIAD "
                                      "DAT_ROZH DAT_PLATN PRERUSENIE OPERATOR DAT_ZMENY POPLSPR "
                                      "POPLMST DAT_ZAPSPR DAT_ZAPMST DOVOD")
                           .split(QLatin1Char(' ')));

    const QString operatori[] = {QStringLiteral("Mária Kováčová"), QStringLiteral("Ján Hudák"),
                                 QStringLiteral("Ľubica Šimková")};
    for (int id = 1; id <= n; ++id) {
        // Four in ten entities are persons. The name and surname are drawn for the others too, and
        // dropped there, because a person's must be the same in FIRMA, MENO and PRIEZ.
        const bool osoba = r.pod(10) < 4;
        const QString meno = obsah::Meno(r);
        const QString priezvisko = obsah::Priezvisko(r);
        // Drawn ahead of the row because the establishments below depend on it.
        const QString stavPodn = stav(r);
        // The second value has eight digits: id 1 gives 10007919, and the remainder can lift it to
        // 99999998 at most. 7919 has no common divisor with 89999999, so ids below that number get
        // different values. The cast to 64 bits matters from id 271182, where the product no
        // longer fits an int.
        podn.pridaj({id, QString::number(10000000 + (static_cast<qint64>(id) * 7919) % 89999999),
                     osoba ? meno + QLatin1Char(' ') + priezvisko + QStringLiteral(" - ") +
                                 obsah::Firma(r).left(100)
                           : obsah::Firma(r),
                     obsah::Obec(r), obsah::Ulica(r), obsah::Psc(r),
                     textAleboNull(r, 60,
                                   QStringLiteral("09%1 %2 %3")
                                       .arg(10 + r.pod(90))
                                       .arg(100 + r.pod(900))
                                       .arg(100 + r.pod(900))),
                     osoba && r.pod(4) == 0 ? QVariant(QStringLiteral("Ing.")) : QVariant(),
                     osoba ? QVariant(meno) : QVariant(), osoba ? QVariant(priezvisko) : QVariant(),
                     osoba ? QVariant(obsah::Obec(r)) : QVariant(),
                     osoba ? QVariant(obsah::Ulica(r)) : QVariant(),
                     textAleboNull(r, 10, QStringLiteral("Poznámka k subjektu č. %1").arg(id)),
                     r.pod(2) == 0, stavPodn});
        ++pocty.podn;

        const int prevadzok = 1 + r.pod(5);
        for (int p = 0; p < prevadzok; ++p) {
            // The counter serves as both the id and the final count, which keeps the ids at
            // 1..count without gaps.
            const qint64 idPrev = ++pocty.prev;
            const bool vlastna = r.pod(3) == 0;
            QVariantList riadok;
            riadok.reserve(38);
            // The values follow the PREV columns: 13 here, 14 opening and closing times, then 11
            // more, 38 in all. The third is a letter and six digits, so establishment 42 that is
            // not vlastna gets "C000042"; the modulo holds the width, and the digits repeat after
            // a million rows.
            riadok << idPrev << id
                   << QStringLiteral("%1%2")
                          .arg(vlastna ? QLatin1Char('B') : QLatin1Char('C'))
                          .arg(idPrev % 1000000, 6, 10, QLatin1Char('0'))
                   << obsah::Obec(r) << obsah::Ulica(r) << obsah::Psc(r) << obsah::NazovPrevadzky(r)
                   << textAleboNull(r, 50, QStringLiteral("LV %1").arg(1 + r.pod(9000)))
                   << textAleboNull(
                          r, 70, QStringLiteral("ŽL-%1/%2").arg(r.pod(9999)).arg(1995 + r.pod(30)))
                   << textAleboNull(r, 20, QStringLiteral("KL %1").arg(r.pod(999)))
                   << textAleboNull(
                          r, 40, QStringLiteral("RÚVZ %1/%2").arg(r.pod(999)).arg(2000 + r.pod(25)))
                   << textAleboNull(r, 20, QStringLiteral("DÚ %1").arg(r.pod(99999)))
                   << obsah::Predmet(r);
            // Opening falls between 6:00 and 9:30 and closing between 15:00 and 21:30, so a day
            // cannot close before it opens.
            const int od = 6 + r.pod(4);
            const int doH = 15 + r.pod(7);
            for (int den = 1; den <= 7; ++den) {
                // Day 7 is closed everywhere and day 6 in about half of the establishments. A
                // closed day has Null in both columns, not an empty time.
                const bool zavrete = den == 7 || (den == 6 && r.pod(2) == 0);
                riadok << (zavrete ? QVariant() : QVariant(QTime(od, r.pod(2) * 30)))
                       << (zavrete ? QVariant() : QVariant(QTime(doH, r.pod(2) * 30)));
            }
            // An establishment draws its own STAV only when its entity has "1". Under an entity
            // with "3", "A" or "a" it takes over that value, so no such entity has an
            // establishment with "1".
            riadok << textAleboNull(r, 30, QStringLiteral("obedňajšia prestávka 12:00 - 12:30"))
                   << textAleboNull(
                          r, 40,
                          QStringLiteral("0%1 %2").arg(r.pod(90) + 10).arg(r.pod(899999) + 100000))
                   << textAleboNull(r, 10, QStringLiteral("Prevádzka otvorená aj počas sviatkov."))
                   << textAleboNull(r, 60, obsah::Meno(r) + QLatin1Char(' ') + obsah::Priezvisko(r))
                   << obsah::Obec(r) << obsah::Ulica(r) << obsah::Psc(r) << vlastna
                   << (stavPodn == QLatin1String("1") ? stav(r) : stavPodn) << operatori[r.pod(3)]
                   << datum(r);
            prev.pridaj(std::move(riadok));

            // 0..3 decisions, 1.4 on average.
            const int x = r.pod(100);
            // The shares are 20, 35, 30 and 15 percent, so the average is 0.35 + 2 * 0.30 + 3 *
            // 0.15 = 1.4.
            const int rozhodnuti = x < 20 ? 0 : x < 55 ? 1 : x < 85 ? 2 : 3;
            for (int k = 0; k < rozhodnuti; ++k) {
                const qint64 idRozh = ++pocty.rozh;
                const QDate ziadost = datum(r);
                const int rok = ziadost.year();
                // All dates but the validity hang on the application by a count of days: the
                // decision comes 5 to 44 days later and the last change 50 days later, so the
                // change follows the decision. The first fee runs from 5 to 500 in steps of 5, the
                // second from 16.5 to 330.
                rozh.pridaj({idRozh, idPrev, QString::fromUtf8(kDruhy[r.pod(8)][0]),
                             QString::number(1 + r.pod(9999)), QString::number(rok), ziadost,
                             ziadost.addDays(5 + r.pod(40)),
                             r.pod(2) == 0 ? QVariant() : QVariant(ziadost.addYears(1 + r.pod(5))),
                             textAleboNull(
                                 r, 5, QStringLiteral("Konanie prerušené do doplnenia podkladov.")),
                             operatori[r.pod(3)], ziadost.addDays(50),
                             r.pod(3) == 0 ? QVariant() : QVariant(5.0 * (1 + r.pod(100))),
                             r.pod(2) == 0 ? QVariant() : QVariant(16.5 * (1 + r.pod(20))),
                             r.pod(2) == 0 ? QVariant() : QVariant(ziadost.addDays(10)),
                             r.pod(2) == 0 ? QVariant() : QVariant(ziadost.addDays(12)),
                             textAleboNull(r, 30, obsah::Predmet(r).left(300))});
            }
        }
    }
    // The unfilled batches must be written before the sequences take MAX(id) and before the
    // derived rows are built, or both would miss the last rows.
    podn.dokonci();
    prev.dokonci();
    rozh.dokonci();

    if (spojenie.provider() == Provider::PostgreSQL) {
        // Explicit ids leave the identity sequences behind; new rows must not collide.
        for (const char* tabulka : {"PODN", "PREV", "ROZH"}) {
            const QString tab = QString::fromLatin1(tabulka);
            const QString id = tab == QLatin1String("PODN")   ? QStringLiteral("IDPODN")
                               : tab == QLatin1String("PREV") ? QStringLiteral("IDPREV")
                                                              : QStringLiteral("IDROZH");
            // With 3000 as the highest id the next row gets 3001. GREATEST is for an empty table,
            // since setval refuses 0 for a sequence that starts at 1. Unquoted names are stored in
            // lower case and pg_get_serial_sequence compares the column as written, hence toLower.
            spojenie.query(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                          "GREATEST(1, (SELECT COALESCE(MAX(%2), 0) FROM %1)))")
                               .arg(tab.toLower(), id.toLower()));
        }
    }
    // The lists' sort keys and search texts, as the program writes them with its rows.
    odvodene::ObnovVsetky(spojenie);
    t.commit();
    // The server's autovacuum would gather statistics soon after such a load; SQLite gathers
    // none unless asked, and the program never asks.
    if (spojenie.provider() == Provider::PostgreSQL) spojenie.execute(QStringLiteral("ANALYZE"));
    return pocty;
}

}  // namespace bench
