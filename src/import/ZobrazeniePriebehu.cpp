#include "import/ZobrazeniePriebehu.h"

#include <QCoreApplication>
#include <QLabel>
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
