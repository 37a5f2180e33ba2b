#pragma once

#include <QList>
#include <functional>
#include <memory>

#include "editing/protocol/Otvarac.h"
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
class PanelStatusBar;
}  // namespace platform::ui

// "Evidencia": the register of business entities. A list of PODN under the row limit and the
// shared filter, with markers, column sort, quick search and a read-only detail panel on three
// tabs; its buttons reload, filter, open the entity detail window, delete an entity, export and
// print the list. One instance, modeless, owned by the main window.
class frmPODN_TAB : public platform::ui::Form, public editing::Otvarac {
    Q_OBJECT
    // Set by the progress window's "Zrušiť" during an export.
    Q_PROPERTY(bool Prerusenie MEMBER Prerusenie)

public:
    explicit frmPODN_TAB(QWidget* parent = nullptr);
    ~frmPODN_TAB() override;

    // The handlers of "Export Access" and "Tlač"; until installed, the notice that the part is
    // not available yet. Both act on the committed shared filter (zoznamy::AktualnyFilter()).
    using AkciaZoznamu = std::function<void(frmPODN_TAB*)>;
    static void NastavExport(AkciaZoznamu akcia);
    static void NastavTlac(AkciaZoznamu akcia);

    // The opener's side of the detail-window protocol: "Vložiť", "Prevádzky" and "Opraviť"
    // open the entity detail window, which calls back Aktualizuj after a save and PovolForm
    // otherwise.
    QWidget* OknoOtvaraca() override { return this; }
    QWidget* MriezkaOtvaraca() override;
    void TlacidlaOtvaraca(int rezim) override;
    void Aktualizuj() override;
    void PovolForm() override;

    void NastavPrimFlex(const platform::db::Rowset& rs);
    void ZobrazDetailPodn(qint32 id);
    void VymazDetailPodn();
    void PovolVK(bool povolene);
    void HlavickaTabPODN();
    void HlavickaSecond();

    // The entity of the chosen row; Prevádzky, Opraviť and Odstrániť act on it.
    qint32 VybraneID = 0;
    bool ZrusenyPodn = false;
    // The cancel request of the export.
    bool Prerusenie = false;

    platform::ui::FlexGrid* mshfgPODN = nullptr;
    QLabel* lblStlpec = nullptr;
    QLineEdit* txtKriterium = nullptr;
    QPushButton* cmdObnovit = nullptr;
    QPushButton* cmdZobrazit = nullptr;
    QPushButton* cmdVlozit = nullptr;
    QPushButton* cmdOpravit = nullptr;
    QPushButton* cmdOdstranit = nullptr;
    QPushButton* cmdNastavitFilter = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdTlacVyh = nullptr;
    QTabWidget* tbsPodn = nullptr;
    QList<QWidget*> txtPodn;  // 0..11; element 8 is a QPlainTextEdit, the others QLineEdit
    QCheckBox* chkZruseny = nullptr;
    platform::ui::FlexGrid* mshfgPrev = nullptr;
    platform::ui::PanelStatusBar* stbPODNTAB = nullptr;

    zoznamy::ZoznamZaznamov& zoznam() { return *zoznam_; }

    void cmdObnovit_Click();
    void cmdNastavitFilter_Click();
    void cmdVlozit_Click();
    void cmdZobrazit_Click();
    void cmdOpravit_Click();
    void cmdOdstranit_Click();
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
    QWidget* PanelOsobnychUdajov();
    QWidget* PanelPrevadzok();
    QWidget* Pole(QWidget* ramec, int i);
    void PrepojTlacidla();
    void PrepojZoznam();

    void OtvorDetail(editing::Rezim rezim, const QString& miesto);
    void VyberRiadok(int riadok, const QString& miesto);
    void KlikHlavicky(int stlpec, Qt::MouseButton tlacidlo);
    void NastavText(int index, const QString& text);

    std::unique_ptr<zoznamy::ZoznamZaznamov> zoznam_;
    platform::db::Rowset rsZoznam_;
    platform::db::Rowset rsDetail_;
};
