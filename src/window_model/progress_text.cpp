/*
 * Words a progress for the status bar by testing its fields from the most specific case to the
 * most general. Copying comes first, then work without a total, the comparison of files, byte
 * counts, and last the counted operations.
 */
#include "window_model/progress_text.h"

#include "library/library_texts.h"
#include "window_model/window_model_texts.h"

namespace orvane {

namespace {

QString Size(quint64 bytes, const QLocale& locale) {
    return locale.formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat);
}

// The words for an operation that counts songs, files or folders, by its label.
QString CountedText(const Progress& progress) {
    struct Wording {
        TrText label;
        TrText text;
    };
    const Wording wordings[] = {
        {texts::kProgressFilesConverting, texts::kStatusConverted},
        {texts::kProgressRemoving, texts::kStatusRemovedSongs},
        {texts::kProgressRemovingFiles, texts::kStatusDeletedFiles},
        {texts::kProgressRemovingFolders, texts::kStatusRemovedFolders},
        {texts::kProgressReadingFiles, texts::kStatusRead},
        {texts::kProgressDatabaseUpdating, texts::kStatusAdded},
    };
    // Labels are compared as translated text, so a progress must carry its label in the current
    // language to be recognized.
    for (const Wording& wording : wordings) {
        if (progress.label == wording.label.toString()) {
            return wording.text.arg(progress.done).arg(progress.total);
        }
    }
    return texts::kStatusCount.arg(progress.label).arg(progress.done).arg(progress.total);
}

}  // namespace

QString ProgressStatusText(const Progress& progress, const QLocale& locale) {
    // Only a progress with both file and byte totals gets the copying words.
    if (progress.filesTotal > 0 && progress.bytesTotal > 0) {
        // Each arg fills the lowest places left: the file counts take %1 and %2, the sizes %3 and
        // %4.
        return texts::kStatusCopied.arg(progress.filesDone)
            .arg(progress.filesTotal)
            .arg(Size(progress.bytesDone, locale), Size(progress.bytesTotal, locale));
    }
    // Tested before the counted wordings, so that none of them shows "0 of 0".
    if (progress.total == 0) {
        return texts::kStatusOngoing.arg(progress.label);
    }
    if (progress.label == texts::kProgressComparingFiles.toString()) {
        return texts::kProgressComparingCount.arg(locale.toString(progress.done),
                                                  locale.toString(progress.total));
    }
    if (progress.unit == Progress::Unit::Bytes) {
        return texts::kStatusCount.arg(progress.label, Size(progress.done, locale),
                                       Size(progress.total, locale));
    }
    return CountedText(progress);
}

}  // namespace orvane
