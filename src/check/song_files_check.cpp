/*
 * Matches the song records with the files in the song folder, words the differences as findings
 * and mends them. SurveySongFiles comes first: it sorts what it sees into songs without a file,
 * leftovers of an unfinished session and files no song names. The other functions work from that
 * survey and do not walk the card again, so it must describe the same library and card. Leftovers
 * are only reported here; dangling songs are removed and unnamed files imported.
 */
#include "check/song_files_check.h"

#include <QSet>

#include "asf/asf_meta.h"
#include "check/check_texts.h"
#include "import/add_song.h"
#include "import/import_in_place.h"
#include "import/import_sources.h"
#include "import/known_records.h"
#include "library/card_intent.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/removal.h"
#include "platform/file_system.h"
#include "platform/platform_texts.h"

namespace orvane {

namespace {

// Every file below the song folder, as host paths with sizes. Unlike an import's folder walk,
// a folder that cannot be read stops the walk: the songs in it would look missing.
ImportList SongFolderFiles(FileSystem& fileSystem, const QString& cardFolder) {
    ImportList files;
    const QString root = CardSongFolder(cardFolder);
    // A card without a song folder is no error: the list is empty, and the survey then counts
    // every listed song as dangling.
    if (!fileSystem.Stat(root)) {
        return files;
    }
    QStringList queue{root};
    // Walks by index because the loop appends subfolders to the queue it reads, which could
    // invalidate iterators.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const auto entries = fileSystem.ListFolder(queue[i]);
        if (!entries) {
            throw Error(texts::kSongFolderUnreadable.arg(queue[i]));
        }
        for (const FolderEntry& entry : *entries) {
            const QString path = queue[i] + u'/' + entry.name;
            if (entry.kind == FolderEntry::Kind::Folder) {
                queue.append(path);
            } else if (entry.kind == FolderEntry::Kind::File) {
                files.append({path, entry.size, entry.nameUndecodable});
            }
        }
    }
    return files;
}

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

}  // namespace

// Collects the files, then the paths the records name, then those in the note, and judges a file
// only when these sets are complete.
SongFileSurvey SurveySongFiles(LibraryDb& db, FileSystem& fileSystem, const QString& cardFolder) {
    const ImportList files = SongFolderFiles(fileSystem, cardFolder);
    QSet<QString> onCard;
    for (const ImportEntry& file : files) {
        // Paths are compared in lower case, so a record that says "One.WMA" finds "One.wma" on the
        // card. Every set and lookup below has to fold the same way, or songs would seem missing.
        onCard.insert(file.path.toLower());
    }
    SongFileSurvey survey;
    QSet<QString> named;
    db.ForEachRow(
        QStringLiteral("SELECT DB_Song_ID, DB_Song_Title, DB_Song_RootPath, "
                       "DB_Song_FileName FROM songinfo ORDER BY DB_Song_ID"),
        {}, [&](const DbRow& row) {
            const std::optional<QString> path =
                SongFilePath(cardFolder, row.at(2).toString(), row.at(3).toString());
            if (path) {
                named.insert(path->toLower());
            }
            if (!path || !onCard.contains(path->toLower())) {
                // An empty file text marks a record without a usable path; SongFileFindings
                // chooses its sentence by it.
                survey.dangling.append({row.at(0).toInt32(), row.at(1).toString(),
                                        path ? CardRelativePath(cardFolder, *path) : QString()});
            }
        });
    QSet<QString> noted;
    // Without a note the set stays empty and no file counts as unfinished. Files noted as copied
    // and as due for deletion are treated alike.
    if (const std::optional<CardIntent> note = ReadCardNote(fileSystem, cardFolder)) {
        for (const QString& relative : note->copies + note->deletes) {
            noted.insert(CardPathInSongFolder(cardFolder, relative).toLower());
        }
    }
    for (const ImportEntry& file : files) {
        const QString lower = file.path.toLower();
        // Must come before the test against the note: a file that a song names is in use and stays
        // out of the leftovers, even when the note lists it.
        if (named.contains(lower)) {
            continue;
        }
        if (noted.contains(lower)) {
            // The note outranks the extension test, so a noted file is reported whatever its name,
            // and is not offered for import. Other files that fail the extension test are passed
            // over silently.
            survey.unfinished.append(file.path);
        } else if (PassesExtensionTest(file.path)) {
            survey.unnamed.append(file);
        }
    }
    return survey;
}

QList<Finding> SongFileFindings(LibraryDb& db, const SongFileSurvey& survey,
                                const QString& cardFolder, const DefaultNames& defaults,
                                RandomSource& random) {
    QList<Finding> findings;
    for (const SongFileSurvey::Dangling& song : survey.dangling) {
        // Song 12 without a path gets the text with two places; with "WM/Nova/One.wma" it gets the
        // one that also names the file, and the finding carries that path.
        const QString what =
            song.file.isEmpty()
                ? texts::kFoundSongWithoutFile.arg(song.key).arg(Quoted(song.title))
                : texts::kFoundSongFileOffCard.arg(song.key).arg(Quoted(song.title), song.file);
        findings.append({FindingKind::DanglingRecord,
                         what,
                         {song.key},
                         song.file.isEmpty() ? QStringList{} : QStringList{song.file},
                         texts::kFixDanglingSong});
    }
    if (!survey.unfinished.isEmpty()) {
        QStringList paths;
        for (const QString& file : survey.unfinished) {
            paths.append(CardRelativePath(cardFolder, file));
        }
        // One finding for the whole session, because the note is finished as a whole and not file
        // by file.
        findings.append({FindingKind::UnfinishedSession,
                         texts::kFoundUnfinishedSession.arg(
                             CardRelativePath(cardFolder, CardNotePath(cardFolder)),
                             paths.join(texts::kListSeparator.toString())),
                         {},
                         paths,
                         texts::kFixUnfinishedSession});
    }
    ASFMeta meta;
    // Nothing is added to the library in this loop, so two unnamed files with the same new song
    // are not matched with each other: both are reported as orphans.
    const KnownRecords known(db);
    for (const ImportEntry& file : survey.unnamed) {
        const QString path = CardRelativePath(cardFolder, file.path);
        const ImportableSong read = ReadSongInPlace(cardFolder, file, meta, defaults, random);
        // Has to be tested first, since the branches after it read the song's fields.
        if (!read.song) {
            findings.append({FindingKind::UnimportableFile,
                             texts::kFoundUnimportableFile.arg(path, SkipReasonText(read)),
                             {},
                             {path},
                             texts::kFixNothingStays});
        } else if (const std::optional<qint32> same = FindSameSong(known, *read.song)) {
            // The key belongs to the song already listed, the path to the unnamed file, so the
            // finding points at both copies.
            findings.append({FindingKind::UnimportableFile,
                             texts::kFoundSecondCopy.arg(
                                 path, Quoted(read.song->title), Quoted(read.song->artist),
                                 Quoted(read.song->album), QString::number(*same)),
                             {*same},
                             {path},
                             texts::kFixNothingSecondCopy});
        } else {
            findings.append(
                {FindingKind::OrphanFile,
                 texts::kFoundOrphanFile.arg(path, Quoted(read.song->title),
                                             Quoted(read.song->artist), Quoted(read.song->album)),
                 {},
                 {path},
                 texts::kFixOrphanFile});
        }
    }
    return findings;
}

// Goes by the keys in the survey and looks at no file again, so a file put back since the survey
// would not save its record.
QList<RepairStep> RemoveDanglingRecords(LibraryDb& db, Host& host, const QString& cardFolder,
                                        const SongFileSurvey& survey) {
    // The file is not there: nothing is handed over for deleting.
    RemovalContext removal{db, host, cardFolder, [](const QString&) {}};
    QList<RepairStep> steps;
    for (const SongFileSurvey::Dangling& song : survey.dangling) {
        // With no file, a removal's report has nothing to say.
        static_cast<void>(RemoveSong(removal, song.key));
        // The title comes from the survey, as the record has been removed by now.
        steps.append({FindingKind::DanglingRecord,
                      texts::kRepairedDanglingSong.arg(song.key).arg(Quoted(song.title)),
                      {song.key},
                      song.file.isEmpty() ? QStringList{} : QStringList{song.file}});
    }
    return steps;
}

// Hands the unnamed files to the import in one call and passes onFile through, so the caller can
// follow the progress.
QList<RepairStep> ImportUnnamedFiles(LibraryDb& db, Host& host, const QString& cardFolder,
                                     const SongFileSurvey& survey, const DefaultNames& defaults,
                                     RandomSource& random, const QDateTime& start,
                                     const std::function<void(qsizetype done)>& onFile) {
    const InPlaceReport report =
        ImportInPlace(db, host, cardFolder, survey.unnamed, defaults, random, start, onFile);
    QList<RepairStep> steps;
    // Steps come from what was really imported, not from the survey: of three unnamed files with
    // one skipped, two steps are returned.
    for (const InPlaceSong& song : report.imported) {
        const QString path = CardRelativePath(cardFolder, song.path);
        steps.append({FindingKind::OrphanFile,
                      texts::kRepairedOrphanFile.arg(path, QString::number(song.key)),
                      {song.key},
                      {path}});
    }
    return steps;
}

}  // namespace orvane
