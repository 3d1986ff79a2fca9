#pragma once

#include <QLineEdit>

#include "browser/field_edit.h"
#include "browser/field_editor.h"

namespace orvane {

class BrowserView;
class LibrarySession;
class Prompt;
class SongDetails;

// `EditMetaField`: the borderless box laid over a cell of the library list for renaming in
// place. Enter accepts and Escape declines, both handing the focus back to the list; the edit
// is written (or dropped) when the focus moves to another control of the window, and the box
// hides. Another window taking the focus (a message box too) leaves the edit open. While a
// song's artist, album or genre (or an album's genre) is edited, the names the library holds
// are offered as the user types, whatever the letter case.
class FieldEditBox : public QLineEdit, public FieldEditor {
    Q_OBJECT

public:
    FieldEditBox(LibrarySession& session, Prompt& prompt, BrowserView& list,
                 const SongDetails& details, QWidget* parent);

    void BeginFieldEdit(qint32 itemId, int column) override;
    void SetEditText(const QString& text) override;
    void SetEditKind(EditKind kind) override;

    const FieldEditSession& Edit() const { return edit_; }

Q_SIGNALS:
    // An edit was written or dropped, and the box hid.
    void Finished();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Offers the names of the records an edit of `kind` moves the item to, letter case aside.
    void CompleteNamesFor(EditKind kind);

    LibrarySession& session_;
    Prompt& prompt_;
    BrowserView& list_;
    const SongDetails& details_;
    FieldEditSession edit_;
};

}  // namespace orvane
