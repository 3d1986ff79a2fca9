#include "asf/asf_packet.h"

#include <limits>

#include "asf/asf_parse_error.h"
#include "asf/asf_texts.h"

namespace orvane {

namespace {

// Width of a field from its two-bit length type: none, byte, word, dword.
constexpr qint64 kFieldWidth[] = {0, 1, 2, 4};

qint64 LittleEndian(const quint8* bytes, qint64 width) {
    qint64 value = 0;
    for (qint64 i = width - 1; i >= 0; --i) {
        value = value * 256 + bytes[i];
    }
    return value;
}

}  // namespace

qint32 PacketOverhead(const quint8* packet) {
    const bool hasErrorCorrection = (packet[0] & 0x80) != 0;
    const int e = hasErrorCorrection ? 2 : 0;
    qint64 count = hasErrorCorrection ? 11 : 9;
    const quint8 lengthTypes = packet[e + 1];
    const quint8 properties = packet[e + 2];
    int f = e + 3;

    const qint64 packetLengthWidth = kFieldWidth[(lengthTypes >> 5) & 3];
    count += packetLengthWidth;
    f += static_cast<int>(packetLengthWidth);

    // The padding length field counts, and so does the padding it announces.
    const qint64 paddingWidth = kFieldWidth[(lengthTypes >> 3) & 3];
    count += paddingWidth + LittleEndian(packet + f, paddingWidth);

    for (int shift = 0; shift <= 4; shift += 2) {
        count += kFieldWidth[(properties >> shift) & 3];
    }
    count += 1;  // the stream number

    if (count > std::numeric_limits<qint32>::max()) {
        throw AsfParseError(texts::kAsfPaddingTooLarge);
    }
    return static_cast<qint32>(count);
}

}  // namespace orvane
