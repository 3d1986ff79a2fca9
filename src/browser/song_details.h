#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "library/db_value.h"

namespace orvane {

class LibraryDb;

// The values of the song last clicked, as the details query returned them: title, release
// date, bit rate, duration, sample rate, track, artist, album, genre. Before any click it holds
// eleven empty values; "no row" when the query found none (the panel then draws nothing).
class SongDetails {
public:
    // Eleven empty values.
    SongDetails();
    static SongDetails NoRow();
    explicit SongDetails(DbRow values);

    bool HasRow() const { return hasRow_; }
    // Each value; the empty value when the row has no such value or there is no row.
    DbValue Title() const { return At(kTitle); }
    DbValue ReleaseDate() const { return At(kReleaseDate); }
    DbValue BitRate() const { return At(kBitRate); }
    DbValue Duration() const { return At(kDuration); }
    DbValue SampleRate() const { return At(kSampleRate); }
    DbValue Track() const { return At(kTrack); }
    DbValue Artist() const { return At(kArtist); }
    DbValue Album() const { return At(kAlbum); }
    DbValue Genre() const { return At(kGenre); }

private:
    // The details query's columns, in its order.
    enum Column {
        kTitle,
        kReleaseDate,
        kBitRate,
        kDuration,
        kSampleRate,
        kTrack,
        kArtist,
        kAlbum,
        kGenre
    };
    DbValue At(int column) const;

    bool hasRow_ = true;
    DbRow values_;
};

// One line of the details panel: its text and its box in pixels of the panel.
struct DetailLine {
    QString text;
    QRect box;
};

// Runs the details query for the song key `songIdText` (the text of a song row's key after
// "SID_"), bound as its one parameter. REQUIRES: an open library; a failing statement throws
// DbError.
SongDetails LoadSongDetails(LibraryDb& db, const QString& songIdText);

// The eight lines the panel draws, in drawing order; none when the details hold no row.
QList<DetailLine> SongDetailLines(const SongDetails& details);

// Minutes, ":" and two-digit seconds; minutes go past 59.
QString FormatDuration(qint32 milliseconds);

}  // namespace orvane
