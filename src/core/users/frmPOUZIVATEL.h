#pragma once

#include "platform/ui/Form.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Nastavenie používateľov": an administrator creates, changes and deletes the accounts of
// HESLA. Edit mode works on the name chosen in cboMeno, new mode on the name typed in txtMeno.
class frmPOUZIVATEL : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmPOUZIVATEL(QWidget* parent = nullptr);

    bool novyRezim() const { return novy_; }

    QComboBox* cboMeno = nullptr;
    QLineEdit* txtMeno = nullptr;
    QLineEdit* txtCeleMeno = nullptr;
    QLineEdit* txtHeslo1 = nullptr;
    QLineEdit* txtHeslo2 = nullptr;
    QPushButton* cmdNovy = nullptr;
    QPushButton* cmdOdstranit = nullptr;
    QGroupBox* frPristup = nullptr;
    QRadioButton* optSpravca = nullptr;
    QRadioButton* optZmena = nullptr;
    QRadioButton* optCitanie = nullptr;
    QPushButton* cmdUlozit = nullptr;
    QPushButton* cmdZrusit = nullptr;

protected:
    bool onLoad() override;

private:
    void cboMeno_Click();
    void cmdNovy_Click();
    void cmdOdstranit_Click();
    void cmdUlozit_Click();

    void rezimUpravy();
    void obnovZoznam();
    void naplnZoznam();
    void zrusVolbuPrav();
    // The rights check of every handler that writes: only an administrator keeps accounts.
    bool opravneny() const;
    static bool jeSpravcaAplikacie();

    QButtonGroup* prava_ = nullptr;
    bool novy_ = false;
};
