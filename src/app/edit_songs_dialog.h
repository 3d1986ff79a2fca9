#pragma once

#include <QDialog>

#include "browser/field_edit.h"

class QLineEdit;

namespace orvane {

// "Edit N songs…": an artist, album, album artist and genre for several songs at once. Each
// box starts with the value the songs share, or empty, saying that they differ; only the
// boxes the user types in are given to the songs.
class EditSongsDialog : public QDialog {
    Q_OBJECT

public:
    EditSongsDialog(int songs, const SongFieldValues& shared, QWidget* owner = nullptr);

    // The boxes the user changed, trimmed of spaces; one left as it was, or emptied, is unset.
    SongFieldValues Typed() const;

private:
    QLineEdit* artistBox_;
    QLineEdit* albumBox_;
    QLineEdit* albumArtistBox_;
    QLineEdit* genreBox_;
};

}  // namespace orvane
