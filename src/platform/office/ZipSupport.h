#pragma once

// libzip wrapped for packages in memory; private to the office layer.
#include <zip.h>

#include <QByteArray>
#include <QString>
#include <deque>

namespace platform::office {

// An archive opened read-only on bytes that the caller keeps alive.
class ZipReader {
public:
    explicit ZipReader(const QByteArray& package);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    zip_int64_t count() const { return count_; }
    QString name(zip_int64_t index) const;
    zip_int64_t locate(const QString& name) const;
    // The entry's uncompressed data; TemplateError beyond kMaxTemplateBytes.
    QByteArray read(zip_int64_t index) const;
    zip_t* handle() const { return archive_; }

private:
    zip_t* archive_ = nullptr;
    zip_int64_t count_ = 0;
};

// A new archive built in memory.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void add(const QString& name, QByteArray data);
    // The entry `index` of `from` with its stored (compressed) data; `from` must stay open
    // until finish().
    void copy(const QString& name, const ZipReader& from, zip_int64_t index);
    QByteArray finish();

private:
    void addSource(const QString& name, zip_source_t* source);

    zip_source_t* buffer_ = nullptr;
    zip_t* archive_ = nullptr;
    std::deque<QByteArray> keep_;  // data of added entries, read by libzip at finish()
};

}  // namespace platform::office
