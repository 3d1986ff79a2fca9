// The window's "Copy to computer...": the work is the shared command's
// (commands/song_export.h), which asks for the folder through the window; this file shows what
// was done.
#include <QMenu>

#include "app/app_texts.h"
#include "app/browser_view.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "browser/context_menus.h"
#include "commands/song_export.h"
#include "import/import_texts.h"

namespace orvane {

void MainWindow::AddCopyItems(QMenu& menu) {
    for (const ContextMenuItem& item : CopyMenuItems()) {
        if (item.separator) {
            menu.addSeparator();
        } else {
            menu.addAction(item.text)->setData(static_cast<int>(item.command));
        }
    }
}

bool MainWindow::RunCopyCommand(qint32 command) {
    if (command != static_cast<qint32>(ItemCommand::CopyToComputer)) {
        return false;
    }
    // Every selected row, the one the menu was opened on among them; a song in two of them
    // is copied once.
    const std::optional<CopiedToComputer> copied =
        RunCopyToComputerCommand(*session_, *this, services_.random, SelectedItemKeys());
    if (!copied) {
        return true;
    }
    const SongExportReport& report = copied->report;
    const QString& folder = copied->folder;
    QString summary = report.cancelled
                          ? texts::kCopyCancelled.forCount(report.copied)
                          : texts::kCopiedToComputer.forCount(report.copied).arg(folder);
    if (report.unchanged > 0) {
        summary += u' ' + texts::kCopiesThereAlready.forCount(report.unchanged);
    }
    QStringList lines;
    for (const QList<ImportNote>* notes : {&report.leftOut, &report.copiedAsIs}) {
        for (const ImportNote& note : *notes) {
            lines.append(texts::kReportLine.arg(note.path, note.reason));
        }
    }
    if (lines.isEmpty()) {
        AddNotifyMessage(summary, 40);
    } else {
        services_.dialogs.ShowImportReport(this, texts::kCopyLeftOut.arg(summary), lines);
    }
    return true;
}

}  // namespace orvane
