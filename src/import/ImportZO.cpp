#include "import/ImportZO.h"

#include <QFileInfo>
#include <QHash>
#include <optional>

#include "core/catalogue/Odvodene.h"
#include "import/Davka.h"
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
// The statements of the rows written in batches (Davka), for one row and for many.
const Davka::Prikazy kVlozPREVviac =
    Davka::Vlozenie(QStringLiteral("INSERT INTO PREV (IDPODN, KOD_PREV, OBEC, ULICA, PREDMET, "
                                   "STAV) VALUES "),
                    QStringLiteral("(?, ?, ?, ?, ?, '1')"));
const QString& kVlozPREV = kVlozPREVviac.jeden;

const Davka::Prikazy kUpravPREV = Davka::Uprava(
    QStringLiteral("PREV"), QStringLiteral("IDPREV"),
    QStringLiteral("IDPODN integer, KOD_PREV, OBEC, ULICA, PREDMET"), QStringLiteral("STAV = '1'"));
const Davka::Prikazy kUpravPODN = Davka::Uprava(QStringLiteral("PODN"), QStringLiteral("IDPODN"),
                                                QStringLiteral("ICO, FIRMA, FOBEC, FULICA, PSC"),
                                                QStringLiteral("STAV = '1', VLASTNY = FALSE"));
const Davka::Prikazy kUpravPODNsTelefonom =
    Davka::Uprava(QStringLiteral("PODN"), QStringLiteral("IDPODN"),
                  QStringLiteral("ICO, FIRMA, FOBEC, FULICA, PSC, TELEFON"),
                  QStringLiteral("STAV = '1', VLASTNY = FALSE"));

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

QString SpravaNaKonci(const Vysledok& v) {
    QString sprava = QStringLiteral("Ukončený import údajov");
    if (v.ponechanePrevadzky == 0) return sprava;
    sprava += QStringLiteral(
                  "\n\nPrevádzky s kódom C, ku ktorým sú evidované rozhodnutia, neboli "
                  "odstránené: %1.")
                  .arg(v.ponechanePrevadzky);
    if (v.zdvojenePrevadzky == 0) return sprava;
    const QString ku = v.zdvojenePrevadzky == v.ponechanePrevadzky
                           ? QStringLiteral("ku každej z nich")
                           : QStringLiteral("k %1 z nich").arg(v.zdvojenePrevadzky);
    return sprava + QStringLiteral(
                        "\nImport %1 pridal podľa súboru novú prevádzku s novým kódom C; "
                        "rozhodnutia zostali pri pôvodnej prevádzke. Pôvodnú prevádzku a jej "
                        "kópiu, prosím, zlúčte.")
                        .arg(ku);
}

namespace {

// The office's file, read and checked: the table, the columns the import reads and the rows with
// an IČO in the order they are imported.
struct Subor {
    Table t;
    Stlpce s;
    std::vector<int> poradie;
    QString nazov;  // the file's own name, for messages
};

Subor CitajSubor(const QString& cesta) {
    Table t = Table::open(cesta);
    const QStringList& mena = StlpceSuboru();
    const Stlpce s{t.requireField(mena[0]), t.requireField(mena[1]), t.requireField(mena[2]),
                   t.requireField(mena[3]), t.requireField(mena[4]), t.requireField(mena[5]),
                   t.requireField(mena[6]), t.requireField(mena[7]), t.requireField(mena[8]),
                   t.requireField(mena[9])};
    std::vector<int> poradie = t.nonBlankSorted(s.ico, s.ico, s.kod);
    return {std::move(t), s, std::move(poradie), QFileInfo(cesta).fileName()};
}

bool BezSubjektov(Connection& conn) {
    return conn.query(QStringLiteral("SELECT MAX(IDPODN) AS MAXID FROM PODN")).value(0, 0).isNull();
}

// One run of the import over a checked file, inside the caller's transaction.
class Beh {
public:
    Beh(Connection& conn, const Subor& subor, Sposob sposob, const QString& oddelovac,
        PriebehImportu& priebeh)
        : conn_(conn),
          f_(subor),
          sposob_(sposob),
          spojka_(QLatin1Char(' ') + oddelovac + QLatin1Char(' ')),
          priebeh_(priebeh) {}

    Vysledok Spusti() {
        PripravRegister();
        priebeh_.Krok(QStringLiteral("Import nových údajov..."));
        const int pocet = static_cast<int>(f_.poradie.size());
        priebeh_.PocetZaznamov(pocet);
        if (sposob_ != Sposob::Nahradit) NacitajKluce();
        PripravPrikazy();
        // One establishment (a run of rows with equal IČO and code) at a time.
        int i = 0;
        while (i < pocet) {
            const Riadok r = citaj(f_.t, f_.s, f_.poradie[i], f_.nazov);
            ZapisSubjekt(r, i == 0 || ico(i - 1) != ico(i));
            const QString predmet = SpojCinnosti(i);
            ZapisPrevadzku(r, predmet);
        }
        for (auto* davka : {&vlozPREVviac_, &upravPODN_, &upravPODNsTelefonom_, &upravPREV_})
            if (*davka) (*davka)->Zapis();
        return vysledok_;
    }

private:
    QByteArray ico(int i) const { return f_.t.raw(f_.poradie[i], f_.s.ico); }
    QByteArray kod(int i) const { return f_.t.raw(f_.poradie[i], f_.s.kod); }

    // The deletions of the mode, and where the generated codes continue.
    void PripravRegister() {
        switch (sposob_) {
            case Sposob::Nahradit:
                priebeh_.Krok(QStringLiteral("Odstraňovanie pôvodných údajov..."));
                conn_.execute(QStringLiteral("DELETE FROM ROZH"));
                conn_.execute(QStringLiteral("DELETE FROM PREV"));
                conn_.execute(QStringLiteral("DELETE FROM PODN"));
                break;
            case Sposob::Aktualizovat: {
                priebeh_.Krok(QStringLiteral("Odstraňovanie neaktuálnych údajov prevádzok"));
                // An establishment with decisions stays, so that no decision loses its
                // establishment.
                conn_.execute(QStringLiteral(
                    "DELETE FROM PREV WHERE UPPER(KOD_PREV) LIKE 'C%' AND NOT EXISTS "
                    "(SELECT 1 FROM ROZH WHERE ROZH.IDPREV = PREV.IDPREV)"));
                const auto zostali = conn_.query(QStringLiteral(
                    "SELECT KOD_PREV, IDPODN FROM PREV WHERE UPPER(KOD_PREV) LIKE 'C%'"));
                QStringList kody;
                for (const auto& row : zostali.rows()) {
                    kody.append(row.value(0).toString());
                    if (!row.value(1).isNull()) ++ponechane_[row.value(1).toLongLong()];
                }
                vysledok_.ponechanePrevadzky = static_cast<int>(kody.size());
                pocitadloKodov_ = NasledujuciKod(kody);
                break;
            }
            case Sposob::Doplnit: {
                QStringList kody;
                const auto rs = conn_.query(
                    QStringLiteral("SELECT KOD_PREV FROM PREV WHERE UPPER(KOD_PREV) LIKE 'C%'"));
                for (const auto& row : rs.rows()) kody.append(row.value(0).toString());
                pocitadloKodov_ = NasledujuciKod(kody);
                break;
            }
        }
    }

    // Modes 2 and 3 find entities by IČO and establishments by code; the first stored wins.
    void NacitajKluce() {
        const auto podn =
            conn_.query(QStringLiteral("SELECT IDPODN, ICO, TELEFON FROM PODN ORDER BY IDPODN"));
        subjekty_.reserve(podn.recordCount());
        for (const auto& row : podn.rows()) {
            if (row.value(1).isNull()) continue;
            const QString k = kluc(row.value(1));
            if (!subjekty_.contains(k))
                subjekty_.insert(k, {row.value(0).toLongLong(), row.value(2).toString().isEmpty()});
        }
        const auto prev =
            conn_.query(QStringLiteral("SELECT IDPREV, KOD_PREV FROM PREV ORDER BY IDPREV"));
        prevadzky_.reserve(prev.recordCount());
        for (const auto& row : prev.rows()) {
            if (row.value(1).isNull()) continue;
            const QString k = kluc(row.value(1));
            if (!prevadzky_.contains(k)) prevadzky_.insert(k, row.value(0).toLongLong());
        }
    }

    // The rows whose new id the import needs are inserted one by one; the other rows wait in
    // batches.
    void PripravPrikazy() {
        vlozPODN_.emplace(conn_.prepareInsert(kVlozPODN, QStringLiteral("IDPODN")));
        if (sposob_ == Sposob::Nahradit) {
            vlozPREVviac_.emplace(conn_, kVlozPREVviac);
            return;
        }
        vlozPREV_.emplace(conn_.prepareInsert(kVlozPREV, QStringLiteral("IDPREV")));
        upravPODN_.emplace(conn_, kUpravPODN);
        upravPODNsTelefonom_.emplace(conn_, kUpravPODNsTelefonom);
        upravPREV_.emplace(conn_, kUpravPREV);
    }

    // Mode 1 adds an entity at its first establishment; modes 2 and 3 rewrite or add it at each
    // of its establishments, from that establishment's first row.
    void ZapisSubjekt(const Riadok& r, bool novySubjekt) {
        if (sposob_ == Sposob::Nahradit) {
            if (novySubjekt)
                idSubjektu_ =
                    vlozPODN_->insert({r.ico, r.firma, r.fobec, r.fulica, r.psc, r.telefon});
            return;
        }
        const QString k = kluc(r.ico);
        const auto it = subjekty_.find(k);
        if (it == subjekty_.end()) {
            idSubjektu_ = vlozPODN_->insert({r.ico, r.firma, r.fobec, r.fulica, r.psc, r.telefon});
            subjekty_.insert(k, {idSubjektu_, r.telefon.toString().isEmpty()});
            return;
        }
        idSubjektu_ = it->id;
        const QVariantList hodnoty{r.ico, r.firma, r.fobec, r.fulica, r.psc};
        // A stored telephone stays unless it is empty. A rewrite that waits for the same entity
        // gives way: the later one sets the same columns, and keeps a telephone the earlier set.
        if (it->bezTelefonu) {
            upravPODN_->Vyber(idSubjektu_);
            upravPODNsTelefonom_->Pridaj(hodnoty + QVariantList{r.telefon, idSubjektu_},
                                         idSubjektu_);
            it->bezTelefonu = r.telefon.toString().isEmpty();
        } else if (const auto sTelefonom = upravPODNsTelefonom_->Vyber(idSubjektu_)) {
            // its telephone follows the five values
            upravPODNsTelefonom_->Pridaj(
                hodnoty + QVariantList{sTelefonom->at(hodnoty.size()), idSubjektu_}, idSubjektu_);
        } else {
            upravPODN_->Pridaj(hodnoty + QVariantList{idSubjektu_}, idSubjektu_);
        }
    }

    // The activities of the establishment that starts at row i, one per row, joined; i ends on
    // the next establishment's first row. Every row is counted.
    QString SpojCinnosti(int& i) {
        const QByteArray icoPrevadzky = ico(i);
        const QByteArray kodPrevadzky = kod(i);
        const int pocet = static_cast<int>(f_.poradie.size());
        QString predmet;
        while (i < pocet && ico(i) == icoPrevadzky && kod(i) == kodPrevadzky) {
            const QString cinnost = text(f_.t.value(f_.poradie[i], f_.s.predmet));
            if (predmet.isEmpty())
                predmet = cinnost;
            else
                predmet += spojka_ + cinnost;
            ++i;
            priebeh_.Zaznam(++pocitadlo_);
        }
        return predmet;
    }

    // "A000000" adds an establishment with the next generated code; another code rewrites the
    // establishment of that code (modes 2 and 3) or adds it.
    void ZapisPrevadzku(const Riadok& r, const QString& predmet) {
        const bool generovany = r.kod.toString() == QLatin1String("A000000");
        const QVariant kodPrev = generovany ? QVariant(DalsieC(pocitadloKodov_++)) : r.kod;
        const QVariantList hodnoty{idSubjektu_, kodPrev, r.obec, r.ulica, predmet};
        if (sposob_ == Sposob::Nahradit) {
            vlozPREVviac_->Pridaj(hodnoty);
            return;
        }
        const QString k = kluc(kodPrev);
        const auto it = generovany ? prevadzky_.end() : prevadzky_.find(k);
        if (it != prevadzky_.end()) {
            upravPREV_->Pridaj({idSubjektu_, kodPrev, r.obec, r.ulica, predmet, *it}, *it);
            return;
        }
        const qint64 id = vlozPREV_->insert(hodnoty);
        if (!kodPrev.isNull() && !prevadzky_.contains(k)) prevadzky_.insert(k, id);
        // The entity's establishments kept for their decisions now have a new copy beside them.
        if (generovany) vysledok_.zdvojenePrevadzky += ponechane_.take(idSubjektu_);
    }

    struct Subjekt {
        qint64 id;
        bool bezTelefonu;
    };

    Connection& conn_;
    const Subor& f_;
    const Sposob sposob_;
    const QString spojka_;
    PriebehImportu& priebeh_;
    Vysledok vysledok_;
    qint32 pocitadloKodov_ = 1;
    int pocitadlo_ = 0;
    qint64 idSubjektu_ = 0;
    QHash<QString, Subjekt> subjekty_;
    QHash<QString, qint64> prevadzky_;
    QHash<qint64, int> ponechane_;  // mode 2: entity id -> its kept "C" establishments
    std::optional<platform::db::PreparedStatement> vlozPODN_, vlozPREV_;
    std::optional<Davka> vlozPREVviac_, upravPODN_, upravPODNsTelefonom_, upravPREV_;
};

}  // namespace

Vysledok Importuj(Connection& conn, const QString& subor, Sposob sposob, const QString& oddelovac,
                  PriebehImportu& priebeh) {
    // The file is read and checked before anything is deleted.
    const Subor f = CitajSubor(subor);
    if (f.poradie.empty()) return {Vysledok::Stav::PrazdnySubor};
    if (sposob != Sposob::Nahradit && BezSubjektov(conn)) return {Vysledok::Stav::ZiadneSubjekty};

    Transaction transakcia(conn);
    const Vysledok vysledok = Beh(conn, f, sposob, oddelovac, priebeh).Spusti();
    // The lists' sort keys and search texts, derived from the rows as stored.
    priebeh.Krok(QStringLiteral("Aktualizácia zoznamov a vyhľadávania..."));
    odvodene::ObnovVsetky(conn, PriebehObnovy(priebeh));
    priebeh.Krok(QStringLiteral("Zápis do databázy..."));
    transakcia.commit();
    priebeh.KoniecKroku();
    return vysledok;
}

}  // namespace importzo
