/*
 * Starts the built command-line program as a child process for each data row and compares its exit
 * status, standard output and standard error with Japanese text. The rows hold arguments and
 * expected fragments, and RunCli() turns them into a real call and collects the result. The card,
 * the empty folder and the home folder are shared by all rows, and the commands run here only read
 * or fail, so the order of rows does not matter.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_card.h"

using namespace orvane::test;

// The real orvane-cli in a Japanese locale (the test runs with LANGUAGE=ja): its help, its
// errors and its results speak Japanese, and what scripts read (keys, paths, options) stays.
class JapaneseCliTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QTemporaryDir empty_;
    FixtureCard card_;

    // The status stays -1 when the program crashes or does not end in time, which no row expects,
    // so such a run fails the comparison.
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };

    Run RunCli(QStringList args) {
        // Rows name folders by placeholder and the real temporary paths go in here: {"--card",
        // "{empty}", "info"} becomes --card, the path of empty_, info.
        for (QString& arg : args) {
            arg.replace(QStringLiteral("{card}"), card_.Root());
            arg.replace(QStringLiteral("{empty}"), empty_.path());
        }
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is passed on, LANGUAGE included; only the home folder is
        // moved, which keeps the user's own data out of the test.
        environment.insert(QStringLiteral("ORVANE_HOME"), home_.path());
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(ORVANE_CLI), args);
        Run run;
        if (cli.waitForFinished(60000) && cli.exitStatus() == QProcess::NormalExit) {
            run.status = cli.exitCode();
        }
        run.out = QString::fromUtf8(cli.readAllStandardOutput());
        run.err = QString::fromUtf8(cli.readAllStandardError());
        return run;
    }

private Q_SLOTS:
    void speaksJapanese_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("help")
            << QStringList{"--help"} << 0
            << "使い方: orvane-cli [--card DIR] [--verbose] COMMAND [ARGS]\n"
               "Docomo SH-01B 携帯電話のカードにある音楽ライブラリを管理します。\n"
            << "";
        QTest::newRow("help's commands")
            << QStringList{"--help"} << 0
            << "\nコマンド:\n  card                "
               "コマンドが対象とする携帯電話のカードフォルダーを表示します\n"
            << "";
        QTest::newRow("help's exit statuses")
            << QStringList{"--help"} << 0
            << "終了ステータス: 0 完了、1 操作に失敗、2 使い方の誤り、128 + N シグナル N で停止"
            << "";
        QTest::newRow("unknown command")
            << QStringList{"frobnicate"} << 2 << ""
            << "orvane-cli: 'frobnicate' というコマンドはありません (orvane-cli --help "
               "を参照してください)\n";
        QTest::newRow("usage") << QStringList{"--card", "{card}", "info", "--yaml"} << 2 << ""
                               << "orvane-cli: 使い方: orvane-cli info [--json]\n";
        QTest::newRow("no library") << QStringList{"--card", "{empty}", "info"} << 1 << ""
                                    << "に携帯電話のライブラリがありません (WM_SYSTEM/ldb.db と "
                                       "PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db を探しました)\n";
        QTest::newRow("counts")
            << QStringList{"--card", "{card}", "info"} << 0
            << "曲: 0\nアーティスト: 0\nアルバム: 0\nジャンル: 0\nプレイリスト: 0\n"
            << "";
        QTest::newRow("root level: rows in Japanese, keys as they are")
            << QStringList{"--card", "{card}", "ls"} << 0
            << "/All songs\t1.\tすべての曲\t0\n/Artist\t2.\tアーティスト\t0\n"
            << "";
    }
    void speaksJapanese() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = RunCli(args);
        QCOMPARE(run.status, status);
        // Only a fragment has to be present, so a row can check one part of the long help text. An
        // empty expected string is contained in everything and so checks nothing about that
        // stream.
        QVERIFY2(run.out.contains(out), qPrintable(run.out));
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(JapaneseCliTest)
#include "japanese_cli_test.moc"
