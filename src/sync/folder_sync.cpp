#include "sync/folder_sync.h"

#include <QHash>
#include <QSet>
#include <optional>

#include "asf/asf_meta.h"
#include "import/add_song.h"
#include "import/import_sources.h"
#include "import/importable_song.h"
#include "import/known_records.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "platform/error.h"
#include "platform/host.h"
#include "sync/sync_texts.h"

namespace orvane {

namespace {

// What makes two songs one for the import: the title's stored bytes, the artist, the album.
struct SongIdentity {
    QString title;
    qint64 artistKey = 0;
    qint64 albumKey = 0;
    bool operator==(const SongIdentity&) const = default;
};
size_t qHash(const SongIdentity& identity, size_t seed) {
    return qHashMulti(seed, identity.title, identity.artistKey, identity.albumKey);
}

struct LibrarySong {
    qint32 key = 0;
    SongIdentity identity;
    SyncSong song;
};

QList<LibrarySong> ReadLibrarySongs(LibraryDb& db) {
    QList<LibrarySong> songs;
    db.ForEachRow(QStringLiteral("SELECT s.DB_Song_ID, hex(s.DB_Song_Title), s.FK_Artist_ID, "
                                 "s.FK_Album_ID, s.DB_Song_Title, a.Artist_Name, b.Album_Name "
                                 "FROM songinfo s "
                                 "LEFT JOIN artist a ON a.FK_Artist_ID = s.FK_Artist_ID "
                                 "LEFT JOIN album b ON b.FK_Album_ID = s.FK_Album_ID "
                                 "ORDER BY s.DB_Song_ID"),
                  {}, [&](const DbRow& row) {
                      songs.append({row[0].toInt32(),
                                    {row[1].toString(), row[2].toInt64(), row[3].toInt64()},
                                    {row[4].toString(), row[5].toString(), row[6].toString()}});
                  });
    return songs;
}

}  // namespace

FolderSyncPlan PlanFolderSync(LibraryDb& db, FileSystem& fileSystem, Host& host,
                              const QString& folder, const DefaultNames& defaults,
                              RandomSource& random, const ImportOptions& options) {
    FolderSyncPlan plan;
    plan.folder = folder;
    const KnownRecords known(db);
    const QList<LibrarySong> library = ReadLibrarySongs(db);
    QHash<qint32, SongIdentity> identities;
    for (const LibrarySong& song : library) {
        identities.insert(song.key, song.identity);
    }

    // A place that cannot be read would make its songs look gone from the folder, and offer
    // them for removal.
    QList<UnreadPlace> unread;
    const ImportList files = ImportListFromDrop(fileSystem, {folder}, options.convert, &unread);
    if (!unread.isEmpty()) {
        const UnreadPlace& first = unread.first();
        throw Error((first.link ? texts::kSyncLinkUnfollowable : texts::kSyncFolderUnreadable)
                        .arg(first.path));
    }
    QSet<SongIdentity> inFolder;
    ASFMeta meta;
    EndProgressOnExit endProgress(host);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ImportEntry& entry = files[i];
        const ImportableSong read =
            ReadSongToImport(entry, fileSystem, meta, defaults, random, options.convert);
        if (read.skipped == SkipReason::Unreadable) {
            throw Error(texts::kSyncFileUnreadable.arg(read.detail));
        }
        if (!read.song) {
            plan.leftOut.append({entry.path, SkipReasonText(read)});
        } else if (const std::optional<qint32> key = FindSameSong(known, *read.song)) {
            ++plan.inBoth;
            inFolder.insert(identities.value(*key));
        } else {
            plan.toAdd.append({entry, {read.song->title, read.song->artist, read.song->album}});
        }
        Progress progress{texts::kProgressReadingFiles, static_cast<quint64>(i + 1),
                          static_cast<quint64>(files.size())};
        progress.inCaption = false;
        host.ShowProgress(progress);
        host.ProcessEvents();
    }
    for (const LibrarySong& song : library) {
        if (!inFolder.contains(song.identity)) {
            plan.notInFolder.append({song.key, song.song});
        }
    }
    return plan;
}

FolderSyncReport RunFolderSync(LibrarySession& session, Prompt& prompt, const FolderSyncPlan& plan,
                               bool removeToo, const DefaultNames& defaults, RandomSource& random,
                               const ImportOptions& options) {
    FolderSyncReport report;
    if (session.Gate().HoldOff()) {
        return report;
    }
    if (!plan.toAdd.isEmpty()) {
        ImportList list;
        for (const FileToAdd& file : plan.toAdd) {
            list.append(file.entry);
        }
        report.imported = Form_DropFiles(session, prompt, list, defaults, random, options);
        report.cancelled = report.imported.cancelled > 0;
        if (!report.imported.ran || report.cancelled) {
            return report;
        }
    }
    if (removeToo && !plan.notInFolder.isEmpty() && session.IsConnected()) {
        QList<qint32> keys;
        for (const SongNotInFolder& song : plan.notInFolder) {
            keys.append(song.key);
        }
        OperationGate::BusyScope busy(session.Gate());
        RemovalContext context = SessionRemovalContext(session);
        report.removed = RemoveSongs(context, keys);
        report.cancelled = report.removed.cancelled;
    }
    return report;
}

}  // namespace orvane
