#pragma once

#include <QString>

#include "platform/ui/Form.h"

class QProgressBar;
class QPushButton;

// Progress window of a long job (the exports). The job sets Zdroj, its own cancel flag to false,
// the caption and the bar, shows the window modeless with itself as owner, moves the bar after
// each row and yields to the event loop; when it is done, finished or cancelled, it unloads the
// window. "Zrušiť" (also Esc) only sets the job's flag; the window has no close box.
class frmPriebeh : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmPriebeh(QWidget* parent = nullptr);

    // Which job shows the window: "Tlac", "ExportMDB" or "ExportMDBPrehlad".
    QString Zdroj;

    QProgressBar* prbPriebeh = nullptr;
    QPushButton* cmdZrusit = nullptr;

    // The job window of a Zdroj ("Tlac": frmTLAC, "ExportMDB": frmPODN_TAB, "ExportMDBPrehlad":
    // frmPREHLAD; the comparison is exact), "" for any other value. "Zrušiť" sets the property
    // "Prerusenie" of that window while it is loaded; a job window declares it as
    // Q_PROPERTY(bool Prerusenie MEMBER Prerusenie).
    static QString OknoUlohy(const QString& zdroj);

signals:
    // Every "Zrušiť" (also Esc), whatever Zdroj: the work that runs off the window thread
    // (Praca.h) listens to it rather than to a window's flag.
    void zrusenieVyziadane();

protected:
    bool onQueryUnload() override { return false; }  // only the job closes the window
    void reject() override;                          // Esc presses "Zrušiť"

private:
    void cmdZrusit_Click();
};
