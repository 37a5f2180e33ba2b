/*
 * Carries a modeless detail window from the opener's request to the call back when it closes.
 * OtvorDieta takes the record lock for an edit, writes the id into the global, sets the mode and
 * the opener and only then loads the window, because onLoad reads the mode to take the lock over.
 * Saves go through Zapis and cancels through ZrusZmeny; onUnload returns a lock that is still held
 * and wakes the opener. ZamknutyZaznam and the list of held locks change together, and
 * UlozeneZmeny decides whether the opener reloads its rows.
 */
#include "editing/protocol/DetailneOkno.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include "core/locks/Zamky.h"
#include "core/mainwindow/HlavneOkno.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/protocol/DrzaneZamky.h"
#include "editing/protocol/Rozlozenie.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageService.h"

namespace editing {

using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

// Milliseconds between two attempts at the table lock; 30 attempts at 100 ms hold the window for
// about 3 seconds.
int g_pauza = 100;
constexpr int kPocetOpakovani = 30;

void Zaostri(QWidget* okno) {
    if (!okno) return;
    okno->raise();
    okno->activateWindow();
}

}  // namespace

bool SmieMenit() {
    return PouzPrava != QLatin1String("C");
}

QString SpravaUpravovany(bool odstranenie) {
    return QStringLiteral("Tento záznam je upravovaný iným používateľom!\r\n") +
           (odstranenie ? QStringLiteral("          Pokúste sa ho odstrániť neskôr")
                        : QStringLiteral("               Zopakujte úpravu neskôr"));
}

QString SpravaOdstraneny() {
    return QStringLiteral("Tento záznam bol odstránený neautorizovaným zásahom!");
}

// The id is kept as a reference, so the record lock is released under whatever id the global holds
// at that moment; it must not change while this window holds the lock.
DetailneOkno::DetailneOkno(const QString& meno, const QString& nazovZamku, qint32& idGlobal,
                           QWidget* parent)
    : Form(meno, parent), idGlobal_(idGlobal), nazovZamku_(nazovZamku) {}

void DetailneOkno::NastavRezim(Rezim rezim) {
    Novy = rezim == Rezim::Novy;
    Uprav = rezim == Rezim::Uprav;
    Zobraz = rezim == Rezim::Zobraz;
}

void DetailneOkno::NastavOtvaraca(Otvarac* otvarac) {
    otvarac_ = otvarac;
    // The guarded window pointer tells onUnload later whether the bare otvarac_ may still be used.
    oknoOtvaraca_ = otvarac ? otvarac->OknoOtvaraca() : nullptr;
}

void DetailneOkno::NastavPauzuCakania(int ms) {
    g_pauza = ms;
}

QHBoxLayout* DetailneOkno::RiadokUlozenia() {
    lblPokus = VytvorLblPokus(this);
    // Alt+U saves and Alt+Z cancels in every detail window; Enter saves where no box of several
    // lines has the focus.
    cmdUlozit =
        platform::ui::makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("&Uložiť"));
    cmdZrusit =
        platform::ui::makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("&Zrušiť"));
    // "Ukončiť" takes Alt+K later: no tab or check box of the window may have it.
    platform::ui::reserveMnemonics(this, QStringLiteral("k"));
    // An auto-default button would take Enter over while it has the focus; without that, Enter
    // stays with Uložiť.
    cmdUlozit->setAutoDefault(false);
    cmdZrusit->setAutoDefault(false);
    cmdUlozit->setDefault(true);
    auto* riadok = new QHBoxLayout;
    riadok->addWidget(lblPokus, 1);
    riadok->addWidget(cmdUlozit);
    riadok->addWidget(cmdZrusit);
    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { cmdZrusit_Click(); });
    return riadok;
}

void DetailneOkno::TextZrusenia(bool ukoncit) {
    platform::ui::setCaption(cmdZrusit,
                             ukoncit ? QStringLiteral("U&končiť") : QStringLiteral("&Zrušiť"));
}

// The base class is not called, so Esc goes through the same questions as the cancel button and
// does nothing while that button is disabled or not yet made.
void DetailneOkno::reject() {
    if (cmdZrusit && cmdZrusit->isEnabled()) cmdZrusit_Click();
}

bool DetailneOkno::onLoad() {
    UlozeneZmeny = false;
    // The record lock the opener took for an edit is this window's from now on, so that a close
    // after a failed load releases it.
    ZamknutyZaznam = Uprav;
    if (ZamknutyZaznam) PridajZamokZaznamu(nazovZamku_, idGlobal_);
    bool nacitane = false;
    // An error and a false answer from NacitajDetail both count as a failed load.
    const bool bezChyby = sChybou(kodChybyLoad(), [&] { nacitane = NacitajDetail(); });
    ChybaLoad = !(bezChyby && nacitane);
    return !ChybaLoad;
}

void DetailneOkno::VolajOtvaraca(Otvarac& otvarac) {
    if (UlozeneZmeny)
        otvarac.Aktualizuj();
    else
        otvarac.PovolForm();
}

void DetailneOkno::onUnload() {
    // Every step runs whatever happened in the one before it: a lock left behind or an opener
    // left disabled would last until the program ends.
    const QString kod = kodChybyUnload();
    if (ZamknutyZaznam) sChybou(kod, [&] { UvolniZamokZaznamu(kod); });
    sChybou(kod, [] {
        if (ConnGlob && ConnGlob->inTransaction()) ConnGlob->rollback();
    });

    QWidget* opener = oknoOtvaraca_.data();
    // The opener counts as open only if its window still exists and is still registered as loaded;
    // a closed window may outlive its closing for a while.
    const bool otvoreny =
        opener && otvarac_ && platform::ui::FormRegistry::loaded().contains(opener);
    if (otvoreny) {
        sChybou(kod, [this] { VolajOtvaraca(*otvarac_); });
        Zaostri(opener);
    } else {
        if (HlavneOkno* hlavne = HlavneOkno::Aktualne()) hlavne->Zaostri();
    }
    otvarac_ = nullptr;
}

void DetailneOkno::FokusVZobrazeni() {
    platform::ui::keepFocusUsable(this);
}

void DetailneOkno::UvolniZamokZaznamu(const QString& miesto) {
    if (!ZamknutyZaznam) return;
    // The list entry goes only with a successful release, so after a failure UvolniDrzaneZamky can
    // still try when the program ends.
    if (ZamkniZaznam(nazovZamku_, idGlobal_, false)) {
        ZamknutyZaznam = false;
        OdoberZamokZaznamu(nazovZamku_, idGlobal_);
    } else {
        HlasenieChybyOdomknutia(miesto);
    }
}

std::optional<bool> DetailneOkno::Zapis(
    bool zamokTabulky, const std::function<bool(platform::db::Connection&)>& praca) {
    QLabel* lbl = lblPokus;
    const auto vypis = [lbl](const QString& text) {
        if (!lbl) return;
        lbl->setText(text);
        // The event loop does not run during the pauses, so the label has to be painted at once
        // for the count to be seen.
        lbl->repaint();
    };
    const auto cakaj = [&](int pokus) {
        if (pokus > kPocetOpakovani) return false;
        vypis(QStringLiteral("Pokus o uloženie údajov: ") + QString::number(pokus));
        QApplication::beep();
        // A real pause on this thread: the user's input waits until the save has decided.
        QThread::msleep(static_cast<unsigned long>(g_pauza));
        return true;
    };
    std::optional<ZamokZaznamu> zaznam;
    // Only an edit that still holds its lock hands it to the transaction; a new row passes no
    // record lock.
    if (Uprav && ZamknutyZaznam) zaznam = ZamokZaznamu{nazovZamku_, idGlobal_};
    std::optional<bool> vysledok;
    try {
        vysledok = UlozPodZamkom(zamokTabulky ? nazovZamku_ : QString(), zaznam, praca, cakaj);
    } catch (...) {
        vypis(QString());
        throw;
    }
    vypis(QString());
    if (!vysledok) {
        KurzorCakaj(false);
        msgBox(QStringLiteral("Údaje sú momentálne dopĺňané iným používateľom!\r\n"
                              "              Zopakujte znovu uloženie"),
               MsgIcon::Information);
        return std::nullopt;
    }
    // After a commit the lock is already released, so only the flag and the list follow. When
    // praca answered false the window still holds it and the user can save again.
    if (*vysledok && zaznam) {
        ZamknutyZaznam = false;
        OdoberZamokZaznamu(zaznam->nazov, zaznam->id);
    }
    return vysledok;
}

void DetailneOkno::ZrusZmeny(const QString& miesto, const std::function<void()>& zobrazUlozene) {
    if (Uprav) {
        if (msgBox(QStringLiteral("Naozaj chcete ukončiť opravu údajov bez uloženia?"),
                   MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        // The mode changes before zobrazUlozene, so the callback already finds Zobraz set. A
        // failed release does not stop the switch to the view; the close tries it again.
        UvolniZamokZaznamu(miesto);
        NastavRezim(Rezim::Zobraz);
        zobrazUlozene();
        FokusVZobrazeni();
    } else if (Novy) {
        if (msgBox(QStringLiteral("Naozaj chcete ukončiť zaevidovanie nových údajov bez uloženia?"),
                   MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        unload();
    } else {
        unload();
    }
}

bool OdstranPodriadeny(const QString& miesto, const QString& nazovZamku, qint32 id,
                       const QString& otazka, const std::function<bool()>& odstran) {
    if (!ZamkniZaznam(nazovZamku, id, true)) {
        msgBox(SpravaUpravovany(true), MsgIcon::Information);
        return false;
    }
    bool drzany = true;
    const auto uvolni = [&]() {
        // Cleared before the call, so that an error inside the release does not make the catch
        // block release a second time.
        drzany = false;
        if (ZamkniZaznam(nazovZamku, id, false)) return true;
        HlasenieChybyOdomknutia(miesto);
        return false;
    };
    try {
        // The order of the tests matters: odstran runs only after Yes. A No and a refusal by
        // odstran both give the lock back and answer false.
        if (msgBox(otazka, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes || !odstran()) {
            uvolni();
            return false;
        }
        return uvolni();
    } catch (...) {
        if (drzany) uvolni();
        throw;
    }
}

DetailneOkno* OtvorDieta(Otvarac& otvarac, Rezim rezim, qint32 vybraneId, bool zamokNajprv,
                         const QString& nazovZamku, qint32& idGlobal,
                         const std::function<DetailneOkno*()>& vytvor) {
    // A user without the right gets nullptr and no message, before a lock is taken or the global
    // is touched.
    if (rezim != Rezim::Zobraz && !SmieMenit()) return nullptr;
    QWidget* mriezka = otvarac.MriezkaOtvaraca();
    const bool uprava = rezim == Rezim::Uprav;

    if (uprava && zamokNajprv && !ZamkniZaznam(nazovZamku, vybraneId, true)) {
        msgBox(SpravaUpravovany(false), MsgIcon::Information);
        return nullptr;
    }
    // True only while this function itself has to give the lock back on an error.
    bool zamokMame = uprava && zamokNajprv;
    KurzorCakaj(true);
    if (mriezka) mriezka->setEnabled(false);
    DetailneOkno* dieta = nullptr;
    try {
        if (uprava && !zamokNajprv) {
            if (!ZamkniZaznam(nazovZamku, vybraneId, true)) {
                KurzorCakaj(false);
                if (mriezka) mriezka->setEnabled(true);
                msgBox(SpravaUpravovany(false), MsgIcon::Information);
                return nullptr;
            }
            zamokMame = true;
        }
        // The global is set before the child is made and loaded, because the child reads the id
        // through its reference and registers its lock under it: for row 57 both sides must see
        // 57.
        if (rezim != Rezim::Novy) idGlobal = vybraneId;
        dieta = vytvor();
        dieta->NastavRezim(rezim);
        dieta->NastavOtvaraca(&otvarac);
        otvarac.TlacidlaOtvaraca(3);
        // From here the child holds the record lock and releases it however it ends.
        zamokMame = false;
        if (!dieta->load()) {
            // Closing the child releases its lock and calls the opener back; the grid and buttons
            // are set again here, so the opener is usable even if that call back failed.
            dieta->unload();
            if (mriezka) mriezka->setEnabled(true);
            otvarac.TlacidlaOtvaraca(1);
            KurzorCakaj(false);
            return nullptr;
        }
        dieta->showModeless(otvarac.OknoOtvaraca());
        KurzorCakaj(false);
        return dieta;
    } catch (...) {
        // Before the handover the lock is released here, after it by the child's own closing code,
        // which isUnloaded keeps from running twice.
        if (zamokMame) ZamkniZaznam(nazovZamku, vybraneId, false);
        if (dieta && !dieta->isUnloaded()) dieta->unload();
        if (mriezka) mriezka->setEnabled(true);
        otvarac.TlacidlaOtvaraca(1);
        throw;
    }
}

}  // namespace editing
