#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/file_system.h"

namespace orvane {

// What a session has put on its card and will take off it, kept beside its working copy so
// that the next run can finish or undo it after a kill. Paths are relative to the card
// folder ("WM/Artist/Album/song_123.wma"), so the record never reaches outside the card.
struct CardIntent {
    QString cardFolder;
    // Song files this session copied or is copying onto the card.
    QStringList copies;
    // Song files to delete once the library that no longer names them is on the card.
    QStringList deletes;
    // Folders to remove, when empty, after those deletes (deepest first).
    QStringList folders;
    // Where the library of a session that could not write it back was kept.
    QString unsavedBackup;

    bool HasCardWork() const {
        return !copies.isEmpty() || !deletes.isEmpty() || !folders.isEmpty();
    }

    QByteArray ToJson() const;
    // Nothing when `json` is not an intent (a damaged or foreign file).
    static std::optional<CardIntent> FromJson(const QByteArray& json);
};

// The intent file's name inside a session's folder.
inline const QString kIntentFileName = QStringLiteral("card-transaction.json");

}  // namespace orvane
