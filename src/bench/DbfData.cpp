/*
 * Makes up DBF files from seeded random content and, beside them, the INSERT statements and rows
 * that stand for the same data in the register. Values are drawn once and then go two ways:
 * through Dos() or CasDos() into a DbfWriter row, and as plain Qt values into a Zapis. The files
 * are written only after the loops have collected their rows. Both generators number entities
 * through Ico(), so equal entity numbers give equal IČO in either output. Column lists, DBF rows
 * and INSERT placeholders are matched by position alone, so a column added in one place must be
 * added in the others.
 */
#include "bench/DbfData.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QTime>
#include <algorithm>

#include "bench/Generator.h"
#include "import/Konverzie.h"
#include "platform/dbf/DbfWriter.h"
#include "platform/settings/Cp1250.h"

namespace bench {

using platform::dbf::DbfWriter;
using platform::dbf::FieldType;
using C = DbfWriter::Column;

namespace {

// Text as the DOS program stored it: code page 852 through the register's own table, so that
// the import's conversion gives the text back.
QByteArray Dos(const QString& text, int sirka = -1) {
    // Built once, on the first call, by turning the table round: from byte to character into
    // character to byte. NaplnL2W() therefore has to run before the loop reads TabL2W. Where two
    // bytes stand for the same character, the lower one is kept.
    static const QHash<QChar, char> mapa = [] {
        NaplnL2W();
        QHash<QChar, char> m;
        for (int i = 0; i < 128; ++i) {
            const QChar c = platform::settings::cp1250Char(TabL2W[i]);
            if (!m.contains(c)) m.insert(c, static_cast<char>(128 + i));
        }
        return m;
    }();
    // Cutting characters before the conversion also limits the bytes, because each character
    // becomes exactly one byte. One that the table lacks becomes '?', so the length still holds.
    const QString t = sirka >= 0 ? text.left(sirka) : text;
    QByteArray out;
    out.reserve(t.size());
    for (const QChar c : t)
        out += c.unicode() < 128 ? static_cast<char>(c.unicode()) : mapa.value(c, '?');
    return out;
}

// The result has eight digits, from 10000000 to 99999998. 7919 and 89999999 share no factor, so
// different ids below 89999999 get different numbers. They don't rise with the id for ever: 11365
// gives 99999435, but 11366 wraps round to 10007355. The 64-bit id keeps the product from
// overflowing.
QString Ico(qint64 id) {
    return QString::number(10000000 + (id * 7919) % 89999999);
}

// The minutes become the two decimals, not a fraction of an hour: 7:30 is stored as 7.30, not
// 7.50. An invalid time gives a null value, which stands for a closed day.
QVariant CasDos(const QTime& t) {
    return t.isValid() ? QVariant(QByteArray::number(t.hour() + t.minute() / 100.0, 'f', 2))
                       : QVariant();
}

}  // namespace

// Works in two passes: the first draws the entities until there are enough rows, the second
// numbers them in sorted order and fills the file and the register rows together.
std::vector<Zapis> ZapisSuborZO(const QString& subor, int riadkov, int prvy, quint64 seed) {
    Nahoda r(seed * 31 + 5);
    // Each entry of cinnosti becomes a DBF row of its own, while the whole establishment is a
    // single PREV row.
    struct Prevadzka {
        QString kod, obec, ulica;
        QStringList cinnosti;
    };
    struct Subjekt {
        QString ico, firma, fobec, fulica, psc, telefon;
        std::vector<Prevadzka> prevadzky;
    };
    std::vector<Subjekt> subjekty;
    // Counts activities, which are the file's rows, not entities.
    int spolu = 0;
    // The inner loops test the limit too, so the last entity may be cut short and the file gets
    // exactly `riadkov` rows. An entity is begun only while a row is still wanted, so it has at
    // least one establishment with one activity. With zero rows no entity is made.
    for (int id = prvy; spolu < riadkov; ++id) {
        Subjekt s{Ico(id),
                  obsah::Firma(r).left(150),
                  obsah::Obec(r),
                  obsah::Ulica(r),
                  obsah::Psc(r),
                  QStringLiteral("09%1 %2").arg(10 + r.pod(90)).arg(100000 + r.pod(899999)),
                  {}};
        const int prevadzok = 1 + r.pod(3);
        for (int p = 1; p <= prevadzok && spolu < riadkov; ++p) {
            // The code is padded to the seven characters of KOD_PREV, such as B000002. It starts
            // again at 1 for the next entity, so in the file it identifies an establishment only
            // together with the IČO.
            Prevadzka pr{QStringLiteral("B%1").arg(p, 6, 10, QLatin1Char('0')),
                         obsah::Obec(r),
                         obsah::Ulica(r),
                         {}};
            const int cinnosti = 1 + r.pod(3);
            for (int c = 0; c < cinnosti && spolu < riadkov; ++c, ++spolu)
                pr.cinnosti << obsah::Predmet(r).left(60 + r.pod(200));
            s.prevadzky.push_back(std::move(pr));
        }
        subjekty.push_back(std::move(s));
    }
    // Has to come before the numbering below, which takes IDPODN from the place in this order.
    // Comparing as text is enough because the numbers have equal length.
    std::sort(subjekty.begin(), subjekty.end(),
              [](const Subjekt& a, const Subjekt& b) { return a.ico < b.ico; });

    DbfWriter w(DbfWriter::Format::FoxPro2,
                {C{"ICO", FieldType::Character, 8}, C{"FIRMA", FieldType::Character, 150},
                 C{"FOBEC", FieldType::Character, 30}, C{"FULICA", FieldType::Character, 25},
                 C{"FPSC", FieldType::Character, 5}, C{"TELEFON", FieldType::Character, 20},
                 C{"PREDMET", FieldType::Memo}, C{"OBEC", FieldType::Character, 30},
                 C{"ULICA", FieldType::Character, 25}, C{"KOD_PREV", FieldType::Character, 7}});
    // The rows carry eight values for the eight placeholders; STAV is fixed in the statement.
    Zapis podn{QStringLiteral("INSERT INTO PODN (IDPODN, ICO, FIRMA, FOBEC, FULICA, PSC, TELEFON, "
                              "STAV, VLASTNY) VALUES (?, ?, ?, ?, ?, ?, ?, '1', ?)"),
               {}};
    Zapis prev{QStringLiteral("INSERT INTO PREV (IDPODN, KOD_PREV, OBEC, ULICA, PREDMET, STAV) "
                              "VALUES (?, ?, ?, ?, ?, '1')"),
               {}};
    int idPodn = 0;
    // Runs on across entities, unlike the code in the file, so the register's codes come from one
    // sequence.
    int kod = 0;
    for (const Subjekt& s : subjekty) {
        ++idPodn;
        podn.riadky.push_back(
            {idPodn, s.ico, s.firma.left(144), s.fobec, s.fulica, s.psc, s.telefon, false});
        for (const Prevadzka& p : s.prevadzky) {
            // An establishment with three activities gives three DBF rows that repeat its entity
            // and address, but one PREV row whose PREDMET joins the three texts with " ; ".
            for (const QString& c : p.cinnosti)
                w.addRow({Dos(s.ico), Dos(s.firma, 150), Dos(s.fobec, 30), Dos(s.fulica, 25),
                          Dos(s.psc, 5), Dos(s.telefon, 20), Dos(c), Dos(p.obec, 30),
                          Dos(p.ulica, 25), Dos(p.kod)});
            prev.riadky.push_back(
                {idPodn, DalsieC(++kod), p.obec, p.ulica, p.cinnosti.join(QStringLiteral(" ; "))});
        }
    }
    w.write(subor);
    // Entities come first because the PREV rows refer to their IDPODN.
    return {std::move(podn), std::move(prev)};
}

std::vector<Zapis> ZapisAdresarOrig(const QString& adresar, int n, quint64 seed) {
    Nahoda r(seed * 17 + 3);
    QDir dir(adresar);
    // The code, then the full name. The DBF rows store the code and the register rows the name;
    // HESLA.DBF holds the pairs that link them. The names are UTF-8, hence fromUtf8() for them.
    const char* const operatori[][2] = {
        {"MK", "Mária Kováčová"}, {"JH", "Ján Hudák"}, {"LS", "Ľubica Šimková"}};

    DbfWriter podn(DbfWriter::Format::DBase3,
                   {C{"ICO", FieldType::Character, 8}, C{"PRIEZ", FieldType::Character, 20},
                    C{"MENO", FieldType::Character, 20}, C{"TITUL", FieldType::Character, 10},
                    C{"FIRMA", FieldType::Character, 40}, C{"FOBEC", FieldType::Character, 20},
                    C{"FULICA", FieldType::Character, 20}, C{"PSC", FieldType::Character, 5},
                    C{"TELEFON", FieldType::Character, 15}, C{"POP_CIN", FieldType::Character, 40},
                    C{"OBEC", FieldType::Character, 20}, C{"ULICA", FieldType::Character, 20}});
    // The order here is the order in which the list `dbf` is filled below: 13 columns, 14 times,
    // then the last four.
    std::vector<C> sp = {C{"ICO", FieldType::Character, 8},
                         C{"KOD_PREV", FieldType::Character, 7},
                         C{"OBEC", FieldType::Character, 20},
                         C{"ULICA", FieldType::Character, 25},
                         C{"PSC", FieldType::Character, 5},
                         C{"NAZOV", FieldType::Character, 30},
                         C{"VLASTNIK", FieldType::Character, 20},
                         C{"LIST_VLAST", FieldType::Character, 10},
                         C{"ZL", FieldType::Character, 10},
                         C{"KL", FieldType::Character, 10},
                         C{"ZDR_UST", FieldType::Character, 10},
                         C{"MF", FieldType::Character, 10},
                         C{"PREDMET", FieldType::Memo}};
    for (const char* cas : {"OD1", "DO1", "OD2", "DO2", "OD3", "DO3", "OD4", "DO4", "OD5", "DO5",
                            "OD6", "DO6", "OD7", "DO7"})
        sp.push_back(C{cas, FieldType::Numeric, 5, 2});
    for (const C& c :
         {C{"POZNAMKA", FieldType::Character, 20}, C{"TELEFON", FieldType::Character, 15},
          C{"OPERATOR", FieldType::Character, 10}, C{"DAT_ZMENY", FieldType::Date}})
        sp.push_back(c);
    DbfWriter prev(DbfWriter::Format::FoxPro2, sp, 64);
    DbfWriter rozh(DbfWriter::Format::FoxPro2,
                   {C{"KOD_PREV", FieldType::Character, 7}, C{"DRUH_ROZH", FieldType::Character, 2},
                    C{"REG_CISLO", FieldType::Character, 12}, C{"REG_ROK", FieldType::Character, 4},
                    C{"DAT_ZIAD", FieldType::Date}, C{"DAT_ROZH", FieldType::Date},
                    C{"DAT_PLATN", FieldType::Date}, C{"PRERUSENIE", FieldType::Character, 20},
                    C{"OPERATOR", FieldType::Character, 10}, C{"DAT_ZMENY", FieldType::Date},
                    C{"POPLSPR", FieldType::Numeric, 10, 2},
                    C{"POPLMST", FieldType::Numeric, 10, 2}, C{"DAT_ZAPSPR", FieldType::Date},
                    C{"DAT_ZAPMST", FieldType::Date}, C{"DOVOD", FieldType::Memo}},
                   512);

    Zapis zPodn{QStringLiteral("INSERT INTO PODN (IDPODN, ICO, PRIEZ, MENO, TITUL, FIRMA, FOBEC, "
                               "FULICA, PSC, TELEFON, POZN, OBEC, ULICA, VLASTNY, STAV) VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, TRUE, '1')"),
                {}};
    QString prevSql = QStringLiteral(
        "INSERT INTO PREV (IDPREV, IDPODN, KOD_PREV, OBEC, ULICA, PSC, NAZOV, VLASTNIK, "
        "LIST_VLAST, ZL, KL, ZDR_UST, MF, PREDMET, OD1, DO1, OD2, DO2, OD3, DO3, OD4, DO4, OD5, "
        "DO5, OD6, DO6, OD7, DO7, POZNAMKA, TELEFON, OPERATOR, DAT_ZMENY, VLASTNY, STAV) VALUES "
        "(?");
    // Adds 31 placeholders to the one already in the text. The 32 match a row of `reg`: 14 values
    // up to PREDMET, 14 times and the last four.
    for (int i = 1; i < 32; ++i) prevSql += QStringLiteral(", ?");
    prevSql += QStringLiteral(", TRUE, '1')");
    Zapis zPrev{prevSql, {}};
    Zapis zRozh{QStringLiteral(
                    "INSERT INTO ROZH (IDPREV, DRUH_ROZH, REG_CISLO, REG_ROK, DAT_ZIAD, DAT_ROZH, "
                    "DAT_PLATN, PRERUSENIE, OPERATOR, DAT_ZMENY, POPLSPR, POPLMST, DAT_ZAPSPR, "
                    "DAT_ZAPMST, DOVOD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {}};
    // Never restarts between entities. It is the explicit IDPREV, by which the ROZH rows find
    // their establishment.
    qint64 idPrev = 0;
    for (int id = 1; id <= n; ++id) {
        // About four entities in ten are persons with a surname and first name; the others leave
        // both empty. A firm name is drawn either way.
        const bool osoba = r.pod(10) < 4;
        const QString priez = osoba ? obsah::Priezvisko(r) : QString();
        const QString meno = osoba ? obsah::Meno(r) : QString();
        // Cut before use, so that the DBF column and the register row hold the same text.
        const QString firma = obsah::Firma(r).left(40);
        const QString fobec = obsah::Obec(r).left(20), fulica = obsah::Ulica(r).left(20);
        const QString psc = obsah::Psc(r), obec = obsah::Obec(r).left(20),
                      ulica = obsah::Ulica(r).left(20);
        const QString telefon =
            QStringLiteral("0%1 %2").arg(r.pod(90) + 10).arg(r.pod(899999) + 100000);
        podn.addRow({Dos(Ico(id)), Dos(priez), Dos(meno), Dos(QString()), Dos(firma), Dos(fobec),
                     Dos(fulica), Dos(psc), Dos(telefon), Dos(QString()), Dos(obec), Dos(ulica)});
        zPodn.riadky.push_back({id, Ico(id), priez, meno, QString(), firma, fobec, fulica, psc,
                                telefon, QString(), obec, ulica});
        const int prevadzok = 1 + r.pod(5);
        for (int p = 0; p < prevadzok; ++p) {
            ++idPrev;
            // The remainder keeps the number to six digits. ROZH.DBF names its establishment by
            // this code alone, so it must not repeat within a directory, which holds up to a
            // million establishments.
            const QString kod =
                QStringLiteral("B%1").arg(idPrev % 1000000, 6, 10, QLatin1Char('0'));
            const QString pObec = obsah::Obec(r).left(20), pUlica = obsah::Ulica(r);
            const QString pPsc = obsah::Psc(r), nazov = obsah::NazovPrevadzky(r).left(30);
            const QString predmet = obsah::Predmet(r);
            const auto& op = operatori[r.pod(3)];
            const QDate zmena = QDate(2000, 1, 1).addDays(r.pod(3000));
            QVariantList dbf{
                Dos(Ico(id)),   Dos(kod),       Dos(pObec),     Dos(pUlica),
                Dos(pPsc),      Dos(nazov),     Dos(QString()), Dos(QStringLiteral("LV 12")),
                Dos(QString()), Dos(QString()), Dos(QString()), Dos(QString()),
                Dos(predmet)};
            // Differs from `dbf` at the front, where the two keys replace the IČO; from the code
            // on, the values run in the same order.
            QVariantList reg{idPrev,    id,        kod,
                             pObec,     pUlica,    pPsc,
                             nazov,     QString(), QStringLiteral("LV 12"),
                             QString(), QString(), QString(),
                             QString(), predmet};
            // Opening falls between 6 and 9 and closing between 15 and 20, so even a start at 9:30
            // comes before the end. The hours hold for the week; only the half hour is drawn anew
            // for each open day.
            const int od = 6 + r.pod(4), doH = 15 + r.pod(6);
            for (int den = 1; den <= 7; ++den) {
                // The seventh day has no hours: both its times are null in the file and in the
                // register.
                const bool zavrete = den == 7;
                const QTime t1 = zavrete ? QTime() : QTime(od, 30 * r.pod(2));
                const QTime t2 = zavrete ? QTime() : QTime(doH, 0);
                dbf << CasDos(t1) << CasDos(t2);
                reg << (t1.isValid() ? QVariant(t1) : QVariant())
                    << (t2.isValid() ? QVariant(t2) : QVariant());
            }
            dbf << Dos(QString()) << Dos(telefon) << Dos(QString::fromLatin1(op[0])) << zmena;
            reg << QString() << telefon << QString::fromUtf8(op[1]) << zmena;
            prev.addRow(dbf);
            zPrev.riadky.push_back(reg);

            const int x = r.pod(100);
            // Out of 100 draws, 20 values give no decision, 35 give one, 30 give two and 15 give
            // three, which averages 1.4 for an establishment.
            const int rozhodnuti = x < 20 ? 0 : x < 55 ? 1 : x < 85 ? 2 : 3;
            for (int k = 0; k < rozhodnuti; ++k) {
                const QDate ziad = QDate(1995, 1, 1).addDays(r.pod(9000));
                const QString cislo = QStringLiteral("%1/%2").arg(1 + r.pod(999)).arg(ziad.year());
                // Gives 01 to 08, the same codes that CISELNIK gets below.
                const QString druh = QStringLiteral("0%1").arg(1 + r.pod(8));
                const QString dovod = obsah::Predmet(r).left(200);
                const double spr = 5.0 * r.pod(40), mst = 16.5 * r.pod(10);
                rozh.addRow({Dos(kod), Dos(druh), Dos(cislo), Dos(QString::number(ziad.year())),
                             ziad, ziad.addDays(20), QVariant(), Dos(QString()),
                             Dos(QString::fromLatin1(op[0])), ziad.addDays(20),
                             QByteArray::number(spr, 'f', 2), QByteArray::number(mst, 'f', 2),
                             QVariant(), QVariant(), Dos(dovod)});
                // The same decision as in the file, but tied to IDPREV instead of the code, with
                // the operator's name and with the fees as numbers instead of text.
                zRozh.riadky.push_back({idPrev, druh, cislo, QString::number(ziad.year()), ziad,
                                        ziad.addDays(20), QVariant(), QString(),
                                        QString::fromUtf8(op[1]), ziad.addDays(20), spr, mst,
                                        QVariant(), QVariant(), dovod});
            }
        }
    }
    podn.write(dir.filePath(QStringLiteral("PODN.DBF")));
    prev.write(dir.filePath(QStringLiteral("PREV.DBF")));
    rozh.write(dir.filePath(QStringLiteral("ROZH.DBF")));

    DbfWriter ciselnik(DbfWriter::Format::DBase3,
                       {C{"KOD", FieldType::Character, 2}, C{"TEXT", FieldType::Character, 40}});
    Zapis zCis{QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES (?, ?)"), {}};
    // These eight rows don't depend on n; they must cover the kinds drawn for the decisions.
    for (int k = 1; k <= 8; ++k) {
        const QString kod = QStringLiteral("0%1").arg(k);
        const QString text = QStringLiteral("Rozhodnutie druhu %1").arg(k);
        ciselnik.addRow({Dos(kod), Dos(text)});
        zCis.riadky.push_back({kod, text});
    }
    ciselnik.write(dir.filePath(QStringLiteral("CISELNIK.DBF")));
    // Goes only to the file: no statement for it is returned.
    DbfWriter hesla(DbfWriter::Format::DBase3,
                    {C{"MENOKOD", FieldType::Character, 5}, C{"MENO", FieldType::Character, 30}});
    for (const auto& op : operatori)
        hesla.addRow({Dos(QString::fromLatin1(op[0])), Dos(QString::fromUtf8(op[1]))});
    hesla.write(dir.filePath(QStringLiteral("HESLA.DBF")));
    // Parents stand before the rows that refer to them: PODN before PREV by IDPODN, PREV before
    // ROZH by IDPREV.
    return {std::move(zCis), std::move(zPodn), std::move(zPrev), std::move(zRozh)};
}

}  // namespace bench
