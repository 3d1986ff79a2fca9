// Prints what TagLib reads from each ASF file named: its tag's attributes and its audio
// properties, a line each. The peer of "orvane-cli asf" in asf_bench.
//   taglib_tags FILE...
#include <asffile.h>

#include <cstdio>

namespace {

// Passing true to toCString asks for UTF-8. The pointer belongs to the string it came from: `name`
// outlives the function's work, and the temporary from toString() lasts until its printf returns.
void PrintAttribute(const TagLib::String& name, const TagLib::ASF::Attribute& attribute) {
    const char* text = name.toCString(true);
    switch (attribute.type()) {
        case TagLib::ASF::Attribute::UnicodeType:
            std::printf("%s = %s\n", text, attribute.toString().toCString(true));
            break;
        case TagLib::ASF::Attribute::BoolType:
            std::printf("%s = %d\n", text, attribute.toBool() ? 1 : 0);
            break;
        case TagLib::ASF::Attribute::WordType:
            std::printf("%s = %u\n", text, static_cast<unsigned>(attribute.toUShort()));
            break;
        case TagLib::ASF::Attribute::DWordType:
            std::printf("%s = %u\n", text, attribute.toUInt());
            break;
        case TagLib::ASF::Attribute::QWordType:
            std::printf("%s = %llu\n", text, attribute.toULongLong());
            break;
        default:
            // Byte arrays, such as pictures, and GUIDs come here: only their size is printed,
            // which keeps each attribute on one line.
            std::printf("%s = (%u bytes)\n", text, attribute.toByteVector().size());
            break;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    int unread = 0;
    for (int i = 1; i < argc; ++i) {
        TagLib::ASF::File file(argv[i], true, TagLib::AudioProperties::Average);
        // Printed before the checks, so an unreadable file still shows its name, with nothing
        // below it.
        std::printf("%s\n", argv[i]);
        if (!file.isValid() || file.tag() == nullptr || file.audioProperties() == nullptr) {
            ++unread;
            continue;
        }
        const TagLib::ASF::Tag* tag = file.tag();
        std::printf("Title = %s\nAuthor = %s\nCopyright = %s\n", tag->title().toCString(true),
                    tag->artist().toCString(true), tag->copyright().toCString(true));
        // A name maps to a list, so an attribute that occurs twice in a file gives two lines with
        // the same name.
        for (const auto& [name, attributes] : tag->attributeListMap()) {
            for (const TagLib::ASF::Attribute& attribute : attributes) {
                PrintAttribute(name, attribute);
            }
        }
        const TagLib::ASF::Properties* audio = file.audioProperties();
        std::printf("Length = %d\nBitrate = %d\nSampleRate = %d\nChannels = %d\nCodec = %d\n",
                    audio->lengthInMilliseconds(), audio->bitrate(), audio->sampleRate(),
                    audio->channels(), static_cast<int>(audio->codec()));
    }
    // Fails only when every named file was unreadable: with 3 files, 2 unread give 0 and 3 give 1.
    // Without arguments both counts are 0, and the second test makes that a success.
    return unread == argc - 1 && argc > 1 ? 1 : 0;
}
