/*
 * Builds the preview in one pass: the orientation picks the page width, two centred heading lines
 * go into Section4, and a rule plus one label per list entry go into Section2 at the entry's own
 * twip offsets.
 */
#include "reports/designer/Nahlad.h"

#include "reports/designer/Navrh.h"

namespace zostavy::navrh {

using platform::report::Align;
using platform::report::Orientation;
using platform::report::ReportDesign;

ReportDesign NavrhNahladu(const std::vector<Polozka>& polozky, bool portret,
                          const QString& zahlavie, const QString& podzahlavie) {
    const int w = portret ? SirkaNaVysku : SirkaNaSirku;
    ReportDesign d = ReportDesign::banded(
        QStringLiteral("DataReport1"), w, QStringLiteral("Section4"), QStringLiteral("Section2"),
        QStringLiteral("Section1"), QStringLiteral("Section3"), QStringLiteral("Section5"));
    d.orientation = portret ? Orientation::Portrait : Orientation::Landscape;

    auto& hlavicka = d.section(QStringLiteral("Section4"));
    hlavicka.height = 930;
    auto z = d.label(QStringLiteral("lblZahlavie"), 0, 0, w, 360, zahlavie);
    z.font.pointSize = 14.25;
    z.font.bold = true;
    z.align = Align::Center;
    hlavicka.add(z);
    auto p = d.label(QStringLiteral("lblPodZahlavie"), 0, 540, w - 100, 315, podzahlavie);
    p.font.pointSize = 9.75;
    p.font.bold = true;
    p.align = Align::Center;
    hlavicka.add(p);

    auto& strana = d.section(QStringLiteral("Section2"));
    strana.height = 3207;
    strana.add(ReportDesign::line(QStringLiteral("Line2"), 0, 0, w - 100));
    int n = 0;
    for (const Polozka& x : polozky) {
        auto l =
            d.label(QStringLiteral("Label%1").arg(++n), x.L, 200 + x.T, x.SIRKA, 200, x.HLAVICKA);
        const QString styl = x.PISMO.toUpper();
        // Both flags work by exclusion. BI equals none of the compared words and gets both, B gets
        // bold only, and an empty or unknown style comes out bold italic.
        l.font.bold = !(styl == QLatin1String("N") || styl == QLatin1String("I"));
        l.font.italic = !(styl == QLatin1String("N") || styl == QLatin1String("B"));
        strana.add(l);
    }
    return d;
}

}  // namespace zostavy::navrh
