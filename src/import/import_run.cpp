#include "import/import_run.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <future>
#include <memory>
#include <optional>

#include "asf/asf_meta.h"
#include "convert/conversion_batch.h"
#include "import/add_song.h"
#include "import/card_naming.h"
#include "import/import_report.h"
#include "import/import_texts.h"
#include "import/importable_song.h"
#include "import/known_records.h"
#include "import/song_values.h"
#include "library/card_detection.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "library/playlists.h"
#include "library/removal.h"
#include "library/source_index.h"
#include "platform/clock.h"
#include "platform/copy_progress.h"
#include "platform/host.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"
#include "platform/text.h"
#include "settings/default_names.h"

namespace orvane {

namespace {

constexpr quint64 kMinimumFreeBytes = 31457280;  // 30 MiB
constexpr quint64 kCopyUnit = 32768;
// How long the wait for a conversion lasts before the window's events run again.
constexpr int kEventIntervalMs = 20;

// An entry taken for a song, with its values read and its file's place on the card chosen,
// all before the first record is written: the card transaction notes every file at once.
struct PlannedSong {
    qsizetype entry = 0;  // its index in the list
    SongValues song;
    CardPlace place;
    CopyJob copy;  // without a target when every free name was taken
    // Converted onto the card at copy.target rather than copied; its record waits for that.
    bool converted = false;
};

// A converted file read back, with its song's values, before its record is written.
struct ConvertedSong {
    const PlannedSong* song = nullptr;
    SongValues values;
    ConvertedAudio audio;
};

// A new song whose file was given to copy.
struct CopiedSong {
    qint32 key = 0;
    QString source;
    QString target;
};

// The import's estimate of the card space the files take: each rounded up to the next 32 KiB.
quint64 CopyTotal(const ImportList& list) {
    quint64 total = 0;
    for (const ImportEntry& entry : list) {
        total += entry.size / kCopyUnit * kCopyUnit + kCopyUnit;
    }
    return total;
}

// The library's records, through a connection of its own: for a thread of their own.
KnownRecords ReadKnownRecords(const QString& library) {
    LibraryDb db;
    db.OpenFile(library, LibraryDb::Access::ReadOnly);
    return KnownRecords(db);
}

class ImportRun {
public:
    ImportRun(LibrarySession& session, Prompt& prompt, const DefaultNames& defaults,
              RandomSource& random, const ImportOptions& options)
        : session_(session),
          services_(session.Services()),
          host_(services_.host),
          prompt_(prompt),
          defaults_(defaults),
          random_(random),
          options_(options) {}

    ImportReport Run(const ImportList& list) {
        std::optional<CopyBatch> batch;
        std::unique_ptr<ConversionBatch> conversions;
        IoStatus noted;
        {
            BrowserDisabledScope disabled(host_);
            if (!session_.IsConnected()) {
                prompt_.Warn(texts::kTitleOrvane, texts::kImportNeedsLibrary);
                return report_;
            }
            const quint64 free = GetFreeSpace(services_.fileSystem, session_.ConnectedCardFolder());
            session_.CopyState().CopyTotalBytes = CopyTotal(list);
            if (free <= kMinimumFreeBytes) {
                prompt_.Warn(texts::kTitleOrvane, texts::kInsufficientSpace);
                return report_;
            }
            const QDateTime started = services_.clock.Now();
            // The songs the library holds, for those of this run and for the files a
            // conversion would only bring again: read on the other core, through a connection
            // of its own, while this one reads the files' headers.
            knownReading_ =
                std::async(std::launch::async, ReadKnownRecords, session_.Db().OpenedFile());
            QList<PlannedSong> planned;
            try {
                planned = PlanSongs(list);
                Known();
            } catch (const Error& error) {
                host_.EndProgress();  // the headers' reading showed some
                prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + error.message());
                return ImportReport{};
            }
            CardTransaction& card = session_.Card();
            // Written down before the first byte, so that a kill mid-copy is undone later.
            noted = card.WillCopy(Targets(planned));
            if (noted.ok()) {
                // Each file is copied as soon as its record is written; the card is flushed
                // once, before the library that names the files is written back.
                batch.emplace(CopyBatchOptions{session_.WriteBackReserve(),
                                               [&card](const QString& folder) {
                                                   return card.PrepareSongFolder(folder);
                                               },
                                               CopyFlush::Later},
                              card.CardFiles());
            }
            conversions = StartConversions(planned, noted);
            try {
                WriteRecords(list.size(), planned, started, batch ? &*batch : nullptr);
            } catch (const Error& error) {
                if (batch) {
                    TakeBackCopies(*batch);
                }
                if (conversions) {
                    TakeBackConversions(*conversions);
                }
                host_.EndProgress();
                prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + error.message());
                return ImportReport{};
            }
            host_.AddNotifyMessage(
                conversions ? texts::kRecordsWrittenConverting : texts::kRecordsWritten, 30);
        }
        host_.RefreshBrowser();
        host_.ProcessEvents();
        if (conversions) {
            FinishConversions(*conversions);
        }
        FinishCopies(batch ? &*batch : nullptr, noted);
        if (conversions) {
            OrderPlaylist();
        }
        report_.ran = true;
        return report_;
    }

private:
    // Conversions finish in any order, and their songs join the run's playlist as they do:
    // the playlist takes its songs again in the order of their files. Should that fail, the
    // playlist keeps every song, in the order they came.
    void OrderPlaylist() {
        if (playlistKey_ < 0 || !recordsError_.isEmpty()) {
            return;
        }
        try {
            LibraryDb& db = session_.Db();
            Transaction transaction(db);
            db.QueryRow(QStringLiteral("DELETE FROM playlist_item WHERE Playlist_ID = ?"),
                        {playlistKey_});
            // A song taken out since (its copy failed) stays out.
            for (const qint32 key : std::as_const(entryKeys_)) {
                db.QueryRow(QStringLiteral("INSERT INTO playlist_item SELECT ?, DB_Song_ID FROM "
                                           "songinfo WHERE DB_Song_ID = ?"),
                            {playlistKey_, key});
            }
            transaction.Commit();
        } catch (const DbError&) {
            return;
        }
        host_.RefreshBrowser();
    }

    // Throws Error when the library could not be read.
    KnownRecords& Known() {
        if (!known_) {
            known_.emplace(knownReading_.get());
        }
        return *known_;
    }

    // Reads every entry's header (or a file to convert's tags) and chooses its file's place
    // on the card; counts the entries skipped, and the files to convert that the library
    // holds already.
    QList<PlannedSong> PlanSongs(const ImportList& list) {
        QList<PlannedSong> planned;
        ASFMeta meta;
        QSet<QString> reserved;
        list_ = &list;
        if (!session_.Card().Sources().IsEmpty()) {
            places_ = ReadSongPlaces(session_.Db());
        }
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (std::optional<PlannedSong> song = PlanEntry(list[i], meta, reserved)) {
                song->entry = i;
                planned.append(std::move(*song));
            }
            host_.ShowProgress(ReadingProgress(i + 1, list.size()));
            host_.ProcessEvents();
        }
        return planned;
    }

    static Progress ReadingProgress(qsizetype done, qsizetype total) {
        Progress progress{texts::kProgressReadingFiles, static_cast<quint64>(done),
                          static_cast<quint64>(total)};
        progress.inCaption = false;
        return progress;
    }

    // Nothing when the entry is skipped (not taken for a song at all).
    std::optional<PlannedSong> PlanEntry(const ImportEntry& entry, ASFMeta& meta,
                                         QSet<QString>& reserved) {
        // A file imported before and unchanged since needs no header read.
        if (const SourceMatch known =
                session_.Card().Sources().Match(entry.path, entry.size, entry.modifiedNs, places_);
            known.key != 0 && !known.changed) {
            report_.AlreadyInLibrary(entry.path);
            return std::nullopt;
        }
        ImportableSong read = ReadSongToImport(entry, services_.fileSystem, meta, defaults_,
                                               random_, options_.convert);
        if (!read.song) {
            report_.Skipped(entry.path, SkipReasonText(read));
            return std::nullopt;
        }
        PlannedSong planned;
        planned.song = std::move(*read.song);
        planned.converted = read.converted;
        if (const std::optional<qint32> same =
                planned.converted ? FindSameSong(Known(), planned.song) : std::nullopt) {
            NoteSource(*same, entry, SongPlaceOf(*same), false);
            report_.AlreadyInLibrary(entry.path);  // nothing to convert
            return std::nullopt;
        }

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
            UniqueCardPath(wanted, services_.fileSystem, random_, reserved);
        if (!target) {
            NoteCopyFailure(entry.path, texts::kNoFreeName.arg(wanted));
            return planned;
        }
        reserved.insert(target->toLower());
        planned.place = CardPlace{target->mid(target->lastIndexOf(u'/') + 1),
                                  StoredSongFolder(artistDir, albumDir)};
        planned.copy = CopyJob{entry.path, *target, entry.size};
        return planned;
    }

    // Notes in the card's source index that `entry` is song `key`: the song it became, or, by
    // its tags, one the library held before (unless the index knows either already).
    void NoteSource(qint32 key, const ImportEntry& entry, const QString& place, bool isNew) {
        const SourceRecord record{entry.path, entry.size, entry.modifiedNs, place};
        SourceIndex& sources = session_.Card().Sources();
        if (isNew) {
            sources.Record(key, record);
        } else {
            sources.Learn(key, record);
        }
    }

    // Where the library names song `key`'s file.
    QString SongPlaceOf(qint32 key) {
        return session_.Db()
            .QueryRow(QStringLiteral("SELECT ifnull(DB_Song_RootPath, '') || "
                                     "ifnull(DB_Song_FileName, '') FROM songinfo "
                                     "WHERE DB_Song_ID = ?"),
                      {DbValue(key)})
            .value()
            .toString();
    }

    // Every file the run may leave on the card: the targets, and where conversions write.
    static QStringList Targets(const QList<PlannedSong>& planned) {
        QStringList targets;
        for (const PlannedSong& song : planned) {
            if (!song.copy.target.isEmpty()) {
                targets.append(song.copy.target);
                if (song.converted) {
                    targets.append(ConversionTemporaryPath(song.copy.target));
                }
            }
        }
        return targets;
    }

    // Starts converting the files to convert onto the card, their folders made first; nothing
    // when there are none. Files whose targets could not be noted (`noted` failed) or whose
    // folders could not be made fail at once.
    std::unique_ptr<ConversionBatch> StartConversions(const QList<PlannedSong>& planned,
                                                      const IoStatus& noted) {
        QList<ConversionJob> jobs;
        for (const PlannedSong& song : planned) {
            if (!song.converted || song.copy.target.isEmpty()) {
                continue;
            }
            const IoStatus folder =
                noted.ok() ? session_.Card().PrepareSongFolder(ParentFolder(song.copy.target))
                           : noted;
            if (!folder.ok()) {
                NoteCopyFailure(song.copy.source, folder.message());
                continue;
            }
            jobs.append({song.copy.source, song.copy.target, options_.conversion});
            converting_.append(song);
        }
        if (jobs.isEmpty()) {
            return nullptr;
        }
        return std::make_unique<ConversionBatch>(std::move(jobs), session_.Card().CardFiles());
    }

    // The records of the files copied as they are, in one transaction; each new song's file
    // goes to `batch` (when there is one) as soon as its record is written.
    void WriteRecords(qsizetype entries, const QList<PlannedSong>& planned,
                      const QDateTime& started, CopyBatch* batch) {
        LibraryDb& db = session_.Db();
        Transaction transaction(db);
        if (options_.runPlaylist) {
            playlistKey_ = CreatePlaylist(db, ImportPlaylistName(started));
        }
        host_.ProcessEvents();
        for (const PlannedSong& song : planned) {
            if (song.converted) {
                continue;  // its record waits for its file
            }
            if (!song.copy.target.isEmpty()) {
                const AddedSong added =
                    AddSong(db, host_, *known_, song.song, song.place, playlistKey_);
                NoteSource(added.key, (*list_)[song.entry],
                           added.isNew ? song.place.rootPath + song.place.fileName
                                       : SongPlaceOf(added.key),
                           added.isNew);
                if (added.isNew) {
                    entryKeys_.insert(song.entry, added.key);
                    copiedSongs_.append({added.key, song.copy.source, song.copy.target});
                    if (batch) {
                        batch->Add(song.copy);
                    }
                } else {
                    report_.AlreadyInLibrary(song.copy.source);
                }
            }
            // A skipped entry leaves the caption as it was.
            host_.ShowProgress({texts::kProgressDatabaseUpdating,
                                static_cast<quint64>(song.entry + 1),
                                static_cast<quint64>(entries)});
            host_.ProcessEvents();
        }
        transaction.Commit();
    }

    // After the records were undone: the files copied for them must not stay on the card.
    void TakeBackCopies(CopyBatch& batch) {
        const QList<IoStatus> results = batch.Cancel();
        for (qsizetype i = 0; i < results.size(); ++i) {
            if (results[i].ok()) {
                session_.Card().TakeBack(copiedSongs_[i].target);
            }
        }
    }

    // The same for the conversions: those running stop and remove their files; the files of
    // those finished go.
    void TakeBackConversions(ConversionBatch& batch) {
        batch.Cancel();
        while (batch.Pending() > 0) {
            if (const std::optional<FinishedConversion> done = batch.WaitNext(kEventIntervalMs);
                done && done->status.ok()) {
                session_.Card().TakeBack(converting_[done->job].copy.target);
            }
        }
    }

    // Waits for the conversions, showing how many are done, and writes each converted song's
    // record once its file is there; stops them when the user cancels.
    void FinishConversions(ConversionBatch& batch) {
        Progress progress{texts::kProgressFilesConverting, 0,
                          static_cast<quint64>(batch.Jobs().size())};
        progress.filesTotal = progress.total;
        progress.cancellable = true;
        host_.ShowProgress(progress);
        bool added = false;
        while (batch.Pending() > 0) {
            QList<FinishedConversion> finished;
            for (std::optional<FinishedConversion> done = batch.WaitNext(kEventIntervalMs); done;
                 done = batch.WaitNext(0)) {
                finished.append(std::move(*done));
            }
            if (!finished.isEmpty()) {
                added = AddConvertedSongs(batch, finished) || added;
                progress.done += finished.size();
                progress.filesDone = progress.done;
                host_.ShowProgress(progress);
            }
            host_.ProcessEvents();
            if (!cancelled_ && host_.CancelRequested()) {
                cancelled_ = true;
                batch.Cancel();
            }
        }
        if (added) {
            host_.RefreshBrowser();
        }
    }

    // Notes each finished conversion, and writes the records of those that made their file,
    // in one transaction. True when a song was added.
    bool AddConvertedSongs(ConversionBatch& batch, const QList<FinishedConversion>& finished) {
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
                    NoteCopyFailure(song.copy.source, done.status.message());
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
        QList<ConvertedSong> checked;
        for (const FinishedConversion* done : made) {
            const PlannedSong* song = &converting_[done->job];
            SongValues values;
            const QString failure = ReadConvertedSong(
                song->copy.source, song->copy.target, done->audio, services_.fileSystem,
                session_.WriteBackReserve(), defaults_, random_, values);
            if (failure.isEmpty()) {
                checked.append({song, std::move(values), done->audio});
            } else {
                session_.Card().TakeBack(song->copy.target);
                NoteCopyFailure(song->copy.source, failure);
            }
        }
        if (checked.isEmpty()) {
            return false;
        }
        if (!recordsError_.isEmpty()) {
            FailConverted(checked);
            return false;
        }
        QSet<const PlannedSong*> again;
        const PlannedSong* adding = nullptr;
        try {
            LibraryDb& db = session_.Db();
            Transaction transaction(db);
            for (const ConvertedSong& converted : checked) {
                adding = converted.song;
                const AddedSong added =
                    AddSong(db, host_, *known_, converted.values, adding->place, playlistKey_);
                if (added.isNew) {
                    entryKeys_.insert(adding->entry, added.key);
                    NoteSource(added.key, (*list_)[adding->entry],
                               adding->place.rootPath + adding->place.fileName, true);
                } else {
                    again.insert(adding);
                }
            }
            adding = nullptr;
            transaction.Commit();
        } catch (const Error& error) {
            // The records noted in known_ may be undone: no more are written this run.
            recordsError_ = error.message();
            refusedRecord_ = adding ? adding->copy.source : QString();
            if (!cancelled_) {
                batch.Cancel();
            }
            FailConverted(checked);
            return false;
        }
        for (const ConvertedSong& converted : checked) {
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
        return again.size() < checked.size();
    }

    // After a statement failed: the converted files go, the one whose record was refused
    // named with the reason.
    void FailConverted(const QList<ConvertedSong>& songs) {
        for (const ConvertedSong& converted : songs) {
            const PlannedSong* song = converted.song;
            session_.Card().TakeBack(song->copy.target);
            if (song->copy.source == refusedRecord_) {
                report_.NotCopied(song->copy.source, texts::kRecordRefused.arg(recordsError_),
                                  RecordsFailure());
            } else {
                NoteUndone(song->copy.source);
            }
        }
    }

    // Waits for the copies, showing their progress, then takes out the songs whose file did
    // not reach the card.
    void FinishCopies(CopyBatch* batch, const IoStatus& noted) {
        QList<IoStatus> results;
        if (batch && cancelled_) {
            results = batch->Cancel();
        } else if (batch) {
            // The records are written: the user may edit them while the files copy.
            OperationGate::EditableScope editable(session_.Gate());
            results = batch->Finish(session_.CopyState(), host_, services_.clock,
                                    CopyBatch::Cancelling::OnRequest);
        } else {
            results = QList<IoStatus>(copiedSongs_.size(), noted);
        }
        // A song whose file is not on the card must not stay in the library.
        RemovalContext removal = SessionRemovalContext(session_);
        QString cleanupError;
        for (qsizetype i = 0; i < results.size(); ++i) {
            if (results[i].ok()) {
                report_.Added();
                continue;
            }
            if (results[i].code() == IoStatus::Code::Cancelled) {
                report_.Cancelled(copiedSongs_[i].source);
            } else {
                NoteCopyFailure(copiedSongs_[i].source, results[i].message());
            }
            try {
                // Its file never reached the card: there is no file left to report.
                static_cast<void>(RemoveSong(removal, copiedSongs_[i].key));
            } catch (const Error& error) {
                cleanupError = error.message();  // that record stays; the user must hear of it
            }
        }
        host_.EndProgress();
        if (report_.failedToCopy > 0 || report_.cancelled > 0) {
            host_.RefreshBrowser();
        }
        if (!cleanupError.isEmpty()) {
            prompt_.Warn(
                texts::kTitleDocomo,
                texts::kCopyAndCleanupFailed.forCount(report_.failedToCopy + report_.cancelled)
                    .arg(cleanupError));
        } else if (!recordsError_.isEmpty()) {
            prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + RecordsFailure());
        } else if (report_.failedToCopy > 0) {
            prompt_.Warn(
                texts::kTitleOrvane,
                texts::kCopiesFailed.forCount(report_.failedToCopy).arg(report_.firstCopyFailure));
        } else if (report_.cancelled == 0) {
            host_.AddNotifyMessage(texts::kImportComplete, 40);
        }
        if (report_.cancelled > 0) {
            host_.AddNotifyMessage(texts::kImportCancelled.forCount(report_.cancelled), 40);
        }
    }

    void NoteCopyFailure(const QString& source, const QString& reason) {
        report_.NotCopied(source, texts::kNotCopied.arg(reason), reason);
    }

    // A file taken off the card again after another file's record was refused.
    void NoteUndone(const QString& source) {
        report_.NotCopied(source, texts::kNotImportedRunUndone, RecordsFailure());
    }

    QString RecordsFailure() const {
        return refusedRecord_.isEmpty()
                   ? recordsError_
                   : texts::kRecordRefusedFor.arg(refusedRecord_, recordsError_);
    }

    LibrarySession& session_;
    SessionServices& services_;
    Host& host_;
    Prompt& prompt_;
    const DefaultNames& defaults_;
    RandomSource& random_;
    const ImportOptions& options_;
    std::future<KnownRecords> knownReading_;
    std::optional<KnownRecords> known_;  // knownReading_'s result, once it was needed
    const ImportList* list_ = nullptr;
    SongPlaces places_;  // read when the card's source index knows songs
    qint32 playlistKey_ = -1;
    QMap<qsizetype, qint32> entryKeys_;  // each new song's key, by its entry in the list
    QList<CopiedSong> copiedSongs_;      // in the order their files were given to copy
    QList<PlannedSong> converting_;      // in the order of the conversion batch's jobs
    bool cancelled_ = false;
    QString recordsError_;   // a statement failed while converted songs were recorded
    QString refusedRecord_;  // the file whose record it was, if any
    ImportReport report_;
};

}  // namespace

ImportReport Form_DropFiles(LibrarySession& session, Prompt& prompt, const ImportList& list,
                            const DefaultNames& defaults, RandomSource& random,
                            const ImportOptions& options) {
    if (session.Gate().HoldOff()) {
        return {};
    }
    OperationGate::BusyScope busy(session.Gate());
    std::optional<LibraryChange> change;
    try {
        change.emplace(session, HistoryAction{ChangeKind::Import});
    } catch (const Error& error) {
        prompt.Warn(texts::kTitleDocomo, texts::kInternalError + error.message());
        return {};
    }
    ImportReport report = ImportRun(session, prompt, defaults, random, options).Run(list);
    change->SetSongs(report.SongsAdded());
    return report;
}

}  // namespace orvane
