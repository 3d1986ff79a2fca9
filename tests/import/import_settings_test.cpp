/*
 * Checks that the import's options survive the trip between the settings file and ImportSettings.
 * The tests write raw bytes under [All], open a Settings on that file, and take the values out
 * with Peek or Read. Some then change a value, call Write and SaveStore, and open the file afresh,
 * so the last check sees what reached the disk. The tests share one temporary folder and one file
 * name, so the file is removed before each run.
 */
#include "import/import_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_card.h"
#include "settings/settings.h"

using namespace orvane;
using orvane::test::FileBytes;

class ImportSettingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    // Each line passed in must carry its own \r\n, since only the section header is added here.
    // The QFile closes when this returns, so the bytes are in the file before a test opens
    // Settings on it. A failed QVERIFY leaves only this helper; the test itself goes on.
    void WriteSettings(const QByteArray& lines) {
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[All]\r\n" + lines);
    }

private Q_SLOTS:
    // Qt Test calls this before each data row too, so no row sees the file an earlier one saved.
    void init() { QFile::remove(Path()); }

    // A value that is missing, empty or no number gives the default 128; a number is held within
    // 64 to 192. Text after the number is ignored, so "160 kbps" is 160.
    void bitRateIsReadWithinItsBounds_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("kbps");
        QTest::newRow("missing") << QByteArray() << 128;
        QTest::newRow("empty") << QByteArray("ConvertBitrate = \r\n") << 128;
        QTest::newRow("no number") << QByteArray("ConvertBitrate = fast\r\n") << 128;
        QTest::newRow("kept") << QByteArray("ConvertBitrate = 96\r\n") << 96;
        QTest::newRow("with a unit") << QByteArray("ConvertBitrate = 160 kbps\r\n") << 160;
        QTest::newRow("too low") << QByteArray("ConvertBitrate = 8\r\n") << 64;
        QTest::newRow("negative") << QByteArray("ConvertBitrate = -5\r\n") << 64;
        QTest::newRow("too high") << QByteArray("ConvertBitrate = 320\r\n") << 192;
        // The exponent counts: were only the leading 1 read, the answer would be 64, not 192.
        QTest::newRow("past 32 bits") << QByteArray("ConvertBitrate = 1e40\r\n") << 192;
    }
    // Peek and Read must agree, and Conversion() must carry the same bounded rate.
    void bitRateIsReadWithinItsBounds() {
        QFETCH(QByteArray, stored);
        QFETCH(int, kbps);
        WriteSettings(stored);
        Settings settings(Path());
        QCOMPARE(ImportSettings::Peek(settings).bitrateKbps, kbps);
        QCOMPARE(ImportSettings::Read(settings).Conversion().bitrateKbps, kbps);
    }

    void conversionIsOnUnlessTurnedOff_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("empty") << QByteArray("ConvertOther = \r\n") << true;
        QTest::newRow("on") << QByteArray("ConvertOther = 1\r\n") << true;
        QTest::newRow("off") << QByteArray("ConvertOther = 0\r\n") << false;
        // A zero under another Convert key must not switch this one off.
        QTest::newRow("not a bit rate's key") << QByteArray("ConvertBitrate = 0\r\n") << true;
    }
    void conversionIsOnUnlessTurnedOff() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, on);
        WriteSettings(stored);
        Settings settings(Path());
        QCOMPARE(ImportSettings::Peek(settings).convertOther, on);
        ImportSettings values = ImportSettings::Read(settings);
        QCOMPARE(values.convertOther, on);
        // The opposite value is saved and read through a new Settings, so a value kept only in
        // memory would not pass.
        values.convertOther = !on;
        values.Write(settings);
        QVERIFY(settings.SaveStore().ok());
        QCOMPARE(ImportSettings::Peek(Settings(Path())).convertOther, !on);
    }

    void keysFollowTheWindowsEight() {
        WriteSettings("FSHelp = 1\r\nSyncFolder = /home/me/Music\r\nDefaultGenre = Jazz\r\n");
        Settings settings(Path());
        // Looking up these two keys puts them first in the saved file. SyncFolder stood second in
        // the original, but Peek does not register it, so it lands where Write puts it, after
        // ConvertBitrate.
        settings.GetItem(QStringLiteral("FSHelp"));
        settings.GetItem(QStringLiteral("DefaultGenre"));
        ImportSettings values = ImportSettings::Peek(settings);
        QCOMPARE(values.syncFolder, QStringLiteral("/home/me/Music"));
        values.bitrateKbps = 64;
        values.Write(settings);
        QVERIFY(settings.SaveStore().ok());
        QCOMPARE(FileBytes(Path()), QByteArray("[All]\r\nFSHelp = 1\r\nDefaultGenre = Jazz\r\n"
                                               "ConvertBitrate = 64\r\n"
                                               "SyncFolder = /home/me/Music\r\n"
                                               "ConvertReplayGain = 1\r\n"
                                               "ConvertOther = 1\r\n"));
    }

    // The count covers keys asked for, not keys in the file: it is 0 after Peek though the file
    // holds one, and 4 after Read though three of those are missing.
    void peekingAddsNoKey() {
        WriteSettings("ConvertBitrate = 96\r\n");
        Settings settings(Path());
        ImportSettings::Peek(settings);
        QCOMPARE(settings.SettingsCount(), 0);
        ImportSettings::Read(settings);
        QCOMPARE(settings.SettingsCount(), 4);
    }

    void replayGainIsOnUnlessTurnedOff_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("empty") << QByteArray("ConvertReplayGain = \r\n") << true;
        QTest::newRow("on") << QByteArray("ConvertReplayGain = 1\r\n") << true;
        QTest::newRow("off") << QByteArray("ConvertReplayGain = 0\r\n") << false;
        QTest::newRow("off, spaced") << QByteArray("ConvertReplayGain =  0 \r\n") << false;
        // Text without a number falls back to on; it does not count as zero.
        QTest::newRow("no number") << QByteArray("ConvertReplayGain = yes\r\n") << true;
    }
    void replayGainIsOnUnlessTurnedOff() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, on);
        WriteSettings(stored);
        Settings settings(Path());
        QCOMPARE(ImportSettings::Peek(settings).Conversion().replayGain, on);
        ImportSettings values = ImportSettings::Read(settings);
        QCOMPARE(values.replayGain, on);

        values.replayGain = !on;
        values.Write(settings);
        QVERIFY(settings.SaveStore().ok());
        QCOMPARE(ImportSettings::Peek(Settings(Path())).replayGain, !on);
    }
};

QTEST_GUILESS_MAIN(ImportSettingsTest)
#include "import_settings_test.moc"
