/*
 * Compares a folder with the library and then carries out the differences. PlanFolderSync sorts
 * each file into changed, in both, to add or left out, using the source index first and the file's
 * header only when the index does not know it; the library's songs that no file accounted for come
 * last. RunFolderSync applies such a plan in the order add, replace, learn, remove, and a
 * cancelled step keeps the later ones from running.
 */
#include "sync/folder_sync.h"

#include <QHash>
#include <QSet>
#include <optional>

#include "asf/asf_meta.h"
#include "import/add_song.h"
#include "import/importable_song.h"
#include "import/known_records.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "platform/error.h"
#include "platform/host.h"
#include "sync/folder_listing.h"
#include "sync/sync_texts.h"

namespace orvane {

namespace {

// What makes two songs one for the import: the title's stored bytes, the artist, the album.
struct SongIdentity {
    // Holds the hex digits of the stored title, not the title to show, so two titles are equal
    // only when their bytes are.
    QString title;
    qint64 artistKey = 0;
    qint64 albumKey = 0;
    bool operator==(const SongIdentity&) const = default;
};
size_t qHash(const SongIdentity& identity, size_t seed) {
    return qHashMulti(seed, identity.title, identity.artistKey, identity.albumKey);
}

// Pairs the identity used for comparing with the readable names that go into the plan.
struct LibrarySong {
    qint32 key = 0;
    SongIdentity identity;
    SyncSong song;
};

// The library's songs with their names, in key order. Read only when a file is changed or
// unknown to the index, or a song may be missing from the folder: an unchanged folder the
// index knows needs no more than the songs' places.
class LibrarySongs {
public:
    explicit LibrarySongs(LibraryDb& db) : db_(db) {}

    const QList<LibrarySong>& All() {
        Read();
        return songs_;
    }
    const LibrarySong& Of(qint32 key) {
        Read();
        // The key must be that of a song in the library: the lookup gives a null pointer for any
        // other, and it is dereferenced unchecked.
        return *byKey_.value(key);
    }

private:
    void Read() {
        if (read_) {
            return;
        }
        read_ = true;
        // The left joins keep a song whose artist or album row is missing; its name then reads as
        // empty.
        db_.ForEachRow(
            QStringLiteral("SELECT s.DB_Song_ID, hex(s.DB_Song_Title), s.FK_Artist_ID, "
                           "s.FK_Album_ID, s.DB_Song_Title, a.Artist_Name, b.Album_Name "
                           "FROM songinfo s "
                           "LEFT JOIN artist a ON a.FK_Artist_ID = s.FK_Artist_ID "
                           "LEFT JOIN album b ON b.FK_Album_ID = s.FK_Album_ID "
                           "ORDER BY s.DB_Song_ID"),
            {}, [&](const DbRow& row) {
                songs_.append({row[0].toInt32(),
                               {row[1].toString(), row[2].toInt64(), row[3].toInt64()},
                               {row[4].toString(), row[5].toString(), row[6].toString()}});
            });
        byKey_.reserve(songs_.size());
        // The pointers are taken only after the last append, since a growing list moves its
        // elements. Nothing may be added to songs_ after this.
        for (const LibrarySong& song : songs_) {
            byKey_.insert(song.key, &song);
        }
    }

    LibraryDb& db_;
    bool read_ = false;
    QList<LibrarySong> songs_;
    QHash<qint32, const LibrarySong*> byKey_;
};

// How often the comparison shows its progress and lets events run: each file when headers are
// read, else often enough for Cancel while a known folder goes by at stat speed.
constexpr qsizetype kFilesPerLook = 64;

}  // namespace

FolderSyncPlan PlanFolderSync(LibraryDb& db, FileSystem& fileSystem, Host& host,
                              const QString& folder, const SourceIndex& sources,
                              const DefaultNames& defaults, RandomSource& random,
                              const ImportOptions& options) {
    // Made before the songs' places are read, so that the folder is listed while the database
    // works.
    FolderListing listing(fileSystem, folder, options.convert);
    return PlanFolderSync(db, fileSystem, host, listing, ReadSongPlaces(db), sources, defaults,
                          random, options);
}

FolderSyncPlan PlanFolderSync(LibraryDb& db, FileSystem& fileSystem, Host& host,
                              FolderListing& listing, const SongPlaces& places,
                              const SourceIndex& sources, const DefaultNames& defaults,
                              RandomSource& random, const ImportOptions& options) {
    FolderSyncPlan plan;
    plan.folder = listing.Folder();
    // Without an existing index no file can be recognized by it, and each header is read.
    plan.indexBuilt = !sources.Found();
    LibrarySongs library(db);
    // Waits for the listing's thread and rethrows its Error, so no plan comes from a folder read
    // in part.
    const ImportList files = listing.Files();
    // Read only when a file is not known by the index.
    std::optional<KnownRecords> known;
    QSet<SongIdentity> inFolder;
    QSet<qint32> keysInFolder;
    ASFMeta meta;
    EndProgressOnExit endProgress(host);
    Progress progress{texts::kProgressComparingFiles, 0, static_cast<quint64>(files.size())};
    progress.inCaption = false;
    progress.cancellable = true;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ImportEntry& entry = files[i];
        const SourceMatch match = sources.Match(entry.path, entry.size, entry.modifiedNs, places);
        bool readHeader = false;
        // A key of 0 means the index does not know the file.
        if (match.key != 0) {
            // A changed file counts as present too, or its song would also be offered for removal.
            keysInFolder.insert(match.key);
            if (match.changed) {
                plan.changed.append({entry, match.key, library.Of(match.key).song});
            } else {
                ++plan.inBoth;
            }
        } else {
            readHeader = true;
            const ImportableSong read =
                ReadSongToImport(entry, fileSystem, meta, defaults, random, options.convert);
            if (read.skipped == SkipReason::Unreadable) {
                // One unreadable file ends the whole comparison: leaving it out could make its
                // song look gone from the folder.
                throw Error(texts::kSyncFileUnreadable.arg(read.detail));
            }
            if (!known) {
                known.emplace(db);
            }
            // No song, though the file was readable: it is reported with its reason and takes no
            // further part.
            if (!read.song) {
                plan.leftOut.append({entry.path, SkipReasonText(read)});
            } else if (const std::optional<qint32> key = FindSameSong(*known, *read.song)) {
                ++plan.inBoth;
                // Remembers the identity rather than the key, so that every library song with the
                // same title, artist and album counts as present, not just the one found.
                inFolder.insert(library.Of(*key).identity);
                // Only a song without a source in the index is learned; an existing record is not
                // replaced by a second file holding the same song.
                if (!sources.Find(*key)) {
                    plan.learned.append(
                        {*key, {entry.path, entry.size, entry.modifiedNs, places.value(*key)}});
                }
            } else {
                plan.toAdd.append({entry, {read.song->title, read.song->artist, read.song->album}});
            }
        }
        // With 130 files all known to the index, this runs after files 64, 128 and 130; a file
        // whose header was read always gets its own turn.
        if (readHeader || (i + 1) % kFilesPerLook == 0 || i + 1 == files.size()) {
            progress.done = static_cast<quint64>(i + 1);
            host.ShowProgress(progress);
            host.ProcessEvents();
            if (host.CancelRequested()) {
                // Returns before notInFolder is filled: the songs of files not yet reached would
                // look missing.
                plan.cancelled = true;
                return plan;
            }
        }
    }
    // Spares reading the library's names. Keys are kept in a set, so two files matching one song
    // do not raise the count.
    if (keysInFolder.size() == places.size()) {
        return plan;  // every song is a file of the folder
    }
    for (const LibrarySong& song : library.All()) {
        // A song is present if the index matched its key or a header matched its identity; it is
        // listed only when both fail.
        if (!keysInFolder.contains(song.key) && !inFolder.contains(song.identity)) {
            plan.notInFolder.append({song.key, song.song});
        }
    }
    return plan;
}

FolderSyncReport RunFolderSync(LibrarySession& session, Prompt& prompt, const FolderSyncPlan& plan,
                               bool removeToo, const DefaultNames& defaults, RandomSource& random,
                               const ImportOptions& options) {
    FolderSyncReport report;
    // Nothing has been done at this point, so the report goes back in its initial state.
    if (session.Gate().HoldOff()) {
        return report;
    }
    LibraryChange change(session, {ChangeKind::Synchronization});
    if (!plan.toAdd.isEmpty()) {
        ImportList list;
        for (const FileToAdd& file : plan.toAdd) {
            list.append(file.entry);
        }
        report.imported = Form_DropFiles(session, prompt, list, defaults, random, options);
        report.cancelled = report.imported.cancelled > 0;
        // An import that did not run or was cancelled ends the synchronization, so that no song is
        // replaced or removed after it.
        if (!report.imported.ran || report.cancelled) {
            return report;
        }
    }
    // Asked again after the import, because the remaining steps work on the connected library.
    if (!session.IsConnected()) {
        return report;
    }
    if (!plan.changed.isEmpty()) {
        QList<SongSource> changed;
        for (const ChangedFile& file : plan.changed) {
            changed.append({file.key, file.entry});
        }
        // The busy scope covers the replacing alone and ends with this block; the removal below
        // takes its own.
        OperationGate::BusyScope busy(session.Gate());
        report.replaced = ReplaceSongFiles(session, changed, defaults, random, options);
        report.cancelled = report.replaced.cancelled;
        if (report.cancelled) {
            return report;
        }
    }
    // The sources matched by header are recorded even when nothing was added or changed, so the
    // next comparison can find these files through the index.
    for (const LearnedSource& learned : plan.learned) {
        session.Card().Sources().Learn(learned.key, learned.record);
    }
    // Removal comes last and only on request; without `removeToo` the plan's missing songs stay in
    // the library.
    if (removeToo && !plan.notInFolder.isEmpty()) {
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
