#pragma once

#include <QList>
#include <optional>

#include "browser/field_edit.h"

namespace orvane {

class LibraryDb;
class LibrarySession;

// How "Edit N songs…" asks for the songs' new values: the window's dialog.
class SongValuesQuestion {
public:
    virtual ~SongValuesQuestion() = default;
    // The values typed for `songs` songs, each box starting from `shared`; nothing when the
    // user cancelled.
    virtual std::optional<SongFieldValues> AskSongValues(int songs,
                                                         const SongFieldValues& shared) = 0;
};

// "Edit N songs…": with a library open, asks the values through `question` (starting from
// SharedSongValues), then EditSongs. Held off, asking nothing, while another operation runs.
// True when the songs were given values. Throws as EditSongs does.
bool RunEditSongsCommand(LibrarySession& session, SongValuesQuestion& question,
                         const QList<qint32>& songIds);

// "Edit N songs…" and orvane-cli edit: gives the songs the values set (CommitSongsEdit), as
// one step of the history. False, with the session's notice, while another operation runs.
// REQUIRES: a connected session; a failure throws Error with nothing changed.
bool EditSongs(LibrarySession& session, const QList<qint32>& songIds,
               const SongFieldValues& values);

// What "Edit N songs…" shows: each field set when every song of `songIds` has that value,
// unset when they differ (or none is left). REQUIRES: an open library; throws DbError.
SongFieldValues SharedSongValues(LibraryDb& db, const QList<qint32>& songIds);

}  // namespace orvane
