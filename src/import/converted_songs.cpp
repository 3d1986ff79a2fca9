/*
 * Runs the songs that need conversion through a ConversionBatch and adds the results to the
 * library. Start prepares the folders and launches the batch; after that, Finish collects the
 * results, or TakeBack abandons them and removes the finished files. Finish hands over the results
 * in groups, and AddConvertedSongs reads each file back, writes the group's records in one
 * transaction and reports every song. The first database error stops further record writing for
 * the run, while groups committed earlier stay.
 */
#include "import/converted_songs.h"

#include <QSet>

#include "convert/conversion_batch.h"
#include "import/add_song.h"
#include "import/import_report.h"
#include "import/import_texts.h"
#include "import/importable_song.h"
#include "import/known_records.h"
#include "import/source_index_notes.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "platform/host.h"
#include "platform/text.h"

namespace orvane {

namespace {

// How long the wait for a conversion lasts before the window's events run again.
constexpr int kEventIntervalMs = 20;

}  // namespace

// A converted file read back, with its song's values, before its record is written.
struct ConvertedSongs::Checked {
    // Points into converting_, which must not grow while a Checked is in use.
    const PlannedSong* song = nullptr;
    SongValues values;
    ConvertedAudio audio;
};

ConvertedSongs::ConvertedSongs(LibrarySession& session, const DefaultNames& defaults,
                               RandomSource& random, ImportReport& report)
    : session_(session), defaults_(defaults), random_(random), report_(report) {}

ConvertedSongs::~ConvertedSongs() = default;

bool ConvertedSongs::Start(const ImportList& list, const QList<PlannedSong>& planned,
                           const IoStatus& noted, const ConversionOptions& options) {
    // Only the address is kept, and AddConvertedSongs reads through it, so the list must outlive
    // Finish.
    list_ = &list;
    QList<ConversionJob> jobs;
    for (const PlannedSong& song : planned) {
        if (!song.converted || song.copy.target.isEmpty()) {
            continue;
        }
        // When `noted` is a failure no folder is prepared: each song is reported with that
        // message, no job is made and Start returns false.
        const IoStatus folder =
            noted.ok() ? session_.Card().PrepareSongFolder(ParentFolder(song.copy.target)) : noted;
        if (!folder.ok()) {
            report_.CopyFailed(song.copy.source, folder.message());
            continue;
        }
        // Both lists grow together, so job number i belongs to converting_[i]. The results are
        // matched to their songs by this index, and a song skipped above must therefore enter
        // neither list.
        jobs.append({song.copy.source, song.copy.target, options});
        converting_.append(song);
    }
    // batch_ stays null in this case. TakeBack checks for that but Finish does not, so Finish may
    // be called only after Start has returned true.
    if (jobs.isEmpty()) {
        return false;
    }
    batch_ = std::make_unique<ConversionBatch>(std::move(jobs), session_.Card().CardFiles());
    return true;
}

void ConvertedSongs::TakeBack() {
    if (!batch_) {
        return;
    }
    batch_->Cancel();
    // Cancelling does not undo conversions that had already succeeded, so the results are drained
    // to the last one and each finished file is removed.
    while (batch_->Pending() > 0) {
        if (const std::optional<FinishedConversion> done = batch_->WaitNext(kEventIntervalMs);
            done && done->status.ok()) {
            session_.Card().TakeBack(converting_[done->job].copy.target);
        }
    }
}

void ConvertedSongs::Finish(KnownRecords& known, qint32 playlistKey,
                            QMap<qsizetype, qint32>& entryKeys) {
    Host& host = session_.Services().host;
    Progress progress{texts::kProgressFilesConverting, 0,
                      static_cast<quint64>(batch_->Jobs().size())};
    progress.filesTotal = progress.total;
    progress.cancellable = true;
    host.ShowProgress(progress);
    bool added = false;
    while (batch_->Pending() > 0) {
        QList<FinishedConversion> finished;
        // Waits up to 20 ms for the first result, then takes whatever else is ready without
        // waiting. Songs that finish close together so share one transaction.
        for (std::optional<FinishedConversion> done = batch_->WaitNext(kEventIntervalMs); done;
             done = batch_->WaitNext(0)) {
            finished.append(std::move(*done));
        }
        if (!finished.isEmpty()) {
            // The call stands left of `||` so that it runs even when `added` is already true.
            added = AddConvertedSongs(finished, known, playlistKey, entryKeys) || added;
            progress.done += finished.size();
            progress.filesDone = progress.done;
            host.ShowProgress(progress);
        }
        host.ProcessEvents();
        // cancelled_ makes sure Cancel is called once. The loop goes on until nothing is pending,
        // so cancelled songs are reported as well.
        if (!cancelled_ && host.CancelRequested()) {
            cancelled_ = true;
            batch_->Cancel();
        }
    }
    if (added) {
        host.RefreshBrowser();
    }
}

QString ConvertedSongs::RecordsFailure() const {
    return refusedRecord_.isEmpty() ? recordsError_
                                    : texts::kRecordRefusedFor.arg(refusedRecord_, recordsError_);
}

// Notes each finished conversion, and writes the records of those that made their file, in
// one transaction. True when a song was added.
bool ConvertedSongs::AddConvertedSongs(const QList<FinishedConversion>& finished,
                                       KnownRecords& known, qint32 playlistKey,
                                       QMap<qsizetype, qint32>& entryKeys) {
    // These pointers refer to elements of `finished`, which stays unchanged during the call.
    QList<const FinishedConversion*> made;
    for (const FinishedConversion& done : finished) {
        const PlannedSong& song = converting_[done.job];
        switch (done.status.code()) {
            case ConvertStatus::Code::Ok:
                made.append(&done);
                break;
            case ConvertStatus::Code::Undecodable:
                report_.Skipped(song.copy.source, done.status.message());
                break;
            case ConvertStatus::Code::Failed:
                report_.CopyFailed(song.copy.source, done.status.message());
                break;
            case ConvertStatus::Code::Cancelled:
                // Stopped by the user, or after a failed statement.
                if (recordsError_.isEmpty()) {
                    report_.Cancelled(song.copy.source);
                } else {
                    NoteUndone(song.copy.source);
                }
                break;
        }
    }
    QList<Checked> checked;
    for (const FinishedConversion* done : made) {
        const PlannedSong* song = &converting_[done->job];
        SongValues values;
        const QString failure = ReadConvertedSong(
            song->copy.source, song->copy.target, done->audio, session_.Services().fileSystem,
            session_.WriteBackReserve(), defaults_, random_, values);
        // An empty string means the file was read back and `values` is filled. Otherwise the
        // converted file is removed and the song reported as failed.
        if (failure.isEmpty()) {
            checked.append({song, std::move(values), done->audio});
        } else {
            session_.Card().TakeBack(song->copy.target);
            report_.CopyFailed(song->copy.source, failure);
        }
    }
    if (checked.isEmpty()) {
        return false;
    }
    // Conversions that were done before an earlier group's failure could stop them still arrive
    // here. Their files go too, because `known` may hold keys that were undone.
    if (!recordsError_.isEmpty()) {
        FailConverted(checked);
        return false;
    }
    // Songs found to be duplicates are only remembered here. Reports and file removals wait until
    // the commit, since a failure would change the outcome of the whole group.
    QSet<const PlannedSong*> again;
    const PlannedSong* adding = nullptr;
    try {
        LibraryDb& db = session_.Db();
        Transaction transaction(db);
        for (const Checked& converted : checked) {
            adding = converted.song;
            const AddedSong added = AddSong(db, session_.Services().host, known, converted.values,
                                            adding->place, playlistKey);
            if (added.isNew) {
                entryKeys.insert(adding->entry, added.key);
                NoteSource(session_.Card().Sources(), added.key, (*list_)[adding->entry],
                           adding->place.rootPath + adding->place.fileName, true);
            } else {
                again.insert(adding);
            }
        }
        // Cleared so that a failing commit is not blamed on the last song. refusedRecord_ is then
        // empty and RecordsFailure returns the plain error.
        adding = nullptr;
        transaction.Commit();
    } catch (const Error& error) {
        // The records noted in `known` may be undone: no more are written this run.
        recordsError_ = error.message();
        refusedRecord_ = adding ? adding->copy.source : QString();
        if (!cancelled_) {
            batch_->Cancel();
        }
        FailConverted(checked);
        return false;
    }
    for (const Checked& converted : checked) {
        const PlannedSong* song = converted.song;
        if (again.contains(song)) {
            // Another file of this run brought the same song.
            session_.Card().TakeBack(song->copy.target);
            report_.AlreadyInLibrary(song->copy.source);
        } else if (converted.audio.Damaged()) {
            report_.AddedDamaged(song->copy.source, DamagedSourceNote(converted.audio));
        } else {
            report_.Added();
        }
    }
    // With 3 songs checked and 1 of them a duplicate, 2 < 3 gives true; a group of nothing but
    // duplicates gives false and needs no browser refresh.
    return again.size() < checked.size();
}

// After a statement failed: the converted files go, the one whose record was refused named
// with the reason.
void ConvertedSongs::FailConverted(const QList<Checked>& songs) {
    for (const Checked& converted : songs) {
        const PlannedSong* song = converted.song;
        session_.Card().TakeBack(song->copy.target);
        // Only the song whose own record was refused gets the database error as its reason; the
        // others are noted as undone with the run.
        if (song->copy.source == refusedRecord_) {
            report_.NotCopied(song->copy.source, texts::kRecordRefused.arg(recordsError_),
                              RecordsFailure());
        } else {
            NoteUndone(song->copy.source);
        }
    }
}

void ConvertedSongs::NoteUndone(const QString& source) {
    report_.NotCopied(source, texts::kNotImportedRunUndone, RecordsFailure());
}

}  // namespace orvane
