#pragma once

#include <QString>

namespace orvane {

// Outcome of one conversion. A failure carries a message a person can act on.
class [[nodiscard]] ConvertStatus {
public:
    enum class Code {
        Ok,
        Undecodable,  // the source cannot be opened as audio or decoded; the decoder's reason
        Failed,       // the target could not be written, or the written file failed its check
        Cancelled,
    };

    ConvertStatus() = default;
    static ConvertStatus Failure(Code code, QString message) {
        return ConvertStatus(code, std::move(message));
    }

    bool ok() const { return code_ == Code::Ok; }
    Code code() const { return code_; }
    const QString& message() const { return message_; }

private:
    ConvertStatus(Code code, QString message) : code_(code), message_(std::move(message)) {}
    Code code_ = Code::Ok;
    QString message_;
};

}  // namespace orvane
