#pragma once

#include <array>

#include "editing/protocol/DetailneOkno.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class FlexGrid;
}

// The entity detail window: one row of PODN in twelve boxes on two tabs, its status box, and the
// list of its establishments, from which establishment windows are opened and establishments
// deleted. Opened by the register window for a new entity, an edit or a view.
class frmPODN_DET : public editing::DetailneOkno, public editing::Otvarac {
    Q_OBJECT
public:
    explicit frmPODN_DET(QWidget* parent = nullptr);

    // Shows the entity in the boxes, its status and its establishments; false when the row is
    // gone (after the message; the boxes stay as they were). Errors are reported here.
    bool ZobrazDetailPodn(qint32 id);
    void ZobrazPrevadzky(qint32 id);
    void HlavickaSecond();

    // Otvarac: the establishments list opens establishment windows.
    QWidget* OknoOtvaraca() override { return this; }
    QWidget* MriezkaOtvaraca() override;
    void TlacidlaOtvaraca(int rezim) override;
    void Aktualizuj() override;
    void PovolForm() override;

    // Controls by their names.
    QTabWidget* tbsPodn = nullptr;
    QTabWidget* tbsPrev = nullptr;
    QCheckBox* chkZruseny = nullptr;
    platform::ui::FlexGrid* mshfgPrev = nullptr;
    QPushButton* cmdZobrazit_1 = nullptr;
    QPushButton* cmdVlozit_1 = nullptr;
    QPushButton* cmdOpravit_1 = nullptr;
    QPushButton* cmdOdstranit_1 = nullptr;

    // The text of box i (box 8, the note, has several lines).
    QString Text(int pole) const;
    void NastavText(int pole, const QString& text);
    QWidget* Pole(int pole) const;

    void cmdUlozit_Click() override;
    void cmdZrusit_Click() override;
    void cmdOdstranit_Click();

protected:
    bool NacitajDetail() override;
    QString kodChybyLoad() const override { return QStringLiteral("8-7"); }
    QString kodChybyUnload() const override { return QStringLiteral("8-8"); }
    bool onKeyPreview(const QKeyEvent* key) override;

private:
    // The steps of building the window.
    void VytvorZalozky();
    void VytvorPolia(QWidget* fr0, QWidget* fr1);
    void VytvorPrevadzky();
    void Prepoj();

    // Reads the entity; throws on a database error.
    bool NacitajPodnik(qint32 id);
    void RezimZobrazenia(bool poradie);
    void RezimUpravy();
    void ZamkniPole(int pole, bool zamknut, bool sedy = false);
    void VyberRiadok(int riadok);
    void OtvorPrevadzku(editing::Rezim rezim, const QString& kod);

    std::array<QLineEdit*, 12> txtPodn_{};
    QPlainTextEdit* txtPozn_ = nullptr;
    bool Vlastny = false;
    bool JeZruseny = false;
    qint32 VybraneID = 0;
};
