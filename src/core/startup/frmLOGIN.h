#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QCheckBox;
class QPushButton;

// The login window: the user's name and password, the choice of the register, the one
// connection of the program. Shown modeless at start-up and modal at a change of user.
class frmLOGIN : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmLOGIN(QWidget* parent = nullptr);

    QLineEdit* txtMeno = nullptr;
    QLineEdit* txtHeslo = nullptr;
    QCheckBox* chkVybrat = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdZrusit = nullptr;

    void cmdOK_Click();
    void cmdZrusit_Click();

protected:
    bool onLoad() override;
    void onUnload() override;
    void showEvent(QShowEvent* event) override;

private:
    // The steps of a login; false when the program was ended.
    bool prihlas();
    // Brings an older register to this program's version; false when the clerk cancelled it.
    bool AktualizujDatabazu();
    bool prihlasenieOk_ = false;
    // Names that share their case fold with another row of HESLA: they cannot log in.
    QStringList kolizneMena_;
};
