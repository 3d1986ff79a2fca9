#pragma once

#include <QtGlobal>

namespace orvane {

// The bytes of the first data packet the reader looks at.
inline constexpr int kFirstPacketBytes = 501;

// Bytes per data packet that carry no payload, estimated from the first packet's header: the
// error-correction data, the flag bytes, the packet length and padding fields (with the
// padding itself), send time, duration, the payload length-type fields and the stream
// number. The sequence field is not counted. Throws AsfParseError when the sum does not fit
// 32 bits. REQUIRES: kFirstPacketBytes readable bytes at `packet`.
qint32 PacketOverhead(const quint8* packet);

}  // namespace orvane
