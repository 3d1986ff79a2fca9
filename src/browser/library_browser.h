#pragma once

#include <QString>
#include <QtGlobal>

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
// (`CurrentPath`), the details of the song last clicked, and the pointer and button of the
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
    // the list as it was. REQUIRES: an open library; a failing statement throws DbError and
    // leaves the rows added so far.
    void Refresh(LibraryDb& db);

    // A mouse release over the list: the pointer's x in the list's unit and the button
    // (1 left, 2 right, 4 middle).
    void RecordRelease(double pointerX, int button);
    double LastPointerX() const { return lastPointerX_; }
    int LastMouseButton() const { return lastMouseButton_; }

    // A click: loads the details when the selected row is a song row. Returns true when the
    // details were replaced (the panel is then painted). Throws DbError when the query fails.
    bool LoadSelectedDetails(LibraryDb& db);
    const SongDetails& Details() const { return details_; }

    // A double-click: a folder row moves there and refreshes; a song cell in column 2 or more
    // asks for an edit; anything else (past the last column too) does nothing. Throws DbError
    // when the refresh fails.
    DoubleClickAction DoubleClick(LibraryDb& db);

private:
    BrowserList& list_;
    QString currentPath_ = QStringLiteral("/");
    SongDetails details_;
    double lastPointerX_ = 0;
    int lastMouseButton_ = 0;
};

}  // namespace orvane
