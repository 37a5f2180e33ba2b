#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The rows of one statement that an import writes by the thousand. On PostgreSQL they wait and go
// to the server many in one statement: a statement per row costs a round trip and the start of a
// statement each, most of an update's time there. On SQLite each row runs at once through its
// prepared statement (the engine is in the process; a row costs no more alone).
//
// A row with a key (the row of the table it rewrites) takes the place of a waiting row with the
// same key: the statement sets the same columns from each, so the later row alone gives what both
// in their order would.
class Davka {
public:
    struct Prikazy {
        QString jeden;     // the statement for one row, its `?` in the order of a row's values
        QString zaciatok;  // the statement for many rows up to their list ("... VALUES ")
        QString riadok;    // one row of the list ("(CAST(? AS integer), ?)")
        QString koniec;    // what follows the list ("" or ") AS v (...) WHERE ...")
    };
    // The statements that insert rows: "<zaciatok><riadok>" for one, the rows' list for many.
    static Prikazy Vlozenie(const QString& zaciatok, const QString& riadok);
    // The statements that rewrite rows of `tabulka` by `id` (an integer, the last of a row's
    // values): the columns of `stlpce` ("IDPODN integer, OBEC": a column without a type is a
    // text) from the values in their order, then `pevne` ("STAV = '1'").
    static Prikazy Uprava(const QString& tabulka, const QString& id, const QString& stlpce,
                          const QString& pevne);

    Davka(platform::db::Connection& conn, Prikazy prikazy, int velkost = 500);

    // Adds a row; kluc (>= 0) names the row of the table it rewrites.
    void Pridaj(const QVariantList& hodnoty, qint64 kluc = -1);
    // The waiting row with this key, taken out; none on SQLite, where nothing waits.
    std::optional<QVariantList> Vyber(qint64 kluc);
    // Writes every waiting row now.
    void Zapis();

private:
    QString Viac(int riadkov) const;

    platform::db::Connection& conn_;
    const Prikazy prikazy_;
    const int velkost_;
    const bool naServeri_;
    std::optional<platform::db::PreparedStatement> jeden_, plna_;
    std::vector<QVariantList> riadky_;
    std::vector<qint64> kluceRiadkov_;  // -1 for a row without a key
    QHash<qint64, int> poradie_;        // key -> its row in riadky_
};
