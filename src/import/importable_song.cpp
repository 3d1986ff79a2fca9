#include "import/importable_song.h"

#include <limits>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "import/import_list.h"
#include "platform/error.h"
#include "platform/texts.h"

namespace orvane {

QString SkipReasonText(const ImportableSong& read) {
    switch (read.skipped) {
        case SkipReason::None:
            break;
        case SkipReason::NameUndecodable:
            return texts::kSkipUndecodableName;
        case SkipReason::TooLarge:
            return texts::kSkipTooLarge;
        case SkipReason::MalformedHeader:
            return texts::kSkipUnreadableHeader.arg(read.detail);
        case SkipReason::NotAcceptedAudio:
            return texts::kSkipNotWma9.arg(read.detail);
        case SkipReason::NumberTooLarge:
            return texts::kSkipUnreadableHeader.arg(texts::kSkipNumberTooLarge);
    }
    return {};
}

ImportableSong ReadImportableSong(const ImportEntry& entry, ASFMeta& meta,
                                  const DefaultNames& defaults, RandomSource& random) {
    if (entry.nameUndecodable) {
        return {std::nullopt, SkipReason::NameUndecodable, {}};
    }
    // The library keeps a file's size in 32 bits.
    if (entry.size > static_cast<quint64>(std::numeric_limits<qint32>::max())) {
        return {std::nullopt, SkipReason::TooLarge, {}};
    }
    try {
        meta.ASF(entry.path);
        if (std::optional<QString> why = WhyNotAcceptedAudio(meta)) {
            return {std::nullopt, SkipReason::NotAcceptedAudio, std::move(*why)};
        }
        return {ReadSongValues(meta, entry.path, defaults, random), SkipReason::None, {}};
    } catch (const AsfParseError& error) {
        return {std::nullopt, SkipReason::MalformedHeader, error.reason()};
    } catch (const RangeError&) {
        return {std::nullopt, SkipReason::NumberTooLarge, {}};
    }
}

}  // namespace orvane
