/*
 * Looks up the stored folder and file name of a song, builds the file's path on the card from them
 * and reads the picture from that file.
 */
#include "browser/song_picture.h"

#include "library/card_layout.h"
#include "library/library_db.h"

namespace orvane {

std::optional<CoverPicture> ReadSongPicture(LibraryDb& db, const QString& cardFolder,
                                            const QString& songIdText) {
    const QueryResult stored = db.QueryRow(
        QStringLiteral(
            "SELECT DB_Song_RootPath, DB_Song_FileName FROM songinfo WHERE DB_Song_ID = ?"),
        {songIdText});
    // A result without both columns ends here, before at(0) and at(1) could go out of range.
    if (stored.list().size() < 2) {
        return std::nullopt;
    }
    const std::optional<QString> file =
        SongFilePath(cardFolder, stored.list().at(0).toString(), stored.list().at(1).toString());
    return file ? ReadWmPicture(*file) : std::nullopt;
}

}  // namespace orvane
