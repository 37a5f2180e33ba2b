#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

#include "platform/db/Rowset.h"
#include "platform/report/Layout.h"
#include "reports/definitions/Definicia.h"

class QWidget;

// Printing a user-designed report: its items placed on the report template DataReport1, the
// rows of its query with the running number PC, and the preview.
namespace zostavy::tlac {

// Page widths of the two orientations (twips).
inline constexpr qint32 SirkaNaVysku = 10200;
inline constexpr qint32 SirkaNaSirku = 15100;
// The template's item slots: 40 items and the row number.
inline constexpr int PocetSlotov = 41;

// The print options of the report list window at the moment of printing.
struct VolbyTlace {
    bool zahlavie = true;  // "Tlačiť záhlavie"
    QString txtZahlavie;
    QString txtPodzahlavie;
    QString fontZahlavia;  // "" = the template's font ("Štandardné nastavenie")
    QString fontUdajov;    // ""  = the template's font
    bool cislaStr = true;  // "Číslovať strany"
    bool ciara = true;     // "Oddeľovať skupiny záznamov horizontálnou čiarou"
    bool grow = false;     // "Vytlačiť položky do viacerých riadkov ..."
};

// The template as designed: five sections, header labels, 41 hidden headings and fields,
// the two lines, page number and footer.
platform::report::ReportDesign DataReport1();

// The item table PolozkyZostavy from the layout records; AppError ChybaPolozky for more than
// 41 records.
std::vector<Polozka> PolozkyZostavy(const QString& rozmiestnenie, bool importovana);

// The template set for one print (steps 8 to 17): orientation and width W, every field reset to
// the first item's alias and hidden, the items placed, header, footer and lines.
platform::report::ReportDesign NavrhTlace(const std::vector<Polozka>& polozky, qint32 sirka,
                                          const VolbyTlace& volby, const QString& pataZostavy);

// RsTLAC: the query's rows with PC (1, 2, 3 ... in the query's order) added as the last column.
class RsTLAC : public platform::report::NumberedRows {
public:
    explicit RsTLAC(platform::db::Rowset rows);
};

// VytvorRSTlacZostavy: raises AppError when the rows already hold a column PC (any case).
std::shared_ptr<RsTLAC> VytvorRSTlacZostavy(platform::db::Rowset rows);

// The page width of a Parametre text: exactly "10200" in its first field is upright, anything
// else lies.
qint32 SirkaStrany(const QString& parametre);

// The caption of the progress window while the print's query runs and its pages are laid out.
inline const QString NadpisPripravy = QStringLiteral("Príprava tlačovej zostavy");

// The print of the TLAC row idtz with the window's options: the prompts, the rows, the message
// for no row (then a preview without rows), the preview. The query and the layout run off the
// window thread behind the progress window, whose "Zrušiť" ends them (the query at once) and the
// print with them, without a message; the time limit of the query stays. Every failure ends in
// "Chyba v tlačovej zostave" with its reason on a second line and no preview; a query that could
// not be built was reported by the builder and stops quietly; an error while the rows are copied
// is reported with "20-8" and stops the print too.
void TlacZostavy(qint32 idtz, const VolbyTlace& volby, QWidget* okno);

}  // namespace zostavy::tlac
