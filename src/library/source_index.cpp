#include "library/source_index.h"

#include <QtEndian>
#include <algorithm>

#include "library/card_identity.h"
#include "library/library_db.h"

namespace orvane {

namespace {

// The file: the magic, the version and the count, then the records in the order of their
// sources, each a key, a size, a time, and its source and place in UTF-8, each text written
// as the bytes it shares with the one before it and the rest: the paths of a folder differ
// in their last few bytes. Numbers are little-endian.
constexpr char kMagic[] = "orvane-sources";
constexpr quint32 kVersion = 2;
const QString kNextSuffix = QStringLiteral(".next");

using Records = QList<std::pair<qint32, SourceRecord>>;

template <typename T>
void Put(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// `text` as the bytes it shares with `previous` (which it then becomes) and the rest.
void PutText(QByteArray& bytes, QByteArray& previous, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const auto differ =
        std::mismatch(previous.cbegin(), previous.cend(), utf8.cbegin(), utf8.cend());
    const auto shared = static_cast<quint32>(differ.first - previous.cbegin());
    Put(bytes, shared);
    Put(bytes, static_cast<quint32>(utf8.size() - shared));
    bytes.append(utf8.constData() + shared, utf8.size() - shared);
    previous = utf8;
}

// Reads what Put and PutText wrote, each read checked against the end.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes)
        : at_(bytes.constData()), end_(at_ + bytes.size()) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == end_; }

    bool Skip(QByteArrayView expected) {
        ok_ = ok_ && end_ - at_ >= expected.size() &&
              QByteArrayView(at_, expected.size()) == expected;
        at_ += ok_ ? expected.size() : 0;
        return ok_;
    }

    template <typename T>
    T Take() {
        T value{};
        if (ok_ && end_ - at_ >= static_cast<qsizetype>(sizeof value)) {
            value = qFromLittleEndian<T>(at_);
            at_ += sizeof value;
        } else {
            ok_ = false;
        }
        return value;
    }

    // The next text, `previous` holding the one before it.
    QString TakeText(QByteArray& previous) {
        const auto shared = Take<quint32>();
        const auto rest = Take<quint32>();
        ok_ = ok_ && shared <= previous.size() && rest <= end_ - at_;
        if (!ok_) {
            return {};
        }
        previous.truncate(shared);
        previous.append(at_, rest);
        at_ += rest;
        return QString::fromUtf8(previous);
    }

private:
    const char* at_;
    const char* end_;
    bool ok_ = true;
};

// Nothing when the file is not there or not an index this version reads.
std::optional<Records> ReadRecords(FileSystem& fileSystem, const QString& file) {
    QByteArray bytes;
    if (!fileSystem.ReadFile(file, bytes).ok()) {
        return std::nullopt;
    }
    RecordReader in(bytes);
    if (!in.Skip(kMagic) || in.Take<quint32>() != kVersion) {
        return std::nullopt;
    }
    const auto count = in.Take<quint32>();
    Records records;
    // A damaged count must not reserve more than the file could hold.
    records.reserve(std::min<qsizetype>(count, bytes.size() / 28));
    QByteArray source;
    QByteArray place;
    for (quint32 i = 0; i < count && in.Ok(); ++i) {
        std::pair<qint32, SourceRecord> record;
        record.first = in.Take<qint32>();
        record.second.size = in.Take<quint64>();
        record.second.modifiedNs = in.Take<qint64>();
        record.second.source = in.TakeText(source);
        record.second.place = in.TakeText(place);
        records.append(std::move(record));
    }
    if (!in.Ok() || !in.AtEnd()) {
        return std::nullopt;
    }
    return records;
}

}  // namespace

SongPlaces ReadSongPlaces(LibraryDb& db) {
    SongPlaces places;
    // Joined by the engine: one text a song.
    db.ForEachRow(QStringLiteral("SELECT DB_Song_ID, ifnull(DB_Song_RootPath, '') || "
                                 "ifnull(DB_Song_FileName, '') FROM songinfo"),
                  {},
                  [&](const DbRow& row) { places.insert(row[0].toInt32(), row[1].toString()); });
    return places;
}

SourceIndex SourceIndex::Read(FileSystem& fileSystem, const QString& folder,
                              const CardIdentity& card, const SongPlaces& places) {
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
    index.byKey_.reserve(places.size());
    index.bySource_.reserve(places.size());
    // A song takes the next index's record when it names the song where the library does.
    for (const std::optional<Records>* records : {&next, &kept}) {
        if (!*records) {
            continue;
        }
        for (const auto& [key, record] : **records) {
            if (!index.byKey_.contains(key) && places.value(key) == record.place) {
                index.Insert(key, record);
            }
        }
    }
    index.songsUnknown_ = static_cast<int>(places.size() - index.byKey_.size());
    return index;
}

SourceIndex SourceIndex::OfCard(FileSystem& fileSystem, const QString& folder,
                                const QString& cardFolder, const SongPlaces& places) {
    const std::optional<CardIdentity> card = ReadCardIdentity(fileSystem, cardFolder);
    return card ? Read(fileSystem, folder, *card, places) : SourceIndex();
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

void SourceIndex::PutBack(const SourceIndex& earlier) {
    byKey_ = earlier.byKey_;
    bySource_ = earlier.bySource_;
    // Written at the commit once changed, even back to what was read: a commit that failed
    // may have left its next index beside this one.
    changed_ = changed_ || earlier.changed_;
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
    QList<std::pair<qint32, const SourceRecord*>> kept;
    for (auto record = byKey_.cbegin(); record != byKey_.cend(); ++record) {
        if (places.value(record.key()) == record->place) {
            kept.append({record.key(), &*record});
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return a.second->source < b.second->source; });
    QByteArray bytes(kMagic);
    Put(bytes, kVersion);
    Put(bytes, static_cast<quint32>(kept.size()));
    QByteArray source;
    QByteArray place;
    for (const auto& [key, record] : kept) {
        Put(bytes, key);
        Put(bytes, record->size);
        Put(bytes, record->modifiedNs);
        PutText(bytes, source, record->source);
        PutText(bytes, place, record->place);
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
