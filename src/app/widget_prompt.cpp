#include "app/widget_prompt.h"

#include <QMessageBox>

namespace orvane {

namespace {

// The texts keep their CR LF line ends; a box shows them as line breaks.
QString Displayed(const QString& text) {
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
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool WidgetPrompt::Ask(const Question& question) {
    QMessageBox box(QMessageBox::Question, question.title, Displayed(question.text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(Displayed(question.informative));
    box.setDefaultButton(question.defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace orvane
