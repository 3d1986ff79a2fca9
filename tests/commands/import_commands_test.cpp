/*
 * Checks how imports from the file dialog and from a drop respond before and after a library is
 * connected. The fixture starts unconnected, so each test connects the card folder itself where it
 * needs a library. Results are read from the import report, the messages the prompt collected and
 * the number of songs in the database.
 */
#include "commands/import_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTest>

#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

class ImportCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;

    // Every file made here has the same content and tags; only the path differs.
    QString Song(const QString& name) {
        const QString path = f_->home.filePath(name);
        WriteFile(path, TypicalWmaFile());
        return path;
    }
    qint32 Songs() { return f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(); }

private Q_SLOTS:
    // The false leaves the session without a library, which the first test and the drop test
    // depend on.
    void init() { f_ = std::make_unique<SessionFixture>(false); }
    void cleanup() { f_.reset(); }

    void dialogNeedsAnOpenLibrary() {
        QVERIFY(!MayChooseFilesToImport(*f_->session, f_->prompt));
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        QCOMPARE(f_->prompt.shown[0].text, QStringLiteral("You must connect to database first."));
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(MayChooseFilesToImport(*f_->session, f_->prompt));
    }

    void chosenFilesAreImported() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        // An empty choice, as from a cancelled dialog, ends without a message, unlike a choice in
        // which no file is usable.
        QVERIFY(!ImportChosenFiles(*f_->session, f_->prompt, {}, DefaultNames{}, random_).ran);
        QVERIFY(f_->prompt.shown.isEmpty());

        QVERIFY(!ImportChosenFiles(*f_->session, f_->prompt,
                                   {f_->home.filePath(QStringLiteral("gone.wma"))}, DefaultNames{},
                                   random_)
                     .ran);
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].text, QStringLiteral("No suitable files found."));
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Docomo Orvane"));

        // One missing file among the chosen does not stop the run: the other is still imported.
        const ImportReport report = ImportChosenFiles(
            *f_->session, f_->prompt,
            {Song(QStringLiteral("a.wma")), f_->home.filePath(QStringLiteral("gone.wma"))},
            DefaultNames{}, random_);
        QVERIFY(report.ran);
        QCOMPARE(Songs(), 1);
    }

    void dropWithoutWmaFilesDoesNothing() {
        const QString other = f_->home.filePath(QStringLiteral("notes.txt"));
        WriteFile(other, "x");
        // Nothing suitable in a drop is passed over in silence, even with no library connected,
        // whereas the dialog's import says so.
        QVERIFY(
            !ImportDroppedNames(*f_->session, f_->prompt, {other}, DefaultNames{}, random_).ran);
        QVERIFY(f_->prompt.shown.isEmpty());

        // A drop goes on to the run even without a library; the run says why it cannot.
        QVERIFY(!ImportDroppedNames(*f_->session, f_->prompt, {Song(QStringLiteral("b.wma"))},
                                    DefaultNames{}, random_)
                     .ran);
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].text,
                 QStringLiteral("Unable to add tracks - connect to database first."));
    }

    // Such a name cannot be opened through the text Qt reads it as: the report names it.
    void fileWhoseNameIsNotUtf8IsNamedAmongTheSkipped() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        // 4 GiB; the cast keeps the shift from being done in a 32-bit int.
        f_->files.freeBytes = quint64(1) << 32;
        const QString folder = f_->home.filePath(QStringLiteral("music"));
        Song(QStringLiteral("music/a.wma"));
        // In UTF-8 the byte E9 opens a three-byte sequence, but a dot follows, so the name is
        // invalid. The dot also ends the hex escape.
        const QByteArray badName = QFile::encodeName(folder) + "/b\xE9.wma";
        {
            // Created through the system call, which takes the raw bytes; a QFile would need the
            // name as a QString first.
            const int fd = ::open(badName.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            const QByteArray bytes = TypicalWmaFile();
            QCOMPARE(::write(fd, bytes.constData(), bytes.size()), bytes.size());
            ::close(fd);
        }

        const ImportReport report =
            ImportDroppedNames(*f_->session, f_->prompt, {folder}, DefaultNames{}, random_);
        QVERIFY(report.ran);
        // Of the folder's two files, a.wma is accepted and the other is skipped with a reason, so
        // one bad name does not fail the whole drop.
        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.skipped, 1);
        QCOMPARE(report.notImported.size(), 1);
        QCOMPARE(report.notImported[0].path, QFile::decodeName(badName));
        QVERIFY(report.notImported[0].reason.contains(QStringLiteral("not valid UTF-8")));
        QCOMPARE(Songs(), 1);
    }
};

QTEST_GUILESS_MAIN(ImportCommandsTest)
#include "import_commands_test.moc"
