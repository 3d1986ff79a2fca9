/*
 * Changes text fields of one or more songs given by row key or number. Words and options are all
 * checked before a card is looked for, so a usage error leaves the library unopened. The edit
 * itself and its message are two callbacks given to WithConnectedLibrary, which share `edited`:
 * the work sets it, and the message reads it after the write-back.
 */
#include "browser/row_keys.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "commands/edit_songs_command.h"
#include "library/library_session.h"

namespace orvane::cli {

namespace {

// A song as ls prints its key ("SID_12"), or its bare number.
std::optional<qint32> SongOfWord(const QString& word) {
    const QString number = IsSongRowKey(word) ? SongKeyText(word).toString() : word;
    bool ok = false;
    // "12x" and numbers too large for an int leave ok false; "0" and "-3" convert but are refused
    // by the test for a positive number.
    const qint32 song = number.toInt(&ok);
    return ok && song > 0 ? std::optional<qint32>(song) : std::nullopt;
}

}  // namespace

EditCommand::EditCommand()
    : Command(QStringLiteral("edit"), texts::kCliEditHelp, texts::kCliEditUsage,
              {{},
               1,
               std::numeric_limits<qsizetype>::max(),
               {QStringLiteral("title"), QStringLiteral("artist"), QStringLiteral("album"),
                QStringLiteral("album-artist"), QStringLiteral("genre")}}) {}

int EditCommand::Run(CliContext& context, const Arguments& arguments) const {
    QList<qint32> songs;
    for (const QString& word : arguments.words) {
        const std::optional<qint32> song = SongOfWord(word);
        if (!song) {
            return UsageError(context);
        }
        songs.append(*song);
    }
    SongFieldValues values;
    // An option not given yields nullopt, while one given with an empty value yields an empty
    // string, so the two stay distinct in `values`.
    const auto value = [&](const char* option) -> std::optional<QString> {
        const auto found = arguments.values.constFind(QLatin1String(option));
        return found == arguments.values.cend() ? std::nullopt : std::optional<QString>(*found);
    };
    values.title = value("title");
    values.artist = value("artist");
    values.album = value("album");
    values.albumArtist = value("album-artist");
    values.genre = value("genre");
    if (values.IsEmpty()) {
        return UsageError(context);
    }
    bool edited = false;
    const auto work = [&](LibrarySession& session) {
        edited = EditSongs(session, songs, values);
        return static_cast<int>(edited ? kExitOk : kExitFailed);
    };
    // Said once the library is written back: an edit the card never got is kept unsaved.
    const auto written = [&](bool onCard) {
        // A failed edit prints no count, even when the library reached the card.
        if (edited) {
            context.out
                << (onCard ? texts::kCliEdited : texts::kCliEditUnsaved).forCount(songs.size());
        }
    };
    return WithConnectedLibrary(context, work, written);
}

}  // namespace orvane::cli
