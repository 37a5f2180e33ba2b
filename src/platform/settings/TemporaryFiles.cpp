#include "TemporaryFiles.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>

#include "AppPaths.h"

namespace platform::settings {

namespace {

QString journalFile() {
    return AppPaths::dataDir() + QStringLiteral("/docasne-subory.txt");
}

// One line per file: the process id, a tab, the path.
struct Entry {
    qint64 pid = 0;
    QString path;
};

QList<Entry> readJournal() {
    QList<Entry> entries;
    QFile file(journalFile());
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0) continue;
        entries.append({line.left(tab).toLongLong(), QString::fromUtf8(line.mid(tab + 1))});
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
        file.write(QByteArray::number(e.pid) + '\t' + e.path.toUtf8() + '\n');
    file.commit();
}

// The journal is changed under a lock, so that two programs of one user never lose a line.
template <typename F>
void changeJournal(F&& change) {
    QDir().mkpath(AppPaths::dataDir());
    QLockFile lock(journalFile() + QStringLiteral(".lock"));
    lock.lock();
    QList<Entry> entries = readJournal();
    change(entries);
    writeJournal(entries);
}

bool running(qint64 pid) {
    return pid == QCoreApplication::applicationPid() || ::kill(static_cast<pid_t>(pid), 0) == 0 ||
           errno != ESRCH;
}

void removeFiles(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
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
    const QString path = file.fileName();
    file.close();
    listTemporary(path);
    return path;
}

void listTemporary(const QString& path) {
    const qint64 pid = QCoreApplication::applicationPid();
    changeJournal([&](QList<Entry>& entries) { entries.append({pid, path}); });
}

void unlistTemporary(const QString& path) {
    changeJournal([&](QList<Entry>& entries) {
        entries.removeIf([&](const Entry& e) { return e.path == path; });
    });
}

void removeTemporary(const QString& path) {
    removeFiles(path);
    unlistTemporary(path);
}

int removeLeftTemporaries() {
    if (!QFileInfo::exists(journalFile())) return 0;
    int removed = 0;
    changeJournal([&](QList<Entry>& entries) {
        entries.removeIf([&](const Entry& e) {
            if (running(e.pid)) return false;
            if (QFileInfo::exists(e.path)) ++removed;
            removeFiles(e.path);
            return true;
        });
    });
    return removed;
}

}  // namespace platform::settings
