/*
 * Prints the library's counts and its last key, as one JSON object or as text. Both values are
 * read inside the callback, where the read-only library is open, and both forms take the same six
 * numbers in the same order.
 */
#include "browser/library_counts.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "library/library_db.h"
#include "library/library_keys.h"

namespace orvane::cli {

InfoCommand::InfoCommand()
    : Command(QStringLiteral("info"), texts::kCliInfoHelp, texts::kCliInfoUsage,
              {{QStringLiteral("json")}, 0, 0}) {}

int InfoCommand::Run(CliContext& context, const Arguments& arguments) const {
    const bool json = arguments.Has(QStringLiteral("json"));
    return WithLibraryReadOnly(context, [&](LibraryDb& db) {
        const LibraryCounts counts = ReadLibraryCounts(db);
        const qint32 lastKey = LastLibraryKey(db);
        // Every JSON value here is a number, so nothing needs escaping. Each arg fills the lowest
        // marker still left, so the calls must follow %1 to %6: songs first, last_key last.
        if (json) {
            // Written by hand to keep the fields in this order.
            context.out << QStringLiteral(
                               "{\"songs\":%1,\"artists\":%2,\"albums\":%3,\"genres\":%4,"
                               "\"playlists\":%5,\"last_key\":%6}\n")
                               .arg(counts.songs)
                               .arg(counts.artists)
                               .arg(counts.albums)
                               .arg(counts.genres)
                               .arg(counts.playlists)
                               .arg(lastKey);
        } else {
            context.out << texts::kCliInfo.arg(counts.songs)
                               .arg(counts.artists)
                               .arg(counts.albums)
                               .arg(counts.genres)
                               .arg(counts.playlists)
                               .arg(lastKey);
        }
        // An empty library is no failure: its counts are printed like any others.
        return static_cast<int>(kExitOk);
    });
}

}  // namespace orvane::cli
