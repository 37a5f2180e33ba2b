#include "core/lists/Zoznamy.h"

#include <QElapsedTimer>
#include <QLocale>

#include "core/catalogue/Odvodene.h"
#include "core/mainwindow/HlavneOkno.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"

namespace zoznamy {
namespace {

bool JeSlovo(const QString& text, int pozicia, QLatin1StringView slovo) {
    if (pozicia + slovo.size() > text.size()) return false;
    if (QStringView(text).mid(pozicia, slovo.size()).compare(slovo, Qt::CaseInsensitive) != 0)
        return false;
    const auto hranica = [&](int i) {
        return i < 0 || i >= text.size() || !(text[i].isLetterOrNumber() || text[i] == u'_');
    };
    return hranica(pozicia - 1) && hranica(pozicia + static_cast<int>(slovo.size()));
}

// Position of the last ORDER BY outside parentheses and quotes, -1 when there is none or when
// a parameter marker follows it (dropping it would shift the parameters).
int PoziciaZoradenia(const QString& text) {
    int hlbka = 0;
    int posledne = -1;
    bool markerPotom = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            const int koniec = text.indexOf(c, i + 1);
            if (koniec < 0) return -1;
            i = koniec;  // a doubled quote inside is just two strings in a row
            continue;
        }
        if (c == u'(') {
            ++hlbka;
        } else if (c == u')') {
            --hlbka;
        } else if (c == u'?') {
            markerPotom = true;
        } else if (hlbka == 0 && JeSlovo(text, i, QLatin1StringView("ORDER"))) {
            int j = i + 5;
            while (j < text.size() && text[j].isSpace()) ++j;
            if (j > i + 5 && JeSlovo(text, j, QLatin1StringView("BY"))) {
                posledne = i;
                markerPotom = false;
            }
        }
    }
    return markerPotom ? -1 : posledne;
}

// Whether the word stands in the text outside parentheses and quotes.
bool MaSlovoNavrchu(const QString& text, QLatin1StringView slovo) {
    int hlbka = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            const int koniec = text.indexOf(c, i + 1);
            if (koniec < 0) return false;
            i = koniec;
        } else if (c == u'(') {
            ++hlbka;
        } else if (c == u')') {
            --hlbka;
        } else if (hlbka == 0 && JeSlovo(text, i, slovo)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString DotazSLimitom(const QString& dotaz, int limit, const KluceNajprv& kluceNajprv) {
    if (kluceNajprv.platny()) return kluceNajprv.sLimitom(limit);
    return QStringLiteral("SELECT ") + dotaz + QStringLiteral(" LIMIT ") + QString::number(limit);
}

QString DotazSPoctom(const QString& dotaz, const QVariantList& hodnoty, int limit,
                     const KluceNajprv& kluceNajprv) {
    if (kluceNajprv.platny()) return hodnoty.isEmpty() ? QString() : kluceNajprv.sPoctom(limit);
    // A window count holds every matching row before the list is cut. That pays only where the
    // condition itself is dear: a search for typed text. Without one (no filter, or only fixed
    // conditions such as the state, which most rows pass) the separate count is cheaper.
    if (hodnoty.isEmpty() || !MaSlovoNavrchu(dotaz, QLatin1StringView("WHERE"))) return QString();
    // A select list that begins with DISTINCT or ALL cannot take a column in front of it, and
    // a window count before DISTINCT would count the repeated rows as well.
    int i = 0;
    while (i < dotaz.size() && dotaz[i].isSpace()) ++i;
    if (JeSlovo(dotaz, i, QLatin1StringView("DISTINCT")) ||
        JeSlovo(dotaz, i, QLatin1StringView("ALL")))
        return QString();
    // The window count sees every row of the filter before ORDER BY and LIMIT cut the list.
    return QStringLiteral("SELECT COUNT(*) OVER () AS ") + kStlpecPoctu + QLatin1Char(',') + dotaz +
           QStringLiteral(" LIMIT ") + QString::number(limit);
}

QString DotazPocet(const QString& dotaz) {
    QString zvysok = dotaz;
    const int zoradenie = PoziciaZoradenia(zvysok);
    if (zoradenie >= 0) zvysok.truncate(zoradenie);
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT ") + zvysok + QStringLiteral(") q");
}

platform::db::Rowset BezPoctu(platform::db::Rowset spolu, qint64& pocet) {
    // No row means nothing matched: the count is zero.
    pocet = spolu.isEmpty() ? 0 : spolu.value(0, 0).toLongLong();
    spolu.removeColumn(0);
    return spolu;
}

QString TextCasu(double sekundy) {
    return QLocale().toString(sekundy, 'f', 2) + QStringLiteral(" s");
}

}  // namespace zoznamy

void OtvorRS(const QString& dotaz, const QVariantList& hodnoty,
             platform::ui::PanelStatusBar* stavovyRiadok, platform::db::Rowset& rs,
             QWidget* /*okno*/, const QString& dotazPoctu, const QString& prechod,
             const QVariantList& prechodHodnoty, const zoznamy::PocetPoCastiach& pocetPoCastiach,
             const zoznamy::KluceNajprv& kluceNajprv) {
    using platform::db::Rowset;
    const auto panel = [&](int cislo, const QString& text) {
        if (stavovyRiadok) stavovyRiadok->setPanelText(cislo, text);
    };

    KurzorCakaj(true);
    QElapsedTimer cas;  // monotonic: a query across midnight must not show a negative time
    cas.start();
    panel(2, QString());
    panel(1, QString());
    rs.close();

    const int limit = PocetTab;
    const QString pocetText = QStringLiteral("Počet záznamov: ");
    const QString zobrazeneText =
        QStringLiteral("Počet zobrazených záznamov: ") + QString::number(limit);

    // The routine's name for a location: its error.log record says where it came from.
    const bool ok = sChybou(QStringLiteral("OtvorRS"), [&] {
        platform::db::Connection& spojenie = conn();
        odvodene::Doplnit(spojenie);
        // A search that most rows meet: its first rows along the key index, or nothing.
        Rowset prve;
        if (!prechod.isEmpty()) {
            prve = spojenie.query(zoznamy::DotazSLimitom(prechod, limit + 1), prechodHodnoty);
            if (prve.recordCount() <= limit) prve = Rowset();
        }
        const auto bezPoslednehoRiadku = [&](Rowset riadky) {
            riadky.truncate(limit);
            return riadky;
        };
        if (CelPocet) {
            qint64 n = 0;
            const QString pocet = dotazPoctu.isEmpty() ? zoznamy::DotazPocet(dotaz) : dotazPoctu;
            if (prve.recordCount() > limit) {
                // The rows are there: the count alone reads every match, without the order.
                n = zoznamy::Spocitaj(spojenie, pocet, hodnoty, pocetPoCastiach);
                rs = bezPoslednehoRiadku(std::move(prve));
            } else if (const QString spolu =
                           zoznamy::DotazSPoctom(dotaz, hodnoty, limit, kluceNajprv);
                       !spolu.isEmpty()) {
                // The count and the rows from one pass over the filter: a search run twice
                // costs more than reading all its matches once.
                rs = zoznamy::BezPoctu(spojenie.query(spolu, hodnoty), n);
            } else {
                // The count apart, so that the list stops at its limit.
                n = spojenie.query(pocet, hodnoty).value(0, 0).toLongLong();
                rs = spojenie.query(zoznamy::DotazSLimitom(dotaz, limit, kluceNajprv), hodnoty);
            }
            panel(2, pocetText + QString::number(n));
            if (n > limit) panel(1, zobrazeneText);
        } else {
            // One row beyond the limit tells whether the list was cut, without counting it.
            Rowset riadky =
                prve.recordCount() > limit
                    ? std::move(prve)
                    : spojenie.query(zoznamy::DotazSLimitom(dotaz, limit + 1, kluceNajprv),
                                     hodnoty);
            if (riadky.recordCount() > limit) {
                rs = bezPoslednehoRiadku(std::move(riadky));
                panel(2, pocetText + QStringLiteral("?"));
                panel(1, zobrazeneText);
            } else {
                panel(2, pocetText + QString::number(riadky.recordCount()));
                rs = std::move(riadky);
            }
        }
    });

    if (!ok) {
        rs.close();
    } else if (ZobrazCas) {
        if (HlavneOkno* hlavne = HlavneOkno::Aktualne())
            hlavne->TextPanelu(1, zoznamy::TextCasu(cas.nsecsElapsed() / 1e9));
    }
    KurzorCakaj(false);
}
