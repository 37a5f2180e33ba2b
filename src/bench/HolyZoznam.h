#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bench/Holy.h"
#include "lists/common/ZoznamDotaz.h"

namespace bench {

// A list as OtvorRS reads it, through the bare engine: the same statements in the same order.
// Where the program counts in parts at once (zoznamy::Spocitaj: SQLite, a count that offers
// them, more than one processor), so does this: the same parts, each on a bare connection of its
// own in a thread of its own, opened at the first count and kept, as the program keeps its.
class HolyZoznam {
public:
    // novy: a bare connection to the same register, for the parts.
    HolyZoznam(HolyMotor& h, std::function<std::unique_ptr<HolyMotor>()> novy, bool sqlite);
    ~HolyZoznam();

    // The count and the first `limit` rows (CelPocet).
    void sPoctom(const zoznamy::Dotaz& d, int limit);
    // The first `limit` rows and one more, without the count (the default setting).
    void bezPoctu(const zoznamy::Dotaz& d, int limit);

    // false: every count as one statement (the program's figure with its parts left out).
    bool vCastiach = true;

private:
    void spocitaj(const zoznamy::Dotaz& d);

    HolyMotor& h_;
    std::function<std::unique_ptr<HolyMotor>()> novy_;
    const bool sqlite_;
    std::vector<std::unique_ptr<HolyMotor>> spolocnici_;
};

}  // namespace bench
