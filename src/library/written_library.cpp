/*
 * Notes what a finished working copy holds and later checks the card's copy against it.
 * DescribeWrittenLibrary takes the two numbers while the database is open; `bytes` must be filled
 * in before VerifyWrittenLibrary runs. The check goes from raw bytes to database content and
 * returns the message of the first difference it meets.
 */
#include "library/written_library.h"

#include "library/library_checks.h"
#include "library/library_db.h"
#include "library/library_texts.h"

namespace orvane {

namespace {

qint64 SongCount(LibraryDb& db) {
    return db.QueryRow(QStringLiteral("SELECT count(*) FROM songinfo")).value().toInt64();
}

// Gives the offset of the first differing byte. When one array is the beginning of the other, that
// is the shorter size: 4000 bytes against 4096 with the same start give 4000.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            return i;
        }
    }
    return common;
}

}  // namespace

WrittenLibrary DescribeWrittenLibrary(LibraryDb& db) {
    WrittenLibrary written;
    written.songs = SongCount(db);
    written.highestKey = HighestKeyInUse(db);
    return written;
}

QString VerifyWrittenLibrary(FileSystem& fileSystem, const QString& cardLibrary,
                             const WrittenLibrary& written) {
    QByteArray read;
    if (const IoStatus status = fileSystem.ReadFileFromDevice(cardLibrary, read); !status.ok()) {
        return texts::kReadBackFailed.arg(status.message());
    }
    if (read != written.bytes) {
        return texts::kReadBackOtherBytes.arg(read.size())
            .arg(written.bytes.size())
            .arg(FirstDifference(read, written.bytes));
    }
    // A DbError from the opening or a query becomes a message too, so the caller handles it like
    // any other difference.
    try {
        LibraryDb db;
        db.OpenFile(cardLibrary, LibraryDb::Access::ReadOnly);
        if (const QString damage = DamageProblem(db); !damage.isEmpty()) {
            return damage;
        }
        const qint64 songs = SongCount(db);
        if (songs != written.songs) {
            return texts::kReadBackSongCount.arg(songs).arg(written.songs);
        }
        const qint64 highest = HighestKeyInUse(db);
        if (highest != written.highestKey) {
            return texts::kReadBackHighestKey.arg(highest).arg(written.highestKey);
        }
    } catch (const DbError& error) {
        return texts::kReadBackUnreadable.arg(error.engineMessage());
    }
    return {};
}

}  // namespace orvane
