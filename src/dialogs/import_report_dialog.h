#pragma once

#include <QDialog>
#include <QStringList>

namespace orvane {

// The report at the end of an import that left files out: a summary, the files one a line
// with the reason, and a button that copies the list to the clipboard.
class ImportReportDialog : public QDialog {
    Q_OBJECT

public:
    ImportReportDialog(const QString& summary, const QStringList& lines, QWidget* owner = nullptr);

    // Puts the list on the clipboard, one file a line.
    void CopyList();

private:
    QStringList lines_;
};

// Shows the report modally over `owner`.
void RunImportReportDialog(QWidget* owner, const QString& summary, const QStringList& lines);

}  // namespace orvane
