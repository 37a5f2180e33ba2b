#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/ui/Form.h"
#include "reports/list/ZoznamZostav.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zostavy::tlac {
struct VolbyTlace;
}

// "Tlačové zostavy": the list of the print reports. The user chooses a report, sees its texts
// and orientation, sets the print options and prints it, opens it in its editor or deletes it.
// Buttons follow the right ("S" and "Z" may change reports, every other value only reads) and
// the handlers check it again. After a delete or a refused report no report is chosen, so no
// button acts on a report that is gone. Texts are shown as plain text.
class frmTLAC : public platform::ui::Form {
    Q_OBJECT
    // The progress window's "Zrušiť" sets it by name.
    Q_PROPERTY(bool Prerusenie MEMBER Prerusenie)
public:
    explicit frmTLAC(QWidget* parent = nullptr);

    // The buttons of the parts that plug in later: Excel export, definition files, the editor of
    // imported reports. Until set, they show the notice of a part not available yet.
    enum class Akcia { ExportExcel, Importovat, Exportovat, UpravitImportovanu };
    using AkciaOkna = std::function<void(frmTLAC*)>;
    static void NastavAkciu(Akcia akcia, AkciaOkna f);

    // Re-reads the list (after a save in the designer or a file read); the chosen report stays
    // chosen while it exists. The other report windows reach these by name.
    Q_INVOKABLE void AktualizaciaCbo();
    Q_INVOKABLE void VymazDetail();

    // The chosen report (txtIDTZ); nothing when none is chosen.
    std::optional<qint32> IDTZ() const { return idtz_; }
    qint32 SirkaStrany() const { return sirkaStrany_; }
    bool UpravaZostavy() const { return upravaZostavy_; }
    // The print options as they stand.
    zostavy::tlac::VolbyTlace Volby() const;
    // The Excel export's stop request (set by the progress window's "Zrušiť").
    bool Prerusenie = false;

    QComboBox* cboNazovZostavy;
    QPlainTextEdit* txtPopis;
    QPushButton* cmdNova;
    QPushButton* cmdUpravit;
    QPushButton* cmdOdstranit;
    QPushButton* cmdImport;
    QPushButton* cmdExportovat;
    QCheckBox* chkZahlavie;
    QLineEdit* txtZahlavie;
    QLineEdit* txtPodzahlavie;
    QComboBox* cboFont;
    QComboBox* cboFontUdaj;
    QCheckBox* chkCislaStr;
    QCheckBox* chkCiara;
    QCheckBox* chkGrow;
    QRadioButton* optPortret;
    QRadioButton* optLand;
    QFrame* txtPapier[2];
    QPushButton* cmdTlac;
    QPushButton* cmdExcel;
    QPushButton* cmdZrusit;

    void cboNazovZostavy_Click();
    void cmdNova_Click();
    void cmdUpravit_Click();
    void cmdOdstranit_Click();
    void cmdTlac_Click();

protected:
    bool onLoad() override;
    void onUnload() override;

private:
    void NaplnZoznam();
    void NastavTlacidla(const zostavy::zoznam::StavTlacidiel& stav);
    void ZrusVyber();
    void NastavOrientaciu(qint32 sirka);

    std::optional<qint32> idtz_;
    qint32 sirkaStrany_ = 10200;
    bool upravaZostavy_ = true;
};
