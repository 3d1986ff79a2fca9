#pragma once

#include <QList>
#include <memory>

#include "cli/command.h"

namespace orvane::cli {

// orvane-cli's commands; each is defined in its own file.

// card: prints the card folder the other commands would work on.
class CardCommand : public Command {
public:
    CardCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// info [--json]: the library's root counts and its last key, read-only.
class InfoCommand : public Command {
public:
    InfoCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// ls [--json] [VPATH]: one level of the library as the window lists it, read-only.
class LsCommand : public Command {
public:
    LsCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// import [--no-convert] PATH...: imports files and folders as a drop of those names would
// (converting music other than the phone's WMA unless --no-convert), then writes the library
// back.
class ImportCommand : public Command {
public:
    ImportCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// rm KIND ID [--with-tracks]: what the browser's delete commands do, then the write-back.
class RmCommand : public Command {
public:
    RmCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// edit SONG... [--title T] [--artist A] [--album B] [--album-artist C] [--genre G]: gives the
// songs the values set, as the window's "Edit N songs…" does, then the write-back.
class EditCommand : public Command {
public:
    EditCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// clear --yes: empties the library and the card's song folder.
class ClearCommand : public Command {
public:
    ClearCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// asf [--json] FILE...: the ASF header properties of each file, in order.
class AsfCommand : public Command {
public:
    AsfCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
    void ReportUnknownOption(CliContext& context, const QString& word) const override;
};

// check [--json] [--repair]: what is wrong with the card, read-only; with --repair, mended
// through the card transaction.
class CheckCommand : public Command {
public:
    CheckCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// eject: unmounts the phone card and powers it off, as the window's "Disconnect and eject"
// does once its library is written back.
class EjectCommand : public Command {
public:
    EjectCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// sync [--dry-run] [--delete] FOLDER: adds the folder's songs that the library lacks (and with
// --delete removes the library's songs the folder lacks), printing the plan first; with
// --dry-run it prints the plan alone and writes nothing.
class SyncCommand : public Command {
public:
    SyncCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// playlist new|add|rm|move|import|export ...: makes, fills and orders playlists, imports
// playlist files of other players and exports them as .m3u8.
class PlaylistCommand : public Command {
public:
    PlaylistCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// export DEST [VPATH...]: copies the songs of the rows (all songs without one) from the card
// into DEST as Artist/Album/NN Title.wma, with the library's values in their headers;
// read-only on the card.
class ExportCommand : public Command {
public:
    ExportCommand();

protected:
    int Run(CliContext& context, const Arguments& arguments) const override;
};

// All commands, in the order --help lists them.
const QList<std::shared_ptr<const Command>>& Commands();

}  // namespace orvane::cli
