#pragma once

#include <QString>
#include <optional>

#include "commands/playlist_commands.h"
#include "commands/playlist_export.h"
#include "commands/playlist_import.h"

namespace orvane {

class FileChoices;
class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;
struct ImportOptions;

// The playlist commands of the window's menus that ask the user first (a name, a file, how to
// export), with what they ask put through Prompt and FileChoices. Each asks nothing while
// another operation runs.

// "New playlist...": asks the playlist's name (trimmed of spaces; none makes nothing) and,
// when another playlist has it, whether to make one more of that name (Yes the default), then
// MakePlaylist. Nothing without a library open or when the user cancels.
std::optional<MadePlaylist> RunNewPlaylistCommand(LibrarySession& session, Prompt& prompt);

// "Import playlist...": with a library open (MayChooseFilesToImport), the playlist file chosen
// through `choices`, imported by ImportPlaylistFile under the name it gives itself. Not run
// (ran false) when the user cancels.
PlaylistImportReport RunImportPlaylistCommand(LibrarySession& session, Prompt& prompt,
                                              FileChoices& choices, const DefaultNames& defaults,
                                              RandomSource& random, const ImportOptions& options);

struct ExportedPlaylist {
    QString file;  // as chosen, with ".m3u8" added when it had no suffix
    PlaylistExportReport report;
};
// "Export playlist...": asks how the playlist `playlistKey` reaches its songs (their files on
// the card, the default, or copies beside it), then the file through `choices` (the playlist's
// name with ".m3u8" suggested), and exports it (ExportPlaylist) while other commands wait.
// Nothing when the user cancels. REQUIRES: a connected session; throws as ExportPlaylist does.
std::optional<ExportedPlaylist> RunExportPlaylistCommand(LibrarySession& session, Prompt& prompt,
                                                         FileChoices& choices, qint32 playlistKey);

}  // namespace orvane
