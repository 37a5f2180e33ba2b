#include "import/ZobrazeniePriebehu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <algorithm>

namespace {
constexpr qint64 kIntervalMs = 150;
}

ZobrazeniePriebehu::ZobrazeniePriebehu(QLabel* lblInfo, QLabel* txtPZ, QLabel* txtID,
                                       QProgressBar* prgImport)
    : lblInfo_(lblInfo), txtPZ_(txtPZ), txtID_(txtID), prgImport_(prgImport) {
    casovac_.start();
}

void ZobrazeniePriebehu::Prekresli() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ZobrazeniePriebehu::Krok(const QString& info) {
    lblInfo_->setText(info);
    Prekresli();
    casovac_.restart();
}

void ZobrazeniePriebehu::ZaciatokKroku(const QString& info) {
    pocitadlo_ = 0;
    txtPZ_->clear();
    txtID_->clear();
    prgImport_->setMinimum(0);
    prgImport_->setValue(0);
    Krok(info);
}

void ZobrazeniePriebehu::PocetZaznamov(int pocet) {
    pocitadlo_ = 0;
    txtPZ_->setText(QString::number(pocet));
    txtID_->clear();
    prgImport_->setMinimum(0);
    prgImport_->setValue(0);
    // A table without rows shows an empty bar (a range of 0..0 would make it a busy indicator).
    prgImport_->setMaximum(pocet >= kMaxPriebehu ? kMaxPriebehu : std::max(pocet, 1));
    Prekresli();
    casovac_.restart();
}

void ZobrazeniePriebehu::Zaznam(int pocitadlo) {
    pocitadlo_ = pocitadlo;
    if (casovac_.elapsed() >= kIntervalMs) Obnov();
}

void ZobrazeniePriebehu::Obnov() {
    txtID_->setText(QString::number(pocitadlo_));
    // The value the bar has after this row, whichever rows a redraw saw before: it follows the
    // counter while the counter is below the cap, and stays one short of it from there on.
    prgImport_->setValue(std::min(pocitadlo_, kMaxPriebehu - 1));
    Prekresli();
    casovac_.restart();
}

void ZobrazeniePriebehu::KoniecKroku() {
    txtID_->setText(QString::number(pocitadlo_));
    // Every row is handled: the bar shows its end, also after more rows than its range holds.
    // A step without rows leaves it empty.
    if (pocitadlo_ > 0) prgImport_->setValue(prgImport_->maximum());
    Prekresli();
    casovac_.restart();
}

void ZobrazeniePriebehu::Pruh(qint64 hotovo, qint64 celkom) {
    if (hotovo < celkom && casovac_.elapsed() < kIntervalMs) return;
    const int rozsah = static_cast<int>(std::clamp<qint64>(celkom, 1, kMaxPriebehu));
    prgImport_->setRange(0, rozsah);
    prgImport_->setValue(
        celkom <= 0 ? 0 : static_cast<int>(std::min(hotovo, celkom) * rozsah / celkom));
    Prekresli();
    casovac_.restart();
}

PriebehZVlakna::PriebehZVlakna(ZobrazeniePriebehu& ciel, QObject* kontext)
    : ciel_(ciel), kontext_(kontext) {
    casovac_.start();
}

template <typename F>
void PriebehZVlakna::posli(F&& volanie) {
    // Run on the window thread in the order sent; dropped once the window is gone.
    QMetaObject::invokeMethod(kontext_.data(), std::forward<F>(volanie), Qt::QueuedConnection);
}

void PriebehZVlakna::Krok(const QString& info) {
    posli([&c = ciel_, info] { c.Krok(info); });
}

void PriebehZVlakna::ZaciatokKroku(const QString& info) {
    posledny_ = 0;
    posli([&c = ciel_, info] { c.ZaciatokKroku(info); });
    casovac_.restart();
}

void PriebehZVlakna::PocetZaznamov(int pocet) {
    posledny_ = 0;
    posli([&c = ciel_, pocet] { c.PocetZaznamov(pocet); });
    casovac_.restart();
}

void PriebehZVlakna::Zaznam(int pocitadlo) {
    posledny_ = pocitadlo;
    if (casovac_.elapsed() < kIntervalMs) return;
    posli([&c = ciel_, pocitadlo] {
        c.Zaznam(pocitadlo);
        c.Obnov();
    });
    casovac_.restart();
}

void PriebehZVlakna::KoniecKroku() {
    // The last count of the step, as the step ends: Zaznam sends only a few of them.
    posli([&c = ciel_, n = posledny_] {
        c.Zaznam(n);
        c.KoniecKroku();
    });
}

void PriebehZVlakna::Pruh(qint64 hotovo, qint64 celkom) {
    if (hotovo < celkom && casovac_.elapsed() < kIntervalMs) return;
    posli([&c = ciel_, hotovo, celkom] { c.Pruh(hotovo, celkom); });
    casovac_.restart();
}
