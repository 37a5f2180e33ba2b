/*
 * Moves report definitions between the TLAC table and .tlz files, leaving the text format itself
 * to HodnotyTlz, ZapisTlz and CitajTlz. ExportNavrhu and ImportNavrhu are the window side: they
 * check PouzPrava, ask for a file name and run the actual transfer inside sChybou. ExportujZostavu
 * and ImportujZostavu take their connection as a parameter, show no dialog and raise AppError. An
 * import adds a new row and does not look for an existing report of the same name.
 */
#include "reports/files/SuborZostavy.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/ui/MessageService.h"
#include "reports/definitions/Definicia.h"

namespace zostavy {

using platform::AppError;

namespace {

const QString kZdroj = QStringLiteral("Ozar.Zostavy");

// Columns of at most 255 characters, by line index.
bool maLimit255(int i) {
    // Indexes as in StlpceTlz: Nazov, Popis, Zahlavie, PodZahlavie and Parametre.
    return i <= 3 || i == 9;
}

}  // namespace

void ExportujZostavu(platform::db::Connection& conn, qint32 IDTZ, const QString& subor) {
    const platform::db::Rowset rs =
        conn.query(QStringLiteral("SELECT * FROM TLAC WHERE IDTZ = ?"), {IDTZ});
    RiadokZostavy r;
    r.Nazov = rs.value(0, QStringLiteral("Nazov"));  // 3021 when the report is gone
    r.Popis = rs.value(0, QStringLiteral("Popis"));
    r.Zahlavie = rs.value(0, QStringLiteral("Zahlavie"));
    r.PodZahlavie = rs.value(0, QStringLiteral("PodZahlavie"));
    r.Zaklad = rs.value(0, QStringLiteral("Zaklad"));
    r.Tabulka = rs.value(0, QStringLiteral("Tabulka"));
    r.Kriterium = rs.value(0, QStringLiteral("Kriterium"));
    r.Triedenie = rs.value(0, QStringLiteral("Triedenie"));
    r.Rozmiestnenie = rs.value(0, QStringLiteral("Rozmiestnenie"));
    r.Parametre = rs.value(0, QStringLiteral("Parametre"));
    // Tells HodnotyTlz whether Kriterium and Triedenie are record lists or finished SQL text.
    r.Uprava = rs.value(0, QStringLiteral("Uprava")).toBool();
    // The content is built before the file is opened, so a value that cannot be exported leaves an
    // existing file untouched.
    const QByteArray obsah = ZapisTlz(HodnotyTlz(r));

    QSaveFile f(subor);
    // QSaveFile writes to a temporary file and replaces the target only in commit(); a short write
    // or a failed commit keeps the old one.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        throw AppError(
            75, QStringLiteral("Súbor %1 nemožno zapísať: %2").arg(subor, f.errorString()), kZdroj);
}

qint32 ImportujZostavu(platform::db::Connection& conn, const QString& subor) {
    const QFileInfo info(subor);
    // Also refuses a folder, for which isFile() is false.
    if (!info.isFile())
        throw AppError(53, QStringLiteral("Súbor %1 neexistuje.").arg(subor), kZdroj);
    if (info.size() > MaxVelkostTlz)
        throw AppError(62, QStringLiteral("Súbor %1 nie je súbor tlačovej zostavy.").arg(subor),
                       kZdroj);
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(75, QStringLiteral("Súbor %1 nemožno čítať.").arg(subor), kZdroj);
    // The read is bounded as well, in case the file grows after the size check.
    const QStringList hodnoty = CitajTlz(f.read(MaxVelkostTlz + 1));

    QVariantList parametre;
    for (int i = 0; i < hodnoty.size(); ++i) {
        // Exactly 255 characters pass, 256 raise. The loop finishes before the INSERT, so a value
        // that is too long leaves no row behind.
        if (maLimit255(i) && hodnoty.at(i).size() > 255)
            throw AppError(
                ChybaPolozky,
                QStringLiteral("Pole %1 je dlhšie ako 255 znakov.").arg(StlpceTlz().at(i)), kZdroj);
        parametre << hodnoty.at(i);
    }
    // Uprava is stored as FALSE because the file carries the criteria and sorting as finished SQL
    // text; a later export then passes them through unchanged.
    return static_cast<qint32>(conn.insert(
        QStringLiteral("INSERT INTO TLAC (Nazov, Popis, Zahlavie, PodZahlavie, Zaklad, Tabulka, "
                       "Kriterium, Triedenie, Rozmiestnenie, Parametre, Uprava) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, FALSE)"),
        parametre, QStringLiteral("IDTZ")));
}

namespace {
const QString kFilter = QStringLiteral("Súbory tlačových zostáv (*.tlz);;Všetky typy súborov (*)");
}

void ExportNavrhu(QWidget* okno, const QString& txtIDTZ) {
    if (PouzPrava == QLatin1String("C")) return;
    bool cislo = false;
    // Text that is empty or not a whole number ends the call silently, before the file dialog.
    const qint32 id = txtIDTZ.trimmed().toInt(&cislo);
    if (!cislo) return;
    const QString subor = platform::ui::MessageService::instance().saveFile(
        okno, QStringLiteral("Export návrhu tlačovej zostavy"), QString(), kFilter);
    // Handles pending events, such as repainting where the dialog was, before the transfer blocks
    // the thread.
    QApplication::processEvents();
    if (subor.isEmpty()) return;
    sChybou(QStringLiteral("20-5"), [&] { ExportujZostavu(conn(), id, subor); });
}

bool ImportNavrhu(QWidget* okno) {
    if (PouzPrava == QLatin1String("C")) return false;
    const QString subor = platform::ui::MessageService::instance().openFile(
        okno, QStringLiteral("Import návrhu tlačovej zostavy"), QString(), kFilter);
    QApplication::processEvents();
    if (subor.isEmpty()) return false;
    // True only when the row was inserted; cancelling and a reported failure both give false. The
    // new row's IDTZ is not passed on.
    return sChybou(QStringLiteral("20-4"), [&] { ImportujZostavu(conn(), subor); });
}

}  // namespace zostavy
