/*
 * Lays a line edit over the selected cell of the list and passes what happens in it to a
 * FieldEditSession. BeginFieldEdit places, fills and shows the box; Enter and Escape record the
 * answer in the session and move the focus to the list. That loss of focus, and not the key, ends
 * the edit: focusOutEvent hides the box, has the session finish with the text and emits Finished.
 */
#include "app/field_edit_box.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QStringListModel>

#include "app/browser_view.h"
#include "library/library_db.h"
#include "library/library_session.h"

namespace orvane {

FieldEditBox::FieldEditBox(LibrarySession& session, Prompt& prompt, BrowserView& list,
                           const SongDetails& details, QWidget* parent)
    : QLineEdit(parent), session_(session), prompt_(prompt), list_(list), details_(details) {
    setObjectName(QStringLiteral("EditMetaField"));
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(0, 0, 192));
    setPalette(colours);
    auto* completer = new QCompleter(new QStringListModel(this), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(completer);
    hide();
}

void FieldEditBox::SetEditKind(EditKind kind) {
    edit_.SetKind(kind);
    CompleteNamesFor(kind);
}

void FieldEditBox::CompleteNamesFor(EditKind kind) {
    QStringList names;
    if (session_.IsConnected()) {
        try {
            names = NamesToComplete(session_.Db(), kind);
        } catch (const DbError&) {
            // Only an offer: the edit itself reports what fails.
        }
    }
    // Set even when no names were read, so that those of an earlier edit are not offered for this
    // one. The cast relies on the model the constructor gave the completer.
    static_cast<QStringListModel*>(completer()->model())->setStringList(names);
}

void FieldEditBox::BeginFieldEdit(qint32 itemId, int column) {
    const int row = list_.SelectedRow();
    if (row == 0) {
        return;
    }
    const QRect cell = list_.CellRect(row, column);
    setGeometry(QRect(list_.viewport()->mapTo(parentWidget(), cell.topLeft()), cell.size()));
    setText(SeedEditText(details_, column, text()));
    // Column 2 gives the kind of value 0 and column 3 that of value 1, so the cast depends on the
    // order of EditKind.
    edit_.Begin(static_cast<EditKind>(column - 2), itemId, list_.RowKey(row));
    CompleteNamesFor(edit_.Kind());
    selectAll();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void FieldEditBox::SetEditText(const QString& text) {
    setText(text);
    selectAll();
}

void FieldEditBox::keyReleaseEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Recorded first: the setFocus below leads to focusOutEvent, which finishes the edit.
            edit_.Accept();
            list_.setFocus(Qt::OtherFocusReason);
            break;
        case Qt::Key_Escape:
            edit_.Decline();
            list_.setFocus(Qt::OtherFocusReason);
            break;
        default:
            QLineEdit::keyReleaseEvent(event);
    }
}

void FieldEditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only a move to another control of this window ends the edit: it stays open behind a
    // menu, a message box or another window, and has the focus again when this one is back.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        !isVisible()) {
        return;
    }
    // Hidden before Finish, so that a focus change while it runs finds the box invisible and does
    // not finish the edit twice.
    hide();
    edit_.Finish(session_, prompt_, list_, text());
    Q_EMIT Finished();
}

}  // namespace orvane
