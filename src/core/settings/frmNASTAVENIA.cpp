/*
 * Edits the workstation's settings on two tab pages. onLoad fills the boxes from the globals, not
 * from the INI file, so the globals must have been read before the window loads. Changes stay in
 * the boxes until cmdUlozit_Click copies them to the globals and the file; Zrušiť unloads the
 * window and drops them. For a directory, cmdCesta_Click notes in cesta_ which box asked and opens
 * the picker, which answers through Aktualizuj.
 */
#include "core/settings/frmNASTAVENIA.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/mainwindow/HlavneOkno.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "core/settings/Nastavenia.h"
#include "core/settings/frmCESTA.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using platform::ui::buttonRow;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::MessageService;
using platform::ui::msgBox;
using platform::ui::MsgIcon;

frmNASTAVENIA::frmNASTAVENIA(QWidget* parent) : Form(QStringLiteral("frmNASTAVENIA"), parent) {
    setWindowTitle(QStringLiteral("Nastavenia"));
    setFixedDialog();

    tbsNastavenia = new QTabWidget(this);
    tbsNastavenia->setObjectName(QStringLiteral("tbsNastavenia"));
    for (int i = 0; i < 2; ++i) {
        frNastavenia[i] = new QFrame(tbsNastavenia);
        frNastavenia[i]->setObjectName(QStringLiteral("frNastavenia_%1").arg(i));
    }

    // Frame 0: "Zobrazenie".
    QFrame* f0 = frNastavenia[0];
    txtPocet = makeLineEdit(f0, QStringLiteral("txtPocet"), 4);
    chkCelkovyPocet = new QCheckBox(
        QStringLiteral("Zobrazovať v stavovom riadku okna celkový počet záznamov v tabuľkách"), f0);
    chkCelkovyPocet->setObjectName(QStringLiteral("chkCelkovyPocet"));
    chkCas = new QCheckBox(
        QStringLiteral(
            "Zobrazovať v stavovom riadku hlavného okna celkový čas vyhľadávania záznamov"),
        f0);
    chkCas->setObjectName(QStringLiteral("chkCas"));
    txtPata = makeLineEdit(f0, QStringLiteral("txtPata"), 100);
    auto* pocetRow = new QHBoxLayout;
    pocetRow->addWidget(
        new QLabel(QStringLiteral("Počet zobrazených záznamov v tabuľkách (100-9999):"), f0));
    pocetRow->addWidget(txtPocet);
    pocetRow->addStretch();
    // Five zeros and 16 pixels give the largest value, 9999, one digit of spare room.
    txtPocet->setMaximumWidth(txtPocet->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                              16);
    auto* l0 = new QVBoxLayout(f0);
    l0->addLayout(pocetRow);
    l0->addWidget(chkCelkovyPocet);
    l0->addWidget(chkCas);
    auto* pataRow = new QHBoxLayout;
    pataRow->addWidget(new QLabel(QStringLiteral("Pätička tlačových zostáv:"), f0));
    pataRow->addWidget(txtPata, 1);
    l0->addLayout(pataRow);
    l0->addStretch();

    // Frame 1: "Cesty k súborom".
    QFrame* f1 = frNastavenia[1];
    txtSablona = makeLineEdit(f1, QStringLiteral("txtSablona"));
    txtRozhodnutie = makeLineEdit(f1, QStringLiteral("txtRozhodnutie"));
    txtRTFEditor = makeLineEdit(f1, QStringLiteral("txtRTFEditor"));
    txtDatabaza = makeLineEdit(f1, QStringLiteral("txtDatabaza"));
    // The database path is only shown here; it is chosen at the login. The grey background tells
    // the user that the box takes no input.
    txtDatabaza->setReadOnly(true);
    QPalette grey = txtDatabaza->palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    txtDatabaza->setPalette(grey);
    for (int i = 0; i < 2; ++i)
        cmdCesta[i] = makeButton(f1, QStringLiteral("cmdCesta_%1").arg(i), QStringLiteral("..."));
    cmdCestaDialog = makeButton(f1, QStringLiteral("cmdCestaDialog"), QStringLiteral("..."));
    auto* l1 = new QGridLayout(f1);
    l1->addWidget(new QLabel(QStringLiteral("Šablóny rozhodnutí:"), f1), 0, 0);
    l1->addWidget(txtSablona, 0, 1);
    l1->addWidget(cmdCesta[0], 0, 2);
    l1->addWidget(new QLabel(QStringLiteral("Vyplnené rozhodnutia:"), f1), 1, 0);
    l1->addWidget(txtRozhodnutie, 1, 1);
    l1->addWidget(cmdCesta[1], 1, 2);
    l1->addWidget(new QLabel(QStringLiteral("Editor pre RTF:"), f1), 2, 0);
    l1->addWidget(txtRTFEditor, 2, 1);
    l1->addWidget(cmdCestaDialog, 2, 2);
    l1->addWidget(new QLabel(QStringLiteral("Databáza:"), f1), 3, 0);
    l1->addWidget(txtDatabaza, 3, 1, 1, 2);
    l1->setColumnStretch(1, 1);
    l1->setRowStretch(4, 1);
    // Fitted to the three dots, so that the column leaves its room to the path boxes.
    for (auto* button : {cmdCesta[0], cmdCesta[1], cmdCestaDialog})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);

    tbsNastavenia->addTab(frNastavenia[0], QStringLiteral("Zobrazenie"));
    tbsNastavenia->addTab(frNastavenia[1], QStringLiteral("Cesty k súborom"));

    cmdUlozit = makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("Uložiť"));
    cmdUlozit->setDefault(true);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsNastavenia);
    layout->addLayout(buttonRow({cmdUlozit, cmdZrusit}));
    // Fixed border; 500 x 217 pixels unless the texts need more.
    setFixedSize(sizeHint().expandedTo(platform::ui::twipsToSize(7500, 3255)));

    // eventFilter needs the reason of a lost focus, which the box's own signals do not carry.
    txtPocet->installEventFilter(this);
    connect(tbsNastavenia, &QTabWidget::currentChanged, this, [this] { tbsNastavenia_Click(); });
    // The index is captured by value, so each button keeps its own number after the loop variable
    // is gone.
    for (int i = 0; i < 2; ++i)
        connect(cmdCesta[i], &QPushButton::clicked, this, [this, i] { cmdCesta_Click(i); });
    connect(cmdCestaDialog, &QPushButton::clicked, this, [this] { cmdCestaDialog_Click(); });
    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { unload(); });
}

// Shows the values this run is using, which may differ from the file if it was edited meanwhile.
bool frmNASTAVENIA::onLoad() {
    txtPocet->setText(QString::number(PocetTab));
    txtSablona->setText(CestaSablony);
    txtRozhodnutie->setText(CestaRozhodnutia);
    txtRTFEditor->setText(EditorRTF);
    txtDatabaza->setText(CestaDB);
    txtPata->setText(PataZostavy);
    chkCelkovyPocet->setChecked(CelPocet);
    chkCas->setChecked(ZobrazCas);
    tbsNastavenia->setCurrentIndex(0);
    // Called directly because setCurrentIndex sends no signal when page 0 is already current, as
    // it is in a new window, and the second frame would then stay enabled.
    tbsNastavenia_Click();
    // Ctrl+Tab switches the tabs whichever control has the focus.
    setKeyPreview(true);
    return true;
}

void frmNASTAVENIA::onUnload() {
    setKeyPreview(false);
}

// Enables the frame of the current page and disables the other, and with it all its controls. With
// page 1 current, frame 0 is off and frame 1 is on.
void frmNASTAVENIA::tbsNastavenia_Click() {
    for (int i = 0; i < 2; ++i) frNastavenia[i]->setEnabled(i == tbsNastavenia->currentIndex());
}

// Runs the check of the record count when the user leaves its box. The event is passed on in every
// case, so the box still does its own work on losing the focus.
bool frmNASTAVENIA::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPocet && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtPocet_LostFocus();
    }
    return Form::eventFilter(watched, event);
}

// Returning true marks the key as used up; false lets it go on to the focused control, so a plain
// Tab still moves between the boxes.
bool frmNASTAVENIA::onKeyPreview(const QKeyEvent* key) {
    if (!(key->modifiers() & Qt::ControlModifier)) return false;
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    // Ctrl+Shift+Tab arrives as Backtab on most platforms; Alt does not matter.
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    // Going back adds count - 1 instead of subtracting 1, because % of a negative number is
    // negative in C++. With two pages, back from page 0 gives (0 + 1) % 2 = 1, and forward from
    // page 1 gives (1 + 1) % 2 = 0.
    const int count = tbsNastavenia->count();
    // The page's frame is enabled as it shows, then its first box takes the focus.
    platform::ui::showTabPage(tbsNastavenia,
                              (tbsNastavenia->currentIndex() + (back ? count - 1 : 1)) % count);
    return true;
}

// Replaces the text by its checked form. An unchanged text is not set again, since setText moves
// the cursor to the end and clears the undo history.
void frmNASTAVENIA::txtPocet_LostFocus() {
    const QString text = PocetTabPoKontrole(txtPocet->text());
    if (text != txtPocet->text()) txtPocet->setText(text);
}

// Only the box changes here; the global and the file follow when the user saves. With cesta_ still
// 0 no button has asked for a directory, and the path is ignored.
void frmNASTAVENIA::Aktualizuj(const QString& path) {
    if (cesta_ == 1)
        txtSablona->setText(path);
    else if (cesta_ == 2)
        txtRozhodnutie->setText(path);
}

// Opens the directory picker for one of the two boxes: index 0 is the templates, 1 the filled
// decisions. cesta_ is index + 1, which leaves 0 for "not asked yet", and is set before the picker
// shows because the picker calls Aktualizuj from its OK button.
void frmNASTAVENIA::cmdCesta_Click(int index) {
    cesta_ = index + 1;
    auto* picker = new frmCESTA;
    // Set before load, which reads it to place the tree.
    picker->setZaciatok((index == 0 ? txtSablona : txtRozhodnutie)->text());
    if (picker->load())
        picker->showModal(this);
    else
        picker->unload();
    platform::ui::Application::yield();
}

void frmNASTAVENIA::cmdCestaDialog_Click() {
    const QString current = txtRTFEditor->text();
    // The dialog opens beside the current editor: "/usr/bin/editor" gives "/usr/bin". Without an
    // editor it opens at home.
    const QString start = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const QString file = MessageService::instance().openFile(
        this, QStringLiteral("Externý RTF editor"), start,
        QStringLiteral("Aplikácie (*);;Všetky typy súborov (*)"));
    platform::ui::Application::yield();
    // A cancelled dialog returns an empty name and leaves the old editor in place.
    if (!file.isEmpty()) txtRTFEditor->setText(file);
}

// Takes the boxes over into the globals and writes them to the INI file. The globals change even
// if a write fails, so this run uses the new values; the window then stays open after the message,
// and the user can save again.
void frmNASTAVENIA::cmdUlozit_Click() {
    sChybou(QStringLiteral("12-1"), [this] {
        // The box's own rule first, so that no limit outside 100..9999 is ever stored (Enter in
        // the box saves without leaving it).
        txtPocet_LostFocus();

        CestaSablony = txtSablona->text();
        CestaRozhodnutia = txtRozhodnutie->text();
        EditorRTF = txtRTFEditor->text();
        // The global takes the number, while the file gets the text of the box, which
        // NacitajNastavenia converts with the same function at the next login.
        PocetTab = PocetTabZTextu(txtPocet->text());

        const QString ini = SuborINI();
        const QString section = QStringLiteral("PARAMETRE");
        bool written = true;
        // &= on a bool does not short-circuit, so every key is written even after one has failed,
        // and a single failure is enough to bring up the message.
        written &= ZapisINI(section, QStringLiteral("SABLONY"), txtSablona->text(), ini);
        written &= ZapisINI(section, QStringLiteral("ROZHODNUTIA"), txtRozhodnutie->text(), ini);
        written &= ZapisINI(section, QStringLiteral("EDITOR RTF"), txtRTFEditor->text(), ini);
        written &= ZapisINI(section, QStringLiteral("POCET TAB"), txtPocet->text(), ini);
        written &= ZapisINI(section, QStringLiteral("PATA"), txtPata->text(), ini);
        PataZostavy = txtPata->text();

        CelPocet = chkCelkovyPocet->isChecked();
        // Stored as the words True and False, which JePravda turns back into a bool when the
        // settings are read.
        written &= ZapisINI(section, QStringLiteral("CEL POCET"),
                            CelPocet ? QStringLiteral("True") : QStringLiteral("False"), ini);
        ZobrazCas = chkCas->isChecked();
        written &= ZapisINI(section, QStringLiteral("CAS"),
                            ZobrazCas ? QStringLiteral("True") : QStringLiteral("False"), ini);
        if (!ZobrazCas) {
            // The panel held the time of the last query.
            if (HlavneOkno* hlavne = HlavneOkno::Aktualne()) hlavne->TextPanelu(1, QString());
        }

        if (!written) {
            msgBox(QStringLiteral("Nastavenia sa nepodarilo uložiť do súboru %1!").arg(ini),
                   MsgIcon::Critical);
            // Returns before unload, so that the entries are not lost.
            return;
        }
        unload();
    });
}
