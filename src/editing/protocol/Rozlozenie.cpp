/*
 * Building blocks for the layout and the text boxes of the detail windows. The layout helpers make
 * widgets owned by their Qt parents and leave the connecting of buttons to the caller. The text
 * helpers attach a slot to a box once, and from then on it corrects the content after each change,
 * with signals blocked so that the correction does not start itself again.
 */
#include "editing/protocol/Rozlozenie.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keyboard.h"

namespace editing {

QGridLayout* RozlozPopisy(QWidget* ramec, std::span<const Popis> popisy,
                          const std::function<QWidget*(int)>& pole) {
    // Installs the layout on ramec, which must not have one yet. Each entry takes the next row,
    // label in column 0 and the widget from pole in column 1.
    auto* grid = new QGridLayout(ramec);
    int riadok = 0;
    for (const Popis& p : popisy) {
        grid->addWidget(new QLabel(QString::fromUtf8(p.popis), ramec), riadok, 0,
                        Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(pole(p.pole), riadok, 1);
        ++riadok;
    }
    return grid;
}

ZoznamDeti VytvorZoznamDeti(QWidget* okno, const QString& menoZaloziek, const QString& menoStranky,
                            const QString& titul, const QString& menoMriezky,
                            const QString& textZobrazit) {
    using platform::ui::makeButton;
    // The struct only points to the widgets: they belong to okno through their parents. The tab
    // widget itself is not placed in a layout here.
    ZoznamDeti z;
    z.zalozky = new QTabWidget(okno);
    z.zalozky->setObjectName(menoZaloziek);
    auto* stranka = new QWidget(z.zalozky);
    stranka->setObjectName(menoStranky);
    z.zalozky->addTab(stranka, titul);
    z.mriezka = new platform::ui::FlexGrid(stranka);
    z.mriezka->setObjectName(menoMriezky);
    z.cmdZobrazit = makeButton(stranka, QStringLiteral("cmdZobrazit_1"), textZobrazit);
    z.cmdVlozit = makeButton(stranka, QStringLiteral("cmdVlozit_1"), QStringLiteral("Vložiť"));
    z.cmdOpravit = makeButton(stranka, QStringLiteral("cmdOpravit_1"), QStringLiteral("Opraviť"));
    z.cmdOdstranit =
        makeButton(stranka, QStringLiteral("cmdOdstranit_1"), QStringLiteral("Odstrániť"));
    auto* tlacidla = new QVBoxLayout;
    for (QPushButton* b : {z.cmdZobrazit, z.cmdVlozit, z.cmdOpravit, z.cmdOdstranit})
        tlacidla->addWidget(b);
    tlacidla->addStretch();
    auto* rozlozenie = new QHBoxLayout(stranka);
    rozlozenie->addWidget(z.mriezka, 1);
    rozlozenie->addLayout(tlacidla);
    return z;
}

std::optional<qint32> IdDietata(const platform::ui::FlexGrid* mriezka, int riadok, int stlpecId) {
    // Row 0 holds the headers, so with 4 rows only 1 to 3 can give an id; a cell that is not a
    // whole number gives none.
    if (riadok <= 0 || riadok >= mriezka->rows()) return std::nullopt;
    bool cislo = false;
    const qint32 id = mriezka->textMatrix(riadok, stlpecId).toInt(&cislo);
    if (!cislo) return std::nullopt;
    return id;
}

QString VelkePrvePismeno(const QString& text) {
    if (text.isEmpty()) return text;
    // A surrogate pair is one character: upper-case it whole.
    const int dlzka = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QString prvy = text.left(dlzka);
    const QString velky = prvy.toUpper();
    // Unchanged text comes back as it is, which lets VelkePismenoPriZmene stop without touching
    // the box.
    if (velky == prvy) return text;
    return velky + text.mid(dlzka);
}

void VelkePismenoPriZmene(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const QString velke = VelkePrvePismeno(text);
        if (velke == text) return;
        // setText moves the cursor to the end, so typing in the middle of the text would jump
        // without this.
        const int kurzor = box->cursorPosition();
        const QSignalBlocker blok(box);
        box->setText(velke);
        box->setCursorPosition(kurzor);
    });
}

// QPlainTextEdit has no length limit of its own. The end of the text is cut, not the insertion:
// with a limit of 10, pasting 3 characters at position 2 of a full box drops the last 3 and leaves
// the cursor at 5. Text set by the program is cut too.
void ObmedzDlzku(QPlainTextEdit* box, int dlzka) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, dlzka] {
        const QString text = box->toPlainText();
        if (text.size() <= dlzka) return;
        QTextCursor kurzor = box->textCursor();
        const int pozicia = qMin(kurzor.position(), dlzka);
        const QSignalBlocker blok(box);
        box->setPlainText(text.left(dlzka));
        kurzor = box->textCursor();
        kurzor.setPosition(pozicia);
        box->setTextCursor(kurzor);
    });
}

// Unlike maxLength this spares stored values: with a limit of 10, a loaded text of 12 characters
// stays whole until an edit leaves it longer than 10, and is then cut to 10.
void ObmedzPisanie(QLineEdit* box, int dlzka) {
    // setText emits no textEdited: a value the window writes stays whole.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, dlzka](const QString& text) {
        if (text.size() <= dlzka) return;
        const int kurzor = qMin(box->cursorPosition(), dlzka);
        const QSignalBlocker blok(box);
        box->setText(text.left(dlzka));
        box->setCursorPosition(kurzor);
    });
}

void SedePozadie(QWidget* box) {
    QPalette paleta = box->palette();
    paleta.setColor(QPalette::Base, QColor(224, 224, 224));
    box->setPalette(paleta);
}

void ZobrazOdZaciatku(QLineEdit* box, const QString& text) {
    box->setText(text);
    // After setText the cursor stands at the end, and a long text would show its tail.
    box->setCursorPosition(0);
}

// Measures with the font the box has now, so a font must be set before. Ten digits of 7 pixels
// give 70 + 16 = 86.
void SirkaZnakov(QLineEdit* box, int znaky) {
    // The text of the box, its frame and margins: a mask box shows all its prompts.
    const int text = box->fontMetrics().horizontalAdvance(QString(znaky, QLatin1Char('0')));
    box->setFixedWidth(text + 16);
}

QLabel* VytvorLblPokus(QWidget* okno) {
    auto* lbl = new QLabel(okno);
    lbl->setObjectName(QStringLiteral("lblPokus"));
    QFont pismo = lbl->font();
    pismo.setBold(true);
    lbl->setFont(pismo);
    QPalette paleta = lbl->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    lbl->setPalette(paleta);
    return lbl;
}

bool CtrlTab(const QKeyEvent* key, QTabWidget* zalozky) {
    const Qt::KeyboardModifiers mod =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Qt reports Shift+Tab as Backtab. Ctrl+Shift+Tab is taken as handled without changing the
    // page.
    if (key->key() == Qt::Key_Backtab && (mod & Qt::ControlModifier)) return true;
    // Tab without Ctrl is left to the normal movement of the focus.
    if (key->key() != Qt::Key_Tab || !(mod & Qt::ControlModifier)) return false;
    if (mod != Qt::ControlModifier) return true;
    const int pocet = zalozky->count();
    // Without pages the remainder below would divide by zero.
    if (pocet == 0) return true;
    // Wraps around: on the last of 3 pages, (2 + 1) % 3 = 0 shows the first.
    platform::ui::showTabPage(zalozky, (zalozky->currentIndex() + 1) % pocet);
    return true;
}

}  // namespace editing
