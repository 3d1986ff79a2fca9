/*
 * Fills a test card with songs and reads its state back in forms that tests can compare. Files
 * found on the card and files named by its library both come as sorted paths relative to the song
 * folder, so the two lists can be set side by side. The last function builds the state of an
 * interrupted write by copying SQLite's files in the middle of a transaction.
 */
#include "card_state.h"

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "fixture_card.h"
#include "library/card_transaction.h"
#include "library/library_db.h"
#include "library_builder.h"

namespace orvane::test {

void FillCard(FixtureCard& card, int count, const QString& artist) {
    LibraryDb db;
    db.OpenFile(card.LibraryPath());
    LibraryBuilder library(db, card.CardFolder());
    Transaction transaction(db);
    for (int i = 0; i < count; ++i) {
        // For "Nova", song 4 is "Nova Song 4" on "Album 1" (4 % 3) in "Nova_004.wma". Numbering
        // restarts at 0 in each call, so a second call needs another artist to get new names.
        TestSong song = TestSong::Of(QStringLiteral("%1 Song %2").arg(artist).arg(i), artist,
                                     QStringLiteral("Album %1").arg(i % 3), QStringLiteral("Pop"));
        song.fileName = QStringLiteral("%1_%2.wma").arg(artist).arg(i, 3, 10, QLatin1Char('0'));
        library.AddSong(song);
    }
    transaction.Commit();
}

QStringList SongFilesOnCard(const FixtureCard& card) {
    QStringList found;
    const QDir songs(card.SongFolder());
    QDirIterator it(card.SongFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found.append(songs.relativeFilePath(it.next()).toLower());
    }
    found.sort();
    return found;
}

QStringList SongFilesNamed(const FixtureCard& card) {
    LibraryDb db;
    db.OpenFile(card.LibraryPath());
    // In lower case because it is matched against the start of the library's paths. A path outside
    // the song folder is kept whole, so it stands out in a comparison.
    const QString songs = card.SongFolder().toLower();
    QStringList named;
    for (const QString& path : NamedSongFiles(db, card.CardFolder())) {
        named.append(path.startsWith(songs) ? path.mid(songs.size()) : path);
    }
    named.sort();
    return named;
}

QStringList FolderContents(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Latin-1 turns each byte into one character, so any changed byte changes the text.
        found.append(path + u'=' + QString::fromLatin1(FileBytes(path)));
    }
    found.sort();
    return found;
}

int SongsOnCard(const FixtureCard& card) {
    return SqlText(card.LibraryPath(), QStringLiteral("SELECT count(*) FROM songinfo")).toInt();
}

QString IntegrityOf(const QString& libraryPath) {
    // The check gives a row per problem, and joining them puts them all in one text.
    return SqlText(libraryPath, QStringLiteral("SELECT group_concat(integrity_check, '; ') FROM "
                                               "pragma_integrity_check"));
}

// `changeSql` runs on a scratch copy inside an open transaction and must not commit. The library
// itself is overwritten only once both files are captured.
void MakeHotJournal(const QString& libraryPath, const QString& changeSql) {
    QTemporaryDir scratch;
    const QString work = scratch.filePath(QStringLiteral("work.db"));
    QFile::copy(libraryPath, work);
    const QByteArray before = FileBytes(work);
    sqlite3* db = nullptr;
    sqlite3_open_v2(work.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // A small cache makes SQLite write changed pages into the file before the commit.
    const QByteArray sql = "PRAGMA cache_size = 10; BEGIN; " + changeSql.toUtf8();
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw std::runtime_error(("hot journal: " + message).toStdString());
    }
    // Both files are read before the rollback, which would restore the old pages and retire the
    // journal.
    const QByteArray changed = FileBytes(work);
    const QByteArray journal = FileBytes(work + QStringLiteral("-journal"));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // A change that fits in the 10-page cache may never reach the file, so `changeSql` must touch
    // more pages than that.
    if (changed == before || journal.isEmpty()) {
        throw std::runtime_error("hot journal: SQLite kept the change in memory");
    }
    // SQLite looks for the journal under exactly the library's name plus "-journal".
    for (const auto& [path, bytes] :
         {std::pair{libraryPath, changed}, std::pair{libraryPath + "-journal", journal}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            throw std::runtime_error("hot journal: cannot write " + path.toStdString());
        }
    }
}

}  // namespace orvane::test
