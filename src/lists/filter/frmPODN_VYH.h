#pragma once

#include <QList>

#include "lists/filter/KriteriaFiltra.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Vyhľadávanie podnikateľského subjektu": the modal dialog in which the user states the
// criteria of the shared filter over entities, their establishments and their decisions.
// It edits a copy: OK commits the whole filter at once (zoznamy::PotvrdFilter) and leaves
// FilterStorno False; "Zrušiť", Esc and the close box set FilterStorno and change nothing else.
class frmPODN_VYH : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmPODN_VYH(QWidget* parent = nullptr);

    // Shows the dialog modal over `okno` and waits for it; true when OK committed the filter
    // (the list must be read again), false after a cancel.
    static bool Otvor(QWidget* okno);

    // True when a filled criterion box holds a double quote or an apostrophe.
    bool KontrolaFilterNaUvodzovky() const;
    // Light blue behind the boxes whose search may ignore accents (true), white (false).
    void txtCitVyh(bool Oznac);
    // The dialog's criteria as they stand.
    filter::KriteriaFiltra Kriteria() const;

    QTabWidget* tbsPODN = nullptr;
    QTabWidget* tbsPREV = nullptr;
    QList<QLineEdit*> txtPodn;    // 0..12
    QList<QLineEdit*> txtfields;  // 0..8
    QCheckBox* chkAkt = nullptr;
    QCheckBox* chkZrus = nullptr;
    QCheckBox* chkSZK = nullptr;
    QCheckBox* chkZO = nullptr;
    QCheckBox* chkAktP = nullptr;
    QCheckBox* chkZrusP = nullptr;
    QCheckBox* chkSZKP = nullptr;
    QCheckBox* chkZOP = nullptr;
    QComboBox* cboRozhod = nullptr;
    QPushButton* cmdGuma = nullptr;
    QCheckBox* chkCitVyh = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdZrusit = nullptr;

    void cmdOK_Click();
    void cmdZrusit_Click();

protected:
    bool onLoad() override;
    bool onQueryUnload() override;
    bool onKeyPreview(const QKeyEvent* key) override;

private:
    QLineEdit* Box(int index) const;
};
