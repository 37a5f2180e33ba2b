#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform::settings {

// One running copy per user session: a lock file that the system releases when the process
// ends, killed or not.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockName = QStringLiteral("ozar"));
    ~SingleInstance();
    // True when this process now holds the lock (no other copy is running).
    bool acquire();

private:
    int fd_ = -1;
    QString path_;
};

}  // namespace platform::settings
