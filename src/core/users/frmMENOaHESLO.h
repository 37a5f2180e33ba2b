#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

// "Nastavenie": the logged-in user changes his own password. The change counts from his next
// login.
class frmMENOaHESLO : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmMENOaHESLO(QWidget* parent = nullptr);

    QLineEdit* txtMeno = nullptr;
    QLineEdit* txtHesloP = nullptr;
    QLineEdit* txtHeslo1 = nullptr;
    QLineEdit* txtHeslo2 = nullptr;
    QPushButton* cmdUlozit = nullptr;
    QPushButton* cmdZrusit = nullptr;

protected:
    bool onLoad() override;

private:
    void cmdUlozit_Click();
};
