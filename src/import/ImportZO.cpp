#include "import/ImportZO.h"

#include <QFileInfo>
#include <QHash>

#include "core/catalogue/Odvodene.h"
#include "import/Dlzka.h"
#include "import/Konverzie.h"
#include "platform/dbf/DbfTable.h"

namespace importzo {

using platform::db::Connection;
using platform::db::Transaction;
using platform::dbf::Table;

namespace {

// Text columns take "" for a missing value.
QString text(const QVariant& v) {
    const QVariant t = KonverziaL2W(v);
    return t.isNull() ? QStringLiteral("") : t.toString();
}

QVariant surovy(const QVariant& v) {
    return DosText(v);
}

struct Stlpce {
    int ico, firma, fobec, fulica, fpsc, telefon, predmet, obec, ulica, kod;
};

const QString kVlozPODN = QStringLiteral(
    "INSERT INTO PODN (ICO, FIRMA, FOBEC, FULICA, PSC, TELEFON, STAV, VLASTNY) "
    "VALUES (?, ?, ?, ?, ?, ?, '1', FALSE)");
const QString kVlozPREV = QStringLiteral(
    "INSERT INTO PREV (IDPODN, KOD_PREV, OBEC, ULICA, PREDMET, STAV) VALUES (?, ?, ?, ?, ?, '1')");

// The values of one row of the file that the import writes.
struct Riadok {
    QVariant ico, firma, fobec, fulica, psc, telefon, obec, ulica, kod;
};

Riadok citaj(const Table& t, const Stlpce& s, int r, const QString& subor) {
    Riadok x;
    x.ico = surovy(t.value(r, s.ico));
    x.firma = text(t.value(r, s.firma));
    x.fobec = text(t.value(r, s.fobec));
    x.fulica = text(t.value(r, s.fulica));
    x.psc = surovy(t.value(r, s.fpsc));
    // The telephone goes through the same table as every other text.
    x.telefon = text(t.value(r, s.telefon));
    x.obec = text(t.value(r, s.obec));
    x.ulica = UlicaPrevadzky(text(t.value(r, s.ulica)));
    x.kod = surovy(t.value(r, s.kod));
    const auto over = [&](const QVariant& v, int sirka, const char* tabulka, const char* stlpec) {
        SkontrolujDlzku(v, sirka, QString::fromLatin1(tabulka), QString::fromLatin1(stlpec),
                        t.recordNumber(r), subor);
    };
    over(x.ico, 8, "PODN", "ICO");
    over(x.firma, 144, "PODN", "FIRMA");
    over(x.fobec, 30, "PODN", "FOBEC");
    over(x.fulica, 25, "PODN", "FULICA");
    over(x.psc, 5, "PODN", "PSC");
    over(x.telefon, 45, "PODN", "TELEFON");
    over(x.kod, 7, "PREV", "KOD_PREV");
    over(x.obec, 30, "PREV", "OBEC");
    over(x.ulica, 25, "PREV", "ULICA");
    return x;
}

QString kluc(const QVariant& v) {
    return v.toString().toUpper();
}

}  // namespace

const QStringList& StlpceSuboru() {
    static const QStringList stlpce = {QStringLiteral("ICO"),     QStringLiteral("FIRMA"),
                                       QStringLiteral("FOBEC"),   QStringLiteral("FULICA"),
                                       QStringLiteral("FPSC"),    QStringLiteral("TELEFON"),
                                       QStringLiteral("PREDMET"), QStringLiteral("OBEC"),
                                       QStringLiteral("ULICA"),   QStringLiteral("KOD_PREV")};
    return stlpce;
}

Nazov OverNazov(const QString& subor) {
    const qsizetype lomitko = subor.lastIndexOf(QLatin1Char('/'));
    if (lomitko < 0) return Nazov::NeplatnyAdresar;
    const QString meno = subor.mid(lomitko + 1);
    if (meno.size() <= 4 || !meno.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
        return Nazov::NeplatnySubor;
    return Nazov::Platny;
}

Vysledok Importuj(Connection& conn, const QString& subor, Sposob sposob, const QString& oddelovac,
                  PriebehImportu& priebeh) {
    Vysledok vysledok;

    // Read and check the file before anything is deleted.
    const Table t = Table::open(subor);
    const QStringList& mena = StlpceSuboru();
    const Stlpce s{t.requireField(mena[0]), t.requireField(mena[1]), t.requireField(mena[2]),
                   t.requireField(mena[3]), t.requireField(mena[4]), t.requireField(mena[5]),
                   t.requireField(mena[6]), t.requireField(mena[7]), t.requireField(mena[8]),
                   t.requireField(mena[9])};
    const std::vector<int> poradie = t.nonBlankSorted(s.ico, s.ico, s.kod);
    if (poradie.empty()) {
        vysledok.stav = Vysledok::Stav::PrazdnySubor;
        return vysledok;
    }
    if (sposob != Sposob::Nahradit &&
        conn.query(QStringLiteral("SELECT MAX(IDPODN) AS MAXID FROM PODN")).value(0, 0).isNull()) {
        vysledok.stav = Vysledok::Stav::ZiadneSubjekty;
        return vysledok;
    }

    Transaction transakcia(conn);
    qint32 pocitadloKodov = 1;
    const QString kodyC =
        QStringLiteral("SELECT KOD_PREV FROM PREV WHERE UPPER(KOD_PREV) LIKE 'C%'");
    const auto kodyVRegistri = [&] {
        QStringList kody;
        const auto rs = conn.query(kodyC);
        for (const auto& row : rs.rows()) kody.append(row.value(0).toString());
        return kody;
    };
    switch (sposob) {
        case Sposob::Nahradit:
            priebeh.Krok(QStringLiteral("Odstraňovanie pôvodných údajov..."));
            conn.execute(QStringLiteral("DELETE FROM ROZH"));
            conn.execute(QStringLiteral("DELETE FROM PREV"));
            conn.execute(QStringLiteral("DELETE FROM PODN"));
            break;
        case Sposob::Aktualizovat:
            priebeh.Krok(QStringLiteral("Odstraňovanie neaktuálnych údajov prevádzok"));
            // An establishment with decisions stays, so that no decision loses its establishment.
            conn.execute(
                QStringLiteral("DELETE FROM PREV WHERE UPPER(KOD_PREV) LIKE 'C%' AND NOT EXISTS "
                               "(SELECT 1 FROM ROZH WHERE ROZH.IDPREV = PREV.IDPREV)"));
            {
                const QStringList zostali = kodyVRegistri();
                vysledok.ponechanePrevadzky = static_cast<int>(zostali.size());
                pocitadloKodov = NasledujuciKod(zostali);
            }
            break;
        case Sposob::Doplnit:
            pocitadloKodov = NasledujuciKod(kodyVRegistri());
            break;
    }

    priebeh.Krok(QStringLiteral("Import nových údajov..."));
    const int pocet = static_cast<int>(poradie.size());
    priebeh.PocetZaznamov(pocet);

    // Modes 2 and 3 find entities by IČO and establishments by code; the first stored wins.
    struct Subjekt {
        qint64 id;
        bool bezTelefonu;
    };
    QHash<QString, Subjekt> subjekty;
    QHash<QString, qint64> prevadzky;
    if (sposob != Sposob::Nahradit) {
        const auto podn =
            conn.query(QStringLiteral("SELECT IDPODN, ICO, TELEFON FROM PODN ORDER BY IDPODN"));
        subjekty.reserve(podn.recordCount());
        for (const auto& row : podn.rows()) {
            if (row.value(1).isNull()) continue;
            const QString k = kluc(row.value(1));
            if (!subjekty.contains(k))
                subjekty.insert(k, {row.value(0).toLongLong(), row.value(2).toString().isEmpty()});
        }
        const auto prev =
            conn.query(QStringLiteral("SELECT IDPREV, KOD_PREV FROM PREV ORDER BY IDPREV"));
        prevadzky.reserve(prev.recordCount());
        for (const auto& row : prev.rows()) {
            if (row.value(1).isNull()) continue;
            const QString k = kluc(row.value(1));
            if (!prevadzky.contains(k)) prevadzky.insert(k, row.value(0).toLongLong());
        }
    }

    platform::db::PreparedStatement vlozPODN =
        conn.prepareInsert(kVlozPODN, QStringLiteral("IDPODN"));
    platform::db::PreparedStatement vlozPREV =
        conn.prepareInsert(kVlozPREV, QStringLiteral("IDPREV"));
    platform::db::PreparedStatement upravPODN = conn.prepare(QStringLiteral(
        "UPDATE PODN SET ICO = ?, FIRMA = ?, FOBEC = ?, FULICA = ?, PSC = ?, STAV = '1', "
        "VLASTNY = FALSE WHERE IDPODN = ?"));
    platform::db::PreparedStatement upravPODNsTelefonom = conn.prepare(QStringLiteral(
        "UPDATE PODN SET ICO = ?, FIRMA = ?, FOBEC = ?, FULICA = ?, PSC = ?, TELEFON = ?, "
        "STAV = '1', VLASTNY = FALSE WHERE IDPODN = ?"));
    platform::db::PreparedStatement upravPREV = conn.prepare(QStringLiteral(
        "UPDATE PREV SET IDPODN = ?, KOD_PREV = ?, OBEC = ?, ULICA = ?, PREDMET = ?, STAV = '1' "
        "WHERE IDPREV = ?"));

    const QString nazovSuboru = QFileInfo(subor).fileName();
    const QString bezKodu = QStringLiteral("A000000");
    const QString spojka = QLatin1Char(' ') + oddelovac + QLatin1Char(' ');
    int pocitadlo = 0;
    qint64 idSubjektu = 0;
    int i = 0;
    while (i < pocet) {
        const int prvy = poradie[i];
        const QByteArray ico = t.raw(prvy, s.ico);
        const QByteArray kod = t.raw(prvy, s.kod);
        const Riadok r = citaj(t, s, prvy, nazovSuboru);
        const bool novySubjekt = i == 0 || t.raw(poradie[i - 1], s.ico) != ico;

        if (sposob == Sposob::Nahradit) {
            if (novySubjekt)
                idSubjektu = vlozPODN.insert({r.ico, r.firma, r.fobec, r.fulica, r.psc, r.telefon});
        } else {
            const QString k = kluc(r.ico);
            auto it = subjekty.find(k);
            if (it != subjekty.end()) {
                idSubjektu = it->id;
                if (it->bezTelefonu) {
                    upravPODNsTelefonom.execute(
                        {r.ico, r.firma, r.fobec, r.fulica, r.psc, r.telefon, idSubjektu});
                    it->bezTelefonu = r.telefon.toString().isEmpty();
                } else {
                    upravPODN.execute({r.ico, r.firma, r.fobec, r.fulica, r.psc, idSubjektu});
                }
            } else {
                idSubjektu = vlozPODN.insert({r.ico, r.firma, r.fobec, r.fulica, r.psc, r.telefon});
                subjekty.insert(k, {idSubjektu, r.telefon.toString().isEmpty()});
            }
        }

        // The establishment's rows: one activity each.
        QString predmet;
        while (i < pocet && t.raw(poradie[i], s.ico) == ico && t.raw(poradie[i], s.kod) == kod) {
            const QString cinnost = text(t.value(poradie[i], s.predmet));
            if (predmet.isEmpty())
                predmet = cinnost;
            else
                predmet += spojka + cinnost;
            ++i;
            ++pocitadlo;
            priebeh.Zaznam(pocitadlo);
        }

        QVariant kodPrev = r.kod;
        const bool generovany = r.kod.toString() == bezKodu;
        if (generovany) kodPrev = DalsieC(pocitadloKodov++);
        const QVariantList hodnoty{idSubjektu, kodPrev, r.obec, r.ulica, predmet};
        if (sposob == Sposob::Nahradit) {
            vlozPREV.execute(hodnoty);
            continue;
        }
        const QString k = kluc(kodPrev);
        const auto it = generovany ? prevadzky.end() : prevadzky.find(k);
        if (it != prevadzky.end()) {
            upravPREV.execute({idSubjektu, kodPrev, r.obec, r.ulica, predmet, *it});
        } else {
            const qint64 id = vlozPREV.insert(hodnoty);
            if (!kodPrev.isNull() && !prevadzky.contains(k)) prevadzky.insert(k, id);
        }
    }
    odvodene::ObnovVsetky(conn, odvodene::Tabulka::PODN);
    odvodene::ObnovVsetky(conn, odvodene::Tabulka::PREV);
    transakcia.commit();
    return vysledok;
}

}  // namespace importzo
