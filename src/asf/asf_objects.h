#pragma once

#include <QByteArrayView>

#include "asf/asf_property.h"

namespace orvane {

// Each reads the body of one kind of header object (the object less its 24-byte GUID and
// size) and appends its properties to `out` in the order they are read. Names ending in "_"
// get the stream number appended ("StreamType_1"). Throws AsfParseError for a field outside
// the body or an arithmetic overflow; what was appended before the error stays.
// The property names ("SongTitle", "BlockAlingment_1", "CalcDuration"...) are a format the
// import and orvane-cli's output depend on, misspellings included: they keep their spelling
// and stand apart from the program's naming style.

// Needs the packet overhead for the computed "CalcDuration".
void ParseFileProperties(QByteArrayView body, qint32 packetOverhead, AsfProperties& out);
void ParseStreamProperties(QByteArrayView body, AsfProperties& out);
void ParseContentDescription(QByteArrayView body, AsfProperties& out);
void ParseExtendedContentDescription(QByteArrayView body, AsfProperties& out);
void ParseStreamBitrateProperties(QByteArrayView body, AsfProperties& out);

}  // namespace orvane
