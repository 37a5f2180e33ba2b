/*
 * Supplies the parts that the list windows have in common as free functions and one small builder
 * for the button column. They keep no state of their own: the window passes in its grid, tabs,
 * status bar and rowset. Reloading is the central path, from query through grid filling and
 * sorting to selection and focus.
 */
#include "lists/common/OknoZoznamu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/lists/Zoznamy.h"
#include "core/mainwindow/HlavneOkno.h"
#include "lists/common/ZoznamDotaz.h"
#include "lists/common/ZoznamZaznamov.h"
#include "platform/db/Rowset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace zoznamy {

StlpecTlacidiel::StlpecTlacidiel(QWidget* okno)
    : plocha_(new QWidget(okno)), rozlozenie_(new QVBoxLayout(plocha_)) {
    plocha_->setObjectName(QStringLiteral("picPlocha1"));
    rozlozenie_->setContentsMargins(0, 0, 0, 0);
}

QPushButton* StlpecTlacidiel::Pridaj(const char* meno, const char* text) {
    QPushButton* b =
        platform::ui::makeButton(plocha_, QLatin1String(meno), QString::fromUtf8(text));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // one of them.
    b->setAutoDefault(false);
    b->setMinimumWidth(platform::ui::twipsToPixels(1200, b->font()));
    rozlozenie_->addWidget(b);
    return b;
}

QWidget* StlpecTlacidiel::Plocha() {
    // The stretch pushes the buttons to the top. Call this once, after the last Pridaj: a button
    // added later would land below the stretch.
    rozlozenie_->addStretch();
    return plocha_;
}

void RozlozOknoZoznamu(QWidget* okno, QWidget* mriezka, QWidget* lblStlpec, QWidget* txtKriterium,
                       QWidget* navyse, QWidget* tlacidla, QWidget* zalozky,
                       QWidget* stavovyRiadok) {
    auto* hore = new QHBoxLayout;
    auto* vlavo = new QVBoxLayout;
    vlavo->addWidget(mriezka);
    auto* hladanie = new QHBoxLayout;
    hladanie->addWidget(lblStlpec);
    hladanie->addWidget(txtKriterium);
    if (navyse) hladanie->addWidget(navyse);
    hladanie->addStretch();
    vlavo->addLayout(hladanie);
    hore->addLayout(vlavo);
    hore->addWidget(tlacidla, 0, Qt::AlignTop);
    auto* rozlozenie = new QVBoxLayout(okno);
    rozlozenie->addLayout(hore);
    rozlozenie->addWidget(zalozky);
    rozlozenie->addWidget(stavovyRiadok);
    rozlozenie->setSizeConstraint(QLayout::SetFixedSize);
}

bool DalsiaZalozka(const QKeyEvent* key, QTabWidget* zalozky) {
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
        // The modulo wraps round: with 3 tabs, index 2 goes to (2 + 1) % 3 = 0. There must be at
        // least one tab, as the count is the divisor.
        zalozky->setCurrentIndex((zalozky->currentIndex() + 1) % zalozky->count());
        return true;
    }
    return false;
}

bool KlavesTriedenia(const QKeyEvent* key, const platform::ui::FlexGrid* mriezka) {
    return key->key() == Qt::Key_T && key->modifiers() == Qt::ControlModifier &&
           mriezka->isEnabled();
}

int StlpecKurzora(const platform::ui::FlexGrid* mriezka) {
    const QModelIndex bunka = mriezka->currentIndex();
    return bunka.isValid() ? bunka.column() : mriezka->col();
}

void NacitajZoznam(ZoznamZaznamov& zoznam, const Dotaz& dotaz,
                   platform::ui::PanelStatusBar* stavovyRiadok, platform::db::Rowset& rs,
                   QWidget* okno,
                   const std::function<void(const platform::db::Rowset&)>& naplnMriezku) {
    // The caller's rowset is reused, so it is closed before the new query opens it. Sorting comes
    // before selecting, so the first row is the first in the sorted order.
    rs.close();
    OtvorRS(dotaz.telo, dotaz.hodnoty, stavovyRiadok, rs, okno, dotaz.pocet, dotaz.prechod,
            dotaz.prechodHodnoty, dotaz.pocetPoCastiach, dotaz.kluceNajprv);
    naplnMriezku(rs);
    zoznam.ZoradZnova();
    rs.close();
    zoznam.NastavPrvyRiadok();
    ZaostriZoznam(zoznam);
}

void ZaostriZoznam(ZoznamZaznamov& zoznam) {
    zoznam.Mriezka()->setFocus(Qt::OtherFocusReason);
}

void PovolMenuZoznamov() {
    HlavneOkno* hlavne = HlavneOkno::Aktualne();
    // Without a main window there is no menu to enable, and the call does nothing.
    if (!hlavne) return;
    hlavne->PovolPolozku(MenuOkno::Evidencia, true);
    hlavne->PovolPolozku(MenuOkno::PrehladPrevadzok, true);
    hlavne->Aktivuj();
}

}  // namespace zoznamy
