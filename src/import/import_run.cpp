#include "import/import_run.h"

#include <QSet>
#include <cmath>
#include <limits>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "import/add_song.h"
#include "import/card_naming.h"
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

// What the copy phase needs of each new song.
struct PlannedCopy {
    CopyJob job;
    qint32 songKey = 0;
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
            try {
                WriteRecords(list);
            } catch (const Error& error) {
                host_.EndProgress();
                prompt_.Warn(texts::kTitleDocomo, texts::kInternalError + error.message());
                return ImportReport{};
            }
            host_.AddNotifyMessage(texts::kRecordsWritten, 30);
        }
        host_.RefreshBrowser();
        host_.ProcessEvents();
        CopyFiles();
        WarnAboutNamedSkips();
        report_.ran = true;
        return report_;
    }

private:
    void WriteRecords(const ImportList& list) {
        LibraryDb& db = session_.Db();
        Transaction transaction(db);
        ASFMeta meta;
        const qint32 playlistKey = CreatePlaylist(db, ImportPlaylistName(services_.clock.Now()));
        host_.ProcessEvents();
        QSet<QString> planned;
        for (qsizetype i = 0; i < list.size(); ++i) {
            // A skipped entry leaves the caption as it was.
            if (AddEntry(list[i], meta, playlistKey, planned)) {
                host_.ShowProgress({texts::kProgressDatabaseUpdating, static_cast<quint64>(i + 1),
                                    static_cast<quint64>(list.size())});
            }
            host_.ProcessEvents();
        }
        transaction.Commit();
    }

    // Adds the entry's song; false when the entry is skipped (not taken for a song at all).
    bool AddEntry(const ImportEntry& entry, ASFMeta& meta, qint32 playlistKey,
                  QSet<QString>& planned) {
        if (entry.nameUndecodable) {
            ++report_.skipped;
            report_.skippedNamed.append(entry.path + texts::kUndecodableName);
            return false;
        }
        // The library keeps a file's size in 32 bits.
        if (entry.size > static_cast<quint64>(std::numeric_limits<qint32>::max())) {
            ++report_.skipped;
            return false;
        }
        SongValues song;
        try {
            meta.ASF(entry.path);
            if (!IsAcceptedAudio(meta)) {
                ++report_.skipped;
                return false;
            }
            song = ReadSongValues(meta, entry.path, defaults_, random_);
        } catch (const AsfParseError&) {
            ++report_.skipped;
            return false;
        } catch (const RangeError&) {
            ++report_.skipped;  // a number in the header that no record field can hold
            return false;
        }

        const QString artistDir = SanitizeCardName(song.artist, 28, false, random_);
        const QString albumDir = SanitizeCardName(song.album, 28, false, random_);
        const QString sourceName = entry.path.mid(entry.path.lastIndexOf(u'/') + 1);
        const QString wanted =
            SongFolderOnCard(session_.ConnectedCardFolder(), artistDir, albumDir) + u'/' +
            SanitizeCardName(sourceName, 28, true, random_);
        // Files of this run are not on the card yet: keep their names from being given twice.
        const std::optional<QString> target =
            UniqueCardPath(wanted, services_.fileSystem, random_, planned);
        if (!target) {
            ++report_.accepted;
            NoteCopyFailure(texts::kNoFreeName.arg(wanted));
            return true;
        }
        planned.insert(target->toLower());
        const CardPlace place{target->mid(target->lastIndexOf(u'/') + 1),
                              StoredSongFolder(artistDir, albumDir)};
        const AddedSong added = AddSong(session_.Db(), host_, song, place, playlistKey);
        if (!added.isNew) {
            ++report_.alreadyInLibrary;
            return true;
        }
        ++report_.accepted;
        copies_.append({CopyJob{entry.path, *target, entry.size}, added.key});
        return true;
    }

    void CopyFiles() {
        QList<CopyJob> jobs;
        QStringList targets;
        for (const PlannedCopy& copy : copies_) {
            jobs.append(copy.job);
            targets.append(copy.job.target);
        }
        CardTransaction& card = session_.Card();
        QList<IoStatus> results;
        // Written down before the first byte, so that a kill mid-copy is undone later.
        if (const IoStatus planned = card.WillCopy(targets); !planned.ok()) {
            results = QList<IoStatus>(jobs.size(), planned);
        } else {
            // The records are written: the user may edit them while the files copy.
            OperationGate::EditableScope editable(session_.Gate());
            const CopyBatchOptions options{
                session_.WriteBackReserve(),
                [&card](const QString& folder) { return card.PrepareSongFolder(folder); }};
            results = RunCopyBatch(jobs, options, session_.CopyState(), services_.fileSystem, host_,
                                   services_.clock);
        }
        // A song whose file is not on the card must not stay in the library.
        RemovalContext removal = SessionRemovalContext(session_);
        QString cleanupError;
        for (qsizetype i = 0; i < results.size(); ++i) {
            if (results[i].ok()) {
                continue;
            }
            NoteCopyFailure(results[i].message());
            try {
                RemoveSong(removal, copies_[i].songKey);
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

    void WarnAboutNamedSkips() {
        if (report_.skippedNamed.isEmpty()) {
            return;
        }
        prompt_.Warn(texts::kTitleOrvane, texts::kSkipped.arg(Counted(report_.skippedNamed.size(),
                                                                      texts::kFile, texts::kFiles),
                                                              report_.skippedNamed.join(u'\n')));
    }

    void NoteCopyFailure(const QString& reason) {
        if (report_.failedToCopy++ == 0) {
            report_.firstCopyFailure = reason;
        }
    }

    LibrarySession& session_;
    SessionServices& services_;
    Host& host_;
    Prompt& prompt_;
    const DefaultNames& defaults_;
    RandomSource& random_;
    QList<PlannedCopy> copies_;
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
