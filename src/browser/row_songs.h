#pragma once

#include <QList>
#include <QString>

namespace orvane {

class LibraryDb;

// The songs a row of the library list stands for, in the order of the level that lists them:
// a song row's song, when the library holds it; a folder row's songs as the song level it
// opens lists them (an album's by title, a playlist's in its order, "[All songs]" of an
// artist by title); an artist row's as its "[All songs]" row's. Nothing for rows that lead to
// lists of folders (the ".." rows, the root's rows but "All songs") and for other texts.
// REQUIRES: an open library; throws DbError.
QList<qint32> SongsOfRow(LibraryDb& db, const QString& rowKey);

}  // namespace orvane
