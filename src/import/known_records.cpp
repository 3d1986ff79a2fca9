/*
 * Loads the library's names and songs into hash tables once and answers lookups from them, so a
 * song's keys are found without a query. Texts are compared as raw bytes: the statements fetch
 * them through hex(), the constructor decodes that, and each text looked up is first encoded as
 * the database file stores it. Records created later are added by the Note calls, which keep the
 * first key of a text just as the loading does. The loading can run on a second thread, whose
 * result is collected on first use.
 */
#include "import/known_records.h"

#include <QtEndian>

#include "library/db_value.h"
#include "library/library_db.h"

namespace orvane {

namespace {

// Each table's key and name, texts only (nothing else equals a text), in the table's order;
// the name as the bytes the file holds.
const QString kNameStatements[] = {
    QStringLiteral("SELECT FK_Artist_ID, hex(Artist_Name) FROM artist "
                   "WHERE typeof(Artist_Name) = 'text'"),
    QStringLiteral("SELECT FK_Album_Artist_ID, hex(Album_Artist_Name) FROM albumartist "
                   "WHERE typeof(Album_Artist_Name) = 'text'"),
    QStringLiteral("SELECT FK_Genre_ID, hex(Genre_Name) FROM genre "
                   "WHERE typeof(Genre_Name) = 'text'"),
    QStringLiteral("SELECT FK_Album_ID, hex(Album_Name) FROM album "
                   "WHERE typeof(Album_Name) = 'text'"),
};

const QString kSongStatement = QStringLiteral(
    "SELECT DB_Song_ID, hex(DB_Song_Title), FK_Artist_ID, FK_Album_ID FROM songinfo "
    "WHERE typeof(DB_Song_Title) = 'text' AND typeof(FK_Artist_ID) = 'integer' AND "
    "typeof(FK_Album_ID) = 'integer'");

// Through a connection of its own: for a thread of its own.
KnownRecords ReadKnownRecords(const QString& library) {
    // The connection closes on return; the records hold copies of what they read and do not depend
    // on it.
    LibraryDb db;
    db.OpenFile(library, LibraryDb::Access::ReadOnly);
    return KnownRecords(db);
}

}  // namespace

KnownRecords::KnownRecords(LibraryDb& db) {
    const QString encoding = db.QueryRow(QStringLiteral("PRAGMA encoding")).value().toString();
    encoding_ = encoding == u"UTF-16le"   ? Encoding::Utf16Le
                : encoding == u"UTF-16be" ? Encoding::Utf16Be
                                          : Encoding::Utf8;
    // The index is also the value of `Names`, so kNameStatements must keep the order of that enum:
    // Artist, AlbumArtist, Genre, Album.
    for (int table = 0; table < 4; ++table) {
        QHash<QByteArray, qint64>& names = names_[table];
        db.ForEachRow(kNameStatements[table], {}, [&](const DbRow& row) {
            // The first of several records of one name is the one the engine finds.
            const QByteArray name = QByteArray::fromHex(row[1].toString().toLatin1());
            if (!names.contains(name)) {
                names.insert(name, row[0].toInt64());
            }
        });
    }
    db.ForEachRow(kSongStatement, {}, [&](const DbRow& row) {
        const SongKey song{QByteArray::fromHex(row[1].toString().toLatin1()), row[2].toInt64(),
                           row[3].toInt64()};
        // If songs 7 and 12 share title, artist and album and 7 is read first, 7 stays.
        if (!songs_.contains(song)) {
            songs_.insert(song, row[0].toInt64());
        }
    });
}

QByteArray KnownRecords::Stored(const QString& text) const {
    if (encoding_ == Encoding::Utf8) {
        return text.toUtf8();
    }
    // Each UTF-16 unit takes two bytes: "A" becomes 41 00 in little-endian order and 00 41 in
    // big-endian.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (encoding_ == Encoding::Utf16Le) {
            qToLittleEndian(unit, bytes.data() + 2 * i);
        } else {
            qToBigEndian(unit, bytes.data() + 2 * i);
        }
    }
    return bytes;
}

std::optional<qint32> KnownRecords::Find(Names table, const QString& name) const {
    const QHash<QByteArray, qint64>& names = NamesOf(table);
    const auto found = names.constFind(Stored(name));
    if (found == names.cend()) {
        return std::nullopt;
    }
    // Keys are held in 64 bits, so an oversized one does not stop the loading; it throws only when
    // a lookup hits it.
    return DbValue(*found).toInt32();
}

void KnownRecords::Note(Names table, const QString& name, qint32 key) {
    QHash<QByteArray, qint64>& names = NamesOf(table);
    const QByteArray stored = Stored(name);
    if (!names.contains(stored)) {
        names.insert(stored, key);
    }
}

std::optional<qint32> KnownRecords::FindSong(const QString& title, qint32 artistKey,
                                             qint32 albumKey) const {
    const auto found = songs_.constFind(SongKey{Stored(title), artistKey, albumKey});
    if (found == songs_.cend()) {
        return std::nullopt;
    }
    return DbValue(*found).toInt32();
}

void KnownRecords::NoteSong(const QString& title, qint32 artistKey, qint32 albumKey, qint32 key) {
    const SongKey song{Stored(title), artistKey, albumKey};
    if (!songs_.contains(song)) {
        songs_.insert(song, key);
    }
}

// The future comes from std::async, so destroying this object without calling Get still waits for
// the thread to end.
KnownRecordsReading::KnownRecordsReading(const QString& library)
    : reading_(std::async(std::launch::async, ReadKnownRecords, library)) {}

KnownRecords& KnownRecordsReading::Get() {
    if (!known_) {
        // A future gives its result or its exception once, so the records are kept in known_ for
        // later calls, along with what the run notes in them.
        known_.emplace(reading_.get());
    }
    return *known_;
}

}  // namespace orvane
