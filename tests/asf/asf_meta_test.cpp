/*
 * Tests how ASFMeta turns an ASF header into an ordered list of properties, and how it reports
 * input it cannot read. Sample builders assemble files in memory; Read writes one to a temporary
 * directory and passes its path on, while ReadBuffer hands over the bytes. Both go through
 * ReadWith, which gathers state, properties and parse error into one Outcome. Three results are
 * told apart: fstate 0 without an error for input that is no complete ASF file, fstate 0 with an
 * error for a header rejected before the walk, and fstate 1 once the walk has begun, whether or
 * not it then fails.
 */
#include "asf/asf_meta.h"

#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "asf/asf_parse_error.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// What one read gave: fstate, the properties as "name=value", and the parse error's reason
// ("" when none was raised).
struct Outcome {
    // -1 is neither of the two states the tests expect. ReadWith overwrites it after the read.
    int fstate = -1;
    QStringList properties;
    QString error;
};

// The list keeps the order and any repeated names, so comparing it checks both along with the
// values.
QStringList Listed(const AsfProperties& properties) {
    QStringList listed;
    for (const AsfProperty& property : properties) {
        listed << property.name + u'=' + property.value;
    }
    return listed;
}

// Runs one read on the caller's object and records what it left behind. Only AsfParseError is
// caught; another exception type would escape and fail the test.
template <typename ReadCall>
Outcome ReadWith(ASFMeta& meta, ReadCall read) {
    Outcome outcome;
    try {
        read();
    } catch (const AsfParseError& error) {
        outcome.error = error.reason();
    }
    // Taken after the catch, so a read that threw still shows its state and the properties it
    // stored before the error.
    outcome.fstate = meta.fstate;
    outcome.properties = Listed(meta.Properties());
    return outcome;
}

Outcome ReadBuffer(const QByteArray& bytes) {
    ASFMeta meta;
    return ReadWith(meta, [&] { meta.ASFFromBytes(bytes); });
}

// A file with these header objects and the given first data packet.
QByteArray FileWith(const QList<QByteArray>& objects,
                    const QByteArray& firstPacket = DataPacket()) {
    // Objects are added in list order, and that order decides the order of the properties. A plain
    // byte string may stand in for an object, which is how the tests place stray bytes at the end
    // of a header.
    AsfFileBuilder builder;
    for (const QByteArray& object : objects) {
        builder.Add(object);
    }
    return builder.SetPackets({firstPacket}).Build();
}

// Sets the three fields that CalcDuration is computed from, besides the first packet's overhead.
// The others keep the defaults of AsfFileProperties.
AsfFileProperties Properties(quint32 maximumPacketSize, quint64 packets, quint32 maximumBitrate) {
    AsfFileProperties p;
    p.maximumDataPacketSize = maximumPacketSize;
    p.dataPacketsCount = packets;
    p.maximumBitrate = maximumBitrate;
    return p;
}

// The properties a File Properties Object with these three fields stores before CalcDuration.
QStringList FilePropertiesBeforeDuration(quint32 maximumPacketSize, quint64 packets,
                                         quint32 maximumBitrate) {
    // The two quint32 values go through qint32 because the reader stores them as signed:
    // 0x80000000 is expected as -2147483648. The packet count is 64 bits wide and stays unsigned;
    // the double holds the counts used here exactly, such as 4294967296.
    return {QStringLiteral("FileSize=0"),
            QStringLiteral("Created=0"),
            QStringLiteral("DataPacketsCount=") + QString::number(double(packets), 'f', 0),
            QStringLiteral("PlayDuration=0"),
            QStringLiteral("SendDuration=0"),
            QStringLiteral("Preroll=0"),
            QStringLiteral("Flags=2"),
            QStringLiteral("MinimumDataPacketSize=3200"),
            QStringLiteral("MaximumDataPacketSize=") + QString::number(qint32(maximumPacketSize)),
            QStringLiteral("MaximumBitrate=") + QString::number(qint32(maximumBitrate))};
}

// The count is written as given and not derived from the encoded descriptors, so a test can claim
// more, fewer or a negative number of them. It is signed, as -1 is one of the cases.
QByteArray Descriptors(qint16 count, const QByteArray& encoded) {
    return AsfObject(AsfGuidRow::ExtendedContentDescriptionObject,
                     AsfBytes().I16(count).Raw(encoded));
}

// A descriptor written field by field, lengths as given.
QByteArray RawDescriptor(quint16 nameLength, const QByteArray& name, quint16 type,
                         quint16 valueLength, const QByteArray& value) {
    return AsfBytes().U16(nameLength).Raw(name).U16(type).U16(valueLength).Raw(value);
}

// Writes the text with its 16-bit terminator, so "T" takes 4 bytes. Lengths given next to such a
// string have to count the terminator.
QByteArray Utf16z(const QString& text) {
    return AsfBytes().Utf16z(text);
}

QByteArray ContentDescription(const QList<quint16>& lengths, const QByteArray& strings) {
    AsfBytes body;
    for (quint16 length : lengths) {
        body.U16(length);
    }
    return AsfObject(AsfGuidRow::ContentDescriptionObject, body.Raw(strings));
}

// Linux lists the open descriptors of the running process in this directory. The number means
// little by itself; a test compares it before and after a series of reads.
int OpenDescriptors() {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size();
}

}  // namespace

// QTest runs each private slot as a test and, where a slot with the same name and the suffix _data
// exists, once for each row that slot adds. The helpers above the slots section are not run as
// tests. All tests share one temporary directory, which QTemporaryDir removes when the object is
// destroyed.
class AsfMetaTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Numbers the files of the whole run, so that each Write gets a new path and a test can keep
    // several files side by side.
    int written_ = 0;

    // The counter goes up before use, so the first file is file1.wma. The returned path stays
    // valid as long as dir_ lives.
    QString Write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("file%1.wma").arg(++written_));
        WriteFile(path, bytes);
        return path;
    }

    // Reads through the file path, the way the program does.
    Outcome Read(const QByteArray& bytes) {
        // A new ASFMeta for each read keeps the rows of a data-driven test independent. Reuse of
        // one object has its own test, eachReadDescribesItsFileAlone.
        const QString path = Write(bytes);
        ASFMeta meta;
        return ReadWith(meta, [&] { meta.ASF(path); });
    }

private Q_SLOTS:
    void typicalFileGivesEveryPropertyInHeaderOrder() {
        const QByteArray file = TypicalWmaFile();
        const Outcome read = Read(file);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.fstate, 1);
        // These 27 entries are also the count that later tests rely on, so a change to the sample
        // file has to be carried over there. Names are compared as stored, including the spelling
        // "BlockAlingment".
        const QStringList expected = {
            QStringLiteral("FileSize=") + QString::number(file.size()),
            QStringLiteral("Created=127580000000000000"),
            QStringLiteral("DataPacketsCount=8"),
            QStringLiteral("PlayDuration=45905000"),
            QStringLiteral("SendDuration=15905000"),
            QStringLiteral("Preroll=3000"),
            QStringLiteral("Flags=2"),
            QStringLiteral("MinimumDataPacketSize=3200"),
            QStringLiteral("MaximumDataPacketSize=3200"),
            QStringLiteral("MaximumBitrate=128000"),
            // (3200 - 19) x 8 bytes at 128,000 bit/s, in 100-ns ticks.
            QStringLiteral("CalcDuration=15905000"),
            QStringLiteral("StreamType_1=Audio"),
            QStringLiteral("FormatTag_1=353"),
            QStringLiteral("Channels_1=2"),
            QStringLiteral("SamplesPerSecond_1=44100"),
            QStringLiteral("AverageNumberOfBytesPerSecond_1=16000"),
            QStringLiteral("BlockAlingment_1=5945"),
            QStringLiteral("BitsPerSample_1=16"),
            QStringLiteral("SongTitle=Song"),
            QStringLiteral("Author=Artist"),
            QStringLiteral("IsVBR=0"),
            QStringLiteral("WM/AlbumTitle=Album"),
            QStringLiteral("WM/Genre=Pop"),
            QStringLiteral("WM/Year=2005"),
            QStringLiteral("WM/TrackNumber=1"),
            QStringLiteral("WMFSDKVersion=9.00.00.2980"),
            QStringLiteral("Bitrate_1=128000"),
        };
        QCOMPARE(read.properties, expected);
    }

    // States no results of its own: the two entry points only have to agree. The rows cover a full
    // read, both kinds of quiet rejection, and a parse error, where the properties stored before
    // the error must match as well.
    void bufferEntryReadsLikeTheFileEntry_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("typical") << TypicalWmaFile();
        QTest::newRow("not ASF") << QByteArray("RIFF....WAVEfmt ");
        QTest::newRow("too short") << TypicalWmaFile().left(2000);
        // The audio stream is stored first, then the 10 stray bytes are too few for the 24 bytes
        // of an object's GUID and size.
        QTest::newRow("parse error") << FileWith({AudioStreamObject(1), QByteArray(10, 'x')});
    }
    void bufferEntryReadsLikeTheFileEntry() {
        QFETCH(QByteArray, bytes);
        const Outcome fromFile = Read(bytes);
        const Outcome fromBuffer = ReadBuffer(bytes);
        QCOMPARE(fromBuffer.fstate, fromFile.fstate);
        QCOMPARE(fromBuffer.properties, fromFile.properties);
        QCOMPARE(fromBuffer.error, fromFile.error);
    }

    // Each value is picked to show how a 32-bit or 64-bit field becomes text. Flags and the
    // minimum packet size are signed 32-bit numbers, so all bits set gives -1. The 64-bit fields
    // are unsigned. SendDuration is cut to 15 significant digits, which turns 18446744073709551615
    // into 18446744073709600000. Created and Preroll hold the same number, yet Created is written
    // out in full and Preroll in exponent form, so the two must not share one formatting routine.
    void filePropertiesTextForms() {
        AsfFileProperties p = Properties(3200, 10, 128000);
        p.fileSize = 0x9502F900;              // top bit of the low half set
        p.created = 128000000000000000;       // 1.28E+17
        p.playDuration = 0x100000000;         // high half only
        p.sendDuration = 0xFFFFFFFFFFFFFFFF;  // beyond 15 significant digits
        p.preroll = 128000000000000000;
        p.flags = 0xFFFFFFFF;
        p.minimumDataPacketSize = 0x80000000;
        const Outcome read = Read(FileWith({FilePropertiesObject(p)}));
        QCOMPARE(read.error, QString());
        // CalcDuration follows from 10 packets of 3200 - 19 = 3181 payload bytes: 31810 x 8 =
        // 254480 bits at 128000 bit/s take 1.988125 s, or 19881250 ticks.
        const QStringList expected = {
            QStringLiteral("FileSize=2500000000"),
            QStringLiteral("Created=128000000000000000"),
            QStringLiteral("DataPacketsCount=10"),
            QStringLiteral("PlayDuration=4294967296"),
            QStringLiteral("SendDuration=18446744073709600000"),
            QStringLiteral("Preroll=1.28E+17"),
            QStringLiteral("Flags=-1"),
            QStringLiteral("MinimumDataPacketSize=-2147483648"),
            QStringLiteral("MaximumDataPacketSize=3200"),
            QStringLiteral("MaximumBitrate=128000"),
            QStringLiteral("CalcDuration=19881250"),
        };
        QCOMPARE(read.properties, expected);
    }

    // The rows follow (packet size - overhead) x packets x 8 / bitrate, in ticks of 100 ns, with
    // up to four decimals. The overhead is 19 bytes plus the padding of the first packet.
    void calcDuration_data() {
        QTest::addColumn<quint32>("maximumPacketSize");
        QTest::addColumn<quint8>("padding");  // of the first packet, which adds to its overhead
        QTest::addColumn<quint64>("packets");
        QTest::addColumn<quint32>("maximumBitrate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typical") << 3200u << quint8(0) << quint64(8) << 128000u << "15905000";
        // Padding raises the overhead to 26: 3174 x 8 packets x 8 bits = 203136 bits, which take
        // 1.587 s at 128000 bit/s.
        QTest::newRow("padding is overhead")
            << 3200u << quint8(7) << quint64(8) << 128000u << "15870000";
        // One packet with 1000 payload bytes gives 8000 bits; at 3 bit/s that is 2666.666... s, so
        // the fourth decimal of the ticks is rounded up to 7.
        QTest::newRow("four decimals")
            << 1019u << quint8(0) << quint64(1) << 3u << "26666666666.6667";
        // One payload byte at 7 bit/s gives 11428571.42857... ticks, rounded to four decimals.
        QTest::newRow("rounded") << 20u << quint8(0) << quint64(1) << 7u << "11428571.4286";
        // The bitrate is read as signed, so the duration turns negative and is stored without an
        // error.
        QTest::newRow("negative bitrate")
            << 3200u << quint8(0) << quint64(8) << quint32(-128000) << "-15905000";
        // 10 - 19 leaves -9 payload bytes. At 80,000,000 bit/s one byte takes exactly one tick, so
        // the payload shows up unchanged as the duration. The row with the largest packet count
        // uses the same rate.
        QTest::newRow("packet smaller than its overhead")
            << 10u << quint8(0) << quint64(1) << 80000000u << "-9";
        QTest::newRow("no packets") << 3200u << quint8(0) << quint64(0) << 128000u << "0";
        QTest::newRow("largest packet count")
            << 20u << quint8(0) << quint64(2147483647) << 80000000u << "2147483647";
        // The payload is (2147483647 - 19) x 429496 = 922,335,628,291,488 bytes. A signed 64-bit
        // number with four decimals ends at 922,337,203,685,477.5807, so one more packet would no
        // longer fit; calcDurationErrors tests that next step.
        QTest::newRow("largest payload")
            << 0x7FFFFFFFu << quint8(0) << quint64(429496) << 0x7FFFFFFFu << "34359679696000.5184";
    }
    void calcDuration() {
        QFETCH(quint32, maximumPacketSize);
        QFETCH(quint8, padding);
        QFETCH(quint64, packets);
        QFETCH(quint32, maximumBitrate);
        QFETCH(QString, expected);
        // The padding goes into the first data packet and the other inputs into the header, so the
        // result depends on both parts of the file.
        const Outcome read = Read(
            FileWith({FilePropertiesObject(Properties(maximumPacketSize, packets, maximumBitrate))},
                     DataPacket(0x08, 0x5D, padding)));
        QCOMPARE(read.error, QString());
        // The File Properties Object is the only one in the header and CalcDuration is the last
        // value it stores.
        QCOMPARE(read.properties.last(), QStringLiteral("CalcDuration=") + expected);
    }

    void calcDurationErrors_data() {
        QTest::addColumn<quint32>("maximumPacketSize");
        QTest::addColumn<quint64>("packets");
        QTest::addColumn<quint32>("maximumBitrate");
        // The bitrate is the divisor, so 0 has to end in a parse error.
        QTest::newRow("bitrate 0") << 3200u << quint64(8) << 0u;
        // One above 2147483647, the largest count that calcDuration accepts.
        QTest::newRow("packet count beyond 32 bits") << 3200u << quint64(2147483648) << 128000u;
        // The low 32 bits are 0. A reader that dropped the high half would see no packets and
        // store a duration of 0 instead of raising the error.
        QTest::newRow("packet count in the high half") << 3200u << (quint64(1) << 32) << 128000u;
        // Read as signed, the size is -2147483648, the lowest 32-bit value, so taking off the
        // overhead leaves the range.
        QTest::newRow("packet size less overhead overflows")
            << 0x80000000u << quint64(1) << 128000u;
        QTest::newRow("payload beyond the fixed-point range")
            << 0x7FFFFFFFu << quint64(429497) << 128000u;
        // Here the payload, 858,993,451,200,000 bytes, still fits the range. At 1 bit/s it is the
        // multiplication into ticks that goes beyond it.
        QTest::newRow("duration beyond the fixed-point range")
            << 0x7FFFFFFFu << quint64(400000) << 1u;
    }
    void calcDurationErrors() {
        QFETCH(quint32, maximumPacketSize);
        QFETCH(quint64, packets);
        QFETCH(quint32, maximumBitrate);
        // The audio stream behind the File Properties Object is a probe: if the walk went on after
        // the error, its StreamType_1 would appear in the properties.
        const Outcome read = Read(
            FileWith({FilePropertiesObject(Properties(maximumPacketSize, packets, maximumBitrate)),
                      AudioStreamObject(1)}));
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(read.fstate, 1);
        // Everything up to the computed value stays; the walk stops there.
        QCOMPARE(read.properties,
                 FilePropertiesBeforeDuration(maximumPacketSize, packets, maximumBitrate));
    }

    // Property names carry the stream number, which keeps the two streams apart in the flat list.
    // The second format changes three fields; the rest show the defaults of AsfWaveFormat for both
    // streams.
    void twoAudioStreams() {
        AsfWaveFormat professional;
        professional.formatTag = 354;
        professional.channels = 6;
        professional.samplesPerSecond = 48000;
        const QByteArray file =
            FileWith({AudioStreamObject(1), AudioStreamObject(2, professional)});
        const QString path = Write(file);
        ASFMeta meta;
        meta.ASF(path);
        QCOMPARE(Listed(meta.Properties()),
                 QStringList({"StreamType_1=Audio", "FormatTag_1=353", "Channels_1=2",
                              "SamplesPerSecond_1=44100", "AverageNumberOfBytesPerSecond_1=16000",
                              "BlockAlingment_1=5945", "BitsPerSample_1=16", "StreamType_2=Audio",
                              "FormatTag_2=354", "Channels_2=6", "SamplesPerSecond_2=48000",
                              "AverageNumberOfBytesPerSecond_2=16000", "BlockAlingment_2=5945",
                              "BitsPerSample_2=16"}));
        QStringList prms;
        // The return value counts matching properties, while the list receives two entries for
        // each, the name and then the value.
        QCOMPARE(meta.RetvParamsByName(QStringLiteral("StreamType"), prms), 2);
        QCOMPARE(prms, QStringList({"StreamType_1", "Audio", "StreamType_2", "Audio"}));
    }

    // The row is passed as an int and used as an index into AsfGuids(), so the order of the
    // AsfGuidRow enumerators has to match the order of the table.
    void streamTypes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("video") << int(AsfGuidRow::VideoMedia) << "Video";
        QTest::newRow("command") << int(AsfGuidRow::CommandMedia) << "Unsupp";
        QTest::newRow("JFIF") << int(AsfGuidRow::JfifMedia) << "Unsupp";
        QTest::newRow("binary") << int(AsfGuidRow::BinaryMedia) << "Unsupp";
        // An object GUID in the stream-type field is no stream type either.
        QTest::newRow("header object") << int(AsfGuidRow::HeaderObject) << "Unsupp";
    }
    void streamTypes() {
        QFETCH(int, row);
        QFETCH(QString, expected);
        // No format properties, even though WAVEFORMATEX-like bytes follow.
        const QByteArray typeSpecific = AsfBytes().U16(353).U16(2).U32(44100).U32(16000).U32(0);
        const Outcome read =
            Read(FileWith({StreamPropertiesObject(AsfGuids()[row], 1, typeSpecific)}));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.properties, QStringList({QStringLiteral("StreamType_1=") + expected}));
    }

    // The number is flags & 0x7F: 0x8003 gives 3, and 0x80 gives 0, which is accepted and used in
    // the name like any other number.
    void streamNumberIsTheLowSevenBitsOfTheFlags_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        QTest::newRow("encrypted stream 3") << 0x8003 << "StreamType_3=Video";
        QTest::newRow("127") << 0x7F << "StreamType_127=Video";
        QTest::newRow("bit 7 only") << 0x80 << "StreamType_0=Video";
    }
    void streamNumberIsTheLowSevenBitsOfTheFlags() {
        QFETCH(int, flags);
        QFETCH(QString, expected);
        const Outcome read =
            Read(FileWith({StreamPropertiesObject(AsfGuid(AsfGuidRow::VideoMedia), flags)}));
        QCOMPARE(read.properties, QStringList({expected}));
    }

    // Each field is read as signed in its own width: 0x8000 becomes -32768 in 16 bits and
    // 0x80000000 becomes -2147483648 in 32. 0x7FFF is the largest 16-bit value that stays
    // positive.
    void waveFormatFieldsAreSigned() {
        AsfWaveFormat format;
        format.formatTag = 0xFFFF;
        format.channels = 0x8000;
        format.samplesPerSecond = 0xFFFFFFFF;
        format.averageBytesPerSecond = 0x80000000;
        format.blockAlignment = 0x7FFF;
        format.bitsPerSample = 0xFFFE;
        const Outcome read = Read(FileWith({AudioStreamObject(1, format)}));
        QCOMPARE(read.properties, QStringList({"StreamType_1=Audio", "FormatTag_1=-1",
                                               "Channels_1=-32768", "SamplesPerSecond_1=-1",
                                               "AverageNumberOfBytesPerSecond_1=-2147483648",
                                               "BlockAlingment_1=32767", "BitsPerSample_1=-2"}));
    }

    // The rows pin one rule: a string of length n holds n / 2 whole 16-bit units, and the last of
    // them is dropped as the terminator without being looked at. Length 4 thus gives one character
    // and length 2 an empty text. Length 0 differs from both, as it stores no property at all.
    void contentDescription_data() {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all five")
            << ContentDescriptionObject({u"T"_qs, u"A"_qs, u"C"_qs, u"D"_qs, u"R"_qs})
            << QStringList({"SongTitle=T", "Author=A", "Copyright=C", "Description=D", "Rating=R"});
        QTest::newRow("length 0 stores nothing")
            << ContentDescriptionObject({.author = u"Artist"_qs}) << QStringList({"Author=Artist"});
        QTest::newRow("length 2 stores an empty title")
            << ContentDescriptionObject({.title = u""_qs, .author = u"Artist"_qs})
            << QStringList({"SongTitle=", "Author=Artist"});
        // The first character lies outside the 16-bit range and takes two UTF-16 units, which have
        // to come through as a pair.
        QTest::newRow("beyond the basic plane")
            << ContentDescriptionObject(
                   {.title = QString::fromUtf8("\xF0\x9D\x84\x9E \xE6\x97\xA5")})
            << QStringList({QString::fromUtf8("SongTitle=\xF0\x9D\x84\x9E \xE6\x97\xA5")});
        // The odd last byte is left out, and the next string starts after it.
        QTest::newRow("odd length")
            << ContentDescription({5, 4, 0, 0, 0},
                                  AsfBytes().Utf16(u"AB"_qs).U8('x').Utf16z(u"C"_qs))
            << QStringList({"SongTitle=A", "Author=C"});
        // One byte holds no whole unit, so the title is empty, yet the property is stored because
        // the length is not 0. The author is read from the byte after it.
        QTest::newRow("length 1") << ContentDescription({1, 4, 0, 0, 0},
                                                        AsfBytes().U8('x').Utf16z(u"C"_qs))
                                  << QStringList({"SongTitle=", "Author=C"});
        // The length decides, not a terminator.
        QTest::newRow("no terminator")
            << ContentDescription({4, 0, 0, 0, 0}, AsfBytes().Utf16(u"AB"_qs))
            << QStringList({"SongTitle=A"});
        // Length 8 covers four units. The last is dropped, and the NUL between A and B remains as
        // part of the text.
        QTest::newRow("embedded NUL kept")
            << ContentDescription({8, 0, 0, 0, 0}, AsfBytes().Utf16(u"A"_qs).U16(0).Utf16z(u"B"_qs))
            << QStringList({QStringLiteral("SongTitle=A") + QChar(u'\0') + u'B'});
        // The lengths are unsigned: one of 32 KiB or more is read whole.
        QTest::newRow("description of 40,000 bytes")
            << ContentDescription({4, 0, 0, 40000, 4}, Utf16z(u"T"_qs) + QByteArray(39998, 'd') +
                                                           AsfBytes().U16(0) + Utf16z(u"R"_qs))
            << QStringList({"SongTitle=T",
                            QStringLiteral("Description=") + QString(19999, QChar(0x6464)),
                            "Rating=R"});
        // Three lengths of 0 take no bytes, so the rating has to be read straight after the title.
        QTest::newRow("empty strings after the title")
            << ContentDescription({4, 0, 0, 0, 4}, AsfBytes().Utf16z(u"T"_qs).Utf16z(u"R"_qs))
            << QStringList({"SongTitle=T", "Rating=R"});
    }
    void contentDescription() {
        QFETCH(QByteArray, object);
        QFETCH(QStringList, expected);
        const Outcome read = Read(FileWith({object}));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.properties, expected);
    }

    // A descriptor consists of name length, name, type, value length and value. The type decides
    // how the value becomes text. Many rows place a second descriptor behind the one under test,
    // which comes out right only if the reader moved on by the exact stored length.
    void extendedContentDescription_data() {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QStringList>("expected");
        // Byte values are decoded as UTF-16 like text. Dword and Word are signed, so 0xFFFFFFFF
        // gives -1 and 0x8000 gives -32768. Qword is unsigned and uses the same exponent form as
        // Preroll.
        QTest::newRow("typed values")
            << ExtendedContentDescriptionObject(
                   {AsfDescriptor::Text(u"WM/AlbumTitle"_qs, u"Album"_qs),
                    AsfDescriptor::Bytes(u"WM/Blob"_qs, Utf16z(u"xy"_qs)),
                    AsfDescriptor::Bool(u"IsVBR"_qs, true),
                    AsfDescriptor::Dword(u"WM/TrackNumber"_qs, 0xFFFFFFFF),
                    AsfDescriptor::Qword(u"WM/Big"_qs, 128000000000000000),
                    AsfDescriptor::Qword(u"WM/Duration"_qs, 0x9502F900),
                    AsfDescriptor::Word(u"WM/Word"_qs, 0x8000)})
            << QStringList({"WM/AlbumTitle=Album", "WM/Blob=xy", "IsVBR=1", "WM/TrackNumber=-1",
                            "WM/Big=1.28E+17", "WM/Duration=2500000000", "WM/Word=-32768"});
        // A value length of 0 drops the descriptor, as with the strings of the content
        // description. With a terminator the length is 2, and the next row expects the name with
        // an empty value.
        QTest::newRow("empty text stores nothing, the next follows")
            << ExtendedContentDescriptionObject({AsfDescriptor{u"WM/Genre"_qs, 0, {}},
                                                 AsfDescriptor::Text(u"WM/Year"_qs, u"2005"_qs)})
            << QStringList({"WM/Year=2005"});
        QTest::newRow("empty text with terminator is stored")
            << ExtendedContentDescriptionObject({AsfDescriptor::Text(u"WM/Genre"_qs, u""_qs)})
            << QStringList({"WM/Genre="});
        // Cover art often takes 32 KiB or more: the length is unsigned, the value read whole.
        QTest::newRow("value of 40,000 bytes")
            << Descriptors(2,
                           RawDescriptor(8, Utf16z(u"Pic"_qs), 1, 40000, QByteArray(40000, 'p')) +
                               AsfDescriptor::Text(u"WM/Year"_qs, u"2005"_qs).Encoded())
            << QStringList(
                   {QStringLiteral("Pic=") + QString(19999, QChar(0x7070)), "WM/Year=2005"});
        // Type 6 is outside the types handled here. Nothing is stored, but its 16 bytes have to be
        // skipped for WM/Word to be found.
        QTest::newRow("unknown type skips its value")
            << ExtendedContentDescriptionObject(
                   {AsfDescriptor{u"WM/GUID"_qs, 6, QByteArray(16, 'g')},
                    AsfDescriptor::Word(u"WM/Word"_qs, 7)})
            << QStringList({"WM/Word=7"});
        QTest::newRow("type read as unsigned")
            << ExtendedContentDescriptionObject({AsfDescriptor{u"X"_qs, 0xFFFF, QByteArray(4, 'x')},
                                                 AsfDescriptor::Word(u"WM/Word"_qs, 7)})
            << QStringList({"WM/Word=7"});
        // Only an empty value drops a descriptor; an empty name is kept.
        QTest::newRow("name length 0 gives an empty name")
            << Descriptors(1, RawDescriptor(0, {}, 0, 4, Utf16z(u"v"_qs))) << QStringList({"=v"});
        QTest::newRow("odd name length")
            << Descriptors(
                   1, RawDescriptor(5, AsfBytes().Utf16(u"AB"_qs).U8('z'), 5, 2, AsfBytes().U16(1)))
            << QStringList({"AB=1"});
        // The texts fit length / 2 - 1 characters, with halves going to the even neighbour: 5
        // gives 1.5 and so 2, 7 gives 2.5 and so 2, 1 gives -0.5 and so 0. The odd name length of
        // 5 in the row before comes out as "AB" by the same rule. The content description differs:
        // there length 5 keeps one character.
        QTest::newRow("odd value lengths round to even")
            << Descriptors(
                   3,
                   RawDescriptor(4, Utf16z(u"a"_qs), 0, 5, AsfBytes().Utf16(u"xy"_qs).U8(0)) +
                       RawDescriptor(4, Utf16z(u"b"_qs), 0, 7, AsfBytes().Utf16(u"xyz"_qs).U8(0)) +
                       RawDescriptor(4, Utf16z(u"c"_qs), 0, 1, AsfBytes().U8(0)))
            << QStringList({"a=xy", "b=xy", "c="});
        // A negative count means no descriptors and is no error. Read as unsigned it would be
        // 65535, and the reader would run past the single descriptor present.
        QTest::newRow("negative count")
            << Descriptors(-1, AsfDescriptor::Word(u"W"_qs, 1).Encoded()) << QStringList();
        // The count decides where reading stops; the descriptor behind it is ignored without an
        // error.
        QTest::newRow("count below the descriptors present")
            << Descriptors(1, AsfDescriptor::Word(u"W"_qs, 1).Encoded() +
                                  AsfDescriptor::Word(u"V"_qs, 2).Encoded())
            << QStringList({"W=1"});
        // The properties form a list and not a map, so a later value does not replace an earlier
        // one of the same name.
        QTest::newRow("same name twice kept twice")
            << ExtendedContentDescriptionObject({AsfDescriptor::Text(u"WM/Genre"_qs, u"Pop"_qs),
                                                 AsfDescriptor::Text(u"WM/Genre"_qs, u"Rock"_qs)})
            << QStringList({"WM/Genre=Pop", "WM/Genre=Rock"});
    }
    void extendedContentDescription() {
        QFETCH(QByteArray, object);
        QFETCH(QStringList, expected);
        const Outcome read = Read(FileWith({object}));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.properties, expected);
    }

    void streamBitrates_data() {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QStringList>("expected");
        // The stream number comes from the low seven bits here too, so 0x8002 means stream 2. The
        // bitrate is signed.
        QTest::newRow("two streams")
            << StreamBitratePropertiesObject({{1, 128000}, {0x8002, 0xFFFFFFFF}})
            << QStringList({"Bitrate_1=128000", "Bitrate_2=-1"});
        QTest::newRow("none") << StreamBitratePropertiesObject({}) << QStringList();
        // One complete record follows the count of -1 and must stay unread.
        QTest::newRow("negative count") << AsfObject(AsfGuidRow::StreamBitratePropertiesObject,
                                                     AsfBytes().I16(-1).U16(1).U32(5))
                                        << QStringList();
    }
    void streamBitrates() {
        QFETCH(QByteArray, object);
        QFETCH(QStringList, expected);
        const Outcome read = Read(FileWith({object}));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.properties, expected);
    }

    // The walk ends without an error when no bytes are left, or just one. A longer remainder that
    // is too short for an object is an error, as the 23-byte case in
    // headerThatCannotBeWalkedIsAParseError shows.
    void walkEndsAtTheEndOfTheHeaderData_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("header size 30, no objects") << FileWith({}) << QStringList();
        QTest::newRow("header size 31, one lone byte")
            << FileWith({QByteArray(1, 'x')}) << QStringList();
        QTest::newRow("lone byte after an object")
            << FileWith({StreamBitratePropertiesObject({{1, 5}}), QByteArray(1, 'x')})
            << QStringList({"Bitrate_1=5"});
        // The GUID of the Data Object gets no special treatment inside the header. All three
        // objects are passed over by their size, and the bitrate behind them shows that the
        // position is still right.
        QTest::newRow("unknown and empty objects skipped")
            << FileWith({AsfObject(AsfGuidRow::PaddingObject, {}),
                         AsfObject(*GuidFromText(u"01234567-89AB-CDEF-0123-456789ABCDEF"),
                                   QByteArray(40, 'q')),
                         AsfObject(AsfGuidRow::DataObject, QByteArray(26, 'd')),
                         StreamBitratePropertiesObject({{1, 5}})})
            << QStringList({"Bitrate_1=5"});
        // Only the low half of the header's 64-bit size counts.
        QTest::newRow("high half of the header size ignored")
            << AsfFileBuilder()
                   .Add(StreamBitratePropertiesObject({{1, 5}}))
                   .DeclareHeaderSize(0x0000000100000000 + 30 + 32)
                   .Build()
            << QStringList({"Bitrate_1=5"});
    }
    void walkEndsAtTheEndOfTheHeaderData() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        const Outcome read = Read(file);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.fstate, 1);
        QCOMPARE(read.properties, expected);
    }

    void headerObjectCountIsNotUsed() {
        QByteArray file = FileWith(
            {StreamBitratePropertiesObject({{1, 5}}), StreamBitratePropertiesObject({{2, 6}})});
        // The count follows the 16-byte GUID and the 8-byte size, so offset 24 is its lowest byte.
        file[24] = 1;  // claims one object
        QCOMPARE(Read(file).properties, QStringList({"Bitrate_1=5", "Bitrate_2=6"}));
    }

    // In each row the walk has begun before the fault is met, so the properties read up to that
    // point must survive the error. The built file goes on with packet data after the header, so
    // the limit being tested is the end of the header or of the object's body, not the end of the
    // file.
    void headerThatCannotBeWalkedIsAParseError_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("storedBefore");
        const QByteArray bitrate = StreamBitratePropertiesObject({{1, 5}});
        const QStringList first = {"Bitrate_1=5"};
        // One byte less than the 24 that an object's GUID and size take.
        QTest::newRow("object cut off by the header's end")
            << FileWith({bitrate, QByteArray(23, 'x')}) << first;
        // Without the check a size of 0 would never move the walk forward, and it would loop on
        // the same object.
        QTest::newRow("object size 0")
            << FileWith({bitrate, AsfObject(AsfGuidRow::PaddingObject, {}, 0)}) << first;
        // A size includes the object's own 24 bytes, so 23 is the largest value that is too small.
        QTest::newRow("object size 23")
            << FileWith({bitrate, AsfObject(AsfGuidRow::PaddingObject, QByteArray(8, 'p'), 23)})
            << first;
        // As a signed 32-bit number the size is -16, which would move the walk backwards.
        QTest::newRow("object size negative")
            << FileWith({bitrate, AsfObject(AsfGuidRow::PaddingObject, {}, 0xFFFFFFF0)}) << first;
        // Only the low half of a size counts, and here it is 0, so the object is rejected like the
        // one of size 0.
        QTest::newRow("object size only in the high half")
            << FileWith({bitrate, AsfObject(AsfGuidRow::PaddingObject, {}, 0x100000000)}) << first;
        // The object claims 100 bytes, while 24 + 10 = 34 are left in the header.
        QTest::newRow("object runs past the header")
            << FileWith({bitrate, AsfObject(AsfGuidRow::PaddingObject, QByteArray(10, 'p'), 100)})
            << first;
        // 72 bytes end right after the minimum packet size. The maximum packet size is the first
        // field that cannot be read, so eight properties are stored.
        QTest::newRow("file properties too short")
            << FileWith(
                   {bitrate, AsfObject(AsfGuidRow::FilePropertiesObject, QByteArray(72, '\0'))})
            << first + QStringList({"FileSize=0", "Created=0", "DataPacketsCount=0",
                                    "PlayDuration=0", "SendDuration=0", "Preroll=0", "Flags=0",
                                    "MinimumDataPacketSize=0"});
        QTest::newRow("known object with an empty body")
            << FileWith({bitrate, AsfObject(AsfGuidRow::ContentDescriptionObject, {})}) << first;
        // The body holds 48 bytes, the type GUID and 32 more, and the flags would come next. The
        // stream number is part of each property name, so not even StreamType can be stored.
        QTest::newRow("stream properties before the flags")
            << FileWith(
                   {bitrate,
                    AsfObject(AsfGuidRow::StreamPropertiesObject,
                              AsfBytes().GuidOf(AsfGuidRow::AudioMedia).Raw(QByteArray(32, '\0')))})
            << first;
        // Twelve of the sixteen format bytes are present. The fields are stored one at a time, so
        // those before the gap remain.
        QTest::newRow("audio stream without a whole WAVEFORMATEX")
            << FileWith({StreamPropertiesObject(AsfGuid(AsfGuidRow::AudioMedia), 1,
                                                AsfBytes().U16(353).U16(2).U32(44100).U32(16000))})
            << QStringList({"StreamType_1=Audio", "FormatTag_1=353", "Channels_1=2",
                            "SamplesPerSecond_1=44100", "AverageNumberOfBytesPerSecond_1=16000"});
        // The author claims 10 bytes and the body has 4 left. The title was stored before the
        // author was tried.
        QTest::newRow("content string past the body")
            << FileWith({ContentDescription({4, 10, 0, 0, 0}, Utf16z(u"T"_qs) + Utf16z(u"A"_qs))})
            << QStringList({"SongTitle=T"});
        QTest::newRow("content lengths cut off")
            << FileWith({AsfObject(AsfGuidRow::ContentDescriptionObject, AsfBytes().U16(0).U16(0))})
            << QStringList();
        // The value claims 40 bytes where 4 remain. The descriptor before it is kept.
        QTest::newRow("descriptor value past the body")
            << FileWith(
                   {Descriptors(2, AsfDescriptor::Word(u"W"_qs, 1).Encoded() +
                                       RawDescriptor(4, Utf16z(u"T"_qs), 0, 40, Utf16z(u"x"_qs)))})
            << QStringList({"W=1"});
        QTest::newRow("descriptor name past the body")
            << FileWith({Descriptors(1, RawDescriptor(40, Utf16z(u"N"_qs), 0, 0, {}))})
            << QStringList();
        // A Dword needs four bytes and only two are there, so no partial number is stored.
        QTest::newRow("descriptor number cut off")
            << FileWith(
                   {Descriptors(1, RawDescriptor(4, Utf16z(u"D"_qs), 3, 4, AsfBytes().U16(1)))})
            << QStringList();
        QTest::newRow("more descriptors counted than present")
            << FileWith({Descriptors(2, AsfDescriptor::Word(u"W"_qs, 1).Encoded())})
            << QStringList({"W=1"});
        // Taken as signed, 0xFFFC would be -4 and the reader would step back into bytes it has
        // already read. As an unsigned length it runs past the body, which is the error expected
        // here. The row on the name length checks the same for names.
        QTest::newRow("unknown descriptor type with a length of 64 KiB")
            << FileWith({Descriptors(2, AsfDescriptor::Word(u"W"_qs, 1).Encoded() +
                                            RawDescriptor(4, Utf16z(u"G"_qs), 6, 0xFFFC, {}))})
            << QStringList({"W=1"});
        QTest::newRow("descriptor name length of 64 KiB")
            << FileWith({Descriptors(1, RawDescriptor(0xFFFC, {}, 5, 2, AsfBytes().U16(9)))})
            << QStringList();
        // Skipping a value needs the same bounds check as reading one: 16 bytes are claimed and 4
        // are present.
        QTest::newRow("unknown descriptor value past the body")
            << FileWith(
                   {Descriptors(1, RawDescriptor(4, Utf16z(u"G"_qs), 6, 16, QByteArray(4, 'g')))})
            << QStringList();
        // The second record breaks off after its flags, so only the bitrate of stream 1 is stored.
        QTest::newRow("more bitrate records counted than present")
            << FileWith({AsfObject(AsfGuidRow::StreamBitratePropertiesObject,
                                   AsfBytes().U16(2).U16(1).U32(5).U16(2))})
            << first;
    }
    void headerThatCannotBeWalkedIsAParseError() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, storedBefore);
        const Outcome read = Read(file);
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(read.fstate, 1);
        QCOMPARE(read.properties, storedBefore);
    }

    // The header size and the first packet are checked before the walk begins, so fstate
    // stays 0.
    void headerUnfitToWalkIsAParseErrorBeforeTheWalk_data() {
        QTest::addColumn<QByteArray>("file");
        // The smallest header takes 30 bytes, so 29 is the first size that cannot be right.
        QTest::newRow("header size 29") << AsfFileBuilder().DeclareHeaderSize(29).Build();
        QTest::newRow("header size 0") << AsfFileBuilder().DeclareHeaderSize(0).Build();
        // Read as a signed 32-bit number the size is -1.
        QTest::newRow("header size negative")
            << AsfFileBuilder().DeclareHeaderSize(0xFFFFFFFF).Build();
        // The overhead is worked out before the walk and for any file: this one has no File
        // Properties Object that would use it, and still the padding of 0xFFFFFFFF is an error.
        QTest::newRow("packet padding overflows") << FileWith(
            {StreamBitratePropertiesObject({{1, 5}})}, DataPacket(0x18, 0x00, 0xFFFFFFFF));
    }
    void headerUnfitToWalkIsAParseErrorBeforeTheWalk() {
        QFETCH(QByteArray, file);
        const Outcome read = Read(file);
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(read.fstate, 0);
        QCOMPARE(read.properties, QStringList());
    }

    // Input of this kind is an ordinary result and not an error: no exception, state 0 and no
    // properties. A caller that scans mixed files can tell it from a damaged header by the error
    // alone, as both may leave fstate at 0.
    void notAnAsfFileGivesStateZero_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray typical = TypicalWmaFile();
        const QByteArray header = AsfFileBuilder().Header();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("15 bytes of the GUID") << header.left(15);
        QTest::newRow("GUID alone") << header.left(16);
        QTest::newRow("GUID and part of the size") << header.left(19);
        // Changes only the first byte of a copy, so the rest of the file is a valid sample and the
        // GUID alone decides.
        QTest::newRow("another GUID first") << QByteArray(typical).replace(0, 1, "\x31");
        // The length of 16 is given because the literal contains NULs and would otherwise end at
        // the first. With the 600 zeros the file has 616 bytes, more than the 30 + 551 a smallest
        // ASF file needs, so it is not rejected for its size.
        QTest::newRow("RIFF") << QByteArray("RIFF\x24\x08\0\0WAVEfmt ", 16) + QByteArray(600, '\0');
        QTest::newRow("header cut short") << typical.left(100);
        QTest::newRow("one byte short of the first packet")
            << typical.left(AsfFileBuilder().Header().size());
        // The size is positive and passes the check on the header size. The file is far shorter
        // than it claims, which counts as an incomplete file and not as a parse error.
        QTest::newRow("header size claims 2 GiB")
            << AsfFileBuilder().DeclareHeaderSize(0x7FFFFFFF).Build();
        QTest::newRow("header size claims 1 MiB")
            << AsfFileBuilder().DeclareHeaderSize(0x100000).Build();
    }
    void notAnAsfFileGivesStateZero() {
        QFETCH(QByteArray, file);
        const Outcome read = Read(file);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.fstate, 0);
        QCOMPARE(read.properties, QStringList());
    }

    // Besides the header, 551 bytes have to be present. With 550 the read gives state 0, and with
    // one more it succeeds, although the file is cut off right there.
    void fileMustHoldTheHeaderTheDataPreambleAndFirstPacketBytes() {
        const QByteArray file = FileWith({StreamBitratePropertiesObject({{1, 5}})});
        const qsizetype headerSize =
            AsfFileBuilder().Add(StreamBitratePropertiesObject({{1, 5}})).Header().size();
        QCOMPARE(Read(file.left(headerSize + 550)).fstate, 0);
        const Outcome justEnough = Read(file.left(headerSize + 551));
        QCOMPARE(justEnough.fstate, 1);
        QCOMPARE(justEnough.properties, QStringList({"Bitrate_1=5"}));
    }

    void pathsThatAreNoRegularFileGiveStateZero() {
        // Opening a pipe that has no writer normally blocks, so a reader that did not rule it out
        // would hang this test instead of failing it.
        const QString fifo = dir_.filePath(QStringLiteral("pipe.wma"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString folder = dir_.filePath(QStringLiteral("folder.wma"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString& path : {fifo, folder, dir_.filePath(QStringLiteral("missing.wma"))}) {
            ASFMeta meta;
            // A value no read produces, so the 0 expected below can only come from ASF() resetting
            // the state.
            meta.fstate = 7;
            meta.ASF(path);
            QCOMPARE(meta.fstate, quint8(0));
            QVERIFY(meta.Properties().isEmpty());
        }
    }

    // The name mixes characters of two and three UTF-8 bytes, so the path has to reach the file
    // system in the right encoding.
    void pathWithNonAsciiNameIsRead() {
        const QString path =
            dir_.filePath(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC \xC3\xA9.wma"));
        WriteFile(path, TypicalWmaFile());
        ASFMeta meta;
        meta.ASF(path);
        QCOMPARE(meta.fstate, quint8(1));
    }

    // The four files cover a complete read, a quiet rejection, an error during the walk and an
    // error before it.
    void fileIsClosedOnEveryWayOut() {
        const QString good = Write(TypicalWmaFile());
        const QString notAsf = Write(QByteArray(2000, 'x'));
        const QString bad = Write(FileWith({QByteArray(10, 'x')}));
        const QString badSize = Write(AsfFileBuilder().DeclareHeaderSize(5).Build());
        // Counted after the files are written and before the first read, so that only the reads
        // can change the number. Several rounds let a descriptor left open on any path add up.
        const int before = OpenDescriptors();
        ASFMeta meta;
        for (int round = 0; round < 3; ++round) {
            meta.ASF(good);
            meta.ASF(notAsf);
            QVERIFY_THROWS_EXCEPTION(AsfParseError, meta.ASF(bad));
            QVERIFY_THROWS_EXCEPTION(AsfParseError, meta.ASF(badSize));
        }
        QCOMPARE(OpenDescriptors(), before);
    }

    // One object reads files of each kind in turn, and the order matters: every read follows one
    // that left something different behind. The rejected file must clear the 27 properties, the
    // damaged one must show only its own bitrate, and the last must have 27 again and not 28.
    void eachReadDescribesItsFileAlone() {
        const QString good = Write(TypicalWmaFile());
        const QString other =
            Write(TypicalWmaFile({.title = u"Other"_qs, .author = u"Someone"_qs}));
        const QString notAsf = Write(QByteArray(2000, 'x'));
        const QString bad =
            Write(FileWith({StreamBitratePropertiesObject({{1, 5}}), QByteArray(10, 'x')}));
        ASFMeta meta;
        QStringList prms;
        meta.ASF(good);
        QCOMPARE(meta.Properties().size(), 27);
        meta.ASF(notAsf);
        QCOMPARE(meta.fstate, quint8(0));
        QVERIFY(meta.Properties().isEmpty());
        QVERIFY_THROWS_EXCEPTION(AsfParseError, meta.ASF(bad));
        QCOMPARE(meta.fstate, quint8(1));
        QCOMPARE(Listed(meta.Properties()), QStringList({"Bitrate_1=5"}));
        meta.ASF(other);
        QCOMPARE(meta.fstate, quint8(1));
        // Exactly one match shows that the title of the first file is gone.
        QCOMPARE(meta.RetvParamsByName(u"SongTitle"_qs, prms), 1);
        QCOMPARE(prms.at(1), u"Other"_qs);
        QCOMPARE(meta.Properties().size(), 27);
    }

    void retvParamsByNameMatchesSubstringsInHeaderOrder_data() {
        QTest::addColumn<bool>("descriptorsFirst");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("content description first")
            << false << QStringList({"Author", "Someone", "WM/AuthorURL", "http://a.example"});
        QTest::newRow("descriptors first")
            << true << QStringList({"WM/AuthorURL", "http://a.example", "Author", "Someone"});
    }
    // "Author" is also part of "WM/AuthorURL", so both match. An exact name gets no preference:
    // the pairs come in the order the objects have in the file, which the two rows swap.
    void retvParamsByNameMatchesSubstringsInHeaderOrder() {
        QFETCH(bool, descriptorsFirst);
        QFETCH(QStringList, expected);
        const QByteArray description =
            ContentDescriptionObject({.title = u"Song"_qs, .author = u"Someone"_qs});
        const QByteArray descriptors = ExtendedContentDescriptionObject(
            {AsfDescriptor::Text(u"WM/AuthorURL"_qs, u"http://a.example"_qs)});
        const QString path = Write(descriptorsFirst ? FileWith({descriptors, description})
                                                    : FileWith({description, descriptors}));
        ASFMeta meta;
        meta.ASF(path);
        // Six old entries, more than the four expected, so a list that was overwritten in place or
        // appended to would not compare equal.
        QStringList prms = {u"left"_qs, u"over"_qs, u"from"_qs, u"before"_qs, u"x"_qs, u"y"_qs};
        QCOMPARE(meta.RetvParamsByName(u"Author"_qs, prms), 2);
        QCOMPARE(prms, expected);
    }

    void retvParamsByName_data() {
        QTest::addColumn<QString>("ptemplate");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("whole name") << "FormatTag" << 1 << "FormatTag_1";
        QTest::newRow("letter case ignored") << "formattag_1" << 1 << "FormatTag_1";
        QTest::newRow("upper case") << "WM/GENRE" << 1 << "WM/Genre";
        QTest::newRow("inside a name") << "Title" << 2 << "SongTitle";
        // Found in MaximumBitrate, BitsPerSample_1 and Bitrate_1, in header order.
        QTest::newRow("several") << "Bit" << 3 << "MaximumBitrate";
        // An empty text is contained in every name, so all 27 properties of the sample match.
        QTest::newRow("empty matches all") << "" << 27 << "FileSize";
        QTest::newRow("no match") << "Composer" << 0 << "";
        QTest::newRow("longer than any name") << "WM/AlbumTitleAndMore" << 0 << "";
    }
    void retvParamsByName() {
        QFETCH(QString, ptemplate);
        QFETCH(int, count);
        QFETCH(QString, firstName);
        ASFMeta meta;
        meta.ASF(Write(TypicalWmaFile()));
        QStringList prms = {u"stale"_qs};
        QCOMPARE(meta.RetvParamsByName(ptemplate, prms), count);
        // Without a match the list still has two entries, both empty. Reading the first pair is
        // therefore possible even when the count is 0, as the next check does.
        QCOMPARE(prms.size(), count == 0 ? 2 : 2 * count);
        QCOMPARE(prms.at(0), firstName);
        if (count == 0) {
            QCOMPARE(prms, QStringList({QString(), QString()}));
        }
    }

    // Holds for an object that has read nothing as well, where even the empty template finds no
    // property. The four old entries shrink to two.
    void retvParamsByNameOnAnEmptyListGivesTwoEmptyTexts() {
        ASFMeta meta;
        QStringList prms = {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
        QCOMPARE(meta.RetvParamsByName(QString(), prms), 0);
        QCOMPARE(prms, QStringList({QString(), QString()}));
    }

    // RetvParam returns the value at a zero-based index and writes the name to its second
    // argument.
    void retvParam() {
        ASFMeta meta;
        meta.ASF(Write(TypicalWmaFile()));
        const qint32 count = qint32(meta.Properties().size());
        QString pname = u"kept"_qs;
        QCOMPARE(meta.RetvParam(0, pname), QString::number(TypicalWmaFile().size()));
        QCOMPARE(pname, u"FileSize"_qs);
        QCOMPARE(meta.RetvParam(count - 1, pname), u"128000"_qs);
        QCOMPARE(pname, u"Bitrate_1"_qs);
        // Set again because the calls above replaced it. An index out of range must leave the name
        // alone.
        pname = u"kept"_qs;
        // The valid range ends at count - 1, so count is the first index past it. Negative indexes
        // are refused as well, down to the smallest.
        for (qint32 index : {count, count + 1, -1, std::numeric_limits<qint32>::min()}) {
            const QString value = meta.RetvParam(index, pname);
            // The answer for a bad index is a text of one NUL character and not an empty string,
            // so isEmpty() does not detect it.
            QCOMPARE(value.size(), 1);
            QCOMPARE(value.at(0), QChar(u'\0'));
            QCOMPARE(pname, u"kept"_qs);
        }
    }
};

// Supplies a main of its own, so these tests form a separate program from the GUID tests. The
// guiless variant uses QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(AsfMetaTest)
#include "asf_meta_test.moc"
