#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/Connection.h"

class QWidget;

// Report definition files (.tlz): ten tagged lines in Windows-1250, each ending with CR LF.
//
// Writing builds all ten values before anything touches the disk and then replaces the file
// whole (a failed export leaves no file, and an existing one unchanged). A line break inside a
// value becomes one blank, so a file always has exactly ten lines; a character that
// Windows-1250 cannot hold is refused with the column named. A designer report's criteria keep
// their parentheses, "(TABLE.COL condition) AND (...)", so that an OR condition selects the
// same rows after an import.
//
// Reading goes by position and ignores the tags; it accepts CR LF, LF and CR line ends, a last
// line without one, and a UTF-8 file that begins with a byte-order mark. Fewer than ten lines,
// a file that is not a regular file or is larger than kMaxVelkostTlz, and a text too long for
// its column are refused; lines after the tenth are ignored.
namespace zostavy {

inline constexpr qint64 MaxVelkostTlz = 4 * 1024 * 1024;

// The columns of a TLAC row that a file carries, in the file's order, and Uprava. Null is an
// invalid QVariant.
struct RiadokZostavy {
    QVariant Nazov, Popis, Zahlavie, PodZahlavie, Zaklad, Tabulka, Kriterium, Triedenie,
        Rozmiestnenie, Parametre;
    bool Uprava = false;
};

// The four-character tags of the ten lines, and the TLAC columns they carry.
const QStringList& ZnackyTlz();
const QStringList& StlpceTlz();

// The ten values a row is written as (without tags). Raises AppError for a malformed column:
// a criterion or order record of a designer report with fewer than three fields, a layout
// record with fewer than eleven, an empty Parametre text.
QStringList HodnotyTlz(const RiadokZostavy& riadok);
// The file's bytes. Raises AppError naming the column for a character Windows-1250 lacks.
QByteArray ZapisTlz(const QStringList& hodnoty);
// The ten values of a file's bytes (each line from its fifth character on). Raises AppError for
// fewer than ten lines.
QStringList CitajTlz(const QByteArray& obsah);

// The TLAC row IDTZ written into the file.
void ExportujZostavu(platform::db::Connection& conn, qint32 IDTZ, const QString& subor);
// The file read into a new TLAC row with Uprava False; returns its IDTZ.
qint32 ImportujZostavu(platform::db::Connection& conn, const QString& subor);

// The report list's buttons "Exportovať" and "Importovať": the file dialog, then the work on
// ConnGlob; errors are reported with HlasenieChyby ("20-5", "20-4"). Neither is for the right
// "C". ImportNavrhu returns true when a report was added (the caller reloads its list).
void ExportNavrhu(QWidget* okno, const QString& txtIDTZ);
bool ImportNavrhu(QWidget* okno);

}  // namespace zostavy
