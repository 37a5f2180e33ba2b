#pragma once

#include "import/OknoImportu.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// "Import údajov zo ŽO OÚ": fills or refreshes the register from the trade licensing office's
// DBF file (importzo::Importuj). While an import runs both buttons are disabled and the window
// refuses to close. An import that fails changes nothing, and the window is ready for another
// file.
class frmIMPORTfast : public OknoImportu {
    Q_OBJECT
public:
    explicit frmIMPORTfast(QWidget* parent = nullptr);

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* txtOdd = nullptr;

protected:
    bool onLoad() override;
    void onUnload() override;

private:
    void cmdImport_Click() override;
    // Ready for another file: the labels and the bar empty, both buttons enabled.
    void Pripravene();
};
