// Worker commands for the register's upgrade.
#include "Worker.h"
#include "core/catalogue/VerziaSchemy.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"

namespace {

using worker::say;

// upgrade-then-wait PROVIDER PATH: upgrades the register and, once every step has run inside the
// upgrade's one transaction (at the rebuild of the derived rows), prints "MIDWAY" and waits to
// be killed there.
int upgradeThenWait(const QStringList& args) {
    if (args.size() != 2) return 2;
    try {
        auto conn =
            platform::db::Connection::open(platform::db::providerFromName(args[0]), args[1]);
        verzia_schemy::Aktualizuj(*conn, [](int, int, const QString& text) {
            if (text.startsWith(QStringLiteral("Položky"))) {
                say(QStringLiteral("MIDWAY"));
                worker::waitToBeKilled();
            }
        });
        say(QStringLiteral("DONE"));
    } catch (const platform::AppError& e) {
        say(QStringLiteral("ERROR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

const worker::Register kUpgrade("upgrade-then-wait", upgradeThenWait);

}  // namespace
