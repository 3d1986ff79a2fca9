/*
 * Answers the window's requests for files, folders, menus and edits with real Qt dialogs. Most
 * calls run a nested event loop and return the user's choice, with an empty or zero value for a
 * cancel. ShowText differs: it returns at once and leaves behind a window that deletes itself when
 * closed. No state is kept between calls.
 */
#include "app/window_dialogs.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/edit_songs_dialog.h"
#include "dialogs/folder_sync_dialog.h"
#include "dialogs/import_report_dialog.h"
#include "dialogs/meta_override_dialog.h"

namespace orvane {

QString DesktopDialogs::ChooseLibraryFile(QWidget* owner) {
    return QFileDialog::getOpenFileName(owner, texts::kChooseLibraryTitle, QString(),
                                        texts::kChooseLibraryFilter);
}

QStringList DesktopDialogs::ChooseImportFiles(QWidget* owner, bool convertOther) {
    // Passed in, this picks the filter shown first, so it must equal one of the two filters joined
    // below. Qt also writes the user's last filter back into it, which is why it is a local
    // variable; that value is not used.
    QString selected = convertOther ? texts::kChooseMusicFilter : texts::kChooseFilesFilter;
    return QFileDialog::getOpenFileNames(
        owner, texts::kChooseFilesTitle, QString(),
        texts::kChooseFilesFilter + QStringLiteral(";;") + texts::kChooseMusicFilter, &selected);
}

QString DesktopDialogs::ChooseSyncFolder(QWidget* owner, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, texts::kChooseSyncFolderTitle, start);
}

std::optional<bool> DesktopDialogs::PreviewFolderSync(QWidget* owner, const FolderSyncPlan& plan) {
    // The result has three states: false still means go ahead, only without the removals, so
    // callers must tell it from nothing.
    return RunFolderSyncDialog(owner, plan);
}

QString DesktopDialogs::ChooseImportFolder(QWidget* owner) {
    return QFileDialog::getExistingDirectory(owner, texts::kChooseFolderTitle);
}

void DesktopDialogs::ShowImportReport(QWidget* owner, const QString& summary,
                                      const QStringList& lines) {
    RunImportReportDialog(owner, summary, lines);
}

int DesktopDialogs::PopupMenu(QMenu& menu, QPoint screenPosition) {
    const QAction* chosen = menu.exec(screenPosition);
    // An action without data also gives 0, so a command id must be nonzero to be told from a
    // dismissed menu.
    return chosen != nullptr ? chosen->data().toInt() : 0;
}

DefaultNames DesktopDialogs::EditDefaultNames(QWidget* owner, const DefaultNames& current) {
    return RunMetaOverrideDialog(owner, current);
}

bool DesktopDialogs::OpenInViewer(const QString& path) {
    // The file check comes first so that a folder or a missing path is refused here and never
    // handed to the desktop. True means the desktop took the request, not that a viewer has
    // finished loading the file.
    return QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString DesktopDialogs::ChoosePlaylistFile(QWidget* owner) {
    return QFileDialog::getOpenFileName(owner, texts::kChoosePlaylistTitle, QString(),
                                        texts::kChoosePlaylistFilter);
}

QString DesktopDialogs::ChooseExportFile(QWidget* owner, const QString& suggested) {
    // Qt asks before an existing file is chosen. Nothing is created here; the caller does the
    // writing.
    return QFileDialog::getSaveFileName(owner, texts::kExportPlaylistTitle, suggested,
                                        texts::kExportPlaylistFilter);
}

void DesktopDialogs::ShowText(QWidget* owner, const QString& title, const QString& text) {
    // Not modal: the user reads it while working in the main window.
    auto* window = new QDialog(owner);
    window->setObjectName(QStringLiteral("textWindow"));
    // No pointer to the window is kept, so it must free itself; otherwise each closed one would
    // stay in memory until the owner is destroyed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    auto* view = new QPlainTextEdit(text, window);
    view->setReadOnly(true);
    // The guide is laid out in spaces.
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    // The Close button has the reject role, so its click arrives as `rejected`; close() then leads
    // to the deletion set above.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(view);
    layout->addWidget(buttons);
    // Measured after the fixed font is set, so the view is about 100 characters wide. With an
    // 8-pixel "x" the width is 800 and the window 860 by 600, the extra 60 leaving room for
    // margins and a scroll bar.
    const int width = view->fontMetrics().horizontalAdvance(QString(100, u'x'));
    window->resize(width + 60, width * 3 / 4);
    window->show();
}

QString DesktopDialogs::ChooseCopyFolder(QWidget* owner) {
    return QFileDialog::getExistingDirectory(owner, texts::kCopyToComputerTitle);
}

std::optional<SongFieldValues> DesktopDialogs::EditSongs(QWidget* owner, int songs,
                                                         const SongFieldValues& shared) {
    EditSongsDialog dialog(songs, shared, owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The dialog is on the stack and only hidden by now, so its fields can still be read.
    return dialog.Typed();
}

}  // namespace orvane
