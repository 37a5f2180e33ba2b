/*
 * Turns a stream of rows into SQL. On PostgreSQL Pridaj queues the rows and Zapis flattens the
 * queue into one statement of many rows; with another provider each row is executed at once.
 * Vlozenie and Uprava build the pieces of text that Viac repeats and joins. riadky_, kluceRiadkov_
 * and poradie_ describe the same queue and must change together. The caller has to finish with
 * Zapis, because nothing writes a partly filled queue on destruction.
 */
#include "import/Davka.h"

#include <QStringList>
#include <algorithm>
#include <utility>

using platform::db::Provider;

Davka::Davka(platform::db::Connection& conn, Prikazy prikazy, int velkost)
    : conn_(conn),
      prikazy_(std::move(prikazy)),
      velkost_(std::max(1, velkost)),
      naServeri_(conn.provider() == Provider::PostgreSQL) {
    if (!naServeri_) jeden_.emplace(conn_.prepare(prikazy_.jeden));
}

Davka::Prikazy Davka::Vlozenie(const QString& zaciatok, const QString& riadok) {
    return {zaciatok + riadok, zaciatok, riadok, QString()};
}

Davka::Prikazy Davka::Uprava(const QString& tabulka, const QString& id, const QString& stlpce,
                             const QString& pevne) {
    QStringList jeden, viac, mena, znacky;
    for (const QString& stlpec : stlpce.split(u',')) {
        // Separates the name from the type; skipping empty parts drops the space after a comma, so
        // " OBEC" yields just OBEC, which is then cast to text.
        const QStringList casti = stlpec.split(u' ', Qt::SkipEmptyParts);
        const QString& meno = casti.at(0);
        jeden << meno + QStringLiteral(" = ?");
        viac << QStringLiteral("%1 = v.%1").arg(meno);
        mena << meno;
        znacky << QStringLiteral("CAST(? AS %1)")
                      .arg(casti.size() > 1 ? casti.at(1) : QStringLiteral("text"));
    }
    const QString ciarka = QStringLiteral(", ");
    // The id goes last in both lists, matching its place at the end of a row's values.
    mena << id;
    znacky << QStringLiteral("CAST(? AS integer)");
    return {
        QStringLiteral("UPDATE %1 SET %2, %3 WHERE %4 = ?")
            .arg(tabulka, jeden.join(ciarka), pevne, id),
        QStringLiteral("UPDATE %1 SET %2, %3 FROM (VALUES ").arg(tabulka, viac.join(ciarka), pevne),
        QLatin1Char('(') + znacky.join(ciarka) + QLatin1Char(')'),
        QStringLiteral(") AS v (%1) WHERE %2.%3 = v.%3").arg(mena.join(ciarka), tabulka, id)};
}

QString Davka::Viac(int riadkov) const {
    QString sql = prikazy_.zaciatok;
    sql.reserve(sql.size() + riadkov * (prikazy_.riadok.size() + 2) + prikazy_.koniec.size());
    for (int i = 0; i < riadkov; ++i) {
        if (i > 0) sql += QStringLiteral(", ");
        sql += prikazy_.riadok;
    }
    return sql + prikazy_.koniec;
}

void Davka::Pridaj(const QVariantList& hodnoty, qint64 kluc) {
    if (!naServeri_) {
        jeden_->execute(hodnoty);
        return;
    }
    if (kluc >= 0) {
        // The new values take over the old row's position; the queue does not grow, so this path
        // never triggers a write.
        if (const auto it = poradie_.constFind(kluc); it != poradie_.cend()) {
            riadky_[*it] = hodnoty;
            return;
        }
        poradie_.insert(kluc, static_cast<int>(riadky_.size()));
    }
    riadky_.push_back(hodnoty);
    kluceRiadkov_.push_back(kluc);
    if (static_cast<int>(riadky_.size()) >= velkost_) Zapis();
}

std::optional<QVariantList> Davka::Vyber(qint64 kluc) {
    const auto it = poradie_.constFind(kluc);
    if (it == poradie_.cend()) return std::nullopt;
    const int i = *it;
    poradie_.erase(it);
    QVariantList hodnoty = std::move(riadky_[i]);
    riadky_.erase(riadky_.begin() + i);
    kluceRiadkov_.erase(kluceRiadkov_.begin() + i);
    // The rows behind the removed one moved up, so their keys need new positions: after row 1 of
    // rows 0 to 3 is taken, the old rows 2 and 3 become 1 and 2.
    for (int j = i; j < static_cast<int>(kluceRiadkov_.size()); ++j)
        if (kluceRiadkov_[j] >= 0) poradie_[kluceRiadkov_[j]] = j;
    return hodnoty;
}

void Davka::Zapis() {
    if (riadky_.empty()) return;
    QVariantList hodnoty;
    hodnoty.reserve(static_cast<qsizetype>(riadky_.size()) * riadky_.front().size());
    for (const QVariantList& riadok : riadky_) hodnoty += riadok;
    const int riadkov = static_cast<int>(riadky_.size());
    if (riadkov == velkost_) {
        // A full batch: one statement prepared once for every full batch.
        if (!plna_) plna_.emplace(conn_.prepare(Viac(velkost_)));
        plna_->execute(hodnoty);
    } else {
        // A shorter batch needs a text of its own, with exactly as many row groups as there are
        // waiting rows.
        conn_.execute(Viac(riadkov), hodnoty);
    }
    riadky_.clear();
    kluceRiadkov_.clear();
    poradie_.clear();
}
