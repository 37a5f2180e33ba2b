/*
 * Builds the controls common to the import windows and runs an import in the background while the
 * window keeps repainting. Importuj hands the work to a Praca, waits in a local event loop and
 * lets progress travel through PriebehZVlakna to the labels and the bar. It clears running_ on
 * success and on a reported error but does not set it, so closing is refused only if the flag was
 * set before the call.
 */
#include "import/OknoImportu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/progress/Praca.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "import/ZobrazeniePriebehu.h"
#include "platform/db/AppError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

OknoImportu::OknoImportu(const QString& meno, QWidget* parent) : Form(meno, parent) {
    setFixedDialog();
    setCenteredOnScreen(true);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    txtPZ = RamovanyPopis(QStringLiteral("txtPZ"));
    txtID = RamovanyPopis(QStringLiteral("txtID"));
    prgImport = new QProgressBar(this);
    prgImport->setObjectName(QStringLiteral("prgImport"));
    prgImport->setTextVisible(false);
    cmdImport =
        platform::ui::makeButton(this, QStringLiteral("cmdImport"), QStringLiteral("Import"));
    cmdZrusit =
        platform::ui::makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));

    // The lambda makes the virtual call at the click, when the derived window is fully built.
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });
}

QLabel* OknoImportu::RamovanyPopis(const QString& meno) {
    auto* l = new QLabel(this);
    l->setObjectName(meno);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(platform::ui::twipsToPixels(1350, l->font()));
    return l;
}

// During a run the progress display holds pointers to this window's labels and bar, so they must
// outlive it.
bool OknoImportu::onQueryUnload() {
    return !running_;
}

// The range is 0 to 1 because Qt shows a busy indicator for a range of 0 to 0.
void OknoImportu::VynulujPriebeh() {
    prgImport->setRange(0, 1);
    prgImport->setValue(0);
}

void OknoImportu::povolTlacidla(bool on) {
    cmdImport->setEnabled(on);
    cmdZrusit->setEnabled(on);
}

// Only the exact text "S" passes; a lower-case "s" is refused too.
void OknoImportu::OverSpravcu() {
    // The menu offers the imports to no one else; this holds also when they are reached otherwise.
    if (PouzPrava != QLatin1String("S"))
        throw platform::AppError(5, QStringLiteral("Import môže spustiť len správca."),
                                 QStringLiteral("Ozar"));
}

bool OknoImportu::Importuj(const QString& miesto, const Import& import) {
    ZobrazeniePriebehu priebeh(lblInfo, txtPZ, txtID, prgImport);
    // Added to both error messages, so `import` must leave nothing written when it throws.
    const QString nezmenene = QStringLiteral("\nÚdaje v databáze neboli zmenené.");
    try {
        KurzorCakaj(true);
        // On a connection and a thread of its own, so that the window repaints its progress
        // however long one statement runs; it takes no input meanwhile.
        PriebehZVlakna zVlakna(priebeh, this);
        // Declared after zVlakna and destroyed before it, since the job uses zVlakna by reference.
        Praca praca;
        QEventLoop cakanie;
        // Connected before the start, so the end of a very short job is not missed; the skoncena
        // test then avoids waiting for a job already over.
        connect(&praca, &Praca::skoncila, &cakanie, &QEventLoop::quit);
        praca.spusti([&](Praca::Kontext& k) { import(k.spojenie(), zVlakna); });
        if (!praca.skoncena()) cakanie.exec(QEventLoop::ExcludeUserInputEvents);
        // The progress sent last is shown before anything else happens.
        QCoreApplication::sendPostedEvents(this);
        // Called inside the try, so that an error it raises reaches the handlers below.
        praca.vysledok();
    } catch (const platform::AppError& e) {
        running_ = false;
        HlasenieChyby(QStringLiteral("STANDARD"), miesto, e.number(), e.description() + nezmenene,
                      e.source());
        return false;
    } catch (const std::exception& e) {
        // Other exceptions carry no number or source of their own, so 5 and "Ozar" stand in for
        // them.
        running_ = false;
        HlasenieChyby(QStringLiteral("STANDARD"), miesto, 5,
                      QString::fromLocal8Bit(e.what()) + nezmenene, QStringLiteral("Ozar"));
        return false;
    }
    running_ = false;
    return true;
}
