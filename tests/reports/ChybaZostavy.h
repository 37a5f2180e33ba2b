#pragma once

// For the report tests: the number of the AppError that a step throws.
#include <QtGlobal>

#include "platform/db/AppError.h"

namespace testing_support {

// The number of the AppError that f throws; 0 when it throws none.
template <typename F>
qint32 cisloChyby(F&& f) {
    try {
        f();
    } catch (const platform::AppError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testing_support
