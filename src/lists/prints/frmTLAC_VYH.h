#pragma once

#include "lists/prints/TlacZoznamu.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Nastavenie tlače": the options of a list print. Each opening starts afresh (the caller's
// default order, empty heading, page numbers on, "Prehľad ", not bold); the choices come back
// as one value, with TlacZos true only after "Tlač". "Ukončiť", Esc and the close box print
// nothing, whatever an earlier opening returned.
class frmTLAC_VYH : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmTLAC_VYH(ZdrojTlace zdroj, QWidget* parent = nullptr);

    // Shows the dialog modal, without an owner, and returns the choices.
    static TlacoveVolby Zobraz(ZdrojTlace zdroj);

    ZdrojTlace Zdroj() const { return zdroj_; }
    const TlacoveVolby& Volby() const { return volby_; }

    QLineEdit* txtZah;
    QComboBox* cboTried;
    QCheckBox* chkCis;
    QGroupBox* frPrehlad;
    QRadioButton* optPrehlad;
    QRadioButton* optDetail;
    QCheckBox* chkBold;
    QPushButton* cmdTlac;
    QPushButton* cmdZrusit;

protected:
    bool onLoad() override;

private:
    void cmdTlac_Click();

    ZdrojTlace zdroj_;
    TlacoveVolby volby_;
};
