// Writes the fuzz targets' seed files into the folder given: small ASF files that reach
// every object kind, the packet-header variants, the odd lengths, and a picture in each place
// a header keeps one.
#include <QDir>
#include <QTextStream>

#include "samples.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The header states this as both the smallest and the largest packet size, so the packets built
// below must have exactly this length.
constexpr int kPacketSize = 560;

// Builds one complete file: the objects are added to the header in the order given, then a single
// data packet. The default packet suits seeds that are about the header. A seed that passes its
// own must keep to kPacketSize, as the one without error correction does with 4 bytes from hex and
// 556 zeros.
QByteArray Seed(const QList<QByteArray>& objects,
                const QByteArray& packet = DataPacket(kPacketSize)) {
    AsfFileBuilder builder;
    for (const QByteArray& object : objects) {
        builder.Add(object);
    }
    return builder.SetPackets({packet}).Build();
}

QByteArray Properties() {
    AsfFileProperties properties;
    properties.dataPacketsCount = 120;
    // This is 2,500,000,000, or 250 seconds in ASF's units of 100 nanoseconds. It lies above the
    // largest signed 32-bit value, so a reader that narrowed it to an int would get a negative
    // duration.
    properties.playDuration = 0x9502F900;
    properties.preroll = 3000;
    properties.minimumDataPacketSize = kPacketSize;
    properties.maximumDataPacketSize = kPacketSize;
    return FilePropertiesObject(properties);
}

// Strings of 5, 1 and 3 bytes: each leaves an odd byte over.
QByteArray OddContentDescription() {
    // The five lengths come first, 5, 1, 0, 3 and 0, and the text follows without gaps. "AB" takes
    // 4 bytes and a zero makes 5, 'x' is the single byte, and "n" with a zero makes 3. A reader
    // that rounded a length to whole UTF-16 characters without skipping the odd byte would start
    // the next string in the wrong place.
    return AsfObject(AsfGuidRow::ContentDescriptionObject, AsfBytes()
                                                               .I16(5)
                                                               .I16(1)
                                                               .I16(0)
                                                               .I16(3)
                                                               .I16(0)
                                                               .Utf16(u"AB"_qs)
                                                               .U8(0)
                                                               .U8('x')
                                                               .Utf16(u"n"_qs)
                                                               .U8(0));
}

// An empty name, an odd name length, a negative value length and an odd one.
QByteArray OddDescriptors() {
    // Three descriptors, each a name length, name, type, value length and value. The first has no
    // name and a 4-byte value, "v" with its terminator. The second has a 5-byte name and a value
    // length of -2, which is 65534 when read as unsigned, with no value bytes after it. The third
    // has a 3-byte name and the 2-byte value 9, and is reached only by a reader that takes the
    // negative length as nothing to skip.
    return AsfObject(AsfGuidRow::ExtendedContentDescriptionObject, AsfBytes()
                                                                       .I16(3)
                                                                       .I16(0)
                                                                       .U16(0)
                                                                       .I16(4)
                                                                       .Utf16z(u"v"_qs)
                                                                       .I16(5)
                                                                       .Utf16(u"AB"_qs)
                                                                       .U8(0)
                                                                       .U16(1)
                                                                       .I16(-2)
                                                                       .I16(3)
                                                                       .Utf16(u"n"_qs)
                                                                       .U8(0)
                                                                       .U16(5)
                                                                       .I16(2)
                                                                       .U16(9));
}

}  // namespace

int main(int argc, char* argv[]) {
    QTextStream err(stderr);
    // argv[1] is read only after this check; the exit code 2 lets a build script tell wrong usage
    // from success.
    if (argc != 2) {
        err << "usage: asf_fuzz_seeds FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The typical file has a descriptor of each type from 0 to 6, and an empty string beside an
    // absent one. In the streams file, 0x8004 is stream number 4 with the top flag bit set, so a
    // reader has to mask the number. The unknown objects stand before the file properties, and the
    // header ends in one stray byte, too short to be an object. The picture seeds differ in more
    // than place: one is a JPEG with a description, the other a PNG without.
    const QList<std::pair<const char*, QByteArray>> seeds = {
        {"typical.asf",
         Seed({Properties(), AudioStreamObject(1),
               ContentDescriptionObject(
                   {u"Title"_qs, u"Author"_qs, u"(c)"_qs, u""_qs, std::nullopt}),
               ExtendedContentDescriptionObject(
                   {AsfDescriptor::Text(u"WM/AlbumTitle"_qs, u"Album"_qs),
                    AsfDescriptor::Bytes(u"WM/Blob"_qs, QByteArray("\x01\x02\x03\x04", 4)),
                    AsfDescriptor::Bool(u"IsVBR"_qs, true),
                    AsfDescriptor::Dword(u"WM/TrackNumber"_qs, 3),
                    AsfDescriptor::Qword(u"WM/Big"_qs, 128000000000000000),
                    AsfDescriptor::Word(u"WM/Word"_qs, 7),
                    AsfDescriptor{u"WM/GUID"_qs, 6, QByteArray(16, 'g')}}),
               StreamBitratePropertiesObject({{1, 128000}})})},
        {"streams.asf",
         Seed(
             {Properties(), AudioStreamObject(1), AudioStreamObject(2),
              StreamPropertiesObject(AsfGuid(AsfGuidRow::VideoMedia), 3),
              StreamPropertiesObject(AsfGuid(AsfGuidRow::CommandMedia), 0x8004, QByteArray(8, 'c')),
              StreamBitratePropertiesObject({{1, 64000}, {2, 32000}, {3, 500000}})})},
        {"unknown_objects.asf",
         Seed({AsfObject(AsfGuidRow::PaddingObject, {}),
               AsfObject(AsfGuidRow::HeaderExtensionObject, QByteArray(22, '\0')),
               AsfObject(AsfGuidRow::CodecListObject, QByteArray(40, 'x')), Properties(),
               QByteArray(1, '\0')})},
        {"odd_lengths.asf", Seed({OddContentDescription(), OddDescriptors()})},
        {"negative_length.asf",
         Seed(
             {OddDescriptors(), AsfObject(AsfGuidRow::ContentDescriptionObject,
                                          AsfBytes().I16(2).I16(-2).I16(0).I16(0).I16(0).U16(0))})},
        {"packet_dword_padding.asf",
         Seed({Properties(), AudioStreamObject(1)}, DataPacket(0x78, 0x3F, 0x100, kPacketSize))},
        {"packet_word_fields.asf",
         Seed({Properties(), AudioStreamObject(1)}, DataPacket(0x56, 0x2A, 0x20, kPacketSize))},
        {"picture_in_descriptors.asf",
         Seed({Properties(), AudioStreamObject(1),
               ExtendedContentDescriptionObject(
                   {AsfDescriptor::Text(u"WM/AlbumTitle"_qs, u"Album"_qs),
                    AsfDescriptor::Bytes(
                        u"WM/Picture"_qs,
                        WmPictureValue(QByteArray(40, 'p'), u"image/jpeg"_qs, u"Front"_qs))})})},
        {"picture_in_metadata_library.asf",
         Seed({Properties(), AudioStreamObject(1),
               MetadataLibraryExtension(
                   {{u"WM/Year"_qs, 0, AsfBytes().Utf16z(u"2005"_qs).Bytes()},
                    {u"WM/Picture"_qs, 1,
                     WmPictureValue(QByteArray(60, 'q'), u"image/png"_qs, {}, 4)}})})},
        {"packet_without_error_correction.asf",
         Seed({Properties()}, QByteArray::fromHex("00085D03") + QByteArray(kPacketSize - 4, '\0'))},
    };
    // All the seeds are already built in memory here, so this loop only writes them out under
    // their fixed names.
    for (const auto& [name, bytes] : seeds) {
        WriteFile(folder.filePath(QString::fromLatin1(name)), bytes);
    }
    return 0;
}
