/*
 * Shows a finished report as read-only text with a button that copies it. The lines are held
 * twice, in the text box for display and in lines_ for CopyList, which therefore does not depend
 * on the widget.
 */
#include "dialogs/import_report_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialogs_texts.h"
#include "platform/platform_texts.h"

namespace orvane {

ImportReportDialog::ImportReportDialog(const QString& summary, const QStringList& lines,
                                       QWidget* owner)
    : QDialog(owner), lines_(lines) {
    setObjectName(QStringLiteral("ImportReport"));
    setWindowTitle(texts::kTitleOrvane);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(summary, this);
    heading->setObjectName(QStringLiteral("Summary"));
    // Without this the label would guess the format and could render a summary that looks like
    // HTML as markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* list = new QPlainTextEdit(lines.join(u'\n'), this);
    list->setObjectName(QStringLiteral("Files"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with ActionRole triggers neither accepted nor rejected, so the dialog stays open
    // after copying.
    QPushButton* copy = buttons->addButton(texts::kCopyList, QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("CopyList"));
    connect(copy, &QPushButton::clicked, this, &ImportReportDialog::CopyList);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 320);
}

void ImportReportDialog::CopyList() {
    // The last line is ended too: "a" and "b" become "a\nb\n".
    QGuiApplication::clipboard()->setText(lines_.join(u'\n') + u'\n');
}

void RunImportReportDialog(QWidget* owner, const QString& summary, const QStringList& lines) {
    ImportReportDialog dialog(summary, lines, owner);
    dialog.exec();
}

}  // namespace orvane
