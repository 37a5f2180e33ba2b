#pragma once

#include <QString>

// What an import reports while it runs; the import window shows it. Zaznam is called after every
// source row, so a window redraws on a timer, not on every call.
class PriebehImportu {
public:
    virtual ~PriebehImportu() = default;
    // The name of the step now running (lblInfo).
    virtual void Krok(const QString& /*info*/) {}
    // A new step of a multi-step import: its name; the counters empty and the bar back at 0.
    virtual void ZaciatokKroku(const QString& info) { Krok(info); }
    // The number of source rows of the step (txtPZ); the bar's range follows it.
    virtual void PocetZaznamov(int /*pocet*/) {}
    // Source rows handled so far in the step (txtID and the bar).
    virtual void Zaznam(int /*pocitadlo*/) {}
    // The step has handled its last row.
    virtual void KoniecKroku() {}
};
