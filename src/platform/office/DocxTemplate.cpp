/*
 * Fills placeholders in a Word package and extracts the plain text of a document part. fillDocx
 * passes the main document, headers and footers to fillWordXml and copies the other entries.
 * fillWordXml reads a part into a token list, joins the text of each paragraph so that a
 * placeholder split over several runs is found, turns the matches into edits of single tokens and
 * writes the tokens out again. Edits and text elements are referred to by token index, so the list
 * has to stay unchanged between these steps.
 */
#include "platform/office/DocxTemplate.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>
#include <vector>

#include "platform/office/ZipSupport.h"

namespace platform::office {

namespace {

const QString kWordMain =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

[[noreturn]] void fail(const QString& what) {
    throw TemplateError(TemplateError::Kind::Format, what);
}

// The pattern is anchored and case-sensitive: word/header2.xml and word/footer.xml match,
// word/footnotes.xml does not and is copied as it stands.
bool isFilledPart(const QString& name) {
    static const QRegularExpression parts(
        QStringLiteral("^word/(document|header[0-9]*|footer[0-9]*)\\.xml$"));
    return parts.match(name).hasMatch();
}

// One event of the XML reader, copied into strings of its own because the reader's views do not
// outlast its next step. Fields that a token type does not use keep their defaults.
struct Token {
    QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
    QString qualifiedName;
    QString localName;
    QString namespaceUri;
    QXmlStreamAttributes attributes;
    QXmlStreamNamespaceDeclarations namespaces;
    QString text;  // characters, comment, processing instruction data
    QString target;
    bool cdata = false;
    bool standalone = false;
    int textElement = -1;  // characters: the start token of the enclosing w:t, -1 when none
};

// Compares the namespace and not the prefix, so a part that binds the namespace to a prefix other
// than "w" is recognised too.
bool isWord(const Token& t, const char* local) {
    return t.namespaceUri == kWordMain && t.localName == QLatin1String(local);
}

std::vector<Token> readTokens(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    std::vector<Token> tokens;
    std::vector<int> open;  // start tokens of the open elements
    while (!reader.atEnd()) {
        const auto type = reader.readNext();
        // The partial list is not returned: the same error is checked after the loop and throws.
        if (reader.hasError()) break;
        Token t;
        t.type = type;
        switch (type) {
            case QXmlStreamReader::StartDocument:
                t.text = reader.documentVersion().toString();
                t.standalone = reader.isStandaloneDocument();
                break;
            case QXmlStreamReader::StartElement:
                t.qualifiedName = reader.qualifiedName().toString();
                t.localName = reader.name().toString();
                t.namespaceUri = reader.namespaceUri().toString();
                t.attributes = reader.attributes();
                t.namespaces = reader.namespaceDeclarations();
                // The token is appended after the switch, so the present size is the index it will
                // get.
                open.push_back(static_cast<int>(tokens.size()));
                break;
            case QXmlStreamReader::EndElement:
                t.qualifiedName = reader.qualifiedName().toString();
                t.localName = reader.name().toString();
                t.namespaceUri = reader.namespaceUri().toString();
                if (!open.empty()) open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                t.text = reader.text().toString();
                t.cdata = reader.isCDATA();
                // The innermost open element decides. Indentation between elements and the text of
                // elements other than w:t keep -1 and so take no part in the search or in the
                // extracted text.
                if (!open.empty() && isWord(tokens[static_cast<size_t>(open.back())], "t"))
                    t.textElement = open.back();
                break;
            case QXmlStreamReader::Comment:
                t.text = reader.text().toString();
                break;
            case QXmlStreamReader::ProcessingInstruction:
                t.target = reader.processingInstructionTarget().toString();
                t.text = reader.processingInstructionData().toString();
                break;
            // Predefined entities such as the ampersand arrive as ordinary characters, so they do
            // not end here. fail() does not return, so control does not run on into the default
            // case.
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                fail(QStringLiteral("Document type declarations are not accepted."));
            default:
                break;
        }
        tokens.push_back(std::move(t));
    }
    if (reader.hasError()) fail(QStringLiteral("The document part is not well-formed XML."));
    return tokens;
}

// One character of a paragraph's text: its characters token and offset, or a mark (-1).
struct CharRef {
    int token = -1;
    int offset = -1;
};

// text and refs grow together, so position k of the text is described by refs[k]. mark() keeps
// them in step for a tab, a break or a nested paragraph, which has no characters token to point
// to.
struct Paragraph {
    QString text;
    std::vector<CharRef> refs;
    void mark() {
        text.append(QLatin1Char('\n'));
        refs.push_back({});
    }
};

// Each paragraph's text, as the given visitor sees it at the paragraph's end.
template <typename Visit>
void forEachParagraph(const std::vector<Token>& tokens, Visit visit) {
    // Paragraphs can nest, as in a text box anchored inside a paragraph. The inner one gathers its
    // text separately and is visited first; the outer one gets a mark where it stood and continues
    // afterwards.
    std::vector<Paragraph> stack;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        const Token& t = tokens[static_cast<size_t>(i)];
        if (t.type == QXmlStreamReader::StartElement) {
            if (isWord(t, "p")) {
                if (!stack.empty()) stack.back().mark();
                stack.emplace_back();
            } else if (!stack.empty() && (isWord(t, "tab") || isWord(t, "br") || isWord(t, "cr") ||
                                          isWord(t, "ptab"))) {
                stack.back().mark();
            }
        } else if (t.type == QXmlStreamReader::EndElement && isWord(t, "p")) {
            if (!stack.empty()) {
                visit(stack.back());
                stack.pop_back();
            }
        } else if (t.type == QXmlStreamReader::Characters && t.textElement >= 0 && !stack.empty()) {
            // Joins the runs: "ab" in token 12 and "cd" in token 15 give the text "abcd" with refs
            // (12,0), (12,1), (15,0), (15,1).
            Paragraph& p = stack.back();
            for (int k = 0; k < t.text.size(); ++k) {
                p.text.append(t.text[k]);
                p.refs.push_back({i, k});
            }
        }
    }
}

// A value as the writer will put it: line breaks as "\n", tabs as "\t", nothing XML cannot hold.
QString cleanValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char16_t u = c.unicode();
        if (u == u'\r') {
            // Skips the second half of a CR LF pair, which would otherwise give two breaks.
            // "a\r\nb\rc" becomes "a\nb\nc".
            if (i + 1 < value.size() && value[i + 1] == QLatin1Char('\n')) ++i;
            out.append(QLatin1Char('\n'));
        } else if (u == u'\n' || u == u'\t') {
            out.append(c);
        } else if (u < 0x20 || u == 0xFFFE || u == 0xFFFF) {
            // not allowed in XML 1.0
        } else if (c.isHighSurrogate()) {
            // A surrogate pair is kept whole. Half a pair is dropped, since it is not a character
            // and cannot be encoded in the output.
            if (i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                out.append(c).append(value[i + 1]);
                ++i;
            }
        } else if (!c.isLowSurrogate()) {
            out.append(c);
        }
    }
    return out;
}

// A change of one characters token: [from, to) removed, value (if any) inserted at from.
struct Edit {
    int from = 0;
    int to = 0;
    bool insert = false;
    QString value;
};

// Keeps the colon, so the result can be joined straight to a local name: "w:t" gives "w:", and "t"
// gives an empty prefix.
QString prefixOf(const QString& qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : qualifiedName.left(colon + 1);
}

// Names are written with their prefixes and namespace declarations as plain attributes, so the
// output keeps the prefixes of the source. This matters where attribute values refer to prefixes
// by name.
void writeStart(QXmlStreamWriter& w, const Token& t, bool preserveSpace) {
    w.writeStartElement(t.qualifiedName);
    for (const auto& ns : t.namespaces) {
        const QString prefix = ns.prefix().toString();
        w.writeAttribute(
            prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
            ns.namespaceUri().toString());
    }
    bool hasSpace = false;
    for (const auto& a : t.attributes) {
        const QString name = a.qualifiedName().toString();
        // An existing xml:space is replaced in its place; adding a second one would repeat the
        // attribute and make the XML malformed.
        if (name == QStringLiteral("xml:space") && preserveSpace) {
            hasSpace = true;
            w.writeAttribute(name, QStringLiteral("preserve"));
        } else {
            w.writeAttribute(name, a.value().toString());
        }
    }
    if (preserveSpace && !hasSpace)
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

// The value inside the run of a w:t: breaks and tabs close the text element, write their own
// element and open a new text element.
void writeValue(QXmlStreamWriter& w, const QString& value, const QString& textName) {
    // The new elements take the prefix of the text element itself, so they fall in the same
    // namespace whatever prefix the part uses.
    const QString prefix = prefixOf(textName);
    QString pending;
    for (const QChar c : value) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
            if (!pending.isEmpty()) w.writeCharacters(pending);
            pending.clear();
            // For "a\nb" the writer puts a, the end of w:t, a w:br, a new w:t and b. One text
            // element is open on return just as on entry, so the end token still to come closes
            // the new one.
            w.writeEndElement();
            w.writeEmptyElement(
                prefix + (c == QLatin1Char('\n') ? QStringLiteral("br") : QStringLiteral("tab")));
            w.writeStartElement(textName);
            w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        } else {
            pending.append(c);
        }
    }
    if (!pending.isEmpty()) w.writeCharacters(pending);
}

}  // namespace

// The result is the input itself, byte for byte, when no placeholder is found. A malformed part
// throws before anything is written.
QByteArray fillWordXml(const QByteArray& xml, const PlaceholderLookup& lookup) {
    const std::vector<Token> tokens = readTokens(xml);

    // The writing loop below goes through a token's edits from left to right, so the matches of a
    // paragraph have to come in text order and must not overlap.
    std::map<int, std::vector<Edit>> edits;  // by characters token
    forEachParagraph(tokens, [&](const Paragraph& p) {
        for (const PlaceholderMatch& m : findPlaceholders(p.text, lookup)) {
            bool first = true;
            for (qsizetype k = m.begin; k < m.end; ++k) {
                const CharRef& r = p.refs[static_cast<size_t>(k)];
                // A mark inside a match has no character to remove, so its tab or break element
                // stays in the document.
                if (r.token < 0) continue;
                auto& list = edits[r.token];
                // The first real character carries the whole value, which therefore takes the
                // formatting of the run where the placeholder starts. A match over offsets 3-4 of
                // token 12 and 0-1 of token 15 gives the edit [3, 5) with the value in 12 and the
                // plain removal [0, 2) in 15.
                if (first) {
                    list.push_back({r.offset, r.offset + 1, true, cleanValue(m.value)});
                    first = false;
                } else if (!list.empty() && list.back().to == r.offset) {
                    list.back().to = r.offset + 1;
                } else {
                    list.push_back({r.offset, r.offset + 1, false, QString()});
                }
            }
        }
    });
    if (edits.empty()) return xml;

    // A value, or the text left around it, may begin or end with blanks, which Word drops unless
    // xml:space is "preserve". The flag goes on the start token of the w:t; textElement is not -1
    // here, as refs come from text inside a w:t.
    std::vector<bool> preserve(tokens.size(), false);
    for (const auto& [token, list] : edits)
        preserve[static_cast<size_t>(tokens[static_cast<size_t>(token)].textElement)] = true;

    QByteArray out;
    QXmlStreamWriter w(&out);
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        const Token& t = tokens[static_cast<size_t>(i)];
        switch (t.type) {
            case QXmlStreamReader::StartDocument:
                // Word writes standalone="yes"; a part that said nothing stays without it.
                if (t.standalone)
                    w.writeStartDocument(t.text.isEmpty() ? QStringLiteral("1.0") : t.text, true);
                else
                    w.writeStartDocument(t.text.isEmpty() ? QStringLiteral("1.0") : t.text);
                break;
            case QXmlStreamReader::EndDocument:
                w.writeEndDocument();
                break;
            case QXmlStreamReader::StartElement:
                writeStart(w, t, preserve[static_cast<size_t>(i)]);
                break;
            case QXmlStreamReader::EndElement:
                w.writeEndElement();
                break;
            case QXmlStreamReader::Characters: {
                const auto it = edits.find(i);
                // Untouched text keeps its CDATA form. An edited token is written as escaped
                // characters, because breaks in the value need elements in the middle of it.
                if (it == edits.end()) {
                    if (t.cdata)
                        w.writeCDATA(t.text);
                    else
                        w.writeCharacters(t.text);
                    break;
                }
                const QString textName = tokens[static_cast<size_t>(t.textElement)].qualifiedName;
                int pos = 0;
                // pos is the end of what has been dealt with. For "xxABCyy" with the edit [2, 5)
                // and value "Z" this writes "xx", then "Z", moves pos to 5 and leaves "yy" for
                // after the loop.
                for (const Edit& e : it->second) {
                    if (e.from > pos) w.writeCharacters(t.text.mid(pos, e.from - pos));
                    if (e.insert) writeValue(w, e.value, textName);
                    pos = e.to;
                }
                if (pos < t.text.size()) w.writeCharacters(t.text.mid(pos));
                break;
            }
            case QXmlStreamReader::Comment:
                w.writeComment(t.text);
                break;
            case QXmlStreamReader::ProcessingInstruction:
                w.writeProcessingInstruction(t.target, t.text);
                break;
            default:
                break;
        }
    }
    return out;
}

// Gives one flat string, unlike the paragraph-wise search: tabs stay tabs, and w:br and the start
// of a paragraph become line breaks.
QString wordXmlText(const QByteArray& xml) {
    const std::vector<Token> tokens = readTokens(xml);
    QString text;
    bool inParagraph = false;
    for (const Token& t : tokens) {
        if (t.type == QXmlStreamReader::StartElement) {
            if (isWord(t, "p")) {
                // The first paragraph adds no line break. inParagraph stays true from then on, so
                // an empty first paragraph still counts: followed by "a" it gives "\na".
                if (inParagraph || !text.isEmpty()) text.append(QLatin1Char('\n'));
                inParagraph = true;
            } else if (isWord(t, "tab")) {
                text.append(QLatin1Char('\t'));
            } else if (isWord(t, "br")) {
                text.append(QLatin1Char('\n'));
            }
        } else if (t.type == QXmlStreamReader::Characters && t.textElement >= 0) {
            text.append(t.text);
        }
    }
    return text;
}

// Entries keep their order and names. An error in any filled part throws out of the loop, so the
// caller gets a complete package or none.
QByteArray fillDocx(const QByteArray& package, const PlaceholderLookup& lookup) {
    ZipReader reader(package);
    if (reader.locate(QStringLiteral("word/document.xml")) < 0)
        fail(QStringLiteral("The package has no main document part."));
    ZipWriter writer;
    for (zip_int64_t i = 0; i < reader.count(); ++i) {
        const QString name = reader.name(i);
        if (isFilledPart(name))
            writer.add(name, fillWordXml(reader.read(i), lookup));
        else
            writer.copy(name, reader, i);
    }
    return writer.finish();
}

}  // namespace platform::office
