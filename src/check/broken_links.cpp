/*
 * Finds links between library records whose target does not exist, and either describes or mends
 * them. The check and the mend walk the same kLinks table through FindBroken, so they agree on
 * what is broken. For each broken row the mend asks Replacement for a valid key and writes it into
 * the link, while playlist entries are deleted instead. Later links rely on earlier ones being
 * mended already, because Replacement reads other columns of the same row. The functions here open
 * no transaction themselves; the caller decides what belongs together.
 */
#include "check/broken_links.h"

#include "check/check_texts.h"
#include "library/entities.h"
#include "library/library_db.h"
#include "settings/default_names.h"

namespace orvane {

namespace {

// TableOf, FallbackText and Replacement handle Album after their switch. A new value without a
// case of its own would therefore be treated as an album in all three.
enum class Target { Artist, AlbumArtist, Genre, Album };

// One link from a song or an album to another record. In the order they are mended: an album
// artist is named after the artist, and a new album takes the song's other records.
struct Link {
    const char* table;  // "songinfo" or "album"
    // Identifies the row that holds the link. For an album this is FK_Album_ID, its own key in
    // spite of the prefix.
    const char* keyColumn;
    const char* nameColumn;
    // Holds the key of the target record; the mend rewrites this column.
    const char* column;
    Target target;
};

// FindBroken runs for a line only when the mend reaches it, so albums created while mending songs
// are examined by the album lines as well. Within each table the artist must stay before the album
// artist, whose name is looked up through FK_Artist_ID.
const Link kLinks[] = {
    {"songinfo", "DB_Song_ID", "DB_Song_Title", "FK_Artist_ID", Target::Artist},
    {"songinfo", "DB_Song_ID", "DB_Song_Title", "FK_Album_Artist_ID", Target::AlbumArtist},
    {"songinfo", "DB_Song_ID", "DB_Song_Title", "FK_Genre_ID", Target::Genre},
    {"songinfo", "DB_Song_ID", "DB_Song_Title", "FK_Album_ID", Target::Album},
    {"album", "FK_Album_ID", "Album_Name", "FK_Artist_ID", Target::Artist},
    {"album", "FK_Album_ID", "Album_Name", "FK_Album_Artist_ID", Target::AlbumArtist},
    {"album", "FK_Album_ID", "Album_Name", "FK_Genre_ID", Target::Genre},
};

struct TargetTable {
    const char* table;
    const char* keyColumn;
    const char* nameColumn;
    TrText namesNone;     // a link that names no record of it
    TrText namesMissing;  // a link that names the key of a record of it that does not exist
    TrText pointedAt;     // a link mended to name a record of it
};

// The key column has the same name in the target table as in the rows that link to it, so it can
// look like the link column in the queries built from both.
TargetTable TableOf(Target target) {
    switch (target) {
        case Target::Artist:
            return {"artist",
                    "FK_Artist_ID",
                    "Artist_Name",
                    texts::kNamesNoArtist,
                    texts::kNamesMissingArtist,
                    texts::kPointedAtArtist};
        case Target::AlbumArtist:
            return {"albumartist",
                    "FK_Album_Artist_ID",
                    "Album_Artist_Name",
                    texts::kNamesNoAlbumArtist,
                    texts::kNamesMissingAlbumArtist,
                    texts::kPointedAtAlbumArtist};
        case Target::Genre:
            return {"genre",
                    "FK_Genre_ID",
                    "Genre_Name",
                    texts::kNamesNoGenre,
                    texts::kNamesMissingGenre,
                    texts::kPointedAtGenre};
        case Target::Album:
            break;
    }
    return {"album",
            "FK_Album_ID",
            "Album_Name",
            texts::kNamesNoAlbum,
            texts::kNamesMissingAlbum,
            texts::kPointedAtAlbum};
}

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

bool IsSong(const Link& link) {
    return qstrcmp(link.table, "songinfo") == 0;
}

struct BrokenLink {
    qint32 key = 0;
    QString name;
    DbValue names;  // the key the link holds, or empty for NULL
};

// A NULL link is found too, because comparing with NULL is never true and so no target row matches
// it. For the first line of kLinks the inner query reads "SELECT 1 FROM artist t WHERE
// t.FK_Artist_ID = f.FK_Artist_ID". Table and column names cannot be bound as values, so they are
// put into the text and must come from the constants above.
QList<BrokenLink> FindBroken(LibraryDb& db, const Link& link) {
    const TargetTable target = TableOf(link.target);
    const QString sql =
        QStringLiteral(
            "SELECT f.%1, f.%2, f.%3 FROM %4 f WHERE NOT EXISTS (SELECT 1 FROM %5 t "
            "WHERE t.%6 = f.%3) ORDER BY f.%1")
            .arg(Latin(link.keyColumn), Latin(link.nameColumn), Latin(link.column),
                 Latin(link.table), Latin(target.table), Latin(target.keyColumn));
    QList<BrokenLink> broken;
    // The rows are gathered into a list first, so the mend does not update a table while still
    // walking a query on it.
    for (const DbRow& row : db.QueryRows(sql)) {
        broken.append({row.at(0).toInt32(), row.at(1).toString(), row.at(2)});
    }
    return broken;
}

QString WhatItNames(const BrokenLink& broken, const TargetTable& target) {
    if (broken.names.isEmpty()) {
        return target.namesNone;
    }
    return target.namesMissing.arg(broken.names.toString());
}

// The album artist's text takes no name, because that name depends on the artist of each record
// and is looked up only when mending.
QString FallbackText(Target target, const DefaultNames& defaults) {
    switch (target) {
        case Target::Artist:
            return texts::kFixLinkArtist.arg(defaults.artist);
        case Target::AlbumArtist:
            return texts::kFixLinkAlbumArtist;
        case Target::Genre:
            return texts::kFixLinkGenre.arg(defaults.genre);
        case Target::Album:
            break;
    }
    return texts::kFixLinkAlbum.arg(defaults.album);
}

struct PlaylistEntry {
    // Names exactly one entry for the delete, even when the same song stands in the same playlist
    // twice.
    qint64 rowid = 0;
    DbValue playlist;
    DbValue song;
    bool playlistMissing = false;
    bool songMissing = false;
};

QList<PlaylistEntry> BrokenPlaylistEntries(LibraryDb& db) {
    QList<PlaylistEntry> entries;
    // The last two columns repeat the tests of the WHERE clause, so that the text can tell which
    // side is missing. An entry that lacks both still comes back as one row.
    for (const DbRow& row : db.QueryRows(QStringLiteral(
             "SELECT i.rowid, i.Playlist_ID, i.DB_Song_ID, NOT EXISTS (SELECT 1 FROM playlist p "
             "WHERE p.Playlist_ID = i.Playlist_ID), NOT EXISTS (SELECT 1 FROM songinfo s WHERE "
             "s.DB_Song_ID = i.DB_Song_ID) FROM playlist_item i WHERE NOT EXISTS (SELECT 1 FROM "
             "playlist p WHERE p.Playlist_ID = i.Playlist_ID) OR NOT EXISTS (SELECT 1 FROM "
             "songinfo s WHERE s.DB_Song_ID = i.DB_Song_ID) ORDER BY i.rowid"))) {
        entries.append({row.at(0).toInt64(), row.at(1), row.at(2), row.at(3).toInt64() != 0,
                        row.at(4).toInt64() != 0});
    }
    return entries;
}

QString EntryText(const PlaylistEntry& entry) {
    // The query returns only entries with at least one side missing, so a song that exists means
    // the playlist is the missing one. Both flags set leads to the last text.
    const TrText& text = !entry.songMissing       ? texts::kFoundEntryPlaylistMissing
                         : !entry.playlistMissing ? texts::kFoundEntrySongMissing
                                                  : texts::kFoundEntryBothMissing;
    return text.arg(entry.playlist.toString(), entry.song.toString());
}

QList<qint32> EntryKeys(const PlaylistEntry& entry) {
    QList<qint32> keys;
    for (const DbValue& key : {entry.playlist, entry.song}) {
        // A NULL side has no key to report, so the list holds the playlist key and the song key,
        // one of them, or none.
        if (!key.isEmpty()) {
            keys.append(static_cast<qint32>(key.toInt64()));
        }
    }
    return keys;
}

// The record the link should name now, made as an import makes it when missing.
qint32 Replacement(LibraryDb& db, const Link& link, qint32 key, const DefaultNames& defaults) {
    // Reads the linking row as it is now, including columns mended earlier in the same pass.
    const auto column = [&](const char* name) {
        return db
            .QueryRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(Latin(name), Latin(link.table), Latin(link.keyColumn)),
                      {key})
            .value();
    };
    switch (link.target) {
        case Target::Artist:
            return FindOrCreateArtist(db, defaults.artist);
        case Target::AlbumArtist: {
            const QString artist =
                db.QueryRow(QStringLiteral("SELECT Artist_Name FROM artist WHERE FK_Artist_ID = ?"),
                            {column("FK_Artist_ID")})
                    .value()
                    .toString();
            // An artist record without a name would give an empty album artist, so the default
            // artist's name is used instead.
            return FindOrCreateAlbumArtist(db, artist.isEmpty() ? defaults.artist : artist);
        }
        case Target::Genre:
            return FindOrCreateGenre(db, defaults.genre);
        case Target::Album:
            break;
    }
    // An existing default album is taken as it is; -1 means there is none yet.
    const qint32 album = FindAlbum(db, defaults.album);
    if (album != -1) {
        return album;
    }
    // Reads columns that belong to songs, which works because only a songinfo line in kLinks has
    // the target Album. That line comes after the song's other links, so the three keys copied
    // here have been mended already.
    return CreateAlbum(db, defaults.album, column("FK_Album_Artist_ID").toInt32(),
                       column("FK_Artist_ID").toInt32(), column("FK_Genre_ID").toInt32(),
                       column("DB_Song_OriginalReleaseDate").toString(),
                       column("DB_Song_Copyright").toString());
}

}  // namespace

QList<Finding> BrokenLinkFindings(LibraryDb& db, const DefaultNames& defaults) {
    QList<Finding> findings;
    // Findings follow the order of kLinks and then the record key, with playlist entries last. A
    // song with two broken links gives two findings.
    for (const Link& link : kLinks) {
        const TargetTable target = TableOf(link.target);
        const TrText& found =
            IsSong(link) ? texts::kFoundSongLinkBroken : texts::kFoundAlbumLinkBroken;
        for (const BrokenLink& broken : FindBroken(db, link)) {
            findings.append(
                {FindingKind::BrokenReference,
                 found.arg(QString::number(broken.key), broken.name, WhatItNames(broken, target)),
                 {broken.key},
                 {},
                 FallbackText(link.target, defaults)});
        }
    }
    for (const PlaylistEntry& entry : BrokenPlaylistEntries(db)) {
        findings.append({FindingKind::BrokenReference,
                         EntryText(entry),
                         EntryKeys(entry),
                         {},
                         texts::kFixBrokenEntry});
    }
    return findings;
}

QList<RepairStep> MendBrokenLinks(LibraryDb& db, const DefaultNames& defaults) {
    QList<RepairStep> steps;
    for (const Link& link : kLinks) {
        const TargetTable target = TableOf(link.target);
        const TrText& record = IsSong(link) ? texts::kSongRecord : texts::kAlbumRecord;
        for (const BrokenLink& broken : FindBroken(db, link)) {
            // Must come before the update, since it may have to create the record whose key is
            // written.
            const qint32 replacement = Replacement(db, link, broken.key, defaults);
            db.QueryRow(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                            .arg(Latin(link.table), Latin(link.column), Latin(link.keyColumn)),
                        {replacement, broken.key});
            // Read back from the target table because Replacement returns only a key, and an album
            // artist's name differs from record to record.
            const QString name = db.QueryRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                 .arg(Latin(target.nameColumn), Latin(target.table),
                                                      Latin(target.keyColumn)),
                                             {replacement})
                                     .value()
                                     .toString();
            steps.append({FindingKind::BrokenReference,
                          target.pointedAt.arg(record.arg(QString::number(broken.key), broken.name),
                                               name, QString::number(replacement)),
                          {broken.key, replacement},
                          {}});
        }
    }
    // No substitute is sought for a missing playlist or song. The step's text and keys come from
    // the entry as read before its row is deleted.
    for (const PlaylistEntry& entry : BrokenPlaylistEntries(db)) {
        db.QueryRow(QStringLiteral("DELETE FROM playlist_item WHERE rowid = ?"), {entry.rowid});
        steps.append({FindingKind::BrokenReference,
                      texts::kRepairedEntry.arg(entry.playlist.toString(), entry.song.toString()),
                      EntryKeys(entry),
                      {}});
    }
    return steps;
}

}  // namespace orvane
