/*
 * Asks the user for an answer to each prompt of a stored report definition and hands the answers,
 * in prompt order, to ZostavDotaz to build the query.
 */
#include "reports/sql/VyzvyZostavy.h"

#include "core/catalogue/Katalog.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/ui/MessageService.h"

namespace zostavy {

std::optional<DotazZostavy> VytvorSQLZostavy(qint32 IDTZ) {
    std::optional<DotazZostavy> vysledok;
    sChybou(QStringLiteral("GF1"), [&] {
        const DefiniciaDotazu d = CitajDefiniciu(conn(), IDTZ);
        QStringList odpovede;
        for (const Vyzva& v : VyzvyDotazu(d)) {
            const QString otazka = PopisPola(v.tabulka, v.stlpec) + QStringLiteral(": ");
            odpovede.append(platform::ui::MessageService::instance().inputBox(
                nullptr, otazka, QStringLiteral("Tlač zostavy")));
        }
        // Assigned as the last step, so a failure anywhere earlier leaves the result empty.
        vysledok = ZostavDotaz(d, odpovede);
    });
    return vysledok;
}

}  // namespace zostavy
