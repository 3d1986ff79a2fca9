#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "browser/field_editor.h"
#include "platform/error.h"

namespace orvane {

class BrowserList;
class LibraryDb;
class LibrarySession;
class Prompt;
class SongDetails;

// An accepted edit that cannot be written: the song it names is gone from the library.
class FieldEditError : public Error {
public:
    using Error::Error;
};

// The text the editor opens with over `column` of a song row: title (2), artist (3),
// album (4) or genre (5) from the song's details, empty when the details found no song;
// for any other column the editor keeps `currentText`.
QString SeedEditText(const SongDetails& details, int column, const QString& currentText);

// Writes an accepted edit of `kind` with `text` trimmed of spaces (an empty result is stored
// as it is). The song kinds change song `songId`, the others record `itemId`; a song's
// artist, album or genre is re-pointed to a record of that name (found or created) and the
// old record goes when nothing uses it any more. All of it is one transaction. Returns the
// kind whose column (kind + 2) shows the result. REQUIRES: an open library; a failing
// statement (DbError), an id out of range (RangeError) or a missing song (FieldEditError)
// throws and leaves the library as it was.
EditKind CommitFieldEdit(LibraryDb& db, EditKind kind, qint32 itemId, qint32 songId,
                         const QString& text);

// The names of the records an edit of `kind` moves a song or an album to (artists, albums or
// genres), sorted, for completing what the user types; none for the other kinds, which name
// the edited record itself. REQUIRES: an open library; a failing statement throws DbError.
QStringList NamesToComplete(LibraryDb& db, EditKind kind);

// The values an edit of several songs gives each of them; a field left out stays as it is.
struct SongFieldValues {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> albumArtist;
    std::optional<QString> genre;

    bool IsEmpty() const { return !title && !artist && !album && !albumArtist && !genre; }
};

// Gives every song of `songIds` the values set, each trimmed of spaces, by the rules of the
// in-place edits: artist, album and genre re-point the song to a record of that name (found
// or created) and drop the old one once nothing uses it. The album artist belongs to the
// album: the songs' albums are pointed to it, with all their songs, and album artists no album
// names any more go. All of it is one transaction. REQUIRES: an open library; a failing
// statement (DbError) or a song that is gone (FieldEditError) throws and changes nothing.
void CommitSongsEdit(LibraryDb& db, const QList<qint32>& songIds, const SongFieldValues& values);

// The in-place editor's state from its opening to its closing, driven by the window's text
// box: its BeginFieldEdit calls Begin, the menu's name edits SetKind, Enter Accept, Escape
// Decline, and losing the focus Finish. The kind and item id stay after closing until the
// next Begin.
class FieldEditSession {
public:
    enum class Outcome {
        NotOpen,    // no edit was open
        Declined,   // closed without writing
        HeldOff,    // accepted while a long operation runs: dropped with a notice
        Committed,  // written, and the row's cell shows the new text
        Failed,     // nothing written; the user was warned
    };

    // Opens an edit of `kind` on `itemId`, shown in the row with key `rowKey`; it stays
    // declined until Accept().
    void Begin(EditKind kind, qint32 itemId, const QString& rowKey);
    void SetKind(EditKind kind) { kind_ = kind; }
    void Accept() { accepted_ = true; }
    void Decline() { accepted_ = false; }

    bool IsOpen() const { return open_; }
    bool IsAccepted() const { return accepted_; }
    EditKind Kind() const { return kind_; }
    qint32 ItemId() const { return itemId_; }

    // Closes the edit. An accepted one is committed with `text` (see CommitFieldEdit) and the
    // trimmed text goes into the selected row's cell, a missing cell added, provided that row
    // is still the edited one. While the session is busy the edit is dropped with the
    // session's notice; a failure writes nothing and warns through `prompt`.
    Outcome Finish(LibrarySession& session, Prompt& prompt, BrowserList& list, const QString& text);

private:
    bool open_ = false;
    bool accepted_ = false;
    EditKind kind_ = EditKind::SongTitle;
    qint32 itemId_ = 0;
    QString rowKey_;
};

}  // namespace orvane
