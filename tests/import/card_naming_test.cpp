/*
 * Checks the helpers that make names for files on a card: SanitizeCardName cleans and shortens a
 * text, ZeroPad fills numbers with zeros, ParentFolder cuts a path, and UniqueCardPath adds a
 * three-digit suffix that is still free. Random values come from FakeRandom, so the digits in the
 * expected names are exact. The path tests create real files in a temporary folder and reach them
 * through a FaultyFileSystem.
 */
#include "import/card_naming.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fake_clock.h"
#include "faulty_file_system.h"
#include "platform/text.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Seen as 4271936.137 after scaling to nine digits.
constexpr float kRandom = 0.004271936f;

// Creates an empty file, since only its existence matters. The folder must already be there.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

}  // namespace

class CardNamingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sanitizeCardName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLen");
        QTest::addColumn<bool>("isFileName");
        QTest::addColumn<float>("random");
        QTest::addColumn<QString>("expected");
        // 36 characters, longer than both the limit of 28 and the 24 that remain beside ".wma".
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        // Takes two UTF-16 units, a surrogate pair, so a cut by length can fall between its
        // halves.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

        // Folder names.
        QTest::newRow("unsafe characters go")
            << "Rock/Pop: Live?" << 28 << false << kRandom << "RockPop Live";
        QTest::newRow("every unsafe character")
            << "a\"b*c?d/e\\f|g>h<i:j" << 28 << false << kRandom << "abcdefghij";
        // Works from the end: the dots, the space and the ")" go, and it stops at "x". The "("
        // further inside stays, although it belongs to the same set.
        QTest::newRow("trailing set characters go one by one")
            << "  Hello (Remix) ..." << 28 << false << kRandom << "Hello (Remix";
        QTest::newRow("leading set characters stay")
            << "-- (Live) --" << 28 << false << kRandom << "-- (Live";
        QTest::newRow("every trailing set character")
            << "Name,.- &(){}[];" << 28 << false << kRandom << "Name";
        QTest::newRow("dots inside stay")
            << "Mr. Big Vol. 2..." << 28 << false << kRandom << "Mr. Big Vol. 2";
        QTest::newRow("only spaces are trimmed")
            << QString::fromUtf8("\xC2\xA0Name\xC2\xA0") << 28 << false << kRandom
            << QString::fromUtf8("\xC2\xA0Name\xC2\xA0");
        // The length 8 is passed because the text contains a NUL, which would otherwise end it
        // after "C".
        QTest::newRow("control characters go")
            << QString::fromUtf16(u"A\tB\nC\0D\x1f", 8) << 28 << false << kRandom << "ABCD";
        // The first 24 characters are "Twenty-two characters - ", and tidying then removes " - ".
        // Done the other way round, the cut would leave those characters at the end.
        QTest::newRow("cut before trimming") << "Twenty-two characters - and more" << 24 << false
                                             << kRandom << "Twenty-two characters";
        QTest::newRow("cut to max length") << letters << 28 << false << kRandom << letters.left(28);
        // 27 letters and the pair make 29 units. A cut at 28 would keep half of the pair, so the
        // whole pair goes and 27 units remain.
        QTest::newRow("cut never splits a surrogate pair")
            << QString(27, u'a') + emoji << 28 << false << kRandom << QString(27, u'a');
        QTest::newRow("surrogate pair that fits stays")
            << QString(26, u'a') + emoji << 28 << false << kRandom << QString(26, u'a') + emoji;
        QTest::newRow("other scripts stay") << QString::fromUtf8("Ünïcödé 日本語") << 28 << false
                                            << kRandom << QString::fromUtf8("Ünïcödé 日本語");
        // The random value is multiplied by 1,000,000,000, rounded and padded: 4271936.137 becomes
        // "004271936".
        QTest::newRow("nothing left gives nine random digits")
            << "***" << 28 << false << kRandom << "004271936";
        QTest::newRow("empty text") << "" << 28 << false << kRandom << "004271936";
        // Dots at the end are removed, so a tag of ".." cannot turn into a step up to the parent
        // folder.
        QTest::newRow("parent folder name") << ".." << 28 << false << kRandom << "004271936";
        // With no room at all the nine digits are still used, so the result may be longer than
        // maxLen but is not empty.
        QTest::newRow("zero length") << "abc" << 0 << false << kRandom << "004271936";
        QTest::newRow("negative length") << "abc" << -5 << false << kRandom << "004271936";
        // 2^-10 scales to 976562.5 and 3 * 2^-10 to 2929687.5: ties go to the even neighbour.
        QTest::newRow("random tie rounds down to even")
            << "?" << 28 << false << 0.0009765625f << "000976562";
        QTest::newRow("random tie rounds up to even")
            << "?" << 28 << false << 0.0029296875f << "002929688";
        // The exact product is about 999999940.4. A float near that size has steps of 64 and would
        // give 999999936, so the expected digits need the product in double precision.
        QTest::newRow("largest random value") << "?" << 28 << false << 0.99999994f << "999999940";

        // File names.
        QTest::newRow("extension kept, base cut to 24")
            << letters + ".wma" << 28 << true << kRandom << letters.left(24) + ".wma";
        // The cut at 24 leaves the 22 letters followed by " -", which tidying then removes.
        QTest::newRow("base cut, then tidied") << "ABCDEFGHIJKLMNOPQRSTUV - Extended Mix.wma" << 28
                                               << true << kRandom << "ABCDEFGHIJKLMNOPQRSTUV.wma";
        QTest::newRow("trailing dash before extension")
            << "Track 01 - .wma" << 28 << true << kRandom << "Track 01.wma";
        QTest::newRow("last dot starts the extension")
            << "Live. At Home.wma" << 28 << true << kRandom << "Live. At Home.wma";
        // Tidying applies to the base; the space after "WMA" is part of the extension and stays.
        QTest::newRow("extension itself untouched")
            << "Song.WMA " << 28 << true << kRandom << "Song.WMA ";
        // Unsafe characters are removed from the extension too, unlike the trailing space in the
        // row above.
        QTest::newRow("unsafe characters in the extension go")
            << "Song.w?ma" << 28 << true << kRandom << "Song.wma";
        QTest::newRow("empty base gets random digits")
            << "  ***.wma" << 28 << true << kRandom << "004271936.wma";
        QTest::newRow("name that is only an extension")
            << ".wma" << 28 << true << kRandom << "004271936.wma";
        QTest::newRow("no dot: .wma added")
            << "Track 01 -" << 28 << true << kRandom << "Track 01.wma";
        // The added ".wma" is counted before the cut, so the result has 24 + 4 = 28 characters.
        QTest::newRow("no dot: cut to leave room for .wma")
            << letters << 28 << true << kRandom << letters.left(24) + ".wma";
        // The dot and 27 letters already fill the 28, so no room is left for the base "a". Digits
        // replace it and the name grows to 9 + 28 = 37 characters, past the limit.
        QTest::newRow("extension as long as max length kept whole")
            << "a." + letters.left(27) << 28 << true << kRandom << "004271936." + letters.left(27);
        QTest::newRow("extension of 28 characters or more kept whole")
            << "Song." + letters + "wma" << 28 << true << kRandom << "004271936." + letters + "wma";
        // 5 minus 4 leaves a single character, the smallest room in which a piece of the base is
        // kept.
        QTest::newRow("extension one shorter than max length leaves one character")
            << "Song.wma" << 5 << true << kRandom << "S.wma";
    }
    void sanitizeCardName() {
        QFETCH(QString, text);
        QFETCH(int, maxLen);
        QFETCH(bool, isFileName);
        QFETCH(float, random);
        QFETCH(QString, expected);
        FakeRandom source({random});
        QCOMPARE(SanitizeCardName(text, maxLen, isFileName, source), expected);
    }

    void randomDigitsOnlyWhenNeeded() {
        FakeRandom random({kRandom});
        SanitizeCardName(QStringLiteral("Artist"), 28, false, random);
        SanitizeCardName(QStringLiteral("Song.wma"), 28, true, random);
        // The first two names keep some text, so nothing may be drawn for them; a needless draw
        // would shift the values that later names get.
        QCOMPARE(random.next, 0);
        SanitizeCardName(QStringLiteral(".wma"), 28, true, random);
        QCOMPARE(random.next, 1);
    }

    // The width is a minimum: 1234 with width 3 stays whole, because cutting digits would change
    // the number.
    void zeroPad_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << 7 << 3 << "007";
        QTest::newRow("longer than width") << 1234 << 3 << "1234";
        QTest::newRow("exact width") << 123 << 3 << "123";
        QTest::newRow("zero") << 0 << 3 << "000";
        QTest::newRow("nine digits") << 4271936 << 9 << "004271936";
        QTest::newRow("width zero") << 42 << 0 << "42";
    }
    void zeroPad() {
        QFETCH(int, n);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(ZeroPad(n, width), expected);
    }

    // Works on the text alone: what stands before the last "/" is returned. "/card/WM/A/"
    // therefore loses only its slash, and "/card" gives an empty string, as does a path without a
    // slash.
    void parentFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file") << "/card/WM/A/B/Song.wma"
                              << "/card/WM/A/B";
        QTest::newRow("trailing slash goes alone") << "/card/WM/A/"
                                                   << "/card/WM/A";
        QTest::newRow("top level") << "/card"
                                   << "";
        QTest::newRow("root") << "/"
                              << "";
        QTest::newRow("no slash") << "card"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void parentFolder() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(ParentFolder(path), expected);
    }

    void uniqueCardPath_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<float>>("random");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        // The suffix is the random value times 1000, cut to a whole number and padded to three
        // digits: 0.123 gives "_123". It is added even when nothing has the plain name.
        QTest::newRow("suffix even when the plain name is free")
            << "Song.wma" << QList<float>{0.123f} << QStringList{} << "Song_123.wma";
        QTest::newRow("plain name taken")
            << "Song.wma" << QList<float>{0.5f} << QStringList{"Song.wma"} << "Song_500.wma";
        // 999.9 is cut to 999. Rounding would give 1000, which does not fit in three digits.
        QTest::newRow("fraction truncated")
            << "Song.wma" << QList<float>{0.9999f} << QStringList{} << "Song_999.wma";
        // 0.7 in single precision is a little below 0.7.
        QTest::newRow("single-precision value truncated")
            << "Song.wma" << QList<float>{0.7f} << QStringList{} << "Song_699.wma";
        QTest::newRow("small value padded")
            << "Song.wma" << QList<float>{0.0009f} << QStringList{} << "Song_000.wma";
        // 123 is taken and is drawn twice before 456 turns up, so a taken suffix leads to another
        // draw.
        QTest::newRow("taken suffix drawn again")
            << "Song.wma" << QList<float>{0.123f, 0.123f, 0.456f} << QStringList{"Song_123.wma"}
            << "Song_456.wma";
        QTest::newRow("a folder takes the name too")
            << "Song.wma" << QList<float>{0.1f, 0.2f} << QStringList{"Song_100.wma/"}
            << "Song_200.wma";
        QTest::newRow("split at the last dot")
            << "Song.live.wma" << QList<float>{0.0625f} << QStringList{} << "Song.live_062.wma";
        QTest::newRow("no dot: suffix at the end")
            << "Song" << QList<float>{0.75f} << QStringList{} << "Song_750";
        // The last dot of the path is in the folder's name. Splitting there would put the suffix
        // into the folder, so the dot is looked for in the file name alone.
        QTest::newRow("dot in a folder name is not taken")
            << "Album 2.0/Song" << QList<float>{0.75f} << QStringList{"Album 2.0/"}
            << "Album 2.0/Song_750";
        // The folder is not created; nothing can be in it, so the first suffix counts as free.
        QTest::newRow("missing folder counts as nothing found")
            << "Missing/Song.wma" << QList<float>{0.25f} << QStringList{} << "Missing/Song_250.wma";
    }
    void uniqueCardPath() {
        QFETCH(QString, name);
        QFETCH(QList<float>, random);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& entry : existing) {
            // A trailing "/" in the table marks an entry to be made as a folder; the others become
            // empty files.
            if (entry.endsWith(u'/')) {
                QVERIFY(QDir().mkpath(dir.filePath(entry)));
            } else {
                Touch(dir.filePath(entry));
            }
        }
        FakeRandom source(random);
        FaultyFileSystem fileSystem;
        // Comparing with a filled optional also makes the test fail when no path is found.
        QCOMPARE(UniqueCardPath(dir.filePath(name), fileSystem, source),
                 std::optional<QString>(dir.filePath(expected)));
    }

    void lastFreeSuffixIsFoundWhenTheDrawKeepsHittingTakenOnes() {
        QTemporaryDir dir;
        // Takes 999 of the 1000 suffixes, all but 617. The value 0.5 leads to 500, which is taken,
        // so drawing it again cannot find the gap.
        for (int i = 0; i < 1000; ++i) {
            if (i != 617) {
                Touch(dir.filePath(QStringLiteral("Song_%1.wma").arg(ZeroPad(i, 3))));
            }
        }
        FakeRandom random({0.5f});
        FaultyFileSystem fileSystem;
        QCOMPARE(UniqueCardPath(dir.filePath(QStringLiteral("Song.wma")), fileSystem, random),
                 std::optional<QString>(dir.filePath(QStringLiteral("Song_617.wma"))));

        // Now all suffixes from 000 to 999 are taken. The result has to be empty, and the call has
        // to come to an end instead of drawing forever.
        Touch(dir.filePath(QStringLiteral("Song_617.wma")));
        FakeRandom varied({0.1f, 0.2f, 0.3f, 0.9f});
        QCOMPARE(UniqueCardPath(dir.filePath(QStringLiteral("Song.wma")), fileSystem, varied),
                 std::nullopt);
        // Another name in the same folder is still free.
        QVERIFY(UniqueCardPath(dir.filePath(QStringLiteral("Other.wma")), fileSystem, varied));
    }
};

// Works on texts and files without any window, so no display is needed.
QTEST_GUILESS_MAIN(CardNamingTest)
#include "card_naming_test.moc"
