#pragma once

#include <QDialog>

#include "settings/default_names.h"

class QLineEdit;

namespace orvane {

// The small window that sets the names standing in for a missing album, artist and genre.
// It has no OK or Cancel: however it is closed, the boxes' texts become the new names.
class MetaOverrideDialog : public QDialog {
    Q_OBJECT

public:
    // The boxes start with `current`.
    explicit MetaOverrideDialog(const DefaultNames& current, QWidget* owner = nullptr);

    // The boxes' texts trimmed of spaces, an empty one replaced by its fallback.
    DefaultNames Names() const;

private:
    QLineEdit* albumBox_;
    QLineEdit* artistBox_;
    QLineEdit* genreBox_;
};

// Shows the dialog modally over `owner` and returns the names it was closed with. The caller
// saves them.
DefaultNames RunMetaOverrideDialog(QWidget* owner, const DefaultNames& current);

}  // namespace orvane
