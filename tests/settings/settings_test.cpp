/*
 * Checks the settings store against the exact bytes of its file, and the default names built on
 * it. A Settings object reads the file when constructed; GetItem and SetItem make an item active,
 * and SaveStore writes the active items alone under an [All] header. Names match by prefix and
 * without regard to case, and a comma ends a field unless the field is quoted. Several tests
 * therefore depend on which names were asked for, and in what order, before the save.
 */
#include "settings/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_card.h"
#include "settings/default_names.h"

using namespace orvane;
using orvane::test::FileBytes;

namespace {

// Returns void because QVERIFY leaves the function with a plain return. The file is closed on the
// way out, so the bytes are on disk before a Settings object reads them.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QStringLiteral("settings.ini")); }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so none of them starts with
    // the file another one left.
    void init() { QFile::remove(path()); }

    void missingFileIsCreatedAndReadsEmpty() {
        Settings settings(path());
        QVERIFY(QFile::exists(path()));
        QCOMPARE(FileBytes(path()), QByteArray());
        // Asking for an unknown name returns an empty string but also creates the item, which is
        // why the save below writes it with an empty value.
        QCOMPARE(settings.GetItem(QStringLiteral("wsx")), QString());
        QVERIFY(settings.SaveStore().ok());
        QCOMPARE(FileBytes(path()), QByteArray("[All]\r\nwsx = \r\n"));
    }

    // Neither a nor b exists beforehand, so the whole chain of folders has to be made.
    void missingFolderIsCreated() {
        const QString nested = dir_.filePath(QStringLiteral("a/b/settings.ini"));
        Settings settings(nested);
        settings.SetItem(QStringLiteral("k"), QStringLiteral("v"));
        QVERIFY(settings.SaveStore().ok());
        QCOMPARE(FileBytes(nested), QByteArray("[All]\r\nk = v\r\n"));
    }

    // What a file holds, which names are asked for in order, and what they return.
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("name kept as the file has it")
            << QByteArray("WSX=700") << QStringList{"wsx"} << QStringList{"700"};
        // The name asked for only has to begin the stored one: wsx fits wsxOld, which comes first
        // in the file, so the exact match after it is not reached.
        QTest::newRow("first prefix match wins") << QByteArray("[All]\r\nwsxOld = 5\r\nwsx = 7\r\n")
                                                 << QStringList{"wsx"} << QStringList{"5"};
        QTest::newRow("comma ends the value")
            << QByteArray("DefaultArtist = Various, Mixed\r\n") << QStringList{"DefaultArtist"}
            << QStringList{"Various"};
        QTest::newRow("second equals sign ends the value")
            << QByteArray("a = b = c\r\n") << QStringList{"a"} << QStringList{"b"};
        // The quotes enclose the whole field, name included, not just the value.
        QTest::newRow("quoted field keeps its comma")
            << QByteArray("\"x = 1, 2\"\r\n") << QStringList{"x"} << QStringList{"1, 2"};
        // The names are asked for in the opposite order to the file, so the second item must be
        // found on its own.
        QTest::newRow("field after a comma is an item of its own")
            << QByteArray("a = 1, b = 2\n") << QStringList{"b", "a"} << QStringList{"2", "1"};
        QTest::newRow("lines without equals are skipped")
            << QByteArray("[All]\n\njunk\nk = v\n") << QStringList{"k"} << QStringList{"v"};
        // An empty string is a prefix of any name, so the first item fits.
        QTest::newRow("empty name matches the first item")
            << QByteArray("first = 1\r\nsecond = 2\r\n") << QStringList{""} << QStringList{"1"};
        QTest::newRow("utf-8 text")
            << QByteArray("DefaultAlbum = Caf\xc3\xa9 \xe6\x9d\xb1\xe4\xba\xac\r\n")
            << QStringList{"DefaultAlbum"}
            << QStringList{QString::fromUtf8("Caf\u00e9 \u6771\u4eac")};
        // The tabs on both sides of v survive; only the spaces outside them go.
        QTest::newRow("only spaces are trimmed")
            << QByteArray("k = \tv\t \r\n") << QStringList{"k"} << QStringList{"\tv\t"};
    }
    void reading() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        WriteAll(path(), file);
        Settings settings(path());
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(settings.GetItem(names[i]), values[i]);
        }
    }

    void saveWritesOnlyActiveItemsInFirstRequestOrder() {
        // Four things show in the result: unused is dropped because nobody asked for it, wsy comes
        // before WSX as it was requested first, WSX keeps the file's spelling though asked for as
        // wsx, and the new item goes last.
        WriteAll(path(), "[All]\r\nunused = 1\r\nWSX=700\r\nwsy = 480\r\n");
        Settings settings(path());
        settings.GetItem(QStringLiteral("wsy"));
        settings.GetItem(QStringLiteral("wsx"));
        settings.SetItem(QStringLiteral("new"), QStringLiteral("n"));
        QVERIFY(settings.SaveStore().ok());
        QCOMPARE(FileBytes(path()), QByteArray("[All]\r\nwsy = 480\r\nWSX = 700\r\nnew = n\r\n"));
    }

    void sameNameTwiceIsOneItem() {
        WriteAll(path(), "k = v\r\n");
        Settings settings(path());
        settings.GetItem(QStringLiteral("k"));
        settings.GetItem(QStringLiteral("K"));
        settings.SetItem(QStringLiteral("k"), QStringLiteral("w"));
        // k and K lead to the same item, and setting it changes that item instead of adding a
        // second.
        QCOMPARE(settings.SettingsCount(), 1);
        QCOMPARE(settings.GetItem(QStringLiteral("k")), QStringLiteral("w"));
    }

    void peekNeitherCreatesNorMoves() {
        WriteAll(path(), "k = v\r\n");
        Settings settings(path());
        QCOMPARE(settings.PeekItem(QStringLiteral("k")), QStringLiteral("v"));
        QCOMPARE(settings.PeekItem(QStringLiteral("none")), QString());
        // Peeking activates nothing, not even the item it found, so the save below leaves only the
        // header and k is gone from the file.
        QCOMPARE(settings.SettingsCount(), 0);
        QVERIFY(settings.SaveStore().ok());
        QCOMPARE(FileBytes(path()), QByteArray("[All]\r\n"));
    }

    void commaValueDoesNotSurviveARestart() {
        {
            Settings settings(path());
            settings.SetItem(QStringLiteral("DefaultArtist"), QStringLiteral("Various, Mixed"));
            QVERIFY(settings.SaveStore().ok());
        }
        // A second object has to read the file afresh; the first would still hold its value in
        // memory. The saved comma ends the field on reading, so only the part before it comes
        // back.
        Settings settings(path());
        QCOMPARE(settings.GetItem(QStringLiteral("DefaultArtist")), QStringLiteral("Various"));
    }

    void failedSaveReportsAndKeepsTheOldFile() {
        WriteAll(path(), "k = v\r\n");
        Settings settings(path());
        settings.SetItem(QStringLiteral("k"), QStringLiteral("w"));
        QFile::Permissions before = QFile::permissions(dir_.path());
        // Only the folder loses its write permission, not the file, so the failure expected here
        // comes from what the save has to do in the folder.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
        const IoStatus status = settings.SaveStore();
        // Restored before any check can leave the function; otherwise later tests could not write
        // here and the temporary folder could not be cleared.
        QFile::setPermissions(dir_.path(), before);
        if (status.ok()) {
            QSKIP("Running with the rights to write into a read-only folder (root)");
        }
        QVERIFY(status.message().contains(path()));
        QCOMPARE(FileBytes(path()), QByteArray("k = v\r\n"));
    }

    void defaultNames_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("album");
        QTest::addColumn<QString>("genre");
        // The test writes these empty bytes out, so the file does exist but holds no items.
        QTest::newRow("no file") << QByteArray() << "Unknown Artist"
                                 << "Unknown Album"
                                 << "Unknown Genre";
        // The value is empty once its spaces are trimmed, and an empty value counts as not set.
        QTest::newRow("spaces only fall back")
            << QByteArray("DefaultGenre =    \r\n") << "Unknown Artist"
            << "Unknown Album"
            << "Unknown Genre";
        QTest::newRow("quoted field trimmed")
            << QByteArray("\"DefaultAlbum =   Various  \"\r\nDefaultArtist = Me\r\n") << "Me"
            << "Various"
            << "Unknown Genre";
    }
    void defaultNames() {
        QFETCH(QByteArray, file);
        QFETCH(QString, artist);
        QFETCH(QString, album);
        QFETCH(QString, genre);
        WriteAll(path(), file);
        Settings settings(path());
        // Goes through the Settings object, so the rules for commas, quotes and blanks tested
        // above apply to these names too.
        const DefaultNames names = DefaultNames::Read(settings);
        QCOMPARE(names.artist, artist);
        QCOMPARE(names.album, album);
        QCOMPARE(names.genre, genre);
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
