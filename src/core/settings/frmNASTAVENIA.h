#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Nastavenia": the workstation's settings of section PARAMETRE of Ozar.ini, and the path of the
// open database (read-only). Uložiť writes every key and updates the globals for this run.
class frmNASTAVENIA : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmNASTAVENIA(QWidget* parent = nullptr);

    // Called by the directory picker: the chosen directory goes into the box whose "..." button
    // opened the picker.
    void Aktualizuj(const QString& path);

    QTabWidget* tbsNastavenia = nullptr;
    QFrame* frNastavenia[2] = {nullptr, nullptr};
    QLineEdit* txtPocet = nullptr;
    QCheckBox* chkCelkovyPocet = nullptr;
    QCheckBox* chkCas = nullptr;
    QLineEdit* txtPata = nullptr;
    QLineEdit* txtSablona = nullptr;
    QLineEdit* txtRozhodnutie = nullptr;
    QLineEdit* txtRTFEditor = nullptr;
    QLineEdit* txtDatabaza = nullptr;
    QPushButton* cmdCesta[2] = {nullptr, nullptr};
    QPushButton* cmdCestaDialog = nullptr;
    QPushButton* cmdUlozit = nullptr;
    QPushButton* cmdZrusit = nullptr;

protected:
    bool onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ctrl+Tab and Ctrl+Shift+Tab switch the tabs whichever control has the focus.
    bool onKeyPreview(const QKeyEvent* key) override;

private:
    void tbsNastavenia_Click();
    void cmdCesta_Click(int index);
    void cmdCestaDialog_Click();
    void cmdUlozit_Click();
    void txtPocet_LostFocus();

    int cesta_ = 0;  // 1: templates, 2: filled decisions
};
