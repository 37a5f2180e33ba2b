#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>
#include <vector>

#include "Cp1250.h"

namespace platform::settings {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

struct Line {
    QString text;      // without its line ending
    QString eol;       // "\r\n", "\n", "\r" or "" for a last line without one
    QByteArray raw{};  // the line as it was read, ending included; empty for a new line
    bool changed = true;
};

struct Document {
    std::vector<Line> lines;
    bool bom = false;
};

// Each line on its own: UTF-8 when it is valid UTF-8, otherwise Windows-1250. One line written
// by an older program must not turn the rest of the file into other letters.
QString decodeLine(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return fromCp1250(bytes);
    return text;
}

Document parse(QByteArray bytes) {
    Document doc;
    doc.bom = bytes.startsWith(kBom);
    if (doc.bom) bytes.remove(0, kBom.size());
    // CR LF, LF and a lone CR each end a line (neither byte occurs inside a UTF-8 or
    // Windows-1250 letter).
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        qsizetype next = end;
        Line line;
        if (end < n) {
            if (bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') {
                line.eol = QStringLiteral("\r\n");
                next = end + 2;
            } else {
                line.eol = QLatin1Char(bytes[end]);
                next = end + 1;
            }
        }
        line.raw = bytes.mid(start, next - start);
        line.changed = false;
        line.text = decodeLine(bytes.mid(start, end - start));
        doc.lines.push_back(std::move(line));
        start = next;
    }
    return doc;
}

// The section name when the line is a section header.
std::optional<QString> sectionOf(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

struct Entry {
    QString key;
    QString value;
};

// The key and raw value of a "key=value" line; comments and other lines have none.
std::optional<Entry> entryOf(const QString& line) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0) return std::nullopt;
    return Entry{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first header of the section, or -1.
qsizetype findSection(const Document& doc, const QString& section) {
    for (qsizetype i = 0; i < qsizetype(doc.lines.size()); ++i) {
        const auto name = sectionOf(doc.lines[i].text);
        if (name && sameName(*name, section)) return i;
    }
    return -1;
}

// One past the last line of the section whose header is at index header.
qsizetype sectionEnd(const Document& doc, qsizetype header) {
    qsizetype i = header + 1;
    while (i < qsizetype(doc.lines.size()) && !sectionOf(doc.lines[i].text)) ++i;
    return i;
}

QString unquote(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace

QString readIni(const QString& section, const QString& key, const QString& file) {
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty()) return QString();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const Document doc = parse(f.readAll());
    const qsizetype header = findSection(doc, section.trimmed());
    if (header < 0) return QString();
    const qsizetype end = sectionEnd(doc, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto entry = entryOf(doc.lines[i].text);
        if (entry && sameName(entry->key, key.trimmed())) {
            return unquote(entry->value);
        }
    }
    return QString();
}

bool writeIni(const QString& section, const QString& key, const QString& value,
              const QString& file) {
    const QString sec = section.trimmed();
    const QString k = key.trimmed();
    const auto breaksLine = [](const QString& s) {
        return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    };
    // Names that would not read back as the same section and key are refused.
    if (sec.isEmpty() || k.isEmpty() || breaksLine(sec) || breaksLine(k) ||
        sec.contains(QLatin1Char(']')) || k.contains(QLatin1Char('=')) ||
        k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
        return false;
    // A line break in the value would start a new line of the file (and could forge a key).
    QString v = value;
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Blanks around a value, or one pair of quotes enclosing it, would not read back: such a
    // value goes between quotes, which a reader removes again (as Windows' own reader does).
    // Any other value is written as it is, as before.
    if (unquote(v.trimmed()) != v) v = QLatin1Char('"') + v + QLatin1Char('"');

    const QString dir = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(dir)) return false;
    // One writer at a time: another process's read-change-write in between would lose its key
    // or ours. The file itself is replaced whole (QSaveFile), so readers never see half of it.
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(10000)) return false;

    QByteArray original;
    QFile in(file);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly)) return false;  // never replace a file we could not read
        original = in.readAll();
        in.close();
    }
    Document doc = parse(original);

    // New lines end as most of the file's lines do (the first such ending on a tie).
    QString eol = QStringLiteral("\n");
    int najviac = 0;
    for (const Line& line : doc.lines) {
        if (line.eol.isEmpty()) continue;
        int pocet = 0;
        for (const Line& ina : doc.lines) pocet += ina.eol == line.eol ? 1 : 0;
        if (pocet > najviac) {
            najviac = pocet;
            eol = line.eol;
        }
    }
    const auto terminateLast = [&](qsizetype index) {
        if (index >= 0 && index < qsizetype(doc.lines.size()) && doc.lines[index].eol.isEmpty()) {
            Line& line = doc.lines[index];
            line.eol = eol;
            if (!line.changed) line.raw += eol.toLatin1();
        }
    };

    const qsizetype header = findSection(doc, sec);
    if (header < 0) {
        terminateLast(qsizetype(doc.lines.size()) - 1);
        doc.lines.push_back({QLatin1Char('[') + sec + QLatin1Char(']'), eol, {}, true});
        doc.lines.push_back({k + QLatin1Char('=') + v, eol, {}, true});
    } else {
        const qsizetype end = sectionEnd(doc, header);
        bool replaced = false;
        for (qsizetype i = header + 1; i < end && !replaced; ++i) {
            const auto entry = entryOf(doc.lines[i].text);
            if (entry && sameName(entry->key, k)) {
                const QString text = entry->key + QLatin1Char('=') + v;
                if (text != doc.lines[i].text) {
                    doc.lines[i].text = text;
                    doc.lines[i].changed = true;
                }
                replaced = true;
            }
        }
        if (!replaced) {
            qsizetype at = end;
            while (at > header + 1 && doc.lines[at - 1].text.trimmed().isEmpty()) --at;
            terminateLast(at - 1);
            doc.lines.insert(doc.lines.begin() + at, Line{k + QLatin1Char('=') + v, eol, {}, true});
        }
    }

    QByteArray out;
    if (doc.bom) out += kBom;
    // A line that was not changed goes back byte for byte, whatever its encoding.
    for (const Line& line : doc.lines)
        out += line.changed ? (line.text + line.eol).toUtf8() : line.raw;
    if (out == original && in.exists()) return true;

    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly)) return false;
    if (save.write(out) != out.size()) {
        save.cancelWriting();
        return false;
    }
    return save.commit();
}

}  // namespace platform::settings
