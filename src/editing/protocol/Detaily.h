#pragma once

#include <QString>
#include <functional>

namespace editing {

class DetailneOkno;

// The detail windows by the table whose rows they edit ("PODN"), registered at start-up
// (RegistrujDetailneOkna), so that a window above the editing subsystem, the register, opens one
// without including it.
using VytvorenieDetailu = std::function<DetailneOkno*()>;
void RegistrujDetail(const QString& tabulka, VytvorenieDetailu vytvor);

// A new, not yet loaded detail window for the table's rows, as OtvorDieta wants it. Raises an
// AppError when no window is registered for the table.
DetailneOkno* NovyDetail(const QString& tabulka);

}  // namespace editing
