#pragma once

#include <QString>
#include <optional>

#include "import/song_values.h"

namespace orvane {

class ASFMeta;
class FileSystem;
struct ConvertedAudio;
class RandomSource;
struct DefaultNames;
struct ImportEntry;

// Why an import leaves a file out.
enum class SkipReason {
    None,
    NameUndecodable,   // its name on disk is not UTF-8: it cannot be opened through it
    TooLarge,          // 2 GiB or more: the library keeps sizes in 32 bits
    MalformedHeader,   // an ASF header that cannot be walked
    NotAcceptedAudio,  // not one stream of Windows Media Audio 2, or not ASF at all
    NumberTooLarge,    // a number in the header that no record field can hold
    Undecodable,       // audio to convert that cannot be read: the reader's reason comes along
    Unreadable,        // the file could not be opened or read, or is no regular file
    PathNotStorable,   // on the card, a place the library cannot name the phone's way
};

// A file as an import reads it: its song values, or why the import leaves it out.
struct ImportableSong {
    std::optional<SongValues> song;
    SkipReason skipped = SkipReason::None;
    // What the header showed, for MalformedHeader and NotAcceptedAudio; the reader's own
    // message, which names the file, for Undecodable; the system's, for Unreadable.
    QString detail;
    // The file is converted to Windows Media Audio on import: `song` holds the texts its
    // converted file's header will give (its numbers are not known before).
    bool converted = false;
};

// Why the import leaves the file out, in words, as the user reads it after the file's path
// and ": ".
QString SkipReasonText(const ImportableSong& read);

// Reads the entry's header with `meta` (reused from file to file) and derives the song values
// an import would store, with the defaults and random digits an import uses. A file that
// cannot be opened or read is Unreadable, never taken for one without a header.
ImportableSong ReadImportableSong(const ImportEntry& entry, ASFMeta& meta,
                                  const DefaultNames& defaults, RandomSource& random);

// As an import that converts (`convert`) or not reads the entry. A file with one of the
// converted audio extensions (HasConvertibleAudioExtension), and any other file that
// ReadImportableSong leaves out as not the phone's Windows Media Audio, as a header it cannot
// walk or as holding too large a number, is converted: its tags are read as the conversion
// will carry them, and its values are those the header reader will read from its converted
// file (ConvertedSongValues); such another file that holds no audio the decoder reads keeps
// ReadImportableSong's reason. Without `convert`, ReadImportableSong. Either way the file is
// first checked through `fileSystem` to be a regular file it can read (Unreadable when not):
// nothing waits on a FIFO named as a song.
ImportableSong ReadSongToImport(const ImportEntry& entry, FileSystem& fileSystem, ASFMeta& meta,
                                const DefaultNames& defaults, RandomSource& random, bool convert);

// The name a converted file takes on the card before it is made safe: the source's name with
// the extension ".wma" in place of its own.
QString ConvertedFileName(const QString& sourcePath);

// Reads back the file a conversion of `source` made at `target` as the import reads a file it
// copies, its duration the one the conversion counted (`audio`), and checks that the card
// keeps `reserve` bytes free beside it. Empty when its song may be recorded, else why not.
QString ReadConvertedSong(const QString& source, const QString& target, const ConvertedAudio& audio,
                          FileSystem& fileSystem, quint64 reserve, const DefaultNames& defaults,
                          RandomSource& random, SongValues& values);

}  // namespace orvane
