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

    // The jobs' cancel flags (their Prerusenie), by Zdroj. A job window registers its flag once
    // and withdraws it before the flag goes away. Only the three job names above are taken.
    static void registerFlag(const QString& zdroj, bool* flag);
    static void unregisterFlag(const QString& zdroj, bool* flag);

protected:
    bool onQueryUnload() override { return false; }  // only the job closes the window
    void reject() override;                          // Esc presses "Zrušiť"
    void showEvent(QShowEvent* event) override;

private:
    void cmdZrusit_Click();
};
