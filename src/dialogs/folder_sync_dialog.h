#pragma once

#include <QDialog>
#include <optional>

#include "sync/folder_sync.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace orvane {

// The preview of a folder synchronization: the songs it adds, those whose file changed (when
// there are any), how many the phone has already, the files it leaves out, and, once "Also remove
// songs that are not in the folder" is ticked (it starts unticked), the songs it removes.
// "Synchronize" accepts it.
class FolderSyncDialog : public QDialog {
    Q_OBJECT

public:
    FolderSyncDialog(const FolderSyncPlan& plan, QWidget* owner = nullptr);

    // Whether the songs not in the folder are to be removed too.
    bool RemoveToo() const;

private:
    QCheckBox* removeToo_;
    QLabel* toRemoveLabel_;
    QListWidget* toRemove_;
};

// Shows the preview modally over `owner`: nothing when the user cancelled, else whether the
// songs not in the folder are to be removed too.
std::optional<bool> RunFolderSyncDialog(QWidget* owner, const FolderSyncPlan& plan);

}  // namespace orvane
