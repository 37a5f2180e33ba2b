#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QFrame;

namespace platform::ui {
class FlexGrid;
class FlexGridCellEditor;
}  // namespace platform::ui

// "Editor importovaných tlačových zostáv": a report read from a definition file, its texts, page
// orientation, four SQL parts and layout grid. "Uložiť" writes the row that the window loaded
// and keeps the window open; the report list is not reloaded.
class frmTLAC_UPR_T : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmTLAC_UPR_T(QWidget* parent = nullptr);

    // The report to edit; set before the window is loaded.
    qint32 IDZostavy = 0;

    // Opens the editor for a report, owned by the report list; an editor that is open already
    // is brought forward as it is.
    static frmTLAC_UPR_T* Otvor(QWidget* owner, qint32 IDTZ);

    void HlavFlex();

    QTabWidget* tbsTlac = nullptr;
    QLineEdit *txtNazovTZ = nullptr, *txtZahlavie = nullptr, *txtPodzahlavie = nullptr;
    QPlainTextEdit *txtPopis = nullptr, *txtSelect = nullptr, *txtFrom = nullptr,
                   *txtWhere = nullptr;
    QLineEdit* txtOrder = nullptr;
    QRadioButton *optPortret = nullptr, *optLand = nullptr;
    QFrame* txtPapier[2] = {nullptr, nullptr};
    platform::ui::FlexGrid* flxXRozm = nullptr;
    platform::ui::FlexGridCellEditor* txtPom = nullptr;
    QPushButton *cmdUlozit = nullptr, *cmdZrusit = nullptr;

    qint32 sirkaStrany() const { return SirkaStrany; }

protected:
    bool onLoad() override;
    bool onKeyPreview(const QKeyEvent* key) override;

private:
    void cmdUlozit_Click();
    void Orientacia(bool naSirku);

    qint32 SirkaStrany = 10200;
    qint32 nacitaneID_ = 0;  // the row a save writes: the one loaded
};
