#include "browser/library_browser.h"

#include "browser/browser_list.h"
#include "browser/browser_listing.h"
#include "browser/row_keys.h"
#include "browser/virtual_path.h"

namespace orvane {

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
    if (const std::optional<VirtualPath> path = ParseVirtualPath(currentPath_)) {
        BuildLevel(list_, db, *path);
    }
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
    details_ = LoadSongDetails(db, SongKeyText(key).toString());
    return true;
}

DoubleClickAction LibraryBrowser::DoubleClick(LibraryDb& db) {
    const int row = list_.SelectedRow();
    if (row == 0) {
        return {};
    }
    const QString key = list_.RowKey(row);
    if (key.startsWith(u'/')) {
        currentPath_ = key;
        Refresh(db);
        return {DoubleClickAction::Kind::Moved};
    }
    const int column = ColumnUnderPointer(list_, lastPointerX_);
    if (column < 2 || column > list_.ColumnCount()) {
        return {};
    }
    return {DoubleClickAction::Kind::EditField, SongIdOfRowKey(key), column};
}

}  // namespace orvane
