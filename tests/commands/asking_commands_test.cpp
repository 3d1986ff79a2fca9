/*
 * Checks when the asking commands put their questions, in what order, and what an answer leads to.
 * Each test makes a playlist in a SessionFixture, sets the answers beforehand, runs the commands
 * and compares the questions recorded. Files and song values are asked through RecordingChoices,
 * names and option lists through the fixture's prompt, so a test that says nothing was asked has
 * to look at both.
 */
#include <QFile>
#include <QTest>

#include "commands/edit_songs_command.h"
#include "commands/file_choices.h"
#include "commands/playlist_menu_commands.h"
#include "commands/song_export.h"
#include "library/playlists.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Gives the files a test sets, and records what was asked for.
struct RecordingChoices : FileChoices, SongValuesQuestion {
    QString ChooseLibraryFile() override { return Asked(QStringLiteral("library"), {}); }
    QStringList ChooseImportFiles() override {
        Asked(QStringLiteral("import files"), {});
        return {};
    }
    QString ChooseImportFolder() override { return Asked(QStringLiteral("import folder"), {}); }
    QString ChoosePlaylistFile() override {
        return Asked(QStringLiteral("playlist file"), playlistFile);
    }
    // The suggested name becomes part of the record, so a test can check what was offered: a
    // playlist "Mix" is recorded as "export file Mix.m3u8".
    QString ChooseExportFile(const QString& suggested) override {
        return Asked(QStringLiteral("export file ") + suggested, exportFile);
    }
    QString ChooseCopyFolder() override { return Asked(QStringLiteral("copy folder"), {}); }
    std::optional<SongFieldValues> AskSongValues(int, const SongFieldValues&) override {
        Asked(QStringLiteral("song values"), {});
        return std::nullopt;
    }

    // Every override goes through here, so the list keeps the questions in the order they came,
    // whichever of the two interfaces they belong to.
    QString Asked(const QString& what, const QString& answer) {
        asked.append(what);
        return answer;
    }

    QString playlistFile;
    QString exportFile;
    QStringList asked;
};

}  // namespace

// The commands that ask the user first (a name, a file, a folder, songs' values), on a connected
// fixture card.
class AskingCommandsTest : public QObject {
    Q_OBJECT

private:
    FakeRandom random_;

private Q_SLOTS:
    void nothingIsAskedWhileAnotherOperationRuns() {
        SessionFixture f;
        const qint32 playlist = MakePlaylist(*f.session, QStringLiteral("Mix"))->key;
        RecordingChoices choices;
        choices.playlistFile = f.home.filePath(QStringLiteral("list.m3u"));
        // The scope holds the gate until the test ends, so all five commands below meet a busy
        // session. The playlist is made before it, which gives the export and the copy a real key.
        OperationGate::BusyScope busy(f.session->Gate());
        QVERIFY(!RunNewPlaylistCommand(*f.session, f.prompt));
        QVERIFY(!RunImportPlaylistCommand(*f.session, f.prompt, choices, DefaultNames{}, random_,
                                          ImportOptions{})
                     .ran);
        QVERIFY(!RunExportPlaylistCommand(*f.session, f.prompt, choices, playlist));
        QVERIFY(
            !RunCopyToComputerCommand(*f.session, choices, random_,
                                      {QStringLiteral("/Playlist/") + QString::number(playlist)}));
        QVERIFY(!RunEditSongsCommand(*f.session, choices, {1, 2}));
        QCOMPARE(choices.asked, QStringList{});
        QVERIFY(f.prompt.textsAsked.isEmpty());
        QVERIFY(f.prompt.choicesShown.isEmpty());
        // The one "Mix" is the playlist made at the start; neither the refused new playlist nor
        // the refused import added another of that name.
        QCOMPARE(PlaylistsNamed(f.Db(), QStringLiteral("Mix")), 1);
    }

    // Asked how first, then where: the playlist's name is offered, and a name without a
    // suffix gets ".m3u8"; a Cancel to the first question asks nothing more.
    void exportAsksHowThenTheFileNamedAfterThePlaylist() {
        SessionFixture f;
        const qint32 playlist = MakePlaylist(*f.session, QStringLiteral("Mix"))->key;
        RecordingChoices choices;
        choices.exportFile = f.home.filePath(QStringLiteral("mix"));
        // One answer is used up by each question: -1 cancels the first export before a file is
        // asked for, and 0 takes the first option in the second.
        f.prompt.choices = {-1, 0};
        QVERIFY(!RunExportPlaylistCommand(*f.session, f.prompt, choices, playlist));
        QCOMPARE(choices.asked, QStringList{});

        const std::optional<ExportedPlaylist> exported =
            RunExportPlaylistCommand(*f.session, f.prompt, choices, playlist);
        QVERIFY(exported);
        QCOMPARE(choices.asked, QStringList{QStringLiteral("export file Mix.m3u8")});
        // The file chosen was "mix", so the report must name "mix.m3u8", the file really written,
        // and not the name as it was typed.
        QCOMPARE(exported->file, choices.exportFile + QStringLiteral(".m3u8"));
        QVERIFY(exported->report.written);
        QVERIFY(QFile::exists(exported->file));
        QVERIFY(!f.session->Gate().IsBusy());
    }
};

QTEST_GUILESS_MAIN(AskingCommandsTest)
#include "asking_commands_test.moc"
