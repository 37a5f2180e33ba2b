#pragma once

#include <QString>
#include <exception>

namespace platform {

// A numbered run-time error with a description and a source. Every layer raises
// this; window handlers catch it and hand it to the error reporter.
//
// An error of a database engine also keeps the engine's own words (detail): its description
// is a Slovak sentence saying what happened and what to do, then those words on the next line.
class AppError : public std::exception {
public:
    AppError(qint32 number, QString description, QString source = QString(),
             QString detail = QString())
        : number_(number),
          description_(std::move(description)),
          source_(std::move(source)),
          detail_(std::move(detail)),
          what_(description_.toUtf8()) {}

    qint32 number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    // The engine's own words; empty for an error the program raised itself.
    const QString& detail() const { return detail_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    qint32 number_;
    QString description_;
    QString source_;
    QString detail_;
    QByteArray what_;
};

}  // namespace platform
