#pragma once

#include <QString>
#include <QStringView>

namespace platform::db {

// The case fold of names compared without regard to case: the text SQL's FOLDCASE gives on
// both engines, for comparisons made in the program itself.
QString foldCase(QStringView text);

}  // namespace platform::db
