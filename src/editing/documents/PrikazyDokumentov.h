#pragma once

#include <QString>
#include <functional>

class QWidget;

// The two document commands of the decision window ("Export RTF" and "Tlač WORD"). Each runs
// from the template's name to the filled document on disk, asks through the message service and
// reports its own errors (locations "18-7" and "18-8"). The decision must be a saved row.
//
// What the user can rely on: a value is inserted whole and never read again as a template; the
// document is written completely or not at all (an old file of the chosen name stays as it was
// until the new one is complete); the template itself is never the target; templates come only
// from the templates directory (CestaSablony); a decision deleted meanwhile writes no document.
namespace dokumenty {

struct Rozhodnutie {
    QString druh;  // the kind's code as the window holds it
    qint32 idPodn = 0;
    qint32 idPrev = 0;
    qint32 idRozh = 0;
};

// "Export RTF": fills the kind's .rtf template, saves it where the user chooses and, on request,
// opens it in the RTF editor (EditorRTF).
void ExportRTF(QWidget* okno, const Rozhodnutie& rozhodnutie);

// "Tlač WORD": fills the kind's .docx template, saves it where the user chooses and opens it in
// the desktop's application for Word documents, where the user prints it.
void TlacWORD(QWidget* okno, const Rozhodnutie& rozhodnutie);

// How a filled Word document is opened (by default the desktop's application for it). Tests
// replace it; an empty function restores the default. The result is false when nothing opened.
using OtvaracDokumentu = std::function<bool(const QString& cesta)>;
void NastavOtvaracDokumentu(OtvaracDokumentu otvarac);

}  // namespace dokumenty
