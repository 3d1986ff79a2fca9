/*
 * Carries out the playlist verbs new, import, add, rm, move and export. Run sorts out the words
 * and answers a malformed line with the usage error before a library is opened. The helper for the
 * verb then works in a callback that gets the connected session or, for export, the database
 * opened read-only. Add, rm and move go through WithPlaylist, which first makes sure the playlist
 * exists; export makes that check itself. Results go to the output and problems to the error
 * stream, so a script can read a new playlist's key from the output.
 */
#include <QFileInfo>

#include "browser/row_songs.h"
#include "cli/cli_host.h"
#include "cli/cli_prompt.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "cli/row_words.h"
#include "cli/stored_defaults.h"
#include "commands/commands_texts.h"
#include "commands/item_keys.h"
#include "commands/playlist_commands.h"
#include "commands/playlist_export.h"
#include "commands/playlist_import.h"
#include "library/library_session.h"
#include "library/playlists.h"

namespace orvane::cli {

namespace {

// A playlist's key as ls prints it: "12", or its row's key "/Playlist/12"; never 0.
std::optional<qint32> PlaylistKeyOf(const QString& word) {
    const std::optional<qint32> key = LibraryItemKeyNamed(LibraryItemKind::Playlist, word);
    // A key of zero or less counts as no key, which Run answers with the usage error.
    return key && *key > 0 ? key : std::nullopt;
}

// Playlist positions as the user counts them, from 1, made positions from 0.
std::optional<QList<qsizetype>> PositionsOf(const QStringList& words) {
    // One bad word spoils the whole list: "1 3" gives 0 and 2, "1 0" gives nothing. No words at
    // all give an empty list and not nullopt, so callers have to check the size as well.
    QList<qsizetype> positions;
    for (const QString& word : words) {
        bool ok = false;
        const qsizetype position = word.toLongLong(&ok);
        if (!ok || position < 1) {
            return std::nullopt;
        }
        positions.append(position - 1);
    }
    return positions;
}

// Runs `work` on the connected library once the playlist is known to be there.
int WithPlaylist(CliContext& context, qint32 key, const std::function<int(LibrarySession&)>& work) {
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        // The key can be looked up only once the library is open, so an unknown playlist is a
        // failure here and not a usage error in Run.
        if (!PlaylistExists(session.Db(), key)) {
            context.err << texts::kCliNoSuchItem.arg(QStringLiteral("playlist")).arg(key);
            return static_cast<int>(kExitFailed);
        }
        return work(session);
    });
}

int RunNew(CliContext& context, const QString& name) {
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        const std::optional<MadePlaylist> made = MakePlaylist(session, name);
        if (!made) {
            return static_cast<int>(kExitFailed);
        }
        // A taken name is only a notice: the playlist has been made, its key is printed and the
        // status is kExitOk.
        if (made->nameTaken) {
            context.err << texts::kCliNameTaken.arg(name);
        }
        context.out << made->key << "\n";
        return static_cast<int>(kExitOk);
    });
}

int RunAdd(CliContext& context, qint32 key, const QStringList& words, const QStringList& rowKeys) {
    return WithPlaylist(context, key, [&](LibrarySession& session) {
        // Every row is checked before the first is added, so a row without songs leaves the
        // playlist as it was. The two lists run in parallel: rowKeys[i] was made from words[i],
        // and the message shows the row as the user typed it.
        for (qsizetype i = 0; i < rowKeys.size(); ++i) {
            if (SongsOfRow(session.Db(), rowKeys[i]).isEmpty()) {
                context.err << texts::kCliNoSongsIn.arg(words[i]);
                return static_cast<int>(kExitFailed);
            }
        }
        const std::optional<qsizetype> added = AddRowsToPlaylist(session, key, rowKeys);
        if (!added) {
            return static_cast<int>(kExitFailed);
        }
        context.out << texts::kCliAddedToPlaylist.forCount(*added).arg(key);
        return static_cast<int>(kExitOk);
    });
}

int RunRemove(CliContext& context, qint32 key, const QList<qsizetype>& positions) {
    return WithPlaylist(context, key, [&](LibrarySession& session) {
        if (!RemoveFromPlaylist(session, key, positions)) {
            return static_cast<int>(kExitFailed);
        }
        context.out << texts::kCliRemovedFromPlaylist.forCount(positions.size()).arg(key);
        return static_cast<int>(kExitOk);
    });
}

// Both positions count from 0 here and from 1 in the message: "move 12 5 2" arrives as 4 and 1 and
// is reported as 5 and 2.
int RunMove(CliContext& context, qint32 key, qsizetype from, qsizetype to) {
    return WithPlaylist(context, key, [&](LibrarySession& session) {
        if (!MoveInPlaylist(session, key, {from}, to)) {
            return static_cast<int>(kExitFailed);
        }
        context.out << texts::kCliMovedInPlaylist.arg(from + 1).arg(key).arg(to + 1);
        return static_cast<int>(kExitOk);
    });
}

int RunImport(CliContext& context, const QString& file, const QString& name) {
    // Read before the connect, so a change of the settings during the import has no effect on it.
    const DefaultNames defaults = StoredDefaults(context.paths);
    const ImportOptions options = StoredImportOptions(context.paths);
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, false);
        const PlaylistImportReport report =
            ImportPlaylistFile(session, prompt, QFileInfo(file).absoluteFilePath(), name, defaults,
                               context.random, options);
        // Without a run there is no playlist key to print, so the output stays empty.
        if (!report.ran) {
            return static_cast<int>(kExitFailed);
        }
        if (report.nameTaken) {
            context.err << texts::kCliNameTaken.arg(report.name);
        }
        for (const ImportNote& note : report.notFound) {
            context.err << texts::kCliFileProblem.arg(note.path, note.reason);
        }
        // The key stands alone on the first line, as RunNew prints it; the counts follow on the
        // second.
        context.out << report.playlistKey << "\n"
                    << texts::kPlaylistImported.arg(report.added).arg(report.notFound.size())
                    << "\n";
        // Entries that were not found are listed above but do not fail the command; songs that
        // could not be copied do.
        return static_cast<int>(report.imported.failedToCopy == 0 ? kExitOk : kExitFailed);
    });
}

int RunExport(CliContext& context, qint32 key, const QString& file, ExportMode mode) {
    // Export only reads the library, so it does not go through WithPlaylist, which would connect a
    // session.
    return WithCardReadOnly(context, [&](LibraryDb& db, const QString& cardFolder) {
        if (!PlaylistExists(db, key)) {
            context.err << texts::kCliNoSuchItem.arg(QStringLiteral("playlist")).arg(key);
            return static_cast<int>(kExitFailed);
        }
        CliHost host(context.err, context.errIsTerminal, context.verbose);
        const PlaylistExportReport report =
            ExportPlaylist(db, context.fileSystem, host, cardFolder, key, file, mode);
        for (const ImportNote& note : report.leftOut) {
            context.err << texts::kCliFileProblem.arg(note.path, note.reason);
        }
        context.out << texts::kCliExported.forCount(report.entries).arg(file);
        if (mode == ExportMode::CopySongs) {
            context.out << texts::kCliCopiedBeside.forCount(report.copied);
        }
        // Stricter than the import: a single entry left out makes the status kExitFailed, though
        // the counts have been printed.
        return static_cast<int>(report.leftOut.isEmpty() ? kExitOk : kExitFailed);
    });
}

}  // namespace

// Takes the switch copy, the option name with its value, and at least two words, the verb and one
// more, so Run may read words[0] unchecked. There is no upper limit because add and rm take a
// list.
PlaylistCommand::PlaylistCommand()
    : Command(QStringLiteral("playlist"), texts::kCliPlaylistHelp, texts::kCliPlaylistUsage,
              {{QStringLiteral("copy")},
               2,
               std::numeric_limits<qsizetype>::max(),
               {QStringLiteral("name")}}) {}

int PlaylistCommand::Run(CliContext& context, const Arguments& arguments) const {
    const QString verb = arguments.words[0];
    const QStringList words = arguments.words.mid(1);
    const bool copy = arguments.Has(QStringLiteral("copy"));
    const bool named = arguments.Has(QStringLiteral("name"));
    // Each option belongs to one verb; with another it is refused rather than silently ignored.
    if ((copy && verb != u"export") || (named && verb != u"import")) {
        return UsageError(context);
    }
    // These two verbs come before the key is parsed because their word is a name or a file: "new
    // 12" makes a playlist named 12.
    if (verb == u"new" && words.size() == 1) {
        return RunNew(context, words[0]);
    }
    if (verb == u"import" && words.size() == 1) {
        return RunImport(context, words[0], arguments.Value(QStringLiteral("name")));
    }
    const std::optional<qint32> key = PlaylistKeyOf(words.value(0));
    if (!key) {
        return UsageError(context);
    }
    const QStringList rest = words.mid(1);
    if (verb == u"add" && !rest.isEmpty()) {
        // Words become row keys here, so one that cannot name a row is refused before the library
        // is opened. The typed words go along for RunAdd's messages.
        QStringList rowKeys;
        for (const QString& word : rest) {
            const std::optional<QString> rowKey = RowKeyOf(word);
            if (!rowKey) {
                return UsageError(context);
            }
            rowKeys.append(*rowKey);
        }
        return RunAdd(context, *key, rest, rowKeys);
    }
    // For export the rest is a file name and this may well be nullopt, which does no harm: only rm
    // and move look at it.
    const std::optional<QList<qsizetype>> positions = PositionsOf(rest);
    // "rm 12 1 3" arrives here with key 12 and the positions 0 and 2. An empty list is a usage
    // error, not a removal of nothing.
    if (verb == u"rm" && positions && !positions->isEmpty()) {
        return RunRemove(context, *key, *positions);
    }
    if (verb == u"move" && positions && positions->size() == 2) {
        return RunMove(context, *key, (*positions)[0], (*positions)[1]);
    }
    if (verb == u"export" && rest.size() == 1) {
        // A relative file name is resolved against the current folder before the card is opened.
        return RunExport(context, *key, QFileInfo(rest[0]).absoluteFilePath(),
                         copy ? ExportMode::CopySongs : ExportMode::NameCardFiles);
    }
    return UsageError(context);
}

}  // namespace orvane::cli
