#pragma once

#include <QList>
#include <functional>
#include <memory>

#include "lists/common/ZoznamZaznamov.h"
#include "platform/db/Rowset.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class FlexGrid;
class MaskBox;
class PanelStatusBar;
}  // namespace platform::ui

// "Prehľad prevádzok": every establishment with its entity's name under the row limit and the
// shared filter, ordered by street, with markers, column sort, quick search and everything about
// the chosen establishment read-only on six tabs. It edits nothing. One instance, modeless,
// owned by the main window; the name column and the last tab are kept in the INI file.
class frmPREHLAD : public platform::ui::Form {
    Q_OBJECT
    // Set by the progress window's "Zrušiť" during an export.
    Q_PROPERTY(bool Prerusenie MEMBER Prerusenie)

public:
    explicit frmPREHLAD(QWidget* parent = nullptr);
    ~frmPREHLAD() override;

    // The handlers of "Export Access" and "Tlač"; until installed, the notice that the part is
    // not available yet. Both act on the committed shared filter (zoznamy::AktualnyFilter()).
    using AkciaZoznamu = std::function<void(frmPREHLAD*)>;
    static void NastavExport(AkciaZoznamu akcia);
    static void NastavTlac(AkciaZoznamu akcia);

    void Aktualizuj();
    void NastavPrimFlex(const platform::db::Rowset& rs);
    // idPodn 0: an establishment without entity (its entity tab stays empty).
    void ZobrazDetailPodn(qint32 idPodn, qint32 idPrev);
    void VymazDetailPodn();
    void PovolVK(bool povolene);
    void HlavickaTabPODN();
    void HlavickaSecond();

    bool ZrusenyPodn = false;
    bool ZrusenaPrev = false;
    // The cancel request of the export.
    bool Prerusenie = false;

    platform::ui::FlexGrid* mshfgPODN = nullptr;
    QLabel* lblStlpec = nullptr;
    QLineEdit* txtKriterium = nullptr;
    QCheckBox* chkNazov = nullptr;
    QPushButton* cmdObnovit = nullptr;
    QPushButton* cmdNastavitFilter = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdTlacVyh = nullptr;
    QTabWidget* tbsPodn = nullptr;
    QList<QWidget*> txtPodn;    // 0..11; 8 is a QPlainTextEdit
    QList<QWidget*> txtfields;  // 0..15; 15 is a QPlainTextEdit
    QCheckBox* chkZruseny = nullptr;
    QCheckBox* chkZrusena = nullptr;
    QPlainTextEdit* rtbPopCinn = nullptr;
    platform::ui::FlexGrid* mshfgRozh = nullptr;
    QList<platform::ui::MaskBox*> mebPCas;  // 0..13: from and to, Monday to Sunday
    platform::ui::PanelStatusBar* stbPODNTAB = nullptr;

    zoznamy::ZoznamZaznamov& zoznam() { return *zoznam_; }

    void cmdObnovit_Click();
    void cmdNastavitFilter_Click();
    void cmdExport_Click();
    void cmdTlacVyh_Click();

protected:
    bool onLoad() override;
    void onUnload() override;
    bool onKeyPreview(const QKeyEvent* key) override;

private:
    // The steps of building the window.
    void VytvorZoznam();
    QWidget* VytvorTlacidla();
    void VytvorPanel();
    QWidget* PanelSubjektu();
    QWidget* PanelPrevadzky();
    QWidget* PanelCinnosti();
    QWidget* PanelRozhodnuti();
    QWidget* PanelDoby();
    void Prepoj();

    void VyberRiadok(int riadok, const QString& miesto);
    void KlikHlavicky(int stlpec, Qt::MouseButton tlacidlo);

    std::unique_ptr<zoznamy::ZoznamZaznamov> zoznam_;
    platform::db::Rowset rsZoznam_;
    platform::db::Rowset rsDetail_;
};
