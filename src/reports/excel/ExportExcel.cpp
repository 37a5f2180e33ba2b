/*
 * Copies a report's query result row by row into a target behind the CielExportu interface, which
 * is a Zosit unless a replacement was installed. ExportExcel runs the query first, so that a
 * refused query or an empty result ends before any file name is chosen. It then reads headings and
 * report name, writes headings, data rows and the closing step in that order, and opens the file.
 * Zosit's hotovy_ flag decides whether the writer's output is kept or dropped, also when an
 * exception leaves the copy early. The copy loop runs on the window thread and pumps events, so
 * windows can vanish between two rows.
 */
#include "reports/excel/ExportExcel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QUrl>

#include "core/progress/Praca.h"
#include "core/progress/frmPriebeh.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/office/XlsxWriter.h"
#include "platform/settings/AppPaths.h"
#include "platform/ui/MessageService.h"
#include "reports/definitions/Definicia.h"
#include "reports/sql/VyzvyZostavy.h"
#include "reports/sql/Zostava.h"

namespace zostavy {

using platform::AppError;
using platform::ui::MessageService;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

// ---- heading table ----

void TabulkaHlaviciek::InitRozm(const QVariant& rozmiestnenie) {
    sloty_.clear();
    const QStringList zaznamy = Zaznamy(rozmiestnenie.toString());
    // The limit is tested before the record is split, so record 42 (k = 41) raises error 9 even
    // when its own fields are faulty. Slots pushed earlier stay, and ExportExcel relies on that to
    // keep the headings it has.
    for (int k = 0; k < zaznamy.size(); ++k) {
        if (k >= PocetSlotov)
            throw AppError(9, QStringLiteral("Subscript out of range"), QStringLiteral("Ozar"));
        const QStringList polia = Polia(zaznamy.at(k), 11);
        // Field 1 is the alias and field 10 the heading, counted from 0; asking for 11 fields
        // makes index 10 valid.
        sloty_.push_back({polia.at(1), polia.at(10)});
    }
}

QString TabulkaHlaviciek::VratHlavicku(const QString& alias) const {
    // A linear search, so with a duplicate alias the earlier record wins. A column without a
    // record gets "" and thus an empty heading, not an error.
    for (const Slot& slot : sloty_)
        if (slot.alias.compare(alias, Qt::CaseInsensitive) == 0) return slot.hlavicka;
    return QString();
}

// ---- the real workbook ----

namespace {

class Zosit : public CielExportu {
public:
    // The workbook gets a new name of its own only once it is complete: until then nothing
    // under that name exists (a killed run leaves only the writer's hidden temporary file,
    // which a later start removes), and a file that meanwhile took the name is never replaced.
    explicit Zosit(const QString& nazovZostavy)
        : subor_(NoveMeno(nazovZostavy)),
          zosit_(std::make_unique<platform::office::XlsxWriter>(
              subor_, platform::office::XlsxWriter::Existing::Keep)) {}
    ~Zosit() override {
        // Covers a target destroyed before dokonci, for instance during unwinding. After dokonci
        // or zahod the flag is set and nothing more happens to the file.
        if (!hotovy_) zahod();
    }

    void hlavicka(int stlpec, const QString& text) override {
        // The writer counts rows and columns from 0, the interface from 1: heading 1 goes to (0,
        // 0). A true result from writeText is counted as one shortened text.
        if (zosit_->writeText(0, stlpec - 1, text, true)) ++skratenych_;
    }

    void bunka(int riadok, int stlpec, const QVariant& hodnota) override {
        const int r = riadok - 1;
        const int c = stlpec - 1;
        // The stored type picks the cell type, not the look of the value: a string "00123" takes
        // the default branch and keeps its zeros, while an integer 123 becomes a number.
        switch (hodnota.typeId()) {
            case QMetaType::Bool:
                zosit_->writeBoolean(r, c, hodnota.toBool());
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Float:
            case QMetaType::Double:
                zosit_->writeNumber(r, c, hodnota.toDouble());
                break;
            case QMetaType::QDate:
                zosit_->writeDate(r, c, hodnota.toDate());
                break;
            case QMetaType::QTime:
                zosit_->writeTime(r, c, hodnota.toTime());
                break;
            case QMetaType::QDateTime:
                zosit_->writeDateTime(r, c, hodnota.toDateTime());
                break;
            default:
                // Types not listed above end here too and are written as their toString() text.
                if (zosit_->writeText(r, c, hodnota.toString())) ++skratenych_;
        }
    }

    void dokonci() override {
        // The flag follows close() on purpose: if close() raises, hotovy_ is still false and zahod
        // can discard the unfinished file.
        zosit_->close();
        hotovy_ = true;
    }
    void zahod() override {
        // Discards at most once, and not after a successful dokonci. The name is cleared in either
        // case, so subor() returns "" from then on.
        if (zosit_ && !hotovy_) zosit_->discard();
        hotovy_ = true;
        subor_.clear();
    }
    QString subor() const override { return subor_; }
    int skratenych() const override { return skratenych_; }

    // The report's name as a file name: letters, digits, blanks, "-" and "_" only.
    static QString NazovSuboru(const QString& nazov) {
        QString out;
        // Accented letters count as letters and stay. "Tržby 1/2024" becomes "Tržby 1_2024"; path
        // separators and dots turn into "_", so a report name cannot lead out of the folder or add
        // an extension.
        for (const QChar c : nazov)
            out += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                    c == QLatin1Char('_'))
                       ? c
                       : QLatin1Char('_');
        // The second trim removes a blank that the cut at 60 characters may leave at the end. A
        // name of blanks only falls back to "zostava".
        out = out.trimmed().left(60).trimmed();
        return out.isEmpty() ? QStringLiteral("zostava") : out;
    }

private:
    // "<report name>-XXXXXX.xlsx" in the exports' folder, a name no file has now.
    static QString NoveMeno(const QString& nazovZostavy) {
        const QDir adresar(AdresarExportov());
        static const QString znaky =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        // Six characters out of 62 give about 57 thousand million codes, so a clash is rare; the
        // bound of 100 tries keeps the loop finite.
        for (int pokus = 0; pokus < 100; ++pokus) {
            QString kod;
            for (int i = 0; i < 6; ++i)
                kod += znaky.at(QRandomGenerator::global()->bounded(int(znaky.size())));
            const QFileInfo info(adresar.filePath(NazovSuboru(nazovZostavy) + QLatin1Char('-') +
                                                  kod + QStringLiteral(".xlsx")));
            // exists() follows links and is false for a dangling one, hence the separate
            // isSymLink() test. A file that appears after this check is left to the writer's Keep
            // mode.
            if (!info.exists() && !info.isSymLink()) return info.filePath();
        }
        throw AppError(
            75,
            QStringLiteral("Súbor pre export nemožno vytvoriť v priečinku %1.").arg(adresar.path()),
            QStringLiteral("Ozar.Xlsx"));
    }

    // Must stay declared before zosit_: members are initialised in this order, and the writer is
    // constructed from this name.
    QString subor_;
    std::unique_ptr<platform::office::XlsxWriter> zosit_;
    // True once the file is either completed or dropped; the destructor then leaves it alone.
    bool hotovy_ = false;
    int skratenych_ = 0;
};

// Returned by reference so that NastavVystupExportu can assign to it; while it is empty,
// ExportExcel uses NovyZosit.
std::function<std::unique_ptr<CielExportu>(const QString&)>& vytvaracCiela() {
    static std::function<std::unique_ptr<CielExportu>(const QString&)> f;
    return f;
}

std::function<bool(const QString&)>& otvaracSuboru() {
    static std::function<bool(const QString&)> f;
    return f;
}

// A message box whose caption is not the program's.
MsgResult otazkaSNadpisom(const QString& nadpis, const QString& text) {
    const QString predtym = MessageService::caption();
    MessageService::setCaption(nadpis);
    // The destructor puts the old caption back after the answer has been computed, and also when
    // msgBox raises.
    struct Obnov {
        QString c;
        ~Obnov() { MessageService::setCaption(c); }
    } obnov{predtym};
    return platform::ui::msgBox(text, MsgIcon::Question, MsgButtons::YesNo);
}

}  // namespace

QString AdresarExportov() {
    const QString adresar =
        QDir(platform::settings::AppPaths::dataDir()).filePath(QStringLiteral("zostavy"));
    // mkpath accepts a folder that is there already. The permissions are set on each call, so an
    // existing folder is narrowed to its owner as well.
    QDir().mkpath(adresar);
    QFile::setPermissions(adresar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return adresar;
}

std::unique_ptr<CielExportu> NovyZosit(const QString& nazovZostavy) {
    return std::make_unique<Zosit>(nazovZostavy);
}

void NastavVystupExportu(
    std::function<std::unique_ptr<CielExportu>(const QString& nazovZostavy)> vytvorCiel,
    std::function<bool(const QString& subor)> otvorSubor) {
    vytvaracCiela() = std::move(vytvorCiel);
    otvaracSuboru() = std::move(otvorSubor);
}

// ---- the export ----

void ExportExcel(QWidget* okno, qint32 IDTZ, const std::function<bool()>& prerusenie) {
    // The query builder reports its own failures; no second report follows.
    const std::optional<DotazZostavy> dotaz = VytvorSQLZostavy(IDTZ);
    if (!dotaz) return;

    // The query runs off the window thread behind the progress window; "Zrušiť" ends it at once
    // and the export with it, before any file is made.
    const QString nadpis = QStringLiteral("Priebeh exportu tlačovej zostavy do MS Excel");
    // Both variables live outside the lambdas because the work fills them by reference; they are
    // read only after SPriebehom has returned.
    platform::db::Rowset rs;
    bool dokonceny = false;
    if (!sChybou(QStringLiteral("20-2"), [&] {
            Praca praca;
            dokonceny = SPriebehom(praca, okno, nadpis, [&](Praca::Kontext& k) {
                // The query uses the connection of the work's context, not conn(), which the
                // window thread uses below.
                rs = OtvorDotazZostavy(k.spojenie(), *dotaz);
            });
        }))
        return;
    // No error was raised here, but the work was ended early, so the export stops without a
    // message.
    if (!dokonceny) return;
    if (rs.isEmpty()) {
        platform::ui::msgBox(QStringLiteral("Tlačová zostava neobsahuje žiadne záznamy"),
                             MsgIcon::Information);
        return;
    }

    // Becomes null when the window is destroyed during processEvents. The progress window is
    // guarded in the same way, so zavriPriebeh can be called after it has gone.
    QPointer<QWidget> vlastnik(okno);
    QPointer<frmPriebeh> priebeh = new frmPriebeh(okno);
    priebeh->Zdroj = QStringLiteral("Tlac");
    priebeh->setWindowTitle(nadpis);
    priebeh->showModeless(okno);
    // Lets the progress window paint before the copying occupies this thread.
    QApplication::processEvents();
    const auto zavriPriebeh = [&] {
        if (priebeh) priebeh->unload();
    };

    const int stlpcov = rs.fieldCount();
    int n = rs.recordCount();
    // Exactly 65463 rows pass without a question. With 70000 rows, Yes limits the copy to the
    // first 65463, the last one landing in sheet row 65464.
    if (n > MaxRiadkovExcel) {
        const QString otazka = QStringLiteral(
            "Výber obsahuje viac ako maximálne povolených 65463 záznamov!\r\n"
            "              Exportovať iba prvých 65463 záznamov?");
        if (otazkaSNadpisom(QStringLiteral("Tlačové zostavy"), otazka) != MsgResult::Yes) {
            zavriPriebeh();
            return;
        }
        n = MaxRiadkovExcel;
    }

    // The heading table and the report's name; a faulty layout costs only the headings after it.
    TabulkaHlaviciek hlavicky;
    QString nazov;
    // The result is ignored on purpose: a failure is reported and the export goes on. The name is
    // stored before InitRozm, so a faulty layout does not cost the file its name.
    sChybou(QStringLiteral("20-3"), [&] {
        const platform::db::Rowset riadok = conn().query(
            QStringLiteral("SELECT Nazov, Rozmiestnenie FROM TLAC WHERE IDTZ = ?"), {IDTZ});
        if (riadok.isEmpty()) return;
        nazov = riadok.text(0, QStringLiteral("Nazov"));
        hlavicky.InitRozm(riadok.value(0, QStringLiteral("Rozmiestnenie")));
    });

    // Declared outside the lambda so that the failure branch below can still reach a half-written
    // target.
    std::unique_ptr<CielExportu> ciel;
    const bool ok = sChybou(QStringLiteral("20-2"), [&] {
        ciel = vytvaracCiela() ? vytvaracCiela()(nazov) : NovyZosit(nazov);
        if (priebeh) {
            // After row r the bar shows r + 2, so the last row reaches the maximum: with n = 3 it
            // goes 2, 3, 4 in a range of 0 to 4.
            priebeh->prbPriebeh->setRange(0, n + 1);
            priebeh->prbPriebeh->setValue(0);
        }
        for (int i = 0; i < stlpcov; ++i)
            ciel->hlavicka(i + 1, hlavicky.VratHlavicku(rs.fieldName(i)));

        for (int r = 0; r < n; ++r) {
            // The window that asked for the export may be gone meanwhile: keep what is written.
            if (prerusenie() || (okno && !vlastnik)) break;
            const auto hodnoty = rs.rows().at(r);
            for (int i = 0; i < stlpcov; ++i) {
                const QVariant& v = hodnoty.at(i);
                // This test and the next keep the promise that bunka never gets Null or "". Zero
                // and false are values and are written.
                if (v.isNull()) continue;
                if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) continue;
                ciel->bunka(r + 2, i + 1, v);
            }
            if (priebeh) priebeh->prbPriebeh->setValue(r + 2);
            // Lets a click on "Zrušiť" arrive, and may also destroy okno; both are tested at the
            // top of the next round.
            QApplication::processEvents();
        }
        // Reached after an early break too, which makes the rows written so far a complete
        // workbook.
        ciel->dokonci();
    });
    zavriPriebeh();
    if (!ok) {
        // ciel is still null when creating it was what failed, for example when no free name was
        // found.
        if (ciel) ciel->zahod();
        return;
    }

    const QString subor = ciel->subor();
    // A failure to open does not undo the export; it only adds a sentence to the closing message.
    const bool otvoreny = otvaracSuboru() ? otvaracSuboru()(subor)
                                          : QDesktopServices::openUrl(QUrl::fromLocalFile(subor));
    QString sprava = QStringLiteral("Tlačová zostava bola exportovaná do súboru:\r\n") + subor;
    if (ciel->skratenych() > 0)
        sprava += QStringLiteral(
                      "\r\n\r\nNiektoré texty boli dlhšie, ako bunka zošita pojme, "
                      "a boli skrátené (%1).")
                      .arg(ciel->skratenych());
    if (!otvoreny)
        sprava += QStringLiteral(
            "\r\n\r\nSúbor sa nepodarilo otvoriť tabuľkovým programom; "
            "otvorte ho, prosím, sami.");
    platform::ui::msgBox(sprava, MsgIcon::Information);
}

}  // namespace zostavy
