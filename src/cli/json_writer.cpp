/*
 * Encodes UTF-16 text as UTF-8 into a buffer and hands it on in large pieces. A write first
 * reserves its worst case through Room, which flushes when the rest of the buffer is too short,
 * then adds the bytes really used to used_. Because space is reserved for a whole text at once, a
 * flush never falls inside one of its characters.
 */
#include "cli/json_writer.h"

#include <QIODevice>
#include <QString>
#include <cstdio>

namespace orvane::cli {

namespace {

// The starting size, 65536 bytes, holds the worst case of a text of 10922 units (65532 bytes); a
// longer one makes the buffer grow.
constexpr qsizetype kBufferBytes = 64 * 1024;
// The most one UTF-16 unit can take once written: "\u001f".
constexpr qsizetype kMostBytesPerUnit = 6;
constexpr char kHexDigits[] = "0123456789abcdef";

// The escape after '\' for the characters JSON gives a short one, else 0.
char ShortEscape(char16_t c) {
    switch (c) {
        case u'"':
            return '"';
        case u'\\':
            return '\\';
        case u'\b':
            return 'b';
        case u'\f':
            return 'f';
        case u'\n':
            return 'n';
        case u'\r':
            return 'r';
        case u'\t':
            return 't';
        default:
            return 0;
    }
}

// Takes code points from U+0080 up; ASCII is written by the caller. Each branch writes the leading
// bytes, and the last byte is common to all: U+00E9 gives C3 then A9. Returns the place after the
// last byte.
char* PutCodePoint(char* out, char32_t c) {
    if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
    return out;
}

}  // namespace

JsonWriter::JsonWriter(QTextStream& stream)
    : stream_(stream), device_(stream.device()), buffer_(kBufferBytes) {}

JsonWriter::~JsonWriter() {
    Flush();
}

void JsonWriter::Flush() {
    if (used_ == 0) {
        return;
    }
    const QByteArrayView written(buffer_.data(), used_);
    if (device_) {
        stream_.flush();  // what was written through the stream before comes first
        device_->write(written.data(), written.size());
    } else {
        // Without a device the stream takes characters, not bytes, so the UTF-8 is decoded again.
        stream_ << QString::fromUtf8(written);
    }
    used_ = 0;
}

void JsonWriter::MakeRoom(qsizetype bytes) {
    // Flushing first sets used_ to 0, so the request need only fit the whole buffer, and a resize
    // has no pending bytes to keep. Pointers from an earlier Room call may be invalid afterwards.
    Flush();
    if (bytes > static_cast<qsizetype>(buffer_.size())) {
        buffer_.resize(static_cast<size_t>(bytes));
    }
}

JsonWriter& JsonWriter::Text(QStringView text) {
    return Utf8(text, false);
}

JsonWriter& JsonWriter::String(QStringView text) {
    Raw("\"");
    Utf8(text, true);
    return Raw("\"");
}

JsonWriter& JsonWriter::Number(qint64 number) {
    // The longest value, -9223372036854775808, takes 20 characters and the closing null.
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(number));
    return Raw(QByteArrayView(digits, length));
}

JsonWriter& JsonWriter::Utf8(QStringView text, bool escape) {
    // Reserving six bytes for each unit up front lets the loop write without checking for space.
    char* const start = Room(text.size() * kMostBytesPerUnit);
    char* out = start;
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        const char16_t c = *in++;
        if (c < 0x80) {
            if (!escape || (c >= 0x20 && c != u'"' && c != u'\\')) {
                *out++ = static_cast<char>(c);
            } else if (const char escaped = ShortEscape(c)) {
                *out++ = '\\';
                *out++ = escaped;
            } else {
                *out++ = '\\';
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = kHexDigits[c >> 4];
                *out++ = kHexDigits[c & 0xF];
            }
        } else if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in)) {
            // Consumes the second unit as well: D83D with DE00 becomes U+1F600, four bytes. The
            // test for the end comes first so that a high surrogate in last place reads nothing
            // beyond the text.
            out = PutCodePoint(out, QChar::surrogateToUcs4(c, *in++));
        } else if (QChar::isSurrogate(c)) {
            // Only the lone half is replaced; the unit after it is read on its own in the next
            // round.
            out = PutCodePoint(out, QChar::ReplacementCharacter);
        } else {
            out = PutCodePoint(out, c);
        }
    }
    // Counts the bytes written, not those reserved: "é" reserves 6 and uses 2.
    used_ += out - start;
    return *this;
}

}  // namespace orvane::cli
