#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::office {

// A template marks each place for a value with a placeholder "[*" name "*]". The filler asks the
// lookup for the value of each name it finds; a name without a value (nullopt) leaves the
// placeholder as it stands. The lookup decides how names compare (the fillers pass the name as
// written in the template).
using PlaceholderLookup = std::function<std::optional<QString>(const QString& name)>;

// A template or package that the fillers cannot read. Format: not a document of the expected
// kind, or a structure outside the fillers' limits (nesting, size, entry count).
class TemplateError : public std::runtime_error {
public:
    enum class Kind { Format, TooLarge };
    TemplateError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The largest template or document part the fillers read into memory.
inline constexpr qsizetype kMaxTemplateBytes = 64 * 1024 * 1024;

struct PlaceholderMatch {
    qsizetype begin = 0;  // index of "[" of "[*"
    qsizetype end = 0;    // index after "]" of "*]"
    QString value;
};

// The placeholders of a text that the lookup knows, left to right, never overlapping. The text is
// only searched, never re-read after a value, so a value that looks like a placeholder stays text.
std::vector<PlaceholderMatch> findPlaceholders(const QString& text,
                                               const PlaceholderLookup& lookup);

}  // namespace platform::office
