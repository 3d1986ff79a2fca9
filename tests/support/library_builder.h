#pragma once

#include <QHash>
#include <QString>

namespace orvane {
class LibraryDb;
}

namespace orvane::test {

// One song as a test describes it. Empty fields take what the import would store.
struct TestSong {
    QString title;
    QString artist;
    QString album;
    QString genre;
    // Below the card's WM/ folder, with the phone's "\"; empty: artist\album\.
    QString rootPath;
    // Empty: title + ".wma".
    QString fileName;
    // Whether the song's file is written on the card.
    bool writeFile = true;
    // 0: none.
    qint32 track = 0;

    static TestSong Of(const QString& title, const QString& artist, const QString& album,
                       const QString& genre) {
        TestSong song;
        song.title = title;
        song.artist = artist;
        song.album = album;
        song.genre = genre;
        return song;
    }
};

// Fills a library the way the program does: names resolved through the real entity
// functions (one album artist per artist name, an album found by name or created), keys from
// the shared counter, and each song's file written below the card's WM/ folder. Fails loudly
// (DbError, std::runtime_error) on error.
class LibraryBuilder {
public:
    // `cardFolder` ends in "/".
    LibraryBuilder(LibraryDb& db, QString cardFolder);

    qint32 AddSong(const TestSong& song);
    qint32 AddPlaylist(const QString& name);
    void AddToPlaylist(qint32 playlistKey, qint32 songKey);
    // The host path of a song's file as the builder wrote it (or would have).
    QString SongFile(qint32 songKey) const { return songFiles_.value(songKey); }

    // Row counts and lookups for checking what a change left.
    qint32 Count(const QString& table);
    qint32 CountWhere(const QString& table, const QString& condition);

private:
    LibraryDb& db_;
    QString cardFolder_;
    QHash<qint32, QString> songFiles_;
};

}  // namespace orvane::test
