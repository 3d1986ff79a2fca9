#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <memory>

#include "import/import_list.h"
#include "import/import_planning.h"

namespace orvane {

class ConversionBatch;
class IoStatus;
class KnownRecords;
class LibrarySession;
class RandomSource;
struct ConversionOptions;
struct DefaultNames;
struct FinishedConversion;
struct ImportReport;

// The files an import run converts onto the card, and the records of the songs they make.
// The conversions run on every core from before the run's other records are written; each
// converted song's record is written once its file is there, read back and checked. What
// becomes of each file goes to the run's report.
class ConvertedSongs {
public:
    ConvertedSongs(LibrarySession& session, const DefaultNames& defaults, RandomSource& random,
                   ImportReport& report);
    ~ConvertedSongs();
    ConvertedSongs(const ConvertedSongs&) = delete;
    ConvertedSongs& operator=(const ConvertedSongs&) = delete;

    // Starts converting the planned songs that are converted (entries of `list`), their
    // folders made first. Files whose targets could not be noted (`noted` failed) or whose
    // folders could not be made fail at once. False when nothing is converting.
    bool Start(const ImportList& list, const QList<PlannedSong>& planned, const IoStatus& noted,
               const ConversionOptions& options);
    // After the run's records were undone: the conversions running stop and remove their
    // files; the files of those finished go.
    void TakeBack();
    // Waits for the conversions, showing how many are done, and writes each converted song's
    // record (looked up in and noted in `known`, entered in the playlist `playlistKey` when
    // not below 0) once its file is there; each new song's key goes to `entryKeys` under its
    // entry. Stops the conversions when the user cancels. REQUIRES: Start returned true.
    void Finish(KnownRecords& known, qint32 playlistKey, QMap<qsizetype, qint32>& entryKeys);

    // The user cancelled while they ran.
    bool Cancelled() const { return cancelled_; }
    // A statement failed while converted songs were recorded: no more were recorded after it.
    bool RecordsFailed() const { return !recordsError_.isEmpty(); }
    // What failed then, naming the file whose record was refused when there was one.
    QString RecordsFailure() const;

private:
    struct Checked;

    bool AddConvertedSongs(const QList<FinishedConversion>& finished, KnownRecords& known,
                           qint32 playlistKey, QMap<qsizetype, qint32>& entryKeys);
    void FailConverted(const QList<Checked>& songs);
    // A file taken off the card again after another file's record was refused.
    void NoteUndone(const QString& source);

    LibrarySession& session_;
    const DefaultNames& defaults_;
    RandomSource& random_;
    ImportReport& report_;
    const ImportList* list_ = nullptr;
    QList<PlannedSong> converting_;  // in the order of the conversion batch's jobs
    std::unique_ptr<ConversionBatch> batch_;
    bool cancelled_ = false;
    QString recordsError_;   // a statement failed while converted songs were recorded
    QString refusedRecord_;  // the file whose record it was, if any
};

}  // namespace orvane
