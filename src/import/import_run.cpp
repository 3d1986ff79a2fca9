#include "import/import_run.h"

#include <QSet>
#include <cmath>

#include "asf/asf_meta.h"
#include "import/add_song.h"
#include "import/card_naming.h"
#include "import/copy_progress.h"
#include "import/importable_song.h"
#include "import/song_values.h"
#include "library/card_detection.h"
#include "library/library_session.h"
#include "library/progress_caption.h"
#include "library/remove_command.h"
#include "platform/app_texts.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/prompt.h"
#include "platform/text.h"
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
          services_(session.services()),
          host_(services_.host),
          prompt_(prompt),
          defaults_(defaults),
          random_(random) {}

    ImportReport Run(const ImportList& list) {
        {
            BrowserDisabledScope disabled(host_);
            if (!session_.IsConnected()) {
                prompt_.Warn(kTitleOrvane,
                             QStringLiteral("Unable to add tracks - connect to database first."));
                return report_;
            }
            const quint64 free = GetFreeSpace(services_.fileSystem, session_.ConnectedCardFolder());
            session_.CopyState().CopyTotalBytes = CopyTotal(list);
            if (free <= kMinimumFreeBytes) {
                prompt_.Warn(kTitleOrvane,
                             QStringLiteral("Insufficent space for audio files. Free some space by "
                                            "deleting\r\nunnesessary files, or chose less tracks "
                                            "to add."));
                return report_;
            }
            try {
                WriteRecords(list);
            } catch (const Error& error) {
                host_.SetCaption(kAppCaption);
                prompt_.Warn(kTitleDocomo,
                             QStringLiteral("Internal error occured.\n") + error.message());
                return ImportReport{};
            }
            host_.AddNotifyMessage(
                QStringLiteral("Database update complete. You can browse and edit it while files "
                               "are copying to appropriate locations in background"),
                30);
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
                host_.SetCaption(ProgressCaption(QStringLiteral("Database updating"),
                                                 TruncatedPercent(i + 1, list.size())));
            }
            host_.ProcessEvents();
        }
        transaction.Commit();
    }

    // Adds the entry's song; false when the entry is skipped (not taken for a song at all).
    bool AddEntry(const ImportEntry& entry, ASFMeta& meta, qint32 playlistKey,
                  QSet<QString>& planned) {
        const ImportableSong read = ReadImportableSong(entry, meta, defaults_, random_);
        if (!read.song) {
            ++report_.skipped;
            // Only a name that cannot be opened is the user's to mend; the rest is no song.
            if (read.skipped == SkipReason::NameUndecodable) {
                report_.skippedNamed.append(entry.path + QStringLiteral(": ") +
                                            SkipReasonText(read.skipped));
            }
            return false;
        }
        const SongValues& song = *read.song;

        const QString artistDir = SanitizeCardName(song.artist, 28, false, random_);
        const QString albumDir = SanitizeCardName(song.album, 28, false, random_);
        const QString sourceName = entry.path.mid(entry.path.lastIndexOf(u'/') + 1);
        const QString wanted = session_.ConnectedCardFolder() + QStringLiteral("WM/") + artistDir +
                               u'/' + albumDir + u'/' +
                               SanitizeCardName(sourceName, 28, true, random_);
        // Files of this run are not on the card yet: keep their names from being given twice.
        const std::optional<QString> target =
            UniqueCardPath(wanted, services_.fileSystem, random_, planned);
        if (!target) {
            ++report_.accepted;
            NoteCopyFailure(
                QStringLiteral("Every free name for %1 is taken on the card.").arg(wanted));
            return true;
        }
        planned.insert(target->toLower());
        const CardPlace place{target->mid(target->lastIndexOf(u'/') + 1),
                              artistDir + u'\\' + albumDir + u'\\'};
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
            LibrarySession::EditableScope editable(session_);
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
        host_.SetCaption(kAppCaption);
        if (report_.failedToCopy > 0) {
            host_.RefreshBrowser();
        }
        if (!cleanupError.isEmpty()) {
            prompt_.Warn(kTitleDocomo,
                         QStringLiteral("Internal error occured.\n%1 could not be copied to "
                                        "the card, and their songs could not all be taken out "
                                        "of the library.\n%2")
                             .arg(Counted(report_.failedToCopy, QStringLiteral("file"),
                                          QStringLiteral("files")),
                                  cleanupError));
        } else if (report_.failedToCopy > 0) {
            prompt_.Warn(kTitleOrvane,
                         QStringLiteral("%1 could not be copied to the card and left out of "
                                        "the library.\n%2")
                             .arg(Counted(report_.failedToCopy, QStringLiteral("file"),
                                          QStringLiteral("files")),
                                  report_.firstCopyFailure));
        } else {
            host_.AddNotifyMessage(QStringLiteral("Synchonization completed, now you can add even "
                                                  "more tracks, or close session"),
                                   40);
        }
    }

    void WarnAboutNamedSkips() {
        if (report_.skippedNamed.isEmpty()) {
            return;
        }
        prompt_.Warn(kTitleOrvane,
                     QStringLiteral("Skipped %1:\n%2")
                         .arg(Counted(report_.skippedNamed.size(), QStringLiteral("file"),
                                      QStringLiteral("files")),
                              report_.skippedNamed.join(u'\n')));
    }

    void NoteCopyFailure(const QString& reason) {
        if (report_.failedToCopy++ == 0) {
            report_.firstCopyFailure = reason;
        }
    }

    LibrarySession& session_;
    LibrarySession::Services& services_;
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
    if (session.HoldOff()) {
        return {};
    }
    LibrarySession::BusyScope busy(session);
    return ImportRun(session, prompt, defaults, random).Run(list);
}

}  // namespace orvane
