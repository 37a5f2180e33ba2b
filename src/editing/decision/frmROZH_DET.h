#pragma once

#include <array>

#include "editing/decision/Rozhodnutie.h"
#include "editing/kinds/SledovanieDruhov.h"
#include "editing/protocol/DetailneOkno.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class MaskBox;
}

// The decision detail window: one row of ROZH of the establishment open in the establishment
// window, with its kind, dates, fees and reason, and the two document commands. It always calls
// its opener's Aktualizuj when it closes.
class frmROZH_DET : public editing::DetailneOkno, public SledovanieDruhov {
    Q_OBJECT
public:
    explicit frmROZH_DET(QWidget* parent = nullptr);

    // Fills the kind combo from CISELNIK (errors reported here).
    void NaplnCbo();
    // The kind combo follows the current kinds; the chosen kind (txtRozh) stays.
    void AktualizaciaCbo() override;
    // Shows the decision in the boxes; the boxes stay as they were when it is gone.
    void ZobrazDetailRozh(qint32 idr);
    // 1: view, 2: edit and new.
    void OvladaciePrvky(int rezim);

    void cmdUlozit_Click() override;
    void cmdZrusit_Click() override;
    void cmdRTF_Click();
    void cmdTlac_Click();

    QLineEdit* txtFirma = nullptr;
    QLineEdit* txtPrev = nullptr;
    QTabWidget* tbsRozh = nullptr;
    QComboBox* cboRozh = nullptr;
    QLineEdit* txtRozh = nullptr;
    QLineEdit* txtEvRok = nullptr;
    QLineEdit* txtEvCislo = nullptr;
    platform::ui::MaskBox* mebDatZiad = nullptr;
    platform::ui::MaskBox* mebDatRozh = nullptr;
    platform::ui::MaskBox* mebDatPlat = nullptr;
    platform::ui::MaskBox* mebDatZaplS = nullptr;
    platform::ui::MaskBox* mebDatZaplM = nullptr;
    QLineEdit* txtPoplatokS = nullptr;
    QLineEdit* txtPoplatokM = nullptr;
    QLineEdit* txtPrerus = nullptr;
    QPlainTextEdit* rtbOdovod = nullptr;
    QLineEdit* txtDatZmeny = nullptr;
    QLineEdit* txtOperator = nullptr;
    QPushButton* cmdRTF = nullptr;
    QPushButton* cmdTlac = nullptr;

protected:
    bool NacitajDetail() override;
    QString kodChybyLoad() const override { return QStringLiteral("18-2"); }
    QString kodChybyUnload() const override { return QStringLiteral("18-5"); }
    void VolajOtvaraca(editing::Otvarac& otvarac) override;
    bool onKeyPreview(const QKeyEvent* key) override;

private:
    // The steps of building the window.
    QWidget* VytvorHlavu();
    QWidget* VytvorRozhodnutie();
    void VytvorPolozkyRozhodnutia(QWidget* fr0);
    QWidget* VytvorOdovodnenie();
    QWidget* VytvorDokumenty();
    void Prepoj();

    void NaplnPolozky();
    void VyberDruh();
    std::array<platform::ui::MaskBox*, rozhodnutie::kPocetDatumov> Datumy() const;
    rozhodnutie::Udaje Udaje() const;
};
