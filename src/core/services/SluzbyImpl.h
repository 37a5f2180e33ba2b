/*
 * Runs a body and turns its exceptions into an error report and a false result; a thrown type not
 * derived from either caught class, such as Praca::Zrusena, passes through.
 */
#pragma once

#include <exception>

#include "platform/db/AppError.h"

template <typename F>
bool sChybou(const QString& location, F&& body) {
    try {
        body();
        return true;
    } catch (const platform::AppError& e) {
        HlasenieChyby(QStringLiteral("STANDARD"), location, e.number(), e.description(),
                      e.source());
    } catch (const std::exception& e) {
        HlasenieChyby(QStringLiteral("STANDARD"), location, 5, QString::fromLocal8Bit(e.what()),
                      QStringLiteral("Ozar"));
    }
    return false;
}
