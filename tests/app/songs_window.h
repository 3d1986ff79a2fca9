#pragma once

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/browser_view.h"
#include "app/main_window.h"
#include "library/library_db.h"
#include "library_builder.h"
#include "window_fixture.h"

namespace orvane::test {

// The context menu of a song row, as the window shows it: its own items, then the items every
// row's menu ends with.
inline const QStringList kSongItems = {"Edit song title",
                                       "Edit song artist",
                                       "Edit song album",
                                       "Edit song genre",
                                       "",
                                       "Delete song...",
                                       "",
                                       "Add to playlist"};
inline const QStringList kCopyItems = {"", "Copy to computer..."};
inline const QStringList kSongMenu = kSongItems + kCopyItems;

// A started, connected window whose library holds three songs, showing "/All songs":
// row 2 "Alpha" (Ann, First, Rock), row 3 "Beta" (Bob, Second, Jazz), row 4 "Gamma" (Ann,
// First, Rock). `settingsLines` are written before start-up, as WindowFixture takes them.
struct SongsWindow : WindowFixture {
    explicit SongsWindow(bool developmentRun = false, const QStringList& settingsLines = {})
        : WindowFixture(settingsLines, true, developmentRun) {
        Start();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->ConnectAuto();
        LibraryBuilder builder(Db(), card.CardFolder());
        builder.AddSong(TestSong::Of("Alpha", "Ann", "First", "Rock"));
        builder.AddSong(TestSong::Of("Beta", "Bob", "Second", "Jazz"));
        builder.AddSong(TestSong::Of("Gamma", "Ann", "First", "Rock"));
        Open(QStringLiteral("/All songs"));
    }
    LibraryDb& Db() { return window->Session().Db(); }
    BrowserView& List() { return window->List(); }
    void Open(const QString& path) {
        window->Browser().SetCurrentPath(path);
        window->RefreshBrowser();
    }
    QPoint CellCentre(int row, int column) { return List().CellRect(row, column).center(); }
    void Click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(List().viewport(), button, {}, CellCentre(row, column));
    }
    void DoubleClick(int row, int column) {
        Click(row, column);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, CellCentre(row, column));
    }
    QString Cell(int row, int column) {
        return List().model()->index(row - 1, column - 1).data().toString();
    }
    QStringList NumberColumn() {
        QStringList numbers;
        for (int row = 1; row <= List().model()->rowCount(); ++row) {
            numbers.append(Cell(row, 1));
        }
        return numbers;
    }
    QString Value(const QString& sql) { return Db().QueryRow(sql).value().toString(); }
    // Drags `folder` over the window and drops it there; whether the window took the drag.
    bool DropFolder(const QString& folder) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder)});
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &drop);
        return enter.isAccepted();
    }
    // The first row whose title or name (column 2) is `text`; 0 when none.
    int RowOfText(const QString& text) {
        for (int row = 1; row <= List().RowCount(); ++row) {
            if (Cell(row, 2) == text) {
                return row;
            }
        }
        return 0;
    }
    int RowOfKey(const QString& key) {
        for (int row = 1; row <= List().RowCount(); ++row) {
            if (List().RowKey(row) == key) {
                return row;
            }
        }
        return 0;
    }
};

}  // namespace orvane::test
