#include "platform/office/Placeholders.h"

namespace platform::office {

std::vector<PlaceholderMatch> findPlaceholders(const QString& text,
                                               const PlaceholderLookup& lookup) {
    static const QString open = QStringLiteral("[*");
    static const QString close = QStringLiteral("*]");
    std::vector<PlaceholderMatch> matches;
    qsizetype from = 0;
    while (true) {
        const qsizetype begin = text.indexOf(open, from);
        if (begin < 0) break;
        const qsizetype closeAt = text.indexOf(close, begin + open.size());
        if (closeAt < 0) break;
        const QString name = text.mid(begin + open.size(), closeAt - begin - open.size());
        // A name never spans a paragraph or tab (the readers mark those with a line feed).
        std::optional<QString> value;
        if (!name.contains(QLatin1Char('\n'))) value = lookup(name);
        if (value) {
            matches.push_back({begin, closeAt + close.size(), *value});
            from = closeAt + close.size();
        } else {
            // "[*x [*NAME*]": the later "[*" may still open a placeholder.
            from = begin + 1;
        }
    }
    return matches;
}

}  // namespace platform::office
