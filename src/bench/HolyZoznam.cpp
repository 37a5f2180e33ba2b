/*
 * Sends the statements of a list read to a bare engine and drops the rows, so that only the cost
 * of the SQL and of fetching its values is timed. Both public calls try the query along the keys
 * first, where the list has one, and fall back to the full statement when it brings no more than
 * limit rows. After a key walk that fills the page, the counted variant may split its count over
 * several connections, which the object keeps for later counts.
 */
#include "bench/HolyZoznam.h"

#include <QThread>
#include <algorithm>
#include <exception>
#include <thread>

#include "core/lists/Zoznamy.h"

namespace bench {

HolyZoznam::HolyZoznam(HolyMotor& h, std::function<std::unique_ptr<HolyMotor>()> novy, bool sqlite)
    : h_(h), novy_(std::move(novy)), sqlite_(sqlite) {}

HolyZoznam::~HolyZoznam() = default;

void HolyZoznam::spocitaj(const zoznamy::Dotaz& d) {
    // As zoznamy::Spocitaj decides.
    const int procesory = std::min(QThread::idealThreadCount(), 4);
    const zoznamy::PocetPoCastiach& casti = d.pocetPoCastiach;
    if (vCastiach && sqlite_ && casti.platny() && procesory > 1) {
        // The first row holds the lowest and the highest key; on an empty table both are NULL and
        // the single count at the end runs.
        const QVariantList rozsah = h_.prvyRiadok(casti.rozsah);
        if (rozsah.size() == 2 && !rozsah[0].isNull() && !rozsah[1].isNull()) {
            QStringList prikazy;
            for (const auto& [od, po] :
                 zoznamy::RozsahyCasti(rozsah[0].toLongLong(), rozsah[1].toLongLong(), procesory))
                prikazy << casti.cast(od, po);
            if (prikazy.size() > 1) {
                // One connection fewer than there are parts, because h_ counts part 0 on the
                // calling thread.
                while (spolocnici_.size() + 1 < static_cast<size_t>(prikazy.size())) {
                    spolocnici_.push_back(novy_());
                    spolocnici_.back()->prikaz(QStringLiteral("PRAGMA cache_size=-8192"));
                }
                std::vector<std::exception_ptr> chyby(static_cast<size_t>(prikazy.size()));
                const auto cast = [&](qsizetype i) {
                    try {
                        (i == 0 ? h_ : *spolocnici_[static_cast<size_t>(i - 1)])
                            .dotaz(prikazy[i], d.hodnoty);
                    } catch (...) {
                        // An exception leaving a thread would end the process, so each part stores
                        // its own in its own slot and the first is rethrown after the joins.
                        chyby[static_cast<size_t>(i)] = std::current_exception();
                    }
                };
                {
                    std::vector<std::thread> vlakna;
                    for (qsizetype i = 1; i < prikazy.size(); ++i) vlakna.emplace_back(cast, i);
                    cast(0);
                    for (std::thread& v : vlakna) v.join();
                }
                for (const std::exception_ptr& e : chyby)
                    if (e) std::rethrow_exception(e);
                return;
            }
        }
    }
    h_.dotaz(d.pocet.isEmpty() ? zoznamy::DotazPocet(d.telo) : d.pocet, d.hodnoty);
}

void HolyZoznam::sPoctom(const zoznamy::Dotaz& d, int limit) {
    // One row over the limit shows that more exist: with 1000, a 1001st row.
    if (!d.prechod.isEmpty() &&
        h_.dotaz(zoznamy::DotazSLimitom(d.prechod, limit + 1), d.prechodHodnoty) > limit) {
        spocitaj(d);
        return;
    }
    if (const QString spolu = zoznamy::DotazSPoctom(d.telo, d.hodnoty, limit, d.kluceNajprv);
        !spolu.isEmpty()) {
        h_.dotaz(spolu, d.hodnoty);
        return;
    }
    h_.dotaz(d.pocet.isEmpty() ? zoznamy::DotazPocet(d.telo) : d.pocet, d.hodnoty);
    h_.dotaz(zoznamy::DotazSLimitom(d.telo, limit, d.kluceNajprv), d.hodnoty);
}

void HolyZoznam::bezPoctu(const zoznamy::Dotaz& d, int limit) {
    if (!d.prechod.isEmpty() &&
        h_.dotaz(zoznamy::DotazSLimitom(d.prechod, limit + 1), d.prechodHodnoty) > limit)
        return;
    h_.dotaz(zoznamy::DotazSLimitom(d.telo, limit + 1, d.kluceNajprv), d.hodnoty);
}

}  // namespace bench
