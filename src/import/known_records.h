#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <future>
#include <optional>

namespace orvane {

class LibraryDb;

// The names and songs the library holds, read once for an import run, so that its songs are
// looked up in memory instead of by scanning whole tables (the phone's library has no
// indexes) several times per song. Each lookup answers as the engine's "=" would: the first
// record, in the table's order, whose text is stored as exactly the bytes the engine would
// compare. The run notes each record it creates; nothing else may change the library
// meanwhile.
class KnownRecords {
public:
    enum class Names { Artist, AlbumArtist, Genre, Album };

    // Reads the library. Throws DbError.
    explicit KnownRecords(LibraryDb& db);

    // The key of the first record named `name`; nothing when there is none. Throws RangeError
    // for a key beyond 32 bits. REQUIRES (here and below): texts without a surrogate that is
    // not half of a pair, as ReadSongValues gives them.
    std::optional<qint32> Find(Names table, const QString& name) const;
    void Note(Names table, const QString& name, qint32 key);

    // The key of the first song of that title, artist and album; nothing when there is none.
    std::optional<qint32> FindSong(const QString& title, qint32 artistKey, qint32 albumKey) const;
    void NoteSong(const QString& title, qint32 artistKey, qint32 albumKey, qint32 key);

private:
    struct SongKey {
        QByteArray title;
        qint64 artistKey = 0;
        qint64 albumKey = 0;
        bool operator==(const SongKey&) const = default;
    };
    friend size_t qHash(const SongKey& key, size_t seed) {
        return qHashMulti(seed, key.title, key.artistKey, key.albumKey);
    }

    // `text` as the library stores it: UTF-8, or UTF-16 in the file's byte order.
    QByteArray Stored(const QString& text) const;
    QHash<QByteArray, qint64>& NamesOf(Names table) { return names_[static_cast<int>(table)]; }
    const QHash<QByteArray, qint64>& NamesOf(Names table) const {
        return names_[static_cast<int>(table)];
    }

    enum class Encoding { Utf8, Utf16Le, Utf16Be };
    Encoding encoding_ = Encoding::Utf8;
    QHash<QByteArray, qint64> names_[4];
    QHash<SongKey, qint64> songs_;
};

// The library's records read on a thread of their own, through a connection of their own,
// while the caller goes on (an import reads its files' headers meanwhile).
class KnownRecordsReading {
public:
    // Starts reading the library file `library`.
    explicit KnownRecordsReading(const QString& library);

    // The records, waited for the first time. Throws Error when the library could not be
    // read. REQUIRES: no earlier call threw.
    KnownRecords& Get();

private:
    std::future<KnownRecords> reading_;
    std::optional<KnownRecords> known_;
};

}  // namespace orvane
