/*
 * Checks the sentence shown for a running operation. The wording follows the progress label, with
 * a general form for other labels, and the numbers follow the given locale. Two small builders
 * make the Progress values: one for plain counts, one for copying, which carries file and byte
 * counts in fields of their own.
 */
#include "window_model/progress_text.h"

#include <QTest>

using namespace orvane;

// Lets Progress be a test data column.
Q_DECLARE_METATYPE(orvane::Progress)

namespace {

// Leaves the unit at its default, so done and total are read as a count of items.
Progress Counting(const char* label, quint64 done, quint64 total) {
    return Progress{QString::fromUtf8(label), done, total};
}

Progress Copying(quint64 files, quint64 of, quint64 bytes, quint64 ofBytes) {
    // The caption's figure (an estimate) plays no part in the words.
    Progress progress{QStringLiteral("Files copying"), 1, 3, Progress::Unit::Bytes};
    // The sentence is made from these four fields. The 1 of 3 given above must not appear in it.
    progress.filesDone = files;
    progress.filesTotal = of;
    progress.bytesDone = bytes;
    progress.bytesTotal = ofBytes;
    return progress;
}

}  // namespace

// What the status bar says beside a running operation's bar.
class ProgressTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Ten thousand files are compared in moments: the counts are written as the user reads
    // numbers.
    void comparisonCountsInTheUsersLanguage() {
        // An American English locale groups digits, so 4210 becomes 4,210. The table below uses
        // the C locale, which writes numbers without separators.
        QCOMPARE(ProgressStatusText(Counting("Comparing files", 4210, 10000),
                                    QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("Comparing 4,210 of 10,000 files"));
    }

    void statusTextSaysWhatIsDoneOfWhat_data() {
        QTest::addColumn<Progress>("progress");
        QTest::addColumn<QString>("text");
        // Sizes are decimal with one digit after the point: 45,000,000 bytes are 45.0 MB.
        QTest::newRow("copies") << Copying(120, 340, 45000000, 120000000)
                                << "copied 120 of 340 files, 45.0 MB of 120.0 MB";
        QTest::newRow("conversions")
            << Counting("Files converting", 3, 20) << "converted 3 of 20 files";
        QTest::newRow("records") << Counting("Database updating", 5, 20)
                                 << "added 5 of 20 files to the library";
        QTest::newRow("reading") << Counting("Reading files", 7, 9) << "read 7 of 9 files";
        // "Removing..." counts songs while "Removing files" counts files, so the whole label
        // decides the wording, not its first word.
        QTest::newRow("removing songs")
            << Counting("Removing...", 3, 12) << "removed 3 of 12 songs";
        QTest::newRow("deleting files")
            << Counting("Removing files", 4, 40) << "deleted 4 of 40 files";
        QTest::newRow("removing folders")
            << Counting("Removing folders", 1, 5) << "removed 1 of 5 folders";
        // With the unit set to bytes, done and total themselves are written as sizes.
        QTest::newRow("library bytes") << Progress{QStringLiteral("Reading the card's library"),
                                                   1200000, 3400000, Progress::Unit::Bytes}
                                       << "Reading the card's library: 1.2 MB of 3.4 MB";
        // A label without wording of its own is put before the bare counts.
        QTest::newRow("other items") << Counting("Sorting", 2, 4) << "Sorting: 2 of 4";
        // A total of zero gives the label and an ellipsis in place of "0 of 0".
        QTest::newRow("nothing to count")
            << Counting("Clearing database", 0, 0) << "Clearing database...";
    }
    void statusTextSaysWhatIsDoneOfWhat() {
        QFETCH(Progress, progress);
        QFETCH(QString, text);
        QCOMPARE(ProgressStatusText(progress, QLocale::c()), text);
    }
};

QTEST_GUILESS_MAIN(ProgressTextTest)
#include "progress_text_test.moc"
