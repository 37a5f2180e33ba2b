#include "SharedTexts.h"

#include <cstring>

namespace platform::db {

namespace {

inline bool continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Well-formed UTF-8 into UTF-16 at out; the end of what was written, or nullptr for anything
// else (an invalid or cut sequence, a leading byte order mark), which QString::fromUtf8 then
// reads in its own way.
char16_t* decodeWellFormed(const unsigned char* s, qsizetype n, char16_t* out) {
    if (n >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF) return nullptr;
    qsizetype i = 0;
    while (i < n) {
        // ASCII: eight bytes at a time, then byte by byte up to the next other character.
        quint64 word;
        while (i + 8 <= n && (std::memcpy(&word, s + i, 8), (word & 0x8080808080808080ULL) == 0)) {
            for (int k = 0; k < 8; ++k) out[k] = s[i + k];
            out += 8;
            i += 8;
        }
        while (i < n && s[i] < 0x80) *out++ = s[i++];
        if (i == n) break;
        const unsigned char c = s[i];
        if (c >= 0xC2 && c <= 0xDF) {
            if (i + 1 >= n || !continuation(s[i + 1])) return nullptr;
            *out++ = char16_t(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            if (i + 2 >= n || !continuation(s[i + 1]) || !continuation(s[i + 2])) return nullptr;
            const char32_t cp =
                (char32_t(c & 0x0F) << 12) | (char32_t(s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))
                return nullptr;  // overlong, surrogate
            *out++ = char16_t(cp);
            i += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            if (i + 3 >= n || !continuation(s[i + 1]) || !continuation(s[i + 2]) ||
                !continuation(s[i + 3]))
                return nullptr;
            const char32_t cp = (char32_t(c & 0x07) << 18) | (char32_t(s[i + 1] & 0x3F) << 12) |
                                (char32_t(s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            if (cp < 0x10000 || cp > 0x10FFFF) return nullptr;
            *out++ = QChar::highSurrogate(cp);
            *out++ = QChar::lowSurrogate(cp);
            i += 4;
        } else {
            return nullptr;
        }
    }
    return out;
}

}  // namespace

void decodeUtf8Shared(const QByteArrayView* texts, qsizetype count, QString* out) {
    // A UTF-8 byte never yields more than one UTF-16 unit; each text ends in its own '\0', as
    // every QString's data does.
    qsizetype units = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (!texts[i].isEmpty()) units += texts[i].size() + 1;
    }
    if (units == 0) {
        for (qsizetype i = 0; i < count; ++i) out[i] = QString::fromUtf8(texts[i]);
        return;
    }
    auto [block, data] = QTypedArrayData<char16_t>::allocate(units);
    Q_CHECK_PTR(block);
    char16_t* next = data;
    int inBlock = 0;
    for (qsizetype i = 0; i < count; ++i) {
        char16_t* end =
            texts[i].isEmpty()
                ? nullptr
                : decodeWellFormed(reinterpret_cast<const unsigned char*>(texts[i].data()),
                                   texts[i].size(), next);
        if (!end) {
            out[i] = QString::fromUtf8(texts[i]);
            continue;
        }
        *end = u'\0';
        out[i] = QString(QString::DataPointer(block, next, end - next));
        next = end + 1;
        ++inBlock;
    }
    // The block came with one reference; each string in it holds one.
    if (inBlock == 0)
        QTypedArrayData<char16_t>::deallocate(block);
    else if (inBlock > 1)
        block->ref_.fetchAndAddRelaxed(inBlock - 1);
}

}  // namespace platform::db
