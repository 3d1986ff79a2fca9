#include "library/card_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "card_state.h"
#include "library/card_layout.h"
#include "samples.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

class CardIdentityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A card is known by its file system's UUID when it is a whole file system; otherwise by
    // an id of its own that the first connect leaves on it.
    void identityIsTheUuidOrAnIdKeptOnTheCard_data() {
        QTest::addColumn<QString>("uuid");  // of the file system mounted at the card's root
        QTest::newRow("a file system with a UUID") << "4A5B-6C7D";
        QTest::newRow("no UUID") << "";
    }
    void identityIsTheUuidOrAnIdKeptOnTheCard() {
        QFETCH(QString, uuid);
        SessionFixture f(false);
        if (!uuid.isEmpty()) {
            f.files.volumeUuids.insert(f.card.Root(), uuid);
        }
        QCOMPARE(ReadCardIdentity(f.files, f.card.CardFolder()).has_value(), !uuid.isEmpty());

        f.session->ConnectDatabase(f.card.CardFolder());
        const std::optional<CardIdentity> identity = f.session->Card().Identity();
        QVERIFY(f.session->DisconnectDatabase().firstFailure.isEmpty());

        QVERIFY(identity);
        if (uuid.isEmpty()) {
            QCOMPARE(identity->source, CardIdentity::Source::CardId);
            QVERIFY(QFile::exists(CardIdPath(f.card.CardFolder())));
            QVERIFY2(identity->Key().startsWith(QStringLiteral("id-")),
                     qPrintable(identity->Key()));
        } else {
            QCOMPARE(*identity, (CardIdentity{CardIdentity::Source::FileSystemUuid, uuid}));
            QCOMPARE(identity->Key(), QStringLiteral("uuid-") + uuid);
            QVERIFY(!QFile::exists(CardIdPath(f.card.CardFolder())));
        }
        QCOMPARE(ReadCardIdentity(f.files, f.card.CardFolder()), identity);

        // Mounted at another path and connected from another program folder, it is the same
        // card; another card is another.
        QTemporaryDir other;
        const QString mountedAgain = other.filePath(QStringLiteral("PHONE1"));
        QVERIFY(QFile::link(f.card.Root(), mountedAgain));
        if (!uuid.isEmpty()) {
            f.files.volumeUuids.insert(mountedAgain, uuid);
        }
        LibrarySession elsewhere(
            SessionServices{f.files, f.volumes, f.host, f.clock,
                            AppPaths::InFolder(other.filePath(QStringLiteral("home")))});
        elsewhere.ConnectDatabase(CardFolderOf(mountedAgain));
        QCOMPARE(elsewhere.Card().Identity(), identity);
        QVERIFY(elsewhere.DisconnectDatabase().firstFailure.isEmpty());
        FixtureCard second;
        CardIdentity secondIdentity;
        QVERIFY(EstablishCardIdentity(f.files, second.CardFolder(), secondIdentity).ok());
        QVERIFY(secondIdentity.Key() != identity->Key());
    }

    // An id that is not one Orvane wrote is not taken; the card gets a new one.
    void damagedIdIsReplaced_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not an id") << QByteArray("../../etc/passwd\n");
        QTest::newRow("too long") << QByteArray(200, 'a');
    }
    void damagedIdIsReplaced() {
        QFETCH(QByteArray, content);
        FixtureCard card;
        WriteFile(CardIdPath(card.CardFolder()), content);
        QVERIFY(!ReadCardIdentity(LocalFileSystem(), card.CardFolder()));
        CardIdentity identity;
        QVERIFY(EstablishCardIdentity(LocalFileSystem(), card.CardFolder(), identity).ok());
        QCOMPARE(identity.source, CardIdentity::Source::CardId);
        QCOMPARE(ReadCardIdentity(LocalFileSystem(), card.CardFolder()),
                 std::optional<CardIdentity>(identity));
    }

    void keyHoldsOnlyWhatAFileNameTakes() {
        const CardIdentity odd{CardIdentity::Source::FileSystemUuid, QStringLiteral("a/b c:ü")};
        QCOMPARE(odd.Key(), QStringLiteral("uuid-a_b_c__"));
    }
};

QTEST_GUILESS_MAIN(CardIdentityTest)
#include "card_identity_test.moc"
