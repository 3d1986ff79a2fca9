/*
 * Builds the paths used on the card by joining strings; nothing here touches the disk. Functions
 * that take a card folder append to it directly, so it must end in "/". Paths from the library's
 * records or the program's notes are checked for ".." parts before they become host paths.
 */
#include "library/card_layout.h"

namespace orvane {

namespace {

// Below a volume root, and below the card folder.
const QString kCardFolderBelowRoot = QStringLiteral("PRIVATE/DOCOMO/MMFILE/");
const QString kLibraryFolderName = QStringLiteral("WM_SYSTEM");
const QString kSongFolderName = QStringLiteral("WM");
const QString kTemporarySuffix = QStringLiteral(".new");
const QString kOwnFolderName = QStringLiteral(".orvane");

}  // namespace

QString CardFolderOf(const QString& volumeRoot) {
    QString root = volumeRoot;
    // Strips every trailing slash, so "/media/x/" and "/media/x" give the same folder, and the
    // root "/" becomes empty and yields "/PRIVATE/DOCOMO/MMFILE/".
    while (root.endsWith(u'/')) {
        root.chop(1);
    }
    return root + u'/' + kCardFolderBelowRoot;
}

QString VolumeRootOf(const QString& cardFolder) {
    // The leading slash makes the match start at a whole folder name. It is cut off along with the
    // rest, so a card folder directly under "/" leaves an empty string, which is turned back into
    // "/".
    const QString below = u'/' + kCardFolderBelowRoot;
    if (cardFolder.endsWith(below)) {
        const QString root = cardFolder.chopped(below.size());
        return root.isEmpty() ? QStringLiteral("/") : root;
    }
    return cardFolder;
}

std::optional<QString> CardFolderOfLibrary(const QString& libraryFile) {
    QStringList pieces = libraryFile.split(u'/');
    if (pieces.size() < 2 || pieces[pieces.size() - 2] != kLibraryFolderName) {
        return std::nullopt;
    }
    // Drops the folder and file names: "/a/WM_SYSTEM/ldb.db" splits into "", "a", "WM_SYSTEM",
    // "ldb.db", and the first two join to "/a/".
    pieces.resize(pieces.size() - 2);
    return pieces.join(u'/') + u'/';
}

QString CardLibraryFolder(const QString& cardFolder) {
    return cardFolder + kLibraryFolderName;
}

QString CardLibraryPath(const QString& cardFolder) {
    return cardFolder + LibraryPathInCardFolder();
}

QString LibraryPathInCardFolder() {
    return kLibraryFolderName + u'/' + kLibraryFileName;
}

QString CardTemporaryLibraryPath(const QString& cardFolder) {
    // The suffix keeps the temporary file in the library's own folder, so the rename over the old
    // library stays within one folder.
    return CardLibraryPath(cardFolder) + kTemporarySuffix;
}

QString CardSongFolder(const QString& cardFolder) {
    return cardFolder + kSongFolderName;
}

QString CardOwnFolder(const QString& cardFolder) {
    return cardFolder + kOwnFolderName;
}

QString CardNotePath(const QString& cardFolder) {
    return CardOwnFolder(cardFolder) + QStringLiteral("/card-transaction.json");
}

QString CardIdPath(const QString& cardFolder) {
    return CardOwnFolder(cardFolder) + QStringLiteral("/card-id");
}

QString SongFolderOnCard(const QString& cardFolder, const QString& artistFolder,
                         const QString& albumFolder) {
    return CardSongFolder(cardFolder) + u'/' + artistFolder + u'/' + albumFolder;
}

QString StoredSongFolder(const QString& artistFolder, const QString& albumFolder) {
    return artistFolder + u'\\' + albumFolder + u'\\';
}

std::optional<QString> SongFilePath(const QString& cardFolder, QString rootPath,
                                    const QString& fileName) {
    rootPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Empty and "." parts name no folder; leaving them out gives one spelling per file.
    QStringList parts;
    // "Artist\Album\" with "song.wma" arrives here as "Artist/Album//song.wma"; the empty part
    // between the double slash is dropped.
    for (const QString& part : (rootPath + QLatin1Char('/') + fileName).split(QLatin1Char('/'))) {
        // Refused even where the path would end up inside the song folder again, as in "a/../b".
        if (part == QStringLiteral("..")) {
            return std::nullopt;
        }
        if (!part.isEmpty() && part != QStringLiteral(".")) {
            parts.append(part);
        }
    }
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    return CardSongFolder(cardFolder) + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QString CardPathInSongFolder(const QString& cardFolder, const QString& relative) {
    // The slash in the prefix matters: without it "WM_SYSTEM/ldb.db" would pass as a song path.
    // Whole parts are compared with "..", so a name such as "a..b" is still accepted.
    if (!relative.startsWith(kSongFolderName + u'/') ||
        relative.split(u'/').contains(QStringLiteral(".."))) {
        return {};
    }
    return cardFolder + relative;
}

}  // namespace orvane
