/*
 * Decides whether a list entry can become a library song and reads the values its record needs.
 * ReadSongToImport is the entry point: it checks the file, then reads it as Windows Media Audio,
 * as a source to convert, or as the first and then the second. ReadConvertedSong belongs to a
 * later stage, once a conversion has written its target. The ASFMeta passed in is working space
 * that each parse refills, so results are taken from it before the next read.
 */
#include "import/importable_song.h"

#include <limits>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "convert/conversion_preview.h"
#include "convert/convert_texts.h"
#include "convert/convertible_audio.h"
#include "convert/wma_conversion.h"
#include "import/import_list.h"
#include "import/import_texts.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace orvane {

// Gives the text that follows the path on a report line, or an empty one for a song that was
// taken.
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
            // Two texts nested: the number's reason becomes the cause in the header's.
            return texts::kSkipUnreadableHeader.arg(texts::kSkipNumberTooLarge);
        case SkipReason::PathNotStorable:
            return texts::kSkipBackslashInPath;
        case SkipReason::Undecodable:
        case SkipReason::Unreadable:
            // Here the detail is already a full message from the decoder or the file system, so it
            // needs no frame.
            return read.detail;
    }
    return {};
}

namespace {

ImportableSong Skipped(SkipReason reason, QString detail = {}) {
    ImportableSong read;
    read.skipped = reason;
    read.detail = std::move(detail);
    return read;
}

ImportableSong Taken(SongValues song, bool converted) {
    ImportableSong read;
    read.song = std::move(song);
    read.converted = converted;
    return read;
}

// Has no size test: the source stays off the card, and what the library records is the converted
// file.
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
        // The tags are laid out as an ASF file in memory and parsed like a real one, so
        // ReadSongValues serves both kinds of source and the same parse errors can occur.
        meta.ASFFromBytes(AsfFileWithTags(tags));
        return Taken(ReadSongValues(meta, entry.path, defaults, random), true);
    } catch (const AsfParseError& error) {
        return Skipped(SkipReason::MalformedHeader, error.reason());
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
        // A failed read is reported through readStatus while a malformed header throws; the status
        // is tested first because the checks below need a parsed header.
        if (!meta.readStatus.ok()) {
            return Skipped(SkipReason::Unreadable, meta.readStatus.message());
        }
        if (std::optional<QString> why = WhyNotAcceptedAudio(meta)) {
            return Skipped(SkipReason::NotAcceptedAudio, std::move(*why));
        }
        return Taken(ReadSongValues(meta, entry.path, defaults, random), false);
    } catch (const AsfParseError& error) {
        return Skipped(SkipReason::MalformedHeader, error.reason());
    } catch (const RangeError&) {
        return Skipped(SkipReason::NumberTooLarge);
    }
}

ImportableSong ReadSongToImport(const ImportEntry& entry, FileSystem& fileSystem, ASFMeta& meta,
                                const DefaultNames& defaults, RandomSource& random, bool convert) {
    if (entry.nameUndecodable) {
        return Skipped(SkipReason::NameUndecodable);
    }
    // Comes before either reader, so both can count on a regular file that can be read.
    if (const IoStatus readable = fileSystem.CheckRegularFile(entry.path); !readable.ok()) {
        return Skipped(SkipReason::Unreadable, readable.message());
    }
    // A convertible extension goes straight to the tag reader, without a try as Windows Media
    // Audio.
    if (convert && HasConvertibleAudioExtension(entry.path)) {
        return ReadConvertibleSong(entry, meta, defaults, random);
    }
    ImportableSong read = ReadImportableSong(entry, meta, defaults, random);
    // Only verdicts about the content earn a second try. An unreadable file would fail again, and
    // one that is too large is left out rather than converted.
    const bool convertible = read.skipped == SkipReason::NotAcceptedAudio ||
                             read.skipped == SkipReason::MalformedHeader ||
                             read.skipped == SkipReason::NumberTooLarge;
    if (!convert || !convertible) {
        return read;
    }
    // A ".wma" file holding some other audio arrives here as NotAcceptedAudio and is taken for
    // conversion if its tags can be read.
    ImportableSong converted = ReadConvertibleSong(entry, meta, defaults, random);
    // No audio at all: why it is no Windows Media Audio says more than the decoder would.
    return converted.skipped == SkipReason::Undecodable ? read : converted;
}

// Only the last extension is replaced: "/m/a.b.flac" gives "a.b.wma", and "/m/song" gives
// "song.wma".
QString ConvertedFileName(const QString& sourcePath) {
    const QString name = sourcePath.mid(sourcePath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)) + QStringLiteral(".wma");
}

// Returns an empty text on success, otherwise the message for the user; `values` may be used only
// after success.
QString ReadConvertedSong(const QString& source, const QString& target, const ConvertedAudio& audio,
                          FileSystem& fileSystem, quint64 reserve, const DefaultNames& defaults,
                          RandomSource& random, SongValues& values) {
    // The target is already written, so its size is already off the free space; exactly `reserve`
    // bytes left is still enough.
    if (fileSystem.FreeBytes(ParentFolder(target)) < reserve) {
        return texts::kNotEnoughRoomConverted.arg(source, target).arg(reserve);
    }
    ASFMeta meta;
    try {
        meta.ASF(target);
        if (!IsAcceptedAudio(meta)) {
            return texts::kCouldNotConvert.arg(source, target, texts::kNotWma2);
        }
        // The header comes from the target but the path from the source, so anything derived from
        // the path reflects the user's own file rather than its name on the card.
        values = ReadSongValues(meta, source, defaults, random);
    } catch (const Error& error) {
        return texts::kCouldNotConvert.arg(source, target, error.message());
    }
    // The file's header can only estimate its length; the conversion counted it.
    values.durationMs = audio.DurationMs();
    return {};
}

}  // namespace orvane
