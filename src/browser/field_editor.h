#pragma once

#include <QString>
#include <QtGlobal>

namespace orvane {

// What the song or name is that an open edit changes; the value is also the offset of the
// column that shows the result: column = kind + 2.
enum class EditKind : qint32 {
    SongTitle = 0,
    SongArtist = 1,
    SongAlbum = 2,
    SongGenre = 3,
    AlbumTitle = 4,
    ArtistName = 5,
    AlbumGenre = 6,
    GenreTitle = 7,
    PlaylistTitle = 8,
};

// The in-place editor as the item commands drive it. The window lays its text box over the
// cell; tests record the calls.
class FieldEditor {
public:
    virtual ~FieldEditor() = default;
    // Opens the editor over `column` of the selected row, seeded from the song details, all
    // text selected, declined until accepted; the edit kind becomes column - 2.
    virtual void BeginFieldEdit(qint32 itemId, int column) = 0;
    virtual void SetEditText(const QString& text) = 0;
    virtual void SetEditKind(EditKind kind) = 0;
};

}  // namespace orvane
