/*
 * Builds the window for importing the trade office's file and runs the chosen kind of import. A
 * click asks for confirmation, then for a file, checks its name and directory, and only then
 * disables the buttons and sets running_. The mode and the separator are read from the controls
 * before the import starts, and its outcome comes back in a Vysledok. A finished import shows a
 * summary and closes the window, while a failure or an outcome without usable data leaves it open
 * for another try.
 */
#include "import/frmIMPORTfast.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "import/ImportZO.h"
#include "import/Konverzie.h"
#include "import/ZobrazeniePriebehu.h"
#include "platform/db/AppError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using platform::ui::buttonRow;
using platform::ui::MessageService;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

// The long explanations wrap; the captions of boxes keep to one line.
QLabel* label(QWidget* parent, const QString& name, const QString& text, bool zalamovat = true) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(zalamovat);
    return l;
}

}  // namespace

frmIMPORTfast::frmIMPORTfast(QWidget* parent)
    : OknoImportu(QStringLiteral("frmIMPORTfast"), parent) {
    setWindowTitle(QStringLiteral("Import údajov zo ŽO OÚ"));

    // The three radio buttons share this box as their parent, which makes Qt treat them as one
    // exclusive group: checking one unchecks the others. Moving one to another parent would break
    // that.
    auto* moznosti = new QGroupBox(this);
    moznosti->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("Nahradiť pôvodné údaje novými"), moznosti);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Aktualizovať údaje"), moznosti);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3 = new QRadioButton(QStringLiteral("Doplniť údaje"), moznosti);
    Option3->setObjectName(QStringLiteral("Option3"));
    auto* grid = new QGridLayout(moznosti);
    grid->addWidget(
        label(moznosti, QStringLiteral("Label1_0"), QStringLiteral("Pri importe nových údajov:")),
        0, 0, 1, 2);
    grid->addWidget(Option1, 1, 0, 1, 2);
    grid->addWidget(label(moznosti, QStringLiteral("Label2_0"),
                          QStringLiteral("Všetky údaje podnikateľských subjektov, prevádzok, "
                                         "rozhodnutí budú odstránené a nahradené aktuálnymi "
                                         "údajmi zo ŽO OÚ. ")),
                    2, 1);
    grid->addWidget(Option2, 3, 0, 1, 2);
    grid->addWidget(label(moznosti, QStringLiteral("Label2_1"),
                          QStringLiteral("Aktualizované budú podnikateľské subjekty a prevádzky, "
                                         "v ktorých ste nevykonali zmeny.")),
                    4, 1);
    grid->addWidget(Option3, 5, 0, 1, 2);
    grid->addWidget(label(moznosti, QStringLiteral("Label3"),
                          QStringLiteral("Doplnenie údajov ďalšej obce zo ŽO OÚ.")),
                    6, 1);
    // Each option spans both columns and its explanation sits in column 1 only, so the minimum
    // width of column 0 is what indents the explanations.
    grid->setColumnMinimumWidth(0, platform::ui::twipsToPixels(300));

    txtOdd = platform::ui::makeLineEdit(this, QStringLiteral("txtOdd"), 1);
    txtOdd->setFixedWidth(platform::ui::twipsToPixels(450, txtOdd->font()));
    // A palette is a value: the copy is changed and must be set back to take effect. Only the text
    // colour differs from the default.
    QPalette red = txtOdd->palette();
    red.setColor(QPalette::Text, Qt::red);
    txtOdd->setPalette(red);
    auto* oddelovac = new QHBoxLayout;
    oddelovac->addWidget(label(this, QStringLiteral("Label4"),
                               QStringLiteral("Znak oddeľujúci jednotlivé predmety činnosti:"),
                               false));
    oddelovac->addWidget(txtOdd);
    oddelovac->addStretch();

    auto* pocty = new QGridLayout;
    pocty->addWidget(label(this, QStringLiteral("Label1_1"),
                           QStringLiteral("Počet importovaných záznamov:"), false),
                     0, 0);
    pocty->addWidget(txtPZ, 0, 1);
    pocty->addWidget(
        label(this, QStringLiteral("Label2_2"), QStringLiteral("Imporovaný záznam č.:"), false), 1,
        0);
    pocty->addWidget(txtID, 1, 1);
    pocty->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(moznosti);
    layout->addLayout(oddelovac);
    layout->addWidget(lblInfo);
    layout->addLayout(pocty);
    layout->addWidget(prgImport);
    layout->addLayout(buttonRow({cmdImport, cmdZrusit}));
    setMinimumWidth(platform::ui::twipsToPixels(7200));
    // The buttons, made by the base, follow the options in the tab order.
    setTabOrder(txtOdd, cmdImport);
    // Each call puts its second widget directly after its first, so the pairs have to be chained
    // in this order: txtOdd, cmdImport, cmdZrusit.
    setTabOrder(cmdImport, cmdZrusit);
}

bool frmIMPORTfast::onLoad() {
    sChybou(QStringLiteral("6-1"), [this] {
        NaplnL2W();
        // With Option3 checked at the start, existing data is replaced only after the user picks
        // Option1.
        Option3->setChecked(true);
        txtOdd->setText(QStringLiteral("|"));
        VynulujPriebeh();
    });
    return true;
}

void frmIMPORTfast::onUnload() {
    KurzorCakaj(false);
}

void frmIMPORTfast::cmdImport_Click() {
    if (running_) return;
    // The caption belongs to the message service, not to this window. It is put back right after
    // the question and before the answer is tested, so a No does not leave later messages titled
    // "Import".
    const QString caption = MessageService::caption();
    MessageService::setCaption(QStringLiteral("Import"));
    const MsgResult odpoved =
        msgBox(QStringLiteral("Naozaj chcete importovať údaje zvoleným spôsobom?"),
               MsgIcon::Question, MsgButtons::YesNo);
    MessageService::setCaption(caption);
    if (odpoved != MsgResult::Yes) return;

    const QString subor = MessageService::instance().openFile(
        this, QStringLiteral("Názov importovaného súboru"), QString(),
        QStringLiteral("Súbory FoxPro (*.dbf *.DBF);;Všetky typy súborov (*)"));
    if (subor.isEmpty()) return;
    ZobrazeniePriebehu::Prekresli();

    // The name is judged before anything is locked: the buttons are still enabled and running_ is
    // false, so a plain return leaves the window ready for another click.
    switch (importzo::OverNazov(subor)) {
        case importzo::Nazov::NeplatnyAdresar:
            msgBox(QStringLiteral("Neplatný názov adresára!"), MsgIcon::Critical);
            return;
        case importzo::Nazov::NeplatnySubor:
            msgBox(QStringLiteral("Neplatný názov importovaného súboru!"), MsgIcon::Critical);
            return;
        case importzo::Nazov::Platny:
            break;
    }

    const bool ok = sChybou(QStringLiteral("6-2"), [&] {
        OverSpravcu();
        // The inner QFileInfo gives the directory part, the outer one tests it: for /data/zo/x.dbf
        // the path tested is /data/zo. A missing directory is thrown as an AppError, so that
        // sChybou handles it like other errors and ok becomes false.
        if (!QFileInfo(QFileInfo(subor).absolutePath()).isDir())
            throw platform::AppError(
                76, QStringLiteral("Adresár %1 neexistuje.").arg(QFileInfo(subor).absolutePath()),
                QStringLiteral("Ozar"));
    });
    if (!ok) return;

    povolTlacidla(false);
    running_ = true;
    // The last branch needs no test of Option3, as the buttons exclude one another. It would also
    // take the case of none being checked.
    const importzo::Sposob sposob = Option1->isChecked()   ? importzo::Sposob::Nahradit
                                    : Option2->isChecked() ? importzo::Sposob::Aktualizovat
                                                           : importzo::Sposob::Doplnit;
    importzo::Vysledok vysledok;
    // The separator is copied out of txtOdd when the lambda is created, so the import never
    // touches the widget, which may be used from the window thread only. The remaining variables
    // are captured by reference and have to live until Importuj returns; vysledok is filled that
    // way and read afterwards.
    const bool hotovo = Importuj(QStringLiteral("6-2"), [&, oddelovac = txtOdd->text()](platform::db::Connection& spojenie,
                                        PriebehImportu& priebeh) {
        vysledok = importzo::Importuj(spojenie, subor, sposob, oddelovac, priebeh);
    });
    // Done ahead of both branches, so the waiting cursor is gone before a message appears, whether
    // the import succeeded or not.
    KurzorCakaj(false);
    if (!hotovo) {
        // The import runs in one transaction: a failure changed nothing, so another file may
        // be chosen at once.
        Pripravene();
        return;
    }

    // Only Hotovo goes on to the summary and closes the window. The two other outcomes explain
    // themselves and return with the buttons enabled, so the user can pick another mode or file.
    switch (vysledok.stav) {
        case importzo::Vysledok::Stav::ZiadneSubjekty:
            msgBox(QStringLiteral("V databáze sa nenachádajú údaje žiadneho podnikateľského "
                                  "subjektu!\n                   Údaje importujte prvým spôsobom."),
                   MsgIcon::Information);
            povolTlacidla(true);
            return;
        case importzo::Vysledok::Stav::PrazdnySubor:
            msgBox(QStringLiteral("Vo zvolenom súbore nie sú žiadne údaje na import. Údaje v "
                                  "databáze neboli zmenené."),
                   MsgIcon::Critical);
            povolTlacidla(true);
            return;
        case importzo::Vysledok::Stav::Hotovo:
            break;
    }
    lblInfo->clear();
    // Paints the cleared label now, before the modal message covers the window.
    ZobrazeniePriebehu::Prekresli();
    msgBox(importzo::SpravaNaKonci(vysledok), MsgIcon::Information);
    unload();
}

// Used after a failed import. The buttons come back last, when the display no longer shows
// anything of the failed run.
void frmIMPORTfast::Pripravene() {
    lblInfo->clear();
    txtPZ->clear();
    txtID->clear();
    VynulujPriebeh();
    povolTlacidla(true);
}
