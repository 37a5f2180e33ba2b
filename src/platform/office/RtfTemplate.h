#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/office/Placeholders.h"

namespace platform::office {

// An RTF document read as a template.
//
// Placeholders are found in the document's visible text: the text of the body, tables, headers,
// footers and field results, with the formatting codes, tables of fonts, colours and styles,
// pictures, objects, field instructions and every "{\*...}" destination left out. A placeholder
// may be split in the source by formatting codes ("[*PODN_{\b FIRMA}*]"); it never spans a
// paragraph, line, cell or tab.
//
// fill() replaces only the characters of each placeholder: the value is written where the
// placeholder's first character stood, so it takes that character's formatting, and every other
// byte of the source is written back unchanged (formatting groups that lay inside a placeholder
// stay, empty). Values are encoded by encodeText, so that no value can change the document's
// structure.
//
// The source is parsed without recursion; a template that does not begin with "{\rtf", nests
// groups deeper than kMaxDepth or is larger than kMaxTemplateBytes raises TemplateError.
class RtfTemplate {
public:
    static constexpr int kMaxDepth = 4000;

    explicit RtfTemplate(QByteArray source);

    // The visible text; paragraph, line, cell and tab marks and special characters read as "\n",
    // characters of the document's code page above ASCII as U+FFFD.
    QString visibleText() const;

    QByteArray fill(const PlaceholderLookup& lookup) const;

    // The value as an RTF group: "\", "{" and "}" escaped, a line break (CR LF, LF or CR) as a
    // paragraph mark, a tab as \tab, other control characters left out, every character above
    // ASCII as a Unicode escape (two for a character beyond the Basic Multilingual Plane) with
    // "?" for readers without Unicode. The group sets \uc1 when it holds a Unicode escape.
    static QByteArray encodeText(const QString& value);

private:
    struct Char {
        QChar ch;
        int begin = -1;  // source bytes of the character, its \u fallback included; -1: a mark
        int end = -1;
        bool afterBareWord = false;  // the byte before it ends a control word with no delimiter
    };

    class Parser;
    void parse();

    QByteArray source_;
    std::vector<Char> chars_;
};

}  // namespace platform::office
