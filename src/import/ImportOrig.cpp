/*
 * Copies the legacy tables into the register in one transaction, parents before children.
 * OtvorZdroje opens the sources and resolves their columns, VyprazdniTabulky clears the targets,
 * and then each step reads its records in file order and stores them through a Vkladac. The entity
 * step returns a map from legacy key to new id which the establishment step uses, and the
 * establishment step returns one for the decisions, so these steps cannot be reordered. Values are
 * matched to columns by position alone: the index lists in Zdroje, the column lists given to
 * Vkladac and the order in which a row is filled must agree.
 */
#include "import/ImportOrig.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "core/catalogue/Odvodene.h"
#include "import/Dlzka.h"
#include "import/Konverzie.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/dbf/DbfTable.h"

namespace importorig {

using platform::AppError;
using platform::db::Connection;
using platform::db::PreparedStatement;
using platform::db::Transaction;
using platform::dbf::Table;

namespace {

const QString kZdroj = QStringLiteral("Ozar.Import");

// Converts a legacy value for a text column; a missing value becomes an empty string that is not
// null.
QString text(const QVariant& v) {
    const QVariant t = KonverziaL2W(v);
    return t.isNull() ? QStringLiteral("") : t.toString();
}

// A fee is kept only when it is greater than 0.
QVariant poplatok(const QVariant& v) {
    if (v.isNull()) return QVariant();
    bool ok = false;
    double d = 0;
    // A Decimal and a byte array are parsed from their text, anything else through QVariant's own
    // conversion; each way reports in ok whether a number was found.
    if (v.typeId() == qMetaTypeId<platform::dbf::Decimal>())
        d = v.value<platform::dbf::Decimal>().text.toDouble(&ok);
    else if (v.typeId() == QMetaType::QByteArray)
        d = v.toByteArray().trimmed().toDouble(&ok);
    else
        d = v.toDouble(&ok);
    // Zero, a negative number and unreadable text all end as a null value: "0.00" is stored as no
    // fee, "12.50" as 12.5.
    return ok && d > 0 ? QVariant(d) : QVariant();
}

// The key under which a legacy IČO or code finds the row stored for it.
QString kluc(const QVariant& v) {
    // A null value would become the key "", so the callers test for null before they store or look
    // up a key.
    return v.toString().toUpper();
}

Table otvor(const QString& adresar, const QString& nazov,
            Table::Access pristup = Table::Access::Whole) {
    // An empty path means that the directory has no such file; the error then names both the
    // directory and the file.
    const QString cesta = platform::dbf::findFile(adresar, nazov);
    if (cesta.isEmpty())
        throw AppError(platform::dbf::DBF_E_FILE,
                       QStringLiteral("V adresári %1 chýba súbor %2.")
                           .arg(QDir::toNativeSeparators(adresar), nazov.toUpper()),
                       kZdroj);
    return Table::open(cesta, pristup);
}

// The legacy file's name as it is on disk (the names are found without regard to case).
QString NazovSuboru(const Table& t) {
    return QFileInfo(t.path()).fileName();
}

// One target column. The name is held as a bare pointer, so it must outlive the Vkladac that uses
// it; the callers here pass string literals.
struct Stlpec {
    const char* meno;
    int sirka;  // 0: no limit to check here
};

// Adds the rows of one register table; a value too long for its column, and any refusal of the
// database, names the table, the legacy file's row and (for the length) the column.
class Vkladac {
public:
    Vkladac(Connection& conn, QString tabulka, QString subor, std::vector<Stlpec> stlpce,
            const QString& idStlpec)
        : tabulka_(std::move(tabulka)),
          subor_(std::move(subor)),
          stlpce_(std::move(stlpce)),
          prikaz_(priprav(conn, idStlpec)),
          id_(!idStlpec.isEmpty()) {}

    // riadok: the record number in the legacy file.
    qint64 vloz(int riadok, const QVariantList& hodnoty) {
        // hodnoty must hold at least one value per column, in the order of stlpce_, since the
        // index is the only link between them.
        for (size_t i = 0; i < stlpce_.size(); ++i)
            SkontrolujDlzku(hodnoty[qsizetype(i)], stlpce_[i].sirka, tabulka_,
                            QString::fromLatin1(stlpce_[i].meno), riadok, subor_);
        // The length check stays outside this block because its message already names the table
        // and the row; only errors of the database get the prefix added here.
        try {
            if (id_) return prikaz_.insert(hodnoty);
            prikaz_.execute(hodnoty);
            // Without an id column there is no new id to report, so 0 is returned and means
            // nothing to the caller.
            return 0;
        } catch (const AppError& e) {
            // The number and the source of the original error are kept, so a caller can still tell
            // the kinds of failure apart; only the description grows.
            throw AppError(e.number(),
                           QStringLiteral("Tabuľka %1, %2. záznam súboru %3: %4")
                               .arg(tabulka_)
                               .arg(riadok)
                               .arg(subor_, e.description()),
                           e.source());
        }
    }

private:
    // Builds the INSERT from the column list, one mark per column: the decision kinds give "INSERT
    // INTO CISELNIK (KOD, TEXT, SABLONA) VALUES (?, ?, ?)". With an id column named, the statement
    // is prepared so that insert() can return the new id.
    PreparedStatement priprav(Connection& conn, const QString& idStlpec) {
        QStringList mena;
        QStringList otazniky;
        for (const Stlpec& s : stlpce_) {
            mena << QString::fromLatin1(s.meno);
            otazniky << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabulka_, mena.join(QStringLiteral(", ")),
                                     otazniky.join(QStringLiteral(", ")));
        return idStlpec.isEmpty() ? conn.prepare(sql) : conn.prepareInsert(sql, idStlpec);
    }

    // Members are initialised in the order they are declared here, and priprav() reads tabulka_
    // and stlpce_ while prikaz_ is being built, so prikaz_ must stay below them.
    QString tabulka_;
    QString subor_;
    std::vector<Stlpec> stlpce_;
    PreparedStatement prikaz_;
    bool id_;
};

// Column indexes of a legacy table, looked up once; a missing column names itself.
std::vector<int> stlpce(const Table& t, std::initializer_list<const char*> mena) {
    // The indexes come out in the order of mena, which is what lets the callers address a column
    // by its position in their own list.
    std::vector<int> out;
    for (const char* m : mena) out.push_back(t.requireField(QString::fromLatin1(m)));
    return out;
}

// The users' table turns operator codes into names: every code equal to a user's code (letter
// case disregarded) becomes that user's name, the users taken in the file's order, each over
// the result of those before it, as one update per user over both tables would leave them.
class Operatori {
public:
    // Copies the pairs out of the table, which is therefore not needed afterwards. A user without
    // a code or a name fails the import here, before the register is touched.
    explicit Operatori(const Table& hesla) {
        const std::vector<int> s = stlpce(hesla, {"MENOKOD", "MENO"});
        for (int r = 0; r < hesla.recordCount(); ++r) {
            const QVariant kod = KonverziaL2W(hesla.value(r, s[0]));
            const QVariant meno = KonverziaL2W(hesla.value(r, s[1]));
            if (kod.isNull() || meno.isNull())
                throw AppError(
                    94,
                    QStringLiteral("%1. záznam súboru %2 nemá vyplnený stĺpec %3.")
                        .arg(hesla.recordNumber(r))
                        .arg(NazovSuboru(hesla))
                        .arg(kod.isNull() ? QStringLiteral("MENOKOD") : QStringLiteral("MENO")),
                    kZdroj);
            pouzivatelia_.append({kod.toString(), meno.toString()});
        }
    }

    QString meno(const QString& kod) {
        const auto it = hotove_.constFind(kod);
        if (it != hotove_.constEnd()) return *it;
        QString v = kod;
        // The loop must not stop at the first match, because a name just assigned may equal a
        // later user's code. With users (A, B) and (B, C), the code "a" becomes B and then C; with
        // the same users in the opposite order it stays at B. A code that no user has is returned
        // unchanged.
        for (const auto& [k, m] : pouzivatelia_)
            if (v.compare(k, Qt::CaseInsensitive) == 0) v = m;
        hotove_.insert(kod, v);
        return v;
    }

private:
    QList<std::pair<QString, QString>> pouzivatelia_;
    // Results by the code exactly as spelled, so the list of users is walked once per distinct
    // spelling. Filling it makes meno() non-const, which is why the steps that use it take Zdroje
    // by a non-const reference.
    QHash<QString, QString> hotove_;
};

}  // namespace

const QList<PotrebnySubor>& PotrebneSubory() {
    static const QList<PotrebnySubor> subory = [] {
        QList<PotrebnySubor> s;
        // The order matters, as ChybajuciSubor reports just the first file that is missing. The
        // two .fpt files are tested here although OtvorZdroje does not open them by name.
        for (const char* nazov : {"podn.dbf", "prev.dbf", "prev.fpt", "rozh.dbf", "rozh.fpt",
                                  "ciselnik.dbf", "hesla.dbf"})
            s.append({QString::fromLatin1(nazov),
                      QStringLiteral("V zadanom adresári pôvodne databázy chýba súbor %1!")
                          .arg(QString::fromLatin1(nazov).toUpper())});
        return s;
    }();
    return subory;
}

QString ChybajuciSubor(const QString& adresar) {
    for (const PotrebnySubor& s : PotrebneSubory()) {
        const QString cesta = platform::dbf::findFile(adresar, s.nazov);
        // A directory that happens to bear the file's name counts as missing too.
        if (cesta.isEmpty() || !QFileInfo(cesta).isFile()) return s.sprava;
    }
    return QString();
}

const QList<Tabulka>& Tabulky() {
    static const QList<Tabulka> tabulky = {
        {QStringLiteral("PODN"),
         QStringLiteral("Odstrániť záznamy v tabuľke podnikateľských subjektov novej databázy?")},
        {QStringLiteral("PREV"),
         QStringLiteral("Odstrániť záznamy v tabuľke prevádzok novej databázy?")},
        {QStringLiteral("ROZH"),
         QStringLiteral("Odstrániť záznamy v tabuľke rozhodnutí novej databázy?")},
        {QStringLiteral("CISELNIK"),
         QStringLiteral("Odstrániť záznamy číselníka rozhodnutí novej databázy?")},
    };
    return tabulky;
}

// Asks for a single row at most, so the test does not have to count a large table.
bool MaZaznamy(Connection& conn, const QString& tabulka) {
    // The name comes from Tabulky(), never from outside.
    return !conn.query(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(tabulka)).isEmpty();
}

namespace {

// The legacy directory's tables, opened and checked, with the columns the import reads. The
// big ones are read in record order a window at a time, so that the import holds little of
// them whatever their size.
struct Zdroje {
    // The column lists hold indexes in the order requested in OtvorZdroje; the import steps use
    // them by position, so a change there has to be carried over to the step concerned.
    Table podn, prev, rozh, ciselnik;
    Operatori operatori;
    std::vector<int> sPodn, sPrev, sRozh, sCis;
};

Zdroje OtvorZdroje(const QString& adresar) {
    // The values follow the order of the members in Zdroje. The four empty lists are filled below,
    // once the tables they refer to are in place. The users and the decision kinds are opened with
    // the default access instead of the sequential one.
    Zdroje z{otvor(adresar, QStringLiteral("podn.dbf"), Table::Access::Sequential),
             otvor(adresar, QStringLiteral("prev.dbf"), Table::Access::Sequential),
             otvor(adresar, QStringLiteral("rozh.dbf"), Table::Access::Sequential),
             otvor(adresar, QStringLiteral("ciselnik.dbf")),
             Operatori(otvor(adresar, QStringLiteral("hesla.dbf"))),
             {},
             {},
             {},
             {}};
    z.sPodn = stlpce(z.podn, {"ICO", "PRIEZ", "MENO", "TITUL", "FIRMA", "FOBEC", "FULICA", "PSC",
                              "TELEFON", "POP_CIN", "OBEC", "ULICA"});
    // ImportujPrevadzky relies on these positions: 0 is the IČO, 1 the code, 4 to 12 plain texts,
    // 13 to 26 the seven pairs of OD and DO, and 27 to 30 the note, telephone, operator and date
    // of change.
    z.sPrev = stlpce(
        z.prev,
        {"ICO", "KOD_PREV", "OBEC",    "ULICA",    "PSC",     "NAZOV",    "VLASTNIK", "LIST_VLAST",
         "ZL",  "KL",       "ZDR_UST", "MF",       "PREDMET", "OD1",      "DO1",      "OD2",
         "DO2", "OD3",      "DO3",     "OD4",      "DO4",     "OD5",      "DO5",      "OD6",
         "DO6", "OD7",      "DO7",     "POZNAMKA", "TELEFON", "OPERATOR", "DAT_ZMENY"});
    z.sRozh = stlpce(z.rozh, {"KOD_PREV", "DRUH_ROZH", "REG_CISLO", "REG_ROK", "DAT_ZIAD",
                              "DAT_ROZH", "DAT_PLATN", "PRERUSENIE", "OPERATOR", "DAT_ZMENY",
                              "POPLSPR", "POPLMST", "DAT_ZAPSPR", "DAT_ZAPMST", "DOVOD"});
    z.sCis = stlpce(z.ciselnik, {"KOD", "TEXT"});
    return z;
}

// Empties the tables the user agreed to; any other must still be empty.
void VyprazdniTabulky(Connection& conn, const QStringList& odstranit) {
    for (const Tabulka& t : Tabulky()) {
        // The names are compared exactly, so odstranit must hold them as Tabulky() spells them. A
        // table that is not listed is tested again inside the transaction, and a row found there
        // ends the import instead of mixing old and new data.
        if (odstranit.contains(t.nazov))
            conn.execute(QStringLiteral("DELETE FROM %1").arg(t.nazov));
        else if (MaZaznamy(conn, t.nazov))
            throw AppError(platform::db::DB_E_INTEGRITYVIOLATION,
                           QStringLiteral("Do tabuľky %1 medzitým pribudli záznamy.").arg(t.nazov),
                           kZdroj);
    }
}

void ZaciatokKroku(PriebehImportu& priebeh, const QString& info, const Table& t) {
    priebeh.ZaciatokKroku(info);
    priebeh.PocetZaznamov(t.recordCount());
}

// A. Entities; returns the id stored for each legacy IČO (the first one).
QHash<QString, qint64> ImportujSubjekty(Connection& conn, const Zdroje& z,
                                        PriebehImportu& priebeh) {
    ZaciatokKroku(priebeh, QStringLiteral("Import pôvodných údajov podnikateľských subjektov"),
                  z.podn);
    QHash<QString, qint64> subjekty;
    // The first twelve columns take the values of sPodn in turn, so the legacy POP_CIN, at
    // position 9, is stored in POZN. VLASTNY and STAV have no legacy source and are appended as
    // constants.
    Vkladac vkladac(conn, QStringLiteral("PODN"), NazovSuboru(z.podn),
                    {{"ICO", 8},
                     {"PRIEZ", 36},
                     {"MENO", 36},
                     {"TITUL", 10},
                     {"FIRMA", 144},
                     {"FOBEC", 30},
                     {"FULICA", 25},
                     {"PSC", 5},
                     {"TELEFON", 45},
                     {"POZN", 255},
                     {"OBEC", 30},
                     {"ULICA", 25},
                     {"VLASTNY", 0},
                     {"STAV", 0}},
                    QStringLiteral("IDPODN"));
    subjekty.reserve(z.podn.recordCount());
    for (int r = 0; r < z.podn.recordCount(); ++r) {
        // The IČO goes through DosText and may stay null, unlike the other columns, where text()
        // turns a missing value into "".
        const QVariant ico = DosText(z.podn.value(r, z.sPodn[0]));
        QVariantList h{ico};
        for (size_t i = 1; i < z.sPodn.size(); ++i) h << text(z.podn.value(r, z.sPodn[i]));
        h << true << QStringLiteral("1");
        const qint64 id = vkladac.vloz(z.podn.recordNumber(r), h);
        // Each record is stored, even one that repeats an IČO, but just the first becomes the
        // target for establishments. An entity without an IČO is stored and can never be found by
        // one.
        if (!ico.isNull() && !subjekty.contains(kluc(ico))) subjekty.insert(kluc(ico), id);
        priebeh.Zaznam(r + 1);
    }
    priebeh.KoniecKroku();
    return subjekty;
}

// B. Establishments, each under the first stored entity of its IČO; returns the id stored for
// each legacy code (the first one).
QHash<QString, qint64> ImportujPrevadzky(Connection& conn, Zdroje& z,
                                         const QHash<QString, qint64>& subjekty,
                                         PriebehImportu& priebeh) {
    ZaciatokKroku(priebeh, QStringLiteral("Import pôvodných údajov prevádzok"), z.prev);
    QHash<QString, qint64> prevadzky;
    // The list is put together in three parts, 13 + 14 + 6 = 33 columns, and the loop below has to
    // append its values in the same order.
    std::vector<Stlpec> ciele = {
        {"IDPODN", 0},   {"KOD_PREV", 7},  {"OBEC", 30},       {"ULICA", 25}, {"PSC", 5},
        {"NAZOV", 50},   {"VLASTNIK", 85}, {"LIST_VLAST", 40}, {"ZL", 40},    {"KL", 40},
        {"ZDR_UST", 40}, {"MF", 40},       {"PREDMET", 0}};
    for (const char* cas : {"OD1", "DO1", "OD2", "DO2", "OD3", "DO3", "OD4", "DO4", "OD5", "DO5",
                            "OD6", "DO6", "OD7", "DO7"})
        ciele.push_back({cas, 0});
    for (const Stlpec& s : std::initializer_list<Stlpec>{{"POZNAMKA", 255},
                                                         {"TELEFON", 45},
                                                         {"OPERATOR", 30},
                                                         {"DAT_ZMENY", 0},
                                                         {"VLASTNY", 0},
                                                         {"STAV", 0}})
        ciele.push_back(s);
    Vkladac vkladac(conn, QStringLiteral("PREV"), NazovSuboru(z.prev), ciele,
                    QStringLiteral("IDPREV"));
    const Table& prev = z.prev;
    const std::vector<int>& s = z.sPrev;
    prevadzky.reserve(prev.recordCount());
    for (int r = 0; r < prev.recordCount(); ++r) {
        const QVariant ico = DosText(prev.value(r, s[0]));
        // A null IČO is sent straight to the end iterator, so it is treated like an IČO that no
        // entity has.
        const auto subjekt = ico.isNull() ? subjekty.constEnd() : subjekty.constFind(kluc(ico));
        // An establishment whose entity is not found is left out without an error. Its code then
        // never enters the result from this record, so decisions that only it could have taken are
        // left out as well.
        if (subjekt != subjekty.constEnd()) {
            const QVariant kod = DosText(prev.value(r, s[1]));
            const QString kodText = kod.toString();
            QVariantList h{*subjekt, kod};
            h << text(prev.value(r, s[2]));
            h << UlicaPrevadzky(text(prev.value(r, s[3])));
            for (int i = 4; i <= 12; ++i) h << text(prev.value(r, s[i]));
            // The fourteen times, OD1 to DO7, are the one group of columns converted by
            // KonverziaCasu.
            for (int i = 13; i <= 26; ++i) h << KonverziaCasu(prev.value(r, s[i]));
            h << text(prev.value(r, s[27])) << text(prev.value(r, s[28]));
            // The code is replaced before the row is stored, so the limit of 30 characters applies
            // to the user's name and not to the code.
            h << z.operatori.meno(text(prev.value(r, s[29])));
            h << DatumNull(prev.value(r, s[30]));
            // VLASTNY is false for a code that begins with A in either case: "A000123" gives
            // false, "0001234" gives true. A null code reads as empty text and gives true.
            h << !(kodText.startsWith(QLatin1Char('A')) || kodText.startsWith(QLatin1Char('a')));
            h << QStringLiteral("1");
            const qint64 id = vkladac.vloz(prev.recordNumber(r), h);
            // The first establishment with a code keeps it; later ones are stored but receive no
            // decisions through that code.
            if (!kod.isNull() && !prevadzky.contains(kluc(kod))) prevadzky.insert(kluc(kod), id);
        }
        // Skipped records are counted too, so the progress reaches the total announced at the
        // start of the step.
        priebeh.Zaznam(r + 1);
    }
    priebeh.KoniecKroku();
    return prevadzky;
}

// C. Decisions, each under the first stored establishment of its code.
void ImportujRozhodnutia(Connection& conn, Zdroje& z, const QHash<QString, qint64>& prevadzky,
                         PriebehImportu& priebeh) {
    ZaciatokKroku(priebeh, QStringLiteral("Import evidovaných rozhodnutí"), z.rozh);
    // No id column is named, because nothing later in the import refers to a decision by its id.
    Vkladac vkladac(conn, QStringLiteral("ROZH"), NazovSuboru(z.rozh),
                    {{"IDPREV", 0},
                     {"DRUH_ROZH", 2},
                     {"REG_CISLO", 10},
                     {"REG_ROK", 4},
                     {"DAT_ZIAD", 0},
                     {"DAT_ROZH", 0},
                     {"DAT_PLATN", 0},
                     {"PRERUSENIE", 255},
                     {"OPERATOR", 30},
                     {"DAT_ZMENY", 0},
                     {"POPLSPR", 0},
                     {"POPLMST", 0},
                     {"DAT_ZAPSPR", 0},
                     {"DAT_ZAPMST", 0},
                     {"DOVOD", 0}},
                    QString());
    const Table& rozh = z.rozh;
    const std::vector<int>& s = z.sRozh;
    for (int r = 0; r < rozh.recordCount(); ++r) {
        const QVariant kod = DosText(rozh.value(r, s[0]));
        const auto prevadzka = kod.isNull() ? prevadzky.constEnd() : prevadzky.constFind(kluc(kod));
        // A decision with no code, or with the code of an establishment that was not stored, is
        // passed over without an error.
        if (prevadzka != prevadzky.constEnd()) {
            QVariantList h{*prevadzka};
            // Positions 1 to 3 are the kind, the number and the year of registration, all kept as
            // text; 4 to 6 are the dates of application, decision and validity.
            for (int i = 1; i <= 3; ++i) h << text(rozh.value(r, s[i]));
            for (int i = 4; i <= 6; ++i) h << DatumNull(rozh.value(r, s[i]));
            h << text(rozh.value(r, s[7]));
            h << z.operatori.meno(text(rozh.value(r, s[8])));
            h << DatumNull(rozh.value(r, s[9]));
            // A null value here means that no positive fee was recorded, see poplatok().
            h << poplatok(rozh.value(r, s[10])) << poplatok(rozh.value(r, s[11]));
            h << DatumNull(rozh.value(r, s[12])) << DatumNull(rozh.value(r, s[13]));
            h << text(rozh.value(r, s[14]));
            vkladac.vloz(rozh.recordNumber(r), h);
        }
        priebeh.Zaznam(r + 1);
    }
    priebeh.KoniecKroku();
}

// D. Decision kinds; no template is assigned.
void ImportujCiselnik(Connection& conn, const Zdroje& z, PriebehImportu& priebeh) {
    ZaciatokKroku(priebeh, QStringLiteral("Import číselníka rozhodnutí"), z.ciselnik);
    Vkladac vkladac(conn, QStringLiteral("CISELNIK"), NazovSuboru(z.ciselnik),
                    {{"KOD", 2}, {"TEXT", 40}, {"SABLONA", 0}}, QString());
    for (int r = 0; r < z.ciselnik.recordCount(); ++r) {
        // No key is remembered for these rows, so a repeated KOD goes to the database as it
        // stands.
        vkladac.vloz(z.ciselnik.recordNumber(r),
                     {text(z.ciselnik.value(r, z.sCis[0])), text(z.ciselnik.value(r, z.sCis[1])),
                      QStringLiteral("")});
        priebeh.Zaznam(r + 1);
    }
    priebeh.KoniecKroku();
}

}  // namespace

void Importuj(Connection& conn, const QString& adresar, const QStringList& odstranit,
              PriebehImportu& priebeh) {
    // Every legacy table is opened and checked before the register is touched.
    Zdroje zdroje = OtvorZdroje(adresar);
    // Opened only after the sources proved readable. An exception from here on leaves before
    // commit(), so neither the deletions nor the copied rows remain.
    Transaction transakcia(conn);
    VyprazdniTabulky(conn, odstranit);
    // The maps carry the new ids from one step to the next: the entities' map places the
    // establishments, and the establishments' map places the decisions.
    const QHash<QString, qint64> subjekty = ImportujSubjekty(conn, zdroje, priebeh);
    const QHash<QString, qint64> prevadzky = ImportujPrevadzky(conn, zdroje, subjekty, priebeh);
    ImportujRozhodnutia(conn, zdroje, prevadzky, priebeh);
    ImportujCiselnik(conn, zdroje, priebeh);
    // E. The operators' names were put in place of their codes as the rows were stored; the
    // lists' sort keys and search texts are derived from the stored rows.
    priebeh.ZaciatokKroku(QStringLiteral("Aktualizácia položiek"));
    // Has to follow the last insert, since it works from the stored rows, and to precede the
    // commit, so that the rows and what is derived from them become visible together.
    odvodene::ObnovVsetky(conn, PriebehObnovy(priebeh));
    priebeh.Krok(QStringLiteral("Zápis do databázy"));
    transakcia.commit();
}

}  // namespace importorig
