/*
 * Gathers the free space and song count of the connected card, then words them for display. An
 * unset free space is what selects the unreachable wording, while the songs are counted from the
 * session's database either way.
 */
#include "window_model/card_usage.h"

#include "browser/library_counts.h"
#include "library/card_detection.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "platform/file_system.h"
#include "window_model/window_model_texts.h"

namespace orvane {

CardUsage ReadCardUsage(LibrarySession& session) {
    FileSystem& files = session.Services().fileSystem;
    CardUsage usage;
    // An empty mount point left by a pulled card would report the computer's disk.
    if (files.Stat(CardLibraryPath(session.ConnectedCardFolder()))) {
        usage.freeBytes = GetFreeSpace(files, session.ConnectedCardFolder());
    }
    usage.songs = ReadLibraryCounts(session.Db()).songs;
    return usage;
}

QString CardUsageText(const CardUsage& usage, const QLocale& locale) {
    const QString songs = locale.toString(usage.songs);
    if (!usage.freeBytes) {
        return texts::kCardUnreachable.forCount(usage.songs).arg(songs);
    }
    // One decimal in powers of 1000: 1234567890 bytes read "1.2 GB" in an English locale.
    return texts::kCardUsage.forCount(usage.songs)
        .arg(locale.formattedDataSize(static_cast<qint64>(*usage.freeBytes), 1,
                                      QLocale::DataSizeSIFormat),
             songs);
}

}  // namespace orvane
