#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <string>

#include "Worker.h"
#include "core/services/Globals.h"
#include "core/users/frmPOUZIVATEL.h"
#include "platform/ui/ScriptedMessageService.h"

// users-new PROVIDER PATH NAME: an administrator's user window fills in a new account NAME and
// prints READY; on a line from stdin it presses Uložiť and prints SAVED, or each message box
// shown as "BOX <text>".
static worker::Register usersNew("users-new", [](const QStringList& args) {
    if (args.size() < 3) return 2;
    platform::ui::ScriptedMessageService messages;
    ConnGlob = platform::db::Connection::open(platform::db::providerFromName(args[0]), args[1]);
    PouzMeno = QStringLiteral("Admin");
    PouzPrava = QStringLiteral("S");

    auto* window = new frmPOUZIVATEL();
    window->load();
    window->cmdNovy->click();
    window->txtMeno->setText(args[2]);
    window->txtCeleMeno->setText(QStringLiteral("Súbežný používateľ"));
    window->txtHeslo1->setText(QStringLiteral("heslo"));
    window->txtHeslo2->setText(QStringLiteral("heslo"));
    window->optZmena->setChecked(true);
    worker::say(QStringLiteral("READY"));

    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 3;
    window->cmdUlozit->click();
    if (messages.boxes.isEmpty()) worker::say(QStringLiteral("SAVED"));
    for (const auto& box : messages.boxes) worker::say(QStringLiteral("BOX ") + box.text);
    window->unload();
    ConnGlob.reset();
    return 0;
});
