#include "bench/Hlasenia.h"

#include <algorithm>

namespace bench {

void Hlasenia::zacni() {
    h_.clear();
    koniec_ = 0;
    t_.start();
}

void Hlasenia::hlas(Druh druh, qint64 hodnota) {
    h_.push_back({t_.nsecsElapsed() / 1e9, druh, hodnota});
}

void Hlasenia::skonci() {
    koniec_ = t_.nsecsElapsed() / 1e9;
}

double Hlasenia::najdlhsiaMedzera(double od) const {
    double predosly = od, najviac = 0;
    for (const Hlasenie& h : h_) {
        if (h.cas < od) continue;
        najviac = std::max(najviac, h.cas - predosly);
        predosly = h.cas;
    }
    return std::max(najviac, koniec_ - predosly);
}

double Hlasenia::zaciatokPoslednehoKroku() const {
    qsizetype krok = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(h_.size()); ++i)
        if (h_[i].druh == Druh::Krok || h_[i].druh == Druh::ZaciatokKroku) krok = i;
    if (krok < 0) return 0;
    if (h_[krok].druh == Druh::Krok) {
        // A named part of the rows' step: the step ends with its last row.
        qint64 riadkov = -1;
        for (qsizetype i = krok + 1; i < static_cast<qsizetype>(h_.size()); ++i) {
            if (h_[i].druh == Druh::PocetZaznamov && riadkov < 0) riadkov = h_[i].hodnota;
            if (h_[i].druh == Druh::Zaznam && riadkov >= 0 && h_[i].hodnota >= riadkov)
                return h_[i].cas;
        }
    }
    return h_[krok].cas;
}

}  // namespace bench
