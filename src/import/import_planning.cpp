/*
 * Turns the list into planned songs in one pass, settling each entry at the earliest step that
 * can. The source index is asked first, then the file is read, then a song to convert is looked up
 * among the known records, and only what remains gets a name on the card. An entry that drops out
 * is told to the report at once. The names given so far are shared by all entries of the run, so
 * the order of the list decides who gets a name first.
 */
#include "import/import_planning.h"

#include <QSet>
#include <optional>

#include "asf/asf_meta.h"
#include "import/card_naming.h"
#include "import/import_run.h"
#include "import/import_texts.h"
#include "import/importable_song.h"
#include "import/known_records.h"
#include "import/source_index_notes.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "library/source_index.h"
#include "platform/host.h"

namespace orvane {

namespace {

Progress ReadingProgress(qsizetype done, qsizetype total) {
    Progress progress{texts::kProgressReadingFiles, static_cast<quint64>(done),
                      static_cast<quint64>(total)};
    progress.inCaption = false;
    return progress;
}

// Good for one Plan call: reserved_ is not cleared, so a second call would find the first one's
// targets taken.
class ImportPlanning {
public:
    ImportPlanning(LibrarySession& session, KnownRecordsReading& known,
                   const DefaultNames& defaults, RandomSource& random, bool convert,
                   ImportReport& report)
        : session_(session),
          known_(known),
          defaults_(defaults),
          random_(random),
          convert_(convert),
          report_(report) {}

    QList<PlannedSong> Plan(const ImportList& list) {
        Host& host = session_.Services().host;
        QList<PlannedSong> planned;
        // With no sources noted there is nothing to match, so the library is not read for the
        // songs' places.
        if (!session_.Card().Sources().IsEmpty()) {
            places_ = ReadSongPlaces(session_.Db());
        }
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (std::optional<PlannedSong> song = PlanEntry(list[i])) {
                // The index in the list, not among the planned songs: when entry 0 is skipped, the
                // first planned song has entry 1. ImportRun finds the source entry by it and keys
                // entryKeys_ with it.
                song->entry = i;
                planned.append(std::move(*song));
            }
            host.ShowProgress(ReadingProgress(i + 1, list.size()));
            host.ProcessEvents();
        }
        return planned;
    }

private:
    // Nothing when the entry is skipped (not taken for a song at all).
    std::optional<PlannedSong> PlanEntry(const ImportEntry& entry) {
        SourceIndex& sources = session_.Card().Sources();
        // A file imported before and unchanged since needs no header read.
        if (const SourceMatch known =
                sources.Match(entry.path, entry.size, entry.modifiedNs, places_);
            known.key != 0 && !known.changed) {
            // A file that is known but has changed does not end here; it is read below like a new
            // one.
            report_.AlreadyInLibrary(entry.path);
            return std::nullopt;
        }
        FileSystem& fileSystem = session_.Services().fileSystem;
        ImportableSong read =
            ReadSongToImport(entry, fileSystem, meta_, defaults_, random_, convert_);
        if (!read.song) {
            report_.Skipped(entry.path, SkipReasonText(read));
            return std::nullopt;
        }
        PlannedSong planned;
        planned.song = std::move(*read.song);
        planned.converted = read.converted;
        // Only a song to convert is looked up here, to spare the conversion. A file copied as it
        // is gets this check when its record is written, where AddSong tells whether the song is
        // new.
        if (const std::optional<qint32> same =
                planned.converted ? FindSameSong(known_.Get(), planned.song) : std::nullopt) {
            // Noted under the song already held, so that the next run can match this file without
            // reading it.
            NoteSource(sources, *same, entry, SongPlaceOf(session_.Db(), *same), false);
            report_.AlreadyInLibrary(entry.path);  // nothing to convert
            return std::nullopt;
        }

        // Both folder names are made once and used for the target and for the stored place. The
        // naming draws on random_, so making them a second time could give the record a folder the
        // file is not in.
        const QString artistDir = SanitizeCardName(planned.song.artist, 28, false, random_);
        const QString albumDir = SanitizeCardName(planned.song.album, 28, false, random_);
        const QString sourceName = planned.converted
                                       ? ConvertedFileName(entry.path)
                                       : entry.path.mid(entry.path.lastIndexOf(u'/') + 1);
        const QString wanted =
            SongFolderOnCard(session_.ConnectedCardFolder(), artistDir, albumDir) + u'/' +
            SanitizeCardName(sourceName, 28, true, random_);
        // Files of this run are not on the card yet: keep their names from being given twice.
        const std::optional<QString> target =
            UniqueCardPath(wanted, fileSystem, random_, reserved_);
        // The song is still returned, with an empty target: WriteRecords and PlannedTargets pass
        // over it, so it gets neither a record nor a copy.
        if (!target) {
            report_.CopyFailed(entry.path, texts::kNoFreeName.arg(wanted));
            return planned;
        }
        // Kept in lower case so that "Song.wma" and "song.wma" count as one name.
        reserved_.insert(target->toLower());
        // The name comes from the target and not from `wanted`, as the two differ when the wanted
        // name was taken.
        planned.place = CardPlace{target->mid(target->lastIndexOf(u'/') + 1),
                                  StoredSongFolder(artistDir, albumDir)};
        planned.copy = CopyJob{entry.path, *target, entry.size};
        return planned;
    }

    LibrarySession& session_;
    KnownRecordsReading& known_;
    const DefaultNames& defaults_;
    RandomSource& random_;
    const bool convert_;
    ImportReport& report_;
    ASFMeta meta_;
    QSet<QString> reserved_;  // the targets given, in lower case
    SongPlaces places_;       // read when the card's source index knows songs
};

}  // namespace

QList<PlannedSong> PlanSongs(LibrarySession& session, const ImportList& list,
                             KnownRecordsReading& known, const DefaultNames& defaults,
                             RandomSource& random, bool convert, ImportReport& report) {
    return ImportPlanning(session, known, defaults, random, convert, report).Plan(list);
}

QStringList PlannedTargets(const QList<PlannedSong>& planned) {
    QStringList targets;
    for (const PlannedSong& song : planned) {
        if (!song.copy.target.isEmpty()) {
            targets.append(song.copy.target);
            // A conversion that is killed can leave its temporary file behind, so that path must
            // be noted along with the target.
            if (song.converted) {
                targets.append(ConversionTemporaryPath(song.copy.target));
            }
        }
    }
    return targets;
}

}  // namespace orvane
