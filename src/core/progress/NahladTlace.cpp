#include "core/progress/NahladTlace.h"

#include "core/progress/Praca.h"
#include "platform/report/ReportPreview.h"

using platform::report::Layout;
using platform::report::ReportPreview;

QString TextRozlozenia(int stran) {
    return QStringLiteral("Pripravených strán: %1").arg(stran);
}

namespace {

// The preview's PDF and printing: on a worker thread behind the progress window. The work
// touches the complete layout only, which no other thread changes any more.
bool SpustiPraceStran(QWidget* okno, const QString& nadpis, const ReportPreview::PageWork& praca) {
    Praca vlakno;
    return SPriebehom(vlakno, okno, nadpis, [&praca](Praca::Kontext& k) {
        praca([&k](int strana, int stran) {
            k.priebeh(strana, stran, platform::report::pageProgressText(strana, stran));
            return !k.zrusene();
        });
    });
}

}  // namespace

bool ZobrazNahlad(const std::shared_ptr<Layout>& layout, QWidget* okno, const QString& nadpis) {
    // The layout is laid out by one worker; it outlives the preview (the worker holds it too).
    Praca rozlozenie;
    if (!layout->complete()) {
        const bool dalej = SPriebehom(
            rozlozenie, okno, nadpis,
            [layout](Praca::Kontext& k) {
                bool pripravene = false;
                layout->paginate([&](int hotovo, int spolu) {
                    k.skontroluj();
                    const int stran = layout->pageCount();
                    k.priebeh(hotovo, spolu, TextRozlozenia(stran));
                    if (stran > 0 && !pripravene) {
                        pripravene = true;
                        k.pripravene();
                    }
                });
            },
            true);
        if (!dalej) return false;
    }

    ReportPreview nahlad(*layout, okno);
    nahlad.setPageWorkRunner([&nahlad](const QString& titul, const ReportPreview::PageWork& p) {
        return SpustiPraceStran(&nahlad, titul, p);
    });
    QObject::connect(&rozlozenie, &Praca::priebehZmeneny, &nahlad, &ReportPreview::layoutChanged);
    QObject::connect(&rozlozenie, &Praca::skoncila, &nahlad, &ReportPreview::layoutChanged);
    nahlad.exec();

    // A layout still running stops with the preview; one that failed says so now.
    if (rozlozenie.bezi()) {
        rozlozenie.zrus();
        rozlozenie.pockaj();
        return true;
    }
    rozlozenie.vysledok();
    return true;
}
