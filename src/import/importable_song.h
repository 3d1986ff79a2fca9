#pragma once

#include <QString>
#include <optional>

#include "import/song_values.h"

namespace orvane {

class ASFMeta;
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
};

// A file as an import reads it: its song values, or why the import leaves it out.
struct ImportableSong {
    std::optional<SongValues> song;
    SkipReason skipped = SkipReason::None;
    // What the header showed, for MalformedHeader and NotAcceptedAudio.
    QString detail;
};

// Why the import leaves the file out, in words, as the user reads it after the file's path
// and ": ".
QString SkipReasonText(const ImportableSong& read);

// Reads the entry's header with `meta` (reused from file to file) and derives the song values
// an import would store, with the defaults and random digits an import uses.
ImportableSong ReadImportableSong(const ImportEntry& entry, ASFMeta& meta,
                                  const DefaultNames& defaults, RandomSource& random);

}  // namespace orvane
