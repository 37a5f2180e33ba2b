/*
 * Fills a record grid, sorts it by a clicked header and searches the sorted column as text is
 * typed. Values land two columns to the right of their rowset field, since grid columns 0 and 1
 * hold markers, and one row lower, since row 0 is the header. A header click arms the search,
 * remembers the column and sorts; later searches walk the rows in the order that the sort left.
 * The sort column and direction stay in the object, so that ZoradZnova can restore the order after
 * a reload.
 */
#include "lists/common/ZoznamZaznamov.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTime>

#include "core/services/Sluzby.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridRoutines.h"

using platform::ui::FlexGrid;
using platform::ui::RowMarker;
using platform::ui::SortArrow;

namespace zoznamy {

namespace {

const QString kZnackaTriedenia(5, QLatin1Char(' '));

}  // namespace

// Only adds marks: an active row that is not vlastny passes through untouched, so a row marked
// earlier would keep its old marks.
void OznacRiadok(FlexGrid* mriezka, int riadok, StavZaznamu stav, bool vlastny, int sedyZrusenyDo) {
    if (stav == StavZaznamu::Prevedeny) {
        mriezka->setTextMatrix(riadok, 1, QStringLiteral(" "));
        mriezka->setCellPicture(riadok, 1, RowMarker::Envelope);
        mriezka->setRowGrey(riadok, true, 1, -1);
    } else if (stav == StavZaznamu::Zruseny) {
        mriezka->setTextMatrix(riadok, 1, QStringLiteral("  "));
        mriezka->setCellPicture(riadok, 1, RowMarker::Cross);
        mriezka->setRowGrey(riadok, true, 1, sedyZrusenyDo);
    }
    if (vlastny) {
        mriezka->setTextMatrix(riadok, 0, QStringLiteral(" "));
        mriezka->setCellPicture(riadok, 0, RowMarker::Pencil);
    }
}

ZoznamZaznamov::ZoznamZaznamov(FlexGrid* mriezka, QLabel* lblStlpec, QLineEdit* txtKriterium,
                               Stlpce stlpce)
    : mriezka_(mriezka), lblStlpec_(lblStlpec), txtKriterium_(txtKriterium), stlpce_(stlpce) {}

void ZoznamZaznamov::NastavPrimFlex(const platform::db::Rowset& rs) {
    if (!rs.isOpen() || rs.isEmpty()) {
        // An open rowset without rows still sets the column count, 6 fields giving 8 columns; with
        // a closed one the grid keeps the count it has.
        const int stlpce = rs.isOpen() ? rs.fieldCount() + 2 : mriezka_->cols();
        mriezka_->setCols(stlpce);
        VymazFlex(mriezka_);
        mriezka_->setEnabled(false);
        return;
    }
    mriezka_->setRedraw(false);
    QStringList hlavicky{QString(), QString()};
    hlavicky += rs.fieldNames();
    std::vector<QStringList> riadky;
    riadky.reserve(rs.recordCount());
    for (const auto& r : rs.rows()) {
        QStringList bunky{QString(), QString()};
        bunky.reserve(r.size() + 2);
        for (const QVariant& v : r) bunky << TextBunky(v);
        riadky.push_back(std::move(bunky));
    }
    mriezka_->setData(hlavicky, std::move(riadky));
    // From grid column to rowset field: with the default Stlpce, column 6 is field 4 and column 7
    // is field 5.
    const int stav = stlpce_.stav - 2;
    const int vlastny = stlpce_.vlastny - 2;
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QVariant v = rs.value(i, vlastny);
        OznacRiadok(mriezka_, i + 1, StavZHodnoty(rs.value(i, stav)),
                    TextBunky(v) == QLatin1String("True"), stlpce_.sedyZrusenyDo);
    }
    NastavPrvyRiadok();
    mriezka_->setRedraw(true);
}

void ZoznamZaznamov::ZoradStlpec(int stlpec, bool zachovajSmer) {
    // Hiding the grid takes the focus from it: it gets it back when it shows again.
    const bool fokus = mriezka_->hasFocus();
    mriezka_->setVisible(false);
    ZrusZnackyTriedenia(mriezka_);
    if (!zachovajSmer) {
        // A first sort of column 0 also lands here, because StlpecTriedenia starts at 0; Ziadny is
        // not Vzostupne, so that sort is ascending.
        if (stlpec == StlpecTriedenia) {
            SmerTriedenia = SmerTriedenia == Smer::Vzostupne ? Smer::Zostupne : Smer::Vzostupne;
            NovyStlpec = false;
        } else {
            SmerTriedenia = Smer::Vzostupne;
            NovyStlpec = true;
        }
    }
    const bool vzostupne = SmerTriedenia != Smer::Zostupne;
    mriezka_->sortByColumn(stlpec, vzostupne, stlpec == stlpce_.id);
    StlpecTriedenia = stlpec;
    mriezka_->setTextMatrix(0, stlpec, kZnackaTriedenia + mriezka_->textMatrix(0, stlpec));
    mriezka_->setHeaderPicture(stlpec, vzostupne ? SortArrow::Up : SortArrow::Down);
    if (NovyStlpec) txtKriterium_->clear();
    // The sorted column's first row is the current cell: the arrows move from it, a search
    // moves it, and Ctrl+T sorts that column again.
    if (mriezka_->rows() > 1) {
        mriezka_->setCol(stlpec);
        mriezka_->setRow(1);
    }
    mriezka_->setVisible(true);
    if (fokus) mriezka_->setFocus();
}

void ZoznamZaznamov::ZoradZnova() {
    if (SmerTriedenia != Smer::Ziadny) ZoradStlpec(StlpecTriedenia, true);
}

void ZoznamZaznamov::PovolVK(bool povolene) {
    if (povolene) {
        txtKriterium_->setEnabled(true);
        txtKriterium_->setPalette(QPalette());
        HladanieZapnute = true;
        return;
    }
    // Cleared before the box is emptied, so that a Hladaj call set off by the clearing returns at
    // once and leaves the current row alone.
    HladanieZapnute = false;
    QPalette paleta = txtKriterium_->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    txtKriterium_->setPalette(paleta);
    lblStlpec_->clear();
    txtKriterium_->clear();
    txtKriterium_->setEnabled(false);
}

void ZoznamZaznamov::KlikNaHlavicku(int stlpec) {
    PovolVK(true);
    StlpecHladania = stlpec;
    // Trimmed because a header that is already sorted carries the leading blanks of
    // kZnackaTriedenia.
    lblStlpec_->setText(mriezka_->textMatrix(0, stlpec).trimmed() + QLatin1Char(':'));
    KurzorCakaj(true);
    ZoradStlpec(stlpec, false);
    // ZoradStlpec empties the box only for a new column; here the text goes on a repeated click of
    // the same header as well.
    txtKriterium_->clear();
    if (mriezka_->rows() > 1) mriezka_->setTopRow(1);
    txtKriterium_->setFocus();
    KurzorCakaj(false);
}

void ZoznamZaznamov::Hladaj(const QString& text) {
    if (!HladanieZapnute || mriezka_->rows() < 2) return;
    // The found row becomes the current row as well as the first visible one, so that Enter,
    // the arrows and the buttons take the row the clerk sees.
    const auto najdeny = [this](int riadok) {
        mriezka_->setRow(riadok);
        mriezka_->setTopRow(riadok);
    };
    if (text.isEmpty()) {
        najdeny(1);
        return;
    }
    // Rows are tried from the top, so among several matches the one highest in the current sort
    // order wins.
    for (int riadok = 1; riadok < mriezka_->rows(); ++riadok) {
        if (mriezka_->textMatrix(riadok, StlpecHladania).startsWith(text, Qt::CaseInsensitive)) {
            najdeny(riadok);
            return;
        }
    }
    QApplication::beep();
}

void ZoznamZaznamov::NastavPrvyRiadok() {
    if (mriezka_->cols() <= stlpce_.id || mriezka_->rows() < 2) return;
    mriezka_->setCol(stlpce_.id);
    mriezka_->setRow(1);
}

// The header row, a row out of range and a number too large for 32 bits also give 0.
qint32 ZoznamZaznamov::IdRiadku(int riadok) const {
    if (riadok < 1 || riadok >= mriezka_->rows() || stlpce_.id >= mriezka_->cols()) return 0;
    bool cislo = false;
    const qint32 id = mriezka_->textMatrix(riadok, stlpce_.id).trimmed().toInt(&cislo);
    return cislo ? id : 0;
}

}  // namespace zoznamy
