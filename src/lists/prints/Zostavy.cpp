// The three fixed list reports, item by item as the clerks know them (twips).
#include "lists/prints/TlacZoznamu.h"

using platform::report::Align;
using platform::report::Item;
using platform::report::ItemKind;
using platform::report::ReportDesign;
using platform::report::Section;

namespace tlac {

namespace {

// Fill behind the two group captions of DataReport3; the other items built here set no background.
const QColor SvetloSiva(0xE0, 0xE0, 0xE0);

// Starts a design of the given width in twips and names its five bands. The builders below fetch
// the bands by these names: Section4 takes the heading, Section2 the column captions, Section1 the
// fields of a row and Section3 the footer, while Section5 stays as it was created.
ReportDesign zaklad(int sirka) {
    ReportDesign d =
        ReportDesign::banded(QStringLiteral("Tlačová zostava"), sirka, QStringLiteral("Section4"),
                             QStringLiteral("Section2"), QStringLiteral("Section1"),
                             QStringLiteral("Section3"), QStringLiteral("Section5"));
    // The design's own font. velke and devat later replace size and boldness on single items but
    // leave the family alone.
    d.font = {QStringLiteral("Arial"), 8.25, false, false};
    return d;
}

// Takes the item by value and returns the changed copy, so the call can wrap d.label before the
// item goes into a section.
Item velke(Item item) {
    item.font.pointSize = 14.25;
    item.font.bold = true;
    item.align = Align::Center;
    return item;
}

// Sets size and weight together: an item that was bold before turns regular unless bold is passed.
Item devat(Item item, bool bold = false) {
    item.font.pointSize = 9;
    item.font.bold = bold;
    return item;
}

// The report header of all three: heading, date, line.
void hlavicka(ReportDesign& d, int sirkaZahlavia, int lavaCiara, const QString& datum,
              Align zarovnanieDatumu) {
    // Held by reference, since the height and the items must land in the design and not in a copy.
    Section& s = d.section(QStringLiteral("Section4"));
    // The band ends 60 twips below the line at 645, and the date above it ends at 375 + 240 = 615.
    s.height = 705;
    // A heading longer than the line wraps (the date and the line move under it) rather than
    // being cut at the margin.
    Item zahlavie =
        velke(d.label(QStringLiteral("lblZahlavie"), 0, 0, sirkaZahlavia, 360, QString()));
    zahlavie.canGrow = true;
    s.add(zahlavie);
    s.add(ReportDesign::line(QStringLiteral("Line1"), lavaCiara, 645, 10020));
    // The box ends at 8595 + 1440 = 10035. Name and alignment come from the caller because
    // DataReport4 has Label3 on the left where the other two have Label8 on the right.
    Item date = d.field(datum, ItemKind::Date, 8595, 375, 1440, 240);
    date.align = zarovnanieDatumu;
    s.add(date);
}

// Text on the left, page number on the right. sirkaPaty has to stay below 9690, where the number
// starts; the callers pass 9315 and 8310. The text is empty here and is set for a print by
// NavrhZostavy.
void pata(ReportDesign& d, int sirkaPaty) {
    Section& s = d.section(QStringLiteral("Section3"));
    // The page number box ends at 200 + 240 = 440, exactly the lower edge, so a taller box needs a
    // taller band.
    s.height = 440;
    s.add(d.label(QStringLiteral("lblVlastnik"), 0, 200, sirkaPaty, 210, QString()));
    // 9690 + 450 = 10140 is the full width of DataReport4, the narrowest of the three, so this box
    // cannot grow to the right.
    Item strana = d.field(QStringLiteral("lblCislaStr"), ItemKind::PageNumber, 9690, 200, 450, 240);
    strana.align = Align::Right;
    // Hidden in the bare design; NavrhZostavy shows it when page numbers were chosen.
    strana.visible = false;
    s.add(strana);
}

// The business name (up to 150 characters) wraps in its column rather than being cut short.
Item firma(Item item) {
    item.canGrow = true;
    return item;
}

// The running number: a long number prints smaller rather than cut short.
Item poradie(const ReportDesign& d, const QString& name, int width) {
    // PC is not a column of the query. RiadkyTlace adds it, so this binding needs rows wrapped
    // that way.
    Item item = devat(d.text(name, 0, 0, width, 200, QStringLiteral("PC")));
    item.shrinkToFit = true;
    return item;
}

}  // namespace

// Flat list with one line for each row. The field boxes leave small gaps: Text2 ends at 1670 +
// 3670 = 5340 and Text3 starts at 5452, so widening a field means moving its neighbour and the
// caption above it.
ReportDesign DataReport2() {
    ReportDesign d = zaklad(10200);
    hlavicka(d, 10035, 0, QStringLiteral("Label8"), Align::Right);
    Section& ph = d.section(QStringLiteral("Section2"));
    ph.height = 350;
    ph.add(devat(d.label(QStringLiteral("Label3"), 0, 0, 1155, 195, QStringLiteral("P.č.")), true));
    ph.add(
        devat(d.label(QStringLiteral("Label1"), 642, 0, 1155, 200, QStringLiteral("IČO")), true));
    ph.add(devat(
        d.label(QStringLiteral("Label2"), 1665, 15, 3435, 195, QStringLiteral("Obchodné meno")),
        true));
    ph.add(devat(d.label(QStringLiteral("Label4"), 5452, 0, 1320, 195, QStringLiteral("Ulica")),
                 true));
    ph.add(
        devat(d.label(QStringLiteral("Label5"), 7693, 0, 1590, 195, QStringLiteral("Obec")), true));
    ph.add(
        devat(d.label(QStringLiteral("Label6"), 9385, 0, 695, 195, QStringLiteral("PSČ")), true));
    Section& dt = d.section(QStringLiteral("Section1"));
    dt.height = 257;
    Item cislo = poradie(d, QStringLiteral("Text6"), 510);
    // poradie makes the box 200 high; here it gets the 195 of Text2 to Text5 beside it.
    cislo.height = 195;
    dt.add(cislo);
    dt.add(devat(d.text(QStringLiteral("Text1"), 642, 0, 945, 200, QStringLiteral("XICO"))));
    dt.add(firma(
        devat(d.text(QStringLiteral("Text2"), 1670, 0, 3670, 195, QStringLiteral("XFIRMA")))));
    dt.add(devat(d.text(QStringLiteral("Text3"), 5452, 0, 2135, 195, QStringLiteral("XULICA"))));
    dt.add(devat(d.text(QStringLiteral("Text4"), 7693, 0, 1595, 195, QStringLiteral("XOBEC"))));
    dt.add(devat(d.text(QStringLiteral("Text5"), 9385, 0, 647, 195, QStringLiteral("XPSC"))));
    pata(d, 9315);
    return d;
}

// Captions on two levels: a group caption over the establishment columns (600 to 4965) and one
// over the entity columns (5125 to 10095), with the field captions below them.
ReportDesign DataReport3() {
    ReportDesign d = zaklad(10200);
    hlavicka(d, 10080, 15, QStringLiteral("Label8"), Align::Right);
    Section& ph = d.section(QStringLiteral("Section2"));
    ph.height = 575;
    // The captions have accents and go through fromUtf8; the names are plain ASCII, for which
    // fromLatin1 is enough. The boxes are 230 high, which is why the field captions start at 230.
    for (auto [name, left, width, caption] :
         {std::tuple{"Label3", 600, 4365, "Prevádzka"},
          std::tuple{"Label7", 5125, 4970, "Podnikateľský subjekt"}}) {
        Item skupina = devat(
            d.label(QString::fromLatin1(name), left, 0, width, 230, QString::fromUtf8(caption)),
            true);
        skupina.align = Align::Center;
        skupina.backColor = SvetloSiva;
        ph.add(skupina);
    }
    ph.add(
        devat(d.label(QStringLiteral("Label6"), 15, 230, 795, 195, QStringLiteral("P.č.")), true));
    ph.add(devat(d.label(QStringLiteral("Label4"), 600, 230, 2220, 195, QStringLiteral("Ulica")),
                 true));
    ph.add(devat(d.label(QStringLiteral("Label5"), 3030, 230, 1989, 195, QStringLiteral("Obec")),
                 true));
    ph.add(devat(d.label(QStringLiteral("Label1"), 5125, 230, 1235, 195, QStringLiteral("IČO")),
                 true));
    ph.add(devat(
        d.label(QStringLiteral("Label2"), 6465, 230, 2850, 195, QStringLiteral("Obchodné meno")),
        true));
    Section& dt = d.section(QStringLiteral("Section1"));
    dt.height = 235;
    dt.add(poradie(d, QStringLiteral("Text3"), 465));
    // Both parts of the establishment's address are bold in the bare design; the choice from the
    // dialog is applied afterwards by NavrhZostavy.
    dt.add(
        devat(d.text(QStringLiteral("Text1"), 600, 0, 2340, 200, QStringLiteral("PULICA")), true));
    dt.add(
        devat(d.text(QStringLiteral("Text2"), 3030, 0, 1920, 195, QStringLiteral("POBEC")), true));
    dt.add(devat(d.text(QStringLiteral("Text4"), 5125, 0, 1235, 195, QStringLiteral("XICO"))));
    dt.add(firma(
        devat(d.text(QStringLiteral("Text5"), 6465, 0, 3615, 195, QStringLiteral("XFIRMA")))));
    pata(d, 9315);
    return d;
}

// Each row takes three lines, at 0, 225 and 450, and the page header repeats these levels so that
// the captions match their fields. Moving a field to another line means moving its caption too.
ReportDesign DataReport4() {
    ReportDesign d = zaklad(10140);
    hlavicka(d, 10080, 15, QStringLiteral("Label3"), Align::Left);
    Section& ph = d.section(QStringLiteral("Section2"));
    ph.height = 855;
    ph.add(devat(d.label(QStringLiteral("Label10"), 0, 0, 750, 195, QStringLiteral("P.č.")), true));
    ph.add(devat(
        d.label(QStringLiteral("Label5"), 700, 0, 4685, 195, QStringLiteral("Adresa prevádzky")),
        true));
    ph.add(devat(
        d.label(QStringLiteral("Label6"), 5700, 0, 4185, 195, QStringLiteral("Názov prevádzky")),
        true));
    ph.add(devat(d.label(QStringLiteral("Label11"), 1005, 225, 8835, 240,
                         QStringLiteral("Predmety činností")),
                 true));
    ph.add(devat(d.label(QStringLiteral("Label1"), 1305, 450, 1095, 195, QStringLiteral("IČO")),
                 true));
    ph.add(devat(
        d.label(QStringLiteral("Label2"), 2490, 450, 3660, 195, QStringLiteral("Obchodné meno")),
        true));
    ph.add(devat(d.label(QStringLiteral("Label9"), 6300, 450, 3540, 195, QStringLiteral("Adresa")),
                 true));
    ph.add(ReportDesign::line(QStringLiteral("Line3"), 0, 765, 10020));
    Section& dt = d.section(QStringLiteral("Section1"));
    dt.height = 780;
    dt.add(poradie(d, QStringLiteral("Text2"), 570));
    dt.add(
        devat(d.text(QStringLiteral("Text1"), 705, 0, 4845, 195, QStringLiteral("PADRESA")), true));
    dt.add(devat(d.text(QStringLiteral("Text6"), 5700, 0, 4320, 210, QStringLiteral("PNAZOV"))));
    // Not passed through devat, so it keeps the size that d.text gives it. A long list of
    // activities can grow past the 195 twips of a single line.
    Item predmet =
        d.text(QStringLiteral("Text7"), 1005, 225, 9030, 195, QStringLiteral("PPREDMET"));
    predmet.font.italic = true;
    predmet.canGrow = true;
    dt.add(predmet);
    dt.add(devat(d.text(QStringLiteral("Text8"), 1305, 450, 1110, 195, QStringLiteral("XICO"))));
    dt.add(firma(
        devat(d.text(QStringLiteral("Text9"), 2490, 450, 3645, 195, QStringLiteral("XFIRMA")))));
    dt.add(devat(d.text(QStringLiteral("Text4"), 6300, 450, 3735, 195, QStringLiteral("XADRESA"))));
    // Separates the rows: it lies below the third line, which ends at 450 + 195 = 645, and 50
    // above the band's end.
    dt.add(ReportDesign::line(QStringLiteral("Line2"), 0, 730, 10020));
    pata(d, 8310);
    return d;
}

}  // namespace tlac
