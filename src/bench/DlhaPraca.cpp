#include "bench/DlhaPraca.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/progress/Praca.h"
#include "core/progress/frmPriebeh.h"
#include "core/services/Globals.h"
#include "lists/common/Filter.h"
#include "lists/prints/TlacZoznamu.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ScriptedMessageService.h"
#include "reports/sql/Zostava.h"

namespace bench {

namespace {

using platform::report::ReportPreview;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs act on each modal window of type T as it shows, as a clerk's hand would, while f runs.
template <typename T>
void SOknom(const std::function<void(T*)>& act, const std::function<void()>& f) {
    QTimer ruka;
    QObject::connect(&ruka, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            ruka.stop();  // one act per window: the act may run its own loop
            act(w);
        }
    });
    ruka.start(1);
    f();
}

// The print of every entity, as "Tlač" of the register makes it.
void TlacVsetkych() {
    TlacoveVolby volby;
    volby.TlacZos = true;
    volby.Triedenie = tlac::PredvolenaPoloha(ZdrojTlace::Evidencia);
    const auto dotaz = tlac::DotazPreTlac(ZdrojTlace::Evidencia, volby);
    tlac::TlacZoznamu(ZdrojTlace::Evidencia, dotaz.sql, dotaz.hodnoty, volby, nullptr);
}

}  // namespace

void SpustiDlhuPracu(platform::db::Provider provider, const QString& path, int n, int behov,
                     std::vector<Vysledok>& vysledky) {
    const QString motor = platform::db::providerName(provider);
    ConnGlob = platform::db::Connection::open(provider, path);
    zoznamy::VymazFilter();
    PataZostavy = QStringLiteral("Mestský úrad");
    const auto zapis = [&](const QString& nazov, const std::vector<double>& casy,
                           const QString& poznamka) {
        const double m = median(casy);
        const double rozptyl = *std::max_element(casy.begin(), casy.end()) -
                               *std::min_element(casy.begin(), casy.end());
        vysledky.push_back({nazov, motor, n, m, rozptyl, 0, SpickaPamateMB(), poznamka});
        std::fprintf(stdout, "  %s | %s | N=%d: %.1f ms\n", qPrintable(nazov), qPrintable(motor), n,
                     m * 1000);
        std::fflush(stdout);
    };
    const int behovTlace = std::clamp(behov, 1, 2);

    // Click "Tlač" until the preview shows its first page painted; closing the preview then
    // stops the rest of the layout (not counted).
    {
        std::vector<double> casy;
        VynulujSpickuPamate();
        for (int i = 0; i <= behovTlace; ++i) {
            QElapsedTimer t;
            double cas = -1;
            SOknom<ReportPreview>(
                [&](ReportPreview* nahlad) {
                    nahlad->grab();  // paints the first page
                    cas = t.nsecsElapsed() / 1e9;
                    nahlad->close();
                },
                [&] {
                    t.start();
                    TlacVsetkych();
                });
            if (cas < 0) throw std::runtime_error("the print showed no preview");
            if (i > 0) casy.push_back(cas);  // the first run fills the caches
        }
        zapis(QStringLiteral("long work: print of every entity, first preview page"), casy,
              QStringLiteral("from the click: query and first page on workers, then the preview "
                             "painted; the window stays live"));
    }

    // Click "Tlač", then "Uložiť ako PDF..." as soon as every page is laid out.
    {
        QTemporaryDir pracovny;
        const QString subor = pracovny.filePath(QStringLiteral("zoznam.pdf"));
        // The clerk's answers: the PDF's file name, and "Yes" to replacing it; any other box
        // ends the run, as in the other scenarios.
        platform::ui::ScriptedMessageService odpovede;
        platform::ui::MessageService& predtym = platform::ui::MessageService::instance();
        platform::ui::MessageService::setInstance(&odpovede);
        std::vector<double> casy;
        int stran = 0;
        VynulujSpickuPamate();
        for (int i = 0; i < behovTlace; ++i) {
            QElapsedTimer t;
            double cas = -1;
            SOknom<ReportPreview>(
                [&](ReportPreview* nahlad) {
                    QEventLoop cakaj;
                    QTimer kontrola;
                    QObject::connect(&kontrola, &QTimer::timeout, [&] {
                        if (nahlad->layout().complete()) cakaj.quit();
                    });
                    kontrola.start(1);
                    cakaj.exec();
                    stran = nahlad->pageCount();
                    if (nahlad->savePdf()) cas = t.nsecsElapsed() / 1e9;
                    nahlad->close();
                },
                [&] {
                    odpovede.answerFile(subor);
                    odpovede.answer(platform::ui::MsgResult::Yes);
                    t.start();
                    TlacVsetkych();
                });
            for (const auto& box : odpovede.boxes)
                if (box.buttons != platform::ui::MsgButtons::YesNo)
                    throw std::runtime_error("the program showed a message: " +
                                             box.text.toStdString());
            if (cas < 0 || !QFile::exists(subor))
                throw std::runtime_error("the PDF was not written");
            casy.push_back(cas);
        }
        platform::ui::MessageService::setInstance(&predtym);
        zapis(QStringLiteral("long work: print of every entity, whole PDF"), casy,
              QStringLiteral("%1 pages, %2 pages/s; query, layout and PDF on workers")
                  .arg(stran)
                  .arg(stran / median(casy), 0, 'f', 0));
    }

    // A report query that would run for minutes (every entity with every establishment, sorted):
    // "Zrušiť" once its progress window shows; the time from the click to the window thread's
    // return.
    {
        const zostavy::DotazZostavy nekonecny{
            QStringLiteral("Select PODN.ICO, PREV.NAZOV from PODN, PREV order by PREV.NAZOV, "
                           "PODN.ICO"),
            {}};
        std::vector<double> casy;
        VynulujSpickuPamate();
        for (int i = 0; i < std::max(behov, 3); ++i) {
            QElapsedTimer odKliku;
            Praca praca;
            const bool hotovo = [&] {
                bool h = true;
                SOknom<frmPriebeh>(
                    [&](frmPriebeh* okno) {
                        odKliku.start();
                        okno->cmdZrusit->click();
                    },
                    [&] {
                        h = SPriebehom(praca, nullptr, QStringLiteral("Príprava tlačovej zostavy"),
                                       [&](Praca::Kontext& k) {
                                           zostavy::OtvorDotazZostavy(k.spojenie(), nekonecny);
                                       });
                    });
                return h;
            }();
            if (hotovo || !odKliku.isValid())
                throw std::runtime_error("the runaway query was not cancelled");
            casy.push_back(odKliku.nsecsElapsed() / 1e9);
        }
        zapis(QStringLiteral("long work: runaway report query ended by \"Zrušiť\""), casy,
              QStringLiteral("from the click to the end; the progress window shows after %1 ms")
                  .arg(OneskorenieOknaPriebehu));
    }
    PataZostavy.clear();
    ConnGlob.reset();
}

}  // namespace bench
