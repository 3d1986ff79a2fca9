#include "import/importable_song.h"

#include <limits>

#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "import/import_list.h"
#include "platform/error.h"

namespace orvane {

QString SkipReasonText(SkipReason reason) {
    switch (reason) {
        case SkipReason::None:
            break;
        case SkipReason::NameUndecodable:
            return QStringLiteral(
                "its name is not valid UTF-8, so it cannot be opened; rename it and import it "
                "again");
        case SkipReason::TooLarge:
            return QStringLiteral("it is 2 GiB or larger, more than the library can hold");
        case SkipReason::MalformedHeader:
            return QStringLiteral("its Windows Media header is damaged");
        case SkipReason::NotAcceptedAudio:
            return QStringLiteral(
                "it is not a Windows Media Audio 2 file with one audio stream, which is all the "
                "phone plays");
        case SkipReason::NumberTooLarge:
            return QStringLiteral("a number in its header is too large for the library");
    }
    return {};
}

ImportableSong ReadImportableSong(const ImportEntry& entry, ASFMeta& meta,
                                  const DefaultNames& defaults, RandomSource& random) {
    if (entry.nameUndecodable) {
        return {std::nullopt, SkipReason::NameUndecodable};
    }
    // The library keeps a file's size in 32 bits.
    if (entry.size > static_cast<quint64>(std::numeric_limits<qint32>::max())) {
        return {std::nullopt, SkipReason::TooLarge};
    }
    try {
        meta.ASF(entry.path);
        if (!IsAcceptedAudio(meta)) {
            return {std::nullopt, SkipReason::NotAcceptedAudio};
        }
        return {ReadSongValues(meta, entry.path, defaults, random), SkipReason::None};
    } catch (const AsfParseError&) {
        return {std::nullopt, SkipReason::MalformedHeader};
    } catch (const RangeError&) {
        return {std::nullopt, SkipReason::NumberTooLarge};
    }
}

}  // namespace orvane
