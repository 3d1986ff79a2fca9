#pragma once

#include <QString>
#include <QStringList>

namespace orvane::test {

class FixtureCard;

// Adds `count` songs to the card's own library, with their files on the card, as an earlier
// session would have left them.
void FillCard(FixtureCard& card, int count, const QString& artist = QStringLiteral("Nova"));

// The files below the card's song folder, relative to it, in lower case and sorted.
QStringList SongFilesOnCard(const FixtureCard& card);
// The song files the card's library names, the same way; opened as the phone would open it.
QStringList SongFilesNamed(const FixtureCard& card);
// How many songs the card's library holds, opened as the phone would open it.
int SongsOnCard(const FixtureCard& card);
// Every entry below `folder`, with the bytes of the files: what a change must leave alone.
QStringList FolderContents(const QString& folder);

// SQLite's integrity check of a library file opened as the phone would ("ok" when whole).
QString IntegrityOf(const QString& libraryPath);

// Leaves a library as a phone that lost power mid-write leaves it: the file partly changed
// by `changeSql` and a hot journal beside it that rolls the change back. Fails the test when
// SQLite did not write into the file before the commit (no journal would be needed).
void MakeHotJournal(const QString& libraryPath, const QString& changeSql);

}  // namespace orvane::test
