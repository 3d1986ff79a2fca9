/*
 * Tests how a development run counts versions: it reads the sources listed in the project file,
 * sums up their contents, compares them with the records in the state file and writes new minor
 * and revision counters to both files. ProjectFolder supplies a temporary project and runs the
 * update, while the byte helpers spell out the expected state file by hand, so its format is
 * checked apart from the code that writes it. Tests of later changes call Run once first, because
 * the comparison needs a saved state. The remaining tests take state file, checksum, version lines
 * and source lines singly.
 */
#include "build_counter/build_version.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "build_counter/build_state.h"
#include "build_counter/project_file.h"
#include "fixture_card.h"
#include "platform/file_system.h"

using namespace orvane;
using orvane::test::FileBytes;

namespace {

// The file name starts with orvane-dev, and that makes an update count as a development run.
const QString kDevExecutable = QStringLiteral("/opt/ide/orvane-dev");

// Gives four bytes, lowest first, whatever the byte order of the host: 3 becomes 03 00 00 00. The
// explicit length keeps the zero bytes, which would otherwise end the string.
QByteArray Le32(qint32 value) {
    char word[4];
    qToLittleEndian(value, word);
    return QByteArray(word, 4);
}

// Serves both as source content with a known sum and as raw state file data, since both are made
// of 32-bit words.
QByteArray Words(std::initializer_list<qint32> values) {
    QByteArray bytes;
    for (qint32 value : values) {
        bytes += Le32(value);
    }
    return bytes;
}

// One source record of the state file.
QByteArray Record(qint32 checksum, const QByteArray& path) {
    // The length counts UTF-8 bytes, not characters, and no terminator follows the path:
    // fenêtre.frm has 11 characters but takes 12 bytes.
    return Le32(checksum) + Le32(static_cast<qint32>(path.size())) + path;
}

// Creates the parent folders first and replaces an existing file. A failing QVERIFY or QCOMPARE
// returns from this helper alone: the test is marked as failed, but its caller runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A program folder with a project file that lists three sources in three ways, and lines
// that are not sources.
class ProjectFolder {
public:
    // The contents give the checksums 1, 2 + 3 = 5 and, for the empty form, 0. The first-run test
    // expects exactly these in the state file.
    ProjectFolder() {
        WriteAll(path(QStringLiteral("src/main.bas")), Words({1}));
        WriteAll(path(QStringLiteral("store.cls")), Words({2, 3}));
        WriteAll(path(QStringLiteral("fenêtre.frm")), QByteArray());
        WriteProject(kProject);
    }

    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString projectFile() const { return path(kProjectFileName); }
    QString stateFile() const { return path(kBuildStateFileName); }
    // The state file holds full paths in UTF-8, so expected records need the temporary folder in
    // front of the name.
    QByteArray folderBytes() const { return (folder() + u'/').toUtf8(); }

    void WriteProject(const QByteArray& text) const { WriteAll(projectFile(), text); }
    // Nothing is kept in memory between calls. A second Run learns of the first through the state
    // and project files alone, as a restarted program would.
    BuildVersionReport Run() const {
        return UpdateBuildVersion(LocalFileSystem(), kDevExecutable, folder());
    }

    // The sources differ in form on purpose: a name with a backslash path, a name with stray
    // spaces around the path, and a path alone. MinorVer=0 and RevisionVer=9 both differ from what
    // a first run writes, so a line left unwritten shows up.
    static inline const QByteArray kProject =
        "Type=Exe\r\n"
        "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE\r\n"
        "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n"
        "Module=Main; src\\main.bas\r\n"
        "Class=Store;  store.cls  \r\n"
        "Form=fen\xC3\xAAtre.frm\r\n"
        "Name=\"Orvane\"\r\n"
        "MinorVer=0\r\n"
        "RevisionVer=9\r\n"
        "AutoIncrementVer=0\r\n";

private:
    // Deletes the folder and its contents along with the object, so tests do not see each other's
    // state files.
    QTemporaryDir dir_;
};

}  // namespace

class BuildVersionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The file name alone decides, by its beginning and without regard to case. Text after
    // orvane-dev is allowed, text before it is not, and a matching folder name does not count.
    void developmentRunIsTheDevelopmentExecutable_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("development");
        QTest::newRow("the program") << "/usr/bin/orvane" << false;
        QTest::newRow("the command-line tool") << "/usr/bin/orvane-cli" << false;
        QTest::newRow("prefix inside the name") << "/x/my-orvane-dev" << false;
        QTest::newRow("prefix only in the folder") << "/orvane-dev/orvane" << false;
        QTest::newRow("development executable") << "/opt/ide/orvane-dev" << true;
        QTest::newRow("any case, longer name") << "/opt/ide/ORVANE-Dev-debug" << true;
    }
    void developmentRunIsTheDevelopmentExecutable() {
        QFETCH(QString, executable);
        QFETCH(bool, development);
        QCOMPARE(IsDevelopmentRun(executable), development);
    }

    void normalRunTouchesNothing() {
        ProjectFolder project;
        const BuildVersionReport report = UpdateBuildVersion(
            LocalFileSystem(), QStringLiteral("/usr/bin/orvane"), project.folder());
        QVERIFY(!report.developmentRun);
        // Doing nothing is a success here; a caller tells it from a real update by developmentRun.
        QVERIFY(report.status.ok());
        QVERIFY(!QFile::exists(project.stateFile()));
        QCOMPARE(FileBytes(project.projectFile()), ProjectFolder::kProject);
    }

    void firstDevelopmentRunCountsEverySource() {
        ProjectFolder project;
        const BuildVersionReport report = project.Run();
        QVERIFY2(report.status.ok(), qPrintable(report.status.message()));
        QVERIFY(report.developmentRun);
        // Without a state file all three sources are new, and new sources raise the minor counter:
        // 0 + 3 = 3. The revision becomes 0 although the project file said 9, so it is not
        // continued from there.
        QCOMPARE(report.minor, 3);
        QCOMPARE(report.revision, 0);
        QVERIFY(report.unreadableSources.isEmpty());

        const QByteArray folder = project.folderBytes();
        // Layout: minor, revision, record count, then one record per source. The records run in
        // reverse of the project file's order, so the form, listed last there, comes first.
        QCOMPARE(FileBytes(project.stateFile()),
                 Le32(3) + Le32(0) + Le32(3) + Record(0, folder + "fen\xC3\xAAtre.frm") +
                     Record(5, folder + "store.cls") + Record(1, folder + "src/main.bas"));

        // Apart from the two version lines, the project file must come back byte for byte,
        // including AutoIncrementVer, whose key merely ends like the others.
        QByteArray expected = ProjectFolder::kProject;
        expected.replace("MinorVer=0\r\n", "MinorVer=3\r\n");
        expected.replace("RevisionVer=9\r\n", "RevisionVer=0\r\n");
        QCOMPARE(FileBytes(project.projectFile()), expected);
    }

    // What changes between two development runs, and the counters after the second.
    void laterRunCountsTheChanges_data() {
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QByteArray>("extraLines");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::newRow("nothing changed") << QStringList{} << QByteArray() << 3 << 0;
        QTest::newRow("two sources changed")
            << QStringList{"src/main.bas", "fenêtre.frm"} << QByteArray() << 3 << 2;
        QTest::newRow("rewritten with the same content")
            << QStringList{"store.cls"} << QByteArray() << 3 << 0;
        QTest::newRow("one source added")
            << QStringList{} << QByteArray("UserControl=list.ctl\r\n") << 4 << 0;
        QTest::newRow("added and changed")
            << QStringList{"src/main.bas"} << QByteArray("Module=Extra;extra.bas\r\n") << 4 << 1;
    }
    void laterRunCountsTheChanges() {
        QFETCH(QStringList, changed);
        QFETCH(QByteArray, extraLines);
        QFETCH(int, minor);
        QFETCH(int, revision);
        ProjectFolder project;
        QVERIFY(project.Run().status.ok());

        for (const QString& name : changed) {
            const QString path = project.path(name);
            // Appending the word 7 moves the sum of main.bas from 1 to 8 and that of the empty
            // form from 0 to 7. store.cls is written anew with the same words, so its sum stays 5:
            // content decides, not the act of writing.
            WriteAll(path, name == u"store.cls" ? Words({2, 3}) : FileBytes(path) + Words({7}));
        }
        // Both files exist in all rows, yet they count only where extraLines names them. Files
        // lying unlisted in the folder leave the counters alone.
        WriteAll(project.path(QStringLiteral("list.ctl")), Words({4}));
        WriteAll(project.path(QStringLiteral("extra.bas")), Words({5}));
        // Extends the text the first run left behind, so its updated version lines stay in place.
        project.WriteProject(FileBytes(project.projectFile()) + extraLines);

        const BuildVersionReport report = project.Run();
        QVERIFY2(report.status.ok(), qPrintable(report.status.message()));
        QCOMPARE(report.minor, minor);
        QCOMPARE(report.revision, revision);
        const QByteArray text = FileBytes(project.projectFile());
        // The line ends on both sides make the match cover a whole line, so a longer number or a
        // key with something in front of it would not pass.
        QVERIFY(text.contains("\r\nMinorVer=" + QByteArray::number(minor) + "\r\n"));
        QVERIFY(text.contains("\r\nRevisionVer=" + QByteArray::number(revision) + "\r\n"));
        // The first eight bytes are the two counters, which must agree with the project file.
        QCOMPARE(FileBytes(project.stateFile()).left(8), Le32(minor) + Le32(revision));
    }

    void removedSourceCountsAsAMinorChange() {
        ProjectFolder project;
        QVERIFY(project.Run().status.ok());
        QByteArray text = FileBytes(project.projectFile());
        text.replace("Class=Store;  store.cls  \r\n", "");
        project.WriteProject(text);

        const BuildVersionReport report = project.Run();
        // Removal raises the counter instead of lowering it: 3 from the first run plus 1 for the
        // dropped class.
        QCOMPARE(report.minor, 4);
        QCOMPARE(report.revision, 0);
    }

    void unreadableSourceCountsAsZero() {
        ProjectFolder project;
        project.WriteProject(ProjectFolder::kProject + "Module=Gone; gone.bas\r\n");
        const BuildVersionReport report = project.Run();
        QVERIFY(report.status.ok());
        // The three usual sources and the unreadable one are all new, hence 4. A source that
        // cannot be read does not fail the run: it is recorded with checksum 0 and named in the
        // report.
        QCOMPARE(report.minor, 4);
        QCOMPARE(report.unreadableSources, QStringList{project.path(QStringLiteral("gone.bas"))});
        QVERIFY(
            FileBytes(project.stateFile()).contains(Record(0, project.folderBytes() + "gone.bas")));
    }

    void missingProjectFileIsReportedAndNothingIsWritten() {
        ProjectFolder project;
        QVERIFY(QFile::remove(project.projectFile()));
        const BuildVersionReport report = project.Run();
        QVERIFY(report.developmentRun);
        QVERIFY(!report.status.ok());
        QVERIFY(report.status.message().contains(kProjectFileName));
        // The run stops before saving the state and does not create a project file of its own, so
        // a wrong folder stays as it was.
        QVERIFY(!QFile::exists(project.stateFile()));
        QVERIFY(!QFile::exists(project.projectFile()));
    }

    // The rows damage one part each: counters cut off at 3 of 8 bytes, a record count of -1, a
    // count of 2 with one record present, and path lengths that run past the end or are negative.
    void damagedStateFileIsReportedAndKept_data() {
        QTest::addColumn<QByteArray>("state");
        QTest::newRow("shorter than the counters") << QByteArray("\x01\x00\x00", 3);
        QTest::newRow("negative record count") << Words({1, 2, -1});
        QTest::newRow("fewer records than counted") << Words({1, 2, 2}) + Record(5, "a");
        // Reads as minor 1, revision 2, one record with checksum 5 and a path of 100 bytes, of
        // which three follow.
        QTest::newRow("path longer than the file") << Words({1, 2, 1, 5, 100}) + "abc";
        QTest::newRow("negative path length") << Words({1, 2, 1, 5, -4});
    }
    void damagedStateFileIsReportedAndKept() {
        QFETCH(QByteArray, state);
        ProjectFolder project;
        WriteAll(project.stateFile(), state);
        const BuildVersionReport report = project.Run();
        QVERIFY(!report.status.ok());
        QVERIFY(report.status.message().contains(kBuildStateFileName));
        // Loading has to fail before either file is written. Starting over with empty counters
        // would lose the old ones, so the damaged bytes are kept as they are.
        QCOMPARE(FileBytes(project.stateFile()), state);
        QCOMPARE(FileBytes(project.projectFile()), ProjectFolder::kProject);
    }

    void stateFileRoundTrips() {
        QTemporaryDir dir;
        BuildState saved;
        // A negative counter and one above 65535 show that sign and full width survive. The paths
        // below add a character outside ASCII and an empty path, which is a valid record of length
        // 0.
        saved.minor = -3;
        saved.revision = 70000;
        saved.sources = {{QStringLiteral("/a/b.bas"), -123456789},
                         {QStringLiteral("/a/ü.frm"), 42},
                         {QString(), 0}};
        QVERIFY(SaveBuildState(LocalFileSystem(), dir.path(), saved).ok());
        BuildState loaded;
        QVERIFY(LoadBuildState(LocalFileSystem(), dir.path(), &loaded).ok());
        QCOMPARE(loaded.minor, saved.minor);
        QCOMPARE(loaded.revision, saved.revision);
        // Guards the indexes below, since QCOMPARE leaves the test if the size differs.
        QCOMPARE(loaded.sources.size(), 3);
        // Written last to first.
        QCOMPARE(loaded.sources[0].path, QString());
        QCOMPARE(loaded.sources[1].path, QStringLiteral("/a/ü.frm"));
        QCOMPARE(loaded.sources[2].path, QStringLiteral("/a/b.bas"));
        QCOMPARE(loaded.sources[2].checksum, -123456789);
    }

    // The sum takes the content as little-endian 32-bit words and keeps the last nine decimal
    // digits together with the sign. The reduction happens after each block of 16384 bytes, not
    // once at the end.
    void checksum_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("checksum");
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("a few words") << Words({1, -1, 16, 300}) << 316;
        QTest::newRow("negative sum keeps its sign") << Words({-12000, -345}) << -12345;
        // The sum 4294967294 no longer fits 32 bits, so it has to be held in a wider type before
        // it is cut to 294967294.
        QTest::newRow("sum past nine digits") << Words({2147483647, 2147483647}) << 294967294;
        // The expression -2147483647 - 1 gives the smallest qint32 without a literal too large for
        // int.
        QTest::newRow("negative sum past nine digits")
            << Words({-2147483647 - 1, -2147483647}) << -294967295;
        QTest::newRow("exactly nine zeros left") << Words({1000000000}) << 0;
        // Left-over bytes count as a word filled up with zeros: 1 + 2 = 3.
        QTest::newRow("length not a multiple of 4") << Words({1}) + QByteArray("\x02", 1) << 3;
        QTest::newRow("two bytes") << QByteArray("\x00\x01", 2) << 256;
        // 4 + 16380 bytes fill the first block exactly. Its sum -1500000000 is cut to -500000000,
        // and adding 1000000000 from the next block gives 500000000. Reducing at the end alone
        // would give -500000000.
        QByteArray twoBlocks = Words({-1500000000}) + QByteArray(16380, '\0');
        QTest::newRow("reduced after each block, sign kept")
            << twoBlocks + Words({1000000000}) << 500000000;
        // A single byte in the second block must still be read and padded: 7 + 5 = 12.
        QTest::newRow("one byte into the second block")
            << Words({7}) + QByteArray(16380, '\0') + QByteArray("\x05", 1) << 12;
    }
    void checksum() {
        QFETCH(QByteArray, content);
        QFETCH(int, checksum);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("source.bas"));
        WriteAll(path, content);
        const std::optional<qint32> sum = SourceChecksum(LocalFileSystem(), path);
        QVERIFY(sum.has_value());
        QCOMPARE(*sum, checksum);
    }

    // No value means unreadable, which differs from the 0 of an empty file. A folder counts as
    // unreadable too.
    void checksumOfAMissingFileIsNothing() {
        QTemporaryDir dir;
        QVERIFY(
            !SourceChecksum(LocalFileSystem(), dir.filePath(QStringLiteral("none"))).has_value());
        QVERIFY(!SourceChecksum(LocalFileSystem(), dir.path()).has_value());
    }

    // Only the value after the = is replaced; the spelling of the key and the line's own ending
    // stay. A key that is not found is appended as a new line ending in CR LF.
    void projectVersionLines_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("both lines") << QByteArray("A=1\r\nMinorVer=0\r\nRevisionVer=12\r\nB=2\r\n")
                                    << QByteArray("A=1\r\nMinorVer=3\r\nRevisionVer=4\r\nB=2\r\n");
        QTest::newRow("keys in any case") << QByteArray("minorver=0\r\nREVISIONVER=\r\n")
                                          << QByteArray("minorver=3\r\nREVISIONVER=4\r\n");
        // The second MinorVer line keeps its 1.
        QTest::newRow("only the first of each")
            << QByteArray("MinorVer=1\r\nRevisionVer=1\r\nMinorVer=1\r\n")
            << QByteArray("MinorVer=3\r\nRevisionVer=4\r\nMinorVer=1\r\n");
        QTest::newRow("last line without a line end") << QByteArray("MinorVer=1\r\nRevisionVer=77")
                                                      << QByteArray("MinorVer=3\r\nRevisionVer=4");
        QTest::newRow("line feeds only") << QByteArray("MinorVer=1\nRevisionVer=2\nX=y\n")
                                         << QByteArray("MinorVer=3\nRevisionVer=4\nX=y\n");
        QTest::newRow("both missing") << QByteArray("Type=Exe\r\n")
                                      << QByteArray("Type=Exe\r\nMinorVer=3\r\nRevisionVer=4\r\n");
        // The open last line is ended first, or MinorVer would be glued to Type=Exe.
        QTest::newRow("missing after an unended line")
            << QByteArray("Type=Exe") << QByteArray("Type=Exe\r\nMinorVer=3\r\nRevisionVer=4\r\n");
        QTest::newRow("empty file")
            << QByteArray() << QByteArray("MinorVer=3\r\nRevisionVer=4\r\n");
        // A lone E9 byte is not valid UTF-8. Decoding the text and encoding it again could alter
        // such titles, so the file has to be handled as bytes.
        QTest::newRow("other bytes kept as they are")
            << QByteArray("Title=\xE9t\xE9\r\nMinorVer=0\r\nRevisionVer=0\r\n")
            << QByteArray("Title=\xE9t\xE9\r\nMinorVer=3\r\nRevisionVer=4\r\n");
    }
    void projectVersionLines() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(kProjectFileName);
        WriteAll(path, before);
        // Two different numbers, so that swapped counters would show.
        QVERIFY(WriteProjectVersion(LocalFileSystem(), dir.path(), 3, 4).ok());
        QCOMPARE(FileBytes(path), after);
    }

    // A path follows the semicolon if there is one, otherwise the =; spaces around it are dropped
    // and backslashes become slashes. An empty source column means that the line must yield no
    // source.
    void projectSourceLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("source");
        QTest::newRow("module") << QByteArray("Module=Main; main.bas") << "main.bas";
        QTest::newRow("class, spaces trimmed") << QByteArray("Class=C;   c.cls  ") << "c.cls";
        QTest::newRow("module without a name") << QByteArray("Module=m.bas") << "m.bas";
        // The value ends at the second =, so x is not part of the path.
        QTest::newRow("form up to the next =") << QByteArray("Form= f.frm =x") << "f.frm";
        QTest::newRow("user control") << QByteArray("UserControl=u\\v.ctl") << "u/v.ctl";
        QTest::newRow("carriage returns removed") << QByteArray("Form=a\r.frm\r") << "a.frm";
        // Unlike the version keys, which match in any case, source keys must match exactly.
        QTest::newRow("keys are case-sensitive") << QByteArray("module=x; y.bas") << "";
        QTest::newRow("key must be whole") << QByteArray("Form1=z.frm") << "";
        QTest::newRow("no =") << QByteArray("Module") << "";
    }
    void projectSourceLines() {
        QFETCH(QByteArray, line);
        QFETCH(QString, source);
        QTemporaryDir dir;
        // The neighbouring lines are no sources, so any path found comes from the line under test.
        WriteAll(dir.filePath(kProjectFileName), "Type=Exe\r\n" + line + "\r\nName=x\r\n");
        QList<SourceRecord> sources;
        QVERIFY(ReadProjectSources(LocalFileSystem(), dir.path(), &sources).ok());
        // Sources come back with the project folder in front.
        const QStringList expected =
            source.isEmpty() ? QStringList{} : QStringList{dir.path() + u'/' + source};
        QStringList paths;
        for (const SourceRecord& record : sources) {
            paths.append(record.path);
        }
        QCOMPARE(paths, expected);
    }
};

QTEST_GUILESS_MAIN(BuildVersionTest)
#include "build_version_test.moc"
