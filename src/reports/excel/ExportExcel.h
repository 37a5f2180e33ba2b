#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// The report list's "Export Excel": the rows of a report's query copied into a new workbook,
// which is then opened with the desktop's spreadsheet program.
//
// Row 1 holds the headings (bold), taken from the report's layout by alias without regard to
// case (PostgreSQL folds unquoted aliases to lower case); the data follow in rows 2 to at most
// 65464. Values go over as the column delivers them: numbers as numbers, dates and times as
// dates with a display format, Yes/No as booleans, every text as text (never a number or a
// formula); Null and "" leave the cell empty. The workbook is a new owner-only file in the
// user's data directory; a failed or refused export leaves no file.
namespace zostavy {

inline constexpr int MaxRiadkovExcel = 65463;

// The heading table of the export: 41 slots of alias and heading from the layout records.
class TabulkaHlaviciek {
public:
    static constexpr int PocetSlotov = 41;

    // Empties the slots and fills them from Rozmiestnenie (Null and "" hold no record). A record
    // with fewer than eleven fields, or a 42nd record, raises AppError after the slots before it
    // are filled.
    void InitRozm(const QVariant& rozmiestnenie);
    // The heading of the first slot whose alias is this one, without regard to case; "" for none.
    QString VratHlavicku(const QString& alias) const;

private:
    struct Slot {
        QString alias;
        QString hlavicka;
    };
    std::vector<Slot> sloty_;
};

// Where the export writes: the real workbook, or a recording double in tests. Sheet rows and
// columns count from 1 as the worksheet shows them. Every call may raise AppError.
class CielExportu {
public:
    virtual ~CielExportu() = default;
    virtual void hlavicka(int stlpec, const QString& text) = 0;  // row 1, bold
    // Never called with Null or "".
    virtual void bunka(int riadok, int stlpec, const QVariant& hodnota) = 0;
    // Completes the file; afterwards subor() names it.
    virtual void dokonci() = 0;
    // Drops what was written; no file is left.
    virtual void zahod() = 0;
    virtual QString subor() const = 0;
    // How many texts were cut to fit a cell.
    virtual int skratenych() const = 0;
};

// The real workbook: a new file "<report name>-XXXXXX.xlsx" in AdresarExportov().
std::unique_ptr<CielExportu> NovyZosit(const QString& nazovZostavy);
// The user's own folder of exported workbooks (data directory/zostavy), created owner-only.
QString AdresarExportov();

// Seams for tests: what makes the target and what opens the finished file (the desktop's default
// application; false when none could be started). Empty functions restore the real ones.
void NastavVystupExportu(
    std::function<std::unique_ptr<CielExportu>(const QString& nazovZostavy)> vytvorCiel,
    std::function<bool(const QString& subor)> otvorSubor);

// The export of the report IDTZ: builds the report query (asking its prompts), runs it off the
// window thread behind a progress window whose "Zrušiť" ends it (and the export) at once, copies
// its rows with the progress window "Tlac" owned by okno, then opens the workbook and says where
// it is.
// prerusenie reads the cancel flag that the progress window's "Zrušiť" sets; the export stops
// before the next row and keeps the rows so far. Errors are reported (HlasenieChyby "20-2", the
// heading table's "20-3") and end with the progress window closed and no file left. The caller
// disables its button before and enables it after.
void ExportExcel(QWidget* okno, qint32 IDTZ, const std::function<bool()>& prerusenie);

}  // namespace zostavy
