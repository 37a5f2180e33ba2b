/*
 * Turns the texts of the decision boxes into a ROZH row and back, on a connection and transaction
 * that the caller owns. Vloz and Uloz share one list of columns and values from Stlpce, so a
 * column added there reaches both the INSERT and the UPDATE. Neither of them calls PrvaChyba: the
 * caller must do it first, because an unreadable date is stored as Null without a message. Missing
 * rows come back as nullopt or as a Vysledok; database errors are not caught here.
 */
#include "editing/decision/Rozhodnutie.h"

#include <cmath>

#include "core/lists/Masky.h"
#include "editing/protocol/Rodic.h"
#include "platform/db/Connection.h"

namespace rozhodnutie {

namespace {

using platform::db::Connection;

// Indexed by the enum Datum, so the order here must be that of the enum: Stlpce writes and Nacitaj
// reads through the same index, and the messages in PrvaChyba follow it too.
const char* const kDatumy[kPocetDatumov] = {"DAT_ZIAD", "DAT_ROZH", "DAT_PLATN", "DAT_ZAPSPR",
                                            "DAT_ZAPMST"};

QVariant Datum(const QString& text) {
    const QDate datum = DatumZTextu(text);
    return datum.isValid() ? QVariant(datum) : QVariant();
}

QVariant Poplatok(const QString& text) {
    const auto hodnota = PoplatokZTextu(text);
    return hodnota ? QVariant(*hodnota) : QVariant();
}

// A null QString becomes an empty one, so a text column is handed an empty text and not a null.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// Appends to both lists without clearing them, name and value in step. Vloz relies on this to put
// IDPREV in front, Uloz to add the row's id behind the 14 values.
void Stlpce(const Udaje& u, const QString& operator_, const QDate& dnes, QStringList& stlpce,
            QVariantList& hodnoty) {
    stlpce << QStringLiteral("DRUH_ROZH") << QStringLiteral("REG_ROK")
           << QStringLiteral("REG_CISLO") << QStringLiteral("PRERUSENIE")
           << QStringLiteral("OPERATOR") << QStringLiteral("DAT_ZMENY") << QStringLiteral("DOVOD");
    hodnoty << Text(u.druh) << Text(u.rok) << Text(u.cislo) << Text(u.prerusenie) << operator_
            << dnes << Text(u.dovod);
    for (int i = 0; i < kPocetDatumov; ++i) {
        stlpce << QLatin1String(kDatumy[i]);
        hodnoty << Datum(u.datumy[i]);
    }
    stlpce << QStringLiteral("POPLSPR") << QStringLiteral("POPLMST");
    hodnoty << Poplatok(u.poplatokS) << Poplatok(u.poplatokM);
}

// The kind still exists, held until the transaction ends (a kind deleted or renamed at the same
// moment waits for this save, and then finds the decision).
bool DruhExistuje(Connection& conn, const QString& kod) {
    return !conn.queryForUpdate(QStringLiteral("SELECT KOD FROM CISELNIK WHERE KOD = ?"), {kod})
                .isEmpty();
}

}  // namespace

std::vector<Druh> NacitajDruhy(Connection& conn) {
    const auto rs =
        conn.query(QStringLiteral("SELECT KOD, TEXT FROM CISELNIK ORDER BY TEXT COLLATE SK, KOD"));
    std::vector<Druh> druhy;
    for (int r = 0; r < rs.recordCount(); ++r)
        druhy.push_back({rs.text(r, QStringLiteral("KOD")), rs.text(r, QStringLiteral("TEXT")),
                         !rs.isNull(r, QStringLiteral("KOD"))});
    return druhy;
}

QString PrvaChyba(const Udaje& u) {
    if (u.druh.isEmpty()) return QStringLiteral("Zadajte druh rozhodnutia!");
    static const char* const spravy[kPocetDatumov] = {
        "Nesprávne zadaný dátum žiadosti!", "Nesprávne zadaný dátum rozhodnutia!",
        "Nesprávne zadaný dátum platnosti!",
        "Nesprávne zadaný dátum zaplatenia správneho poplatku!",
        "Nesprávne zadaný dátum zaplatenia miestneho poplatku!"};
    std::array<QDate, kPocetDatumov> d;
    for (int i = 0; i < kPocetDatumov; ++i) {
        // An empty mask leaves d[i] invalid, which pred below takes as a date not given; anything
        // else must read as a date.
        if (u.datumy[i] == kPrazdnyDatum) continue;
        d[i] = DatumZTextu(u.datumy[i]);
        if (!d[i].isValid()) return QString::fromUtf8(spravy[i]);
    }
    const auto pred = [&](int neskorsi, int skorsi) {
        return d[neskorsi].isValid() && d[skorsi].isValid() && d[neskorsi] < d[skorsi];
    };
    if (pred(Rozhodnutie, Ziadost))
        return QStringLiteral("Dátum žiadosti nemôže byť väčší ako dátum rozhodnutia!");
    if (pred(Platnost, Rozhodnutie))
        return QStringLiteral("Dátum rozhodnnutia nemôže byť väčší ako dátum platnosti!");
    // Follows from the two checks above when all three dates are given; it decides when the
    // decision date is missing, as with an application of 10 May and validity from 1 May.
    if (pred(Platnost, Ziadost))
        return QStringLiteral("Dátum žiadosti nemôže byť väčší ako dátum platnosti!");
    return {};
}

std::optional<double> PoplatokZTextu(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double hodnota = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(hodnota)) return std::nullopt;
    return hodnota;
}

QString PoplatokDoTextu(double hodnota, const QLocale& locale) {
    QLocale bezSkupin = locale;
    bezSkupin.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return bezSkupin.toString(hodnota, 'g', QLocale::FloatingPointShortest);
}

QString VycistiPoplatok(const QString& text, const QLocale& locale) {
    const auto hodnota = PoplatokZTextu(text, locale);
    return hodnota ? PoplatokDoTextu(*hodnota, locale) : QString();
}

// The dates come back only as raw values in r.datumy; r.udaje.datumy stays empty, so this udaje
// cannot be handed to Uloz as it is without losing the five dates.
std::optional<Riadok> Nacitaj(Connection& conn, qint32 idRozh) {
    const auto rs = conn.query(
        QStringLiteral("SELECT DRUH_ROZH, REG_ROK, REG_CISLO, PRERUSENIE, OPERATOR, POPLMST, "
                       "POPLSPR, DOVOD, DAT_ZMENY, DAT_ZIAD, DAT_ROZH, DAT_PLATN, DAT_ZAPSPR, "
                       "DAT_ZAPMST FROM ROZH WHERE IDROZH = ?"),
        {idRozh});
    if (rs.isEmpty()) return std::nullopt;
    Riadok r;
    r.udaje.druh = rs.text(0, QStringLiteral("DRUH_ROZH"));
    r.udaje.rok = rs.text(0, QStringLiteral("REG_ROK"));
    r.udaje.cislo = rs.text(0, QStringLiteral("REG_CISLO"));
    r.udaje.prerusenie = rs.text(0, QStringLiteral("PRERUSENIE"));
    r.udaje.dovod = rs.text(0, QStringLiteral("DOVOD"));
    r.operator_ = rs.text(0, QStringLiteral("OPERATOR"));
    r.datumZmeny = rs.value(0, QStringLiteral("DAT_ZMENY"));
    r.poplatokS = rs.value(0, QStringLiteral("POPLSPR"));
    r.poplatokM = rs.value(0, QStringLiteral("POPLMST"));
    // A Null fee gives an empty box and a stored 0 gives "0", so the two stay apart.
    const auto poplatok = [](const QVariant& v) {
        return v.isNull() ? QString() : PoplatokDoTextu(v.toDouble());
    };
    r.udaje.poplatokS = poplatok(r.poplatokS);
    r.udaje.poplatokM = poplatok(r.poplatokM);
    for (int i = 0; i < kPocetDatumov; ++i) r.datumy[i] = rs.value(0, QLatin1String(kDatumy[i]));
    return r;
}

std::optional<QString> Firma(Connection& conn, qint32 idPodn) {
    const auto rs = conn.query(QStringLiteral("SELECT FIRMA FROM PODN WHERE IDPODN = ?"), {idPodn});
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(0, QStringLiteral("FIRMA"));
}

std::optional<QString> AdresaPrevadzky(Connection& conn, qint32 idPrev) {
    const auto rs =
        conn.query(QStringLiteral("SELECT ULICA, OBEC, PSC FROM PREV WHERE IDPREV = ?"), {idPrev});
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(0, QStringLiteral("ULICA")) + u' ' + rs.text(0, QStringLiteral("OBEC")) + u' ' +
           rs.text(0, QStringLiteral("PSC"));
}

Ulozenie Vloz(Connection& conn, qint32 idPrev, const Udaje& udaje, const QString& operator_,
              const QDate& dnes) {
    Ulozenie u;
    // The parent and the kind are both held before anything is written, so an early return leaves
    // ROZH unchanged.
    if (!editing::ZamkniRodica(conn, QStringLiteral("PREV"), QStringLiteral("IDPREV"), idPrev)) {
        u.vysledok = Vysledok::RodicOdstraneny;
        return u;
    }
    if (!DruhExistuje(conn, udaje.druh)) {
        u.vysledok = Vysledok::DruhOdstraneny;
        return u;
    }
    QStringList stlpce{QStringLiteral("IDPREV")};
    QVariantList hodnoty{idPrev};
    Stlpce(udaje, operator_, dnes, stlpce, hodnoty);
    QStringList otazniky;
    // One placeholder for each collected column, 15 with IDPREV, so the SQL follows Stlpce by
    // itself.
    for (int i = 0; i < stlpce.size(); ++i) otazniky << QStringLiteral("?");
    u.id = static_cast<qint32>(
        conn.insert(QStringLiteral("INSERT INTO ROZH (") + stlpce.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + otazniky.join(QStringLiteral(", ")) + u')',
                    hodnoty, QStringLiteral("IDROZH")));
    return u;
}

Ulozenie Uloz(Connection& conn, qint32 idRozh, const Udaje& udaje, const QString& operator_,
              const QDate& dnes) {
    Ulozenie u;
    u.id = idRozh;
    if (!DruhExistuje(conn, udaje.druh)) {
        u.vysledok = Vysledok::DruhOdstraneny;
        return u;
    }
    QStringList stlpce;
    QVariantList hodnoty;
    Stlpce(udaje, operator_, dnes, stlpce, hodnoty);
    // The id must come last: the WHERE placeholder is the 15th, after the 14 of the SET part.
    hodnoty << idRozh;
    // The join puts " = ?, " between the names and the closing literal completes the last one:
    // "DRUH_ROZH = ?, ... POPLMST = ? WHERE IDROZH = ?". No row hit means that the decision is
    // gone.
    if (conn.execute(QStringLiteral("UPDATE ROZH SET ") + stlpce.join(QStringLiteral(" = ?, ")) +
                         QStringLiteral(" = ? WHERE IDROZH = ?"),
                     hodnoty) != 1)
        u.vysledok = Vysledok::ZaznamOdstraneny;
    return u;
}

}  // namespace rozhodnutie
