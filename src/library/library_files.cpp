#include "library/library_files.h"

#include <QCryptographicHash>

#include "library/card_layout.h"
#include "library/library_db.h"

namespace orvane {

namespace {

// Every file of the unit, the library first; the log's index is rebuilt by SQLite and only
// moves along.
const QStringList kUnitSuffixes = {QString(), kJournalSuffix, kWalSuffix, kWalIndexSuffix};

bool Exists(FileSystem& fileSystem, const QString& path) {
    return fileSystem.Stat(path).has_value();
}

}  // namespace

IoStatus CopyLibraryFiles(FileSystem& fileSystem, const QString& source, const QString& target,
                          const FileSystem::ChunkCallback& onChunk) {
    for (const QString& suffix : kPendingChangeSuffixes) {
        const IoStatus removed = fileSystem.RemoveFile(target + suffix);
        if (!removed.ok() && removed.code() != IoStatus::Code::NotFound) {
            return removed;
        }
    }
    IoStatus status = fileSystem.CopyFile(source, target, onChunk);
    for (const QString& suffix : kPendingChangeSuffixes) {
        if (status.ok() && Exists(fileSystem, source + suffix)) {
            status = fileSystem.CopyFile(source + suffix, target + suffix, {});
        }
    }
    return status;
}

IoStatus MoveLibraryFiles(FileSystem& fileSystem, const QString& source, const QString& target) {
    for (const QString& suffix : kUnitSuffixes) {
        if (Exists(fileSystem, source + suffix)) {
            const IoStatus moved = fileSystem.Rename(source + suffix, target + suffix);
            if (!moved.ok()) {
                return moved;
            }
        }
    }
    return {};
}

IoStatus RemoveLibraryFiles(FileSystem& fileSystem, const QString& path) {
    // The side files first: a journal must never outlive its library.
    for (auto suffix = kUnitSuffixes.crbegin(); suffix != kUnitSuffixes.crend(); ++suffix) {
        const IoStatus removed = fileSystem.RemoveFile(path + *suffix);
        if (!removed.ok() && removed.code() != IoStatus::Code::NotFound) {
            return removed;
        }
    }
    return {};
}

IoStatus FingerprintLibraryFiles(FileSystem& fileSystem, const QString& path,
                                 QByteArray& fingerprint) {
    // BLAKE2b: as strong as SHA-256 and over twice as fast; each session takes two or more.
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    for (const QString& suffix : QStringList{QString()} + kPendingChangeSuffixes) {
        if (!Exists(fileSystem, path + suffix)) {
            continue;
        }
        QByteArray content;
        const IoStatus read = fileSystem.ReadFile(path + suffix, content);
        if (!read.ok()) {
            return read;
        }
        hash.addData(suffix.toUtf8() + '\0' + QByteArray::number(content.size()) + '\0');
        hash.addData(content);
    }
    fingerprint = hash.result();
    return {};
}

bool HasPendingChanges(FileSystem& fileSystem, const QString& path) {
    if (fileSystem.Stat(path + kWalSuffix).value_or(FileInfo{}).size > 0) {
        return true;
    }
    // SQLite takes a journal for one to roll back unless it is empty or its header is zeroed.
    if (fileSystem.Stat(path + kJournalSuffix).value_or(FileInfo{}).size == 0) {
        return false;
    }
    QByteArray journal;
    return !fileSystem.ReadFile(path + kJournalSuffix, journal).ok() ||
           (!journal.isEmpty() && journal.front() != '\0');
}

void SettleLibraryFiles(const QString& path) {
    LibraryDb db;
    db.OpenFile(path);  // reads the schema: a journal to roll back is rolled back here
    db.QueryRow(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    db.CloseFile();
}

}  // namespace orvane
