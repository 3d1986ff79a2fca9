/*
 * Runs the card command in-process and checks which folder it prints, with what exit status, and
 * on which stream. With --card, the tests vary how the folder is written. Without it, the search
 * goes through a FixedVolumes list given to the run. Each test makes its own fixture cards, while
 * home_ is shared by the whole class.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"
#include "fixed_volumes.h"
#include "fixture_card.h"

using namespace orvane;
using namespace orvane::test;

// orvane-cli card, and how every command finds its card folder.
class CardCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

    CliRun Run(const QStringList& args, VolumeSource* volumes = nullptr) {
        return RunCliCommand(args, home_.path(), LocalFileSystem(), volumes);
    }

private Q_SLOTS:
    void cardOptionForms_data() {
        QTest::addColumn<QString>("below");
        QTest::newRow("volume root") << "";
        QTest::newRow("volume root with slash") << "/";
        QTest::newRow("card folder") << "/PRIVATE/DOCOMO/MMFILE";
        QTest::newRow("card folder with slash") << "/PRIVATE/DOCOMO/MMFILE/";
        QTest::newRow("card folder by a roundabout path") << "/PRIVATE/DOCOMO/../DOCOMO/MMFILE";
    }
    // Runs once for each row of the _data slot. All five spellings must print the same
    // CardFolder() text, so the roundabout path with ".." has to come out normalised.
    void cardOptionForms() {
        QFETCH(QString, below);
        FixtureCard card;
        const CliRun run = Run({"--card", card.Root() + below, "card"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, card.CardFolder() + "\n");
        QVERIFY(run.err.isEmpty());
    }

    void relativeCardOptionPrintsAbsoluteFolder() {
        FixtureCard card;
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process. It is put back before the comparisons,
        // because a failing QCOMPARE returns from the slot at once and would leave later tests in
        // the wrong folder.
        QVERIFY(QDir::setCurrent(card.Root() + QStringLiteral("/PRIVATE")));
        const CliRun run = Run({"--card", "DOCOMO/MMFILE", "card"});
        QDir::setCurrent(previous);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, card.CardFolder() + "\n");
    }

    void cardOptionWithoutLibrary_data() {
        QTest::addColumn<QString>("layout");
        QTest::newRow("empty folder") << "";
        QTest::newRow("WM_SYSTEM without ldb.db") << "WM_SYSTEM/other.db";
        // The trailing slash tells the test below to make a folder of that name instead of a file.
        QTest::newRow("ldb.db is a folder") << "WM_SYSTEM/ldb.db/";
        QTest::newRow("library one level too deep") << "x/WM_SYSTEM/ldb.db";
    }
    void cardOptionWithoutLibrary() {
        QFETCH(QString, layout);
        QTemporaryDir dir;
        if (layout.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(dir.filePath(layout)));
        } else if (!layout.isEmpty()) {
            // Only the parent folder is made here; opening the file for writing then creates it
            // empty.
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(layout)).path()));
            QFile file(dir.filePath(layout));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const CliRun run = Run({"--card", dir.path(), "card"});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(dir.path()), qPrintable(run.err));
    }

    void searchFindsFirstRemovableCard() {
        FixtureCard fixed;
        FixtureCard first;
        FixtureCard second;
        QTemporaryDir empty;
        // The first volume holds a card but is not removable, and the second is removable but
        // empty. The search must pass over both and stop at the third, without going on to the
        // fourth.
        FixedVolumes volumes({{fixed.Root(), false},
                              {empty.path(), true},
                              {first.Root(), true},
                              {second.Root(), true}});
        const CliRun run = Run({"card"}, &volumes);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, first.CardFolder() + "\n");
        QVERIFY(run.err.isEmpty());
    }

    void cardOptionWinsOverSearch() {
        FixtureCard searched;
        FixtureCard named;
        FixedVolumes volumes({{searched.Root(), true}});
        const CliRun run = Run({"--card", named.Root(), "card"}, &volumes);
        QCOMPARE(run.out, named.CardFolder() + "\n");
    }

    void noCardFound() {
        FixtureCard fixed;
        // A card is there, but on a volume that is not removable, so the search must not offer it.
        FixedVolumes volumes({{fixed.Root(), false}});
        const CliRun run = Run({"card"}, &volumes);
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.contains(QStringLiteral("--card")));
    }

    void extraArgumentIsUsageError() {
        FixtureCard card;
        const CliRun run = Run({"--card", card.Root(), "card", "extra"});
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }
};

// The macro supplies a main() that needs no display. The moc include has to follow because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(CardCommandTest)
#include "card_test.moc"
