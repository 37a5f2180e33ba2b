#pragma once

#include <QString>
#include <QVariant>

// The texts and states of register rows as the lists show them, apart from the list grid.
namespace zoznamy {

// The state of a register row as the lists show it.
enum class StavZaznamu { Aktivny, Prevedeny, Zruseny };
// "1" active; "a" or "A" transferred; every other value, Null and "" included, cancelled.
StavZaznamu StavZHodnoty(const QVariant& stav);
// The text of a value in a grid cell: Null "", Yes/No "True" / "False".
QString TextBunky(const QVariant& hodnota);

}  // namespace zoznamy
