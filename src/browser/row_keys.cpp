/*
 * Builds and reads the row keys of the list, with one prefix constant shared by the making,
 * testing and cutting of song keys.
 */
#include "browser/row_keys.h"

#include "browser/virtual_path.h"
#include "library/db_value.h"
#include "platform/text.h"

namespace orvane {

namespace {

constexpr QStringView kSongRowPrefix = u"SID_";

}  // namespace

QString FolderRowKey(QStringView prefix, const DbValue& id) {
    return id.isInteger() ? WithNumber(prefix, id.toInt64()) : prefix.toString() + id.toString();
}

QString MakeSongRowKey(const DbValue& songId) {
    return FolderRowKey(kSongRowPrefix, songId);
}

bool IsSongRowKey(QStringView rowKey) {
    return rowKey.startsWith(kSongRowPrefix);
}

QStringView SongKeyText(QStringView rowKey) {
    // A key shorter than the prefix gives empty text instead of a cut out of range. The prefix
    // itself is not tested here; that is IsSongRowKey's part.
    return rowKey.sliced(qMin(rowKey.size(), kSongRowPrefix.size()));
}

qint32 SongIdOfRowKey(QStringView rowKey) {
    return DbValue(ReadId(SongKeyText(rowKey))).toInt32();
}

}  // namespace orvane
