#pragma once

#include "platform/db/Rowset.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class FlexGrid;
class PanelStatusBar;
}  // namespace platform::ui

// "Druhy rozhodnutí": the code list of decision kinds (code, name, template file). Every user who
// opens it browses the kinds; a user whose right is not "C" adds, changes and deletes them. The
// rules of codes, renames and deletes are those of druhy (DruhyRozhodnuti.h); after each save and
// delete the open decision windows reload their kinds (SledovanieDruhov.h).
class frmCIS_ROZ : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmCIS_ROZ(QWidget* parent = nullptr);

    // Header texts and column widths of the grid.
    void HlavickaCis();

    platform::ui::FlexGrid* mshfgCIS = nullptr;
    QPushButton* cmdVlozit = nullptr;
    QPushButton* cmdOpravit = nullptr;
    QPushButton* cmdOdstranit = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    QLineEdit* txtKod = nullptr;
    QLineEdit* txtDruh = nullptr;
    QLineEdit* txtSablona = nullptr;
    QPushButton* cmdCesta = nullptr;
    QPushButton* cmdUlozit = nullptr;
    QPushButton* cmdZrusit = nullptr;
    platform::ui::PanelStatusBar* stbCIS = nullptr;

protected:
    bool onLoad() override;
    void onUnload() override;
    void reject() override;  // Esc presses Zrušiť / Ukončiť

private:
    void NacitajZoznam();
    void VyberRiadok(int riadok);
    void PovolDetail(bool povolit, bool vymazat);
    void Prehliadanie();

    void cmdVlozit_Click();
    void cmdOpravit_Click();
    void cmdOdstranit_Click();
    void cmdCesta_Click();
    void cmdUlozit_Click();
    void cmdZrusit_Click();

    platform::db::Rowset rs_;
    bool novy_ = false;
    bool uprava_ = false;
    QString zvolenyKod_;    // the code of the row last shown in the boxes
    bool plnenie_ = false;  // the grid is being filled: its row changes choose nothing
};
