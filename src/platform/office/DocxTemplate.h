#pragma once

#include <QByteArray>

#include "platform/office/Placeholders.h"

namespace platform::office {

// Word documents (.docx) as templates, filled in memory.
//
// The main document part and its header and footer parts (word/document.xml, word/header*.xml,
// word/footer*.xml) are rewritten; every other entry of the package is copied unchanged, in its
// order, with its stored data. Placeholders are found in the text of each paragraph across its
// runs, so a placeholder that Word split into several runs is found; tabs and line breaks of the
// paragraph end a placeholder. The value takes the place of the placeholder's first character,
// in that character's run and so with its formatting; the rest of the placeholder is removed from
// its runs. Text of nested paragraphs (text boxes) belongs to those paragraphs.
//
// Values are written as XML text: escaped by the XML writer, a line break (CR LF, LF or CR) as
// <w:br/>, a tab as <w:tab/>, and characters that XML 1.0 cannot hold left out, so the package
// stays valid whatever the value.
//
// The parts are read with QXmlStreamReader (no document type declarations, no external entities).
// A package that is not a zip, has no word/document.xml, has a part that is not well-formed
// XML or is beyond the limits of ZipPackage.h raises TemplateError.
QByteArray fillDocx(const QByteArray& package, const PlaceholderLookup& lookup);

// One part of WordprocessingML filled as above (exposed for tests).
QByteArray fillWordXml(const QByteArray& xml, const PlaceholderLookup& lookup);

// The text of a part: paragraphs separated by "\n", <w:tab/> as "\t", <w:br/> as "\n".
QString wordXmlText(const QByteArray& xml);

}  // namespace platform::office
