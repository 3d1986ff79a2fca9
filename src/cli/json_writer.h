#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QTextStream>
#include <cstring>
#include <vector>

class QIODevice;

namespace orvane::cli {

// Writes a command's output in UTF-8 as it is made, JSON strings among it, through a buffer
// of its own: straight to the stream's device (standard output), or into the stream's
// string when it has none (tests). A surrogate without its other half is written as U+FFFD,
// so that the output is always valid UTF-8.
class JsonWriter {
public:
    explicit JsonWriter(QTextStream& stream);
    // Flushes.
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Bytes written as they are: JSON's punctuation, ASCII text.
    JsonWriter& Raw(QByteArrayView bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), static_cast<size_t>(bytes.size()));
        used_ += bytes.size();
        return *this;
    }
    JsonWriter& Text(QStringView text);
    // `text` as a JSON string, quotes included: '"' and '\' escaped, and every control
    // character below U+0020 ("\n", "\t", "\u001b"...).
    JsonWriter& String(QStringView text);
    JsonWriter& Number(qint64 number);
    // Hands everything written so far to the stream.
    void Flush();

private:
    // A place for at least `bytes` more bytes at the end of the buffer.
    char* Room(qsizetype bytes) {
        if (used_ + bytes > static_cast<qsizetype>(buffer_.size())) {
            MakeRoom(bytes);
        }
        return buffer_.data() + used_;
    }
    void MakeRoom(qsizetype bytes);
    JsonWriter& Utf8(QStringView text, bool escape);

    QTextStream& stream_;
    QIODevice* device_;
    std::vector<char> buffer_;
    qsizetype used_ = 0;
};

}  // namespace orvane::cli
