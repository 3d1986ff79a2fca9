#include "library/library_session.h"

#include <QDir>
#include <algorithm>

#include "library/card_detection.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/host.h"

namespace orvane {

namespace {

constexpr int kBackupsKept = 10;
constexpr quint64 kWriteBackMargin = 1024 * 1024;
const QString kBackupPrefix = QStringLiteral("ldb-");
const QString kBackupSuffix = QStringLiteral(".db");

// The tables every operation reads; a file without them is no phone library.
const QStringList kLibraryTables = {QStringLiteral("dbinfo"),   QStringLiteral("songinfo"),
                                    QStringLiteral("artist"),   QStringLiteral("albumartist"),
                                    QStringLiteral("album"),    QStringLiteral("genre"),
                                    QStringLiteral("playlist"), QStringLiteral("playlist_item")};

QString FolderOf(const QString& path) {
    return path.left(path.lastIndexOf(u'/'));
}

// Copies with the copy progress routine and the caption left alone: connecting and
// disconnecting show no copy progress, but let window messages run.
IoStatus CopyQuietly(LibrarySession& session, const QString& source, const QString& target) {
    auto& services = session.services();
    CopyProgressState& state = session.CopyState();
    state.CopyCaptionOff = true;
    state.CopyTotalBytes = 100;
    const IoStatus status = services.fileSystem.CopyFile(source, target, [&](quint64 copied) {
        CopyProgress(state, copied, services.host, services.clock);
    });
    state.CopyCaptionOff = false;
    return status;
}

void RequireLibraryTables(LibraryDb& db) {
    QStringList missing;
    for (const QString& table : kLibraryTables) {
        if (db.QueryRow(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                       "'table' AND name = ? COLLATE NOCASE"),
                        {table})
                .value()
                .toInt32() == 0) {
            missing.append(table);
        }
    }
    if (!missing.isEmpty()) {
        throw SessionError(QStringLiteral("%1 is not a phone music library: it has no %2 table.")
                               .arg(db.OpenedFile(), missing.join(QStringLiteral(", "))));
    }
}

}  // namespace

QString CardLibraryPath(const QString& cardFolder) {
    return cardFolder + QStringLiteral("WM_SYSTEM/ldb.db");
}

LibrarySession::LibrarySession(Services services) : services_(std::move(services)) {}

LibrarySession::~LibrarySession() {
    if (db_) {
        db_->CloseFile();
    }
}

QString LibrarySession::VolumeRootOf(const QString& cardFolder) {
    const QString below = QStringLiteral("/PRIVATE/DOCOMO/MMFILE/");
    if (cardFolder.endsWith(below)) {
        const QString root = cardFolder.chopped(below.size());
        return root.isEmpty() ? QStringLiteral("/") : root;
    }
    return cardFolder;
}

bool LibrarySession::HoldOffEdit() {
    return editable_ == 0 && HoldOff();
}

bool LibrarySession::HoldOff() {
    if (!IsBusy()) {
        return false;
    }
    services_.host.AddNotifyMessage(
        QStringLiteral("Please wait until the current operation has finished"), 20);
    return true;
}

quint64 LibrarySession::WriteBackReserve() const {
    const auto info = services_.fileSystem.Stat(services_.paths.WorkingCopy());
    return (info ? info->size : 0) + kWriteBackMargin;
}

void LibrarySession::ConnectDatabase(const QString& cardFolder) {
    BusyScope busy(*this);
    if (IsConnected()) {
        DisconnectDatabase();
    }
    Open(cardFolder);
}

void LibrarySession::Open(const QString& cardFolder) {
    const AppPaths& paths = services_.paths;
    FileSystem& files = services_.fileSystem;
    QDir().mkpath(paths.DataFolder());

    lock_ = std::make_unique<QLockFile>(paths.LockFile());
    // Only a lock whose process has ended is stale; a session may last for hours.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        qint64 pid = 0;
        QString host;
        QString application;
        lock_->getLockInfo(&pid, &host, &application);
        const bool held = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        if (held) {
            throw SessionError(
                QStringLiteral("The library is in use by another Orvane (%1, process %2). Close "
                               "it first, then connect again.")
                    .arg(application)
                    .arg(pid));
        }
        throw SessionError(
            QStringLiteral("Could not create the lock file %1.").arg(paths.LockFile()));
    }

    const QString workingCopy = paths.WorkingCopy();
    if (files.Stat(workingCopy)) {
        // An earlier run ended without writing its library back: keep it, never overwrite it.
        const QString kept = paths.BackupsFolder() + QStringLiteral("/") + kBackupPrefix +
                             services_.clock.Now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
                             QStringLiteral("-unsaved") + kBackupSuffix;
        QDir().mkpath(paths.BackupsFolder());
        const IoStatus moved = files.Rename(workingCopy, kept);
        if (!moved.ok()) {
            Release();
            throw SessionError(
                QStringLiteral("A library left by an earlier session is still at %1 and could "
                               "not be moved aside (%2). Move it away, then connect again.")
                    .arg(workingCopy, moved.message()));
        }
        services_.host.AddNotifyMessage(
            QStringLiteral("A library left open by an earlier session was kept as %1").arg(kept),
            50);
    }

    const IoStatus copied = CopyQuietly(*this, CardLibraryPath(cardFolder), workingCopy);
    if (!copied.ok()) {
        Release();
        throw SessionError(
            QStringLiteral("Could not copy the library from the card. %1").arg(copied.message()));
    }

    auto db = std::make_unique<LibraryDb>();
    try {
        db->OpenFile(workingCopy);
        db->OpenOption(QString());
        RequireLibraryTables(*db);
    } catch (const Error& error) {
        db.reset();
        files.RemoveFile(workingCopy);
        Release();
        throw SessionError(QStringLiteral("The card's library %1 cannot be used: %2")
                               .arg(CardLibraryPath(cardFolder), error.message()));
    }
    db_ = std::move(db);
    connectedCardFolder_ = cardFolder;
    KeepBackups();
}

void LibrarySession::KeepBackups() {
    const AppPaths& paths = services_.paths;
    FileSystem& files = services_.fileSystem;
    QDir().mkpath(paths.BackupsFolder());
    const QString backup = paths.BackupsFolder() + QStringLiteral("/") + kBackupPrefix +
                           services_.clock.Now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
                           kBackupSuffix;
    const IoStatus status = files.CopyFile(paths.WorkingCopy(), backup, {});
    if (!status.ok()) {
        services_.host.AddNotifyMessage(
            QStringLiteral("Could not keep a backup of the card's library: %1")
                .arg(status.message()),
            50);
        return;
    }
    // Names carry the date and time, so name order is age order.
    QStringList names;
    for (const FolderEntry& entry :
         files.ListFolder(paths.BackupsFolder()).value_or(QList<FolderEntry>{})) {
        if (entry.kind == FolderEntry::Kind::File && entry.name.startsWith(kBackupPrefix) &&
            entry.name.endsWith(kBackupSuffix)) {
            names.append(entry.name);
        }
    }
    std::sort(names.begin(), names.end());
    for (qsizetype i = 0; i + kBackupsKept < names.size(); ++i) {
        files.RemoveFile(paths.BackupsFolder() + QStringLiteral("/") + names[i]);
    }
}

void LibrarySession::DisconnectDatabase() {
    if (!IsConnected()) {
        return;
    }
    BusyScope busy(*this);
    db_->CloseFile();
    try {
        WriteBack();
    } catch (const SessionError& error) {
        // The card keeps its previous library; keep working on this one.
        try {
            db_->OpenFile(services_.paths.WorkingCopy());
        } catch (const DbError& reopen) {
            db_.reset();
            connectedCardFolder_.clear();
            Release();
            throw SessionError(error.message() +
                               QStringLiteral("\nThe library could not be opened again (%1); it is "
                                              "kept at %2 until the next connect.")
                                   .arg(reopen.message(), services_.paths.WorkingCopy()));
        }
        throw;
    }
    services_.fileSystem.RemoveFile(services_.paths.WorkingCopy());
    db_.reset();
    connectedCardFolder_.clear();
    Release();
}

void LibrarySession::WriteBack() {
    FileSystem& files = services_.fileSystem;
    const QString target = CardLibraryPath(connectedCardFolder_);
    const QString folder = FolderOf(target);
    // Written beside the card's library and renamed over it only once complete, so the card
    // never goes without a library.
    const QString temporary = target + QStringLiteral(".new");

    services_.host.AddNotifyMessage(QStringLiteral("Closing database connection..."), 20);
    services_.host.ProcessEvents();

    IoStatus status = CopyQuietly(*this, services_.paths.WorkingCopy(), temporary);
    if (status.ok()) {
        status = files.Rename(temporary, target);
        if (!status.ok()) {
            files.RemoveFile(temporary);
        }
    }
    if (status.ok()) {
        status = files.SyncFolder(folder);
    }
    if (!status.ok()) {
        throw SessionError(
            QStringLiteral("Could not write the library back to the card: %1\nThe card keeps its "
                           "previous library, and the library stays open with all your changes. "
                           "Check the card, then disconnect again.")
                .arg(status.message()));
    }
}

void LibrarySession::Release() {
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

}  // namespace orvane
