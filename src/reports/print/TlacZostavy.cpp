/*
 * Prints a report of TLAC into a preview window. TlacZostavy reads the stored row, has the SQL
 * built, reads the items with PolozkyZostavy, runs the query under a progress window, adds row
 * numbers and passes the finished layout to the preview. The layout's design comes from
 * NavrhTlace, which takes the empty form of DataReport1 and places one field and one caption for
 * each item. Both rely on the same numbered slots, so PolozkyZostavy has to refuse a report with
 * too many items before NavrhTlace runs.
 */
#include "reports/print/TlacZostavy.h"

#include "core/progress/NahladTlace.h"
#include "core/progress/Praca.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageService.h"
#include "reports/sql/VyzvyZostavy.h"
#include "reports/sql/Zostava.h"

using platform::report::Align;
using platform::report::Item;
using platform::report::ItemKind;
using platform::report::Orientation;
using platform::report::ReportDesign;
using platform::report::Section;

namespace zostavy::tlac {

namespace {

// The numbers do not follow the page: Section4 holds the titles and the date, Section2 the
// captions, Section1 the fields of a row and Section3 the page number and footer text.
const QString S4 = QStringLiteral("Section4");
const QString S2 = QStringLiteral("Section2");
const QString S1 = QStringLiteral("Section1");
const QString S3 = QStringLiteral("Section3");

// Slots count from 1, and a field and its caption share the number: the third item uses Text3 and
// Label3. DataReport1 creates items under these names and NavrhTlace finds them by the same names.
QString pole(int k) {
    return QStringLiteral("Text%1").arg(k);
}
QString hlavicka(int k) {
    return QStringLiteral("Label%1").arg(k);
}

// The query's rows could not be copied: reported where the copy is made, then the print stops.
struct ChybaKopie {};

}  // namespace

ReportDesign DataReport1() {
    ReportDesign d = ReportDesign::banded(QStringLiteral("Tlačová zostava"), SirkaNaVysku, S4, S2,
                                          S1, S3, QStringLiteral("Section5"));
    d.font = {QStringLiteral("Arial"), 8.25, false, false};

    Section& rh = d.section(S4);
    rh.height = 1185;
    Item zahlavie = d.label(QStringLiteral("lblZahlavie"), 0, 0, SirkaNaVysku, 360, QString());
    zahlavie.font.pointSize = 14.25;
    zahlavie.font.bold = true;
    zahlavie.align = Align::Center;
    rh.add(zahlavie);
    Item podzahlavie =
        d.label(QStringLiteral("lblPodZahlavie"), 0, 540, SirkaNaVysku - 50, 315, QString());
    podzahlavie.font.pointSize = 9.75;
    podzahlavie.font.bold = true;
    podzahlavie.align = Align::Center;
    rh.add(podzahlavie);
    Item datum =
        d.field(QStringLiteral("lblDatum"), ItemKind::Date, SirkaNaVysku - 1500, 900, 1440, 240);
    datum.align = Align::Right;
    rh.add(datum);

    Section& ph = d.section(S2);
    Section& dt = d.section(S1);
    // Every slot is created in advance with a placeholder size; NavrhTlace gives the used ones
    // their place. The first eight fields get 9 points and the rest 8.25. All start bold and
    // italic, and NavrhTlace takes away what an item does not want.
    for (int k = 1; k <= PocetSlotov; ++k) {
        Item label = d.label(hlavicka(k), 0, 0, 10, 200, QString());
        label.font.bold = true;
        label.visible = false;
        ph.add(label);
        Item text = d.text(pole(k), 0, 0, 10, 200, QString());
        text.font.pointSize = k <= 8 ? 9 : 8.25;
        text.font.bold = true;
        text.font.italic = true;
        dt.add(text);
    }
    ph.add(ReportDesign::line(QStringLiteral("Line1"), 0, 0, SirkaNaVysku - 50));
    Item line3 = ReportDesign::line(QStringLiteral("Line3"), 0, 0, 100);
    line3.visible = false;
    dt.add(line3);

    Section& pf = d.section(S3);
    pf.height = 440;
    Item strana = d.field(QStringLiteral("lblCislaStr"), ItemKind::PageNumber, SirkaNaVysku - 500,
                          200, 450, 240);
    strana.align = Align::Right;
    strana.visible = false;
    pf.add(strana);
    pf.add(d.label(QStringLiteral("lblVlastnik"), 0, 200, 9315, 210, QString()));
    return d;
}

std::vector<Polozka> PolozkyZostavy(const QString& rozmiestnenie, bool importovana) {
    std::vector<Polozka> polozky = CitajRozmiestnenie(rozmiestnenie, importovana);
    // Exactly PocetSlotov items still fit. One more is refused with an error instead of being left
    // out, since NavrhTlace would look for a slot that DataReport1 never made.
    if (static_cast<int>(polozky.size()) > PocetSlotov)
        throw platform::AppError(
            ChybaPolozky,
            QStringLiteral("Tlačová zostava má viac ako %1 položiek.").arg(PocetSlotov),
            QStringLiteral("Ozar.Zostavy"));
    return polozky;
}

ReportDesign NavrhTlace(const std::vector<Polozka>& polozky, qint32 W, const VolbyTlace& volby,
                        const QString& pataZostavy) {
    ReportDesign d = DataReport1();
    d.orientation = W == SirkaNaVysku ? Orientation::Portrait : Orientation::Landscape;
    d.width = W;
    Section& rh = d.section(S4);
    Section& ph = d.section(S2);
    Section& dt = d.section(S1);
    Section& pf = d.section(S3);

    // NulujPrvkyZostavy: every field keeps a column the rows have, shown or not.
    const QString alias0 = polozky.empty() ? QString() : polozky.front().ALIAS;
    // DataReport1 hides only the captions, so the fields are hidden here as well; otherwise slots
    // after the last item would not be switched off.
    for (int k = 1; k <= PocetSlotov; ++k) {
        Item& f = dt.item(pole(k));
        f.canGrow = volby.grow;
        f.dataColumn = alias0;
        f.height = 200;
        f.top = f.left = 0;
        f.width = 10;
        f.visible = false;
        Item& l = ph.item(hlavicka(k));
        l.height = 200;
        l.top = l.left = 0;
        l.width = 10;
        l.caption.clear();
        l.visible = false;
    }

    // UmiestniPolozku for each slot in stored order.
    qint32 maxZhora = 0;
    for (size_t i = 0; i < polozky.size(); ++i) {
        const Polozka& p = polozky[i];
        const int k = static_cast<int>(i) + 1;
        Item& f = dt.item(pole(k));
        f.width = p.SIRKA;
        f.dataColumn = p.ALIAS;
        f.height = 200;
        f.top = p.T;
        f.left = p.L;
        Item& l = ph.item(hlavicka(k));
        if (!volby.fontUdajov.isEmpty()) {
            f.font.family = volby.fontUdajov;
            l.font.family = volby.fontUdajov;
        }
        l.left = p.L;
        // The caption runs to 50 before the right edge and is not limited to the item's SIRKA:
        // with W = 10200 and L = 1000 it is 9150 wide.
        l.width = W - p.L - 50;
        l.top = p.T + 200;
        l.caption = p.HLAVICKA;
        // The field starts bold and italic: "N" removes both, "B" leaves bold, "I" leaves italic,
        // and any other value keeps both. The caption is not affected and stays bold.
        if (p.PISMO == QLatin1String("N")) {
            f.font.bold = false;
            f.font.italic = false;
        } else if (p.PISMO == QLatin1String("B")) {
            f.font.italic = false;
        } else if (p.PISMO == QLatin1String("I")) {
            f.font.bold = false;
        }
        // Starts from 0, so a report without items still gets valid heights. The lines and section
        // heights below are measured from this lowest item.
        maxZhora = std::max(maxZhora, p.T);
        f.visible = true;
        l.visible = true;
    }

    Item& zahlavie = rh.item(QStringLiteral("lblZahlavie"));
    Item& podzahlavie = rh.item(QStringLiteral("lblPodZahlavie"));
    zahlavie.left = 0;
    zahlavie.width = W;
    podzahlavie.left = 0;
    podzahlavie.width = W - 50;
    // The date is 1440 wide, so it ends 60 before the right edge: with W = 10200 it runs from 8700
    // to 10140.
    rh.item(QStringLiteral("lblDatum")).left = W - 1500;
    if (!volby.fontZahlavia.isEmpty()) {
        zahlavie.font.family = volby.fontZahlavia;
        podzahlavie.font.family = volby.fontZahlavia;
    }
    // With the header switched off the captions stay empty as DataReport1 made them. The section
    // keeps its height, so the date does not move.
    if (volby.zahlavie) {
        zahlavie.caption = volby.txtZahlavie;
        podzahlavie.caption = volby.txtPodzahlavie;
    }

    Item& strana = pf.item(QStringLiteral("lblCislaStr"));
    strana.left = W - 500;
    strana.visible = volby.cislaStr;
    pf.item(QStringLiteral("lblVlastnik")).caption = pataZostavy;

    Item& line1 = ph.item(QStringLiteral("Line1"));
    line1.top = maxZhora + 450;
    line1.left = 0;
    line1.width = W - 50;
    Item& line3 = dt.item(QStringLiteral("Line3"));
    if (volby.ciara) {
        // Fields are 200 high, so the line lies 25 below the lowest one and still inside the
        // section. With maxZhora = 240 the field ends at 440, the line is at 465 and the section
        // is 490 high.
        line3.top = maxZhora + 225;
        line3.left = 0;
        line3.width = W - 50;
        line3.visible = true;
    } else {
        line3.top = line3.left = 0;
        line3.width = 100;
        line3.visible = false;
    }
    dt.height = maxZhora + 250;
    ph.height = maxZhora + 400;
    return d;
}

RsTLAC::RsTLAC(platform::db::Rowset rows)
    : NumberedRows(std::move(rows), AliasPorCisla,
                   [](int n) { return QVariant(static_cast<qint32>(n)); }) {}

std::shared_ptr<RsTLAC> VytvorRSTlacZostavy(platform::db::Rowset rows) {
    // Checked before the rows are moved: the numbering adds a column of this name, and a query
    // that already returns one would make the name ambiguous.
    if (rows.fieldIndex(AliasPorCisla) >= 0)
        throw platform::AppError(
            3367, QStringLiteral("Stĺpec %1 už v údajoch zostavy je.").arg(AliasPorCisla),
            QStringLiteral("Ozar.Zostavy"));
    return std::make_shared<RsTLAC>(std::move(rows));
}

qint32 SirkaStrany(const QString& parametre) {
    // Only the part before the first "|" counts, and a text without "|" is taken whole. "10200|5"
    // gives the upright width; an empty or any other first part gives the lying one.
    return parametre.section(QLatin1Char('|'), 0, 0) == QLatin1String("10200") ? SirkaNaVysku
                                                                               : SirkaNaSirku;
}

void TlacZostavy(qint32 idtz, const VolbyTlace& volby, QWidget* okno) {
    QString dovod;
    try {
        const platform::db::Rowset riadok = conn().query(
            QStringLiteral("SELECT Rozmiestnenie, Parametre, Uprava FROM TLAC WHERE IDTZ = ?"),
            {QVariant(idtz)});
        // The window made the same check when the report was chosen, but the row may have been
        // deleted or changed since then.
        if (riadok.isEmpty() || riadok.isNull(0, QStringLiteral("Parametre")))
            throw platform::AppError(3021, QStringLiteral("Tlačová zostava sa nenašla."));
        // The orientation as stored now, not as it was when the report was chosen.
        const qint32 sirka = SirkaStrany(riadok.text(0, QStringLiteral("Parametre")));
        // Uprava False marks an imported report, whose Rozmiestnenie is read differently by
        // CitajRozmiestnenie.
        const bool importovana = !riadok.value(0, QStringLiteral("Uprava")).toBool();
        const QString rozmiestnenie = riadok.text(0, QStringLiteral("Rozmiestnenie"));

        const auto dotaz = VytvorSQLZostavy(idtz);  // asks the prompts; reports GF1 itself
        // The description is left empty on purpose: the reason has been shown already, so the
        // message at the end has only its general line.
        if (!dotaz) throw platform::AppError(5, QString(), QStringLiteral("GF1"));
        const std::vector<Polozka> polozky = PolozkyZostavy(rozmiestnenie, importovana);
        // The query runs on a connection of its own off the window thread, within its time
        // limit; "Zrušiť" ends it at once and the print stops without a word.
        platform::db::Rowset rows;
        Praca dotazPraca;
        if (!SPriebehom(dotazPraca, okno, NadpisPripravy,
                        [&](Praca::Kontext& k) { rows = OtvorDotazZostavy(k.spojenie(), *dotaz); }))
            return;
        // An empty result is only announced; the print goes on and the preview opens without rows.
        if (rows.isEmpty())
            platform::ui::msgBox(
                QStringLiteral("Tlačová zostava podľa zadaných kritérií neobsahuje žiadny záznam!"),
                platform::ui::MsgIcon::Information);
        std::shared_ptr<RsTLAC> rsTlac;
        // ChybaKopie is not derived from std::exception, so it reaches its own handler and no
        // second message follows the one reported here.
        if (!sChybou(QStringLiteral("20-8"),
                     [&] { rsTlac = VytvorRSTlacZostavy(std::move(rows)); }))
            throw ChybaKopie{};
        const auto layout = std::make_shared<platform::report::Layout>(
            NavrhTlace(polozky, sirka, volby, PataZostavy), rsTlac,
            std::make_shared<platform::report::FontMeasurer>(), QDate::currentDate(),
            platform::report::Layout::Deferred{});
        ZobrazNahlad(layout, okno, NadpisPripravy);
        return;
    } catch (const ChybaKopie&) {
        return;  // reported with "20-8"
    } catch (const platform::AppError& e) {
        // The reason on a line of its own, so the clerk knows what to correct in the report (a
        // query the builder could not make has been reported with its reason already).
        dovod = e.description().trimmed();
    } catch (const std::exception&) {
    }
    // Reached only after a failure, as every other path has returned. With a reason the message
    // has two lines, such as "Chyba v tlačovej zostave" and below it "Tlačová zostava sa
    // nenašla."; another kind of exception leaves just the first.
    KurzorCakaj(false);
    QString sprava = QStringLiteral("Chyba v tlačovej zostave");
    if (!dovod.isEmpty()) sprava += QLatin1Char('\n') + dovod;
    platform::ui::msgBox(sprava, platform::ui::MsgIcon::Critical);
}

}  // namespace zostavy::tlac
