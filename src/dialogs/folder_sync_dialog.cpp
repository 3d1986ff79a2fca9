/*
 * Turns a FolderSyncPlan into a modal preview and returns the user's decision on it. The
 * constructor copies what it shows from the plan into labels and lists, and keeps pointers only to
 * the removal check box with the label and list it shows or hides. RunFolderSyncDialog then folds
 * cancelling and the state of that box into one optional. No file or record is touched here:
 * acting on the answer is left to the caller.
 */
#include "dialogs/folder_sync_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialogs_texts.h"

namespace orvane {

namespace {

QString SongText(const SyncSong& song) {
    // The three-argument arg() fills all places in one pass, so a title that itself contains "%2"
    // is not taken for a place to fill.
    return texts::kSyncSong.arg(song.title, song.artist, song.album);
}

// Each file's song, with the file's path below the folder.
template <typename File>
QStringList FileRows(const QList<File>& files, const QDir& folder) {
    QStringList rows;
    for (const File& file : files) {
        rows.append(SongText(file.song) + QStringLiteral("  (") +
                    folder.relativeFilePath(file.entry.path) + u')');
    }
    return rows;
}

QListWidget* List(const QString& name, const QStringList& rows, QWidget* owner) {
    // `owner` becomes the Qt parent and deletes the list, so callers may drop the returned
    // pointer.
    auto* list = new QListWidget(owner);
    list->setObjectName(name);
    list->addItems(rows);
    return list;
}

}  // namespace

FolderSyncDialog::FolderSyncDialog(const FolderSyncPlan& plan, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FolderSyncDialog"));
    setWindowTitle(texts::kFolderSyncTitle);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QDir::toNativeSeparators(plan.folder), this));

    const QDir folder(plan.folder);
    layout->addWidget(new QLabel(texts::kSyncToAdd.arg(plan.toAdd.size()), this));
    layout->addWidget(List(QStringLiteral("toAddList"), FileRows(plan.toAdd, folder), this));
    // With no changed files the section is left out entirely, so "changedList" does not exist
    // then. "leftOutList" below follows the same rule, while "toAddList" is created even when
    // empty.
    if (!plan.changed.isEmpty()) {
        layout->addWidget(new QLabel(texts::kSyncChanged.arg(plan.changed.size()), this));
        layout->addWidget(
            List(QStringLiteral("changedList"), FileRows(plan.changed, folder), this));
    }
    layout->addWidget(new QLabel(texts::kSyncInBoth.arg(plan.inBoth), this));
    if (!plan.leftOut.isEmpty()) {
        QStringList leftOut;
        for (const ImportNote& note : plan.leftOut) {
            leftOut.append(folder.relativeFilePath(note.path) + QStringLiteral(": ") + note.reason);
        }
        layout->addWidget(new QLabel(texts::kSyncLeftOut.arg(plan.leftOut.size()), this));
        layout->addWidget(List(QStringLiteral("leftOutList"), leftOut, this));
    }

    removeToo_ = new QCheckBox(texts::kSyncRemoveToo, this);
    removeToo_->setObjectName(QStringLiteral("removeToo"));
    layout->addWidget(removeToo_);
    QStringList toRemove;
    for (const SongNotInFolder& song : plan.notInFolder) {
        toRemove.append(SongText(song.song));
    }
    toRemoveLabel_ = new QLabel(texts::kSyncToRemove.arg(plan.notInFolder.size()), this);
    toRemove_ = List(QStringLiteral("toRemoveList"), toRemove, this);
    layout->addWidget(toRemoveLabel_);
    layout->addWidget(toRemove_);
    // The box emits toggled only when its state changes, so the unticked start has to be matched
    // by hand here.
    toRemoveLabel_->setVisible(false);
    toRemove_->setVisible(false);
    connect(removeToo_, &QCheckBox::toggled, this, [this](bool ticked) {
        toRemoveLabel_->setVisible(ticked);
        toRemove_->setVisible(ticked);
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start = buttons->addButton(texts::kSyncStart, QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("syncStart"));
    start->setDefault(true);
    buttons->addButton(texts::kCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 420);
}

bool FolderSyncDialog::RemoveToo() const {
    return removeToo_->isChecked();
}

// An empty result means cancelled, while a contained false means go ahead without removing. Test
// has_value() before the value: the optional itself converts to true even when it holds false.
std::optional<bool> RunFolderSyncDialog(QWidget* owner, const FolderSyncPlan& plan) {
    FolderSyncDialog dialog(plan, owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.RemoveToo();
}

}  // namespace orvane
