#pragma once

// Closing what a window test left open.
#include <QWidget>

#include "platform/ui/Form.h"

namespace testing_support {

// Unloads every window still loaded, so that the next test starts with none.
inline void UvolniVsetkyOkna() {
    for (QWidget* w : platform::ui::FormRegistry::loaded())
        if (auto* f = qobject_cast<platform::ui::Form*>(w)) f->unload();
}

}  // namespace testing_support
