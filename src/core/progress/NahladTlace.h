#pragma once

#include <QString>
#include <memory>

#include "platform/report/Layout.h"

class QWidget;

// The print preview of every print of the program, with its long work off the window thread.
//
// A deferred layout is laid out on a worker thread behind the progress window (caption nadpis,
// the pages laid out on its bar, "Zrušiť") until its first page is ready; then the modal preview
// shows it while the rest of the pages follow. Closing the preview stops a layout still running.
// The preview's "Uložiť ako PDF..." and "Tlačiť..." write their pages on a worker thread behind
// the progress window too, and can be cancelled there. A layout already complete shows at once.
//
// Returns false when the layout was cancelled before the preview showed; rethrows a failure of
// the layout (the caller reports it as it reports its other failures).
bool ZobrazNahlad(const std::shared_ptr<platform::report::Layout>& layout, QWidget* okno,
                  const QString& nadpis = QStringLiteral("Príprava tlače"));

// The progress text of a layout: the pages laid out so far.
QString TextRozlozenia(int stran);
