/*
 * Builds a throwaway card on disk: the constructor creates the library file and the song folder,
 * and the path methods all derive from the temporary folder's root.
 */
#include "fixture_card.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "library/card_layout.h"

namespace orvane::test {

FixtureCard::FixtureCard(const LibraryFormat& format) {
    if (!dir_.isValid()) {
        throw std::runtime_error("fixture card: no temporary folder");
    }
    CreateLibraryFile(LibraryPath(), format);
    QDir().mkpath(SongFolder());
}

QString FixtureCard::CardFolder() const {
    return CardFolderOf(Root());
}

QString FixtureCard::LibraryPath() const {
    return CardLibraryPath(CardFolder());
}

QString FixtureCard::SongFolder() const {
    return CardSongFolder(CardFolder()) + u'/';
}

// An unreadable file and an empty one give the same result.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace orvane::test
