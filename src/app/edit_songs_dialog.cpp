/*
 * Builds a form of four text boxes for fields that several songs may share, and reads back what
 * the user typed in them. AddBox fills a box from an optional value and TypedIn turns it back into
 * one, with the box's modified flag telling a typed value from a filled-in one. Typed() reads the
 * boxes as they stand, whether the dialog was accepted or not, so a caller has to look at the
 * dialog's result first.
 */
#include "app/edit_songs_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "platform/text.h"

namespace orvane {

namespace {

QLineEdit* AddBox(QFormLayout& form, const QString& label, const char* name,
                  const std::optional<QString>& shared) {
    // Made without a parent: the dialog becomes its owner when the form is added to the dialog's
    // layout.
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    if (shared) {
        // setText leaves the box unmodified, so a shared value that nobody touches comes back from
        // TypedIn as unset.
        box->setText(*shared);
    } else {
        box->setPlaceholderText(texts::kValuesDiffer);
    }
    box->setMinimumWidth(260);
    form.addRow(label, box);
    return box;
}

std::optional<QString> TypedIn(const QLineEdit& box) {
    const QString text = TrimSpaces(box.text());
    if (!box.isModified() || text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

EditSongsDialog::EditSongsDialog(int songs, const SongFieldValues& shared, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("EditSongs"));
    setWindowTitle(texts::kEditSongsTitle.forCount(songs));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(texts::kEditSongsNote, this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    artistBox_ = AddBox(*form, texts::kEditSongsArtist, "EditArtist", shared.artist);
    albumBox_ = AddBox(*form, texts::kEditSongsAlbum, "EditAlbum", shared.album);
    albumArtistBox_ =
        AddBox(*form, texts::kEditSongsAlbumArtist, "EditAlbumArtist", shared.albumArtist);
    genreBox_ = AddBox(*form, texts::kEditSongsGenre, "EditGenre", shared.genre);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

SongFieldValues EditSongsDialog::Typed() const {
    SongFieldValues typed;
    typed.artist = TypedIn(*artistBox_);
    typed.album = TypedIn(*albumBox_);
    typed.albumArtist = TypedIn(*albumArtistBox_);
    typed.genre = TypedIn(*genreBox_);
    return typed;
}

}  // namespace orvane
