/*
 * Enables or disables the command buttons of a window from a table that gives each button's state
 * in mode 1 and in mode 2. The three public functions differ only in their table and name suffix
 * and hand both to Nastav, which finds each button by object name and sets it. Nothing is kept
 * between calls: the right is read from PouzPrava each time, so a change of mode or right shows
 * only after the next call.
 */
#include "core/lists/Tlacidla.h"

#include <QAbstractButton>
#include <QWidget>
#include <initializer_list>

#include "core/services/Globals.h"

namespace {

// on, off, or R: on unless the user may only read.
enum class Stav { Zap, Vyp, R };

struct Tlacidlo {
    const char* meno;
    Stav rezim1;
    Stav rezim2;
};

// The window's own button of that name; a window it owns may have a button of the same name.
QAbstractButton* Najdi(QWidget* okno, const QString& meno) {
    for (QAbstractButton* tlacidlo : okno->findChildren<QAbstractButton*>(meno))
        if (tlacidlo->window() == okno) return tlacidlo;
    return nullptr;
}

void Nastav(int rezim, QWidget* okno, std::initializer_list<Tlacidlo> tlacidla,
            const QString& pripona) {
    if (rezim < 1 || rezim > 3 || !okno) return;
    const bool citatel = PouzPrava == QLatin1String("C");
    for (const Tlacidlo& t : tlacidla) {
        QAbstractButton* tlacidlo = Najdi(okno, QLatin1String(t.meno) + pripona);
        // A name without a button on this window is skipped, and the rest of the table still
        // applies.
        if (!tlacidlo) continue;
        // Mode 3 has no column in the table, so this value stands and even a Zap button is
        // disabled.
        bool povolene = false;
        if (rezim != 3) {
            const Stav stav = rezim == 1 ? t.rezim1 : t.rezim2;
            // With the right "C" in mode 2, cmdOpravit (R) is disabled while cmdZobrazit (Zap)
            // stays enabled.
            povolene = stav == Stav::Zap || (stav == Stav::R && !citatel);
        }
        tlacidlo->setEnabled(povolene);
    }
}

}  // namespace

void PovolTlacidlaTab(int rezim, QWidget* okno) {
    Nastav(rezim, okno,
           {{"cmdObnovit", Stav::Zap, Stav::Zap},
            {"cmdZobrazit", Stav::Vyp, Stav::Zap},
            {"cmdVlozit", Stav::R, Stav::R},
            {"cmdOpravit", Stav::Vyp, Stav::R},
            {"cmdOdstranit", Stav::Vyp, Stav::R},
            {"cmdNastavitFilter", Stav::Zap, Stav::Zap},
            {"cmdExport", Stav::Zap, Stav::Zap},
            {"cmdTlacVyh", Stav::Zap, Stav::Zap}},
           QString());
}

void PovolTlacidlaDet(int rezim, int index, QWidget* okno) {
    Nastav(rezim, okno,
           {{"cmdZobrazit", Stav::Vyp, Stav::Zap},
            {"cmdVlozit", Stav::R, Stav::R},
            {"cmdOpravit", Stav::Vyp, Stav::R},
            {"cmdOdstranit", Stav::Vyp, Stav::R}},
           QStringLiteral("_") + QString::number(index));
}

void PovolTlacidlaCis(int rezim, QWidget* okno) {
    Nastav(rezim, okno,
           {{"cmdVlozit", Stav::R, Stav::R},
            {"cmdOpravit", Stav::Vyp, Stav::R},
            {"cmdOdstranit", Stav::Vyp, Stav::R}},
           QString());
}
