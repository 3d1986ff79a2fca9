/*
 * Puts the user's questions in front of three playlist operations: making, importing and exporting
 * one. Each command first asks the session's gate whether another operation holds it off, then
 * collects answers through Prompt or FileChoices, and hands them to the function that does the
 * work. A cancelled question ends the command before anything is changed. Export alone takes the
 * gate here, once its questions are answered; the other two pass straight on to MakePlaylist and
 * ImportPlaylistFile.
 */
#include "commands/playlist_menu_commands.h"

#include <QFileInfo>

#include "commands/commands_texts.h"
#include "commands/file_choices.h"
#include "commands/import_commands.h"
#include "library/library_session.h"
#include "library/playlists.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"
#include "platform/text.h"

namespace orvane {

std::optional<MadePlaylist> RunNewPlaylistCommand(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected() || session.Gate().HoldOff()) {
        return std::nullopt;
    }
    const std::optional<QString> typed = prompt.AskText(
        {texts::kNewPlaylistTitle, texts::kNewPlaylistPrompt, texts::kNewPlaylistTitle});
    // A cancelled box and a name of nothing but spaces both become an empty string here, so one
    // test below covers both.
    const QString name = typed ? TrimSpaces(*typed) : QString();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    if (PlaylistsNamed(session.Db(), name) > 0 &&
        !prompt.Ask({texts::kTitleOrvane, texts::kPlaylistNameTaken.arg(name),
                     texts::kPlaylistNameTakenNote, true})) {
        return std::nullopt;
    }
    return MakePlaylist(session, name);
}

PlaylistImportReport RunImportPlaylistCommand(LibrarySession& session, Prompt& prompt,
                                              FileChoices& choices, const DefaultNames& defaults,
                                              RandomSource& random, const ImportOptions& options) {
    if (session.Gate().HoldOff() || !MayChooseFilesToImport(session, prompt)) {
        return {};
    }
    const QString file = choices.ChoosePlaylistFile();
    if (file.isEmpty()) {
        return {};
    }
    return ImportPlaylistFile(session, prompt, file, QString(), defaults, random, options);
}

std::optional<ExportedPlaylist> RunExportPlaylistCommand(LibrarySession& session, Prompt& prompt,
                                                         FileChoices& choices, qint32 playlistKey) {
    if (session.Gate().HoldOff()) {
        return std::nullopt;
    }
    const int how = prompt.Choose({texts::kTitleOrvane,
                                   texts::kExportHowQuestion,
                                   texts::kExportHowNote,
                                   {texts::kExportNameCardFiles, texts::kExportCopySongs},
                                   0});
    // Choose answers with the index of the option picked, negative for a cancel. Index 1 is tested
    // further down as the copying mode, so the order of the two options above must not change on
    // its own.
    if (how < 0) {
        return std::nullopt;
    }
    const QString name = PlaylistName(session.Db(), playlistKey);
    ExportedPlaylist exported;
    exported.file = choices.ChooseExportFile(name + QStringLiteral(".m3u8"));
    if (exported.file.isEmpty()) {
        return std::nullopt;
    }
    // "Mix" becomes "Mix.m3u8", while "Mix.m3u" keeps the suffix the user typed.
    if (QFileInfo(exported.file).suffix().isEmpty()) {
        exported.file += QStringLiteral(".m3u8");
    }
    OperationGate::BusyScope busy(session.Gate());
    const SessionServices& services = session.Services();
    exported.report = ExportPlaylist(session.Db(), services.fileSystem, services.host,
                                     session.ConnectedCardFolder(), playlistKey, exported.file,
                                     how == 1 ? ExportMode::CopySongs : ExportMode::NameCardFiles);
    return exported;
}

}  // namespace orvane
