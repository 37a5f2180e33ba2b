#pragma once

#include <array>

#include "editing/establishment/Prevadzka.h"
#include "editing/protocol/DetailneOkno.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class FlexGrid;
class MaskBox;
}  // namespace platform::ui

// The establishment detail window: one row of PREV of the entity open in the entity window, on
// five tabs, with the list of its decisions, from which decision windows are opened and decisions
// deleted.
class frmPREV_DET : public editing::DetailneOkno, public editing::Otvarac {
    Q_OBJECT
public:
    explicit frmPREV_DET(QWidget* parent = nullptr);

    // Shows the establishment and its decisions; the boxes stay as they were when it is gone.
    void ZobrazDetailPrev(qint32 id);
    void HlavickaSecond();
    // The opening hours: every box empty or a time of day; otherwise the message and false.
    bool KontrolaCas();

    // Otvarac: the decisions list opens decision windows.
    QWidget* OknoOtvaraca() override { return this; }
    QWidget* MriezkaOtvaraca() override;
    void TlacidlaOtvaraca(int rezim) override;
    void Aktualizuj() override;
    void PovolForm() override;

    QString Text(int pole) const;
    void NastavText(int pole, const QString& text);
    QWidget* Pole(int pole) const;

    void cmdUlozit_Click() override;
    void cmdZrusit_Click() override;
    void cmdOdstranit_Click();

    QLineEdit* txtFirma = nullptr;
    QLineEdit* txtkod = nullptr;
    QTabWidget* tbsPrev = nullptr;
    QTabWidget* tbsRozh = nullptr;
    QCheckBox* chkZruseny = nullptr;
    QPlainTextEdit* rtbPopCinn = nullptr;
    std::array<platform::ui::MaskBox*, prevadzka::kPocetCasov> mebPCas{};
    platform::ui::FlexGrid* mshfgRozh = nullptr;
    QPushButton* cmdZobrazit_1 = nullptr;
    QPushButton* cmdVlozit_1 = nullptr;
    QPushButton* cmdOpravit_1 = nullptr;
    QPushButton* cmdOdstranit_1 = nullptr;

protected:
    bool NacitajDetail() override;
    QString kodChybyLoad() const override { return QStringLiteral("9-7"); }
    QString kodChybyUnload() const override { return QStringLiteral("9-8"); }
    bool onKeyPreview(const QKeyEvent* key) override;

private:
    // The steps of building the window.
    QHBoxLayout* VytvorHlavu();
    std::array<QWidget*, 5> VytvorZalozky();
    void VytvorPolia(const std::array<QWidget*, 5>& fr);
    void RozlozZalozky(const std::array<QWidget*, 5>& fr);
    void RozlozCasy(QWidget* ramec);
    void VytvorRozhodnutia();
    void Prepoj();

    void NacitajPrevadzku(qint32 id);
    void RezimZobrazenia();
    void RezimUpravy();
    void ZamkniPole(int pole, bool zamknut);
    void VyberRiadok(int riadok);
    void OtvorRozhodnutie(editing::Rezim rezim, const QString& kod);
    prevadzka::Udaje Udaje() const;

    std::array<QWidget*, prevadzka::kPocetPoli> txtfields_{};
    bool Vlastna = false;
    bool KodC = false;
    bool ZrusenySubjekt = false;
    bool JeZrusena = false;
    qint32 VybraneID = 0;
};
