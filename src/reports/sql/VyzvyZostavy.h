#pragma once

#include <optional>

#include "reports/sql/Zostava.h"

// The clerk's side of a report query: the prompts asked through the message service.
namespace zostavy {

// Builds the report query of the TLAC row IDTZ on ConnGlob, asking each "<?>" prompt with the
// message service's input box (the column's caption and ": ", title "Tlač zostavy"). Any
// failure (no such row, a short record, a refused fragment, an answer that is no date where a
// date is written) is reported with HlasenieChyby("STANDARD", "GF1") and yields nothing.
std::optional<DotazZostavy> VytvorSQLZostavy(qint32 IDTZ);

}  // namespace zostavy
