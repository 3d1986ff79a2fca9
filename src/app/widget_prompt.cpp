/*
 * Puts messages and questions to the user as modal Qt boxes over one shared owner widget. The
 * calls block in a nested event loop until the box closes, then turn the button or typed text into
 * a plain value, so no box outlives its call. The owner is null until SetOwner is called, and the
 * boxes then have no parent.
 */
#include "app/widget_prompt.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace orvane {

namespace {

// The texts keep their CR LF line ends; a box shows them as line breaks.
QString Displayed(const QString& text) {
    // replace() works in place, so it needs this copy; the caller's text stays as it was.
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon BoxIcon(Prompt::Icon icon) {
    switch (icon) {
        case Prompt::Icon::Information:
            return QMessageBox::Information;
        case Prompt::Icon::Warning:
            return QMessageBox::Warning;
        case Prompt::Icon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void WidgetPrompt::Message(Icon icon, const QString& title, const QString& text) {
    QMessageBox box(BoxIcon(icon), title, Displayed(text), QMessageBox::Ok, owner_);
    // Qt otherwise guesses the format, and a text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool WidgetPrompt::Ask(const Question& question) {
    QMessageBox box(QMessageBox::Question, question.title, Displayed(question.text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(Displayed(question.informative));
    box.setDefaultButton(question.defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Escape or closing the box counts as No, whichever button is the default.
    return box.exec() == QMessageBox::Yes;
}

int WidgetPrompt::Choose(const Choice& choice) {
    QMessageBox box(QMessageBox::Question, choice.title, Displayed(choice.text),
                    QMessageBox::NoButton, owner_);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(Displayed(choice.informative));
    QList<QPushButton*> buttons;
    for (const QString& option : choice.options) {
        buttons.append(box.addButton(option, QMessageBox::AcceptRole));
    }
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    // value() gives null for an index outside the options, where operator[] would be out of range.
    box.setDefaultButton(buttons.value(choice.defaultOption));
    box.exec();
    // Cancel and Escape give -1, because the Cancel button was never put in `buttons`. With three
    // options, clicking the second gives 1.
    return static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

std::optional<QString> WidgetPrompt::AskText(const TextQuestion& question) {
    bool ok = false;
    const QString text = QInputDialog::getText(owner_, question.title, question.label,
                                               QLineEdit::Normal, question.text, &ok);
    // `ok` tells an accepted empty text from a cancelled box; both leave `text` empty.
    return ok ? std::optional(text) : std::nullopt;
}

}  // namespace orvane
