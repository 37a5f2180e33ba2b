#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <span>

class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

// Control helpers shared by the detail windows.
namespace editing {

// A box of a detail window with its label ("Ulica:").
struct Popis {
    int pole;  // the window's number of the box
    const char* popis;
};
// A grid on `ramec` with one row per label: the label at the top left, the box (pole(number))
// beside it.
QGridLayout* RozlozPopisy(QWidget* ramec, std::span<const Popis> popisy,
                          const std::function<QWidget*(int)>& pole);

// The list of a detail window's child rows (the entity's establishments, the establishment's
// decisions): one tab holding the grid with the buttons "cmdZobrazit_1", "cmdVlozit_1",
// "cmdOpravit_1" and "cmdOdstranit_1" beside it. The window sets the grid's columns and wires
// the buttons.
struct ZoznamDeti {
    QTabWidget* zalozky = nullptr;
    platform::ui::FlexGrid* mriezka = nullptr;
    QPushButton* cmdZobrazit = nullptr;
    QPushButton* cmdVlozit = nullptr;
    QPushButton* cmdOpravit = nullptr;
    QPushButton* cmdOdstranit = nullptr;
};
// menoZaloziek, menoStranky, menoMriezky: the object names; titul: the tab's title;
// textZobrazit: the first button's text.
ZoznamDeti VytvorZoznamDeti(QWidget* okno, const QString& menoZaloziek, const QString& menoStranky,
                            const QString& titul, const QString& menoMriezky,
                            const QString& textZobrazit);
// The id of a data row of a child list (the number in column stlpecId); nullopt for the header,
// a row outside the grid or a cell that holds no number.
std::optional<qint32> IdDietata(const platform::ui::FlexGrid* mriezka, int riadok, int stlpecId);

// A text with its first character upper-cased (accented letters included); other texts as
// they are.
QString VelkePrvePismeno(const QString& text);

// The first letter of the box becomes a capital whenever its text changes (typed or filled from
// the database); the caret stays where it was.
void VelkePismenoPriZmene(QLineEdit* box);
// A box of several lines takes at most `dlzka` characters of typing.
void ObmedzDlzku(QPlainTextEdit* box, int dlzka);
// A box takes at most `dlzka` characters of typing, while a longer value that the window writes
// into it (a stored fee) stays whole.
void ObmedzPisanie(QLineEdit* box, int dlzka);
// A read-only box on the light grey background (224, 224, 224).
void SedePozadie(QWidget* box);
// Shows a text in a read-only box from its beginning (setText leaves a text longer than the box
// scrolled to its end).
void ZobrazOdZaciatku(QLineEdit* box, const QString& text);
// A box just wide enough for `znaky` digits.
void SirkaZnakov(QLineEdit* box, int znaky);
// The red bold label that counts the attempts at the table lock.
QLabel* VytvorLblPokus(QWidget* okno);
// Ctrl+Tab (with no other modifier) selects the next tab of `zalozky`, after the last the first,
// and puts the focus into its first box; Ctrl+Shift+Tab does nothing. True when the key was one of
// them (and must not go further).
bool CtrlTab(const QKeyEvent* key, QTabWidget* zalozky);

}  // namespace editing
