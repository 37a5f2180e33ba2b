#include "SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "AppPaths.h"

namespace platform::settings {

namespace {

// A private directory under /tmp for systems without a runtime directory; refused when someone
// else owns it or it is a symlink.
QString privateTmpDir() {
    const QString dir = QStringLiteral("/tmp/ozar-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(dir);
    ::mkdir(native.constData(), 0700);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    return dir;
}

QString lockDirectory() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime;
    const QString data = AppPaths::dataDir();
    if (QDir().mkpath(data)) return data;
    return privateTmpDir();
}

}  // namespace

SingleInstance::SingleInstance(const QString& lockName) {
    const QString dir = lockDirectory();
    if (!dir.isEmpty()) path_ = dir + QLatin1Char('/') + lockName + QStringLiteral(".lock");
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

bool SingleInstance::acquire() {
    if (fd_ >= 0) return true;
    if (path_.isEmpty()) {
        // Nowhere to keep a lock: the check cannot be made, and it must not keep the user out.
        qWarning("ozar: no directory for the single-instance lock");
        return true;
    }
    // CLOEXEC: a program started from here (the RTF editor) must not inherit the lock.
    const int fd = ::open(QFile::encodeName(path_).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qWarning("ozar: cannot open the single-instance lock %s", qPrintable(path_));
        return true;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held) return false;
        qWarning("ozar: cannot lock %s", qPrintable(path_));
        return true;
    }
    fd_ = fd;
    return true;
}

}  // namespace platform::settings
