#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

namespace bench {

// A register of made-up but realistic Slovak content for measuring: n entities with about three
// establishments each and about 1.4 decisions per establishment. The same n and seed give the
// same rows on every machine and engine.
struct Pocty {
    qint64 podn = 0;
    qint64 prev = 0;
    qint64 rozh = 0;
};

// Writes into an empty register (the schema already created) in one transaction, through
// prepared statements that carry many rows each. Ids are 1..count in each table.
Pocty GenerujRegister(platform::db::Connection& spojenie, int n, quint64 seed = 1);

// Rows appended to one table through a statement of many rows prepared once; the last rows
// that do not fill a batch go through a one-row statement.
class HromadnyZapis {
public:
    HromadnyZapis(platform::db::Connection& spojenie, const QString& tabulka,
                  const QStringList& stlpce, int riadkovNaDavku = 64);
    void pridaj(QVariantList riadok);
    void dokonci();

private:
    QString dotaz(int riadkov) const;

    platform::db::Connection& spojenie_;
    QString tabulka_;
    QStringList stlpce_;
    int davka_;
    QVariantList cakajuce_;
    int cakajuceRiadky_ = 0;
    std::optional<platform::db::PreparedStatement> plna_;
};

// A small deterministic random source (splitmix64): the standard distributions differ between
// library versions, this does not.
class Nahoda {
public:
    explicit Nahoda(quint64 seed) : stav_(seed) {}
    quint64 dalsie() {
        quint64 z = (stav_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0..n-1
    int pod(int n) { return static_cast<int>(dalsie() % static_cast<quint64>(n)); }
    double realne() { return (dalsie() >> 11) * (1.0 / 9007199254740992.0); }
    template <typename T, size_t N>
    const T& vyber(const T (&pole)[N]) {
        return pole[pod(static_cast<int>(N))];
    }

private:
    quint64 stav_;
};

// Content pieces the generator and the DBF writers share.
namespace obsah {
QString Obec(Nahoda& r);
QString Ulica(Nahoda& r);  // with a house number, at most 25 characters
QString Psc(Nahoda& r);
QString Meno(Nahoda& r);
QString Priezvisko(Nahoda& r);
QString Firma(Nahoda& r);
QString NazovPrevadzky(Nahoda& r);
QString Predmet(Nahoda& r);  // 50..2000 characters
}  // namespace obsah

}  // namespace bench
