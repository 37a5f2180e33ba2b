#pragma once

#include <QString>
#include <exception>

namespace platform {

// A numbered run-time error with a description and a source. Every layer raises
// this; window handlers catch it and hand it to the error reporter.
class AppError : public std::exception {
public:
    AppError(qint32 number, QString description, QString source = QString())
        : number_(number),
          description_(std::move(description)),
          source_(std::move(source)),
          what_(description_.toUtf8()) {}

    qint32 number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    qint32 number_;
    QString description_;
    QString source_;
    QByteArray what_;
};

}  // namespace platform
