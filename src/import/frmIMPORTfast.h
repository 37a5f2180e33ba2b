#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "Import údajov zo ŽO OÚ": fills or refreshes the register from the trade licensing office's
// DBF file (importzo::Importuj). While an import runs both buttons are disabled and the window
// refuses to close; it stays "stopped" after an error until the user closes it.
class frmIMPORTfast : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmIMPORTfast(QWidget* parent = nullptr);

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* txtOdd = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* txtPZ = nullptr;
    QLabel* txtID = nullptr;
    QProgressBar* prgImport = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdZrusit = nullptr;

    bool running() const { return running_; }

protected:
    bool onLoad() override;
    bool onQueryUnload() override;
    void onUnload() override;

private:
    void cmdImport_Click();

    bool running_ = false;
};
