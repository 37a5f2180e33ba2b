#pragma once

#include <QString>
#include <QVariant>

#include "lists/common/StavZaznamu.h"
#include "platform/db/Rowset.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

namespace zoznamy {

// The markers of one data row of a record list: the pencil (origin column 0, text " ") when
// vlastny, the envelope (" ") or the cross ("  ") in the status column 1, and grey text from
// column 1 to the last column, or to sedyZrusenyDo for a cancelled row (-1: the last column).
// The marker texts make a sort on a marker column group the rows: "", " ", "  ".
void OznacRiadok(platform::ui::FlexGrid* mriezka, int riadok, StavZaznamu stav, bool vlastny,
                 int sedyZrusenyDo = -1);

enum class Smer { Ziadny, Vzostupne, Zostupne };

// The list mechanics that the entity register and the establishment overview share: a list
// grid with two marker columns at the left, a hidden id column, the status and origin columns,
// the column sort with its header mark, and the quick search in the sorted column. The window
// keeps its own controls and handlers and calls these pieces from them.
class ZoznamZaznamov {
public:
    struct Stlpce {
        int id = 2;              // the hidden id column of the list
        int stav = 6;            // STAV
        int vlastny = 7;         // VLASTNY
        int sedyZrusenyDo = -1;  // last grey column of a cancelled row; -1 the last column
    };

    ZoznamZaznamov(platform::ui::FlexGrid* mriezka, QLabel* lblStlpec, QLineEdit* txtKriterium,
                   Stlpce stlpce);

    // Copies the rows into the grid after the two marker columns and paints the markers; a
    // closed rowset or no rows leave the header and one empty row, with the grid disabled.
    // The caller sets its headers and widths afterwards.
    void NastavPrimFlex(const platform::db::Rowset& rs);
    // Sorts by a column: on a header click (zachovajSmer false) the same column turns the
    // direction over and another column sorts ascending; zachovajSmer true repeats the last
    // sort (after a reload). The id column sorts by number, the others in Slovak order without
    // regard to case; the sorted header gets five leading blanks and the arrow picture. The
    // current cell is then the first row of the sorted column.
    void ZoradStlpec(int stlpec, bool zachovajSmer);
    // Repeats the last sort, if there was one.
    void ZoradZnova();
    // Arms (true) or disarms (false) the quick search.
    void PovolVK(bool povolene);
    // A left click on a header: the quick search armed on that column, its label, the sort,
    // the search box emptied with the focus and the list shown from its first row.
    void KlikNaHlavicku(int stlpec);
    // The Change of the search box: the first row whose text in the searched column begins
    // with the text (any case) becomes the current row and the first visible one (an empty
    // text: row 1); no match beeps and leaves the current row. The row is not chosen: the
    // window's panel and buttons wait for Enter or a click.
    void Hladaj(const QString& text);
    // The current cell and selection at row 1 and the id column.
    void NastavPrvyRiadok();
    // The id of a data row, 0 when its id cell holds no number.
    qint32 IdRiadku(int riadok) const;
    platform::ui::FlexGrid* Mriezka() const { return mriezka_; }

    Smer SmerTriedenia = Smer::Ziadny;
    int StlpecTriedenia = 0;
    bool NovyStlpec = false;
    int StlpecHladania = 0;
    bool HladanieZapnute = false;

private:
    platform::ui::FlexGrid* mriezka_;
    QLabel* lblStlpec_;
    QLineEdit* txtKriterium_;
    Stlpce stlpce_;
};

}  // namespace zoznamy
