#pragma once

#include <QString>
#include <exception>

namespace orvane {

// The project's own failure: a message a person can act on. Subclasses say which layer failed.
class Error : public std::exception {
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A number that does not fit where it must go (a 32-bit field, a size).
class RangeError : public Error {
public:
    using Error::Error;
};

}  // namespace orvane
