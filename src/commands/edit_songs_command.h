#pragma once

#include <QList>

#include "browser/field_edit.h"

namespace orvane {

class LibraryDb;
class LibrarySession;

// "Edit N songs…" and orvane-cli edit: gives the songs the values set (CommitSongsEdit), as
// one step of the history. False, with the session's notice, while another operation runs.
// REQUIRES: a connected session; a failure throws Error with nothing changed.
bool EditSongs(LibrarySession& session, const QList<qint32>& songIds,
               const SongFieldValues& values);

// What "Edit N songs…" shows: each field set when every song of `songIds` has that value,
// unset when they differ (or none is left). REQUIRES: an open library; throws DbError.
SongFieldValues SharedSongValues(LibraryDb& db, const QList<qint32>& songIds);

}  // namespace orvane
