/*
 * Runs the check command on fixture cards whose library is damaged in known ways, and compares its
 * text or JSON report, exit status and effect on the library file. A plain check has to leave the
 * file byte for byte as it was, while --repair has to mend the problems and keep the song files.
 * Notes are reported beside problems but do not make the command fail. Tests prepare card_ first
 * and then call Run(), which reads the card from that member.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "card_state.h"
#include "cli_runner.h"
#include "fixture_card.h"
#include "troubled_card.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Output that is not a JSON object gives an empty object here, so the comparisons that follow fail
// on missing values.
QJsonObject Json(const CliRun& run) {
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// Order and repeats are kept, so comparing the result with an expected list also catches a finding
// that is listed twice or out of place.
QStringList Kinds(const QJsonArray& findings) {
    QStringList kinds;
    for (const QJsonValue& finding : findings)
        kinds.append(finding.toObject().value(QStringLiteral("kind")).toString());
    return kinds;
}

}  // namespace

// orvane-cli check [--json] [--repair] on fixture cards.
class CheckCommandTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FixtureCard> card_;

    // Prepending works backwards: {"--json"} becomes --card, the card's root, check, --json.
    CliRun Run(QStringList args) {
        args.prepend(QStringLiteral("check"));
        args.prepend(card_->Root());
        args.prepend(QStringLiteral("--card"));
        return RunCliCommand(args, home_->path());
    }

private Q_SLOTS:
    // Gives each test, and each data row, a new home and card, so that damage or repairs do not
    // carry over.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        card_ = std::make_unique<FixtureCard>();
    }

    void jsonListsEachFindingOnceAndWritesNothing() {
        const QStringList expected = MakeTroubledCard(*card_);
        // Taken after the damage is done and before the run, so that the comparison at the end
        // covers only what check itself did.
        const QByteArray library = FileBytes(card_->LibraryPath());

        const CliRun run = Run({QStringLiteral("--json")});

        QCOMPARE(run.status, 1);
        const QJsonObject json = Json(run);
        QCOMPARE(Kinds(json.value(QStringLiteral("findings")).toArray()), expected);
        QCOMPARE(json.value(QStringLiteral("problems")).toInt(), 9);
        const QJsonObject first = json.value(QStringLiteral("findings")).toArray()[0].toObject();
        QCOMPARE(first.value(QStringLiteral("paths")).toArray(),
                 QJsonArray{QStringLiteral("WM_SYSTEM/ldb.db")});
        QVERIFY(!first.value(QStringLiteral("fix")).toString().isEmpty());
        QCOMPARE(FileBytes(card_->LibraryPath()), library);
    }

    void repairLeavesACardOnWhichCheckFindsNoProblem() {
        MakeTroubledCard(*card_);
        // The list is taken before the repair, which may change library records but must neither
        // add nor remove song files.
        const QStringList songFiles = SongFilesOnCard(*card_);

        const CliRun repair = Run({QStringLiteral("--repair")});

        QCOMPARE(repair.status, 0);
        QVERIFY2(repair.out.contains(QStringLiteral("repaired dangling-record: Removed song")),
                 qPrintable(repair.out));
        QVERIFY(repair.out.endsWith(QStringLiteral("Repaired; 0 problems, 3 notes left.\n")));
        const CliRun check = Run({});
        QCOMPARE(check.status, 0);
        QVERIFY2(check.out.endsWith(QStringLiteral("0 problems, 3 notes.\n")),
                 qPrintable(check.out));
        QCOMPARE(SongFilesOnCard(*card_), songFiles);
        QCOMPARE(IntegrityOf(card_->LibraryPath()), QStringLiteral("ok"));

        // A second repair must find nothing to do: status 0, an empty "repaired" list and a
        // library file with the same bytes.
        const QByteArray repaired = FileBytes(card_->LibraryPath());
        const CliRun again = Run({QStringLiteral("--repair"), QStringLiteral("--json")});
        QCOMPARE(again.status, 0);
        QCOMPARE(Json(again).value(QStringLiteral("repaired")).toArray(), QJsonArray{});
        QCOMPARE(Json(again).value(QStringLiteral("complete")).toBool(), true);
        QCOMPARE(FileBytes(card_->LibraryPath()), repaired);
    }

    void textNamesEachFindingAndItsRepair() {
        FillCard(*card_, 2);
        // The counter is set to 3 while the highest key in use is 7, which yields one problem. The
        // other finding is about the 4096-byte pages of the default fixture library and counts
        // only as a note.
        RunSql(card_->LibraryPath(), QStringLiteral("UPDATE dbinfo SET DB_Last_Key = 3"));
        const CliRun run = Run({});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out,
                 QStringLiteral("unusual-header (information): Its pages are 4096 bytes, not the "
                                "1024 of a new library when the phone was made\n"
                                "  repair: Nothing: Orvane never changes how the library file is "
                                "laid out\n"
                                "key-counter: The key counter (dbinfo.DB_Last_Key) is 3, lower "
                                "than the highest key in use, 7: new records would take keys "
                                "that are in use\n"
                                "  repair: Set it to the highest key in use, 7\n"
                                "1 problem, 1 note; orvane-cli check --repair mends the "
                                "problems.\n"));
    }

    void cleanCardExitsZero() {
        // Replaces the card from init() with one whose library has 1024-byte pages. With the
        // default format the page size note would appear and the count would not be 0 notes.
        card_ = std::make_unique<FixtureCard>(LibraryFormat{1024, QStringLiteral("UTF-8")});
        FillCard(*card_, 2);
        const CliRun run = Run({});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("0 problems, 0 notes.\n"));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"--xml"};
        QTest::newRow("twice") << QStringList{"--json", "--json"};
        QTest::newRow("extra word") << QStringList{"--repair", "now"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        FillCard(*card_, 1);
        const CliRun run = Run(args);
        QCOMPARE(run.status, 2);
        // Status 2 and the usage line set a wrong command line apart from a check that found
        // problems, which gives 1.
        QVERIFY(run.err.contains(QStringLiteral("usage: orvane-cli check [--json] [--repair]")));
    }

    void unreadableLibraryIsAFailure() {
        QFile library(card_->LibraryPath());
        // Opening with WriteOnly alone truncates the file, so the library is left with just the 13
        // bytes written below.
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.write("not a library");
        library.close();
        const CliRun run = Run({});
        QCOMPARE(run.status, 1);
        // Status 1 is also what a check with problems returns, so the message on stderr is checked
        // as well.
        QVERIFY(!run.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CheckCommandTest)
#include "check_test.moc"
