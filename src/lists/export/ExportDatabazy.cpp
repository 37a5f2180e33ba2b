/*
 * Writes the filtered list of entities or establishments into a new SQLite file with one table.
 * Exportuj has a temporary file beside the target filled and renames it only at the end, so a
 * failed or empty export never takes the target's name. An SQLite register is copied by the engine
 * in ranges of ids into an attached database; with another provider the rows are read whole and
 * inserted one by one. Both ways take their columns from the same arrays and their rows from
 * DotazZoznamu. A stop requested through priebeh keeps the rows written so far, and that shorter
 * file is still handed over.
 */
#include "lists/export/ExportDatabazy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include "core/catalogue/Odvodene.h"
#include "lists/common/ZoznamDotaz.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/settings/TemporaryFiles.h"

namespace exportdb {

namespace {

// nazov and sirka define the exported column. SQLite does not enforce a VARCHAR length, so a
// longer value is stored whole.
struct Stlpec {
    const char* nazov;
    int sirka;
    const char* zdroj;  // the qualified source column
};

// STAV must stay the eighth entry: ExportRiadkami finds it by the fixed position 8, while
// ExportSqlite looks for its name.
const Stlpec kSubjekty[] = {
    {"ICO", 8, "PODN.ICO"},         {"PODN_SUB", 144, "PODN.FIRMA"},
    {"F_ULICA", 25, "PODN.FULICA"}, {"F_OBEC", 30, "PODN.FOBEC"},
    {"F_PSC", 5, "PODN.PSC"},       {"TELEFON", 50, "PODN.TELEFON"},
    {"POZNAMKA", 255, "PODN.POZN"}, {"STAV", 20, "PODN.STAV"},
    {"TITUL", 10, "PODN.TITUL"},    {"MENO", 36, "PODN.MENO"},
    {"PRIEZ", 36, "PODN.PRIEZ"},    {"ULICA", 25, "PODN.ULICA"},
    {"OBEC", 30, "PODN.OBEC"},
};

const Stlpec kPrevadzky[] = {
    {"ICO", 8, "PODN.ICO"},       {"PODN_SUB", 144, "PODN.FIRMA"}, {"F_ULICA", 25, "PODN.FULICA"},
    {"F_OBEC", 30, "PODN.FOBEC"}, {"F_PSC", 5, "PODN.PSC"},        {"P_NAZOV", 50, "PREV.NAZOV"},
    {"P_OBEC", 30, "PREV.OBEC"},  {"P_ULICA", 25, "PREV.ULICA"},   {"P_PSC", 5, "PREV.PSC"},
};

std::pair<const Stlpec*, int> Stlpce(Tabulka tabulka) {
    if (tabulka == Tabulka::Subjekty) return {kSubjekty, static_cast<int>(std::size(kSubjekty))};
    return {kPrevadzky, static_cast<int>(std::size(kPrevadzky))};
}

QString NazovTabulky(Tabulka tabulka) {
    return tabulka == Tabulka::Subjekty ? QStringLiteral("SUBJEKTY") : QStringLiteral("PREVADZKY");
}

// Removes the temporary file unless it was handed over.
struct DocasnySubor {
    // Empty means nothing to remove. Exportuj clears it after the rename; until then a return or
    // an exception deletes the file.
    QString cesta;
    ~DocasnySubor() {
        if (!cesta.isEmpty()) platform::settings::removeTemporary(cesta);
    }
};

}  // namespace

// For establishments the text starts "CREATE TABLE PREVADZKY (PC INTEGER PRIMARY KEY, ICO
// VARCHAR(8), ". ExportSqlite adds the schema name by replacing "CREATE TABLE ", so that beginning
// must keep its exact spelling.
QString VytvorenieTabulky(Tabulka tabulka) {
    QStringList stlpce{QStringLiteral("PC INTEGER PRIMARY KEY")};
    const auto [zoznam, pocet] = Stlpce(tabulka);
    for (int i = 0; i < pocet; ++i)
        stlpce << QStringLiteral("%1 VARCHAR(%2)")
                      .arg(QLatin1String(zoznam[i].nazov))
                      .arg(zoznam[i].sirka);
    return QStringLiteral("CREATE TABLE ") + NazovTabulky(tabulka) + QStringLiteral(" (") +
           stlpce.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The CASE in ExportSqlite states the same rule in SQL, so the two must change together: "A" or
// "a", then "3", and everything else, Null included, counts as active.
QString SlovoStavu(const QVariant& stav) {
    const QString text = stav.isNull() ? QString() : stav.toString();
    if (text == QLatin1String("A") || text == QLatin1String("a"))
        return QStringLiteral("prevedený");
    if (text == QLatin1String("3")) return QStringLiteral("zrušený");
    return QStringLiteral("aktívny");
}

// An empty result means that no objection to the target was found; otherwise it is the message to
// show.
QString ChybaCiela(const QString& ciel, const platform::db::Connection&) {
    const QFileInfo info(ciel);
    // By the file's identity, never by opening it (that would drop the register's locks).
    if (platform::db::isOpenDatabaseFile(ciel))
        return QStringLiteral(
            "Zvolený súbor je databáza evidencie, ktorá je otvorená. Zvoľte iný súbor!");
    // The link test stands apart from exists(), which follows a link and is false for a broken
    // one. A path where nothing stands yet passes.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return QStringLiteral("Zvolený súbor nie je obyčajný súbor. Zvoľte iný súbor!");
    return QString();
}

namespace {

// This one name serves as the select list, the order and the range condition, so the positions in
// the id list and the batches agree.
QString IdZoznamu(Tabulka tabulka) {
    return tabulka == Tabulka::Subjekty ? QStringLiteral("PODN.IDPODN")
                                        : QStringLiteral("PREV.IDPREV");
}

zoznamy::DruhZoznamu Druh(Tabulka tabulka) {
    return tabulka == Tabulka::Subjekty ? zoznamy::DruhZoznamu::Subjekty
                                        : zoznamy::DruhZoznamu::Prevadzky;
}

// The names keep the order of the source columns in the select, because INSERT pairs names and
// values by position.
QString ZoznamStlpcov(Tabulka tabulka) {
    const auto [zoznam, pocet] = Stlpce(tabulka);
    QStringList nazvy;
    for (int i = 0; i < pocet; ++i) nazvy << QLatin1String(zoznam[i].nazov);
    return nazvy.join(QStringLiteral(", "));
}

// A new empty file beside the target, hidden, readable by its owner only and listed, so that
// a killed export leaves nothing that the next run does not remove.
QString NovyDocasnySubor(const QString& ciel) {
    QString chyba;
    const QString subor = platform::settings::createTemporaryBeside(ciel, &chyba);
    if (subor.isEmpty())
        throw platform::AppError(75,
                                 QStringLiteral("Súbor %1 sa nedá vytvoriť: %2")
                                     .arg(QDir::toNativeSeparators(ciel), chyba),
                                 QStringLiteral("Ozar"));
    return subor;
}

// An SQLite register: the engine copies the rows itself, one range of ids at a time, all on a
// connection of its own inside one transaction, so every batch reads the same snapshot while
// other workstations go on writing.
Vysledok ExportSqlite(const platform::db::Connection& zdroj, Tabulka tabulka,
                      const zoznamy::Filter& filter, const QString& subor,
                      const std::function<void(qint64)>& zaciatok,
                      const std::function<bool(qint64)>& priebeh, int intervalMs, int davka) {
    Vysledok vysledok;
    auto spojenie = platform::db::Connection::open(platform::db::Provider::SQLite, zdroj.path());
    spojenie->execute(QStringLiteral("ATTACH DATABASE ? AS ciel"), {subor});
    // One file to hand over: no write-ahead log beside it.
    spojenie->query(QStringLiteral("PRAGMA ciel.journal_mode=DELETE"));
    // Without the schema name the table would be created in the register itself, which is the main
    // database of this connection.
    spojenie->execute(VytvorenieTabulky(tabulka).replace(QStringLiteral("CREATE TABLE "),
                                                         QStringLiteral("CREATE TABLE ciel.")));
    platform::db::Transaction transakcia(*spojenie);

    const QString id = IdZoznamu(tabulka);
    const zoznamy::Dotaz idcka = zoznamy::DotazZoznamu(Druh(tabulka), id, filter, id);
    const platform::db::Rowset zoznam = spojenie->query(idcka.sql(), idcka.hodnoty);
    const qint64 n = zoznam.recordCount();
    if (n == 0) {
        vysledok.prazdny = true;
        return vysledok;
    }
    if (zaciatok) zaciatok(n);

    const auto [stlpce, pocet] = Stlpce(tabulka);
    QStringList vyber;
    for (int i = 0; i < pocet; ++i)
        vyber << (QLatin1String(stlpce[i].nazov) == QLatin1String("STAV")
                      ? QStringLiteral("CASE WHEN PODN.STAV IN ('A', 'a') THEN 'prevedený' "
                                       "WHEN PODN.STAV = '3' THEN 'zrušený' ELSE 'aktívny' END")
                      : QLatin1String(stlpce[i].zdroj));
    const QString vloz = QStringLiteral("INSERT INTO ciel.") + NazovTabulky(tabulka) +
                         QStringLiteral(" (") + ZoznamStlpcov(tabulka) + QStringLiteral(") SELECT");
    const QString rozsah = id + QStringLiteral(" BETWEEN ? AND ?");
    QElapsedTimer hodiny;
    hodiny.start();
    // Batches are cut by position in the id list, not by id arithmetic, so gaps between ids do not
    // matter. With n = 2500 and davka = 1000 they end at po = 1000, 2000 and 2500. davka must be
    // above 0, as the loop advances by it.
    for (qint64 od = 0; od < n; od += davka) {
        const qint64 po = std::min<qint64>(od + davka, n);
        zoznamy::Filter cast = filter;
        // The brackets keep an OR inside the filter from escaping the range. The filter's values
        // come first and the two limits last, in the order of the question marks.
        cast.sql = filter.jePrazdny() ? QLatin1Char(' ') + rozsah
                                      : QStringLiteral(" (") + filter.sql.trimmed() +
                                            QStringLiteral(") and ") + rozsah;
        // BETWEEN includes both ends, so the upper limit is the id at po - 1; the one at po opens
        // the next batch.
        cast.hodnoty << zoznam.value(static_cast<int>(od), 0)
                     << zoznam.value(static_cast<int>(po - 1), 0);
        const zoznamy::Dotaz dotaz =
            zoznamy::DotazZoznamu(Druh(tabulka), vyber.join(QStringLiteral(", ")), cast, id);
        // PC, the table's row id, numbers the rows in the order they are written.
        spojenie->execute(vloz + dotaz.telo, dotaz.hodnoty);
        vysledok.zapisane = po;
        if (priebeh && (po == n || hodiny.elapsed() >= intervalMs)) {
            hodiny.restart();
            // priebeh is called before po is compared, so the last batch is reported too; a
            // refusal there is no interruption, since nothing is left to write.
            if (!priebeh(vysledok.zapisane) && po < n) {
                vysledok.preruseny = true;
                break;
            }
        }
    }
    // Runs after a stop as well, which keeps the finished batches. It has to precede DETACH, which
    // SQLite refuses while the attached database is in a transaction.
    transakcia.commit();
    spojenie->execute(QStringLiteral("DETACH DATABASE ciel"));
    return vysledok;
}

// Any other register: the rows read whole, then written with one prepared insert.
Vysledok ExportRiadkami(platform::db::Connection& zdroj, Tabulka tabulka,
                        const zoznamy::Filter& filter, const QString& subor,
                        const std::function<void(qint64)>& zaciatok,
                        const std::function<bool(qint64)>& priebeh, int intervalMs) {
    const auto [zoznam, pocet] = Stlpce(tabulka);
    // The id leads the select for the order only: it sits in field 0 and is not written, so the
    // exported columns are fields 1 to pocet.
    QStringList vyber{IdZoznamu(tabulka)};
    for (int i = 0; i < pocet; ++i) vyber << QLatin1String(zoznam[i].zdroj);
    const zoznamy::Dotaz dotaz = zoznamy::DotazZoznamu(
        Druh(tabulka), vyber.join(QStringLiteral(", ")), filter, vyber.first());
    const platform::db::Rowset riadky = zdroj.query(dotaz.sql(), dotaz.hodnoty);

    Vysledok vysledok;
    if (riadky.isEmpty()) {
        vysledok.prazdny = true;
        return vysledok;
    }
    if (zaciatok) zaciatok(riadky.recordCount());

    auto ciela = platform::db::Connection::open(platform::db::Provider::SQLite, subor);
    ciela->query(QStringLiteral("PRAGMA journal_mode=DELETE"));
    ciela->execute(VytvorenieTabulky(tabulka));
    // One mark for PC and one per column: 14 for entities, 10 for establishments.
    QStringList znacky{QStringLiteral("?")};
    for (int i = 0; i < pocet; ++i) znacky << QStringLiteral("?");
    platform::db::Transaction transakcia(*ciela);
    platform::db::PreparedStatement vloz = ciela->prepare(
        QStringLiteral("INSERT INTO ") + NazovTabulky(tabulka) + QStringLiteral(" (PC, ") +
        ZoznamStlpcov(tabulka) + QStringLiteral(") VALUES (") + znacky.join(QStringLiteral(", ")) +
        QLatin1Char(')'));
    // The position counts the id as field 0. -1 never equals i, which starts at 1, so
    // establishment rows pass unchanged.
    const int stav = tabulka == Tabulka::Subjekty ? 8 : -1;  // the word, not the code
    QElapsedTimer hodiny;
    hodiny.start();
    QVariantList hodnoty;
    for (const auto& riadok : riadky.rows()) {
        hodnoty.clear();
        hodnoty << vysledok.zapisane + 1;
        for (int i = 1; i <= pocet; ++i) {
            const QVariant& v = riadok[i];
            hodnoty << (i == stav ? QVariant(SlovoStavu(v)) : v);
        }
        vloz.execute(hodnoty);
        ++vysledok.zapisane;
        if (priebeh && hodiny.elapsed() >= intervalMs) {
            hodiny.restart();
            if (!priebeh(vysledok.zapisane) && vysledok.zapisane < riadky.recordCount()) {
                vysledok.preruseny = true;
                break;
            }
        }
    }
    // The loop reports by elapsed time alone, so the final count is passed on here; the answer is
    // ignored because every row is written.
    if (priebeh && !vysledok.preruseny) priebeh(vysledok.zapisane);
    transakcia.commit();
    return vysledok;
}

}  // namespace

Vysledok Exportuj(platform::db::Connection& zdroj, Tabulka tabulka, const zoznamy::Filter& filter,
                  const QString& ciel, const std::function<void(qint64)>& zaciatok,
                  const std::function<bool(qint64)>& priebeh, int intervalMs, int davka) {
    odvodene::Doplnit(zdroj);
    DocasnySubor docasny;
    docasny.cesta = NovyDocasnySubor(ciel);
    const Vysledok vysledok =
        zdroj.provider() == platform::db::Provider::SQLite
            ? ExportSqlite(zdroj, tabulka, filter, docasny.cesta, zaciatok, priebeh, intervalMs,
                           davka)
            : ExportRiadkami(zdroj, tabulka, filter, docasny.cesta, zaciatok, priebeh, intervalMs);
    if (vysledok.prazdny) return vysledok;  // no file: the temporary one goes
    // The complete file takes the target's name in one step.
    if (!platform::settings::renameTemporary(docasny.cesta, ciel))
        throw platform::AppError(
            75, QStringLiteral("Súbor %1 sa nedá zapísať.").arg(QDir::toNativeSeparators(ciel)),
            QStringLiteral("Ozar"));
    docasny.cesta.clear();
    return vysledok;
}

}  // namespace exportdb
