/*
 * Times a piece of work over several runs, takes the median and the spread, and turns the
 * collected results into Markdown tables. Memory figures come from the process's own entries under
 * /proc: the peak is reset before a run and compared with the level at its start. Each table picks
 * its rows by the marker fields of a result, where a negative value means that the figure was not
 * taken.
 */
#include "bench/Meranie.h"

#include <malloc.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <cmath>

namespace bench {

Casy Zmeraj(int behov, const std::function<void()>& f, const std::function<void()>& priprava,
            bool zahriatie) {
    Casy c;
    bool prvy = true;
    const auto beh = [&] {
        // The preparation comes before the trim, the memory level and the clock, so neither its
        // time nor its memory counts.
        if (priprava) priprava();
        // The first run starts from a heap handed back to the system, so that its peak is the
        // scenario's own; the others keep the heap as the program keeps it between a clerk's
        // lists (its allocator settings), and their times hold no page faults of a fresh heap.
        if (prvy) malloc_trim(0);
        prvy = false;
        VynulujSpickuPamate();
        const double pred = PamatMB();
        QElapsedTimer t;
        t.start();
        f();
        const double cas = t.nsecsElapsed() / 1e9;
        // The maximum also covers the uncounted run, which is the one that starts from the trimmed
        // heap.
        c.pamatMB = std::max(c.pamatMB, SpickaPamateMB() - pred);
        return cas;
    };
    if (zahriatie) beh();
    std::vector<double> casy;
    for (int i = 0; i < behov; ++i) casy.push_back(beh());
    const Casy z = ZCasov(std::move(casy));
    c.median = z.median;
    c.rozptyl = z.rozptyl;
    return c;
}

Casy ZCasov(std::vector<double> casy) {
    Casy c;
    if (casy.empty()) return c;
    std::sort(casy.begin(), casy.end());
    const size_t n = casy.size();
    // An even number of runs averages the middle two: 1, 2, 4 and 9 give 3.
    c.median = n % 2 ? casy[n / 2] : (casy[n / 2 - 1] + casy[n / 2]) / 2;
    c.rozptyl = casy.back() - casy.front();
    return c;
}

void VynulujSpickuPamate() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Linux resets the VmHWM mark on this value. If the file does not open, the old peak simply
    // stays.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

namespace {

// Finds the line that starts with the name and converts its kB: "VmRSS:   20480 kB" gives 20. An
// unreadable file or an absent line gives 0.
double PolozkaStavuMB(const char* nazov) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray kluc(nazov);
    for (const QByteArray& riadok : f.readAll().split('\n'))
        if (riadok.startsWith(kluc))
            return riadok.mid(kluc.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

}  // namespace

double SpickaPamateMB() {
    return PolozkaStavuMB("VmHWM:");
}

double PamatMB() {
    return PolozkaStavuMB("VmRSS:");
}

namespace {

QString ms(double s) {
    // Times under 10 ms get a second decimal: 0.00523 s is "5.23", 0.0123 s is "12.3".
    return QString::number(s * 1000.0, 'f', s < 0.01 ? 2 : 1);
}

}  // namespace

QString Tabulka(const std::vector<Vysledok>& vysledky) {
    QString t = QStringLiteral(
        "| scenario | engine | N | median ms | spread ms | bare median ms | ratio | peak MB | note "
        "|\n"
        "|---|---|---:|---:|---:|---:|---:|---:|---|\n");
    for (const Vysledok& v : vysledky) {
        if (v.medzera >= 0) continue;
        const bool holy = v.holyMedian > 0;
        t += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 |\n")
                 .arg(v.scenar, v.motor, QString::number(v.n), ms(v.median), ms(v.rozptyl),
                      holy ? ms(v.holyMedian) : QStringLiteral("-"),
                      holy ? QString::number(v.median / v.holyMedian, 'f', 2) + QLatin1Char('x')
                           : QStringLiteral("-"),
                      QString::number(v.pamatMB, 'f', 0), v.poznamka);
    }
    return t;
}

QString TabulkaHlaseni(const std::vector<Vysledok>& vysledky) {
    QString t = QStringLiteral(
        "| work | engine | N | median ms | spread ms | longest gap between progress reports ms "
        "| peak MB | note |\n"
        "|---|---|---:|---:|---:|---:|---:|---|\n");
    bool su = false;
    for (const Vysledok& v : vysledky) {
        if (v.medzera < 0) continue;
        su = true;
        t += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |\n")
                 .arg(v.scenar, v.motor, QString::number(v.n), ms(v.median), ms(v.rozptyl),
                      ms(v.medzera), QString::number(v.pamatMB, 'f', 0), v.poznamka);
    }
    return su ? t : QString();
}

QString TabulkaCiest(const std::vector<Vysledok>& vysledky) {
    QString t = QStringLiteral(
        "| scenario | engine | N | round trips | bare round trips | what the program's round "
        "trips sent first |\n"
        "|---|---|---:|---:|---:|---|\n");
    bool su = false;
    for (const Vysledok& v : vysledky) {
        if (v.cesty < 0) continue;
        su = true;
        // A vertical bar inside the text would start a new Markdown cell, so it is escaped.
        t += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                 .arg(v.scenar, v.motor, QString::number(v.n), QString::number(v.cesty),
                      v.cestyHoly >= 0 ? QString::number(v.cestyHoly) : QStringLiteral("-"),
                      QString(v.cestyRozpis).replace(u'|', QStringLiteral("\\|")));
    }
    return su ? t : QString();
}

QString Rast(const std::vector<Vysledok>& vysledky) {
    // scenario|engine -> n -> median
    QMap<QString, QMap<int, double>> rady;
    // The inner map sorts by N, so its first and last entries are the smallest and the largest; a
    // repeated N keeps the later median.
    for (const Vysledok& v : vysledky)
        rady[v.scenar + QStringLiteral(" | ") + v.motor][v.n] = v.median;
    QString t = QStringLiteral(
        "| scenario | engine | medians ms by N | growth per 10x N |\n|---|---|---|---:|\n");
    for (auto it = rady.cbegin(); it != rady.cend(); ++it) {
        if (it->size() < 2) continue;
        QStringList casti;
        for (auto j = it->cbegin(); j != it->cend(); ++j)
            casti << QStringLiteral("%1: %2").arg(j.key()).arg(ms(j.value()));
        // Growth over a tenfold N, from the first and last point (log-log slope).
        const double n0 = it->firstKey(), n1 = it->lastKey();
        const double t0 = it->first(), t1 = it->last();
        // From N = 10000 to 300000 is 30 times; if the time also grows 30 times, 30^(1/1.477) is
        // 10, which is linear growth. Two different N are needed, or the logarithm would be 0.
        const double rast = t0 > 0 ? std::pow(t1 / t0, 1.0 / std::log10(n1 / n0)) : 0;
        t += QStringLiteral("| %1 | %2 | %3x |\n")
                 .arg(it.key(), casti.join(QStringLiteral(", ")), QString::number(rast, 'f', 1));
    }
    return t;
}

}  // namespace bench
