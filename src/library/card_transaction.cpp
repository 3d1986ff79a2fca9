#include "library/card_transaction.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "library/card_layout.h"
#include "library/delete_tree.h"
#include "library/library_backups.h"
#include "library/library_checks.h"
#include "library/library_files.h"
#include "library/library_texts.h"
#include "library/library_write_back.h"
#include "library/session_error.h"
#include "library/written_library.h"
#include "platform/folder_path.h"
#include "platform/host.h"

namespace orvane {

namespace {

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
    return texts::kWriteBackFailed.arg(reason);
}

}  // namespace

QSet<QString> NamedSongFiles(LibraryDb& db, const QString& cardFolder) {
    QSet<QString> named;
    db.ForEachRow(QStringLiteral("SELECT DB_Song_RootPath, DB_Song_FileName FROM songinfo"), {},
                  [&](const DbRow& row) {
                      if (const auto path = SongFilePath(cardFolder, row.at(0).toString(),
                                                         row.at(1).toString())) {
                          named.insert(path->toLower());
                      }
                  });
    return named;
}

CardTransaction::CardTransaction(Services services, const QString& cardFolder)
    : services_(std::move(services)),
      cardFolder_(cardFolder),
      cardFiles_(services_.fileSystem, cardFolder) {}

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
    return folder_ + u'/' + kLibraryFileName;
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
        throw SessionError(texts::kDataFolderOnCard.arg(data));
    }
    RefuseLinks();

    const IoStatus locked = files.LockFolder(CardLibraryFolder(card), cardLock_);
    if (locked.code() == IoStatus::Code::Busy) {
        throw SessionError(texts::kCardInUse.arg(CardLibraryPath(card)));
    }
    if (!locked.ok()) {
        throw SessionError(texts::kCardUnreachableLock.arg(locked.message()));
    }

    const QString sessions = services_.paths.SessionsFolder();
    IoStatus made = CreateFolderPath(files, sessions, QStringLiteral("/"));
    if (made.ok()) {
        made = files.MakeUniqueFolder(sessions + QStringLiteral("/session-"), folder_);
    }
    if (made.ok()) {
        made = files.LockFolder(folder_, folderLock_);
    }
    if (!made.ok()) {
        Release();
        throw SessionError(texts::kNoSessionFolder.arg(sessions, made.message()));
    }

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

    const auto discard = [&](const QString& message, bool repairable = false) {
        db_.CloseFile();
        // Whatever stays is a leftover session, which the next connect finishes.
        static_cast<void>(RemoveLibraryFiles(files, WorkingCopy()));
        static_cast<void>(files.RemoveFolder(folder_));
        Release();
        if (repairable) {
            throw RepairableLibraryError(message);
        }
        throw SessionError(message);
    };
    IoStatus copied =
        CopyLibraryFiles(files, CardLibraryPath(card), WorkingCopy(), services_.onLibraryChunk);
    if (copied.ok()) {
        copied = FingerprintLibraryFiles(files, WorkingCopy(), cardFingerprint_);
    }
    if (!copied.ok()) {
        discard(texts::kCopyInFailed.arg(copied.message()));
    }
    cardDevice_ = files.Stat(CardLibraryFolder(card)).value_or(FileInfo{}).device;

    LibraryVerdict verdict;
    try {
        // Opening lets SQLite roll back a journal the phone left; the log, if any, is folded
        // into the file so that the file alone is the library.
        db_.OpenFile(WorkingCopy());
        db_.QueryRow(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        verdict = admit == Admit::Usable ? JudgeLibrary(db_) : LibraryVerdict{TablesProblem(db_)};
    } catch (const Error& error) {
        verdict = {error.message()};
    }
    if (!verdict.problem.isEmpty()) {
        discard(texts::kLibraryUnusable.arg(CardLibraryPath(card), verdict.problem),
                verdict.repairable);
    }

    // The card's own id, when it needs one, is made only now: a card refused above is
    // left as it was. A card that cannot take one has none.
    identity_ = ReadCardIdentity(cardFiles_, card);
    if (!identity_ && PrepareOwnFolder().ok()) {
        CardIdentity made;
        if (EstablishCardIdentity(cardFiles_, card, made).ok()) {
            identity_ = made;
        }
    }
    FinishEarlierSessions(leftovers);
    if (identity_) {
        try {
            sources_ = SourceIndex::Read(files, services_.paths.SourceIndexFolder(), *identity_,
                                         ReadSongPlaces(db_));
        } catch (const DbError&) {
            // An index that cannot be checked is not used: songs are matched by their tags.
        }
    }

    const IoStatus backup =
        LibraryBackups(files, services_.clock, services_.paths.BackupsFolder()).Keep(WorkingCopy());
    if (!backup.ok()) {
        services_.host.AddNotifyMessage(texts::kNoBackup.arg(backup.message()), 50);
    }
}

void CardTransaction::RefuseLinks() {
    FileSystem& files = services_.fileSystem;
    const std::optional<QString> card = files.RealPath(CardFolder());
    if (!card) {
        return;  // copying the library in fails with the reason
    }
    const QString library = CardLibraryPath(CardFolder());
    std::vector<std::pair<QString, const TrText*>> places = {
        {CardLibraryFolder(CardFolder()), &texts::kLibraryFolderIsLink},
        {CardSongFolder(CardFolder()), &texts::kSongFolderIsLink},
        {library, &texts::kLibraryFileIsLink}};
    // SQLite writes the library, and what lies beside it, in place when it finishes them.
    for (const QString& suffix : {kJournalSuffix, kWalSuffix, kWalIndexSuffix}) {
        places.push_back({library + suffix, &texts::kLibraryFileIsLink});
    }
    for (const auto& [place, message] : places) {
        if (const std::optional<QString> real = files.RealPath(place);
            real && *real != *card + u'/' + place.mid(CardFolder().size())) {
            throw SessionError(message->arg(place, *real));
        }
    }
}

void CardTransaction::KeepLeftoverLibraries(const QStringList& leftovers) {
    FileSystem& files = services_.fileSystem;
    for (const QString& leftover : leftovers) {
        const QString workingCopy = leftover + u'/' + kLibraryFileName;
        if (!files.Stat(workingCopy)) {
            continue;
        }
        QByteArray fingerprint;
        if (FingerprintLibraryFiles(files, workingCopy, fingerprint).ok() &&
            fingerprint == cardFingerprint_) {
            // The card holds it already; a copy that stays is only space, tried again next time.
            static_cast<void>(RemoveLibraryFiles(files, workingCopy));
            continue;
        }
        QString kept;
        const IoStatus moved =
            LibraryBackups(files, services_.clock, services_.paths.BackupsFolder())
                .KeepUnsaved(workingCopy, kept);
        services_.host.AddNotifyMessage(
            moved.ok() ? texts::kLeftoverKept.arg(kept)
                       : texts::kLeftoverStays.arg(workingCopy, moved.message()),
            50);
    }
}

void CardTransaction::FinishEarlierSessions(const QStringList& leftovers) {
    FileSystem& files = services_.fileSystem;
    KeepLeftoverLibraries(leftovers);
    std::optional<QSet<QString>> named;
    const auto finish = [&](const CardIntent& note) {
        if (!named) {
            named = NamedSongFiles(db_, CardFolder());
        }
        FinishNote(note, *named);
    };
    // The notes earlier versions kept in their session folders, naming their card by path.
    QStringList finishedHere;
    for (const QString& leftover : leftovers) {
        const QString intentFile = leftover + u'/' + kIntentFileName;
        QByteArray json;
        const std::optional<CardIntent> earlier =
            files.ReadFile(intentFile, json).ok() ? CardIntent::FromJson(json) : std::nullopt;
        if (earlier && earlier->cardFolder == CardFolder()) {
            finish(*earlier);
            finishedHere.append(intentFile);
        }
    }
    bool damaged = false;
    const std::optional<CardIntent> note = ReadCardNote(cardFiles_, CardFolder(), &damaged);
    if (note) {
        finish(*note);
    } else if (damaged) {
        services_.host.AddNotifyMessage(texts::kCardNoteDamaged.arg(CardNotePath(CardFolder())),
                                        50);
    }
    // The deletes reach the card before the notes that list them go; what could not be
    // deleted stays noted on the card, now as this session's.
    IoStatus done;
    if (named) {
        done = cardFiles_.SyncFileSystem(CardFolder());
    }
    if (done.ok() && intent_.HasCardWork()) {
        done = WriteNote();
    } else if (done.ok() && (note || damaged)) {
        done = RemoveNote();
    }
    for (const QString& leftover : leftovers) {
        if (done.ok() && finishedHere.contains(leftover + u'/' + kIntentFileName)) {
            // A note that stays is finished again next time: it deletes only unnamed files.
            static_cast<void>(files.RemoveFile(leftover + u'/' + kIntentFileName));
        }
        // Stays while it holds another card's note, or what could not be removed.
        static_cast<void>(files.RemoveFolder(leftover));
    }
    if (leftoversDeleted_ > 0) {
        services_.host.AddNotifyMessage(texts::kLeftoversDeleted.forCount(leftoversDeleted_), 50);
    }
}

void CardTransaction::FinishNote(const CardIntent& note, const QSet<QString>& named) {
    const DeleteTreeReport report = DeleteUnnamed(note.copies + note.deletes, note.folders, named);
    for (const QString& left : report.filesLeft) {
        intent_.deletes.append(Relative(left));
    }
    leftoversDeleted_ += report.filesDeleted;
    if (!note.unsavedBackup.isEmpty()) {
        services_.host.AddNotifyMessage(texts::kUnsavedChangesKept.arg(note.unsavedBackup), 50);
    }
}

DeleteTreeReport CardTransaction::DeleteUnnamed(const QStringList& relativeFiles,
                                                const QStringList& relativeFolders,
                                                const QSet<QString>& named) {
    QStringList doomed;
    for (const QString& relative : relativeFiles) {
        const QString path = CardPathInSongFolder(CardFolder(), relative);
        if (!path.isEmpty() && !named.contains(path.toLower()) && !doomed.contains(path)) {
            doomed.append(path);
        }
    }
    QStringList folders;
    for (const QString& relative : relativeFolders) {
        if (const QString path = CardPathInSongFolder(CardFolder(), relative); !path.isEmpty()) {
            folders.append(path);
        }
    }
    if (doomed.isEmpty() && folders.isEmpty()) {
        return {};
    }
    return DeleteFilesAndFolders(cardFiles_, services_.host, doomed, folders);
}

IoStatus CardTransaction::PrepareOwnFolder() {
    const QString own = CardOwnFolder(CardFolder());
    const bool there = services_.fileSystem.Stat(own).has_value();
    IoStatus status = PrepareSongFolder(own);
    // Made now: it reaches the card before anything in it relies on it.
    if (status.ok() && !there) {
        status = cardFiles_.SyncFolder(CardFolder());
    }
    return status;
}

IoStatus CardTransaction::WriteNote() {
    IoStatus status = PrepareOwnFolder();
    if (status.ok()) {
        status = cardFiles_.WriteFileAtomically(CardNotePath(CardFolder()), intent_.ToJson());
    }
    if (status.ok()) {
        noteOnCard_ = true;
    }
    return status;
}

IoStatus CardTransaction::RemoveNote() {
    IoStatus status = cardFiles_.RemoveFile(CardNotePath(CardFolder()));
    if (status.code() == IoStatus::Code::NotFound) {
        status = {};
    }
    // A removal the card never kept would bring back a note already done: harmless, as
    // every note is, but flushed all the same.
    if (status.ok()) {
        status = cardFiles_.SyncFolder(CardOwnFolder(CardFolder()));
    }
    if (status.ok()) {
        noteOnCard_ = false;
    }
    return status;
}

IoStatus CardTransaction::WillCopy(const QStringList& targets) {
    for (const QString& target : targets) {
        if (const QString relative = Relative(target); !relative.isEmpty()) {
            intent_.copies.append(relative);
        }
    }
    return WriteNote();
}

bool CardTransaction::IsOnCard(const QString& path) {
    const auto info = services_.fileSystem.Stat(path);
    return info && info->device == cardDevice_;
}

IoStatus CardTransaction::PrepareSongFolder(const QString& folder) {
    // A folder there already needs only its device checked: one look per copy.
    if (const auto info = services_.fileSystem.Stat(folder);
        info && info->isFolder && info->device == cardDevice_) {
        return {};
    }
    // Checked before anything is made, and again after: a pulled card may leave another file
    // system at its place.
    if (!IsOnCard(CardFolder())) {
        return IoStatus::Failure(IoStatus::Code::NotFound, texts::kCardGoneForFolder.arg(folder));
    }
    const IoStatus made = CreateFolderPath(cardFiles_, folder, CardFolder());
    if (!made.ok()) {
        return made;
    }
    if (!IsOnCard(folder)) {
        return IoStatus::Failure(IoStatus::Code::NotFound, texts::kFolderLeftCard.arg(folder));
    }
    return {};
}

void CardTransaction::DeleteAfterCommit(const QString& file) {
    if (const QString relative = Relative(file); !relative.isEmpty()) {
        intent_.deletes.append(relative);
    }
}

void CardTransaction::TakeBack(const QString& file) {
    if (!cardFiles_.RemoveFile(file).ok()) {
        DeleteAfterCommit(file);
    }
}

void CardTransaction::RestorePending(const PendingWork& earlier) {
    const QSet<QString> named = NamedSongFiles(db_, CardFolder());
    QStringList files = earlier.files;
    QSet<QString> listed(files.cbegin(), files.cend());
    for (const QString& copy : std::as_const(intent_.copies)) {
        const QString path = CardPathInSongFolder(CardFolder(), copy);
        // A conversion's temporary file, or a copy taken back, is not there to delete.
        if (!path.isEmpty() && !named.contains(path.toLower()) && !listed.contains(copy) &&
            cardFiles_.Stat(path)) {
            files.append(copy);
            listed.insert(copy);
        }
    }
    intent_.deletes = files;
    intent_.folders = earlier.folders;
    sources_.PutBack(earlier.sources);
    if (noteOnCard_) {
        // A note left as it was is still safe: a connect deletes only files the card's library
        // does not name, and the commit writes the note again first.
        static_cast<void>(WriteNote());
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
        // Beside the index in use until the new library is on the card.
        if (const IoStatus indexed = sources_.WriteNext(db_); !indexed.ok()) {
            throw WriteBackError(FailedWriteBack(indexed.message()));
        }
    } catch (const DbError& error) {
        throw WriteBackError(FailedWriteBack(error.message()));
    }
    db_.CloseFile();

    const auto fail = [&](auto error) {
        try {
            db_.OpenFile(WorkingCopy());
        } catch (const DbError& reopen) {
            throw SessionError(
                texts::kNotReopened.arg(error.message(), reopen.message(), WorkingCopy()));
        }
        throw error;
    };
    if (HasPendingChanges(files, WorkingCopy())) {
        fail(WriteBackError(FailedWriteBack(texts::kWorkingCopyJournal.arg(WorkingCopy()))));
    }
    if (!IsOnCard(CardLibraryFolder(card))) {
        fail(WriteBackError(FailedWriteBack(texts::kCardGone)));
    }
    QByteArray now;
    if (const IoStatus read = FingerprintLibraryFiles(files, library, now); !read.ok()) {
        fail(WriteBackError(FailedWriteBack(read.message())));
    }
    if (overwrite == Overwrite::IfUnchanged && !unverifiedWrite_ && now != cardFingerprint_) {
        fail(CardChangedError(texts::kCardChanged.arg(library)));
    }
    // A session that changed nothing leaves the card as it is.
    if (!intent_.HasCardWork() && !noteOnCard_ && !unverifiedWrite_) {
        QByteArray working;
        if (FingerprintLibraryFiles(files, WorkingCopy(), working).ok() && working == now) {
            // An index left beside the old one is read with it until the next commit; a working
            // copy left behind is a leftover session, which the next connect finishes.
            static_cast<void>(sources_.PutNextInPlace());
            static_cast<void>(RemoveLibraryFiles(files, WorkingCopy()));
            static_cast<void>(files.RemoveFolder(folder_));
            Release();
            return {};
        }
    }
    if (intent_.HasCardWork()) {
        if (const IoStatus written = WriteNote(); !written.ok()) {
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
                FailedWriteBack(texts::kJournalUnfinishedBecause.arg(error.engineMessage()))));
        }
        if (HasPendingChanges(files, library)) {
            fail(WriteBackError(FailedWriteBack(texts::kJournalUnfinished)));
        }
        // Unread, the fingerprint stays the old one: a later write-back then asks first.
        static_cast<void>(FingerprintLibraryFiles(files, library, cardFingerprint_));
    }

    if (const IoStatus read = files.ReadFile(WorkingCopy(), sent.bytes); !read.ok()) {
        fail(WriteBackError(FailedWriteBack(read.message())));
    }
    if (const IoStatus replaced =
            ReplaceCardLibrary(cardFiles_, WorkingCopy(), card, services_.onLibraryChunk);
        !replaced.ok()) {
        fail(WriteBackError(FailedWriteBack(replaced.message())));
    }
    // One left beside the old index is read as well, checked against the library, until the
    // next commit.
    static_cast<void>(sources_.PutNextInPlace());

    const IoStatus flushed = ConfirmCardLibrary(cardFiles_, card);
    if (const QString mismatch = VerifyWrittenLibrary(files, library, sent); !mismatch.isEmpty()) {
        // What the card holds now came from this session: writing again asks nothing.
        unverifiedWrite_ = true;
        fail(WriteBackError(texts::kWrittenLibraryMismatch.arg(mismatch)));
    }
    CommitReport report;
    if (!flushed.ok()) {
        // The note written above lets the next connect judge by what the card really kept.
        report.unconfirmed = flushed.message();
    } else {
        const bool deleting = !intent_.deletes.isEmpty() || !intent_.folders.isEmpty();
        const DeleteTreeReport deleted = DeleteUnnamed(intent_.deletes, intent_.folders, named);
        // The deletes reach the card before the note that lists them goes.
        const IoStatus deletesFlushed = deleting ? files.SyncFileSystem(card) : IoStatus();
        report.filesNotDeleted = deleted.filesNotDeleted;
        report.foldersNotRemoved = deleted.foldersNotRemoved;
        report.firstFailure = deleted.firstFailure;
        intent_.copies.clear();
        intent_.folders.clear();
        intent_.deletes.clear();
        for (const QString& left : deleted.filesLeft) {
            intent_.deletes.append(Relative(left));
        }
        // A note that cannot be updated stays as it was: the next connect finishes it.
        if (deletesFlushed.ok() && intent_.HasCardWork()) {
            static_cast<void>(WriteNote());
        } else if (deletesFlushed.ok() && noteOnCard_) {
            static_cast<void>(RemoveNote());
        }
    }
    // A working copy that stays is one the card holds: the next connect removes it.
    static_cast<void>(RemoveLibraryFiles(files, WorkingCopy()));
    static_cast<void>(files.RemoveFolder(folder_));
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
    // The card is most often gone by now; when it is there, its next connect names the backup.
    // The caller tells the user where `kept` is; the note only repeats it at the next connect.
    if (IsOnCard(CardLibraryFolder(CardFolder()))) {
        static_cast<void>(WriteNote());
    }
    Release();
    return kept;
}

}  // namespace orvane
