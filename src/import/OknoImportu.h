#pragma once

#include <functional>

#include "platform/ui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;
class PriebehImportu;

namespace platform::db {
class Connection;
}

// What the two import windows share: the progress controls and the two buttons (created here,
// laid out by the window), the rule that only an administrator imports, and the run of the
// import itself. While an import runs the window refuses to close.
class OknoImportu : public platform::ui::Form {
    Q_OBJECT
public:
    bool running() const { return running_; }

    QLabel* lblInfo = nullptr;
    QLabel* txtPZ = nullptr;
    QLabel* txtID = nullptr;
    QProgressBar* prgImport = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdZrusit = nullptr;

protected:
    // The controls above; "Import" calls cmdImport_Click, "Zrušiť" closes the window.
    OknoImportu(const QString& meno, QWidget* parent);

    virtual void cmdImport_Click() = 0;
    bool onQueryUnload() override;

    // The bar empty, as before the first import.
    void VynulujPriebeh();
    // Enables or disables both buttons.
    void povolTlacidla(bool on);
    // Throws the error shown to a user who is not the administrator.
    static void OverSpravcu();
    // Runs `import` with the hourglass and this window's progress display, on a thread and a
    // connection of its own to the register (the window repaints meanwhile and takes no input).
    // An error is reported under `miesto` with the note that the database was not changed, and
    // false returned; either way the window may close again afterwards.
    using Import = std::function<void(platform::db::Connection&, PriebehImportu&)>;
    bool Importuj(const QString& miesto, const Import& import);
    // A sunken label for a path or a count.
    QLabel* RamovanyPopis(const QString& meno);

    bool running_ = false;
};
