#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include "import/PriebehImportu.h"

class QLabel;
class QObject;
class QProgressBar;

// Shows an import's progress in its window's labels and bar. The counter is kept exact, but the
// window is redrawn a few times a second, never per row, letting the event loop paint without
// user input (the window stays responsive to the desktop and cannot be driven meanwhile).
class ZobrazeniePriebehu : public PriebehImportu {
public:
    // The bar's range stops at this count, as the bar always has; while rows are handled its
    // value stays below it.
    static constexpr int kMaxPriebehu = 32700;

    ZobrazeniePriebehu(QLabel* lblInfo, QLabel* txtPZ, QLabel* txtID, QProgressBar* prgImport);

    void Krok(const QString& info) override;
    void ZaciatokKroku(const QString& info) override;
    void PocetZaznamov(int pocet) override;
    void Zaznam(int pocitadlo) override;
    // The counter, and the bar full.
    void KoniecKroku() override;
    void Pruh(qint64 hotovo, qint64 celkom) override;
    // Shows the counter now.
    void Obnov();

    // Lets the window paint without taking user input; exposed for the windows' own pauses.
    static void Prekresli();

private:
    QLabel* lblInfo_;
    QLabel* txtPZ_;
    QLabel* txtID_;
    QProgressBar* prgImport_;
    int pocitadlo_ = 0;
    QElapsedTimer casovac_;
};

// An import's progress told from the thread the import runs on to a display on the window
// thread: the steps at once, the counter a few times a second (never per row).
class PriebehZVlakna : public PriebehImportu {
public:
    // kontext: an object of the window thread that outlives the queued calls (the window).
    PriebehZVlakna(ZobrazeniePriebehu& ciel, QObject* kontext);

    void Krok(const QString& info) override;
    void ZaciatokKroku(const QString& info) override;
    void PocetZaznamov(int pocet) override;
    void Zaznam(int pocitadlo) override;
    void KoniecKroku() override;
    void Pruh(qint64 hotovo, qint64 celkom) override;

private:
    template <typename F>
    void posli(F&& volanie);

    ZobrazeniePriebehu& ciel_;
    QPointer<QObject> kontext_;
    QElapsedTimer casovac_;
    int posledny_ = 0;
};
