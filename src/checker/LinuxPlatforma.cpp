#include "LinuxPlatforma.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>

namespace checker {

LinuxPlatforma::LinuxPlatforma(QString lockDir) : lockDir_(std::move(lockDir)) {}

LinuxPlatforma::~LinuxPlatforma() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString LinuxPlatforma::verziaOS() {
    // Reads /etc/os-release; without it Qt names the kernel, which still tells the system.
    return QSysInfo::prettyProductName();
}

bool LinuxPlatforma::jeOvladac(const QString& nazov) {
    // Listing the plugin is not enough: it must load, with the client library it links.
    const QString spojenie = QStringLiteral("checker-") + nazov;
    bool platny = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(nazov, spojenie);
        platny = db.isValid();
    }
    QSqlDatabase::removeDatabase(spojenie);
    return platny;
}

std::optional<QString> LinuxPlatforma::verziaSQLite() {
    void* lib = ::dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return std::nullopt;
    QString verzia;
    using VerziaFn = const char* (*)();
    if (auto fn = reinterpret_cast<VerziaFn>(::dlsym(lib, "sqlite3_libversion"))) {
        if (const char* text = fn()) verzia = QString::fromLatin1(text);
    }
    ::dlclose(lib);
    return verzia;
}

bool LinuxPlatforma::dalsiaKopiaBezi() {
    if (lockFd_ >= 0) return false;
    QString dir = lockDir_;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a place for the lock the check cannot be made; it must not keep the user out.
    if (dir.isEmpty() || !QDir().mkpath(dir)) return false;
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/ozar-test.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool drzana = errno == EWOULDBLOCK;
        ::close(fd);
        return drzana;
    }
    lockFd_ = fd;
    return false;
}

}  // namespace checker
