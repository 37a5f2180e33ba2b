/*
 * Fills a decision template with database values, saves the result where the user chooses and
 * opens it. ExportRTF and TlacWORD only name an error location and a format; the work runs in
 * vykonaj, from template name through target choice and filling to disk and then the editor.
 * Everything that can refuse the command comes before the single write, so an early end leaves the
 * disk untouched. Expected failures become messages inside vykonaj, while other exceptions travel
 * on to the sChybou wrapper.
 */
#include "editing/documents/PrikazyDokumentov.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "editing/documents/Dokumenty.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/RtfTemplate.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageService.h"

using platform::ui::MessageService;
using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace dokumenty {

namespace {

// Holds the one replaceable opener. It starts as an empty std::function, which tests as false, and
// vykonaj takes that as the sign to use the desktop.
OtvaracDokumentu& otvarac() {
    static OtvaracDokumentu f;
    return f;
}

enum class Format { RTF, WORD };

// Names the editor as well as the template because the RTF command shows it for both kinds of
// failure, Editor and ZlyFormat.
const QString kZlyFormatRTF = QStringLiteral(
    "Nesprávne nastavený editor pre tlač rozhodnutí, alebo zlý formát súboru šablóny!");
const QString kZlyFormatWORD = QStringLiteral("Zlý formát súboru šablóny!");
const QString kZlaCesta = QStringLiteral("Nesprávne nastavená cesta k šablóne rozhodnutia!");

void kritika(const QString& text) {
    msgBox(text, MsgIcon::Critical);
}

QString NeotvorenyDokument(const QString& ciel) {
    return QStringLiteral("Dokument bol uložený do súboru:\r\n") + ciel +
           QStringLiteral(
               "\r\n\r\nNepodarilo sa ho otvoriť: na počítači nie je nastavená aplikácia pre "
               "dokumenty Word (.docx). Otvorte ho, prosím, sami.");
}

QString chybaSablony(const QString& subor) {
    return QStringLiteral("Súbor so šablónou rozhodnutia ") + subor +
           QStringLiteral(" v adresári šablón neexistuje!");
}

// The steps both commands share; returns false when the command has ended.
void vykonaj(QWidget* okno, const Rozhodnutie& r, Format format) {
    const bool rtf = format == Format::RTF;
    const QString pripona = rtf ? QStringLiteral(".rtf") : QStringLiteral(".docx");
    try {
        // The template.
        const auto sablona = NazovSablony(conn(), r.druh);
        if (!sablona) {
            kritika(QStringLiteral("Nenastavený názov šablóny pre dané rozhodnutie!"));
            return;
        }
        // The stored extension is replaced, not checked: "A.dot" gives "A.rtf" or "A.docx"
        // depending on the command. A name without "." or with a directory part throws here and
        // ends in the catch below.
        const QString subor = NazovSuboru(*sablona, pripona);
        const QString cesta = CestaKSablone(CestaSablony, subor);
        // An empty path means that no templates directory is set; it gets the same message as a
        // missing file.
        if (cesta.isEmpty() || !QFileInfo(cesta).isFile()) {
            // A template kept in the old binary Word format cannot be filled here.
            if (!rtf && !cesta.isEmpty() &&
                QFileInfo(
                    CestaKSablone(CestaSablony, NazovSuboru(*sablona, QStringLiteral(".doc"))))
                    .isFile())
                throw ChybaDokumentu(ChybaDokumentu::Druh::ZlyFormat,
                                     QStringLiteral("Only .docx templates can be filled."));
            kritika(chybaSablony(subor));
            return;
        }

        // The target.
        QString ciel = MessageService::instance().saveFile(
            okno, QStringLiteral("Uložiť pod názvom"), CestaRozhodnutia,
            rtf ? QStringLiteral("RTF dokumenty (*.rtf);;Všetky typy súborov (*)")
                : QStringLiteral("Dokumenty MS Word (*.docx);;Všetky typy súborov (*)"));
        platform::ui::Application::yield();
        // No chosen name means the user backed out, so the command ends without a message.
        if (ciel.isEmpty()) return;
        // The extension is added only to a name that has none: "list" becomes "list.docx", while
        // "list.txt" and "list.1" stay as typed. This must precede the next two tests, which have
        // to see the name that will really be written.
        if (QFileInfo(ciel).suffix().isEmpty()) ciel += pripona;
        if (TenIstySubor(ciel, cesta)) {
            kritika(QStringLiteral("Šablónu nemožno prepísať vyplneným dokumentom!"));
            return;
        }
        if (QFileInfo::exists(ciel) &&
            msgBox(QStringLiteral("Súbor so zadaným názvom v zvolenom adresári už existuje!\r\n"
                                  "                           Prepísať súbor?"),
                   MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        if (!rtf) platform::ui::Application::yield();

        // The filled document, written whole or not at all.
        const QByteArray obsahSablony = CitajSablonu(cesta);
        // The values are read after the dialogs, so the document shows the rows as they are now
        // and a decision deleted while the user was choosing is noticed before the target is
        // touched.
        const Hodnoty hodnoty = NacitajHodnoty(conn(), r.idPodn, r.idPrev, r.idRozh);
        if (!hodnoty.rozhodnutieExistuje) {
            msgBox(QStringLiteral("Zvolené rozhodnutie bolo z databázy odstránené!"),
                   MsgIcon::Information);
            return;
        }
        const auto vyhladavanie = Vyhladavanie(hodnoty.podlaNazvu);
        // Both fillers build the document in memory. A TemplateError therefore leaves before the
        // write, and an existing target keeps its content.
        const QByteArray dokument =
            rtf ? platform::office::RtfTemplate(obsahSablony).fill(vyhladavanie)
                : platform::office::fillDocx(obsahSablony, vyhladavanie);
        ZapisAtomicky(ciel, dokument);

        // From here on the document is already on disk; a refusal or a failed start affects only
        // the opening.
        if (rtf) {
            if (msgBox(QStringLiteral("Otvoriť súbor v editore pre formát RTF?"), MsgIcon::Question,
                       MsgButtons::YesNo) != MsgResult::Yes)
                return;
            if (!SpustiEditor(EditorRTF, ciel))
                throw ChybaDokumentu(ChybaDokumentu::Druh::Editor,
                                     QStringLiteral("The RTF editor did not start."));
        } else {
            const bool otvorene =
                otvarac() ? otvarac()(ciel) : QDesktopServices::openUrl(QUrl::fromLocalFile(ciel));
            // The document is saved all the same: where it lies comes first.
            if (!otvorene) msgBox(NeotvorenyDokument(ciel), MsgIcon::Exclamation);
        }
    } catch (const platform::office::TemplateError&) {
        kritika(rtf ? kZlyFormatRTF : kZlyFormatWORD);
    } catch (const ChybaDokumentu& e) {
        // Cesta also covers a template that passed the isFile test but could not be read
        // afterwards by CitajSablonu.
        switch (e.druh()) {
            case ChybaDokumentu::Druh::ZlyFormat:
                kritika(rtf ? kZlyFormatRTF : kZlyFormatWORD);
                break;
            case ChybaDokumentu::Druh::Cesta:
                kritika(kZlaCesta);
                break;
            case ChybaDokumentu::Druh::Editor:
                kritika(kZlyFormatRTF);
                break;
        }
    }
}

}  // namespace

void ExportRTF(QWidget* okno, const Rozhodnutie& rozhodnutie) {
    sChybou(QStringLiteral("18-7"), [&] { vykonaj(okno, rozhodnutie, Format::RTF); });
}

void TlacWORD(QWidget* okno, const Rozhodnutie& rozhodnutie) {
    sChybou(QStringLiteral("18-8"), [&] { vykonaj(okno, rozhodnutie, Format::WORD); });
}

// Applies from the next TlacWORD on; ExportRTF starts its editor through SpustiEditor and does not
// consult this function.
void NastavOtvaracDokumentu(OtvaracDokumentu f) {
    otvarac() = std::move(f);
}

}  // namespace dokumenty
