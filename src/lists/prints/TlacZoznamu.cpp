/*
 * Prints the rows of either list window through a preview. A print button leads to TlacitZoznam,
 * which asks for the options, has DotazPreTlac build the statement from the shared filter and
 * hands both to TlacZoznamu; that one reads the rows behind a progress window and opens the
 * preview. PripravTlac makes a layout on a given connection without any window. ZostavaPre picks
 * the report both for the select list and for the design, so the two must get the same options.
 */
#include "lists/prints/TlacZoznamu.h"

#include <QCoreApplication>
#include <span>

#include "core/catalogue/Odvodene.h"
#include "core/progress/NahladTlace.h"
#include "core/progress/Praca.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "lists/common/Filter.h"
#include "lists/common/ZoznamDotaz.h"
#include "lists/overview/frmPREHLAD.h"
#include "lists/prints/frmTLAC_VYH.h"
#include "lists/register/frmPODN_TAB.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageService.h"

using platform::report::ReportDesign;

namespace tlac {

namespace {

// One table serves the dialog and the SQL: the position of an entry is the number the options
// carry, so inserting one shifts what later numbers mean. stlpec goes into the statement as text
// and may hold only names written here.
struct Triedenie {
    const char* polozka;
    const char* stlpec;  // nullptr: no order
};

// Positions decide the order; "Právna forma" keeps its place but orders by the name.
const Triedenie Evidencia[] = {
    {"žiadne", nullptr},
    {"IČO", "PODN.ICO"},
    {"Obchodné meno", "PODN.FIRMA"},
    {"Právna forma", "PODN.FIRMA"},
    {"Obec", "PODN.FOBEC"},
    {"Ulica", "PODN.FULICA"},
};
const Triedenie Prehlad[] = {
    {"žiadne", nullptr},
    {"Ulica (prevádzka)", "PREV.ULICA"},
    {"Obec (prevádzka)", "PREV.OBEC"},
    {"Názov prevádzky", "PREV.NAZOV"},
    {"IČO", "PODN.ICO"},
    {"Obchodné meno podnikateľského subjektu", "PODN.FIRMA"},
};

std::span<const Triedenie> triedenia(ZdrojTlace zdroj) {
    if (zdroj == ZdrojTlace::Evidencia) return Evidencia;
    return Prehlad;
}

// Null parts print as empty text, as the address of a row without a postcode must still show.
QString adresa(const QString& tabulka, const QString& ulica, const QString& obec) {
    // In SQL || with a Null gives Null, so one missing part would blank the whole address. With
    // COALESCE a missing street only leaves a leading blank.
    return QStringLiteral(
               "COALESCE(%1.%2, '') || ' ' || COALESCE(%1.%3, '') || ' ' || "
               "COALESCE(%1.PSC, '')")
        .arg(tabulka, ulica, obec);
}

// Where the errors of a print are reported: the code of the list window's print.
QString Miesto(ZdrojTlace zdroj) {
    return zdroj == ZdrojTlace::Evidencia ? QStringLiteral("3-17") : QStringLiteral("1-17");
}

}  // namespace

QStringList PolozkyTriedenia(ZdrojTlace zdroj) {
    QStringList polozky;
    for (const Triedenie& t : triedenia(zdroj)) polozky << QString::fromUtf8(t.polozka);
    return polozky;
}

int PredvolenaPoloha(ZdrojTlace zdroj) {
    return zdroj == ZdrojTlace::Evidencia ? 2 : 0;
}

// An empty result means no order: for a position outside the table and for "žiadne". Position 1 of
// Prehlad gives "PREV.ULICA COLLATE SK NULLS FIRST, PREV.IDPREV", the same text as the overview's
// own kZoradenie.
QString Zoradenie(ZdrojTlace zdroj, int poloha) {
    const auto zoznam = triedenia(zdroj);
    if (poloha < 0 || poloha >= static_cast<int>(zoznam.size()) || !zoznam[poloha].stlpec)
        return {};
    // Equal values keep the order in which the rows were registered, as in the list windows.
    return QStringLiteral("%1 COLLATE SK NULLS FIRST, %2")
        .arg(QLatin1String(zoznam[poloha].stlpec), zdroj == ZdrojTlace::Evidencia
                                                       ? QStringLiteral("PODN.IDPODN")
                                                       : QStringLiteral("PREV.IDPREV"));
}

// TypZos counts only for Prehlad; 2 gives DataReport4 and any other value DataReport3.
Zostava ZostavaPre(ZdrojTlace zdroj, const TlacoveVolby& volby) {
    if (zdroj == ZdrojTlace::Evidencia) return Zostava::DataReport2;
    return volby.TypZos == 2 ? Zostava::DataReport4 : Zostava::DataReport3;
}

// The aliases name the columns of the rowset that the report gets, so PODN.FULICA arrives as
// XULICA. The blanks at both ends keep the text apart from what it is joined to.
QString VyberZostavy(Zostava zostava) {
    switch (zostava) {
        case Zostava::DataReport2:
            return QStringLiteral(
                " PODN.ICO AS XICO, PODN.FIRMA AS XFIRMA, PODN.FULICA AS XULICA, "
                "PODN.FOBEC AS XOBEC, PODN.PSC AS XPSC ");
        case Zostava::DataReport3:
            return QStringLiteral(
                " PREV.ULICA AS PULICA, PREV.OBEC AS POBEC, PODN.ICO AS XICO, PODN.FIRMA AS "
                "XFIRMA ");
        case Zostava::DataReport4:
            return QStringLiteral(
                       " %1 AS PADRESA, PREV.NAZOV AS PNAZOV, PREV.PREDMET AS PPREDMET, "
                       "%2 AS XADRESA, PODN.ICO AS XICO, PODN.FIRMA AS XFIRMA ")
                .arg(
                    adresa(QStringLiteral("PREV"), QStringLiteral("ULICA"), QStringLiteral("OBEC")),
                    adresa(QStringLiteral("PODN"), QStringLiteral("FULICA"),
                           QStringLiteral("FOBEC")));
    }
    return {};
}

ReportDesign NavrhZostavy(Zostava zostava, const TlacoveVolby& volby, const QString& pataZostavy) {
    // d is a local value, and the options are set on it rather than on a shared design. Items are
    // found by name; each of the three designs needs the sections and labels used before the
    // branch.
    ReportDesign d = zostava == Zostava::DataReport2   ? DataReport2()
                     : zostava == Zostava::DataReport3 ? DataReport3()
                                                       : DataReport4();
    d.section(QStringLiteral("Section4")).item(QStringLiteral("lblZahlavie")).caption =
        volby.Zahlavie;
    auto& pata = d.section(QStringLiteral("Section3"));
    pata.item(QStringLiteral("lblCislaStr")).visible = volby.Cis;
    pata.item(QStringLiteral("lblVlastnik")).caption = pataZostavy;
    auto& detail = d.section(QStringLiteral("Section1"));
    if (zostava == Zostava::DataReport3) {
        detail.item(QStringLiteral("Text1")).font.bold = volby.Bold;
        detail.item(QStringLiteral("Text2")).font.bold = volby.Bold;
    } else if (zostava == Zostava::DataReport4) {
        detail.item(QStringLiteral("Text1")).font.bold = volby.Bold;
    }
    return d;
}

// The running number of the n-th row: a blank, n and a point.
RiadkyTlace::RiadkyTlace(platform::db::Rowset rows)
    : NumberedRows(std::move(rows), QStringLiteral("PC"),
                   [](int n) { return QVariant(QStringLiteral(" %1.").arg(n)); }) {}

namespace {

// The rows of a print, the derived rows of rows a tool added written first.
std::shared_ptr<RiadkyTlace> NacitajRiadky(platform::db::Connection& conn, const QString& sql,
                                           const QVariantList& hodnoty) {
    // Must precede the query on the same connection, or rows a tool added would print without
    // their derived data.
    odvodene::Doplnit(conn);
    return std::make_shared<RiadkyTlace>(conn.query(sql, hodnoty));
}

}  // namespace

std::unique_ptr<platform::report::Layout> PripravTlac(
    platform::db::Connection& conn, Zostava zostava, const QString& sql,
    const QVariantList& hodnoty, const TlacoveVolby& volby, const QString& pataZostavy, QDate datum,
    const platform::report::Layout::Progress& priebeh) {
    auto riadky = NacitajRiadky(conn, sql, hodnoty);
    if (riadky->rowCount() == 0) return nullptr;
    return std::make_unique<platform::report::Layout>(
        NavrhZostavy(zostava, volby, pataZostavy), std::move(riadky),
        std::make_shared<platform::report::FontMeasurer>(), datum, priebeh);
}

void TlacZoznamu(ZdrojTlace zdroj, const QString& sql, const QVariantList& hodnoty,
                 const TlacoveVolby& volby, QWidget* okno) {
    if (!volby.TlacZos) return;
    sChybou(Miesto(zdroj), [&] {
        // The query on a connection of the worker's own, then the layout, both off the window
        // thread behind the progress window; "Zrušiť" ends the print without a word.
        std::shared_ptr<RiadkyTlace> riadky;
        Praca dotaz;
        // The worker writes riadky through the captured reference; it is read only after
        // SPriebehom has returned true. A false result ends the print here.
        if (!SPriebehom(dotaz, okno, NadpisPripravy, [&](Praca::Kontext& k) {
                riadky = NacitajRiadky(k.spojenie(), sql, hodnoty);
            }))
            return;
        if (riadky->rowCount() == 0) {
            platform::ui::msgBox(QStringLiteral("Výber neobsahuje žiadny záznam!"),
                                 platform::ui::MsgIcon::Critical);
            return;
        }
        // The options must be those the SQL was built with: TypZos 2 chooses DataReport4, and only
        // the select list of that report delivers PADRESA and XADRESA.
        const auto layout = std::make_shared<platform::report::Layout>(
            NavrhZostavy(ZostavaPre(zdroj, volby), volby, PataZostavy), std::move(riadky),
            std::make_shared<platform::report::FontMeasurer>(), QDate::currentDate(),
            platform::report::Layout::Deferred{});
        ZobrazNahlad(layout, okno, NadpisPripravy);
    });
}

DotazTlace DotazPreTlac(ZdrojTlace zdroj, const TlacoveVolby& volby) {
    // The values stay beside the SQL and are bound when it runs. For Prehlad with TypZos 2 and
    // Triedenie 1 the result is the select list of DataReport4 ordered by the establishment's
    // street.
    const auto dotaz =
        zoznamy::DotazZoznamu(zdroj == ZdrojTlace::Evidencia ? zoznamy::DruhZoznamu::Subjekty
                                                             : zoznamy::DruhZoznamu::Prevadzky,
                              VyberZostavy(ZostavaPre(zdroj, volby)), zoznamy::AktualnyFilter(),
                              Zoradenie(zdroj, volby.Triedenie));
    return {dotaz.sql(), dotaz.hodnoty};
}

void TlacitZoznam(ZdrojTlace zdroj, QWidget* okno) {
    const TlacoveVolby volby = frmTLAC_VYH::Zobraz(zdroj);
    QCoreApplication::processEvents();  // let the list window repaint under the closed dialog
    if (!volby.TlacZos) return;
    DotazTlace dotaz;
    // A statement that could not be built ends the print here, already reported under the window's
    // code.
    if (!sChybou(Miesto(zdroj), [&] { dotaz = DotazPreTlac(zdroj, volby); })) return;
    TlacZoznamu(zdroj, dotaz.sql, dotaz.hodnoty, volby, okno);
}

// Hands each list window a handler that fixes its print source; needed before a print button can
// reach this code.
void RegistrujTlacZoznamov() {
    frmPODN_TAB::NastavTlac([](frmPODN_TAB* okno) { TlacitZoznam(ZdrojTlace::Evidencia, okno); });
    frmPREHLAD::NastavTlac([](frmPREHLAD* okno) { TlacitZoznam(ZdrojTlace::Prehlad, okno); });
}

}  // namespace tlac
