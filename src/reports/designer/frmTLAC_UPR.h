#pragma once

#include <array>
#include <vector>

#include "platform/ui/Form.h"
#include "reports/definitions/Definicia.h"
#include "reports/designer/Navrh.h"
#include "reports/designer/Ulozenie.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QGroupBox;

namespace platform::ui {
class FlexGrid;
class FlexGridCellEditor;
}  // namespace platform::ui

// "Editor tlačových zostáv": the six-step designer of a print report. The mode (2 new, 3 edit the
// saved report) and the report id are fixed when the window is made, so that a save can only ever
// write the design into the row it was opened for. Nothing is written to the database before the
// save.
class frmTLAC_UPR : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr int NovaZostava = 2;
    static constexpr int UpravaZostavy = 3;

    frmTLAC_UPR(int modPrace, qint32 idZostavy, QWidget* parent = nullptr);

    // Opens the designer modeless, owned by owner; when one is open already it is brought to the
    // front instead (its own design stays). Turns the hourglass off in either case.
    static frmTLAC_UPR* Otvor(QWidget* owner, int modPrace, qint32 idZostavy);

    int ModPrace() const { return modPrace_; }
    qint32 IDZostavy() const { return idZostavy_; }
    int Krok() const { return krok_; }
    qint32 SirkaStrany() const { return sirkaStrany_; }
    qint32 SirkaPolozky() const { return sirkaPolozky_; }
    qint32 PocitadloAlias() const { return pocitadloAlias_; }

    zostavy::ZoznamPoloziek RsTZ;
    // The ordering grid's rows, first key first.
    const std::vector<zostavy::navrh::KlucTriedenia>& Usporiadanie() const { return usporiadanie_; }
    // The criteria grid's rows with a condition, as the save stores them.
    std::vector<zostavy::Kriterium> Kriteria() const;
    // The join option chosen on step 6.
    int Spojenie() const;

    // The design as the window holds it (the layout as last written back from the grid).
    zostavy::navrh::NavrhZostavy Navrh() const;

    void NulujPrvky();
    // Layout step: place the unplaced items and fill the layout grid; write the grid back
    // (false, and nothing changed, when a row is faulty); check the widths against the page.
    void RozmXPoloziek();
    bool UlozRozmiestnenie();
    bool KontrolaSirkyPoloziek();
    // Loads the saved report IDZostavy into the window (edit mode).
    void OtvorZostavu();
    void PridaniePorCisla(bool pridaj);
    void OtvorPomRs();
    void PresunVyber(platform::ui::FlexGrid* zdroj, platform::ui::FlexGrid* ciel);
    void PresunUsporiadanie(platform::ui::FlexGrid* grid, bool pridaj);

    // Controls, named as the window's procedures name them.
    QStackedWidget* stranky = nullptr;
    std::array<QGroupBox*, 6> frtlac{};
    QPushButton *cmdNahlad, *cmdZrusit, *cmdNaspat, *cmdDalej, *cmdUlozit;
    QLineEdit *txtNazovTZ, *txtZahlavie, *txtPodzahlavie;
    QPlainTextEdit* txtPopis;
    QRadioButton *optPortret, *optLand;
    std::array<QFrame*, 2> txtPapier{};
    QComboBox *cboTabulky, *cboXTabulky;
    std::array<platform::ui::FlexGrid*, 4> flxData{}, flxXData{};
    platform::ui::FlexGrid *flxVyber, *flxUsp, *flxKrit, *flxXRozm;
    QPushButton *cmdVpravoVyb, *cmdVlavoVyb, *cmdVpravoUsp, *cmdVlavoUsp, *cmdHoreUsp, *cmdDoleUsp;
    QCheckBox* chkPorCislo;
    QFrame* frMax;
    QLabel *lblMax, *picZakaz;
    std::array<QRadioButton*, 8> optFrom{};
    platform::ui::FlexGridCellEditor* txtEdit = nullptr;
    platform::ui::FlexGridCellEditor* txtPom = nullptr;  // txtPom and cboPom of the layout grid
    QLineEdit *txtTabul, *txtIdent;

signals:
    // After a save wrote the row idtz (the report list reloads its list).
    void ulozene(qint32 idtz);

protected:
    bool onLoad() override;
    void onUnload() override;

private:
    // The constructor's steps: the controls of each of the six steps (on its page), then the
    // buttons below them.
    void VytvorKrokTextov(QWidget* s);
    void VytvorKrokPoloziek(QWidget* s);
    void VytvorKrokPoradia(QWidget* s);
    void VytvorKrokKriterii(QWidget* s);
    void VytvorKrokRozmiestnenia(QWidget* s);
    void VytvorKrokSpojenia(QWidget* s);
    void VytvorTlacidla();

    void NaplnTabulky();
    void NaplnPolozky(const QString& tabulka, platform::ui::FlexGrid* grid);
    void NaplnKriteria(const QString& tabulka, const QString& kod);
    void cboTabulky_Click();
    void cboXTabulky_Click();
    void flxData_Click(int i);
    void flxVyber_Click();
    void flxXData_Click(int i);
    void flxUsp_Click();
    void flxUsp_DblClick();
    void cmdVpravoVyb_Click();
    void cmdVlavoVyb_Click();
    void cmdVpravoUsp_Click();
    void cmdVlavoUsp_Click();
    void cmdPosunUsp_Click(int smer);
    void cmdDalej_Click();
    void cmdNaspat_Click();
    void cmdZrusit_Click();
    void cmdUlozit_Click();
    void cmdNahlad_Click();
    void ZobrazKrok();
    void VarovanieMaxima();
    void ZobrazUsporiadanie(int aktualny);
    void ZvyrazniRiadok(platform::ui::FlexGrid* grid, int row);

    const int modPrace_;
    const qint32 idZostavy_;
    int krok_ = 0;
    qint32 sirkaStrany_ = zostavy::navrh::SirkaNaVysku;
    qint32 sirkaPolozky_ = zostavy::navrh::SirkaPolozky(zostavy::navrh::SirkaNaVysku);
    qint32 pocitadloAlias_ = 0;
    std::vector<zostavy::navrh::KlucTriedenia> usporiadanie_;
};
