#include "import/import_run.h"

#include <QDateTime>
#include <QSet>
#include <optional>

#include "asf/asf_meta.h"
#include "import/add_song.h"
#include "import/card_naming.h"
#include "import/importable_song.h"
#include "import/known_records.h"
#include "import/song_values.h"
#include "library/card_detection.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "library/removal.h"
#include "platform/clock.h"
#include "platform/copy_progress.h"
#include "platform/host.h"
#include "platform/prompt.h"
#include "platform/text.h"
#include "platform/texts.h"
#include "settings/default_names.h"

namespace orvane {

namespace {

constexpr quint64 kMinimumFreeBytes = 31457280;  // 30 MiB
constexpr quint64 kCopyUnit = 32768;

// An entry taken for a song, with its values read and its file's place on the card chosen,
// all before the first record is written: the card transaction notes every copy at once.
struct PlannedSong {
    qsizetype entry = 0;  // its index in the list
    SongValues song;
    CardPlace place;
    CopyJob copy;  // without a target when every free name was taken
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

class ImportRun {
public:
    ImportRun(LibrarySession& session, Prompt& prompt, const DefaultNames& defaults,
              RandomSource& random)
        : session_(session),
          services_(session.Services()),
          host_(services_.host),
          prompt_(prompt),
          defaults_(defaults),
          random_(random) {}

    ImportReport Run(const ImportList& list) {
        std::optional<CopyBatch> batch;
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
            const QList<PlannedSong> planned = PlanSongs(list);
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
                              services_.fileSystem);
            }
            try {
                WriteRecords(list.size(), planned, started, batch ? &*batch : nullptr);
            } catch (const Error& error) {
                if (batch) {
                    TakeBackCopies(*batch);
                }
                host_.EndProgress();
                prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + error.message());
                return ImportReport{};
            }
            host_.AddNotifyMessage(texts::kRecordsWritten, 30);
        }
        host_.RefreshBrowser();
        host_.ProcessEvents();
        FinishCopies(batch ? &*batch : nullptr, noted);
        report_.ran = true;
        return report_;
    }

private:
    // Reads every entry's header and chooses its file's place on the card; counts the entries
    // skipped.
    QList<PlannedSong> PlanSongs(const ImportList& list) {
        QList<PlannedSong> planned;
        ASFMeta meta;
        QSet<QString> reserved;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (std::optional<PlannedSong> song = PlanEntry(list[i], meta, reserved)) {
                song->entry = i;
                planned.append(std::move(*song));
            }
            host_.ProcessEvents();
        }
        return planned;
    }

    // Nothing when the entry is skipped (not taken for a song at all).
    std::optional<PlannedSong> PlanEntry(const ImportEntry& entry, ASFMeta& meta,
                                         QSet<QString>& reserved) {
        ImportableSong read = ReadImportableSong(entry, meta, defaults_, random_);
        if (!read.song) {
            ++report_.skipped;
            report_.notImported.append({entry.path, SkipReasonText(read)});
            return std::nullopt;
        }
        PlannedSong planned;
        planned.song = std::move(*read.song);

        const QString artistDir = SanitizeCardName(planned.song.artist, 28, false, random_);
        const QString albumDir = SanitizeCardName(planned.song.album, 28, false, random_);
        const QString sourceName = entry.path.mid(entry.path.lastIndexOf(u'/') + 1);
        const QString wanted =
            SongFolderOnCard(session_.ConnectedCardFolder(), artistDir, albumDir) + u'/' +
            SanitizeCardName(sourceName, 28, true, random_);
        // Files of this run are not on the card yet: keep their names from being given twice.
        const std::optional<QString> target =
            UniqueCardPath(wanted, services_.fileSystem, random_, reserved);
        if (!target) {
            ++report_.accepted;
            NoteCopyFailure(entry.path, texts::kNoFreeName.arg(wanted));
            return planned;
        }
        reserved.insert(target->toLower());
        planned.place = CardPlace{target->mid(target->lastIndexOf(u'/') + 1),
                                  StoredSongFolder(artistDir, albumDir)};
        planned.copy = CopyJob{entry.path, *target, entry.size};
        return planned;
    }

    static QStringList Targets(const QList<PlannedSong>& planned) {
        QStringList targets;
        for (const PlannedSong& song : planned) {
            if (!song.copy.target.isEmpty()) {
                targets.append(song.copy.target);
            }
        }
        return targets;
    }

    // The records, in one transaction; each new song's file goes to `batch` (when there is
    // one) as soon as its record is written.
    void WriteRecords(qsizetype entries, const QList<PlannedSong>& planned,
                      const QDateTime& started, CopyBatch* batch) {
        LibraryDb& db = session_.Db();
        Transaction transaction(db);
        const qint32 playlistKey = CreatePlaylist(db, ImportPlaylistName(started));
        host_.ProcessEvents();
        KnownRecords known(db);
        for (const PlannedSong& song : planned) {
            if (!song.copy.target.isEmpty()) {
                const AddedSong added =
                    AddSong(db, host_, known, song.song, song.place, playlistKey);
                if (added.isNew) {
                    ++report_.accepted;
                    copiedSongs_.append({added.key, song.copy.source, song.copy.target});
                    if (batch) {
                        batch->Add(song.copy);
                    }
                } else {
                    ++report_.alreadyInLibrary;
                    report_.notImported.append({song.copy.source, texts::kAlreadyInLibrary});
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
            const QString& target = copiedSongs_[i].target;
            if (results[i].ok() && !services_.fileSystem.RemoveFile(target).ok()) {
                session_.Card().DeleteAfterCommit(target);
            }
        }
    }

    // Waits for the copies, showing their progress, then takes out the songs whose file did
    // not reach the card.
    void FinishCopies(CopyBatch* batch, const IoStatus& noted) {
        QList<IoStatus> results;
        if (batch) {
            // The records are written: the user may edit them while the files copy.
            OperationGate::EditableScope editable(session_.Gate());
            results = batch->Finish(session_.CopyState(), host_, services_.clock);
        } else {
            results = QList<IoStatus>(copiedSongs_.size(), noted);
        }
        // A song whose file is not on the card must not stay in the library.
        RemovalContext removal = SessionRemovalContext(session_);
        QString cleanupError;
        for (qsizetype i = 0; i < results.size(); ++i) {
            if (results[i].ok()) {
                continue;
            }
            NoteCopyFailure(copiedSongs_[i].source, results[i].message());
            try {
                RemoveSong(removal, copiedSongs_[i].key);
            } catch (const Error& error) {
                cleanupError = error.message();  // that record stays; the user must hear of it
            }
        }
        host_.EndProgress();
        if (report_.failedToCopy > 0) {
            host_.RefreshBrowser();
        }
        if (!cleanupError.isEmpty()) {
            prompt_.Warn(
                texts::kTitleDocomo,
                texts::kCopyAndCleanupFailed.arg(
                    Counted(report_.failedToCopy, texts::kFile, texts::kFiles), cleanupError));
        } else if (report_.failedToCopy > 0) {
            prompt_.Warn(
                texts::kTitleOrvane,
                texts::kCopiesFailed.arg(Counted(report_.failedToCopy, texts::kFile, texts::kFiles),
                                         report_.firstCopyFailure));
        } else {
            host_.AddNotifyMessage(texts::kImportComplete, 40);
        }
    }

    void NoteCopyFailure(const QString& source, const QString& reason) {
        if (report_.failedToCopy++ == 0) {
            report_.firstCopyFailure = reason;
        }
        report_.notImported.append({source, texts::kNotCopied.arg(reason)});
    }

    LibrarySession& session_;
    SessionServices& services_;
    Host& host_;
    Prompt& prompt_;
    const DefaultNames& defaults_;
    RandomSource& random_;
    QList<CopiedSong> copiedSongs_;  // in the order their files were given to copy
    ImportReport report_;
};

}  // namespace

ImportReport Form_DropFiles(LibrarySession& session, Prompt& prompt, const ImportList& list,
                            const DefaultNames& defaults, RandomSource& random) {
    if (session.Gate().HoldOff()) {
        return {};
    }
    OperationGate::BusyScope busy(session.Gate());
    return ImportRun(session, prompt, defaults, random).Run(list);
}

}  // namespace orvane
