#pragma once

#include <QString>
#include <QStringView>

namespace orvane {

class DbValue;

// The keys of the library list's rows, made and read here only. A folder row's key is the
// path it opens ("/Album/12"); a song row's key is "SID_" followed by the song's key.

// A folder row's key: `prefix` (the level's path and "/") and the id as the engine returned it.
QString FolderRowKey(QStringView prefix, const DbValue& id);

// A song row's key. An id that is no integer (a damaged library) is written as the engine
// returned it.
QString MakeSongRowKey(const DbValue& songId);
// Whether `rowKey` is a song row's.
bool IsSongRowKey(QStringView rowKey);
// The text of a song row's key after "SID_", as the details query binds it.
QStringView SongKeyText(QStringView rowKey);
// The song key in a song row's key: the leading decimal digits after "SID_"; 0 when there are
// none. Throws RangeError when it does not fit 32 bits.
qint32 SongIdOfRowKey(QStringView rowKey);

}  // namespace orvane
