#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

#include "platform/office/Placeholders.h"

namespace platform::db {
class Connection;
}

// The decision documents without windows: the values of a decision as text, the template's file
// and path, the filled document's atomic write and the start of the RTF editor.
namespace dokumenty {

// A failure that the document commands tell apart by its kind, each with its own message.
class ChybaDokumentu : public std::runtime_error {
public:
    enum class Druh {
        ZlyFormat,  // a template name without ".", a template the fillers cannot read
        Cesta,      // a template name with a directory part, a template that cannot be read
        Editor,     // the program that opens the filled document cannot be started
    };
    ChybaDokumentu(Druh druh, const QString& popis)
        : std::runtime_error(popis.toStdString()), druh_(druh) {}
    Druh druh() const { return druh_; }

private:
    Druh druh_;
};

// A column value as the documents show it: Null empty, texts as stored, whole numbers as digits,
// other numbers in the locale's form without grouping (12,5 with a decimal comma), dates and
// times in the locale's short formats (a date with midnight as the date alone), Yes/No as
// "True" / "False".
QString HodnotaAkoText(const QVariant& hodnota, const QLocale& locale = QLocale());

struct Hodnoty {
    // "PODN_FIRMA", "ROZH_DOVOD"...: the prefix and the column name in upper case.
    QHash<QString, QString> podlaNazvu;
    bool rozhodnutieExistuje = false;
};

// The rows PODN idPodn, PREV idPrev and ROZH idRozh, every column (ids included) under its
// placeholder name. A missing entity or establishment gives no names; a missing decision is
// told by rozhodnutieExistuje.
Hodnoty NacitajHodnoty(platform::db::Connection& conn, qint32 idPodn, qint32 idPrev, qint32 idRozh,
                       const QLocale& locale = QLocale());

// The lookup of the fillers: names compared without regard to case, each value inserted whole.
platform::office::PlaceholderLookup Vyhladavanie(const QHash<QString, QString>& hodnoty);

// SABLONA of the kind (exact code); nullopt when the kind has no row or its name is Null or "".
std::optional<QString> NazovSablony(platform::db::Connection& conn, const QString& druh);

// The template's file name: the name up to its last "." and the extension (".rtf", ".docx").
// ZlyFormat when the name has no "."; Cesta when it names a directory or holds one
// (templates come from the templates directory only).
QString NazovSuboru(const QString& sablona, const QString& pripona);

// The template's path: the directory and the file name joined with a separator; "" when no
// templates directory is set.
QString CestaKSablone(const QString& adresar, const QString& subor);

// True when both paths name the same file (a path that does not exist names no file yet).
bool TenIstySubor(const QString& a, const QString& b);

// The template's bytes; Cesta when it cannot be read.
QByteArray CitajSablonu(const QString& cesta);

// Writes the whole document under a temporary name beside the target and renames it over the
// target only when complete: a failure leaves an old target as it was and no partial file.
// Raises AppError 75 with the reason.
void ZapisAtomicky(const QString& cesta, const QByteArray& obsah);

// Starts the RTF editor on the document without a shell and without waiting for it: the setting
// is a program (a path or a name on PATH, blanks allowed) or a program with arguments in the
// shell's quoting; the document's absolute path is one more argument, the document's directory
// the working directory. False when the setting is empty or the program cannot be started.
bool SpustiEditor(const QString& editor, const QString& dokument);

}  // namespace dokumenty
