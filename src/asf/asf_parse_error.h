#pragma once

#include "asf/asf_texts.h"
#include "platform/error.h"

namespace orvane {

// An ASF header that claims to be one but cannot be walked: a field outside its object, a
// count or size that overflows, a maximum bit rate of 0. `reason` says which, in a few words.
class AsfParseError : public Error {
public:
    explicit AsfParseError(QString reason)
        : Error(texts::kMalformedAsf.arg(reason)), reason_(std::move(reason)) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

}  // namespace orvane
