#include "import/importable_song.h"

#include <limits>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "convert/conversion_preview.h"
#include "convert/convertible_audio.h"
#include "import/import_list.h"
#include "platform/error.h"
#include "platform/texts.h"

namespace orvane {

QString SkipReasonText(SkipReason reason) {
    switch (reason) {
        case SkipReason::None:
            break;
        case SkipReason::NameUndecodable:
            return texts::kSkipUndecodableName;
        case SkipReason::TooLarge:
            return texts::kSkipTooLarge;
        case SkipReason::MalformedHeader:
            return texts::kSkipDamagedHeader;
        case SkipReason::NotAcceptedAudio:
            return texts::kSkipNotAcceptedAudio;
        case SkipReason::NumberTooLarge:
            return texts::kSkipNumberTooLarge;
        case SkipReason::Undecodable:
            return texts::kSkipUndecodable;
    }
    return {};
}

QString WhySkipped(const ImportableSong& read) {
    return read.skipped == SkipReason::Undecodable ? read.undecodable
                                                   : SkipReasonText(read.skipped);
}

namespace {

ImportableSong Skipped(SkipReason reason, const QString& undecodable = {}) {
    ImportableSong read;
    read.skipped = reason;
    read.undecodable = undecodable;
    return read;
}

ImportableSong Taken(SongValues song, bool converted) {
    ImportableSong read;
    read.song = std::move(song);
    read.converted = converted;
    return read;
}

ImportableSong ReadConvertibleSong(const ImportEntry& entry, ASFMeta& meta,
                                   const DefaultNames& defaults, RandomSource& random) {
    if (entry.nameUndecodable) {
        return Skipped(SkipReason::NameUndecodable);
    }
    AudioTags tags;
    if (const ConvertStatus read = ReadConvertibleTags(entry.path, tags); !read.ok()) {
        return Skipped(SkipReason::Undecodable, read.message());
    }
    try {
        meta.ASFFromBytes(AsfFileWithTags(tags));
        return Taken(ReadSongValues(meta, entry.path, defaults, random), true);
    } catch (const AsfParseError&) {
        return Skipped(SkipReason::MalformedHeader);
    } catch (const RangeError&) {
        return Skipped(SkipReason::NumberTooLarge);
    }
}

}  // namespace

ImportableSong ReadImportableSong(const ImportEntry& entry, ASFMeta& meta,
                                  const DefaultNames& defaults, RandomSource& random) {
    if (entry.nameUndecodable) {
        return Skipped(SkipReason::NameUndecodable);
    }
    // The library keeps a file's size in 32 bits.
    if (entry.size > static_cast<quint64>(std::numeric_limits<qint32>::max())) {
        return Skipped(SkipReason::TooLarge);
    }
    try {
        meta.ASF(entry.path);
        if (!IsAcceptedAudio(meta)) {
            return Skipped(SkipReason::NotAcceptedAudio);
        }
        return Taken(ReadSongValues(meta, entry.path, defaults, random), false);
    } catch (const AsfParseError&) {
        return Skipped(SkipReason::MalformedHeader);
    } catch (const RangeError&) {
        return Skipped(SkipReason::NumberTooLarge);
    }
}

ImportableSong ReadSongToImport(const ImportEntry& entry, ASFMeta& meta,
                                const DefaultNames& defaults, RandomSource& random, bool convert) {
    if (convert && HasConvertibleAudioExtension(entry.path)) {
        return ReadConvertibleSong(entry, meta, defaults, random);
    }
    ImportableSong read = ReadImportableSong(entry, meta, defaults, random);
    const bool convertible = read.skipped == SkipReason::NotAcceptedAudio ||
                             read.skipped == SkipReason::MalformedHeader ||
                             read.skipped == SkipReason::NumberTooLarge;
    if (convert && convertible) {
        return ReadConvertibleSong(entry, meta, defaults, random);
    }
    return read;
}

QString ConvertedFileName(const QString& sourcePath) {
    const QString name = sourcePath.mid(sourcePath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)) + QStringLiteral(".wma");
}

}  // namespace orvane
