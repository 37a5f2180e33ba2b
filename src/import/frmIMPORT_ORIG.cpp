/*
 * Builds the window for importing the old database and drives the import from its button. A click
 * leads through picking the directory, checking it for a missing file, asking about each table
 * that already holds rows, and the import itself, which gets the names of the tables to empty. The
 * risky steps run inside sChybou or Importuj, and a false result from either closes the window. A
 * refusal or a missing file is no error: it shows a message and leaves the window open.
 */
#include "import/frmIMPORT_ORIG.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "core/settings/frmCESTA.h"
#include "import/ImportOrig.h"
#include "import/Konverzie.h"
#include "import/ZobrazeniePriebehu.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using platform::ui::buttonRow;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

frmIMPORT_ORIG::frmIMPORT_ORIG(QWidget* parent)
    : OknoImportu(QStringLiteral("frmIMPORT_ORIG"), parent) {
    setWindowTitle(QStringLiteral("Import pôvodnej databázy"));

    auto* ramec = new QGroupBox(this);
    ramec->setObjectName(QStringLiteral("Frame1"));
    auto* popis =
        new QLabel(QStringLiteral("Importom sa prenesú údaje z pôvodnej databázy aplikácie "
                                  "Lumbra v prostredí MS DOS do databázy aplikácie Ozar "
                                  "v prostredí MS Windows"),
                   ramec);
    popis->setObjectName(QStringLiteral("Label1"));
    popis->setWordWrap(true);
    auto* ramecLayout = new QVBoxLayout(ramec);
    ramecLayout->addWidget(popis);

    txtOrigDB = RamovanyPopis(QStringLiteral("txtOrigDB"));
    txtNovaDB = RamovanyPopis(QStringLiteral("txtNovaDB"));
    // font() gives a read-only reference, so a copy is made bold and set back.
    QFont tucne = lblInfo->font();
    tucne.setBold(true);
    lblInfo->setFont(tucne);

    // Four columns: the two paths and lblInfo span several of them, while row 3 holds two pairs of
    // caption and value. Columns 1 and 3 share the spare width equally.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Pôvodná databáza:"), this), 0, 0);
    grid->addWidget(txtOrigDB, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Nová databáza:"), this), 1, 0);
    grid->addWidget(txtNovaDB, 1, 1, 1, 3);
    grid->addWidget(lblInfo, 2, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Počet záznamov:"), this), 3, 0);
    grid->addWidget(txtPZ, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Importovaný záznam č.:"), this), 3, 2);
    grid->addWidget(txtID, 3, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ramec);
    layout->addLayout(grid);
    layout->addWidget(prgImport);
    layout->addLayout(buttonRow({cmdImport, cmdZrusit}));
    setMinimumWidth(platform::ui::twipsToPixels(7800));
}

bool frmIMPORT_ORIG::onLoad() {
    sChybou(QStringLiteral("5-1"), [this] {
        NaplnL2W();
        VynulujPriebeh();
    });
    return true;
}

void frmIMPORT_ORIG::onUnload() {
    sChybou(QStringLiteral("5-3"), [] { KurzorCakaj(false); });
}

void frmIMPORT_ORIG::cmdImport_Click() {
    if (running_) return;
    // An empty Adresar after the picker means that nothing was chosen. Without this clearing, the
    // directory of an earlier attempt would pass for a new choice when the picker is cancelled.
    Adresar.clear();
    auto* vyber = new frmCESTA();
    if (vyber->load())
        vyber->showModal(this);
    else
        vyber->unload();
    platform::ui::Application::yield();
    if (Adresar.isEmpty()) return;

    // chyba carries the missing file's message out of the guarded block, so that case is told
    // apart from an error: ok stays true and the window remains usable.
    QString chyba;
    const bool ok = sChybou(QStringLiteral("5-2"), [&] {
        OverSpravcu();
        txtOrigDB->setText(Adresar);
        txtNovaDB->setText(CestaDB);
        ZobrazeniePriebehu::Prekresli();
        chyba = importorig::ChybajuciSubor(Adresar);
    });
    if (!ok) {
        unload();
        return;
    }
    if (!chyba.isEmpty()) {
        msgBox(chyba, MsgIcon::Critical);
        povolTlacidla(true);
        return;
    }

    povolTlacidla(false);
    running_ = true;
    lblInfo->setText(QStringLiteral("Kontrola novej databázy"));
    ZobrazeniePriebehu::Prekresli();
    // Every question first: a No deletes nothing.
    QStringList odstranit;
    // The return inside the lambda leaves only the lambda, which sChybou counts as success. This
    // flag is what tells a No from a completed round of questions.
    bool odmietnute = false;
    const bool ok2 = sChybou(QStringLiteral("5-2"), [&] {
        for (const importorig::Tabulka& t : importorig::Tabulky()) {
            if (!importorig::MaZaznamy(conn(), t.nazov)) continue;
            if (msgBox(t.otazka, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
                odmietnute = true;
                return;
            }
            // Only the name is noted here. If the first filled table gets a Yes and the second a
            // No, the list holds one name but is dropped with the early return below.
            odstranit << t.nazov;
        }
    });
    if (!ok2) {
        // Must come before unload(), as the window refuses to close while an import is marked as
        // running.
        running_ = false;
        unload();
        return;
    }
    if (odmietnute) {
        msgBox(QStringLiteral("Pred importom musíte odstrániť údaje v novej databáze aplikácie!"),
               MsgIcon::Critical);
        lblInfo->clear();
        running_ = false;
        povolTlacidla(true);
        return;
    }

    // The work uses the connection it is handed, not conn(). Adresar and odstranit are captured by
    // reference, so they must stay unchanged until Importuj returns.
    const bool hotovo = Importuj(QStringLiteral("5-2"), [&](platform::db::Connection& spojenie, PriebehImportu& priebeh) {
        importorig::Importuj(spojenie, Adresar, odstranit, priebeh);
    });
    if (!hotovo) {
        unload();
        return;
    }
    prgImport->setValue(0);
    lblInfo->clear();
    KurzorCakaj(false);
    msgBox(QStringLiteral("Import údajov ukončený"), MsgIcon::Information);
    unload();
}
