#pragma once

#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>

namespace orvane {

// A GUID in the binary layout ASF files store (first three groups little-endian).
using Guid = std::array<quint8, 16>;

// The rows of the GUID table, in its fixed order.
enum class AsfGuidRow {
    HeaderObject,
    DataObject,
    SimpleIndexObject,
    IndexObject,
    MediaObjectIndexObject,
    TimecodeIndexObject,
    FilePropertiesObject,
    StreamPropertiesObject,
    HeaderExtensionObject,
    CodecListObject,
    ScriptCommandObject,
    MarkerObject,
    BitrateMutualExclusionObject,
    ErrorCorrectionObject,
    ContentDescriptionObject,
    ExtendedContentDescriptionObject,
    ContentBrandingObject,
    StreamBitratePropertiesObject,
    ContentEncryptionObject,
    ExtendedContentEncryptionObject,
    DigitalSignatureObject,
    PaddingObject,
    AudioMedia,
    VideoMedia,
    CommandMedia,
    JfifMedia,
    DegradableJpegMedia,
    FileTransferMedia,
    BinaryMedia,
};
inline constexpr int kAsfGuidCount = 29;

// The binary form of a GUID written as "75B22630-668E-11CF-A6D9-00AA0062CE6C" (either
// letter case); nothing unless the text is five groups of 8, 4, 4, 4 and 12 hex digits.
std::optional<Guid> GuidFromText(QStringView text);

// The standard ASF object and stream-type GUIDs, built once.
const std::array<Guid, kAsfGuidCount>& AsfGuids();
const Guid& AsfGuid(AsfGuidRow row);

// Whether the 16 bytes at `bytes` are `guid`. REQUIRES: 16 readable bytes at `bytes`.
bool GuidEquals(const Guid& guid, const char* bytes);

}  // namespace orvane
