/*
 * Finds groups of songs that agree in title, artist name, album name and size, and turns each
 * group into one finding. One query gives the shared values and the joined keys of a group; a
 * second, run for each key, finds the song's file. The library is only read.
 */
#include "check/duplicate_songs.h"

#include <algorithm>

#include "check/check_texts.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "platform/platform_texts.h"

namespace orvane {

QList<Finding> DuplicateSongFindings(LibraryDb& db, const QString& cardFolder) {
    QList<Finding> findings;
    // The left joins keep songs whose artist or album record is missing, and GROUP BY treats nulls
    // as equal, so such songs can still match one another.
    for (const DbRow& group : db.QueryRows(QStringLiteral(
             "SELECT s.DB_Song_Title, ar.Artist_Name, al.Album_Name, s.DB_Song_ObjectSize, "
             "group_concat(s.DB_Song_ID) FROM songinfo s LEFT JOIN artist ar ON ar.FK_Artist_ID "
             "= s.FK_Artist_ID LEFT JOIN album al ON al.FK_Album_ID = s.FK_Album_ID GROUP BY 1, "
             "2, 3, 4 HAVING count(*) > 1 ORDER BY min(s.DB_Song_ID)"))) {
        QList<qint32> keys;
        for (const QString& key : group.at(4).toString().split(u',')) {
            keys.append(key.toInt());
        }
        // group_concat promises no order, so "57,12" is sorted to 12, 57 and the text stays the
        // same from run to run.
        std::sort(keys.begin(), keys.end());
        QStringList keyTexts;
        QStringList paths;
        for (const qint32 key : keys) {
            keyTexts.append(QString::number(key));
            const DbRow place =
                db.QueryRow(QStringLiteral("SELECT DB_Song_RootPath, DB_Song_FileName FROM "
                                           "songinfo WHERE DB_Song_ID = ?"),
                            {key})
                    .list();
            // A song without a usable path keeps its key but adds no path, so the two lists can
            // differ in length.
            if (const auto path = SongFilePath(cardFolder, place.value(0).toString(),
                                               place.value(1).toString())) {
                paths.append(CardRelativePath(cardFolder, *path));
            }
        }
        findings.append(
            {FindingKind::DuplicateSongs,
             texts::kFoundDuplicateSongs.arg(keyTexts.join(texts::kListSeparator.toString()),
                                             group.at(0).toString(), group.at(1).toString(),
                                             group.at(2).toString(), group.at(3).toString()),
             keys, paths, texts::kFixNothingDuplicates});
    }
    return findings;
}

}  // namespace orvane
