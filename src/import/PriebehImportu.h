#pragma once

#include <QString>

#include "platform/db/DerivedRows.h"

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
    // The bar alone, for a step that handles no source rows (the lists' sort keys and search
    // texts): done of all; the counters stay as they are.
    virtual void Pruh(qint64 /*hotovo*/, qint64 /*celkom*/) {}
};

// The rebuild of the lists' sort keys and search texts as a step of an import: its rows on the
// bar.
inline platform::db::DerivedProgress PriebehObnovy(PriebehImportu& priebeh) {
    return [&priebeh](qint64 hotovo, qint64 celkom) { priebeh.Pruh(hotovo, celkom); };
}
