#pragma once

#include <QHash>
#include <QString>

#include "fixture_card.h"
#include "library/library_db.h"
#include "library_builder.h"

namespace orvane::test {

// The library orvane-cli's tests work on: One and Two by Nova on Blue (Pop), Three by Iris on
// Red (Jazz), their files on the card. Their keys, by title in lower case.
inline QHash<QString, qint32> AddThreeSongs(const FixtureCard& card) {
    LibraryDb db;
    db.OpenFile(card.LibraryPath());
    LibraryBuilder library(db, card.CardFolder());
    QHash<QString, qint32> keys;
    keys[QStringLiteral("one")] =
        library.AddSong(TestSong::Of(QStringLiteral("One"), QStringLiteral("Nova"),
                                     QStringLiteral("Blue"), QStringLiteral("Pop")));
    keys[QStringLiteral("two")] =
        library.AddSong(TestSong::Of(QStringLiteral("Two"), QStringLiteral("Nova"),
                                     QStringLiteral("Blue"), QStringLiteral("Pop")));
    keys[QStringLiteral("three")] =
        library.AddSong(TestSong::Of(QStringLiteral("Three"), QStringLiteral("Iris"),
                                     QStringLiteral("Red"), QStringLiteral("Jazz")));
    return keys;
}

}  // namespace orvane::test
