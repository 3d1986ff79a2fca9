#include "library/source_index.h"

#include <QDataStream>
#include <QIODevice>

#include "library/card_identity.h"
#include "library/library_db.h"

namespace orvane {

namespace {

constexpr char kMagic[] = "orvane-sources";
constexpr quint32 kVersion = 1;
const QString kNextSuffix = QStringLiteral(".next");

using Records = QHash<qint32, SourceRecord>;

// Nothing when the file is not there or not an index this version reads.
std::optional<Records> ReadRecords(FileSystem& fileSystem, const QString& file) {
    QByteArray bytes;
    if (!fileSystem.ReadFile(file, bytes).ok()) {
        return std::nullopt;
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray magic;
    quint32 version = 0;
    qint32 count = 0;
    in >> magic >> version >> count;
    if (magic != kMagic || version != kVersion || count < 0) {
        return std::nullopt;
    }
    Records records;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 key = 0;
        SourceRecord record;
        in >> key >> record.source >> record.size >> record.modifiedNs >> record.place;
        records.insert(key, record);
    }
    if (in.status() != QDataStream::Ok) {
        return std::nullopt;
    }
    return records;
}

}  // namespace

SongPlaces ReadSongPlaces(LibraryDb& db) {
    SongPlaces places;
    db.ForEachRow(
        QStringLiteral("SELECT DB_Song_ID, DB_Song_RootPath, DB_Song_FileName FROM songinfo"), {},
        [&](const DbRow& row) {
            places.insert(row[0].toInt32(), row[1].toString() + row[2].toString());
        });
    return places;
}

SourceIndex SourceIndex::Read(FileSystem& fileSystem, const QString& folder,
                              const CardIdentity& card, LibraryDb& db) {
    SourceIndex index;
    index.fileSystem_ = &fileSystem;
    index.file_ = folder + u'/' + card.Key();
    const std::optional<Records> kept = ReadRecords(fileSystem, index.file_);
    // A commit cut short between writing the next index and putting it in place: which of
    // the two holds for a song, the library says.
    const std::optional<Records> next = ReadRecords(fileSystem, index.file_ + kNextSuffix);
    index.found_ = kept || next;
    index.changed_ = next.has_value();
    if (!index.found_) {
        return index;
    }
    const auto holds = [](const std::optional<Records>& records, qint32 key,
                          const QString& place) -> const SourceRecord* {
        if (!records) {
            return nullptr;
        }
        const auto found = records->constFind(key);
        return found != records->cend() && found->place == place ? &*found : nullptr;
    };
    const SongPlaces places = ReadSongPlaces(db);
    for (auto song = places.cbegin(); song != places.cend(); ++song) {
        const SourceRecord* record = holds(next, song.key(), song.value());
        if (!record) {
            record = holds(kept, song.key(), song.value());
        }
        if (record) {
            index.Insert(song.key(), *record);
        } else {
            ++index.songsUnknown_;
        }
    }
    return index;
}

SourceIndex SourceIndex::OfCard(FileSystem& fileSystem, const QString& folder,
                                const QString& cardFolder, LibraryDb& db) {
    const std::optional<CardIdentity> card = ReadCardIdentity(fileSystem, cardFolder);
    return card ? Read(fileSystem, folder, *card, db) : SourceIndex();
}

const SourceRecord* SourceIndex::Find(qint32 key) const {
    const auto found = byKey_.constFind(key);
    return found == byKey_.cend() ? nullptr : &*found;
}

qint32 SourceIndex::SongOf(const QString& source, const SongPlaces& places) const {
    const qint32 key = KeyOf(source);
    const SourceRecord* record = Find(key);
    return record && places.value(key) == record->place ? key : 0;
}

SourceMatch SourceIndex::Match(const QString& source, quint64 size, qint64 modifiedNs,
                               const SongPlaces& places) const {
    const qint32 key = SongOf(source, places);
    if (key == 0) {
        return {};
    }
    const SourceRecord* record = Find(key);
    return {key, record->size != size || record->modifiedNs != modifiedNs};
}

void SourceIndex::Learn(qint32 key, const SourceRecord& record) {
    if (!Find(key) && KeyOf(record.source) == 0) {
        Record(key, record);
    }
}

void SourceIndex::Record(qint32 key, const SourceRecord& record) {
    if (const SourceRecord* old = Find(key)) {
        bySource_.remove(old->source);
    }
    if (const qint32 other = KeyOf(record.source); other != 0) {
        byKey_.remove(other);
    }
    Insert(key, record);
    changed_ = true;
}

void SourceIndex::Insert(qint32 key, const SourceRecord& record) {
    byKey_.insert(key, record);
    bySource_.insert(record.source, key);
}

IoStatus SourceIndex::WriteNext(LibraryDb& db) {
    nextWritten_ = false;
    if (!changed_ || file_.isEmpty()) {
        return {};
    }
    const SongPlaces places = ReadSongPlaces(db);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    qint32 count = 0;
    for (auto record = byKey_.cbegin(); record != byKey_.cend(); ++record) {
        count += places.value(record.key()) == record->place ? 1 : 0;
    }
    out << QByteArray(kMagic) << kVersion << count;
    for (auto record = byKey_.cbegin(); record != byKey_.cend(); ++record) {
        if (places.value(record.key()) == record->place) {
            out << record.key() << record->source << record->size << record->modifiedNs
                << record->place;
        }
    }
    const QString folder = file_.left(file_.lastIndexOf(u'/'));
    if (const IoStatus made = fileSystem_->MakeFolder(folder);
        !made.ok() && made.code() != IoStatus::Code::AlreadyExists) {
        return made;
    }
    const IoStatus written = fileSystem_->WriteFileAtomically(file_ + kNextSuffix, bytes);
    nextWritten_ = written.ok();
    return written;
}

IoStatus SourceIndex::PutNextInPlace() {
    if (!nextWritten_) {
        return {};
    }
    nextWritten_ = false;
    IoStatus moved = fileSystem_->Rename(file_ + kNextSuffix, file_);
    if (moved.ok()) {
        changed_ = false;
        moved = fileSystem_->SyncFolder(file_.left(file_.lastIndexOf(u'/')));
    }
    return moved;
}

}  // namespace orvane
