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
    CreateLibraryFile(libraryPath(), format);
    QDir().mkpath(songFolder());
}

QString FixtureCard::cardFolder() const {
    return CardFolderOf(root());
}

QString FixtureCard::libraryPath() const {
    return CardLibraryPath(cardFolder());
}

QString FixtureCard::songFolder() const {
    return CardSongFolder(cardFolder()) + u'/';
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace orvane::test
