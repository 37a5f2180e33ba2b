/*
 * Reads and writes the PREV rows behind the establishment window, together with the parent's name
 * and status and the list of decisions. Both saves read the parent's status with queryForUpdate
 * before they write, take a new own code where one is needed, build the statement from the column
 * list made by Stlpce, and then call odvodene::Zapis for the written row. Results the user must be
 * told about come back in Ulozenie::vysledok, so a caller has to check it before using the other
 * fields. Nothing here begins or commits a transaction: the parent's row and the chosen code rely
 * on the caller's.
 */
#include "editing/establishment/Prevadzka.h"

#include <QRegularExpression>
#include <QTime>

#include "core/catalogue/Odvodene.h"
#include "platform/db/Connection.h"

namespace prevadzka {

namespace {

using platform::db::Connection;

// Pairs by day: the times of day d (0 is Monday in the window) are at 2 * d and 2 * d + 1, so OD3
// at index 4 and DO3 at index 5 belong to Wednesday. The window lays out mebPCas by the same
// indexes, so the order must not change on one side alone.
const char* const kCasy[kPocetCasov] = {"OD1", "DO1", "OD2", "DO2", "OD3", "DO3", "OD4",
                                        "DO4", "OD5", "DO5", "OD6", "DO6", "OD7", "DO7"};

// The written columns with their values, in one order for INSERT and UPDATE.
void Stlpce(const Udaje& udaje, bool zrusena, bool vlastna, const QString& operator_,
            const QDate& dnes, QStringList& stlpce, QVariantList& hodnoty) {
    for (int i = 0; i < kPocetPoli; ++i) {
        const char* stlpec = StlpcePoli()[i];
        // Boxes 11 and 12 have no column here. Skipping name and value together keeps the two
        // lists the same length, which the placeholders depend on.
        if (!*stlpec) continue;
        stlpce << QLatin1String(stlpec);
        // A null string is replaced by an empty one, so a text column is not bound as Null.
        hodnoty << (udaje.polia[i].isNull() ? QStringLiteral("") : udaje.polia[i]);
    }
    stlpce << QStringLiteral("PREDMET") << QStringLiteral("DAT_ZMENY") << QStringLiteral("OPERATOR")
           << QStringLiteral("STAV") << QStringLiteral("VLASTNY");
    // These five values must stay in the order of the five names above. STAV is written as "3" or
    // "1", so a row loaded with "A" becomes "1" at its next save.
    hodnoty << (udaje.predmet.isNull() ? QStringLiteral("") : udaje.predmet) << dnes << operator_
            << (zrusena ? QStringLiteral("3") : QStringLiteral("1")) << vlastna;
    for (int i = 0; i < kPocetCasov; ++i) {
        stlpce << QLatin1String(kCasy[i]);
        // An empty time is passed on as a null value, which is how a time erased in the window is
        // erased in the row.
        hodnoty << udaje.casy[i];
    }
}

// The status of the entity, its row held until the transaction ends; nullopt when it is gone.
std::optional<bool> RodicZruseny(Connection& conn, qint32 idPodn) {
    const auto rs =
        conn.queryForUpdate(QStringLiteral("SELECT STAV FROM PODN WHERE IDPODN = ?"), {idPodn});
    if (rs.isEmpty()) return std::nullopt;
    // Stricter than StavZruseny: for an entity just "1" counts as active, while "A" and "a" count
    // as cancelled.
    return rs.value(0, 0).isNull() || rs.value(0, 0).toString() != QLatin1String("1");
}

}  // namespace

// The index is the box number used throughout the window. The empty strings at 11 and 12 hold
// those places so that VLASTNIK stays at 13; loops over the array must test for them.
const std::array<const char*, kPocetPoli>& StlpcePoli() {
    static const std::array<const char*, kPocetPoli> stlpce = {
        "NAZOV",      "ULICA",    "OBEC",    "PSC",     "TELEFON", "POZNAMKA",
        "LIST_VLAST", "ZL",       "KL",      "ZDR_UST", "MF",      "",
        "",           "VLASTNIK", "VLULICA", "VLOBEC",  "VLPSC",   "POZNCAS"};
    return stlpce;
}

// Parallel to StlpcePoli: entry 3 is the 5 characters of PSC, entry 5 the 255 of POZNAMKA. A box
// added or moved there has to be added or moved here too.
const std::array<int, kPocetPoli>& DlzkyPoli() {
    static const std::array<int, kPocetPoli> dlzky = {50, 25, 30, 5,  45, 255, 40, 40, 40,
                                                      40, 40, 0,  30, 85, 25,  30, 5,  100};
    return dlzky;
}

bool VelkePismenoPola(int pole) {
    return pole == 1 || pole == 2 || pole == 13 || pole == 14 || pole == 15;
}

// A partly filled mask such as "1_:30" fails because the underscore is not a digit. "23:59"
// passes; "24:00" matches the pattern but fails the hour limit.
bool KontrolaCasu(const QString& text) {
    if (text == QLatin1String("__:__")) return true;
    static const QRegularExpression vzor(QStringLiteral("^([0-9]{2}):([0-9]{2})$"));
    const auto zhoda = vzor.match(text);
    return zhoda.hasMatch() && zhoda.captured(1).toInt() < 24 && zhoda.captured(2).toInt() < 60;
}

// A missing status and any unknown value count as cancelled, so a new status code must be added
// here before such rows show as active.
bool StavZruseny(const QVariant& stav) {
    if (stav.isNull()) return true;
    const QString s = stav.toString();
    return !(s == QLatin1String("1") || s == QLatin1String("A") || s == QLatin1String("a"));
}

// The same status rule as RodicZruseny but a plain query, without holding the row. The status may
// change while the window is open, which is why the saves read it again.
std::optional<Rodic> NacitajRodica(Connection& conn, qint32 idPodn) {
    const auto rs =
        conn.query(QStringLiteral("SELECT FIRMA, STAV FROM PODN WHERE IDPODN = ?"), {idPodn});
    if (rs.isEmpty()) return std::nullopt;
    Rodic r;
    r.firma = rs.text(0, QStringLiteral("FIRMA"));
    const QVariant stav = rs.value(0, QStringLiteral("STAV"));
    r.zruseny = stav.isNull() || stav.toString() != QLatin1String("1");
    return r;
}

// The column list comes from the same arrays that Stlpce writes from, so a column added to
// StlpcePoli is both read and saved. Places 11 and 12 of polia stay null; their contents travel in
// datumZmeny and operator_.
std::optional<Riadok> Nacitaj(Connection& conn, qint32 idPrev) {
    QStringList stlpce;
    for (const char* s : StlpcePoli())
        if (*s) stlpce << QLatin1String(s);
    for (const char* s : kCasy) stlpce << QLatin1String(s);
    stlpce << QStringLiteral("KOD_PREV") << QStringLiteral("PREDMET") << QStringLiteral("OPERATOR")
           << QStringLiteral("DAT_ZMENY") << QStringLiteral("STAV") << QStringLiteral("VLASTNY");
    const auto rs = conn.query(QStringLiteral("SELECT ") + stlpce.join(QStringLiteral(", ")) +
                                   QStringLiteral(" FROM PREV WHERE IDPREV = ?"),
                               {idPrev});
    if (rs.isEmpty()) return std::nullopt;
    Riadok r;
    for (int i = 0; i < kPocetPoli; ++i)
        if (*StlpcePoli()[i]) r.udaje.polia[i] = rs.text(0, QLatin1String(StlpcePoli()[i]));
    for (int i = 0; i < kPocetCasov; ++i) r.udaje.casy[i] = rs.value(0, QLatin1String(kCasy[i]));
    r.udaje.predmet = rs.text(0, QStringLiteral("PREDMET"));
    r.kod = rs.text(0, QStringLiteral("KOD_PREV"));
    r.stav = rs.value(0, QStringLiteral("STAV"));
    r.udaje.zrusena = StavZruseny(r.stav);
    r.vlastna = rs.value(0, QStringLiteral("VLASTNY")).toBool();
    r.datumZmeny = rs.value(0, QStringLiteral("DAT_ZMENY"));
    r.operator_ = rs.text(0, QStringLiteral("OPERATOR"));
    return r;
}

// The LEFT JOIN keeps a decision whose kind is not in CISELNIK, and the order by IDROZH gives the
// list a fixed order. REG_ROK 2004 and REG_CISLO 15 are shown as "2004/15".
std::vector<Rozhodnutie> Rozhodnutia(Connection& conn, qint32 idPrev) {
    const auto rs = conn.query(
        QStringLiteral(
            "SELECT ROZH.IDROZH AS IDR, ROZH.REG_ROK, ROZH.REG_CISLO, CISELNIK.TEXT AS RO, "
            "ROZH.DAT_ZIAD AS RDZ, ROZH.DAT_ROZH AS RDR FROM ROZH LEFT JOIN CISELNIK "
            "ON CISELNIK.KOD = ROZH.DRUH_ROZH WHERE ROZH.IDPREV = ? ORDER BY ROZH.IDROZH"),
        {idPrev});
    std::vector<Rozhodnutie> riadky;
    for (int r = 0; r < rs.recordCount(); ++r) {
        Rozhodnutie z;
        z.id = rs.value(r, QStringLiteral("IDR")).toInt();
        z.cislo =
            rs.text(r, QStringLiteral("REG_ROK")) + u'/' + rs.text(r, QStringLiteral("REG_CISLO"));
        z.druh = rs.text(r, QStringLiteral("RO"));
        z.datumZiadosti = rs.value(r, QStringLiteral("RDZ"));
        z.datumRozhodnutia = rs.value(r, QStringLiteral("RDR"));
        riadky.push_back(std::move(z));
    }
    return riadky;
}

std::optional<QString> DalsiKodB(Connection& conn) {
    // Only a letter and six digits decides. Such codes sort by their number under any collation,
    // so the highest one is the first well-formed code read down the index from "B999999" (and
    // from "b999999"): a save reads a few rows, never every own code.
    static const QRegularExpression vzor(QStringLiteral("^[Bb][0-9]{6}$"));
    constexpr int kDavka = 20;
    int najvyssie = 0;
    // Both cases are searched because a collation may keep "B" and "b" apart. Where it does not,
    // the same rows are read twice, which cannot change the maximum.
    for (const QString& pismeno : {QStringLiteral("B"), QStringLiteral("b")}) {
        for (int posun = 0;; posun += kDavka) {
            const auto rs = conn.query(
                QStringLiteral("SELECT KOD_PREV FROM PREV WHERE KOD_PREV >= ? AND KOD_PREV <= ? "
                               "ORDER BY KOD_PREV DESC LIMIT ? OFFSET ?"),
                {pismeno + QStringLiteral("000000"), pismeno + QStringLiteral("999999"), kDavka,
                 posun});
            bool najdeny = false;
            for (int r = 0; r < rs.recordCount() && !najdeny; ++r) {
                const QString kod = rs.text(r, QStringLiteral("KOD_PREV"));
                if (vzor.match(kod).hasMatch()) {
                    najvyssie = qMax(najvyssie, kod.mid(1).toInt());
                    najdeny = true;
                }
            }
            // A code such as "B9" sorts inside the range but does not match the pattern. If a full
            // batch of 20 holds nothing else, the next 20 are read; a shorter batch means the
            // range is exhausted.
            if (najdeny || rs.recordCount() < kDavka) break;
        }
    }
    if (najvyssie >= 999999) return std::nullopt;
    // Zero-padded to six digits: 41 gives "B000042", and with no code found 0 gives "B000001".
    // After 999999 the number would need a seventh digit, hence the test above.
    return QStringLiteral("B%1").arg(najvyssie + 1, 6, 10, QLatin1Char('0'));
}

Ulozenie Vloz(Connection& conn, qint32 idPodn, const Udaje& udaje, const QString& operator_,
              const QDate& dnes) {
    Ulozenie u;
    // The parent comes first, so a missing entity ends the save before a code is looked up or a
    // row is written.
    const auto rodicZruseny = RodicZruseny(conn, idPodn);
    if (!rodicZruseny) {
        u.vysledok = Vysledok::RodicOdstraneny;
        return u;
    }
    const auto kod = DalsiKodB(conn);
    if (!kod) {
        u.vysledok = Vysledok::KodyVycerpane;
        return u;
    }
    u.kod = *kod;
    u.zrusena = udaje.zrusena || *rodicZruseny;
    // These two names and their two values are placed first in both lists; Stlpce then appends to
    // both, and one placeholder is made per name.
    QStringList stlpce{QStringLiteral("IDPODN"), QStringLiteral("KOD_PREV")};
    QVariantList hodnoty{idPodn, u.kod};
    Stlpce(udaje, u.zrusena, true, operator_, dnes, stlpce, hodnoty);
    QStringList otazniky;
    for (int i = 0; i < stlpce.size(); ++i) otazniky << QStringLiteral("?");
    u.id = static_cast<qint32>(
        conn.insert(QStringLiteral("INSERT INTO PREV (") + stlpce.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + otazniky.join(QStringLiteral(", ")) + u')',
                    hodnoty, QStringLiteral("IDPREV")));
    odvodene::Zapis(conn, odvodene::Tabulka::PREV, u.id);
    return u;
}

Ulozenie Uloz(Connection& conn, qint32 idPrev, const Udaje& udaje, bool vlastna, bool prekoduj,
              const QString& operator_, const QDate& dnes) {
    Ulozenie u;
    u.id = idPrev;
    const auto rs =
        conn.query(QStringLiteral("SELECT IDPODN FROM PREV WHERE IDPREV = ?"), {idPrev});
    if (rs.isEmpty()) {
        u.vysledok = Vysledok::ZaznamOdstraneny;
        return u;
    }
    // An entity cancelled meanwhile on another workstation cancels this establishment too.
    const auto rodicZruseny = RodicZruseny(conn, rs.value(0, 0).toInt());
    // A missing parent row does not block an edit: the establishment then keeps the status from
    // the box.
    u.zrusena = udaje.zrusena || rodicZruseny.value_or(false);
    QStringList stlpce;
    QVariantList hodnoty;
    if (prekoduj) {
        const auto kod = DalsiKodB(conn);
        if (!kod) {
            u.vysledok = Vysledok::KodyVycerpane;
            return u;
        }
        u.kod = *kod;
        // Overrides the caller's argument, and has to come before Stlpce, which writes VLASTNY
        // from it.
        vlastna = true;
        stlpce << QStringLiteral("KOD_PREV");
        hodnoty << u.kod;
    }
    Stlpce(udaje, u.zrusena, vlastna, operator_, dnes, stlpce, hodnoty);
    // Must be the last value, because it fills the placeholder of the WHERE clause.
    hodnoty << idPrev;
    // The separator carries the placeholders: columns A and B give "A = ?, B = ? WHERE IDPREV =
    // ?". A count other than one is reported as a removed row, and odvodene::Zapis is then not
    // called.
    if (conn.execute(QStringLiteral("UPDATE PREV SET ") + stlpce.join(QStringLiteral(" = ?, ")) +
                         QStringLiteral(" = ? WHERE IDPREV = ?"),
                     hodnoty) != 1)
        u.vysledok = Vysledok::ZaznamOdstraneny;
    else
        odvodene::Zapis(conn, odvodene::Tabulka::PREV, idPrev);
    return u;
}

bool OdstranRozhodnutie(Connection& conn, qint32 idRozh) {
    return conn.execute(QStringLiteral("DELETE FROM ROZH WHERE IDROZH = ?"), {idRozh}) > 0;
}

}  // namespace prevadzka
