/*
 * Reads and writes entities in PODN and their establishments in PREV. The twelve text boxes travel
 * as an array whose index is at once box number, position in StlpcePoli and parameter position, so
 * the SQL lists and the values stay aligned. Status is reduced to a cancelled flag on the way in
 * and written back as "1" or "3". After a successful write the odvodene functions are called for
 * the same row and connection, which keeps them in the same transaction.
 */
#include "editing/entity/Podnik.h"

#include "core/catalogue/Odvodene.h"
#include "editing/protocol/Rodic.h"
#include "platform/db/Connection.h"

namespace podnik {

namespace {

// Writes only two codes, fewer than StavZruseny accepts: an entity loaded with "A" counts as not
// cancelled and is stored as "1" at its next save.
QString Stav(bool zruseny) {
    return zruseny ? QStringLiteral("3") : QStringLiteral("1");
}

// Gives the values in StlpcePoli order; the callers append the remaining parameters in the order
// their statement names them.
QVariantList Hodnoty(const std::array<QString, kPocetPoli>& polia) {
    QVariantList hodnoty;
    // An empty box writes an empty text, never Null.
    for (const QString& text : polia) hodnoty << (text.isNull() ? QStringLiteral("") : text);
    return hodnoty;
}

// The names are joined into the SQL text, which works because they come from the constant table
// and never from input.
QString ZoznamStlpcov() {
    QStringList stlpce;
    for (const char* stlpec : StlpcePoli()) stlpce << QLatin1String(stlpec);
    return stlpce.join(QStringLiteral(", "));
}

}  // namespace

// The order is a contract: DlzkyPoli, VelkePismenoPola and the window's box numbers use the same
// indexes. Moving a column here without them would put a text into the wrong column or under the
// wrong length.
const std::array<const char*, kPocetPoli>& StlpcePoli() {
    static const std::array<const char*, kPocetPoli> stlpce = {"ICO",   "FIRMA", "TITUL", "FULICA",
                                                               "FOBEC", "PSC",   "MENO",  "TELEFON",
                                                               "POZN",  "PRIEZ", "ULICA", "OBEC"};
    return stlpce;
}

// Indexed like StlpcePoli: entry 1 allows 144 characters for FIRMA, entry 8 allows 255 for POZN.
const std::array<int, kPocetPoli>& DlzkyPoli() {
    static const std::array<int, kPocetPoli> dlzky = {8,  144, 10,  25, 30, 5,
                                                      36, 45,  255, 36, 25, 30};
    return dlzky;
}

// The cases are TITUL, FULICA, FOBEC, MENO, PRIEZ, ULICA and OBEC. FIRMA and POZN are left as
// typed.
bool VelkePismenoPola(int pole) {
    switch (pole) {
        case 2:
        case 3:
        case 4:
        case 6:
        case 9:
        case 10:
        case 11:
            return true;
        default:
            return false;
    }
}

bool StavZruseny(const QVariant& stav) {
    if (stav.isNull()) return true;
    const QString s = stav.toString();
    return !(s == QLatin1String("1") || s == QLatin1String("A") || s == QLatin1String("a"));
}

std::optional<Podnik> Nacitaj(platform::db::Connection& conn, qint32 id) {
    const auto rs = conn.query(
        QStringLiteral(
            "SELECT ICO, FIRMA, FULICA, FOBEC, PSC, TELEFON, STAV, POZN, VLASTNY, PRIEZ, "
            "MENO, TITUL, OBEC, ULICA FROM PODN WHERE IDPODN = ?"),
        {id});
    if (rs.isEmpty()) return std::nullopt;
    Podnik p;
    // Columns are fetched by name, so the different order in the SELECT does not matter, but every
    // name in StlpcePoli must appear there.
    for (int i = 0; i < kPocetPoli; ++i) p.polia[i] = rs.text(0, QLatin1String(StlpcePoli()[i]));
    p.stav = rs.value(0, QStringLiteral("STAV"));
    p.vlastny = rs.value(0, QStringLiteral("VLASTNY")).toBool();
    return p;
}

qint32 Vloz(platform::db::Connection& conn, const std::array<QString, kPocetPoli>& polia,
            bool zruseny) {
    QVariantList hodnoty = Hodnoty(polia);
    // The twelve boxes plus STAV and VLASTNY make the fourteen placeholders below. A new entity is
    // marked as own.
    hodnoty << Stav(zruseny) << true;
    const auto id = static_cast<qint32>(
        conn.insert(QStringLiteral("INSERT INTO PODN (") + ZoznamStlpcov() +
                        QStringLiteral(", STAV, VLASTNY) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?)"),
                    hodnoty, QStringLiteral("IDPODN")));
    odvodene::Zapis(conn, odvodene::Tabulka::PODN, id);
    return id;
}

bool Uloz(platform::db::Connection& conn, qint32 id, const std::array<QString, kPocetPoli>& polia,
          bool zruseny, bool vlastny) {
    // Cancelling spreads to the establishments, but the reverse does not: saving with zruseny
    // false leaves their STAV alone.
    if (zruseny) conn.execute(QStringLiteral("UPDATE PREV SET STAV = '3' WHERE IDPODN = ?"), {id});
    QStringList priradenia;
    for (const char* stlpec : StlpcePoli())
        priradenia << QLatin1String(stlpec) + QStringLiteral(" = ?");
    QVariantList hodnoty = Hodnoty(polia);
    // The id comes last because its placeholder stands in the WHERE clause, after all the
    // assignments.
    hodnoty << Stav(zruseny) << vlastny << id;
    // The count of changed rows doubles as the test of existence: anything but 1 is reported as
    // false, and the odvodene call is skipped.
    const bool ulozeny =
        conn.execute(QStringLiteral("UPDATE PODN SET ") + priradenia.join(QStringLiteral(", ")) +
                         QStringLiteral(", STAV = ?, VLASTNY = ? WHERE IDPODN = ?"),
                     hodnoty) == 1;
    if (ulozeny) odvodene::Zapis(conn, odvodene::Tabulka::PODN, id);
    return ulozeny;
}

// IDPREV as the second key keeps establishments on the same street in a fixed order between
// reloads.
std::vector<Prevadzka> Prevadzky(platform::db::Connection& conn, qint32 idPodn) {
    const auto rs =
        conn.query(QStringLiteral("SELECT NAZOV, ULICA, OBEC, STAV, VLASTNY, IDPREV FROM PREV "
                                  "WHERE IDPODN = ? ORDER BY PREV.ULICA COLLATE SK, IDPREV"),
                   {idPodn});
    std::vector<Prevadzka> riadky;
    riadky.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r) {
        Prevadzka p;
        p.id = rs.value(r, QStringLiteral("IDPREV")).toInt();
        p.nazov = rs.text(r, QStringLiteral("NAZOV"));
        p.ulica = rs.text(r, QStringLiteral("ULICA"));
        p.obec = rs.text(r, QStringLiteral("OBEC"));
        p.stav = rs.value(r, QStringLiteral("STAV"));
        p.vlastna = rs.value(r, QStringLiteral("VLASTNY")).toBool();
        riadky.push_back(std::move(p));
    }
    return riadky;
}

Odstranenie OdstranPrevadzku(platform::db::Connection& conn, qint32 idPrev) {
    platform::db::Transaction transakcia(conn);
    // The row lock makes a decision being saved for this establishment finish first.
    if (!editing::ZamkniRodica(conn, QStringLiteral("PREV"), QStringLiteral("IDPREV"), idPrev))
        return Odstranenie::Neexistuje;
    // The row is known to exist and is locked, so a count of 0 can only come from the NOT EXISTS
    // condition. That is why the end of the method answers MaRozhodnutia without another query.
    const int zmazane =
        conn.execute(QStringLiteral("DELETE FROM PREV WHERE IDPREV = ? AND NOT EXISTS "
                                    "(SELECT 1 FROM ROZH WHERE ROZH.IDPREV = ?)"),
                     {idPrev, idPrev});
    if (zmazane > 0) {
        // Must run before the commit, so that the row and what odvodene keeps for it disappear
        // together.
        odvodene::Zmaz(conn, odvodene::Tabulka::PREV, idPrev);
        transakcia.commit();
        return Odstranenie::Odstranena;
    }
    return Odstranenie::MaRozhodnutia;
}

}  // namespace podnik
