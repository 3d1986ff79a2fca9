#pragma once

#include <QStringList>
#include <QTest>

#include "browser/browser_listing.h"
#include "browser/browser_table.h"
#include "browser/virtual_path.h"
#include "fixture_card.h"
#include "library/entities.h"
#include "library/library_db.h"
#include "library_builder.h"

namespace orvane::test {

// A fixture card with its library open and an in-memory list 2000 units wide, 2 units a pixel.
struct BrowserScene {
    FixtureCard card;
    LibraryDb db;
    LibraryBuilder library{db, card.CardFolder()};
    BrowserTable table{2000, 2};

    explicit BrowserScene(const LibraryFormat& format = {}) : card(format) {
        db.OpenFile(card.LibraryPath());
    }

    qint32 AddSong(const QString& title, const QString& artist, const QString& album,
                   const QString& genre) {
        TestSong song = TestSong::Of(title, artist, album, genre);
        song.writeFile = false;
        return library.AddSong(song);
    }
    // The first value of `sql` as text.
    QString Value(const QString& sql) { return db.QueryRow(sql).value().toString(); }

    // Builds the level of a path that names one.
    void Build(const QString& path) {
        const std::optional<VirtualPath> parsed = ParseVirtualPath(path);
        QVERIFY2(parsed.has_value(), qPrintable(path));
        BuildLevel(table, db, *parsed);
    }

    // Each row as "key|column 1|cell|cell...".
    QStringList Rows() const {
        QStringList rows;
        for (int i = 1; i <= table.RowCount(); ++i) {
            QStringList parts{table.RowAt(i).key, table.RowAt(i).text};
            for (const BrowserTable::Cell& cell : table.RowAt(i).cells) {
                parts << cell.text;
            }
            rows << parts.join(u'|');
        }
        return rows;
    }
    QStringList Headers() const {
        QStringList headers;
        for (const BrowserColumn& column : table.Columns()) {
            headers << column.header;
        }
        return headers;
    }
};

}  // namespace orvane::test
