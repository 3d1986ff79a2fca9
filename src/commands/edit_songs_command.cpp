#include "commands/edit_songs_command.h"

#include "library/library_session.h"

namespace orvane {

bool EditSongs(LibrarySession& session, const QList<qint32>& songIds,
               const SongFieldValues& values) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    LibraryChange change(session, {ChangeKind::Edit, static_cast<int>(songIds.size())});
    try {
        CommitSongsEdit(session.Db(), songIds, values);
    } catch (const Error&) {
        change.Discard();
        throw;
    }
    return true;
}

}  // namespace orvane
