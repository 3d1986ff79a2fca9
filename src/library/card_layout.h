#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// Every path on the phone's card, from the card folder ("…/PRIVATE/DOCOMO/MMFILE/", with the
// trailing "/"). The names are the phone's own and must not change.

// The folder of the library: "WM_SYSTEM" (no trailing "/").
QString CardLibraryFolder(const QString& cardFolder);
// The phone's library, "WM_SYSTEM/ldb.db".
QString CardLibraryPath(const QString& cardFolder);
// Where the write-back puts the new library before it renames it over the old one.
QString CardTemporaryLibraryPath(const QString& cardFolder);
// The song folder, "WM" (no trailing "/").
QString CardSongFolder(const QString& cardFolder);

// What SQLite keeps beside a library file while it changes it: a rollback journal or a
// write-ahead log (with its index). Appended to the library's path.
inline const QString kJournalSuffix = QStringLiteral("-journal");
inline const QString kWalSuffix = QStringLiteral("-wal");
inline const QString kWalIndexSuffix = QStringLiteral("-shm");
// The files that hold changes SQLite has not yet put into the library file itself.
inline const QStringList kPendingChangeSuffixes = {kJournalSuffix, kWalSuffix};

// A song's file from its record: the song folder, the stored folder (the phone's "\" or "/",
// with or without the trailing separator) and the file name, with one "/" between parts.
// Nothing when the stored names climb out of the song folder (the library comes from the
// card and must not reach the rest of the disk) or name no file.
std::optional<QString> SongFilePath(const QString& cardFolder, QString rootPath,
                                    const QString& fileName);

// The volume root that holds a card folder, as the status bar shows it; a folder that is
// not below "PRIVATE/DOCOMO/MMFILE/" is its own root.
QString VolumeRootOf(const QString& cardFolder);

}  // namespace orvane
