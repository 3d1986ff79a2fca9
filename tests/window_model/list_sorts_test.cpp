/*
 * Checks how the sort order of each kind of level is read from one ListSort setting and written
 * back to it. Each case puts the raw value into an ini file, opens Settings on it and lets
 * ListSorts peek at it. Entries have the form kind:number, and a minus sign before the number sets
 * the key's second field.
 */
#include "window_model/list_sorts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settings/settings.h"

using namespace orvane;
using Sort = ArrangedTable::SortKey;

// Needed for Sort to serve as a test data column.
Q_DECLARE_METATYPE(Sort)

// The order chosen for each kind of level, as the settings keep it.
class ListSortsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    // Replaces the whole ini file, so the cases can share one path without seeing each other's
    // values.
    Settings Stored(const QByteArray& value) {
        {
            // The inner block closes the file before Settings opens the same path.
            QFile file(Path());
            if (file.open(QIODevice::WriteOnly)) {
                file.write("[All]\r\nListSort = " + value + "\r\n");
            }
        }
        return Settings(Path());
    }

private Q_SLOTS:
    void storedOrderIsReadForItsKind_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Sort>("albumSongs");
        QTest::addColumn<Sort>("artists");
        QTest::newRow("none") << QByteArray() << Sort{} << Sort{};
        // "Artists:-2" becomes {2, true}: the number keeps its size and the sign moves to the
        // flag.
        QTest::newRow("two kinds")
            << QByteArray("AlbumSongs:6 Artists:-2") << Sort{6, false} << Sort{2, true};
        QTest::newRow("spaces between")
            << QByteArray("  AlbumSongs:6   Artists:-2 ") << Sort{6, false} << Sort{2, true};
        QTest::newRow("unknown kinds beside")
            << QByteArray("Moods:3 AlbumSongs:-6") << Sort{6, true} << Sort{};
        // In turn: not a number, zero, no kind, no colon, no colon with a digit, and a number too
        // large. Each is dropped by itself and leaves the default key.
        QTest::newRow("malformed entries left out")
            << QByteArray("AlbumSongs:x Artists:0 :4 Albums AlbumSongs6 Artists:99999") << Sort{}
            << Sort{};
    }
    void storedOrderIsReadForItsKind() {
        QFETCH(QByteArray, stored);
        QFETCH(Sort, albumSongs);
        QFETCH(Sort, artists);
        Settings settings = Stored(stored);
        const ListSorts sorts = ListSorts::Peek(settings);
        QCOMPARE(sorts.For(BrowserLevel::AlbumSongs), albumSongs);
        QCOMPARE(sorts.For(BrowserLevel::Artists), artists);
        // A level with no stored entry gives the default key.
        QCOMPARE(sorts.For(BrowserLevel::Root), Sort{});
        QCOMPARE(settings.SettingsCount(), 0);  // peeked, not made an item to save
    }

    // An album's songs are one kind, from the albums or from the artist; the level's own
    // order forgets the choice; kinds this program does not know are written back as read.
    void rememberedOrderIsWrittenBack() {
        Settings settings = Stored("Moods:3 Genres:2");
        ListSorts sorts = ListSorts::Peek(settings);
        // Stored through ArtistAlbumSongs and read back below through AlbumSongs, since both share
        // one entry.
        sorts.Remember(BrowserLevel::ArtistAlbumSongs, Sort{6, true});
        sorts.Remember(BrowserLevel::Genres, Sort{});
        sorts.Remember(BrowserLevel::PlaylistSongs, Sort{1, false});
        QCOMPARE(sorts.For(BrowserLevel::AlbumSongs), (Sort{6, true}));
        QCOMPARE(sorts.For(BrowserLevel::Genres), Sort{});
        sorts.Write(settings);
        // Genres is gone because the default key removes its entry, and Moods survives untouched.
        // The entries come out in alphabetical order, not in the order they were remembered.
        QCOMPARE(settings.PeekItem(QStringLiteral("ListSort")),
                 QStringLiteral("AlbumSongs:-6 Moods:3 PlaylistSongs:1"));
    }
};

QTEST_GUILESS_MAIN(ListSortsTest)
#include "list_sorts_test.moc"
