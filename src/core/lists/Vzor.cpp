/*
 * Turns typed search text into a pattern that ignores accents and case of letters, and checks a
 * pattern's brackets before a search uses it. VzorBezDiakritiky works character by character
 * against kSkupiny and copies typed brackets as they are, so its result can still hold an unclosed
 * one, which KontrolaVzoru reports. The two share no state.
 */
#include "core/lists/Vzor.h"

#include "core/services/Sluzby.h"
#include "platform/db/JetLike.h"
#include "platform/ui/MessageService.h"

namespace {

// Letters with their accented forms; the first group that holds a letter wins.
const QString kSkupiny[] = {
    QStringLiteral("aáä"), QStringLiteral("cč"),  QStringLiteral("dď"), QStringLiteral("eé"),
    QStringLiteral("ií"),  QStringLiteral("lľĺ"), QStringLiteral("nň"), QStringLiteral("oóô"),
    QStringLiteral("rŕ"),  QStringLiteral("sš"),  QStringLiteral("tť"), QStringLiteral("uú"),
    QStringLiteral("zž"),  QStringLiteral("yý"),
};

}  // namespace

QString VzorBezDiakritiky(const QString& text) {
    QString vysledok;
    // A two-letter class takes four characters with its brackets; three-letter ones take five, and
    // the string then grows by itself.
    vysledok.reserve(text.size() * 4);
    for (int i = 0; i < text.size(); ++i) {
        char32_t kod = text[i].unicode();
        // A surrogate pair is joined so that it is lowered and copied as one character; a lone
        // surrogate goes on as it is.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        kod = QChar::toLower(kod);
        const QString znak = QString::fromUcs4(&kod, 1);
        const QString* skupina = nullptr;
        if (znak.size() == 1) {
            for (const QString& s : kSkupiny) {
                if (s.contains(znak[0])) {
                    skupina = &s;
                    break;
                }
            }
        }
        if (skupina) {
            // The whole group is written whichever form was typed: "S" and "š" both give "[sš]".
            vysledok += u'[';
            vysledok += *skupina;
            vysledok += u']';
        } else {
            vysledok += znak;
        }
    }
    return vysledok;
}

bool KontrolaVzoru(const QString& vzor) {
    if (platform::db::isValidJetPattern(vzor)) return true;
    KurzorCakaj(false);
    platform::ui::msgBox(
        QStringLiteral("Chybný vzor vyhľadávania: znak „[“ nie je uzavretý znakom „]“."),
        platform::ui::MsgIcon::Critical);
    return false;
}
