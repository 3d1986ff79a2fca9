#include "cli/cli_prompt.h"
#include "cli/connected_library.h"
#include "library/clear_command.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/removal.h"

namespace orvane::cli {

namespace {

// The kinds of items `rm` removes, with the table and key column that say whether an id
// names one.
struct Kind {
    const char* name;
    const char* table;
    const char* keyColumn;
};

const Kind kKinds[] = {
    {"song", "songinfo", "DB_Song_ID"},      {"album", "album", "FK_Album_ID"},
    {"artist", "artist", "FK_Artist_ID"},    {"genre", "genre", "FK_Genre_ID"},
    {"playlist", "playlist", "Playlist_ID"},
};

const char* kRmUsage =
    "orvane-cli: usage: orvane-cli rm song|album|artist|genre ID\n"
    "                   orvane-cli rm playlist ID [--with-tracks]\n";

RemovalReport Remove(const QString& kind, RemovalContext& context, qint32 id, bool withTracks) {
    if (kind == QStringLiteral("song")) {
        return RemoveSong(context, id);
    }
    if (kind == QStringLiteral("album")) {
        return RemoveAlbum(context, id);
    }
    if (kind == QStringLiteral("artist")) {
        return RemoveArtist(context, id);
    }
    if (kind == QStringLiteral("genre")) {
        return RemoveGenre(context, id);
    }
    return RemovePlaylist(context, id, withTracks);
}

}  // namespace

// orvane-cli rm KIND ID: what the browser's delete commands do, then the write-back.
int RunRmCommand(CliContext& context, const QStringList& args) {
    const Kind* kind = nullptr;
    for (const Kind& candidate : kKinds) {
        if (!args.isEmpty() && args[0] == QLatin1String(candidate.name)) {
            kind = &candidate;
        }
    }
    const bool isPlaylist = kind && QLatin1String(kind->name) == QStringLiteral("playlist");
    const bool withTracks =
        isPlaylist && args.size() == 3 && args[2] == QStringLiteral("--with-tracks");
    bool idOk = false;
    const qint32 id = args.size() >= 2 ? args[1].toInt(&idOk) : 0;
    if (!kind || !idOk || (args.size() != 2 && !withTracks)) {
        context.err << kRmUsage;
        return kExitUsage;
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        const QString exists = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                   .arg(QLatin1String(kind->table), QLatin1String(kind->keyColumn));
        if (session.Db().QueryRow(exists, {id}).value().toInt32() == 0) {
            context.err << "orvane-cli: there is no " << kind->name << " with ID " << id
                        << "; nothing was changed\n";
            return static_cast<int>(kExitFailed);
        }
        auto& services = session.services();
        RemovalContext removal{session.Db(), services.fileSystem, services.host,
                               session.ConnectedCardFolder()};
        LibrarySession::BusyScope busy(session);
        const RemovalReport report = Remove(QLatin1String(kind->name), removal, id, withTracks);
        context.out << "Removed the " << kind->name << " " << id << " and " << report.songsRemoved
                    << (report.songsRemoved == 1 ? " song\n" : " songs\n");
        if (report.filesNotDeleted > 0) {
            context.err << "orvane-cli: " << report.filesNotDeleted
                        << " song files could not be deleted from the card: " << report.firstFailure
                        << "\n";
            return static_cast<int>(kExitFailed);
        }
        return static_cast<int>(kExitOk);
    });
}

// orvane-cli clear --yes: empties the library and the card's song folder.
int RunClearCliCommand(CliContext& context, const QStringList& args) {
    if (args != QStringList{QStringLiteral("--yes")}) {
        context.err << "orvane-cli: clear erases every record of the library and every song file "
                       "on the card; confirm with: orvane-cli clear --yes\n";
        return kExitUsage;
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, true);
        const bool cleared = RunClearCommand(session, prompt);
        return static_cast<int>(cleared && prompt.problems() == 0 ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
