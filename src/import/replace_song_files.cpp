/*
 * Gives songs already in the library new audio files on the card. It first reads each source as an
 * import does and picks a target beside the song's old file, writing nothing. It then notes the
 * targets with the card transaction, copies the files that need no conversion one by one, and
 * converts the rest as a batch. Both ways end by pointing the song's record at its new file and
 * setting the old one to be deleted after the commit. A source that fails is reported and the run
 * goes on; a database error ends it.
 */
#include "import/replace_song_files.h"

#include <QSet>
#include <optional>

#include "asf/asf_meta.h"
#include "convert/conversion_batch.h"
#include "import/card_naming.h"
#include "import/import_texts.h"
#include "import/importable_song.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "platform/host.h"
#include "platform/text.h"

namespace orvane {

namespace {

// How long the wait for a conversion lasts before the window's events run again.
constexpr int kEventIntervalMs = 20;

// A song whose new file has a place on the card.
struct Replacement {
    qint32 key = 0;
    ImportEntry source;
    // For a conversion these hold only texts; the values that get recorded are read back from the
    // converted file.
    SongValues song;
    QString oldFile;
    QString target;
    bool converted = false;  // made at target by a conversion rather than copied
};

// Carries out one run: report_ gathers results from all the passes and is not reset, so each
// object serves a single call of Run.
class SongFilesReplacement {
public:
    SongFilesReplacement(LibrarySession& session, RandomSource& random)
        : session_(session),
          card_(session.Card()),
          host_(session.Services().host),
          random_(random) {}

    ReplacementReport Run(const QList<SongSource>& songs, const DefaultNames& defaults,
                          const ImportOptions& options) {
        // Being a local object, it acts on each way out of Run, the early returns and a thrown
        // DbError included.
        EndProgressOnExit endProgress(host_);
        QList<Replacement> planned;
        ASFMeta meta;
        // The places given out so far. No target exists until the planning loop is over, so
        // looking at the card alone could not keep two songs from getting the same name.
        QSet<QString> reserved;
        for (const SongSource& song : songs) {
            ImportableSong read = ReadSongToImport(song.source, session_.Services().fileSystem,
                                                   meta, defaults, random_, options.convert);
            if (!read.song) {
                NotReplaced(song.source.path, SkipReasonText(read));
            } else if (std::optional<Replacement> replacement =
                           Place(song, std::move(*read.song), read.converted, reserved)) {
                planned.append(std::move(*replacement));
            }
        }
        QStringList targets;
        for (const Replacement& replacement : planned) {
            targets.append(replacement.target);
            // A kill during a conversion could leave its temporary file behind as well as its
            // target, so both are noted. One copy and one conversion thus note three paths.
            if (replacement.converted) {
                targets.append(ConversionTemporaryPath(replacement.target));
            }
        }
        // Written down before the first byte, so that a kill mid-copy is undone later.
        if (const IoStatus noted = card_.WillCopy(targets); !noted.ok()) {
            // Without the note nothing may be written, so the whole plan is given up and each
            // planned song is reported with the same message. Sources refused earlier are already
            // in the report.
            for (const Replacement& replacement : planned) {
                NotReplaced(replacement.source.path, texts::kNotCopied.arg(noted.message()));
            }
            return report_;
        }
        // Both lists point into `planned`, which must not change from here on: a reallocation
        // would leave the pointers dangling.
        QList<const Replacement*> copies;
        QList<const Replacement*> conversions;
        for (const Replacement& replacement : planned) {
            (replacement.converted ? conversions : copies).append(&replacement);
        }
        Progress progress{texts::kProgressReplacingFiles, 0, static_cast<quint64>(copies.size())};
        progress.cancellable = true;
        for (const Replacement* replacement : copies) {
            host_.ShowProgress(progress);
            host_.ProcessEvents();
            // Asked between files, so a copy once begun is not cut short here. Returning also
            // leaves the conversions unstarted; songs already copied stay replaced, and those not
            // reached get no entry in notReplaced.
            if (host_.CancelRequested()) {
                report_.cancelled = true;
                return report_;
            }
            Copy(*replacement);
            // Counts failed copies too, so the progress reaches its total; report_.replaced counts
            // the successes.
            ++progress.done;
        }
        Convert(conversions, defaults, options.conversion);
        return report_;
    }

private:
    // Nothing when the song has no file the library names, or no free name is left beside it.
    std::optional<Replacement> Place(const SongSource& song, SongValues values, bool converted,
                                     QSet<QString>& reserved) {
        const QueryResult row = session_.Db().QueryRow(
            QStringLiteral(
                "SELECT DB_Song_RootPath, DB_Song_FileName FROM songinfo WHERE DB_Song_ID = ?"),
            {DbValue(song.key)});
        // The columns are read by position, root path then file name, so the row must be known to
        // be a list first. A song without such a row is treated like one whose path leads to no
        // file.
        const std::optional<QString> oldFile =
            row.isList() ? SongFilePath(session_.ConnectedCardFolder(), row.list()[0].toString(),
                                        row.list()[1].toString())
                         : std::nullopt;
        if (!oldFile) {
            NotReplaced(song.source.path, texts::kNotReplacedNoFile);
            return std::nullopt;
        }
        const QString& path = song.source.path;
        // A copy keeps the source's extension, while a conversion of /music/a.flac asks for a.wma.
        const QString name =
            converted ? ConvertedFileName(path) : path.mid(path.lastIndexOf(u'/') + 1);
        // Staying in the old file's folder is what lets Record change the file name alone: the
        // stored root path remains right for the new file.
        const QString wanted =
            ParentFolder(*oldFile) + u'/' + SanitizeCardName(name, 28, true, random_);
        const std::optional<QString> target =
            UniqueCardPath(wanted, session_.Services().fileSystem, random_, reserved);
        if (!target) {
            NotReplaced(path, texts::kNotCopied.arg(texts::kNoFreeName.arg(wanted)));
            return std::nullopt;
        }
        // In lower case, Song.wma and song.wma count as one place for the songs planned after this
        // one.
        reserved.insert(target->toLower());
        return Replacement{song.key, song.source, std::move(values), *oldFile, *target, converted};
    }

    // `copied` carries the first failure past the remaining steps to the one place that reports
    // it. A failure ends this song only.
    void Copy(const Replacement& replacement) {
        const QString& source = replacement.source.path;
        const QString folder = ParentFolder(replacement.target);
        IoStatus copied = card_.PrepareSongFolder(folder);
        // The old file stays until the commit, so its bytes cannot be counted as free. A 5 MB
        // source with a 20 MB reserve needs 25 MB, and exactly 25 MB is enough.
        if (copied.ok() && session_.Services().fileSystem.FreeBytes(folder) <
                               replacement.source.size + session_.WriteBackReserve()) {
            copied = IoStatus::Failure(IoStatus::Code::NoSpace, texts::kInsufficientSpace);
        }
        if (copied.ok()) {
            // Flushed with the others before the library that names them is written back.
            copied = card_.CardFiles().CopyFile(source, replacement.target, {}, CopyMode::CreateNew,
                                                CopyFlush::Later);
        }
        if (!copied.ok()) {
            NotReplaced(source, texts::kNotCopied.arg(copied.message()));
            return;
        }
        // The copy has the same bytes as the source, so the values read from the source's header
        // hold for it.
        Record(replacement, replacement.song);
    }

    // Converts the sources onto the card, all at once, and records each song whose new file
    // was made whole; stops them when the user cancels.
    void Convert(const QList<const Replacement*>& replacements, const DefaultNames& defaults,
                 const ConversionOptions& options) {
        // `converting` must stay in step with `jobs`, because a finished conversion is known only
        // by its job index. If the second of three folders cannot be prepared, both lists hold two
        // entries and job 1 is the third replacement.
        QList<ConversionJob> jobs;
        QList<const Replacement*> converting;
        for (const Replacement* replacement : replacements) {
            const IoStatus folder = card_.PrepareSongFolder(ParentFolder(replacement->target));
            if (!folder.ok()) {
                NotReplaced(replacement->source.path, texts::kNotCopied.arg(folder.message()));
                continue;
            }
            jobs.append({replacement->source.path, replacement->target, options});
            converting.append(replacement);
        }
        if (jobs.isEmpty()) {
            return;
        }
        // A converted file's size is not known before it is made, so the room left on the card is
        // checked afterwards, in ReadConvertedSong.
        ConversionBatch batch(std::move(jobs), card_.CardFiles());
        Progress progress{texts::kProgressFilesConverting, 0,
                          static_cast<quint64>(converting.size())};
        progress.filesTotal = progress.total;
        progress.cancellable = true;
        try {
            while (batch.Pending() > 0) {
                host_.ShowProgress(progress);
                host_.ProcessEvents();
                // The batch is told to cancel once, and the loop still runs until nothing is
                // pending: a conversion that finished whole before the stop is recorded like the
                // others.
                if (!report_.cancelled && host_.CancelRequested()) {
                    report_.cancelled = true;
                    batch.Cancel();
                }
                // Nothing comes back when the interval passes without a finished job; the loop
                // then just shows the progress and runs the events again.
                if (const std::optional<FinishedConversion> done =
                        batch.WaitNext(kEventIntervalMs)) {
                    Converted(*converting[done->job], *done, defaults);
                    progress.filesDone = ++progress.done;
                }
            }
        } catch (const DbError&) {
            // The files made and not recorded must not stay on the card.
            batch.Cancel();
            // Record has already taken back the file whose update failed. The pending jobs must
            // still be waited for, since one may end whole despite the cancel; the error is passed
            // on only after that.
            while (batch.Pending() > 0) {
                if (const std::optional<FinishedConversion> done = batch.WaitNext(kEventIntervalMs);
                    done && done->status.ok()) {
                    card_.TakeBack(converting[done->job]->target);
                }
            }
            throw;
        }
    }

    void Converted(const Replacement& replacement, const FinishedConversion& done,
                   const DefaultNames& defaults) {
        const QString& source = replacement.source.path;
        // An undecodable source brings its own full message, while other failures are worded as a
        // failed copy. A cancelled job gets no entry, as the report's `cancelled` flag stands for
        // it.
        switch (done.status.code()) {
            case ConvertStatus::Code::Ok:
                break;
            case ConvertStatus::Code::Undecodable:
                NotReplaced(source, done.status.message());
                return;
            case ConvertStatus::Code::Failed:
                NotReplaced(source, texts::kNotCopied.arg(done.status.message()));
                return;
            case ConvertStatus::Code::Cancelled:
                return;
        }
        SongValues values;
        QString failure;
        // A damaged conversion is turned down without being read back. Otherwise ReadConvertedSong
        // fills `values`, and Record is reached only if it returned an empty text.
        if (done.audio.Damaged()) {
            // The song's whole file is not given for a part of the new one.
            failure = texts::kNotReplacedDamaged;
        } else if (const QString unreadable = ReadConvertedSong(
                       source, replacement.target, done.audio, session_.Services().fileSystem,
                       session_.WriteBackReserve(), defaults, random_, values);
                   !unreadable.isEmpty()) {
            failure = texts::kNotCopied.arg(unreadable);
        }
        if (!failure.isEmpty()) {
            // The conversion did make a file here, so it has to go; the record still names the old
            // one.
            card_.TakeBack(replacement.target);
            NotReplaced(source, failure);
            return;
        }
        Record(replacement, values);
    }

    // The song's record names its new file, with that file's audio values; its old file goes
    // after the commit. Throws DbError, the new file taken off the card.
    void Record(const Replacement& replacement, const SongValues& song) {
        const QString fileName = replacement.target.mid(replacement.target.lastIndexOf(u'/') + 1);
        try {
            // Sets the file name and the four audio values and nothing else: a title or artist
            // read from the new file is not stored.
            session_.Db().QueryRow(
                QStringLiteral("UPDATE songinfo SET DB_Song_FileName = ?, DB_Song_BitRate = ?, "
                               "DB_Song_SampleRate = ?, DB_Song_Duration = ?, "
                               "DB_Song_ObjectSize = ? WHERE DB_Song_ID = ?"),
                {fileName, song.bitRate, song.sampleRate, song.durationMs, song.objectSize,
                 replacement.key});
        } catch (const DbError&) {
            card_.TakeBack(replacement.target);
            throw;
        }
        // Queued only once the update has succeeded: had it thrown, the record would still name
        // the old file.
        card_.DeleteAfterCommit(replacement.oldFile);
        // The update left the root path alone. It is joined to the new name without a separator,
        // the same form SongPlaceOf gives.
        const QString rootPath = session_.Db()
                                     .QueryRow(QStringLiteral("SELECT DB_Song_RootPath FROM "
                                                              "songinfo WHERE DB_Song_ID = ?"),
                                               {DbValue(replacement.key)})
                                     .value()
                                     .toString();
        card_.Sources().Record(replacement.key,
                               {replacement.source.path, replacement.source.size,
                                replacement.source.modifiedNs, rootPath + fileName});
        ++report_.replaced;
    }

    void NotReplaced(const QString& source, const QString& reason) {
        report_.notReplaced.append({source, reason});
    }

    LibrarySession& session_;
    CardTransaction& card_;
    Host& host_;
    RandomSource& random_;
    ReplacementReport report_;
};

}  // namespace

ReplacementReport ReplaceSongFiles(LibrarySession& session, const QList<SongSource>& songs,
                                   const DefaultNames& defaults, RandomSource& random,
                                   const ImportOptions& options) {
    return SongFilesReplacement(session, random).Run(songs, defaults, options);
}

}  // namespace orvane
