/*
 * Copies the songs of chosen rows from the card to a folder on the computer, with the library
 * opened read-only. The words are turned into row keys before the library is opened, and every row
 * is checked for songs before copying starts. The report then supplies both the printed lines and
 * the exit status.
 */
#include <QFileInfo>

#include "browser/row_songs.h"
#include "cli/cli_host.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "cli/row_words.h"
#include "commands/song_export.h"

namespace orvane::cli {

ExportCommand::ExportCommand()
    : Command(QStringLiteral("export"), texts::kCliExportHelp, texts::kCliExportUsage, {{}, 1}) {}

int ExportCommand::Run(CliContext& context, const Arguments& arguments) const {
    // The first word is the destination and the others are rows: "out /A /B" copies /A and /B into
    // out, and "out" alone copies all songs. Taking words[0] relies on the minimum of one word set
    // in the constructor.
    const QString folder = QFileInfo(arguments.words[0]).absoluteFilePath();
    QStringList words = arguments.words.mid(1);
    if (words.isEmpty()) {
        words.append(QStringLiteral("/All songs"));
    }
    QStringList rowKeys;
    for (const QString& word : words) {
        const std::optional<QString> rowKey = RowKeyOf(word);
        if (!rowKey) {
            return UsageError(context);
        }
        rowKeys.append(*rowKey);
    }
    return WithCardReadOnly(context, [&](LibraryDb& db, const QString& cardFolder) {
        for (qsizetype i = 0; i < rowKeys.size(); ++i) {
            // rowKeys and words run in parallel, so the same index gives the word as it was typed
            // for the message. One row without songs stops the whole export.
            if (SongsOfRow(db, rowKeys[i]).isEmpty()) {
                context.err << texts::kCliNoSongsToCopy.arg(words[i]);
                return static_cast<int>(kExitFailed);
            }
        }
        SongExportReport report;
        {
            // The block ends the host's life before the results below are printed; the report is
            // declared outside it to outlast the host.
            CliHost host(context.err, context.errIsTerminal, context.verbose);
            report = ExportSongs(db, context.fileSystem, host, context.random, cardFolder, rowKeys,
                                 folder);
        }
        for (const QList<ImportNote>* notes : {&report.leftOut, &report.copiedAsIs}) {
            for (const ImportNote& note : *notes) {
                context.err << texts::kCliFileProblem.arg(note.path, note.reason);
            }
        }
        context.out << texts::kCliCopiedToComputer.forCount(report.copied).arg(folder);
        if (report.unchanged > 0) {
            context.out << texts::kCliAlreadyCopied.forCount(report.unchanged);
        }
        for (const QString& playlist : report.playlists) {
            context.out << texts::kCliPlaylistFileWritten.arg(playlist);
        }
        if (report.cancelled) {
            context.err << texts::kCliExportCancelled;
        }
        // Files copied as they are were listed above like those left out, but only the latter, or
        // a cancel, make the command fail.
        return static_cast<int>(report.leftOut.isEmpty() && !report.cancelled ? kExitOk
                                                                              : kExitFailed);
    });
}

}  // namespace orvane::cli
