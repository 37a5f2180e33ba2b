#include "SharedTexts.h"

#include <QtEndian>
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::db {

namespace {

// Units a block holds at least: the first of a result the texts of a few rows (a result of one
// row, kept long, holds no more than it needs), the others those of a few dozen rows of a list.
constexpr qsizetype kFirstBlockUnits = 512;
constexpr qsizetype kBlockUnits = 4096;
// ASCII is written eight units at a time, up to seven of them past a text's end: room for them
// after the last text of a block. The texts that follow overwrite them.
constexpr qsizetype kSpill = 8;
constexpr quint64 kHighBits = 0x8080808080808080ULL;

inline bool continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The eight bytes of w (the first in the lowest) as eight UTF-16 units at out; only those that
// are ASCII are meant to be kept.
inline void widen8(quint64 w, char16_t* out) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(w));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
#else
    for (int k = 0; k < 8; ++k) out[k] = char16_t((w >> (8 * k)) & 0xFF);
#endif
}

// Well-formed UTF-8 into UTF-16 at out, which has room for n + kSpill units; the end of what
// was written, or nullptr for anything else (an invalid or cut sequence, a leading byte order
// mark), which QString::fromUtf8 then reads in its own way. Never reads outside s[0 .. n - 1].
char16_t* decodeWellFormed(const unsigned char* s, qsizetype n, char16_t* out) {
    if (n >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF) return nullptr;
    qsizetype i = 0;
    while (i < n) {
        // Eight bytes: all ASCII are taken at once, else the ASCII before the first other one.
        const qsizetype left = n - i;
        quint64 w;
        if (left >= 8) {
            w = qFromLittleEndian<quint64>(s + i);
        } else if (n >= 8) {
            // The last bytes, read with those before them and shifted down.
            w = qFromLittleEndian<quint64>(s + n - 8) >> (8 * (8 - left));
        } else {
            w = 0;
            for (qsizetype k = 0; k < left; ++k) w |= quint64(s[i + k]) << (8 * k);
        }
        const quint64 high = w & kHighBits;
        widen8(w, out);
        if (high == 0) {
            const qsizetype taken = std::min<qsizetype>(left, 8);
            out += taken;
            i += taken;
            continue;
        }
        const qsizetype ascii = qCountTrailingZeroBits(high) >> 3;
        out += ascii;
        i += ascii;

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

void release(QTypedArrayData<char16_t>* block) {
    if (block && !block->deref()) QTypedArrayData<char16_t>::deallocate(block);
}

}  // namespace

SharedTextDecoder::~SharedTextDecoder() {
    release(block_);
}

void SharedTextDecoder::newBlock(qsizetype units) {
    release(block_);
    block_ = nullptr;
    const qsizetype size = std::max(units, blocks_++ == 0 ? kFirstBlockUnits : kBlockUnits);
    auto [block, data] = QTypedArrayData<char16_t>::allocate(size);
    Q_CHECK_PTR(block);
    block_ = block;
    next_ = data;
    room_ = size;
}

void SharedTextDecoder::decode(const QByteArrayView* texts, qsizetype count, QString* out) {
    // A UTF-8 byte never yields more than one UTF-16 unit; each text ends in its own '\0', as
    // every QString's data does.
    qsizetype units = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (!texts[i].isEmpty()) units += texts[i].size() + 1;
    }
    if (units > 0 && units + kSpill > room_) newBlock(units + kSpill);

    // The well-formed texts into the block; their references are counted before anything that
    // could fail, the others then decoded as QString::fromUtf8 decodes them.
    int inBlock = 0;
    bool others = false;
    for (qsizetype i = 0; i < count; ++i) {
        char16_t* end =
            texts[i].isEmpty()
                ? nullptr
                : decodeWellFormed(reinterpret_cast<const unsigned char*>(texts[i].data()),
                                   texts[i].size(), next_);
        if (!end) {
            out[i] = QString();
            others = true;
            continue;
        }
        *end = u'\0';
        out[i] = QString(QString::DataPointer(block_, next_, end - next_));
        room_ -= end + 1 - next_;
        next_ = end + 1;
        ++inBlock;
    }
    if (inBlock > 0) block_->ref_.fetchAndAddRelaxed(inBlock);
    if (!others) return;
    for (qsizetype i = 0; i < count; ++i) {
        if (out[i].isNull()) out[i] = QString::fromUtf8(texts[i]);
    }
}

}  // namespace platform::db
