/*
 * Tests the two entry points in front of an import, one for files chosen in a dialog and one for
 * dropped names, and the check made before the dialog opens. Each test starts with a new card, an
 * empty prompt and a session not yet connected to a library, so a test that needs one calls
 * ConnectDatabase first. The outcome is read from the report's ran flag, from the prompts shown
 * and, for a real import, from the number of songs stored.
 */
#include "import/import_commands.h"

#include <QTemporaryDir>
#include <QTest>

#include "asf_writer.h"
#include "fake_clock.h"
#include "fake_host.h"
#include "fake_prompt.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "library/library_session.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

class ImportCommandsTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test are still there in the next.
    // No test may write gone.wma, which has to stay missing.
    QTemporaryDir dir_;
    std::unique_ptr<FixtureCard> card_;
    FixedVolumes volumes_;
    FakeHost host_;
    FakeClock clock_;
    FakeRandom random_;
    FakePrompt prompt_;
    std::unique_ptr<LibrarySession> session_;

    QString Song(const QString& name) {
        const QString path = dir_.filePath(name);
        WriteFile(path, TypicalWmaFile());
        return path;
    }
    qint32 Songs() {
        // count(*) gives one row even for an empty table, so the value can be read before anything
        // was imported.
        return session_->Db()
            .QueryRow(QStringLiteral("SELECT count(*) FROM songinfo"))
            .value()
            .toInt32();
    }

private Q_SLOTS:
    void init() {
        card_ = std::make_unique<FixtureCard>();
        prompt_ = FakePrompt();
        session_ = std::make_unique<LibrarySession>(LibrarySession::Services{
            LocalFileSystem(), volumes_, host_, clock_, AppPaths::InFolder(dir_.filePath("home"))});
    }
    // Ends the session before the next init replaces the card it was connected to.
    void cleanup() { session_.reset(); }

    void dialogNeedsAnOpenLibrary() {
        QVERIFY(!MayChooseFilesToImport(*session_, prompt_));
        QCOMPARE(prompt_.shown.size(), 1);
        QCOMPARE(prompt_.shown[0].title, QStringLiteral("Docomo Orvane"));
        QCOMPARE(prompt_.shown[0].text, QStringLiteral("You must connect to database first."));
        session_->ConnectDatabase(card_->cardFolder());
        QVERIFY(MayChooseFilesToImport(*session_, prompt_));
    }

    void chosenFilesAreImported() {
        session_->ConnectDatabase(card_->cardFolder());
        QVERIFY(!ImportChosenFiles(*session_, prompt_, {}, DefaultNames{}, random_).ran);
        QVERIFY(prompt_.shown.isEmpty());

        // The empty choice above stayed silent, so this is the first prompt: a choice without one
        // usable file is answered with a message.
        QVERIFY(!ImportChosenFiles(*session_, prompt_, {dir_.filePath(QStringLiteral("gone.wma"))},
                                   DefaultNames{}, random_)
                     .ran);
        QCOMPARE(prompt_.shown.size(), 1);
        QCOMPARE(prompt_.shown[0].text, QStringLiteral("No suitable files found."));
        QCOMPARE(prompt_.shown[0].title, QStringLiteral("Docomo Orvane"));

        // One good file is enough for a run. The missing one beside it does not stop it, and one
        // song is stored.
        const ImportReport report = ImportChosenFiles(
            *session_, prompt_,
            {Song(QStringLiteral("a.wma")), dir_.filePath(QStringLiteral("gone.wma"))},
            DefaultNames{}, random_);
        QVERIFY(report.ran);
        QCOMPARE(Songs(), 1);
    }

    void dropWithoutWmaFilesDoesNothing() {
        const QString other = dir_.filePath(QStringLiteral("notes.txt"));
        WriteFile(other, "x");
        // No library is connected here, yet nothing is shown: the text file is turned away before
        // the run could complain of the missing library, as it does for b.wma below.
        QVERIFY(!ImportDroppedNames(*session_, prompt_, {other}, DefaultNames{}, random_).ran);
        QVERIFY(prompt_.shown.isEmpty());

        // A drop goes on to the run even without a library; the run says why it cannot.
        QVERIFY(!ImportDroppedNames(*session_, prompt_, {Song(QStringLiteral("b.wma"))},
                                    DefaultNames{}, random_)
                     .ran);
        QCOMPARE(prompt_.shown.size(), 1);
        QCOMPARE(prompt_.shown[0].text,
                 QStringLiteral("Unable to add tracks - connect to database first."));
    }
};

QTEST_GUILESS_MAIN(ImportCommandsTest)
#include "import_commands_test.moc"
