/*
 * Stamps the progress reports of a long work and finds its silent stretches afterwards. zacni
 * clears the list and starts the clock, hlas adds a report and skonci fixes the end. The queries
 * measure up to koniec_, which is 0 until skonci, so they make sense only after it.
 */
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

// Reports at 1.0 and 1.2 s with the end at 2.0 s leave gaps of 1.0, 0.2 and 0.8, so the result is
// 1.0.
double Hlasenia::najdlhsiaMedzera(double od) const {
    double predosly = od, najviac = 0;
    for (const Hlasenie& h : h_) {
        if (h.cas < od) continue;
        najviac = std::max(najviac, h.cas - predosly);
        predosly = h.cas;
    }
    return std::max(najviac, koniec_ - predosly);
}

namespace {

// The gaps between `od` and the end: (length, index of the report that ends it, -1 for the end).
std::vector<std::pair<double, qsizetype>> Medzery(const std::vector<Hlasenia::Hlasenie>& h,
                                                  double od, double koniec) {
    std::vector<std::pair<double, qsizetype>> m;
    double predosly = od;
    for (qsizetype i = 0; i < static_cast<qsizetype>(h.size()); ++i) {
        if (h[i].cas < od) continue;
        m.emplace_back(h[i].cas - predosly, i);
        predosly = h[i].cas;
    }
    // The gap to the end is added even without reports, so the callers may index and dereference
    // the result unchecked.
    m.emplace_back(koniec - predosly, -1);
    return m;
}

}  // namespace

double Hlasenia::medianMedzier(double od) const {
    std::vector<double> dlzky;
    for (const auto& [dlzka, i] : Medzery(h_, od, koniec_)) dlzky.push_back(dlzka);
    std::sort(dlzky.begin(), dlzky.end());
    return dlzky[dlzky.size() / 2];
}

QString Hlasenia::kdeNajdlhsia(double od) const {
    const auto m = Medzery(h_, od, koniec_);
    // Pairs compare by length first and index second, so of equal gaps the later report wins and
    // the end, with -1, loses.
    const auto it = std::max_element(m.begin(), m.end());
    if (it->second < 0) return QStringLiteral("after the last report");
    if (it == m.begin()) return QStringLiteral("before the first report");
    return QStringLiteral("between reports");
}

double Hlasenia::zaciatokPoslednehoKroku() const {
    // The step named before the first of the last bar-only reports.
    qsizetype pruh = static_cast<qsizetype>(h_.size()) - 1;
    while (pruh >= 0 && h_[pruh].druh != Druh::Pruh) --pruh;
    // Goes back over the last run of Pruh reports to the step before it: Krok at 4.0 and Pruh at
    // 4.5 and 5.0 give 4.0.
    if (pruh >= 0) {
        while (pruh >= 0 && h_[pruh].druh == Druh::Pruh) --pruh;
        while (pruh >= 0 && h_[pruh].druh != Druh::Krok && h_[pruh].druh != Druh::ZaciatokKroku)
            --pruh;
        return pruh >= 0 ? h_[pruh].cas : 0;
    }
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
