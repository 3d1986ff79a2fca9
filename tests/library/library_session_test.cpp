#include "library/library_session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fake_clock.h"
#include "fake_host.h"
#include "fake_prompt.h"
#include "faulty_file_system.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "library/connection_commands.h"
#include "library/entities.h"

using namespace orvane;
using namespace orvane::test;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString ArtistNames(const QString& libraryPath) {
    return SqlText(libraryPath,
                   QStringLiteral("SELECT group_concat(Artist_Name, ',') FROM artist"));
}

}  // namespace

class LibrarySessionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FixtureCard> card_;
    std::unique_ptr<FaultyFileSystem> filesOwner_;
    FaultyFileSystem* files_ = nullptr;
    FixedVolumes volumes_;
    FakeHost host_;
    FakeClock clock_;
    FakePrompt prompt_;
    std::unique_ptr<LibrarySession> session_;

    AppPaths Paths() const { return AppPaths::InFolder(home_->path()); }
    std::unique_ptr<LibrarySession> NewSession() {
        return std::make_unique<LibrarySession>(
            LibrarySession::Services{*files_, volumes_, host_, clock_, Paths()});
    }
    QStringList Backups() const {
        return QDir(Paths().BackupsFolder()).entryList(QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        card_ = std::make_unique<FixtureCard>();
        filesOwner_ = std::make_unique<FaultyFileSystem>();
        files_ = filesOwner_.get();
        volumes_.volumes.clear();
        host_ = FakeHost();
        clock_ = FakeClock();
        prompt_ = FakePrompt();
        session_ = NewSession();
    }
    void cleanup() { session_.reset(); }

    void connectWorksOnACopyAndDisconnectWritesItBack() {
        session_->ConnectDatabase(card_->cardFolder());
        QVERIFY(session_->IsConnected());
        QCOMPARE(session_->ConnectedCardFolder(), card_->cardFolder());
        QCOMPARE(session_->Db().OpenedFile(), Paths().WorkingCopy());

        CreateArtist(session_->Db(), QStringLiteral("Nova"));
        QCOMPARE(ArtistNames(card_->libraryPath()), QString());  // the card is not edited

        session_->DisconnectDatabase();
        QVERIFY(!session_->IsConnected());
        QCOMPARE(ArtistNames(card_->libraryPath()), QStringLiteral("Nova"));
        QVERIFY(!QFile::exists(Paths().WorkingCopy()));
        QVERIFY(!QFile::exists(card_->libraryPath() + QStringLiteral(".new")));
        QCOMPARE(host_.notificationTexts(), QStringList{"Closing database connection..."});
        QCOMPARE(host_.notifications.front().second, 20);
        QVERIFY(host_.progressCaptions().isEmpty());  // the copies show no caption
        QVERIFY(host_.eventPasses > 0);
        QCOMPARE(
            SqlText(card_->libraryPath(), QStringLiteral("SELECT DB_Device_Model FROM dbinfo")),
            QStringLiteral("SH-01B"));
    }

    void failedWriteBackKeepsTheCardsLibraryAndTheOpenOne_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("copy to the card fails") << "copy";
        QTest::newRow("rename over the library fails") << "rename";
    }
    void failedWriteBackKeepsTheCardsLibraryAndTheOpenOne() {
        QFETCH(QString, fault);
        session_->ConnectDatabase(card_->cardFolder());
        CreateArtist(session_->Db(), QStringLiteral("Nova"));
        const QByteArray before = Bytes(card_->libraryPath());
        if (fault == QStringLiteral("copy")) {
            files_->failCopyTo = {QStringLiteral("WM_SYSTEM")};
            files_->failAfterBytes = 100;
        } else {
            files_->failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};
        }

        try {
            session_->DisconnectDatabase();
            QFAIL("the failed write-back was not reported");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("keeps its previous library")),
                     qPrintable(error.message()));
        }
        QCOMPARE(Bytes(card_->libraryPath()), before);
        QVERIFY(!QFile::exists(card_->libraryPath() + QStringLiteral(".new")));
        QVERIFY(session_->IsConnected());
        QCOMPARE(FindOrCreateArtist(session_->Db(), QStringLiteral("Nova")), 1);

        files_->failCopyTo.clear();
        files_->failRename.clear();
        session_->DisconnectDatabase();
        QCOMPARE(ArtistNames(card_->libraryPath()), QStringLiteral("Nova"));
    }

    void failedCopyFromTheCardLeavesNothingOpen() {
        files_->failCopyFrom = {QStringLiteral("WM_SYSTEM/ldb.db")};
        files_->failAfterBytes = 512;
        QVERIFY_THROWS_EXCEPTION(SessionError, session_->ConnectDatabase(card_->cardFolder()));
        QVERIFY(!session_->IsConnected());
        QVERIFY(!QFile::exists(Paths().WorkingCopy()));

        files_->failCopyFrom.clear();
        session_->ConnectDatabase(card_->cardFolder());  // the lock was given back
        QVERIFY(session_->IsConnected());
    }

    void cardWithoutLibraryOrWithAForeignFileIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "No such file";
        QTest::newRow("not a database") << QByteArray(2048, 'x') << "cannot be used";
    }
    void cardWithoutLibraryOrWithAForeignFileIsRefused() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFile::remove(card_->libraryPath());
        if (!content.isEmpty()) {
            QFile file(card_->libraryPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        try {
            session_->ConnectDatabase(card_->cardFolder());
            QFAIL("connected to no library");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
        QVERIFY(!session_->IsConnected());
        QVERIFY(!QFile::exists(Paths().WorkingCopy()));
    }

    void databaseWithoutThePhonesTablesIsRefused() {
        RunSql(card_->libraryPath(), QStringLiteral("DROP TABLE playlist_item"));
        try {
            session_->ConnectDatabase(card_->cardFolder());
            QFAIL("connected to a foreign database");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("playlist_item")),
                     qPrintable(error.message()));
        }
        QVERIFY(!session_->IsConnected());
    }

    void connectWhileConnectedWritesTheOpenLibraryBackFirst() {
        FixtureCard other;
        session_->ConnectDatabase(card_->cardFolder());
        CreateArtist(session_->Db(), QStringLiteral("First"));
        session_->ConnectDatabase(other.cardFolder());
        QCOMPARE(ArtistNames(card_->libraryPath()), QStringLiteral("First"));
        QCOMPARE(session_->ConnectedCardFolder(), other.cardFolder());
        CreateArtist(session_->Db(), QStringLiteral("Second"));
        session_->DisconnectDatabase();
        QCOMPARE(ArtistNames(other.libraryPath()), QStringLiteral("Second"));
        QCOMPARE(ArtistNames(card_->libraryPath()), QStringLiteral("First"));
    }

    void connectWhoseWriteBackFailsKeepsTheOpenLibrary() {
        FixtureCard other;
        session_->ConnectDatabase(card_->cardFolder());
        files_->failRename = {QStringLiteral("ldb.db")};
        QVERIFY_THROWS_EXCEPTION(SessionError, session_->ConnectDatabase(other.cardFolder()));
        QVERIFY(session_->IsConnected());
        QCOMPARE(session_->ConnectedCardFolder(), card_->cardFolder());
    }

    void secondProgramIsRefusedWhileTheLibraryIsLocked() {
        session_->ConnectDatabase(card_->cardFolder());
        CreateArtist(session_->Db(), QStringLiteral("Mine"));
        auto second = NewSession();
        try {
            second->ConnectDatabase(card_->cardFolder());
            QFAIL("a second program took the working copy");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("in use by another Orvane")),
                     qPrintable(error.message()));
        }
        QVERIFY(!second->IsConnected());
        QCOMPARE(FindOrCreateArtist(session_->Db(), QStringLiteral("Mine")), 1);

        session_->DisconnectDatabase();
        second->ConnectDatabase(card_->cardFolder());
        QVERIFY(second->IsConnected());
    }

    void lockOfAnEndedProcessIsTakenOver() {
        QDir().mkpath(Paths().DataFolder());
        QFile lock(Paths().LockFile());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("2147483000\norvane\n\n");  // no process has this id
        lock.close();
        session_->ConnectDatabase(card_->cardFolder());
        QVERIFY(session_->IsConnected());
    }

    void backupsKeepTheLastTen() {
        for (int i = 0; i < 12; ++i) {
            session_->ConnectDatabase(card_->cardFolder());
            clock_.Advance(60 * 1000);
        }
        const QStringList backups = Backups();
        QCOMPARE(backups.size(), 10);
        QCOMPARE(backups.front(), QStringLiteral("ldb-2012-02-26_09-07-03.db"));
        QCOMPARE(backups.back(), QStringLiteral("ldb-2012-02-26_09-16-03.db"));
        QCOMPARE(Bytes(Paths().BackupsFolder() + QStringLiteral("/") + backups.back()),
                 Bytes(card_->libraryPath()));
    }

    void workingCopyLeftByAnEarlierRunIsKept() {
        session_->ConnectDatabase(card_->cardFolder());
        CreateArtist(session_->Db(), QStringLiteral("Unsaved"));
        session_.reset();  // the program ended without writing back
        QVERIFY(QFile::exists(Paths().WorkingCopy()));

        session_ = NewSession();
        session_->ConnectDatabase(card_->cardFolder());
        const QString kept =
            Paths().BackupsFolder() + QStringLiteral("/ldb-2012-02-26_09-05-03-unsaved.db");
        QCOMPARE(ArtistNames(kept), QStringLiteral("Unsaved"));
        QVERIFY(host_.notificationTexts().join(u'|').contains(kept));
        QCOMPARE(ArtistNames(Paths().WorkingCopy()), QString());
    }

    void connectCommandSearchesOnlyWithoutAKnownCard() {
        QVERIFY(!RunConnectCommand(*session_, prompt_));
        QCOMPARE(host_.notificationTexts(),
                 QStringList{"Removable media rescanned for phone sd card"});
        QCOMPARE(host_.notifications.front().second, 20);
        QCOMPARE(prompt_.shown.size(), 1);
        QCOMPARE(prompt_.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(prompt_.shown[0].text,
                 QStringLiteral("Database not found automatically, use offline connection."));

        volumes_.volumes = {Volume{card_->root(), true}};
        QVERIFY(RunConnectCommand(*session_, prompt_));
        QCOMPARE(session_->CardFolder(), card_->cardFolder());
        QCOMPARE(host_.notificationTexts().mid(1),
                 (QStringList{"Removable media rescanned for phone sd card",
                              "Phone microSD card autodetected",
                              "Press Connect button under File menu to start"}));

        // A known card is used without a new search, even when it is gone from the volumes.
        QVERIFY(RunDisconnectCommand(*session_, prompt_));
        volumes_.volumes.clear();
        host_.notifications.clear();
        QVERIFY(RunConnectCommand(*session_, prompt_));
        QCOMPARE(host_.notificationTexts(), QStringList{});
    }

    void manualConnectTakesTheFolderAboveWmSystem_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("WM_SYSTEM") << "WM_SYSTEM" << true;
        QTest::newRow("lower case") << "wm_system" << false;
        QTest::newRow("other") << "backup" << false;
    }
    void manualConnectTakesTheFolderAboveWmSystem() {
        QFETCH(QString, folder);
        QFETCH(bool, accepted);
        const QString backup = home_->filePath(QStringLiteral("backup/"));
        CreateLibraryFile(backup + folder + QStringLiteral("/ldb.db"));
        session_->SetCardFolder(card_->cardFolder());

        QCOMPARE(RunManualConnectCommand(*session_, prompt_,
                                         backup + folder + QStringLiteral("/ldb.db")),
                 accepted);
        QCOMPARE(session_->IsConnected(), accepted);
        if (accepted) {
            QCOMPARE(session_->CardFolder(), backup);
            QVERIFY(prompt_.shown.isEmpty());
        } else {
            QCOMPARE(session_->CardFolder(), card_->cardFolder());
            QCOMPARE(prompt_.shown.size(), 1);
            QCOMPARE(prompt_.shown[0].title, QStringLiteral("Docomo Orvane"));
            QCOMPARE(
                prompt_.shown[0].text,
                QStringLiteral("Invalid folder structure, put db file into WM_SYSTEM directory."));
        }
    }

    void manualConnectWhileConnectedWritesBackToTheFirstCard() {
        const QString backup = home_->filePath(QStringLiteral("backup/"));
        CreateLibraryFile(backup + QStringLiteral("WM_SYSTEM/ldb.db"));
        session_->ConnectDatabase(card_->cardFolder());
        CreateArtist(session_->Db(), QStringLiteral("Card"));
        QVERIFY(RunManualConnectCommand(*session_, prompt_,
                                        backup + QStringLiteral("WM_SYSTEM/some.db")));
        QCOMPARE(ArtistNames(card_->libraryPath()), QStringLiteral("Card"));
        QCOMPARE(ArtistNames(backup + QStringLiteral("WM_SYSTEM/ldb.db")), QString());
    }

    void cancelledDialogAndDisconnectWithoutLibraryDoNothing() {
        QVERIFY(!RunManualConnectCommand(*session_, prompt_, QString()));
        QVERIFY(!RunDisconnectCommand(*session_, prompt_));
        QVERIFY(prompt_.shown.isEmpty());
        QVERIFY(host_.notifications.isEmpty());
    }

    void failedDisconnectIsShownAndKeepsTheLibraryOpen() {
        session_->ConnectDatabase(card_->cardFolder());
        files_->failRename = {QStringLiteral("ldb.db")};
        QVERIFY(!RunDisconnectCommand(*session_, prompt_));
        QVERIFY(session_->IsConnected());
        QCOMPARE(prompt_.shown.size(), 1);
        QCOMPARE(prompt_.shown[0].icon, Prompt::Icon::Warning);
        QVERIFY(prompt_.shown[0].text.contains(QStringLiteral("Could not write the library back")));
    }

    void commandsAreHeldOffWhileACopyLetsEventsRun() {
        session_->ConnectDatabase(card_->cardFolder());
        bool heldOff = false;
        host_.onEvents = [&] {
            if (!heldOff) {
                heldOff = true;
                QVERIFY(!RunDisconnectCommand(*session_, prompt_));
                QVERIFY(!RunConnectCommand(*session_, prompt_));
            }
        };
        session_->DisconnectDatabase();
        QVERIFY(heldOff);
        QVERIFY(host_.notificationTexts().contains(
            QStringLiteral("Please wait until the current operation has finished")));
        QVERIFY(!session_->IsConnected());
        QVERIFY(!session_->IsBusy());
    }
};

QTEST_GUILESS_MAIN(LibrarySessionTest)
#include "library_session_test.moc"
