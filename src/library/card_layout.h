#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// Every path on the phone's card, and the names of a library's files: the one map of the card
// (doc/card-layout.md). Folders are given from the card folder, "…/PRIVATE/DOCOMO/MMFILE/"
// with the trailing "/". The names are the phone's own and must not change.

// The name of a library file: the card's, and every copy of it the program keeps.
inline const QString kLibraryFileName = QStringLiteral("ldb.db");

// What SQLite keeps beside a library file while it changes it: a rollback journal or a
// write-ahead log (with its index). Appended to the library's path.
inline const QString kJournalSuffix = QStringLiteral("-journal");
inline const QString kWalSuffix = QStringLiteral("-wal");
inline const QString kWalIndexSuffix = QStringLiteral("-shm");
// The files that hold changes SQLite has not yet put into the library file itself.
inline const QStringList kPendingChangeSuffixes = {kJournalSuffix, kWalSuffix};

// The card folder below a volume root: root + "/PRIVATE/DOCOMO/MMFILE/".
QString CardFolderOf(const QString& volumeRoot);
// The volume root that holds a card folder, as the status bar shows it; a folder that is
// not below "PRIVATE/DOCOMO/MMFILE/" is its own root.
QString VolumeRootOf(const QString& cardFolder);
// The card folder of a library file chosen by hand: the parent of the "WM_SYSTEM" folder
// that holds it, with a trailing "/". Nothing when the file's folder is not named exactly
// "WM_SYSTEM".
std::optional<QString> CardFolderOfLibrary(const QString& libraryFile);

// The folder of the library: "WM_SYSTEM" (no trailing "/").
QString CardLibraryFolder(const QString& cardFolder);
// The phone's library, "WM_SYSTEM/ldb.db".
QString CardLibraryPath(const QString& cardFolder);
// The same path relative to the card folder, as the card check names it.
QString LibraryPathInCardFolder();
// Where the write-back puts the new library before it renames it over the old one.
QString CardTemporaryLibraryPath(const QString& cardFolder);
// The song folder, "WM" (no trailing "/").
QString CardSongFolder(const QString& cardFolder);
// Orvane's own folder on the card, ".orvane" beside WM and WM_SYSTEM (no trailing "/"): the
// note of what a session copies and will delete, and the card's id. The phone never opens it.
QString CardOwnFolder(const QString& cardFolder);
// The note of a session's work on the card that is not finished yet (CardIntent).
QString CardNotePath(const QString& cardFolder);
// The card's own id, kept when its file system gives no UUID (CardIdentity).
QString CardIdPath(const QString& cardFolder);

// The folder of a new song's file: "WM/<artist>/<album>" (no trailing "/"), from folder names
// already made safe for the card.
QString SongFolderOnCard(const QString& cardFolder, const QString& artistFolder,
                         const QString& albumFolder);
// The same folder as the library records it (DB_Song_RootPath): below "WM", the phone's way,
// "<artist>\<album>\".
QString StoredSongFolder(const QString& artistFolder, const QString& albumFolder);
// A song's file from its record: the song folder, the stored folder (the phone's "\" or "/",
// with or without the trailing separator) and the file name, with one "/" between parts.
// Nothing when the stored names climb out of the song folder (the library comes from the
// card and must not reach the rest of the disk) or name no file.
std::optional<QString> SongFilePath(const QString& cardFolder, QString rootPath,
                                    const QString& fileName);

// A path relative to the card folder as the program's own records keep it
// ("WM/Artist/Album/song_123.wma"), made a host path; empty when it does not stay in the song
// folder, so that a damaged record never reaches the rest of the disk.
QString CardPathInSongFolder(const QString& cardFolder, const QString& relative);

}  // namespace orvane
