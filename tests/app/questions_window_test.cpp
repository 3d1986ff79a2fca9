/*
 * Checks the questions asked before songs or playlists are deleted, the library is cleared or the
 * window quits: their wording, the line saying what goes, and No as the default. The first test
 * presses Enter on a real message box, to show that the default button decides the answer. The
 * others use the fake prompt, which records each question with its default, so together they cover
 * what Enter does in the window. In those tests the answer has to be set before the click or
 * action, since the question is answered while the command runs.
 */
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/widget_prompt.h"
#include "browser/context_menus.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

// Every question whose Yes deletes something says under it what goes, and Enter answers No.
class QuestionsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a new user does: the question comes up and Enter is pressed on it.
    void enterOnTheRealBoxPressesTheDefaultButton_data() {
        QTest::addColumn<bool>("defaultYes");
        QTest::newRow("destructive: No") << false;
        QTest::newRow("harmless: Yes") << true;
    }
    void enterOnTheRealBoxPressesTheDefaultButton() {
        QFETCH(bool, defaultYes);
        WidgetPrompt prompt;
        QString informative;
        // Ask blocks until the box is closed, so the key press has to be scheduled before it. The
        // timer fires inside the box's own event loop, where the box is the active modal widget.
        // The text is read first, because it is out of reach once Ask has returned.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            informative = box->informativeText();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const bool yes = prompt.Ask({QStringLiteral("Orvane"), QStringLiteral("Delete?"),
                                     QStringLiteral("3 go."), defaultYes});
        // Return presses the default button, so the answer equals the flag passed in: false gives
        // No, true gives Yes.
        QCOMPARE(yes, defaultYes);
        QCOMPARE(informative, QStringLiteral("3 go."));
    }

    void deleteQuestionsDefaultToNoAndSayWhatGoes_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("informative");
        QTest::newRow("song") << "/All songs"
                              << "Beta" << int(ItemCommand::DeleteSong)
                              << "Are you want to delete this song?"
                              << "1 song and its file on the card will be deleted. The file goes "
                                 "when the library is written back to the card.";
        // One text serves three rows, because the album First, the artist Ann and the genre Rock
        // each cover two of the three songs. The song row has its own text for the singular.
        const QString files = QStringLiteral(
            "2 songs and their files on the card will be deleted. The files go when the library "
            "is written back to the card.");
        QTest::newRow("album") << "/Album"
                               << "First" << int(ItemCommand::DeleteAlbum)
                               << "Are you want to delete this album (songs will deleted too)?"
                               << files;
        QTest::newRow("artist")
            << "/Artist"
            << "Ann" << int(ItemCommand::DeleteArtist)
            << "Are you want to delete this artist (songs and albums will deleted too)?" << files;
        QTest::newRow("genre")
            << "/Genre"
            << "Rock" << int(ItemCommand::DeleteGenre)
            << "Are you want to delete this genre (songs and albums will deleted too)?" << files;
        // The count is that of the playlist's entries, the two songs the test adds to Mix. No song
        // is said to go yet, since that is left to the second question.
        QTest::newRow("playlist") << "/Playlist"
                                  << "Mix" << int(ItemCommand::DeletePlaylist)
                                  << "Are you want to delete this playlist?"
                                  << "The playlist of 2 songs will be deleted; the next question "
                                     "asks whether its songs go too.";
    }
    void deleteQuestionsDefaultToNoAndSayWhatGoes() {
        QFETCH(QString, level);
        QFETCH(QString, row);
        QFETCH(int, command);
        QFETCH(QString, question);
        QFETCH(QString, informative);
        SongsWindow f;
        // The playlist is made for every data row, though one row uses it, and before the level is
        // opened, so that Mix is in the list when its row is looked up.
        LibraryBuilder builder(f.Db(), f.card.CardFolder());
        const qint32 mix = builder.AddPlaylist(QStringLiteral("Mix"));
        builder.AddToPlaylist(mix, f.Value("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = "
                                           "'Alpha'")
                                       .toInt());
        builder.AddToPlaylist(mix, f.Value("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = "
                                           "'Beta'")
                                       .toInt());
        f.Open(level);
        const int at = f.RowOfText(row);
        // A text that is not in the list must fail here, before a click at a wrong row makes the
        // later checks misleading.
        QVERIFY(at > 0);
        f.dialogs.menuChoice = command;
        // No is answered, so there is one question even for the playlist, whose second question
        // follows a Yes.
        f.prompt.SetNextAnswer(false);
        f.Click(at, 2, Qt::RightButton);
        QCOMPARE(f.prompt.shown.size(), 1);
        QVERIFY(f.prompt.shown[0].question);
        QCOMPARE(f.prompt.shown[0].text, question);
        QCOMPARE(f.prompt.shown[0].informative, informative);
        QVERIFY(!f.prompt.shown[0].defaultYes);
        // All three songs are still there after the No.
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), QStringLiteral("3"));
    }

    void playlistsSecondQuestionDefaultsToNoToo() {
        SongsWindow f;
        LibraryBuilder builder(f.Db(), f.card.CardFolder());
        const qint32 mix = builder.AddPlaylist(QStringLiteral("Mix"));
        builder.AddToPlaylist(mix, f.Value("SELECT min(DB_Song_ID) FROM songinfo").toInt());
        f.Open(QStringLiteral("/Playlist"));
        f.dialogs.menuChoice = int(ItemCommand::DeletePlaylist);
        // Yes deletes the playlist and brings up the second question; No then keeps its song. The
        // queue is used in that order, so shown[1] below is the question about the tracks.
        f.prompt.answers = {true, false};
        f.Click(f.RowOfText(QStringLiteral("Mix")), 2, Qt::RightButton);
        QCOMPARE(f.prompt.shown.size(), 2);
        QCOMPARE(f.prompt.shown[1].text, QStringLiteral("Delete tracks too?"));
        QCOMPARE(f.prompt.shown[1].informative,
                 QStringLiteral("1 song and its file on the card will be deleted. The file goes "
                                "when the library is written back to the card."));
        QVERIFY(!f.prompt.shown[1].defaultYes);
        // The playlist's one song survives, so the count stays at 3.
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), QStringLiteral("3"));
    }

    void clearQuestionDefaultsToNoAndCountsTheSongs() {
        SongsWindow f;
        f.prompt.SetNextAnswer(false);
        // The action is triggered directly, so the question comes up without opening the menu.
        f.window->findChild<QAction*>(QStringLiteral("mnuInitEmptyDB"))->trigger();
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].text,
                 QStringLiteral("Are you want to clear entire music library?\n(This operation "
                                "will erase all records, and delete all associated files)"));
        QCOMPARE(f.prompt.shown[0].informative,
                 QStringLiteral("All 3 songs and every file in the card's song folder will be "
                                "deleted. The files go when the library is written back to the "
                                "card."));
        QVERIFY(!f.prompt.shown[0].defaultYes);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), QStringLiteral("3"));
    }

    void quitQuestionDefaultsToNoAndCountsTheFilesToDelete() {
        SongsWindow f;
        f.dialogs.menuChoice = int(ItemCommand::DeleteSong);
        // A song is deleted first, with Yes, so that one file is waiting to go: the record leaves
        // the library at once, the file when the library is written back. That is the 1 song file
        // in the quit question.
        f.prompt.SetNextAnswer(true);
        f.Click(f.RowOfText(QStringLiteral("Beta")), 2, Qt::RightButton);
        f.prompt.SetNextAnswer(false);
        // close() returns false when the window refuses to close, which No must bring about; the
        // session then stays connected.
        QVERIFY(!f.window->close());
        // The first question was the one about deleting Beta, so the quit question is shown[1].
        QCOMPARE(f.prompt.shown.size(), 2);
        QCOMPARE(f.prompt.shown[1].text,
                 QStringLiteral("Are you really want to quit?\r\n(Opened database will close)"));
        QCOMPARE(f.prompt.shown[1].informative,
                 QStringLiteral("The library will be written back to the card, and 1 song file "
                                "deleted from it."));
        QVERIFY(!f.prompt.shown[1].defaultYes);
        QVERIFY(f.window->Session().IsConnected());
    }
};

QTEST_MAIN(QuestionsWindowTest)
#include "questions_window_test.moc"
