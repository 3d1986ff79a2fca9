#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "audio_files.h"
#include "convert/wma_conversion.h"
#include "import/import_sources.h"
#include "library/card_layout.h"
#include "library/library_keys.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"
#include "sync/folder_sync.h"

using namespace orvane;
using namespace orvane::test;

// Synchronization through the card's source index: a song is the file it was imported from,
// whatever was renamed since.
class SyncBySourceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    QString folder_;

    QString InFolder(const QString& name) { return folder_ + u'/' + name; }
    void Song(const QString& name, const QString& title, int packets = 8) {
        TypicalWma wma;
        wma.title = title;
        wma.packets = packets;
        WriteFile(InFolder(name), TypicalWmaFile(wma));
    }
    FolderSyncPlan Plan() {
        f_->files.regularFileChecks = 0;
        return PlanFolderSync(f_->Db(), f_->files, f_->host, folder_, f_->session->Card().Sources(),
                              DefaultNames{}, random_, {});
    }
    FolderSyncReport Run(const FolderSyncPlan& plan) {
        return RunFolderSync(*f_->session, f_->prompt, plan, true, DefaultNames{}, random_, {});
    }
    // The session is written back and a new one connects, as the next run of the program.
    void Reconnect() {
        DisconnectCleanly(*f_->session);
        f_->session = f_->NewSession();
        f_->session->ConnectDatabase(f_->card.CardFolder());
    }
    qint32 KeyOf(const QString& title) {
        return f_
            ->Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = '") +
                    title + u'\'')
            .toInt32();
    }
    QString Column(qint32 key, const QString& column) {
        return f_->Db()
            .QueryRow(QStringLiteral("SELECT ") + column +
                          QStringLiteral(" FROM songinfo WHERE DB_Song_ID = ?"),
                      {DbValue(key)})
            .value()
            .toString();
    }
    QString SongFile(qint32 key) {
        return *SongFilePath(f_->card.CardFolder(), Column(key, QStringLiteral("DB_Song_RootPath")),
                             Column(key, QStringLiteral("DB_Song_FileName")));
    }
    void RemoveIndex() { QDir(f_->Paths().SourceIndexFolder()).removeRecursively(); }

private Q_SLOTS:
    // The folder holds One, Two and Three on "Album"; all three are imported from it and the
    // library written back.
    void init() {
        f_ = std::make_unique<SessionFixture>();
        f_->files.freeBytes = quint64(1) << 32;
        random_ = FakeRandom({0.5f});
        folder_ = f_->home.filePath(QStringLiteral("music"));
        Song(QStringLiteral("1.wma"), QStringLiteral("One"));
        Song(QStringLiteral("2.wma"), QStringLiteral("Two"));
        Song(QStringLiteral("sub/3.wma"), QStringLiteral("Three"));
        const ImportReport imported =
            Form_DropFiles(*f_->session, f_->prompt, ImportListFromDrop(f_->files, {folder_}),
                           DefaultNames{}, random_);
        QCOMPARE(imported.accepted, 3);
        Reconnect();
        f_->host = FakeHost();
    }
    void cleanup() { f_.reset(); }

    // Renamed in Orvane, the songs are still the folder's files: nothing to add or remove,
    // and no header is read for files that did not change.
    void editedNamesSurviveASynchronization() {
        f_->Db().QueryRow(QStringLiteral("UPDATE album SET Album_Name = 'Renamed'"));
        f_->Db().QueryRow(QStringLiteral(
            "UPDATE songinfo SET DB_Song_Title = 'Uno' WHERE DB_Song_Title = 'One'"));
        Reconnect();

        const FolderSyncPlan plan = Plan();

        QVERIFY(!plan.indexBuilt);
        QVERIFY(plan.toAdd.isEmpty());
        QVERIFY(plan.changed.isEmpty());
        QVERIFY(plan.notInFolder.isEmpty());
        QCOMPARE(plan.inBoth, 3);
        QCOMPARE(f_->files.regularFileChecks.load(), 0);
        const FolderSyncReport report = Run(plan);
        QVERIFY(!report.imported.ran);
        QCOMPARE(report.removed.songsRemoved, 0);
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(), 3);
        QVERIFY(KeyOf(QStringLiteral("Uno")) != 0);
    }

    // Imported again, the files the index knows unchanged are already in the library, their
    // headers unread.
    void importAgainSkipsTheHeadersOfKnownFiles() {
        Song(QStringLiteral("4.wma"), QStringLiteral("Four"));
        f_->files.regularFileChecks = 0;

        const ImportReport again =
            Form_DropFiles(*f_->session, f_->prompt, ImportListFromDrop(f_->files, {folder_}),
                           DefaultNames{}, random_);

        QCOMPARE(again.alreadyInLibrary, 3);
        QCOMPARE(again.accepted, 1);
        QCOMPARE(f_->files.regularFileChecks.load(), 1);
        QCOMPARE(again.notImported.size(), 3);
        QCOMPARE(again.notImported[0].reason, QStringLiteral("already in the library"));
    }

    // A source whose content changed replaces its song's file; the song keeps its key, its
    // playlists and the names edited in Orvane, and takes the new file's audio values.
    void changedSourceReplacesItsSongInPlace() {
        const qint32 key = KeyOf(QStringLiteral("Two"));
        f_->Db().QueryRow(QStringLiteral("UPDATE songinfo SET DB_Song_Title = 'Deux' WHERE "
                                         "DB_Song_ID = ?"),
                          {DbValue(key)});
        const QString oldFile = SongFile(key);
        const QString oldSize = Column(key, QStringLiteral("DB_Song_ObjectSize"));
        const int playlists =
            f_->Value(QStringLiteral("SELECT count(*) FROM playlist_item")).toInt32();
        Song(QStringLiteral("2.wma"), QStringLiteral("Two, remastered"), 20);

        const FolderSyncPlan plan = Plan();
        QCOMPARE(plan.changed.size(), 1);
        QCOMPARE(plan.changed[0].key, key);
        QCOMPARE(plan.changed[0].song.title, QStringLiteral("Deux"));
        QVERIFY(plan.toAdd.isEmpty());
        QVERIFY(plan.notInFolder.isEmpty());
        QCOMPARE(f_->files.regularFileChecks.load(), 0);
        const FolderSyncReport report = Run(plan);

        QCOMPARE(report.replaced.replaced, 1);
        QVERIFY(report.replaced.notReplaced.isEmpty());
        QCOMPARE(Column(key, QStringLiteral("DB_Song_Title")), QStringLiteral("Deux"));
        QVERIFY(Column(key, QStringLiteral("DB_Song_ObjectSize")) != oldSize);
        QCOMPARE(Column(key, QStringLiteral("DB_Song_ObjectSize")),
                 QString::number(QFileInfo(InFolder(QStringLiteral("2.wma"))).size()));
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM playlist_item")).toInt32(),
                 playlists);
        const QString newFile = SongFile(key);
        QVERIFY(newFile != oldFile);
        Reconnect();
        QVERIFY(!QFile::exists(oldFile));
        QCOMPARE(QFileInfo(newFile).size(), QFileInfo(InFolder(QStringLiteral("2.wma"))).size());
        const FolderSyncPlan again = Plan();
        QVERIFY(again.changed.isEmpty());
        QCOMPARE(again.inBoth, 3);
    }

    // A changed source that the import converts is converted again in place of its song's
    // file, the song keeping its key and its edited title.
    void changedConvertedSourceIsConvertedAgain() {
        const auto flac = [&](double seconds) {
            AudioFileSpec spec;
            spec.encoder = "flac";
            spec.muxer = "flac";
            spec.seconds = seconds;
            spec.tags = {{"title", "Five"}};
            WriteAudioFile(InFolder(QStringLiteral("5.flac")), spec);
        };
        flac(1);
        QCOMPARE(Run(Plan()).imported.SongsAdded(), 1);
        const qint32 key = KeyOf(QStringLiteral("Five"));
        f_->Db().QueryRow(QStringLiteral("UPDATE songinfo SET DB_Song_Title = 'Cinq' WHERE "
                                         "DB_Song_ID = ?"),
                          {DbValue(key)});
        const QString oldFile = SongFile(key);
        flac(3);

        const FolderSyncPlan plan = Plan();
        QCOMPARE(plan.changed.size(), 1);
        QCOMPARE(plan.changed[0].key, key);
        const FolderSyncReport report = Run(plan);

        QCOMPARE(report.replaced.replaced, 1);
        QVERIFY(report.replaced.notReplaced.isEmpty());
        QCOMPARE(Column(key, QStringLiteral("DB_Song_Title")), QStringLiteral("Cinq"));
        QCOMPARE(Column(key, QStringLiteral("DB_Song_Duration")), QStringLiteral("3000"));
        const QString newFile = SongFile(key);
        QVERIFY(newFile != oldFile);
        QVERIFY(newFile.endsWith(QStringLiteral(".wma")));
        QVERIFY(!QFile::exists(ConversionTemporaryPath(newFile)));
        Reconnect();
        QVERIFY(!QFile::exists(oldFile));
        QCOMPARE(Column(key, QStringLiteral("DB_Song_ObjectSize")),
                 QString::number(QFileInfo(newFile).size()));
        QVERIFY(Plan().changed.isEmpty());
    }

    // A card whose songs were put there without the index: the first synchronization matches
    // them by their tags, says so, and builds the index the next one uses.
    void firstSynchronizationBuildsTheIndex() {
        DisconnectCleanly(*f_->session);
        RemoveIndex();
        f_->session = f_->NewSession();
        f_->session->ConnectDatabase(f_->card.CardFolder());

        const FolderSyncPlan plan = Plan();
        QVERIFY(plan.indexBuilt);
        QCOMPARE(plan.inBoth, 3);
        QCOMPARE(plan.learned.size(), 3);
        QCOMPARE(f_->files.regularFileChecks.load(), 3);
        Run(plan);
        Reconnect();

        const FolderSyncPlan next = Plan();
        QVERIFY(!next.indexBuilt);
        QCOMPARE(next.inBoth, 3);
        QCOMPARE(f_->files.regularFileChecks.load(), 0);
    }

    // Cancel while comparing: the plan says it is not whole.
    void cancelStopsTheComparison() {
        f_->host.cancelRequested = true;
        const FolderSyncPlan plan = Plan();
        QVERIFY(plan.cancelled);
        QVERIFY(f_->host.progress.last().cancellable);
    }

    // A kill at any change of a synchronization that adds, replaces and removes: the next
    // connect finds every song of the library in the index, each at the file it came from as
    // the library names it.
    void killLeavesIndexAndLibraryInAgreement() {
        for (int crashAt = 1;; ++crashAt) {
            init();
            Song(QStringLiteral("4.wma"), QStringLiteral("Four"));
            Song(QStringLiteral("2.wma"), QStringLiteral("Two, remastered"), 20);
            QVERIFY(QFile::remove(InFolder(QStringLiteral("1.wma"))));
            f_->files.changes = 0;
            f_->files.crashAtChange = crashAt;
            try {
                Run(Plan());
                // A crash is the point; what it left is judged below.
                static_cast<void>(f_->session->DisconnectDatabase());
            } catch (const SimulatedCrash&) {
            }
            const bool crashed = f_->files.Crashed();
            f_->session.reset();
            f_->files.Restart();
            f_->session = f_->NewSession();
            f_->session->ConnectDatabase(f_->card.CardFolder());

            const SourceIndex& sources = f_->session->Card().Sources();
            QVERIFY2(sources.SongsUnknown() == 0,
                     qPrintable(QStringLiteral("kill at change %1: %2 songs unknown")
                                    .arg(crashAt)
                                    .arg(sources.SongsUnknown())));
            const qint32 two = KeyOf(QStringLiteral("Two"));
            const QString twoFile = SongFile(two);
            QCOMPARE(sources.Find(two)->size, quint64(QFileInfo(twoFile).size()));
            const FolderSyncPlan after = Plan();
            QCOMPARE(after.toAdd.isEmpty(), after.notInFolder.isEmpty());
            if (!crashed) {
                QVERIFY(after.toAdd.isEmpty() && after.changed.isEmpty());
                QVERIFY2(crashAt > 5, qPrintable(QString::number(crashAt)));
                break;
            }
        }
    }
};

QTEST_GUILESS_MAIN(SyncBySourceTest)
#include "sync_by_source_test.moc"
