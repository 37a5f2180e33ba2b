#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "editing/protocol/Otvarac.h"
#include "platform/ui/Form.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace platform::db {
class Connection;
}

namespace editing {

// True when the logged-in user may change data (every right but "C"). Handlers that save,
// insert or delete test it themselves, not only through the state of their buttons.
bool SmieMenit();

// The child side of the detail-window protocol, shared by the entity, establishment and decision
// windows.
//  - The opener sets exactly one mode (NastavRezim) and itself (NastavOtvaraca), then loads the
//    window; ChybaLoad tells it that the load failed and the window must be unloaded.
//  - A record lock of an edit, taken by the opener, is the window's from the start of its load;
//    whoever holds it releases it on every path: save, cancel, the close box, a failed load, an
//    error in any step. The table lock of a new-row save lives inside the save's transaction.
//  - The closing code (unload) runs every step even when an earlier one fails, and always calls
//    the opener back while it is open (Aktualizuj after a save, else PovolForm).
//  - Saving is one transaction (Zapis) that takes and releases the table lock and, for an edit,
//    releases the record lock: all of it is written, or none of it.
class DetailneOkno : public platform::ui::Form {
    Q_OBJECT
public:
    // nazovZamku: "PODN", "PREV" or "ROZH"; idGlobal: the global holding the shown record's id.
    DetailneOkno(const QString& meno, const QString& nazovZamku, qint32& idGlobal,
                 QWidget* parent = nullptr);

    bool Novy = false;
    bool Uprav = false;
    bool Zobraz = false;
    bool ChybaLoad = false;

    // The save row (RiadokUlozenia): the label that counts the attempts at the table lock and
    // the two buttons, which call cmdUlozit_Click and cmdZrusit_Click; Esc presses the cancel
    // button while it is enabled.
    QPushButton* cmdUlozit = nullptr;
    QPushButton* cmdZrusit = nullptr;
    QLabel* lblPokus = nullptr;
    virtual void cmdUlozit_Click() = 0;
    virtual void cmdZrusit_Click() = 0;

    void NastavRezim(Rezim rezim);
    void NastavOtvaraca(Otvarac* otvarac);

    const QString& nazovZamku() const { return nazovZamku_; }
    bool drziZamokZaznamu() const { return ZamknutyZaznam; }

    // The pause between two attempts at the table lock (about 100 ms; tests shorten it).
    static void NastavPauzuCakania(int ms);

protected:
    // The window's own part of the load; false when it failed (it has shown its message).
    virtual bool NacitajDetail() = 0;
    virtual QString kodChybyLoad() const = 0;
    virtual QString kodChybyUnload() const = 0;
    // The call back to the opener when the window closes.
    virtual void VolajOtvaraca(Otvarac& otvarac);
    // Makes the save row's controls, laid out in the returned row. Uložiť is the default button.
    QHBoxLayout* RiadokUlozenia();
    // The cancel button's caption: "Ukončiť" in view mode, else "Zrušiť" (Alt+K, Alt+Z).
    void TextZrusenia(bool ukoncit);
    void reject() override;

    // After a save or a cancelled edit turned the window into a view: the focus leaves a box that
    // became read-only for the control a view opens on.
    void FokusVZobrazeni();

    // Releases the record lock this window holds; a failed release is reported ("UNLOCK", with
    // the handler's location code) and the flag stays set, so that the close tries again.
    void UvolniZamokZaznamu(const QString& miesto);

    // Runs `praca` in one transaction. With zamokTabulky the transaction holds the table lock,
    // retrying 30 times about 100 ms apart without taking user input while another workstation
    // keeps it (nullopt after the message: nothing written). praca returns whether to commit;
    // the result is that answer. A confirmed edit releases the record lock in the same
    // transaction.
    std::optional<bool> Zapis(bool zamokTabulky,
                              const std::function<bool(platform::db::Connection&)>& praca);

    // The cancel button. An edit asks first, releases the record lock, turns into a view and
    // calls `zobrazUlozene` to show the stored record again; a new record asks first, releases
    // the table lock and closes the window; a view closes it. miesto: the handler's location code.
    void ZrusZmeny(const QString& miesto, const std::function<void()>& zobrazUlozene);

    bool ZamknutyZaznam = false;
    bool UlozeneZmeny = false;

    qint32& idGlobal_;

private:
    bool onLoad() final;
    void onUnload() final;

    QString nazovZamku_;
    QPointer<QWidget> oknoOtvaraca_;
    Otvarac* otvarac_ = nullptr;
};

// The opener side: opens a detail window for a new record, an edit or a view.
//  - An edit takes the record lock (nazovZamku, vybraneId) first; the register window takes it
//    before the hourglass (zamokNajprv), the detail windows after. A refusal leaves the opener
//    usable and shows the message.
//  - Edit and view set idGlobal := vybraneId; a new record leaves it.
//  - vytvor makes the (not yet loaded) child. A child whose load fails is unloaded again and the
//    opener is usable with its buttons in mode 1.
// Returns the child shown modeless and owned by the opener, or nullptr.
DetailneOkno* OtvorDieta(Otvarac& otvarac, Rezim rezim, qint32 vybraneId, bool zamokNajprv,
                         const QString& nazovZamku, qint32& idGlobal,
                         const std::function<DetailneOkno*()>& vytvor);

// Deletes a row of a detail window's child list under its record lock (nazovZamku, id): the lock
// first (refused: the message, nothing deleted), then the question `otazka`, then `odstran`,
// which returns false when the row may not go (after its own message). The lock goes back on
// every path, an error included; a failed release is reported ("UNLOCK" at miesto, the handler's
// location code). True when the row was deleted and the lock released.
bool OdstranPodriadeny(const QString& miesto, const QString& nazovZamku, qint32 id,
                       const QString& otazka, const std::function<bool()>& odstran);

// Messages shared by the detail windows.
QString SpravaUpravovany(bool odstranenie);  // the record lock refused an edit or a delete
QString SpravaOdstraneny();                  // the edited row was deleted meanwhile

}  // namespace editing
