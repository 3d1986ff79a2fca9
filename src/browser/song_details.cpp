/*
 * Loads one song's row and turns it into the placed text lines of the details panel.
 * LoadSongDetails wraps the row, or the lack of one, in a SongDetails, which SongDetailLines then
 * reads through accessors that tolerate missing columns. Values are found by position, so the
 * query's column order and the Column enum must change together.
 */
#include "browser/song_details.h"

#include <QLocale>
#include <cstdlib>

#include "browser/browser_texts.h"
#include "library/library_db.h"
#include "platform/error.h"

namespace orvane {

namespace {

// The inner joins drop a song whose artist, album or genre record is missing, so such a song gives
// no row at all.
const QString kDetailsQuery = QStringLiteral(
    "SELECT songinfo.DB_Song_Title, songinfo.DB_Song_OriginalReleaseDate, \r\n"
    "songinfo.DB_Song_BitRate, songinfo.DB_Song_Duration, songinfo.DB_Song_SampleRate, \r\n"
    "songinfo.DB_Song_Track_ID, artist.Artist_Name, album.Album_Name, genre.Genre_Name FROM "
    "songinfo \r\n"
    "INNER JOIN artist ON songinfo.FK_Artist_ID = artist.FK_Artist_ID \r\n"
    "INNER JOIN album ON songinfo.FK_Album_ID = album.FK_Album_ID \r\n"
    "INNER JOIN genre ON songinfo.FK_Genre_ID = genre.FK_Genre_ID \r\n"
    "WHERE songinfo.DB_Song_ID = ?");

// Shortest decimal of up to 15 significant digits, in the user's notation.
QString ShortNumber(double value) {
    QLocale locale;
    // Without this option a locale that groups digits could put a separator into a rate such as
    // 1411.2.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString TrackText(const DbValue& track) {
    // The conversion to a number only decides between the two cases; a track other than zero is
    // shown in its own text form.
    return track.toDouble() == 0 ? QStringLiteral("N/A") : track.toString();
}

QString YearText(const DbValue& releaseDate) {
    const QString text = releaseDate.toString();
    // Only the exact word "Unknown" leaves the year blank. Other text passes whole, so a full date
    // would not be cut to its year.
    return text == u"Unknown" ? QString() : text;
}

// A duration that no 32-bit number holds is left out rather than shown wrong.
QString LengthText(const DbValue& duration) {
    try {
        return FormatDuration(duration.toInt32());
    } catch (const RangeError&) {
        return QString();
    }
}

}  // namespace

SongDetails::SongDetails() : values_(11) {}

SongDetails SongDetails::NoRow() {
    SongDetails details;
    details.hasRow_ = false;
    // The constructor made eleven empty values; without them At falls to its bounds check and
    // still gives the empty value.
    details.values_.clear();
    return details;
}

SongDetails::SongDetails(DbRow values) : values_(std::move(values)) {}

DbValue SongDetails::At(int column) const {
    return column < values_.size() ? values_[column] : DbValue();
}

SongDetails LoadSongDetails(LibraryDb& db, const QString& songIdText) {
    const QueryResult result = db.QueryRow(kDetailsQuery, {songIdText});
    return result.list().isEmpty() ? SongDetails::NoRow() : SongDetails(result.list());
}

QList<DetailLine> SongDetailLines(const SongDetails& details) {
    if (!details.HasRow()) {
        return {};
    }
    // The stored rate is divided by 1000 for display, so 128000 is written as 128.
    const QString audio = ShortNumber(details.BitRate().toDouble() / 1000) + texts::kDetailKbps +
                          details.SampleRate().toString() + QStringLiteral("Hz");
    return {
        {texts::kDetailTitle + details.Title().toString(), QRect(5, 165, 175, 30)},
        {texts::kDetailAuthor + details.Artist().toString(), QRect(5, 195, 175, 15)},
        {texts::kDetailAlbum + details.Album().toString(), QRect(5, 210, 175, 15)},
        {texts::kDetailTrack + TrackText(details.Track()), QRect(85, 225, 90, 15)},
        {texts::kDetailYear + YearText(details.ReleaseDate()), QRect(5, 225, 80, 15)},
        {texts::kDetailGenre + details.Genre().toString(), QRect(5, 240, 175, 15)},
        {texts::kDetailLength + LengthText(details.Duration()), QRect(5, 270, 175, 15)},
        {texts::kDetailAudio + audio, QRect(5, 285, 175, 15)},
    };
}

// The length is widened to 64 bits before its absolute value is taken, because the lowest 32-bit
// number has no positive counterpart in 32 bits.
QString FormatDuration(qint32 milliseconds) {
    // Whole seconds, truncated; a negative length keeps its sign in front.
    const qint64 seconds = std::llabs(static_cast<qint64>(milliseconds)) / 1000;
    // The sign is kept apart because the minutes of a short negative length are 0 and could not
    // carry it: -5000 gives "-0:05". From -999 to -1 the seconds truncate to 0, so no sign is set
    // and the text is "0:00".
    const QString sign = milliseconds <= -1000 ? QStringLiteral("-") : QString();
    return sign + QString::number(seconds / 60) + u':' +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace orvane
