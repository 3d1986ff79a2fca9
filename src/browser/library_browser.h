#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "asf/asf_picture.h"
#include "browser/song_details.h"

namespace orvane {

class BrowserList;
class LibraryDb;

// What a double-click on the list asks of the window.
struct DoubleClickAction {
    enum class Kind { None, Moved, EditField };
    Kind kind = Kind::None;
    // For EditField: the song and the 1-based column under the pointer (2 or more).
    qint32 songId = 0;
    int column = 0;
};

// The browser's state and its handling of the list: where the user is in the library
// (`CurrentPath`), the details of the song selected last, and the pointer and button of the
// last mouse release over the list. The window owns one and forwards the list's events; the
// command line and the tests drive it directly.
// The 1-based column under `x` (in the list's unit), columns taken in order with their
// widths; ColumnCount() + 1 when `x` lies past the last one.
int ColumnUnderPointer(const BrowserList& list, double x);

class LibraryBrowser {
public:
    explicit LibraryBrowser(BrowserList& list);

    const QString& CurrentPath() const { return currentPath_; }
    void SetCurrentPath(const QString& path) { currentPath_ = path; }

    // Rebuilds the list's columns and rows for CurrentPath. A path that names no level leaves
    // the list as it was. Another level than the one listed before clears the details.
    // REQUIRES: an open library; a failing statement throws DbError and leaves the rows added
    // so far.
    void Refresh(LibraryDb& db);
    // The library was closed: the list is emptied, the details are cleared, and the next
    // listing is a new level whatever its path.
    void LibraryClosed();

    // A mouse release over the list: the pointer's x in the list's unit and the button
    // (1 left, 2 right, 4 middle).
    void RecordRelease(double pointerX, int button);
    double LastPointerX() const { return lastPointerX_; }
    int LastMouseButton() const { return lastMouseButton_; }

    // The selection moved (a click, a key): loads the details when the selected row is a song
    // row, with the picture of its file. Returns true when the
    // details were replaced (the panel is then painted). Throws DbError when the query fails.
    bool LoadSelectedDetails(LibraryDb& db);
    const SongDetails& Details() const { return details_; }
    // The key text (after "SID_") of the song the details were loaded for; empty when none.
    const QString& DetailsSongKey() const { return detailsSongKey_; }
    // The picture in the header of the details' song file, read with the details when a card
    // folder is set; nothing when it has none.
    const std::optional<CoverPicture>& DetailsPicture() const { return picture_; }
    // The card folder (ending in "/") whose song files the pictures are read from; empty:
    // none are read.
    void SetCardFolder(const QString& cardFolder) { cardFolder_ = cardFolder; }
    // After the library changed: reads the details' song again, or clears the details when it
    // is gone. Throws DbError when the query fails.
    void ReloadDetails(LibraryDb& db);
    // Back to the details before any song was shown: empty values, no picture.
    void ClearDetails();

    // A double-click: a folder row moves there and refreshes; a song's title, artist, album or
    // genre cell asks for an edit; anything else (its track, past the last column) does nothing.
    // Throws DbError when the refresh fails.
    DoubleClickAction DoubleClick(LibraryDb& db);
    // Opens the selected row when it is a folder row (the ".." row too), as a double-click on
    // it does; false when it is not. Throws DbError when the refresh fails.
    bool OpenSelected(LibraryDb& db);
    // Goes to the level the ".." row leads to, with the row of the level left selected; false
    // at the root. Throws DbError when the refresh fails.
    bool GoUp(LibraryDb& db);

private:
    void ShowDetails(LibraryDb& db, const QString& songKey);
    // Lists `path`; going up, the row of the level left is selected.
    void MoveTo(LibraryDb& db, const QString& path);

    BrowserList& list_;
    QString currentPath_ = QStringLiteral("/");
    // The path of the level listed last; empty before the first and after the library closed.
    QString listedPath_;
    SongDetails details_;
    QString detailsSongKey_;
    std::optional<CoverPicture> picture_;
    QString cardFolder_;
    double lastPointerX_ = 0;
    int lastMouseButton_ = 0;
};

}  // namespace orvane
