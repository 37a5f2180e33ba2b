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
#include "platform/db/AppError.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"

using platform::ui::buttonRow;
using platform::ui::makeButton;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

QLabel* framedLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(90);
    return l;
}

}  // namespace

frmIMPORT_ORIG::frmIMPORT_ORIG(QWidget* parent) : Form(QStringLiteral("frmIMPORT_ORIG"), parent) {
    setWindowTitle(QStringLiteral("Import pôvodnej databázy"));
    setFixedDialog();
    setCenteredOnScreen(true);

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

    txtOrigDB = framedLabel(this, QStringLiteral("txtOrigDB"));
    txtNovaDB = framedLabel(this, QStringLiteral("txtNovaDB"));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    QFont tucne = lblInfo->font();
    tucne.setBold(true);
    lblInfo->setFont(tucne);
    txtPZ = framedLabel(this, QStringLiteral("txtPZ"));
    txtID = framedLabel(this, QStringLiteral("txtID"));
    prgImport = new QProgressBar(this);
    prgImport->setObjectName(QStringLiteral("prgImport"));
    prgImport->setTextVisible(false);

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

    cmdImport = makeButton(this, QStringLiteral("cmdImport"), QStringLiteral("Import"));
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ramec);
    layout->addLayout(grid);
    layout->addWidget(prgImport);
    layout->addLayout(buttonRow({cmdImport, cmdZrusit}));
    setMinimumWidth(520);

    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });
}

bool frmIMPORT_ORIG::onLoad() {
    sChybou(QStringLiteral("5-1"), [this] {
        NaplnL2W();
        prgImport->setRange(0, 1);
        prgImport->setValue(0);
    });
    return true;
}

bool frmIMPORT_ORIG::onQueryUnload() {
    return !running_;
}

void frmIMPORT_ORIG::onUnload() {
    sChybou(QStringLiteral("5-3"), [] { KurzorCakaj(false); });
}

void frmIMPORT_ORIG::povolTlacidla(bool on) {
    cmdImport->setEnabled(on);
    cmdZrusit->setEnabled(on);
}

void frmIMPORT_ORIG::cmdImport_Click() {
    if (running_) return;
    Adresar.clear();
    auto* vyber = new frmCESTA();
    if (vyber->load())
        vyber->showModal(this);
    else
        vyber->unload();
    platform::ui::Application::yield();
    if (Adresar.isEmpty()) return;

    QString chyba;
    const bool ok = sChybou(QStringLiteral("5-2"), [&] {
        // Only an administrator imports (the menu offers it to no one else).
        if (PouzPrava != QLatin1String("S"))
            throw platform::AppError(5, QStringLiteral("Import môže spustiť len správca."),
                                     QStringLiteral("Ozar"));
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
    bool odmietnute = false;
    const bool ok2 = sChybou(QStringLiteral("5-2"), [&] {
        for (const importorig::Tabulka& t : importorig::Tabulky()) {
            if (!importorig::MaZaznamy(conn(), t.nazov)) continue;
            if (msgBox(t.otazka, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
                odmietnute = true;
                return;
            }
            odstranit << t.nazov;
        }
    });
    if (!ok2) {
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

    KurzorCakaj(true);
    ZobrazeniePriebehu priebeh(lblInfo, txtPZ, txtID, prgImport);
    try {
        importorig::Importuj(conn(), Adresar, odstranit, priebeh);
    } catch (const platform::AppError& e) {
        running_ = false;
        HlasenieChyby(QStringLiteral("STANDARD"), QStringLiteral("5-2"), e.number(),
                      e.description() + QStringLiteral("\nÚdaje v databáze neboli zmenené."),
                      e.source());
        unload();
        return;
    } catch (const std::exception& e) {
        running_ = false;
        HlasenieChyby(
            QStringLiteral("STANDARD"), QStringLiteral("5-2"), 5,
            QString::fromLocal8Bit(e.what()) + QStringLiteral("\nÚdaje v databáze neboli zmenené."),
            QStringLiteral("Ozar"));
        unload();
        return;
    }
    running_ = false;
    prgImport->setValue(0);
    lblInfo->clear();
    KurzorCakaj(false);
    msgBox(QStringLiteral("Import údajov ukončený"), MsgIcon::Information);
    unload();
}
