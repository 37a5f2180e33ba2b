/*
 * Fills the register through the caller's connection and returns the generated ids under short
 * keys, so a test can address a row without knowing its number. Rows go in from parent to child:
 * the ids of PODN feed the PREV rows, and the ids of PREV feed the ROZH rows, both through the
 * maps of the result. One transaction spans all inserts and is committed just before the return.
 */
#pragma once

// A small register for the list tests: entities with duplicate names and addresses, Slovak
// names, every kind of state, an entity with three establishments on one street, one without
// establishments, an orphan establishment and decisions of kinds "1" and "10".
#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/db/Connection.h"

namespace testing_support {

// Decisions have no map here, so a test has to find them through their establishment's id.
struct Register {
    QMap<QString, qint64> podn;  // by a short key
    QMap<QString, qint64> prev;
};

inline Register NaplnRegister(platform::db::Connection& c) {
    Register r;
    const QVariant null;
    platform::db::Transaction t(c);
    // Only the columns that vary are parameters; the rest are the same for each entity, so a
    // search on them cannot tell entities apart. A key used twice would keep both rows but only
    // the later id.
    const auto podn = [&](const QString& kluc, const QString& firma, const QVariant& ico,
                          const QVariant& fobec, const QVariant& fulica, const QVariant& stav,
                          const QVariant& vlastny) {
        r.podn[kluc] = c.insert(
            QStringLiteral("INSERT INTO PODN (FIRMA, ICO, FOBEC, FULICA, STAV, VLASTNY, PSC, "
                           "TELEFON, TITUL, MENO, PRIEZ, OBEC, ULICA, POZN) "
                           "VALUES (?, ?, ?, ?, ?, ?, '92701', '031/1', 'Ing.', 'Ján', 'Kováč', "
                           "'Trnava', 'Dlhá', 'pozn.')"),
            {firma, ico, fobec, fulica, stav, vlastny}, QStringLiteral("IDPODN"));
    };
    podn("sala1", QStringLiteral("Šaľa s.r.o."), "11111111", QStringLiteral("Šaľa"),
         QStringLiteral("Hlavná 1"), "1", true);
    podn("sala2", QStringLiteral("SALA a.s."), "22222222", QStringLiteral("SALA"),
         QStringLiteral("Nová 2"), "3", false);
    podn("sala3", QStringLiteral("sala spol."), "33333333", QStringLiteral("sala"), null, "A",
         true);
    // Together with the next three rows this tells sort orders apart: Slovak order gives Cyril,
    // Čierna, Hrad, Chata (CH follows H), while plain code point order gives Chata, Cyril, Hrad,
    // Čierna.
    podn("cierna", QStringLiteral("Čierna"), null, QStringLiteral("Čierna Voda"), null, "a", false);
    podn("cyril", QStringLiteral("Cyril"), null, QStringLiteral("Nitra"), null, "2", false);
    podn("chata", QStringLiteral("Chata"), null, QStringLiteral("Nitra"), null, "", true);
    podn("hrad", QStringLiteral("Hrad"), null, QStringLiteral("Nitra"), null, null, null);
    podn("dvoj1", QStringLiteral("Dvojník"), "44444444", QStringLiteral("Nitra"),
         QStringLiteral("Hlavná 1"), "1", false);
    // Equal to dvoj1 in every inserted column, so only IDPODN separates the two; the establishment
    // p6 belongs to dvoj1 alone.
    podn("dvoj2", QStringLiteral("Dvojník"), "44444444", QStringLiteral("Nitra"),
         QStringLiteral("Hlavná 1"), "1", false);
    podn("troj", QStringLiteral("Trojka"), null, QStringLiteral("Nitra"), null, "1", true);
    podn("bez", QStringLiteral("Bez prevádzok"), null, QStringLiteral("Nitra"), null, "1", false);
    podn("nova", QStringLiteral("Nová doba"), null, QStringLiteral("Nitra"), null, "1", false);
    // With case and accents ignored, "nova" begins "Nová doba" but sits inside "Kanova", which
    // separates a prefix match from a substring match.
    podn("kanova", QStringLiteral("Kanova"), null, QStringLiteral("Nitra"), null, "1", false);

    // Takes the entity's id, not its key, so that a row can also point at an id no entity has.
    // QMap's operator[] yields 0 for an unknown key, so a mistyped one raises no error at the
    // lookup.
    const auto prev = [&](const QString& kluc, const QVariant& idpodn, const QString& kod,
                          const QString& ulica, const QVariant& obec, const QVariant& nazov,
                          const QVariant& stav, const QVariant& vlastny, const QVariant& predmet) {
        r.prev[kluc] = c.insert(
            QStringLiteral("INSERT INTO PREV (IDPODN, KOD_PREV, ULICA, OBEC, PSC, NAZOV, STAV, "
                           "VLASTNY, PREDMET, OD1, DO1, VLASTNIK, ZL, POZNCAS) "
                           "VALUES (?, ?, ?, ?, NULL, ?, ?, ?, ?, '08:00:00', '16:30:00', "
                           "'Obec', 'ZL-1', 'cez leto')"),
            {idpodn, kod, ulica, obec, nazov, stav, vlastny, predmet}, QStringLiteral("IDPREV"));
    };
    prev("p1", r.podn["sala1"], "B000001", QStringLiteral("Hlavná"), QStringLiteral("Šaľa"),
         QStringLiteral("Predajňa"), "1", true, QStringLiteral("predaj potravín"));
    prev("p2", r.podn["sala2"], "B000002", QStringLiteral("Šafárikova"), QStringLiteral("SALA"),
         QStringLiteral("Sklad"), "3", false, null);
    // The codes of troj's three rows run against the insertion order: by KOD_PREV they come as p4,
    // p5, p3. Their STAV values 1, A and 3 also differ among themselves, while the entity's own is
    // 1.
    prev("p3", r.podn["troj"], "C000003", QStringLiteral("Kostolná"), QStringLiteral("Nitra"),
         QStringLiteral("Bufet"), "1", false, null);
    prev("p4", r.podn["troj"], "C000001", QStringLiteral("Kostolná"), QStringLiteral("Nitra"),
         QStringLiteral("Kiosk"), "A", true, null);
    prev("p5", r.podn["troj"], "C000002", QStringLiteral("Kostolná"), QStringLiteral("Nitra"), null,
         "3", false, null);
    prev("p6", r.podn["dvoj1"], "B000006", QStringLiteral("Nitrianska"), QStringLiteral("Nitra"),
         QStringLiteral("Potraviny"), "1", false, QStringLiteral("predaj zeleniny"));
    // No entity is inserted with this id: an inner join to PODN drops the row, a left join keeps
    // it with empty entity columns.
    prev("p7", 999999, "B000007", QStringLiteral("Ábelova"), QStringLiteral("Sirota"),
         QStringLiteral("Sirota"), "1", false, null);
    prev("p8", r.podn["sala3"], "B000008", QStringLiteral("Záhradná"), null, null, "A", false,
         null);

    const auto rozh = [&](const QString& prevKluc, const QString& druh, const QVariant& rok,
                          const QVariant& cislo, const QVariant& ziad) {
        c.insert(QStringLiteral("INSERT INTO ROZH (IDPREV, DRUH_ROZH, REG_ROK, REG_CISLO, "
                                "DAT_ZIAD) VALUES (?, ?, ?, ?, ?)"),
                 {r.prev[prevKluc], druh, rok, cislo, ziad}, QStringLiteral("IDROZH"));
    };
    rozh("p1", QStringLiteral("1"), "2003", "15", QDate(2003, 5, 13));
    rozh("p2", QStringLiteral("10"), "2004", "7", null);
    rozh("p3", QStringLiteral("1"), "2005", "1", null);
    // With the next row p3 has three decisions, so a plain join of PREV to ROZH returns it three
    // times.
    rozh("p3", QStringLiteral("1"), "2005", "2", null);
    rozh("p3", QStringLiteral("99"), null, null, null);  // a kind missing from CISELNIK

    // Kind "11" has a text but no decision, the reverse of "99". "1" is also a prefix of "10" and
    // "11", so kinds must be compared whole.
    for (const auto& [kod, text] :
         {std::pair{"1", "Povolenie"}, std::pair{"10", "Zmena"}, std::pair{"11", "Zrušenie"}})
        c.execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES (?, ?)"),
                  {QString::fromUtf8(kod), QString::fromUtf8(text)});
    t.commit();
    return r;
}

}  // namespace testing_support
