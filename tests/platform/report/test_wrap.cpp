// Wrapping with the real fonts: the lines found from cached word widths must be the lines that
// measuring every candidate line whole gives, above all at widths right at a line's edge.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/report/TextMeasurer.h"

using namespace platform::report;

namespace {

const QStringList Texts = {
    QString(),
    QStringLiteral("   "),
    QStringLiteral("maloobchod"),
    QStringLiteral("Ťažba ľadu Čierna Voda, výroba ôsmich kolies; údržba áut"),
    QStringLiteral("  blanks   around  and   between   words  "),
    QStringLiteral("first line\nsecond line\r\nthird line\rfourth\n\nafter an empty line"),
    QStringLiteral("tabs\tbetween\t\twords\tand\tend\t"),
    QStringLiteral("AV To Ty WA Yo LT P. F, r. y. \"A\" 'T' AVAVAV TTTT YYYY fifl ff"),
    QStringLiteral("Prenájom nehnuteľností spojený s poskytovaním iných než základných služieb "
                   "Dlhéslovobezmedzierktorénezmestínaniejedenriadokanidruhýanitretí koniec"),
    QStringLiteral("x Nepretržitýveľkoobchodsovocímzeleninouachovateľskýmipotrebami y"),
    // Decomposed letters, a letter outside the basic plane and a blank that does not break.
    QStringLiteral("c\u030Cierna vode\u030C \u030Cs\u030C \U0001F600 smile\u00A0nbsp a\u00A0b"),
    QStringLiteral("ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ áäčďéíĺľňóôŕšťúýž ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ áäčďéíĺľňóôŕšťúýž"),
    QStringLiteral(
        "IČO 12345678, DIČ 2020123456; tel. 041/562 12 34 - 041/562 12 35 (12:00-12:30)"),
};

const QStringList Activities = {
    QStringLiteral("maloobchod s potravinami, nápojmi a tabakovými výrobkami"),
    QStringLiteral("pohostinská činnosť a výroba hotových jedál"),
    QStringLiteral("kaderníctvo, holičstvo a kozmetické služby"),
    QStringLiteral("oprava a údržba motorových vozidiel, pneuservis"),
    QStringLiteral("výroba pekárskych a cukrárskych výrobkov"),
    QStringLiteral("ubytovacie služby bez poskytovania pohostinských činností"),
};

// A long list of activities as establishments have them, cut anywhere.
QString activities(QRandomGenerator& random) {
    QString text;
    const int length = 40 + random.bounded(300);
    while (text.size() < length) {
        if (!text.isEmpty()) text += QStringLiteral("; ");
        text += Activities[random.bounded(Activities.size())];
    }
    text.truncate(length);
    return text;
}

// Widths to try for a text: a few fixed ones, and just under, at and over the width of every
// start of each paragraph that ends at a word, where a line's answer turns.
std::vector<double> edgeWidths(const TextMeasurer& measurer, const FontSpec& font,
                               const QString& text) {
    std::vector<double> widths = {0, 1, 150, 600, 2000, 9030};
    QString normal = text;
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n')).replace(QLatin1Char('\t'), ' ');
    for (const QString& paragraph : normal.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            const double w = measurer.width(font, line);
            for (double d : {-1.0 / 64, 0.0, 1.0 / 64}) widths.push_back(w + d);
        }
    }
    return widths;
}

}  // namespace

TEST(Wrap, WordWidthsGiveTheLinesOfWholeLineMeasurement) {
    const FontMeasurer measurer;
    const std::vector<FontSpec> fonts = {
        {QStringLiteral("Arial"), 8.25, false, true},
        {QStringLiteral("Arial"), 9, true, false},
        {QStringLiteral("Arial"), 14.25, true, false},
        {QStringLiteral("Times New Roman"), 10, false, false},
        {QStringLiteral("Courier New"), 8, false, false},
    };
    QRandomGenerator random(7);
    QStringList texts = Texts;
    for (int i = 0; i < 4; ++i) texts << activities(random);
    int compared = 0;
    for (const FontSpec& font : fonts) {
        for (const QString& text : texts) {
            for (double width : edgeWidths(measurer, font, text)) {
                const QStringList expected = measurer.TextMeasurer::wrap(font, text, width);
                ASSERT_EQ(measurer.wrap(font, text, width), expected)
                    << qPrintable(font.family) << " " << font.pointSize << " at " << width << ": "
                    << qPrintable(text);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);  // the edges of every text were tried
}

TEST(Wrap, LinesKeepTheirWordsAndFitTheWidth) {
    // The wrapped lines of a long text fit, and joined again they are its words.
    const FontMeasurer measurer;
    const FontSpec font{QStringLiteral("Arial"), 8.25, false, true};
    QRandomGenerator random(11);
    const QString text = activities(random) + QStringLiteral(" ") + activities(random);
    const QStringList lines = measurer.wrap(font, text, 3000);
    ASSERT_GT(lines.size(), 3);
    for (const QString& line : lines)
        EXPECT_LE(measurer.width(font, line), 3000) << qPrintable(line);
    EXPECT_EQ(lines.join(QLatin1Char(' ')),
              text.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' ')));
}
