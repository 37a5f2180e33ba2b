#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

#include "platform/db/Rowset.h"
#include "platform/report/Layout.h"

namespace platform::db {
class Connection;
}
class QWidget;

// The fixed list prints of the two list windows: the options the print dialog returns, the
// three report designs, and the print itself.
//
// A print takes every row of the list's committed shared filter (no row limit) in the order
// chosen in the dialog, never the list's own sort, and reads the database once; the list
// window's grid, sort and selection are not touched.

enum class ZdrojTlace : qint16 { Evidencia = 1, Prehlad = 2 };  // frmPODN_TAB, frmPREHLAD
enum class Zostava { DataReport2, DataReport3, DataReport4 };

// What frmTLAC_VYH returns. TlacZos is false when the dialog was closed without "Tlač".
struct TlacoveVolby {
    bool TlacZos = false;
    QString Zahlavie;
    bool Cis = true;
    int Triedenie = 0;  // position in cboTried
    qint16 TypZos = 1;  // overview: 1 DataReport3, 2 DataReport4
    bool Bold = false;
};

namespace tlac {

// The order entries of cboTried for each caller, in their positions.
QStringList PolozkyTriedenia(ZdrojTlace zdroj);
int PredvolenaPoloha(ZdrojTlace zdroj);
// What follows ORDER BY for the position: Slovak order for every text and empty values first
// on both engines; "" for "žiadne" (no order) and for a position out of range. "Právna forma"
// orders by the business name: the register keeps no legal form.
QString Zoradenie(ZdrojTlace zdroj, int poloha);

Zostava ZostavaPre(ZdrojTlace zdroj, const TlacoveVolby& volby);
// The report's select list (its aliases are the bound columns); the running number `PC` is not
// in it: the print adds it as a column of its own.
QString VyberZostavy(Zostava zostava);

// The designs as they stand before a print.
platform::report::ReportDesign DataReport2();
platform::report::ReportDesign DataReport3();
platform::report::ReportDesign DataReport4();
// The design with what the print sets: heading, page number when chosen, footer, bold address.
platform::report::ReportDesign NavrhZostavy(Zostava zostava, const TlacoveVolby& volby,
                                            const QString& pataZostavy);

// The print query's rows with the running number " n." in the added column PC.
class RiadkyTlace : public platform::report::NumberedRows {
public:
    explicit RiadkyTlace(platform::db::Rowset rows);
};

struct DotazTlace {
    QString sql;
    QVariantList hodnoty;
};

// Reads the rows of the print query and lays the report out; nullptr when it has no row.
// Errors (the database refusing the query, the layout) are thrown as AppError. priebeh is
// called now and then during the layout (see Layout::Progress).
std::unique_ptr<platform::report::Layout> PripravTlac(
    platform::db::Connection& conn, Zostava zostava, const QString& sql,
    const QVariantList& hodnoty, const TlacoveVolby& volby, const QString& pataZostavy, QDate datum,
    const platform::report::Layout::Progress& priebeh = {});

// The caption of the progress window while a print's query runs and its pages are laid out.
inline const QString NadpisPripravy = QStringLiteral("Príprava tlače");

// The print after a confirmed dialog, on the register of ConnGlob with PataZostavy: the rows,
// the message "Výber neobsahuje žiadny záznam!" when there is none, else the modal preview. The
// query and the layout run off the window thread behind the progress window (NahladTlace.h),
// whose "Zrušiť" ends the print without a message; the preview shows the first page as soon as
// it is laid out. Errors are reported with the location "3-17" (entity list) or "1-17"
// (overview).
void TlacZoznamu(ZdrojTlace zdroj, const QString& sql, const QVariantList& hodnoty,
                 const TlacoveVolby& volby, QWidget* okno);

// The print query: the report's select list over the committed shared filter through the list
// query builder, in the chosen order, without a row limit.
DotazTlace DotazPreTlac(ZdrojTlace zdroj, const TlacoveVolby& volby);

// The click of "Tlač" (cmdTlacVyh) of a list window: the options dialog, then the print.
void TlacitZoznam(ZdrojTlace zdroj, QWidget* okno);

// Installs the print as the list windows' "Tlač".
void RegistrujTlacZoznamov();

}  // namespace tlac
