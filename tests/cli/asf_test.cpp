/*
 * Runs the command line's asf command on three small files and checks its text output, its JSON
 * output and its exit status. initTestCase() writes the files once: a typical WMA file, a file
 * that is no ASF, and one whose header breaks off after its first property. The tests share them
 * and only read them. Run() gives back the status and both output streams, so a test can tell the
 * listing from the messages.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

class AsfCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString typical_;
    QString notAsf_;
    QString malformed_;
    // The size of the file as written, so the expected FileSize line follows the builder when the
    // sample changes.
    qsizetype typicalSize_ = 0;

    // Puts "asf" before the arguments and runs in the test's folder, on the real file system.
    CliRun Run(const QStringList& args) {
        return RunCliCommand(QStringList{QStringLiteral("asf")} + args, dir_.path(),
                             LocalFileSystem(), &SystemVolumes());
    }

private Q_SLOTS:
    void initTestCase() {
        typical_ = dir_.filePath(QStringLiteral("typical.wma"));
        // The title needs UTF-8, and the author holds " = " itself, the text that separates name
        // and value in the output.
        const QByteArray typical = TypicalWmaFile({.title = u"Café"_qs, .author = u"Ann = Bee"_qs});
        typicalSize_ = typical.size();
        WriteFile(typical_, typical);
        notAsf_ = dir_.filePath(QStringLiteral("notes.txt"));
        WriteFile(notAsf_, QByteArray(1000, 'n'));
        // A stream bit rate, then an object that claims more than the header holds.
        malformed_ = dir_.filePath(QStringLiteral("malformed.wma"));
        WriteFile(malformed_, AsfFileBuilder()
                                  .Add(StreamBitratePropertiesObject({{1, 64000}}))
                                  .Add(AsfObject(AsfGuidRow::PaddingObject, {}, 500))
                                  .Build());
    }

    void textFormListsEachFileThenItsProperties() {
        const CliRun run = Run({typical_, notAsf_});
        QCOMPARE(run.status, 0);
        // The output ends with a line break, so the split gives an empty last entry.
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.first(), typical_);
        QCOMPARE(lines.at(1), QStringLiteral("FileSize = ") + QString::number(typicalSize_));
        QVERIFY(lines.contains(QStringLiteral("SongTitle = Café")));
        QVERIFY(lines.contains(QStringLiteral("Author = Ann = Bee")));
        QCOMPARE(lines.at(lines.size() - 3), QStringLiteral("Bitrate_1 = 128000"));
        // The file that is no ASF file has its line and no properties.
        QCOMPARE(lines.at(lines.size() - 2), notAsf_);
        QCOMPARE(lines.last(), QString());
        // One line for the first path, 27 properties, one for the second path and the empty end
        // make 30. The last property is therefore at 30 - 3 = 27.
        QCOMPARE(lines.size(), 1 + 27 + 1 + 1);
        QVERIFY(run.err.contains(notAsf_));
    }

    void textFormReportsAParseErrorAfterWhatWasRead() {
        const CliRun run = Run({malformed_, typical_});
        QCOMPARE(run.status, 1);
        // The second path follows directly after the one property that was read: the error goes to
        // the other stream and does not stop the run.
        QVERIFY(run.out.startsWith(malformed_ + QStringLiteral("\nBitrate_1 = 64000\n") + typical_ +
                                   u'\n'));
        QVERIFY(run.err.contains(malformed_ + QStringLiteral(": Malformed ASF header: ")));
    }

    void jsonHasAnObjectPerFileInOrder() {
        const CliRun run = Run({QStringLiteral("--json"), typical_, notAsf_, malformed_});
        QCOMPARE(run.status, 1);
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        const QJsonArray files = document.array();
        QCOMPARE(files.size(), 3);

        const QJsonObject typical = files.at(0).toObject();
        QCOMPARE(typical.value(u"path"_qs).toString(), typical_);
        // fstate is 1 for a file recognised as ASF, also when its header turns out malformed, and
        // 0 for one that is no ASF.
        QCOMPARE(typical.value(u"fstate"_qs).toInt(), 1);
        QVERIFY(!typical.contains(u"error"_qs));
        const QJsonArray properties = typical.value(u"properties"_qs).toArray();
        QCOMPARE(properties.size(), 27);
        // A property is a pair of name and value, and the list keeps the order of the text form.
        // The fixed places 18 and 11 hold that order.
        QCOMPARE(properties.at(18).toArray(), QJsonArray({u"SongTitle"_qs, u"Café"_qs}));
        QCOMPARE(properties.at(11).toArray(), QJsonArray({u"StreamType_1"_qs, u"Audio"_qs}));

        const QJsonObject notAsf = files.at(1).toObject();
        QCOMPARE(notAsf.value(u"path"_qs).toString(), notAsf_);
        QCOMPARE(notAsf.value(u"fstate"_qs).toInt(), 0);
        QCOMPARE(notAsf.value(u"properties"_qs).toArray(), QJsonArray());
        QVERIFY(!notAsf.contains(u"error"_qs));

        const QJsonObject malformed = files.at(2).toObject();
        QCOMPARE(malformed.value(u"fstate"_qs).toInt(), 1);
        QCOMPARE(malformed.value(u"properties"_qs).toArray(),
                 QJsonArray({QJsonArray({u"Bitrate_1"_qs, u"64000"_qs})}));
        QVERIFY(malformed.value(u"error"_qs).toString().startsWith(u"Malformed ASF header: "_qs));
        // With --json an error belongs to its file's object, so nothing goes to the error stream,
        // not even for the file that is no ASF.
        QCOMPARE(run.err, QString());
    }

    // Written file by file, the JSON is laid out exactly as one indented document of it would
    // be, error field and empty lists included.
    void jsonIsLaidOutAsOneIndentedDocument() {
        const CliRun run = Run({QStringLiteral("--json"), typical_, notAsf_, malformed_});
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8());
        QVERIFY(document.isArray());
        // Qt writes an object's keys in sorted order, so the command has to write its fields in
        // that order too.
        QCOMPARE(run.out, QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
    }

    // A tag holding half a surrogate pair comes out as U+FFFD, never as bytes that are no
    // UTF-8 nor as an escape other readers refuse.
    void loneSurrogateBecomesTheReplacementCharacter() {
        const QString path = dir_.filePath(QStringLiteral("surrogate.wma"));
        // 0xD800 is the first half of a pair, and the B after it cannot be the second half.
        WriteFile(path, TypicalWmaFile({.title = QStringLiteral("A") + QChar(0xD800) + u"B"_qs}));
        const CliRun run = Run({QStringLiteral("--json"), path});
        // The 16 spaces are four levels of four: file list, file object, property list and pair.
        QVERIFY2(run.out.contains(u"\"SongTitle\",\n                \"A\uFFFDB\""_qs),
                 qPrintable(run.out));
        QVERIFY(!run.out.contains(u"\\ud800"_qs, Qt::CaseInsensitive));
    }

    void exitStatus_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no files") << QStringList() << 2;
        QTest::newRow("json without files") << QStringList({"--json"}) << 2;
        QTest::newRow("unknown option") << QStringList({"--xml", "a.wma"}) << 2;
        // A file that cannot be found does not count as a failure. Status 2 is kept for wrong
        // usage, and 1 for a header that could not be read to its end.
        QTest::newRow("missing file is an answer") << QStringList({"/nonexistent/a.wma"}) << 0;
        QTest::newRow("dash dash ends the options") << QStringList({"--", "--json"}) << 0;
        // Options count only before the first file, so this --json is taken as a second file name.
        QTest::newRow("json after a file") << QStringList({"/nonexistent/a.wma", "--json"}) << 0;
    }
    void exitStatus() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        const CliRun run = Run(args);
        QCOMPARE(run.status, status);
        // Wrong usage prints the usage line as an error and leaves the normal output empty, so a
        // reader of that output gets no half answer.
        if (status == 2) {
            QVERIFY(run.err.contains(u"usage: orvane-cli asf [--json] FILE..."_qs));
            QCOMPARE(run.out, QString());
        }
    }

    void dashDashTakesTheNextWordAsAFile() {
        const CliRun run = Run({QStringLiteral("--"), QStringLiteral("--json")});
        // The name is printed as it was given, without the folder, and no properties follow
        // because there is no such file.
        QCOMPARE(run.out, QStringLiteral("--json\n"));
    }
};

QTEST_GUILESS_MAIN(AsfCommandTest)
#include "asf_test.moc"
