#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/file_system.h"

namespace orvane {

// What a session has put on its card and will take off it: the note that lets the next
// connect to the card, from any program folder, user or mount point, finish or undo it after
// a kill. It lives on the card itself (CardNotePath), written before the first copy and
// removed once the commit has finished (doc/card-transaction.md). Paths are relative to the
// card folder ("WM/Artist/Album/song_123.wma"), so the note never reaches outside the card.
struct CardIntent {
    // Song files this session copied or is copying onto the card, with the temporary files of
    // its conversions.
    QStringList copies;
    // Song files to delete once the library that no longer names them is on the card.
    QStringList deletes;
    // Folders to remove, when empty, after those deletes (deepest first).
    QStringList folders;
    // Where the library of a session that could not write it back was kept.
    QString unsavedBackup;
    // The card folder, in the notes that versions before the card kept its own note left in
    // their session folders; empty in a note on the card.
    QString cardFolder;

    bool HasCardWork() const {
        return !copies.isEmpty() || !deletes.isEmpty() || !folders.isEmpty();
    }

    QByteArray ToJson() const;
    // Nothing when `json` is not a note (a damaged or foreign file).
    static std::optional<CardIntent> FromJson(const QByteArray& json);
};

// The note on the card at `cardFolder`; reads only. Nothing when there is none, or when there
// is one that cannot be read as a note: then `damaged` is set.
std::optional<CardIntent> ReadCardNote(FileSystem& fileSystem, const QString& cardFolder,
                                       bool* damaged = nullptr);

// The name of the note that versions before the card kept its own note left in a session's
// folder.
inline const QString kIntentFileName = QStringLiteral("card-transaction.json");

}  // namespace orvane
