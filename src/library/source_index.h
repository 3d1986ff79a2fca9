#pragma once

#include <QHash>
#include <QString>

#include "platform/file_system.h"

namespace orvane {

struct CardIdentity;
class LibraryDb;

// The file a song of the card was imported from, as it was then.
struct SourceRecord {
    QString source;  // its host path
    quint64 size = 0;
    qint64 modifiedNs = 0;
    // The song's file in the library (DB_Song_RootPath and DB_Song_FileName joined): a
    // record holds only while the library names the song there.
    QString place;
    bool operator==(const SourceRecord&) const = default;
};

// Each song's file, as the library names it (DB_Song_RootPath and DB_Song_FileName joined).
using SongPlaces = QHash<qint32, QString>;
// Throws DbError.
SongPlaces ReadSongPlaces(LibraryDb& db);

// What the index knows of a file.
struct SourceMatch {
    qint32 key = 0;        // the song it became; 0 when the index does not know it
    bool changed = false;  // its size or time differs from when it was imported
};

// What each song of one card was imported from, kept in the program's folder under the
// card's identity, so that a synchronization knows a file as the song it became whatever was
// renamed since. It follows the card transaction: a commit writes it beside the old one
// before the card's library is replaced, and puts it in place once the new library is there;
// reading it keeps only the records whose song the library, as read, names at their place.
// So after a kill it never names a song the library lacks, and a song it lost is matched by
// its tags again.
class SourceIndex {
public:
    SourceIndex() = default;
    // The index of the card `card`, kept in `folder`, checked against the places of its
    // library's songs (ReadSongPlaces). Reads only.
    static SourceIndex Read(FileSystem& fileSystem, const QString& folder, const CardIdentity& card,
                            const SongPlaces& places);
    // As Read, for the card whose card folder is `cardFolder`: an empty index, found nowhere,
    // when the card has no identity yet.
    static SourceIndex OfCard(FileSystem& fileSystem, const QString& folder,
                              const QString& cardFolder, const SongPlaces& places);

    // Whether the card had an index at all.
    bool Found() const { return found_; }
    // Songs of the library the index had no record for when it was read.
    int SongsUnknown() const { return songsUnknown_; }
    bool IsEmpty() const { return byKey_.isEmpty(); }

    // The song imported from `source`; 0 when none.
    qint32 KeyOf(const QString& source) const { return bySource_.value(source); }
    const SourceRecord* Find(qint32 key) const;
    // The song imported from `source`, when the library (`places`) still names it where it
    // was recorded; 0 else.
    qint32 SongOf(const QString& source, const SongPlaces& places) const;
    // The song `source` became, when the library still names it where it was recorded.
    SourceMatch Match(const QString& source, quint64 size, qint64 modifiedNs,
                      const SongPlaces& places) const;
    // Notes that song `key` came from `record.source`: replaces what either was noted with.
    void Record(qint32 key, const SourceRecord& record);
    // As Record, when neither the song nor the file is known yet: a match by tags.
    void Learn(qint32 key, const SourceRecord& record);
    // Whether `other`, a copy of this index, holds the same records.
    bool SameRecords(const SourceIndex& other) const { return byKey_ == other.byKey_; }
    // Puts back the records of `earlier`, a copy of this index taken before (an undo).
    void PutBack(const SourceIndex& earlier);

    // Writes the records whose song `db` names at their place beside the index, the index
    // itself untouched: nothing when nothing changed since it was read. Before the card's
    // library is replaced.
    IoStatus WriteNext(LibraryDb& db);
    // Puts what WriteNext wrote in place of the index. After the card's library was replaced.
    IoStatus PutNextInPlace();

private:
    void Insert(qint32 key, const SourceRecord& record);

    FileSystem* fileSystem_ = nullptr;
    QString file_;  // empty: kept nowhere (the card has no identity)
    QHash<qint32, SourceRecord> byKey_;
    QHash<QString, qint32> bySource_;
    bool found_ = false;
    int songsUnknown_ = 0;
    bool changed_ = false;  // since it was read
    bool nextWritten_ = false;
};

}  // namespace orvane
