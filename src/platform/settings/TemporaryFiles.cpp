#include "TemporaryFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "AppPaths.h"

namespace platform::settings {

namespace {

QString journalFile() {
    return AppPaths::dataDir() + QStringLiteral("/docasne-subory.txt");
}

struct FileId {
    quint64 device = 0;
    quint64 inode = 0;
};

struct Entry {
    qint64 pid = 0;
    QByteArray start;  // "<boot id>:<start in clock ticks>"; "" when it could not be read
    FileId file;
    QString path;
};

// A process's start, which together with its id names it for good: the id alone is given to
// another process once this one has ended, and the clock ticks start again at each boot.
QByteArray processStart(qint64 pid) {
    static const QByteArray boot = [] {
        QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }();
    if (boot.isEmpty()) return QByteArray();
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    const QByteArray stat = f.readAll();
    // The name in parentheses may hold blanks and parentheses; the fields after the last ")"
    // start with the third, and the start time is the 22nd.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) return QByteArray();
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 20) return QByteArray();
    return boot + ':' + fields.at(19);
}

const QByteArray& ownStart() {
    static const QByteArray start = processStart(QCoreApplication::applicationPid());
    return start;
}

bool running(const Entry& e) {
    if (e.pid == QCoreApplication::applicationPid() && e.start == ownStart()) return true;
    // Without /proc no start is known: the id alone has to do.
    if (e.start.isEmpty())
        return ownStart().isEmpty() && (::kill(pid_t(e.pid), 0) == 0 || errno != ESRCH);
    return processStart(e.pid) == e.start;
}

// A path may hold any byte but "/" and NUL: the line's separators in it are escaped.
QByteArray encodedPath(const QString& path) {
    QByteArray out;
    for (const char c : path.toUtf8()) {
        if (c == '%' || c == '\t' || c == '\n' || c == '\r')
            out += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

QList<Entry> readJournal() {
    QList<Entry> entries;
    QFile file(journalFile());
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != 5) continue;  // not a line of this form (an older program's): dropped
        Entry e;
        bool ok[3] = {false, false, false};
        e.pid = f.at(0).toLongLong(&ok[0]);
        e.start = f.at(1);
        e.file.device = f.at(2).toULongLong(&ok[1]);
        e.file.inode = f.at(3).toULongLong(&ok[2]);
        e.path = QString::fromUtf8(QByteArray::fromPercentEncoding(f.at(4)));
        if (ok[0] && ok[1] && ok[2] && e.pid > 0 && !e.path.isEmpty()) entries.append(e);
    }
    return entries;
}

void writeJournal(const QList<Entry>& entries) {
    if (entries.isEmpty()) {
        QFile::remove(journalFile());
        return;
    }
    QDir().mkpath(AppPaths::dataDir());
    QSaveFile file(journalFile());
    if (!file.open(QIODevice::WriteOnly)) return;
    for (const Entry& e : entries)
        file.write(QByteArray::number(e.pid) + '\t' + e.start + '\t' +
                   QByteArray::number(e.file.device) + '\t' + QByteArray::number(e.file.inode) +
                   '\t' + encodedPath(e.path) + '\n');
    file.commit();
}

// The files this process made and has not yet renamed or removed, with their identity.
QMutex& ownLock() {
    static QMutex mutex;
    return mutex;
}
QHash<QString, FileId>& ownFiles() {
    static QHash<QString, FileId> files;
    return files;
}

// The journal is changed under a lock, so that two programs of one user never lose a line (and
// under a mutex, for two threads of this one).
template <typename F>
void changeJournal(F&& change) {
    QMutexLocker locker(&ownLock());
    QDir().mkpath(AppPaths::dataDir());
    QLockFile lock(journalFile() + QStringLiteral(".lock"));
    lock.lock();
    QList<Entry> entries = readJournal();
    change(entries);
    writeJournal(entries);
}

// The names QTemporaryFile gives for ".<name>.XXXXXX".
bool temporaryName(const QString& path) {
    static const QRegularExpression name(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
    return name.match(QFileInfo(path).fileName()).hasMatch();
}

// The path still names a regular file of this user (never a link) with this identity.
bool sameFile(const QString& path, const FileId* id) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    return !id || (quint64(st.st_dev) == id->device && quint64(st.st_ino) == id->inode);
}

// The file (known to be ours) and the journal files the engine keeps beside a database in it.
bool removeFiles(const QString& path, const FileId& id) {
    if (!temporaryName(path) || !sameFile(path, &id)) return false;
    QFile::remove(path);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString beside = path + QLatin1String(suffix);
        if (sameFile(beside, nullptr)) QFile::remove(beside);
    }
    return true;
}

void unlist(const QString& path) {
    changeJournal([&](QList<Entry>& entries) {
        entries.removeIf([&](const Entry& e) {
            return e.path == path && e.pid == QCoreApplication::applicationPid() &&
                   e.start == ownStart();
        });
    });
}

bool renameKeeping(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    // A file system that cannot refuse in the rename itself: a second link fails on an
    // existing name just as well.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST) return false;
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.constData(), to.constData()) == 0;
}

}  // namespace

QString createTemporaryBeside(const QString& target, QString* errorString) {
    removeLeftTemporaries();
    const QFileInfo info(target);
    QTemporaryFile file(info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() +
                                                    QStringLiteral(".XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open()) {
        if (errorString) *errorString = file.errorString();
        return QString();
    }
    // The identity of the very file made, whatever happens to its name later.
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0) {
        if (errorString) *errorString = QString::fromLocal8Bit(std::strerror(errno));
        file.remove();
        return QString();
    }
    const QString path = file.fileName();
    file.close();
    const Entry entry{QCoreApplication::applicationPid(), ownStart(),
                      FileId{quint64(st.st_dev), quint64(st.st_ino)}, path};
    changeJournal([&](QList<Entry>& entries) {
        ownFiles().insert(path, entry.file);
        entries.append(entry);
    });
    return path;
}

bool renameTemporary(const QString& path, const QString& target, ExistingTarget existing,
                     QString* errorString) {
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(target);
    const bool renamed = existing == ExistingTarget::Replace
                             ? std::rename(from.constData(), to.constData()) == 0
                             : renameKeeping(from, to);
    if (!renamed) {
        if (errorString) *errorString = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    {
        QMutexLocker locker(&ownLock());
        ownFiles().remove(path);
    }
    unlist(path);
    return true;
}

void removeTemporary(const QString& path) {
    std::optional<FileId> id;
    {
        QMutexLocker locker(&ownLock());
        const auto it = ownFiles().constFind(path);
        if (it == ownFiles().constEnd()) return;
        id = *it;
        ownFiles().erase(it);
    }
    removeFiles(path, *id);
    unlist(path);
}

int removeLeftTemporaries() {
    if (!QFileInfo::exists(journalFile())) return 0;
    int removed = 0;
    changeJournal([&](QList<Entry>& entries) {
        entries.removeIf([&](const Entry& e) {
            if (running(e)) return false;
            if (removeFiles(e.path, e.file)) ++removed;
            return true;
        });
    });
    return removed;
}

}  // namespace platform::settings
