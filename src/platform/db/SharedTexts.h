#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform::db {

// Decodes UTF-8 texts into QStrings exactly as QString::fromUtf8 does, but row after row into
// shared blocks of memory: each non-empty string holds a reference to its block, which is freed
// with the last of them. A list read from the engine then costs an allocation per few dozen rows
// instead of one per text. The strings are ordinary QStrings: a change to one copies its text
// first.
class SharedTextDecoder {
public:
    SharedTextDecoder() = default;
    ~SharedTextDecoder();
    SharedTextDecoder(const SharedTextDecoder&) = delete;
    SharedTextDecoder& operator=(const SharedTextDecoder&) = delete;

    // The count texts of one row into out[0 .. count - 1].
    void decode(const QByteArrayView* texts, qsizetype count, QString* out);

private:
    // A block with room for at least `units` UTF-16 units in place of the current one.
    void newBlock(qsizetype units);

    QTypedArrayData<char16_t>* block_ = nullptr;  // the decoder holds one reference to it
    char16_t* next_ = nullptr;
    qsizetype room_ = 0;
    int blocks_ = 0;  // made so far
};

}  // namespace platform::db
