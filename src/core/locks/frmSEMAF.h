#pragma once

#include "platform/ui/Form.h"

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

// "Uvoľnenie uzamknutých záznamov": shows every table lock and record lock in the database and
// lets an administrator (right "S") delete all of them, e.g. those a failed workstation left.
class frmSEMAF : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmSEMAF(QWidget* parent = nullptr);

    // Fills both grids from the lock tables.
    void ZobrazRS();
    // Column widths and headers of both grids.
    void NastavFlex();

    platform::ui::FlexGrid* DataGrid1 = nullptr;  // table locks
    platform::ui::FlexGrid* DataGrid2 = nullptr;  // record locks
    QPushButton* cmdObnovit = nullptr;
    QPushButton* cmdUvolnit = nullptr;

    void cmdObnovit_Click();
    void cmdUvolnit_Click();

protected:
    bool onLoad() override;
};
