#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace bench {

// One measured scenario on one engine.
struct Vysledok {
    QString scenar;
    QString motor;
    int n = 0;
    double median = 0;      // seconds, the project's code
    double rozptyl = 0;     // seconds, slowest minus fastest run
    double holyMedian = 0;  // seconds, the bare engine; 0 when there is no bare run
    double pamatMB = 0;     // the project's runs: peak resident memory above that before a run
    QString poznamka;
    // Round trips to a PostgreSQL server in one run (Cesty.h), -1 where not counted.
    int cesty = -1;
    int cestyHoly = -1;
    QString cestyRozpis = {};  // what the program's round trips sent
    QString cestyZoznam = {};  // the first of them in their order (Cesty::zoznam)
    // A long work behind a progress display: the longest time without a progress report
    // (seconds), -1 for the other scenarios; such results have a table of their own.
    double medzera = -1;
};

// Median of the runs of f (after one run that is not counted, which fills the caches), and the
// most that resident memory grew above its level before a run (megabytes; freed heap is handed
// back to the system before the first run, so that it cannot hide in what an earlier scenario
// left; the later runs keep their heap, as the program does between a clerk's lists).
struct Casy {
    double median = 0;
    double rozptyl = 0;
    double pamatMB = 0;
};
// zahriatie false: no uncounted run (for long scenarios).
Casy Zmeraj(int behov, const std::function<void()>& f, const std::function<void()>& priprava = {},
            bool zahriatie = true);
// The median and the spread of times measured otherwise (no memory).
Casy ZCasov(std::vector<double> casy);

// Peak resident memory: reset, then read (megabytes). Without kernel support the peak is that
// of the whole process so far.
void VynulujSpickuPamate();
double SpickaPamateMB();
double PamatMB();  // resident memory now

// The table as Markdown, one row per result (without those of a long work, below).
QString Tabulka(const std::vector<Vysledok>& vysledky);
// The long works behind a progress display: their times and longest gaps between reports.
QString TabulkaHlaseni(const std::vector<Vysledok>& vysledky);
// The round trips to the PostgreSQL server, where counted; "" when none were.
QString TabulkaCiest(const std::vector<Vysledok>& vysledky);
// How each scenario grows with n (the scale runs): one line per scenario and engine.
QString Rast(const std::vector<Vysledok>& vysledky);

}  // namespace bench
