#include "import/import_run.h"

#include <QDateTime>
#include <QMap>
#include <optional>

#include "import/add_song.h"
#include "import/converted_songs.h"
#include "import/import_planning.h"
#include "import/import_texts.h"
#include "import/known_records.h"
#include "import/source_index_notes.h"
#include "library/card_detection.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "library/playlists.h"
#include "library/removal.h"
#include "platform/clock.h"
#include "platform/copy_progress.h"
#include "platform/host.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

constexpr quint64 kMinimumFreeBytes = 31457280;  // 30 MiB
constexpr quint64 kCopyUnit = 32768;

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
          options_(options),
          converted_(session, defaults, random, report_) {}

    ImportReport Run(const ImportList& list) {
        std::optional<CopyBatch> batch;
        bool converting = false;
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
            // conversion would only bring again: read on the other core while this one reads
            // the files' headers.
            known_.emplace(session_.Db().OpenedFile());
            QList<PlannedSong> planned;
            try {
                planned = PlanSongs(session_, list, *known_, defaults_, random_, options_.convert,
                                    report_);
                known_->Get();
            } catch (const Error& error) {
                host_.EndProgress();  // the headers' reading showed some
                prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + error.message());
                return ImportReport{};
            }
            CardTransaction& card = session_.Card();
            // Written down before the first byte, so that a kill mid-copy is undone later.
            noted = card.WillCopy(PlannedTargets(planned));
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
            converting = converted_.Start(list, planned, noted, options_.conversion);
            try {
                WriteRecords(list, planned, started, batch ? &*batch : nullptr);
            } catch (const Error& error) {
                if (batch) {
                    TakeBackCopies(*batch);
                }
                converted_.TakeBack();
                host_.EndProgress();
                prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + error.message());
                return ImportReport{};
            }
            host_.AddNotifyMessage(
                converting ? texts::kRecordsWrittenConverting : texts::kRecordsWritten, 30);
        }
        host_.RefreshBrowser();
        host_.ProcessEvents();
        if (converting) {
            converted_.Finish(known_->Get(), playlistKey_, entryKeys_);
        }
        FinishCopies(batch ? &*batch : nullptr, noted);
        if (converting) {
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
        if (playlistKey_ < 0 || converted_.RecordsFailed()) {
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

    // The records of the files copied as they are, in one transaction; each new song's file
    // goes to `batch` (when there is one) as soon as its record is written.
    void WriteRecords(const ImportList& list, const QList<PlannedSong>& planned,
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
                    AddSong(db, host_, known_->Get(), song.song, song.place, playlistKey_);
                NoteSource(session_.Card().Sources(), added.key, list[song.entry],
                           added.isNew ? song.place.rootPath + song.place.fileName
                                       : SongPlaceOf(db, added.key),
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
                                static_cast<quint64>(list.size())});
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

    // Waits for the copies, showing their progress, then takes out the songs whose file did
    // not reach the card.
    void FinishCopies(CopyBatch* batch, const IoStatus& noted) {
        QList<IoStatus> results;
        if (batch && converted_.Cancelled()) {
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
                report_.CopyFailed(copiedSongs_[i].source, results[i].message());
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
        } else if (converted_.RecordsFailed()) {
            prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + converted_.RecordsFailure());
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

    LibrarySession& session_;
    SessionServices& services_;
    Host& host_;
    Prompt& prompt_;
    const DefaultNames& defaults_;
    RandomSource& random_;
    const ImportOptions& options_;
    ImportReport report_;
    std::optional<KnownRecordsReading> known_;  // from the run's start
    qint32 playlistKey_ = -1;
    QMap<qsizetype, qint32> entryKeys_;  // each new song's key, by its entry in the list
    QList<CopiedSong> copiedSongs_;      // in the order their files were given to copy
    ConvertedSongs converted_;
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
