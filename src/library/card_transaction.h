#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "library/card_identity.h"
#include "library/card_intent.h"
#include "library/delete_tree.h"
#include "library/library_db.h"
#include "library/source_index.h"
#include "platform/app_paths.h"
#include "platform/confined_file_system.h"
#include "platform/file_system.h"

namespace orvane {

class Clock;
class Host;

// What a commit could not finish. The library is on the card in every case.
struct CommitReport {
    // Song files the new library no longer names that could not be deleted; they stay
    // listed, and the next connect to the card tries again.
    int filesNotDeleted = 0;
    int foldersNotRemoved = 0;
    QString firstFailure;
    // Not empty when the new library was put in place but the card did not confirm that it
    // keeps it (the flush failed): the deletes then wait for the next connect, which sees
    // what the card really holds.
    QString unconfirmed;
};

// One session's changes to one card, kept all-or-nothing like a database transaction: the
// card's library and the song files beside it move together. See doc/card-transaction.md.
//
// It holds the card (no second Orvane, of any user, works on it meanwhile) and a working
// copy of the card's library in a folder of its own. Song files are copied onto the card
// before the commit; files to delete wait until the library that no longer names them is on
// the card. What was copied and what is to be deleted is first written in a note on the card
// itself, so that the next connect to the card, from any program folder, user or mount point,
// can undo or finish it after a kill. Nothing is made, written or deleted on the card through
// a link: every change goes through CardFiles().
class CardTransaction {
public:
    struct Services {
        FileSystem& fileSystem;
        Host& host;
        const Clock& clock;
        AppPaths paths;
        // Runs during the copies of the library in and out (lets window messages run).
        FileSystem::ChunkCallback onLibraryChunk;
    };

    // Which libraries Begin takes: usable ones only, or also those whose damage or key
    // counter a repair mends. A file without the phone's tables is refused either way.
    enum class Admit { Usable, Repairable };

    // Begins a session on the card folder (ending in "/"): takes the card, finishes what an
    // earlier, killed session left on it, copies in the card's library with its journal as
    // the phone would read it, checks it, and keeps a backup. Throws SessionError, having
    // changed nothing on the card, when the card is held by another Orvane, its library
    // cannot be read or is not admitted, its song or library folder or its library is a
    // link, or the program's folder lies on the card.
    static std::unique_ptr<CardTransaction> Begin(Services services, const QString& cardFolder,
                                                  Admit admit = Admit::Usable);
    // Closes the library without a commit: the working copy stays for the next connect to
    // keep among the backups, and the note on the card lists what this session copied.
    ~CardTransaction();
    CardTransaction(const CardTransaction&) = delete;
    CardTransaction& operator=(const CardTransaction&) = delete;

    LibraryDb& Db() { return db_; }
    const QString& CardFolder() const { return cardFolder_; }
    QString WorkingCopy() const;
    // The files of the card: every change to the card goes through it, so none leaves the
    // card folder through a link. May be used from other threads.
    FileSystem& CardFiles() { return cardFiles_; }
    // The card's identity; nothing when its file system gives no UUID and its id could not
    // be written.
    const std::optional<CardIdentity>& Identity() const { return identity_; }

    // Before song files are copied or converted onto the card (host paths below its song
    // folder, with the temporary files of conversions): writes them down once, in the note
    // on the card, so that a kill mid-copy is undone by the next connect.
    IoStatus WillCopy(const QStringList& targets);
    // What the card's songs were imported from; committed with the library. Kept nowhere
    // when the card has no identity.
    SourceIndex& Sources() { return sources_; }
    // Makes a folder below the card folder (never the card folder itself) and checks that it
    // is on the card's file system, not on an empty mount point left by a pulled card. A
    // folder that is there already costs one look. May be called from another thread while
    // this one works on the library.
    IoStatus PrepareSongFolder(const QString& folder);
    // A song file (host path) to delete once the library that no longer names it is on the
    // card.
    void DeleteAfterCommit(const QString& file);
    // A song file this session put on the card that no song will name: removed now, or after
    // the commit when it cannot be.
    void TakeBack(const QString& file);
    // Every file in the card's song folder, and its folders, to delete after the commit
    // (what clearing the library asks); files copied later in this session are not among them.
    void ClearSongFolderAfterCommit();
    // What the commit will do besides writing the library: the files and folders it will
    // delete (relative to the card folder), and the source index it will keep.
    struct PendingWork {
        QStringList files;
        QStringList folders;
        SourceIndex sources;
    };
    PendingWork Pending() const { return {intent_.deletes, intent_.folders, sources_}; }
    // After the library was put back as it was when `earlier` was taken: the same files and
    // folders wait for deleting, and so do the files this session copied that are on the card
    // and that the library no longer names (an import undone); the source index is as it was.
    // A note on the card is written again to list them. Throws DbError, nothing changed, when
    // the library cannot be read.
    void RestorePending(const PendingWork& earlier);
    // The song files waiting for the commit to delete them.
    int PendingDeletes() const { return static_cast<int>(intent_.deletes.size()); }
    // Whether this session put song files on the card (or began to).
    bool CopiedSongFiles() const { return !intent_.copies.isEmpty(); }
    // The song files Begin took off the card to finish earlier sessions cut short.
    int LeftoversDeleted() const { return leftoversDeleted_; }

    enum class Overwrite { IfUnchanged, Always };
    // Writes the working copy back over the card's library, then deletes the files waiting
    // for it, and ends the session. With IfUnchanged a card library that changed since
    // Begin is left alone (CardChangedError). Throws WriteBackError, the card keeping its
    // previous library and the session going on with the library open, when it cannot write.
    [[nodiscard]] CommitReport Commit(Overwrite overwrite);
    // Ends the session without a commit: the working copy goes to the backups as an unsaved
    // library (returned), and the next connect to the card undoes this session's copies and,
    // when the card was there to note it, names that backup.
    QString Abandon();

private:
    CardTransaction(Services services, const QString& cardFolder);
    void Open(Admit admit);
    // Refuses a song or library folder, or a library file, that is a link: changes there
    // would leave the card.
    void RefuseLinks();
    void KeepLeftoverLibraries(const QStringList& leftovers);
    void FinishEarlierSessions(const QStringList& leftovers);
    // Does what a killed session's note asks, by what the library as read (`named`) names;
    // what could not be deleted becomes this session's to delete.
    void FinishNote(const CardIntent& note, const QSet<QString>& named);
    // Deletes the listed files (relative to the card folder) that `named` does not hold, then
    // the listed folders that ended up empty.
    DeleteTreeReport DeleteUnnamed(const QStringList& relativeFiles,
                                   const QStringList& relativeFolders, const QSet<QString>& named);
    // Makes Orvane's own folder on the card when it is missing, and flushes it there.
    IoStatus PrepareOwnFolder();
    // Writes this session's note on the card (flushed), or removes it.
    IoStatus WriteNote();
    IoStatus RemoveNote();
    // Whether `path` is there, on the card's own file system.
    bool IsOnCard(const QString& path);
    QString Relative(const QString& hostPath) const;
    void Release();

    Services services_;
    QString cardFolder_;
    ConfinedFileSystem cardFiles_;
    std::optional<CardIdentity> identity_;
    SourceIndex sources_;
    CardIntent intent_;
    bool noteOnCard_ = false;  // this session's note is on the card
    QString folder_;           // this session's folder, beside the others in the sessions folder
    std::unique_ptr<FileLock> cardLock_;
    std::unique_ptr<FileLock> folderLock_;
    LibraryDb db_;
    QByteArray cardFingerprint_;  // the card's library as this session last knew it
    quint64 cardDevice_ = 0;
    int leftoversDeleted_ = 0;
    // The last commit put the library on the card, but the card did not give it back as
    // written.
    bool unverifiedWrite_ = false;
};

// The song files `db` names, as lower-case host paths: names that differ only in letter case
// are one file on the card's FAT file system.
QSet<QString> NamedSongFiles(LibraryDb& db, const QString& cardFolder);

}  // namespace orvane
