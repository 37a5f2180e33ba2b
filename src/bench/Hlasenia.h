#pragma once

#include <QElapsedTimer>
#include <QString>
#include <vector>

#include "import/PriebehImportu.h"

namespace bench {

// The times of a long work's progress reports, on which its window repaints: how long the work
// took, and the longest stretch without a report (over about 0.3 s the window looks frozen).
class Hlasenia {
public:
    enum class Druh { Krok, ZaciatokKroku, PocetZaznamov, Zaznam, KoniecKroku, Pruh, Ine };
    struct Hlasenie {
        double cas;  // seconds from the start
        Druh druh;
        qint64 hodnota;
    };

    // The work starts now.
    void zacni();
    void hlas(Druh druh = Druh::Ine, qint64 hodnota = 0);
    // The work has returned.
    void skonci();

    double trvanie() const { return koniec_; }
    // The longest time without a report between `od` seconds and the end (the start and the
    // end count as reports).
    double najdlhsiaMedzera(double od = 0) const;
    // The median gap between `od` and the end, and where the longest one lies ("before the first
    // report", "between reports", "after the last report").
    double medianMedzier(double od = 0) const;
    QString kdeNajdlhsia(double od = 0) const;
    // When an import's last step began: at the step that moved the bar alone (Pruh) last, the
    // rebuild of the derived rows; else at the last step it announced (ZaciatokKroku), or, after
    // a step that only named itself (Krok) and then counted its rows, at the report of its last
    // row; the step ends when the import returns.
    double zaciatokPoslednehoKroku() const;
    const std::vector<Hlasenie>& hlasenia() const { return h_; }

private:
    QElapsedTimer t_;
    std::vector<Hlasenie> h_;
    double koniec_ = 0;
};

// An import's progress as the import window receives it, timed (no window).
class HlaseniaImportu : public PriebehImportu {
public:
    explicit HlaseniaImportu(Hlasenia& h) : h_(h) {}
    void Krok(const QString&) override { h_.hlas(Hlasenia::Druh::Krok); }
    void ZaciatokKroku(const QString&) override { h_.hlas(Hlasenia::Druh::ZaciatokKroku); }
    void PocetZaznamov(int pocet) override { h_.hlas(Hlasenia::Druh::PocetZaznamov, pocet); }
    void Zaznam(int pocitadlo) override { h_.hlas(Hlasenia::Druh::Zaznam, pocitadlo); }
    void KoniecKroku() override { h_.hlas(Hlasenia::Druh::KoniecKroku); }
    void Pruh(qint64 hotovo, qint64) override { h_.hlas(Hlasenia::Druh::Pruh, hotovo); }

private:
    Hlasenia& h_;
};

}  // namespace bench
