/*
 * Stops an import by throwing an AppError when a text is longer than the register column it is
 * meant for.
 */
#include "import/Dlzka.h"

#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"

void SkontrolujDlzku(const QVariant& hodnota, int sirka, const QString& tabulka,
                     const QString& stlpec, int zaznam, const QString& subor) {
    // A width of 0 or less means no limit, and values that are not a QString pass unchecked; a
    // text of exactly sirka characters still fits.
    if (sirka <= 0 || hodnota.typeId() != QMetaType::QString || hodnota.toString().size() <= sirka)
        return;
    throw platform::AppError(platform::db::DB_E_DATAOVERFLOW,
                             QStringLiteral("Hodnota stĺpca %1 tabuľky %2 z %3. záznamu súboru %4 "
                                            "je dlhšia ako %5 znakov.")
                                 .arg(stlpec, tabulka)
                                 .arg(zaznam)
                                 .arg(subor)
                                 .arg(sirka),
                             QStringLiteral("Ozar.Import"));
}
