#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

#include "check/finding.h"
#include "import/import_list.h"

namespace orvane {

class FileSystem;
class Host;
class LibraryDb;
class RandomSource;
struct DefaultNames;

// The card's song files against the songs that name them. Names are compared without regard
// to letter case: the card's FAT file system holds one file for both.
struct SongFileSurvey {
    struct Dangling {
        qint32 key = 0;
        QString title;
        QString file;  // relative to the card folder; empty when the record names no place in WM/
    };
    // Songs whose file is not on the card.
    QList<Dangling> dangling;
    // Files below WM/ that an import would take by their name and that no song names, with
    // host paths and sizes; but not those of `unfinished`.
    ImportList unnamed;
    // Files below WM/ that no song names and that the note of an Orvane session that did not
    // finish lists (CardIntent): its own copies and the files it was to delete, which the next
    // connect takes off the card. Host paths.
    QStringList unfinished;
};

// Reads the song records, walks the card's song folder and reads the note of an unfinished
// session on the card. Throws DbError, or Error when a folder below WM/ cannot be read (every
// song in it would look missing).
SongFileSurvey SurveySongFiles(LibraryDb& db, FileSystem& fileSystem, const QString& cardFolder);

// The findings of the survey: dangling records; the files of an unfinished session; unnamed
// files an import takes (orphans) and those it leaves out or whose song the library has
// already (information). Reads the headers of the unnamed files as an import reads them.
// Throws DbError.
QList<Finding> SongFileFindings(LibraryDb& db, const SongFileSurvey& survey,
                                const QString& cardFolder, const DefaultNames& defaults,
                                RandomSource& random);

// Removes the records of the dangling songs as removing a song does, with the records only
// they used; no file is touched. Throws DbError.
QList<RepairStep> RemoveDanglingRecords(LibraryDb& db, Host& host, const QString& cardFolder,
                                        const SongFileSurvey& survey);

// Imports the unnamed files where they lie, without copying (ImportInPlace). `onFile` runs
// after each file. Throws DbError or RangeError.
QList<RepairStep> ImportUnnamedFiles(LibraryDb& db, Host& host, const QString& cardFolder,
                                     const SongFileSurvey& survey, const DefaultNames& defaults,
                                     RandomSource& random, const QDateTime& start,
                                     const std::function<void(qsizetype done)>& onFile);

}  // namespace orvane
