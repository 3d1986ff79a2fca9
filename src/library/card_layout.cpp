#include "library/card_layout.h"

namespace orvane {

QString CardLibraryFolder(const QString& cardFolder) {
    return cardFolder + QStringLiteral("WM_SYSTEM");
}

QString CardLibraryPath(const QString& cardFolder) {
    return CardLibraryFolder(cardFolder) + QStringLiteral("/ldb.db");
}

QString CardTemporaryLibraryPath(const QString& cardFolder) {
    return CardLibraryPath(cardFolder) + QStringLiteral(".new");
}

QString CardSongFolder(const QString& cardFolder) {
    return cardFolder + QStringLiteral("WM");
}

std::optional<QString> SongFilePath(const QString& cardFolder, QString rootPath,
                                    const QString& fileName) {
    rootPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Empty and "." parts name no folder; leaving them out gives one spelling per file.
    QStringList parts;
    for (const QString& part : (rootPath + QLatin1Char('/') + fileName).split(QLatin1Char('/'))) {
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

QString VolumeRootOf(const QString& cardFolder) {
    const QString below = QStringLiteral("/PRIVATE/DOCOMO/MMFILE/");
    if (cardFolder.endsWith(below)) {
        const QString root = cardFolder.chopped(below.size());
        return root.isEmpty() ? QStringLiteral("/") : root;
    }
    return cardFolder;
}

}  // namespace orvane
