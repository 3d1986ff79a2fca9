/*
 * Tracks where the user is in the library and reacts to the list's events. Moves to another level
 * go through MoveTo, which sets the path, has Refresh rebuild the list and, on the way up, selects
 * the row just left. A row's key steers the handling: one starting with "/" is itself the path to
 * open, while a song key leads to the details or to an edit. The details, their song key and the
 * picture are replaced or cleared together.
 */
#include "browser/library_browser.h"

#include <QScopeGuard>
#include <algorithm>

#include "browser/browser_list.h"
#include "browser/browser_listing.h"
#include "browser/column_sets.h"
#include "browser/row_keys.h"
#include "browser/song_picture.h"
#include "browser/virtual_path.h"

namespace orvane {

// Subtracts the widths from x until it turns negative. With widths 100 and 80, x = 120 leaves 20
// and then -60, so the column is 2; x = 100 is already column 2, and x = 200 gives 3, one past the
// last.
int ColumnUnderPointer(const BrowserList& list, double x) {
    const int count = list.ColumnCount();
    int column = 1;
    for (; column <= count; ++column) {
        x -= list.ColumnWidth(column);
        if (x < 0) {
            break;
        }
    }
    return column;
}

LibraryBrowser::LibraryBrowser(BrowserList& list) : list_(list) {}

void LibraryBrowser::Refresh(LibraryDb& db) {
    const std::optional<VirtualPath> path = ParseVirtualPath(currentPath_);
    if (!path) {
        return;
    }
    const bool newLevel = currentPath_ != listedPath_;
    if (newLevel) {
        ClearDetails();
    }
    // Set before the rows are built, so a level whose listing fails still counts as listed, and
    // trying it again doesn't clear the details.
    listedPath_ = currentPath_;
    // Also when the listing fails part way: the rows added so far are the level's.
    const auto listed = qScopeGuard([&] { list_.LevelListed(newLevel); });
    BuildLevel(list_, db, *path);
}

void LibraryBrowser::LibraryClosed() {
    list_.ClearRows();
    list_.ClearColumns();
    list_.LevelListed(true);
    // No current path equals the empty one, so the next Refresh sees a new level. The current path
    // itself is kept, and that listing resumes there.
    listedPath_.clear();
    ClearDetails();
}

void LibraryBrowser::RecordRelease(double pointerX, int button) {
    lastPointerX_ = pointerX;
    lastMouseButton_ = button;
}

bool LibraryBrowser::LoadSelectedDetails(LibraryDb& db) {
    const int row = list_.SelectedRow();
    if (row == 0) {
        return false;
    }
    const QString key = list_.RowKey(row);
    if (!IsSongRowKey(key)) {
        return false;
    }
    ShowDetails(db, SongKeyText(key).toString());
    return true;
}

void LibraryBrowser::ReloadDetails(LibraryDb& db) {
    if (detailsSongKey_.isEmpty()) {
        return;
    }
    // The picture is not read again here; it stays as long as the song exists.
    details_ = LoadSongDetails(db, detailsSongKey_);
    if (!details_.HasRow()) {
        ClearDetails();
    }
}

void LibraryBrowser::ClearDetails() {
    details_ = SongDetails();
    detailsSongKey_.clear();
    picture_.reset();
}

void LibraryBrowser::ShowDetails(LibraryDb& db, const QString& songKey) {
    details_ = LoadSongDetails(db, songKey);
    // The key is kept only for a song that was found, so an empty key tells ReloadDetails that
    // there is nothing to reload.
    detailsSongKey_ = details_.HasRow() ? songKey : QString();
    // Dropped first, so the previous song's picture can't remain beside the new details when none
    // is read.
    picture_.reset();
    if (details_.HasRow() && !cardFolder_.isEmpty()) {
        picture_ = ReadSongPicture(db, cardFolder_, songKey);
    }
}

DoubleClickAction LibraryBrowser::DoubleClick(LibraryDb& db) {
    const int row = list_.SelectedRow();
    if (row == 0) {
        return {};
    }
    // Once this has moved, the list holds another level, and the row number from above no longer
    // means anything.
    if (OpenSelected(db)) {
        return {DoubleClickAction::Kind::Moved};
    }
    const QString key = list_.RowKey(row);
    const int column = ColumnUnderPointer(list_, lastPointerX_);
    // Column 1 can't be edited. The minimum also rejects a pointer beyond the last column: with 4
    // columns that gives 5, which is above the limit.
    if (column < 2 || column > std::min(list_.ColumnCount(), kSongGenreColumn)) {
        return {};
    }
    return {DoubleClickAction::Kind::EditField, SongIdOfRowKey(key), column};
}

bool LibraryBrowser::OpenSelected(LibraryDb& db) {
    const int row = list_.SelectedRow();
    if (row == 0) {
        return false;
    }
    const QString key = list_.RowKey(row);
    if (!key.startsWith(u'/')) {
        return false;
    }
    MoveTo(db, key);
    return true;
}

bool LibraryBrowser::GoUp(LibraryDb& db) {
    // Below the root the ".." row is always first, whatever the filter and sort.
    if (currentPath_ == u"/" || list_.RowCount() == 0) {
        return false;
    }
    const QString parent = list_.RowKey(1);
    // Row 1 is used only if its key is a path.
    if (!parent.startsWith(u'/')) {
        return false;
    }
    MoveTo(db, parent);
    return true;
}

void LibraryBrowser::MoveTo(LibraryDb& db, const QString& path) {
    // Copied before the path changes, since it is needed after the refresh. Going from "/Album/7"
    // to "/Album" selects the row with key "/Album/7". The "/" appended for the comparison keeps
    // "/Album/1" from passing as the parent of "/Album/12".
    const QString from = currentPath_;
    currentPath_ = path;
    Refresh(db);
    // Up a level (Backspace, Alt+Up, the ".." row), the row of the level left stays selected.
    if (from.startsWith(path == u"/" ? path : path + u'/')) {
        list_.SelectRowWithKey(from);
    }
}

}  // namespace orvane
