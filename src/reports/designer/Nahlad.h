#pragma once

#include <QString>
#include <vector>

#include "platform/report/ReportDesign.h"
#include "reports/definitions/Definicia.h"

// The designer's preview: the report's two heading lines and every item's column heading at its
// place, width and style, on a page header that grows to the lowest heading. No data rows.
namespace zostavy::navrh {

// A fresh design each time, so no style of an earlier preview carries over. Every item gets a
// label (Label1, Label2, ... in the list's order), the row-number item too.
platform::report::ReportDesign NavrhNahladu(const std::vector<Polozka>& polozky, bool portret,
                                            const QString& zahlavie, const QString& podzahlavie);

}  // namespace zostavy::navrh
