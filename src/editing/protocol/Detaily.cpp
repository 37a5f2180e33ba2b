/*
 * Keeps one map from table name to a function that makes its detail window; registration fills it
 * and NovyDetail calls the stored function.
 */
#include "editing/protocol/Detaily.h"

#include <map>

#include "platform/db/AppError.h"

namespace editing {

namespace {

std::map<QString, VytvorenieDetailu>& detaily() {
    static std::map<QString, VytvorenieDetailu> mapa;
    return mapa;
}

}  // namespace

void RegistrujDetail(const QString& tabulka, VytvorenieDetailu vytvor) {
    detaily()[tabulka] = std::move(vytvor);
}

DetailneOkno* NovyDetail(const QString& tabulka) {
    const auto it = detaily().find(tabulka);
    // An empty function counts as not registered, so calling it never raises
    // std::bad_function_call.
    if (it == detaily().end() || !it->second)
        throw platform::AppError(1, QStringLiteral("No detail window for %1.").arg(tabulka),
                                 QStringLiteral("Ozar"));
    return it->second();
}

}  // namespace editing
