/*
 * Wraps libzip handles so that archives are read from and built in memory, with libzip's failures
 * turned into TemplateError. A reader opens the archive and checks its entry count once, then
 * serves names and data by index. A writer only collects sources in add() and copy(); libzip reads
 * them when finish() closes the archive, so whatever they point to must live until then.
 */
#include "platform/office/ZipSupport.h"

#include "platform/office/Placeholders.h"
#include "platform/office/ZipPackage.h"

namespace platform::office {

namespace {

[[noreturn]] void fail(const QString& what) {
    throw TemplateError(TemplateError::Kind::Format, what);
}

}  // namespace

ZipReader::ZipReader(const QByteArray& package) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes; it reads them in place, which is why the caller
    // must keep them alive.
    zip_source_t* source = zip_source_buffer_create(
        package.constData(), static_cast<zip_uint64_t>(package.size()), 0, &error);
    if (source) archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!archive_) {
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive, which then frees it.
        if (source) zip_source_free(source);
        fail(QStringLiteral("Not a zip package."));
    }
    count_ = zip_get_num_entries(archive_, 0);
    if (count_ < 0 || count_ > kMaxZipEntries) {
        // A constructor that throws gets no destructor call, so the archive is released by hand
        // before the throw.
        zip_discard(archive_);
        archive_ = nullptr;
        throw TemplateError(TemplateError::Kind::TooLarge,
                            QStringLiteral("The package has too many entries."));
    }
}

ZipReader::~ZipReader() {
    if (archive_) zip_discard(archive_);
}

QString ZipReader::name(zip_int64_t index) const {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    if (!name) fail(QStringLiteral("Broken zip entry."));
    return QString::fromUtf8(name);
}

zip_int64_t ZipReader::locate(const QString& name) const {
    return zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
}

QByteArray ZipReader::read(zip_int64_t index) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE))
        fail(QStringLiteral("Broken zip entry."));
    // The declared size is checked before anything is unpacked or allocated; an entry of exactly
    // kMaxTemplateBytes still passes.
    if (st.size > static_cast<zip_uint64_t>(kMaxTemplateBytes))
        throw TemplateError(TemplateError::Kind::TooLarge,
                            QStringLiteral("A package entry is too large."));
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file) fail(QStringLiteral("Broken zip entry."));
    QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    zip_int64_t got = 0;
    // zip_fread may return less than asked for, so reading goes on until the declared size is
    // reached. An early end or an error leaves got short, and the entry is refused after the file
    // is closed.
    while (got < data.size()) {
        const zip_int64_t r =
            zip_fread(file, data.data() + got, static_cast<zip_uint64_t>(data.size() - got));
        if (r <= 0) break;
        got += r;
    }
    zip_fclose(file);
    if (got != data.size()) fail(QStringLiteral("Broken zip entry."));
    return data;
}

ZipWriter::ZipWriter() {
    zip_error_t error;
    zip_error_init(&error);
    buffer_ = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer_) {
        // The archive takes over one reference to the buffer and drops it on closing. This second
        // one keeps the written bytes readable in finish().
        zip_source_keep(buffer_);
        archive_ = zip_open_from_source(buffer_, ZIP_TRUNCATE, &error);
    }
    zip_error_fini(&error);
    if (!archive_) {
        if (buffer_) zip_source_free(buffer_);
        buffer_ = nullptr;
        fail(QStringLiteral("Cannot create a zip package."));
    }
}

ZipWriter::~ZipWriter() {
    if (archive_) zip_discard(archive_);
    if (buffer_) zip_source_free(buffer_);
}

void ZipWriter::addSource(const QString& name, zip_source_t* source) {
    if (!source) fail(QStringLiteral("Cannot add a zip entry."));
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t added =
        name.endsWith(QLatin1Char('/'))
            ? zip_dir_add(archive_, utf8.constData(), ZIP_FL_ENC_UTF_8)
            : zip_file_add(archive_, utf8.constData(), source, ZIP_FL_ENC_UTF_8);
    // Only a successful zip_file_add takes the source over. A name ending in "/" makes a directory
    // entry, which uses no source, so it is freed here in that case as well as on failure.
    if (name.endsWith(QLatin1Char('/')) || added < 0) zip_source_free(source);
    if (added < 0) fail(QStringLiteral("Cannot add a zip entry."));
}

void ZipWriter::add(const QString& name, QByteArray data) {
    // libzip gets only a pointer to the data, so the writer owns the array until finish(). A deque
    // does not move its elements as it grows, so the reference below stays good.
    keep_.push_back(std::move(data));
    const QByteArray& kept = keep_.back();
    addSource(name, zip_source_buffer(archive_, kept.constData(),
                                      static_cast<zip_uint64_t>(kept.size()), 0));
}

void ZipWriter::copy(const QString& name, const ZipReader& from, zip_int64_t index) {
    // Start 0 and length -1 hand over the stored data as it is, without recompressing.
    addSource(name,
              zip_source_zip(archive_, from.handle(), static_cast<zip_uint64_t>(index), 0, 0, -1));
}

QByteArray ZipWriter::finish() {
    if (zip_close(archive_) != 0) fail(QStringLiteral("Cannot write the zip package."));
    // A successful zip_close has freed the archive; without this the destructor would discard it
    // again. After a failed close the pointer stays set and the destructor releases it.
    archive_ = nullptr;
    QByteArray out;
    if (zip_source_open(buffer_) != 0) fail(QStringLiteral("Cannot read the zip package."));
    zip_source_seek(buffer_, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer_);
    zip_source_seek(buffer_, 0, SEEK_SET);
    if (size > 0) {
        out.resize(static_cast<qsizetype>(size));
        zip_int64_t got = 0;
        while (got < size) {
            const zip_int64_t r =
                zip_source_read(buffer_, out.data() + got, static_cast<zip_uint64_t>(size - got));
            if (r <= 0) break;
            got += r;
        }
        out.resize(static_cast<qsizetype>(got));
    }
    zip_source_close(buffer_);
    return out;
}

}  // namespace platform::office
