/*
 * Checks the report shown after an import: its summary, its list of files, the button that copies
 * the list, and closing with Escape. The first test builds an ImportReportDialog directly and
 * inspects its children, while the second goes through RunImportReportDialog and closes it from a
 * queued timer.
 */
#include "dialogs/import_report_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvane;

class ImportReportDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsTheFilesAndCopiesThemForTheUser() {
        const QStringList lines{QStringLiteral("/music/v1.wma: not a WMA 9 file: it is in Windows "
                                               "Media Audio 1"),
                                QStringLiteral("/music/a.wma: already in the library")};
        ImportReportDialog dialog(QStringLiteral("2 files were not imported: 1 skipped, 1 already "
                                                 "in the library."),
                                  lines);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvane"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Summary"))->text(),
                 QStringLiteral("2 files were not imported: 1 skipped, 1 already in the library."));
        auto* files = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Files"));
        QCOMPARE(files->toPlainText(), lines.join(u'\n'));
        QVERIFY(files->isReadOnly());
        // Emptied first, so the text found below can only have come from the button and not from
        // an earlier copy.
        QApplication::clipboard()->clear();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CopyList")),
                          Qt::LeftButton);
        // The copy ends in a newline that the text box does not show: two lines "a" and "b" are
        // displayed as "a\nb" but copied as "a\nb\n".
        QCOMPARE(QApplication::clipboard()->text(), lines.join(u'\n') + u'\n');
    }

    void escapeClosesIt() {
        // Has to be queued before the modal call, which does not return until the dialog is
        // closed. The timer fires inside the dialog's event loop.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // There is nothing to compare afterwards; that this call returns is the result, since
        // Escape is what ends it.
        RunImportReportDialog(nullptr, QStringLiteral("1 file was not imported: 1 skipped."),
                              {QStringLiteral("/x.wma: not a WMA 9 file")});
    }
};

QTEST_MAIN(ImportReportDialogTest)
#include "import_report_dialog_test.moc"
