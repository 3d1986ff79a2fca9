#include "library/card_transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "library/card_folders.h"
#include "library/card_layout.h"
#include "library/delete_tree.h"
#include "library/library_backups.h"
#include "library/library_checks.h"
#include "library/library_files.h"
#include "library/session_error.h"
#include "library/written_library.h"
#include "platform/host.h"

namespace orvane {

namespace {

const QString kWorkingCopyName = QStringLiteral("ldb.db");

QString Canonical(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool IsInside(const QString& path, const QString& folder) {
    const QString inner = Canonical(path);
    const QString outer = Canonical(folder);
    return inner == outer || inner.startsWith(outer + u'/');
}

QString FailedWriteBack(const QString& reason) {
    return QStringLiteral(
               "Could not write the library back to the card: %1\nThe card keeps its "
               "previous library.")
        .arg(reason);
}

}  // namespace

QSet<QString> NamedSongFiles(LibraryDb& db, const QString& cardFolder) {
    QSet<QString> named;
    db.ForEachRow(QStringLiteral("SELECT DB_Song_RootPath, DB_Song_FileName FROM songinfo"),
                  [&](const DbRow& row) {
                      if (const auto path = SongFilePath(cardFolder, row.at(0).toString(),
                                                         row.at(1).toString())) {
                          named.insert(path->toLower());
                      }
                  });
    return named;
}

CardTransaction::CardTransaction(Services services, const QString& cardFolder)
    : services_(std::move(services)) {
    intent_.cardFolder = cardFolder;
}

CardTransaction::~CardTransaction() {
    db_.CloseFile();
}

std::unique_ptr<CardTransaction> CardTransaction::Begin(Services services,
                                                        const QString& cardFolder, Admit admit) {
    std::unique_ptr<CardTransaction> transaction(
        new CardTransaction(std::move(services), cardFolder));
    transaction->Open(admit);
    return transaction;
}

QString CardTransaction::WorkingCopy() const {
    return folder_ + u'/' + kWorkingCopyName;
}

QString CardTransaction::CardPath(const QString& relative) const {
    // The intent file lies outside the card; what it names must stay in the song folder.
    if (!relative.startsWith(QStringLiteral("WM/")) ||
        relative.split(u'/').contains(QStringLiteral(".."))) {
        return {};
    }
    return CardFolder() + relative;
}

QString CardTransaction::Relative(const QString& hostPath) const {
    return hostPath.startsWith(CardFolder()) ? hostPath.mid(CardFolder().size()) : QString();
}

void CardTransaction::Release() {
    folderLock_.reset();
    cardLock_.reset();
}

void CardTransaction::Open(Admit admit) {
    FileSystem& files = services_.fileSystem;
    const QString& card = CardFolder();
    const QString data = services_.paths.DataFolder();
    const QString volume = VolumeRootOf(card);
    if (IsInside(data, card) || (volume != QStringLiteral("/") && IsInside(data, volume))) {
        throw SessionError(QStringLiteral("Orvane keeps its working files in %1, which is on the "
                                          "card. Choose a folder on this computer for them "
                                          "(ORVANE_HOME), then connect again.")
                               .arg(data));
    }

    const IoStatus locked = files.LockFolder(CardLibraryFolder(card), cardLock_);
    if (locked.code() == IoStatus::Code::Busy) {
        throw SessionError(QStringLiteral("The card's library %1 is in use by another Orvane (a "
                                          "window or orvane-cli, perhaps of another user). "
                                          "Close it first, then connect again.")
                               .arg(CardLibraryPath(card)));
    }
    if (!locked.ok()) {
        throw SessionError(
            QStringLiteral("Could not reach the card's library. %1").arg(locked.message()));
    }

    const QString sessions = services_.paths.SessionsFolder();
    QDir().mkpath(sessions);
    QTemporaryDir made(sessions + QStringLiteral("/session-XXXXXX"));
    made.setAutoRemove(false);
    if (!made.isValid() || !files.LockFolder(made.path(), folderLock_).ok()) {
        Release();
        throw SessionError(QStringLiteral("Could not make a folder for the working copy in %1: %2")
                               .arg(sessions, made.errorString()));
    }
    folder_ = made.path();

    // Sessions whose folder no living program holds were ended by a kill or a crash.
    QStringList leftovers;
    std::vector<std::unique_ptr<FileLock>> leftoverLocks;
    for (const FolderEntry& entry : files.ListFolder(sessions).value_or(QList<FolderEntry>{})) {
        const QString path = sessions + u'/' + entry.name;
        std::unique_ptr<FileLock> lock;
        if (entry.kind == FolderEntry::Kind::Folder && path != folder_ &&
            files.LockFolder(path, lock).ok()) {
            leftovers.append(path);
            leftoverLocks.push_back(std::move(lock));
        }
    }

    const auto discard = [&](const QString& message) {
        db_.CloseFile();
        RemoveLibraryFiles(files, WorkingCopy());
        files.RemoveFolder(folder_);
        Release();
        throw SessionError(message);
    };
    IoStatus copied =
        CopyLibraryFiles(files, CardLibraryPath(card), WorkingCopy(), services_.onLibraryChunk);
    if (copied.ok()) {
        copied = FingerprintLibraryFiles(files, WorkingCopy(), cardFingerprint_);
    }
    if (!copied.ok()) {
        discard(
            QStringLiteral("Could not copy the library from the card. %1").arg(copied.message()));
    }
    cardDevice_ = files.Stat(CardLibraryFolder(card)).value_or(FileInfo{}).device;

    QString problem;
    try {
        // Opening lets SQLite roll back a journal the phone left; the log, if any, is folded
        // into the file so that the file alone is the library.
        db_.OpenFile(WorkingCopy());
        db_.QueryRow(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        problem = admit == Admit::Usable ? LibraryProblem(db_) : TablesProblem(db_);
    } catch (const Error& error) {
        problem = error.message();
    }
    if (!problem.isEmpty()) {
        discard(QStringLiteral("The card's library %1 cannot be used: %2. Nothing on the card "
                               "was changed.")
                    .arg(CardLibraryPath(card), problem));
    }

    FinishEarlierSessions(leftovers);

    const IoStatus backup =
        LibraryBackups(files, services_.clock, services_.paths.BackupsFolder()).Keep(WorkingCopy());
    if (!backup.ok()) {
        services_.host.AddNotifyMessage(
            QStringLiteral("Could not keep a backup of the card's library: %1")
                .arg(backup.message()),
            50);
    }
}

void CardTransaction::FinishEarlierSessions(const QStringList& leftovers) {
    FileSystem& files = services_.fileSystem;
    Host& host = services_.host;
    std::optional<QSet<QString>> named;
    for (const QString& leftover : leftovers) {
        const QString workingCopy = leftover + u'/' + kWorkingCopyName;
        if (files.Stat(workingCopy)) {
            QByteArray fingerprint;
            if (FingerprintLibraryFiles(files, workingCopy, fingerprint).ok() &&
                fingerprint == cardFingerprint_) {
                RemoveLibraryFiles(files, workingCopy);  // the card holds it already
            } else {
                QString kept;
                const IoStatus moved =
                    LibraryBackups(files, services_.clock, services_.paths.BackupsFolder())
                        .KeepUnsaved(workingCopy, kept);
                host.AddNotifyMessage(
                    moved.ok()
                        ? QStringLiteral("A library left open by an earlier session was kept as %1")
                              .arg(kept)
                        : QStringLiteral(
                              "A library left open by an earlier session stays at %1: %2")
                              .arg(workingCopy, moved.message()),
                    50);
            }
        }

        const QString intentFile = leftover + u'/' + kIntentFileName;
        QByteArray json;
        const std::optional<CardIntent> earlier =
            files.ReadFile(intentFile, json).ok() ? CardIntent::FromJson(json) : std::nullopt;
        if (earlier && earlier->cardFolder == CardFolder()) {
            if (!named) {
                named = NamedSongFiles(db_, CardFolder());
            }
            const DeleteTreeReport report =
                DeleteUnnamed(earlier->copies + earlier->deletes, earlier->folders, *named);
            // What could not be deleted now is this session's to finish.
            for (const QString& left : report.filesLeft) {
                intent_.deletes.append(Relative(left));
            }
            if (!earlier->unsavedBackup.isEmpty()) {
                host.AddNotifyMessage(
                    QStringLiteral("Changes that were never written to this card are kept in %1")
                        .arg(earlier->unsavedBackup),
                    50);
            }
            files.RemoveFile(intentFile);
        }
        files.RemoveFolder(leftover);  // stays while it holds another card's intent
    }
}

DeleteTreeReport CardTransaction::DeleteUnnamed(const QStringList& relativeFiles,
                                                const QStringList& relativeFolders,
                                                const QSet<QString>& named) {
    QStringList doomed;
    for (const QString& relative : relativeFiles) {
        const QString path = CardPath(relative);
        if (!path.isEmpty() && !named.contains(path.toLower()) && !doomed.contains(path)) {
            doomed.append(path);
        }
    }
    QStringList folders;
    for (const QString& relative : relativeFolders) {
        if (const QString path = CardPath(relative); !path.isEmpty()) {
            folders.append(path);
        }
    }
    if (doomed.isEmpty() && folders.isEmpty()) {
        return {};
    }
    return DeleteFilesAndFolders(services_.fileSystem, services_.host, doomed, folders);
}

IoStatus CardTransaction::WriteIntent() {
    return services_.fileSystem.WriteFileAtomically(folder_ + u'/' + kIntentFileName,
                                                    intent_.ToJson());
}

IoStatus CardTransaction::WillCopy(const QStringList& targets) {
    for (const QString& target : targets) {
        if (const QString relative = Relative(target); !relative.isEmpty()) {
            intent_.copies.append(relative);
        }
    }
    return WriteIntent();
}

bool CardTransaction::IsOnCard(const QString& path) {
    const auto info = services_.fileSystem.Stat(path);
    return info && info->device == cardDevice_;
}

IoStatus CardTransaction::PrepareSongFolder(const QString& folder) {
    // Checked before anything is made, and again after: a pulled card may leave another file
    // system at its place.
    if (!IsOnCard(CardFolder())) {
        return IoStatus::Failure(IoStatus::Code::NotFound,
                                 QStringLiteral("Could not create the folder %1: the card is not "
                                                "there any more (was the card removed?)")
                                     .arg(folder));
    }
    const IoStatus made = CreateFolderPath(services_.fileSystem, folder, CardFolder());
    if (!made.ok()) {
        return made;
    }
    if (!IsOnCard(folder)) {
        return IoStatus::Failure(IoStatus::Code::NotFound,
                                 QStringLiteral("The folder %1 is not on the card any more (was "
                                                "the card removed?)")
                                     .arg(folder));
    }
    return {};
}

void CardTransaction::DeleteAfterCommit(const QString& file) {
    if (const QString relative = Relative(file); !relative.isEmpty()) {
        intent_.deletes.append(relative);
    }
}

void CardTransaction::ClearSongFolderAfterCommit() {
    const FileTree tree = ListTree(services_.fileSystem, CardSongFolder(CardFolder()));
    for (const QString& file : tree.files) {
        DeleteAfterCommit(file);
    }
    for (const QString& folder : tree.folders) {
        intent_.folders.append(Relative(folder));
    }
}

CommitReport CardTransaction::Commit(Overwrite overwrite) {
    FileSystem& files = services_.fileSystem;
    const QString& card = CardFolder();
    const QString library = CardLibraryPath(card);
    QSet<QString> named;
    WrittenLibrary sent;
    try {
        if (!intent_.deletes.isEmpty()) {
            named = NamedSongFiles(db_, card);
        }
        db_.QueryRow(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        sent = DescribeWrittenLibrary(db_);
    } catch (const DbError& error) {
        throw WriteBackError(FailedWriteBack(error.message()));
    }
    db_.CloseFile();

    const auto fail = [&](auto error) {
        try {
            db_.OpenFile(WorkingCopy());
        } catch (const DbError& reopen) {
            throw SessionError(error.message() +
                               QStringLiteral("\nThe library could not be opened again (%1); it is "
                                              "kept at %2 until the next connect.")
                                   .arg(reopen.message(), WorkingCopy()));
        }
        throw error;
    };
    if (HasPendingChanges(files, WorkingCopy())) {
        fail(WriteBackError(
            FailedWriteBack(QStringLiteral("the working copy %1 still has a journal beside it")
                                .arg(WorkingCopy()))));
    }
    if (!IsOnCard(CardLibraryFolder(card))) {
        fail(WriteBackError(
            FailedWriteBack(QStringLiteral("the card is not there any more (was it removed?)"))));
    }
    QByteArray now;
    if (const IoStatus read = FingerprintLibraryFiles(files, library, now); !read.ok()) {
        fail(WriteBackError(FailedWriteBack(read.message())));
    }
    if (overwrite == Overwrite::IfUnchanged && !unverifiedWrite_ && now != cardFingerprint_) {
        fail(CardChangedError(
            QStringLiteral("The card's library %1 was changed by another program, or by the "
                           "phone, since it was connected. Writing this library back would lose "
                           "those changes, so the card keeps its library as it is now.")
                .arg(library)));
    }
    if (intent_.HasCardWork()) {
        if (const IoStatus written = WriteIntent(); !written.ok()) {
            fail(WriteBackError(FailedWriteBack(written.message())));
        }
    }
    // The copied songs reach the card before the library that names them.
    if (!intent_.copies.isEmpty()) {
        if (const IoStatus flushed = files.SyncFileSystem(card); !flushed.ok()) {
            fail(WriteBackError(FailedWriteBack(flushed.message())));
        }
    }
    // A journal beside the card's library would be applied to the new one: let SQLite
    // finish it on the old one first.
    if (HasPendingChanges(files, library)) {
        try {
            SettleLibraryFiles(library);
        } catch (const DbError& error) {
            fail(WriteBackError(
                FailedWriteBack(QStringLiteral("the journal beside it could not be finished: %1")
                                    .arg(error.engineMessage()))));
        }
        if (HasPendingChanges(files, library)) {
            fail(WriteBackError(
                FailedWriteBack(QStringLiteral("the journal beside it could not be finished"))));
        }
        FingerprintLibraryFiles(files, library, cardFingerprint_);
    }

    const QString temporary = CardTemporaryLibraryPath(card);
    IoStatus status = files.RemoveFile(temporary);
    if (status.code() == IoStatus::Code::NotFound) {
        status = {};
    }
    if (status.ok()) {
        status = files.ReadFile(WorkingCopy(), sent.bytes);
    }
    if (status.ok()) {
        status =
            files.CopyFile(WorkingCopy(), temporary, services_.onLibraryChunk, CopyMode::CreateNew);
    }
    if (status.ok()) {
        status = files.Rename(temporary, library);
        if (!status.ok()) {
            files.RemoveFile(temporary);
        }
    }
    if (!status.ok()) {
        fail(WriteBackError(FailedWriteBack(status.message())));
    }

    const IoStatus flushed = files.SyncFolder(CardLibraryFolder(card));
    if (const QString mismatch = VerifyWrittenLibrary(files, library, sent); !mismatch.isEmpty()) {
        // What the card holds now came from this session: writing again asks nothing.
        unverifiedWrite_ = true;
        fail(WriteBackError(
            QStringLiteral("The library written to the card does not read back as it was "
                           "written: %1\nThe card may not keep what is written to it, and its "
                           "library may be damaged now.")
                .arg(mismatch)));
    }
    CommitReport report;
    if (!flushed.ok()) {
        // The intent written above lets the next connect judge by what the card really kept.
        report.unconfirmed = flushed.message();
    } else {
        const DeleteTreeReport deleted = DeleteUnnamed(intent_.deletes, intent_.folders, named);
        report.filesNotDeleted = deleted.filesNotDeleted;
        report.foldersNotRemoved = deleted.foldersNotRemoved;
        report.firstFailure = deleted.firstFailure;
        intent_.copies.clear();
        intent_.folders.clear();
        intent_.deletes.clear();
        for (const QString& left : deleted.filesLeft) {
            intent_.deletes.append(Relative(left));
        }
        if (intent_.HasCardWork()) {
            WriteIntent();
        } else {
            files.RemoveFile(folder_ + u'/' + kIntentFileName);
        }
    }
    RemoveLibraryFiles(files, WorkingCopy());
    files.RemoveFolder(folder_);
    Release();
    return report;
}

QString CardTransaction::Abandon() {
    try {
        db_.QueryRow(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const DbError&) {
        // The journal moves along with the library, so nothing is lost.
    }
    db_.CloseFile();
    QString kept;
    const IoStatus moved =
        LibraryBackups(services_.fileSystem, services_.clock, services_.paths.BackupsFolder())
            .KeepUnsaved(WorkingCopy(), kept);
    if (!moved.ok()) {
        kept = WorkingCopy();  // the next connect finds it here and keeps it then
    }
    intent_.unsavedBackup = kept;
    WriteIntent();
    Release();
    return kept;
}

}  // namespace orvane
