/*
 * Gives orvane-cli its wording as constants, apart from the code that prints it. QT_TRANSLATE_NOOP
 * only marks a literal for translators and leaves it untranslated, so the lookup happens when a
 * text is used, and the context "cli" is written twice: once for the lookup, once for the marking.
 * %1, %2 and so on are filled in by the caller, and %n by the count in the counted texts. Lines
 * that stand alone carry their own final newline, and errors also the "orvane-cli: " prefix; texts
 * without these are pieces that other output surrounds.
 */
#pragma once

#include <QString>

#include "platform/tr_text.h"

// The texts of orvane-cli, marked for translation in the context "cli".
namespace orvane::texts {

// Ejecting.
inline constexpr TrText kUDisksModuleMissing{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "Orvane's disk-service module is not installed (looked for %1); unmount the card with your "
        "file manager or the umount command instead.")};
// Differs from the text above in the cause: there the module was not found, here it was found but
// could not be loaded, and %1 is the loader's reason instead of the places searched.
inline constexpr TrText kUDisksModuleUnloadable{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "Orvane's disk-service module did not load: %1; unmount the card with your file manager or "
        "the umount command instead.")};

// Its help, usage, messages and reports.
inline constexpr TrText kCliHelpHead{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "Usage: orvane-cli [--card DIR] [--verbose] COMMAND [ARGS]\nManages the music library "
        "of a Docomo SH-01B phone card.\n\nOptions:\n  --card DIR   the card folder (holding "
        "WM_SYSTEM/ldb.db) or the card's root;\n               without it the mounted removable "
        "volumes are searched\n  --verbose    also prints the window's notices of each step\n  "
        "--help       shows this text\n  --version    shows the version\n\nCommands:\n")};
// The signal statuses lie outside ExitStatus, which ends at 2. They follow the shell's rule of 128
// plus the signal number: SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143, SIGHUP is 1 and
// gives 129.
inline constexpr TrText kCliHelpTail{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "\nExit status: 0 done, 1 the operation failed, 2 a usage error, 128 "
                             "+ N stopped by signal N (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP).\n")};
// Promises that the library and the song files agree, so it may be printed only after the
// interrupted operation has finished or been taken back, not at the moment the signal arrives.
inline constexpr TrText kCliStopped{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "orvane-cli: stopped by %1: what was under way was finished or taken "
                             "back, and the card's library and song files agree.\n")};
inline constexpr TrText kCliVersion{"cli", QT_TRANSLATE_NOOP("cli", "orvane-cli %1\n")};
// CliPrompt::Message puts each message box text through this, which adds the prefix and the
// newline. A text passed to it should bring neither, or they appear twice.
inline constexpr TrText kCliMessage{"cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: %1\n")};
inline constexpr TrText kCliCardNeedsFolder{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: --card needs a folder\n")};
inline constexpr TrText kCliUnknownCommand{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: unknown command '%1' (see orvane-cli --help)\n")};
inline constexpr TrText kCliNoCommand{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: no command given (see orvane-cli --help)\n")};
// %1 is what refused the option and %2 the word itself: "asf" and "--foo" give "orvane-cli: asf:
// unknown option '--foo'".
inline constexpr TrText kCliUnknownOption{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: %1: unknown option '%2'\n")};
// The two paths match the two kinds of folder --card accepts in the help: the card folder itself,
// which holds WM_SYSTEM directly, and the card's root, where it lies below PRIVATE/DOCOMO/MMFILE.
// Change them together with the lookup.
inline constexpr TrText kCliNoLibraryIn{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "orvane-cli: no phone library in %1 (looked for WM_SYSTEM/ldb.db and "
                             "PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db)\n")};
inline constexpr TrText kCliNoCardFound{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "orvane-cli: no phone card found on the mounted removable volumes; "
                             "give its folder with --card "
                             "DIR\n")};
// For a write that went through without the card's confirmation. It is worded apart from a failed
// write because the library is on the card, and only the deletion of files is put off to the next
// run.
inline constexpr TrText kCliUnconfirmed{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "orvane-cli: the library was written to the card, but the card did not confirm that it "
        "keeps "
        "it: %1\nCheck the card; files waiting to be deleted are deleted at the next run.\n")};
// The count chooses the plural form in a translation. Without a translation Qt just replaces %n by
// the number, which is why the English says "file(s)". %1 stays free for the files' names.
inline constexpr TrCountedText kCliFilesLeft{
    "cli", QT_TRANSLATE_N_NOOP("cli",
                               "orvane-cli: the library was written to the card, but %n song "
                               "file(s) it no longer names could not be "
                               "deleted; the next run tries again: %1\n")};
// Announces that the next run removes the songs this run copied, so it fits only when some were
// copied; the text after the next one is for a run that copied none.
inline constexpr TrText kCliChangesKept{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "orvane-cli: your changes are kept in %1; the next run on this card takes off it the songs "
        "this run copied.\n")};
inline constexpr TrText kCliChangesKeptNothingCopied{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: your changes are kept in %1.\n")};
// Quotes a command for the user to type, so it must follow any change to the check command's name
// or its --repair flag.
inline constexpr TrText kCliRepairWithCheck{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: to repair it, run: orvane-cli check --repair\n")};
// In the help entries the synopsis is padded to 20 characters so that the descriptions line up:
// "card" takes 16 spaces, "info [--json]" takes 7. A synopsis too long for that puts its
// description on a line of its own, indented to the same column.
inline constexpr TrText kCliCardHelp{
    "cli", QT_TRANSLATE_NOOP(
               "cli", "card                prints the phone card folder that commands work on")};
inline constexpr TrText kCliCardUsage{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: card takes no arguments\n")};
inline constexpr TrText kCliInfoHelp{
    "cli",
    QT_TRANSLATE_NOOP("cli", "info [--json]       prints the library's counts and its last key")};
inline constexpr TrText kCliInfoUsage{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: usage: orvane-cli info [--json]\n")};
// One labelled value a line; the caller must give the values in this order, from the songs as %1
// to the last key as %6. The labels are translated, so they are not fixed names to search for.
inline constexpr TrText kCliInfo{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli", "songs: %1\nartists: %2\nalbums: %3\ngenres: %4\nplaylists: %5\nlast key: %6\n")};
inline constexpr TrText kCliLsHelp{
    "cli", QT_TRANSLATE_NOOP(
               "cli", "ls [--json] [VPATH] lists one level of the library as the window shows it")};
inline constexpr TrText kCliLsUsage{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: usage: orvane-cli ls [--json] [VPATH]\n")};
// Spells out the five names a level can begin with, and the root. The list is plain text, so it
// has to be kept in step with the levels that ls understands.
inline constexpr TrText kCliNoLevel{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "orvane-cli: \"%1\" names no level of the library; levels begin with /All songs, /Artist, "
        "/Album, /Genre or /Playlist, or are the root /\n")};
inline constexpr TrText kCliImportHelp{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "import [--no-convert] [--no-replaygain] PATH...\n"
        "                      imports music files and folders, copying the songs to the card\n"
        "                      (converting other audio to .wma unless --no-convert, at the\n"
        "                      loudness its ReplayGain gives unless --no-replaygain)")};
inline constexpr TrText kCliImportUsage{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli", "orvane-cli: usage: orvane-cli import [--no-convert] [--no-replaygain] PATH...\n")};
// Names .wma alone, the one format that can be taken when nothing is converted; the next text is
// the wider one, for when other audio counts too.
inline constexpr TrText kCliNoWmaFiles{
    "cli", QT_TRANSLATE_NOOP(
               "cli", "orvane-cli: no Windows Media Audio files (.wma) among the given paths\n")};
// The nine extensions are written out here and not derived from the importer, so a format added
// there must be added here too.
inline constexpr TrText kCliNoMusicFiles{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "orvane-cli: no music files (.wma .mp3 .m4a .aac .flac .ogg .oga "
                             ".opus .wav) among the given "
                             "paths\n")};
// The four counts are separate outcomes of an import: a song already in the library is not among
// the skipped, and a failed copy has its own number.
inline constexpr TrText kCliImported{
    "cli", QT_TRANSLATE_NOOP(
               "cli", "%1 accepted, %2 skipped, %3 already in the library, %4 failed to copy\n")};
inline constexpr TrText kCliRmHelp{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "rm song|album|artist|genre ID | rm playlist ID [--with-tracks]\n     "
                             "                 removes "
                             "the item with its songs and their files")};
// The second line is indented by 19 spaces, the length of "orvane-cli: usage: ", so that both
// forms of the command stand under each other. --with-tracks belongs to the playlist form only.
inline constexpr TrText kCliRmUsage{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "orvane-cli: usage: orvane-cli rm song|album|artist|genre ID\n        "
                             "           orvane-cli rm "
                             "playlist ID [--with-tracks]\n")};
inline constexpr TrText kCliNoSuchItem{
    "cli",
    QT_TRANSLATE_NOOP("cli", "orvane-cli: there is no %1 with ID %2; nothing was changed\n")};
// Takes the place of the text above when the run first finished an earlier session: the card may
// have changed through that, and a bare "nothing was changed" would be untrue.
inline constexpr TrText kCliNoSuchItemAfterRecovery{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "orvane-cli: there is no %1 with ID %2; besides finishing the earlier session, nothing was "
        "changed\n")};
// The kind as the command was given, the item's ID, and the songs removed with it.
inline constexpr TrCountedText kCliRemoved{
    "cli", QT_TRANSLATE_N_NOOP("cli", "Removed the %1 %2 and %n song(s)\n")};
// Stands in for "Removed ..." when the change did not reach the card. For album 7 with 12 songs it
// reads "The removal of the album 7 and 12 song(s) is kept unsaved; the card still holds them".
inline constexpr TrCountedText kCliRemovalUnsaved{
    "cli",
    QT_TRANSLATE_N_NOOP(
        "cli",
        "The removal of the %1 %2 and %n song(s) is kept unsaved; the card still holds them\n")};
// Unlike kCliFilesLeft, this gives no promise that the next run tries again; use it only where the
// files simply stay.
inline constexpr TrCountedText kCliFilesLeftOnCard{
    "cli", QT_TRANSLATE_N_NOOP("cli", "orvane-cli: %n song file(s) were left on the card: %1\n")};
inline constexpr TrText kCliEditHelp{
    "cli",
    QT_TRANSLATE_NOOP("cli",
                      "edit SONG... [--title T] [--artist A] [--album B] [--album-artist C] "
                      "[--genre G]\n                      gives the songs (keys as ls prints "
                      "them) the values set")};
// Gives the two forms of one key, SID_12 and plain 12. It also states a rule that a count of words
// cannot express: at least one of the five values must be given.
inline constexpr TrText kCliEditUsage{
    "cli",
    QT_TRANSLATE_NOOP("cli",
                      "orvane-cli: usage: orvane-cli edit SONG... [--title T] [--artist A] "
                      "[--album B] [--album-artist C] [--genre G]\n"
                      "(at least one value; SONG as ls prints it, SID_12, or its number)\n")};
inline constexpr TrCountedText kCliEdited{"cli", QT_TRANSLATE_N_NOOP("cli", "Edited %n song(s)\n")};
// The counterpart of "Edited" for an edit that was kept but not written, so that the user does not
// take the card's songs for changed.
inline constexpr TrCountedText kCliEditUnsaved{
    "cli", QT_TRANSLATE_N_NOOP("cli",
                               "The edit of %n song(s) is kept unsaved; the card still holds them "
                               "as they were\n")};
inline constexpr TrText kCliClearHelp{
    "cli", QT_TRANSLATE_NOOP(
               "cli", "clear --yes         erases the whole library and the card's song files")};
// Worded as a warning and not as a bare synopsis, since it has to explain why --yes is needed
// before everything is erased.
inline constexpr TrText kCliClearUsage{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "orvane-cli: clear erases every record of the library and every song "
                             "file on the card; confirm "
                             "with: orvane-cli clear --yes\n")};
inline constexpr TrText kCliAsfHelp{
    "cli",
    QT_TRANSLATE_NOOP("cli", "asf [--json] FILE... prints the ASF header properties of each file")};
inline constexpr TrText kCliAsfUsage{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: usage: orvane-cli asf [--json] FILE...\n")};
inline constexpr TrText kCliFileProblem{"cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: %1: %2\n")};
// A fragment without prefix or newline, shaped to be the %2 of the text above: "orvane-cli: a.mp3:
// no ASF header read (...)".
inline constexpr TrText kCliNoAsfHeader{
    "cli",
    QT_TRANSLATE_NOOP("cli", "no ASF header read (not an ASF file, too short, or unreadable)")};
inline constexpr TrText kCliCheckHelp{
    "cli", QT_TRANSLATE_NOOP(
               "cli",
               "check [--json] [--repair]\n"
               "                      lists what is wrong with the card; --repair mends it")};
inline constexpr TrText kCliCheckUsage{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: usage: orvane-cli check [--json] [--repair]\n")};
inline constexpr TrText kCliEjectHelp{
    "cli", QT_TRANSLATE_NOOP(
               "cli", "eject               unmounts the phone card and powers it off for removal")};
inline constexpr TrText kCliEjectUsage{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: eject takes no arguments\n")};
// --delete and --dry-run may be combined: the plan then lists the removals too, and none is
// carried out.
inline constexpr TrText kCliSyncHelp{
    "cli",
    QT_TRANSLATE_NOOP(
        "cli",
        "sync [--dry-run] [--delete] [--no-replaygain] FOLDER\n"
        "                      adds the folder's songs the library lacks; --delete also removes\n"
        "                      the songs the folder lacks; --dry-run only lists the plan;\n"
        "                      --no-replaygain converts at the sources' own loudness")};
inline constexpr TrText kCliSyncUsage{
    "cli", QT_TRANSLATE_NOOP("cli",
                             "orvane-cli: usage: orvane-cli sync [--dry-run] [--delete] "
                             "[--no-replaygain] FOLDER\n")};
// The plan's lines, which scripts read: not translated.
inline const QString kCliSyncAdd = QStringLiteral("add\t%1\n");
// The number of fields, their order and the tabs are a format that scripts depend on. Fill all
// four in one arg() call: chained calls would also replace a "%2" that happens to stand inside a
// value already inserted. QString cannot be made constexpr like the texts around it, hence inline
// const.
inline const QString kCliSyncRemove = QStringLiteral("remove\t%1\t%2\t%3\t%4\n");
inline const QString kCliSyncChanged = QStringLiteral("changed\t%1\t%2\n");
// The plan's summary is for people and is translated, unlike the lines above; scripts should count
// those lines instead.
inline constexpr TrText kCliSyncPlan{
    "cli", QT_TRANSLATE_NOOP("cli", "%1 to add, %2 to remove, %3 already in the library\n")};
inline constexpr TrText kCliSyncRemoved{"cli", QT_TRANSLATE_NOOP("cli", "%1 removed\n")};
// Changed songs have a count of their own because the plan's summary has no place for them: it
// knows only songs to add, to remove and already there.
inline constexpr TrText kCliSyncChangedCount{"cli",
                                             QT_TRANSLATE_NOOP("cli", "%1 changed, to replace\n")};
inline constexpr TrText kCliSyncReplaced{"cli", QT_TRANSLATE_NOOP("cli", "%1 replaced\n")};
inline constexpr TrText kCliNotAFolder{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: %1 is not a folder\n")};

// check.
// A finding: its kind's name, what is found, the fix.
inline constexpr TrText kCliFinding{"cli", QT_TRANSLATE_NOOP("cli", "%1: %2\n  repair: %3\n")};
// Takes the same three values in the same order as kCliFinding, so the caller only chooses between
// the two; the mark tells a note from a problem.
inline constexpr TrText kCliInformationFinding{
    "cli", QT_TRANSLATE_NOOP("cli", "%1 (information): %2\n  repair: %3\n")};
// The problems counted, and the notes counted (check_texts.h).
inline constexpr TrText kCliCheckCounts{"cli", QT_TRANSLATE_NOOP("cli", "%1, %2")};
// %1 is the pair of counts joined by kCliCheckCounts, which has no full stop or newline so that it
// can open this sentence or the next. Only this one points to --repair, as notes alone leave
// nothing to mend.
inline constexpr TrText kCliCheckProblems{
    "cli", QT_TRANSLATE_NOOP("cli", "%1; orvane-cli check --repair mends the problems.\n")};
inline constexpr TrText kCliCheckNoProblems{"cli", QT_TRANSLATE_NOOP("cli", "%1.\n")};
inline constexpr TrText kCliRepairStep{"cli", QT_TRANSLATE_NOOP("cli", "repaired %1: %2\n")};
inline constexpr TrText kCliNothingToRepair{
    "cli", QT_TRANSLATE_NOOP("cli", "Nothing to repair; %1 left.\n")};
// Says how much is left even after a repair, since notes, which are no problems, can remain.
inline constexpr TrText kCliRepaired{"cli", QT_TRANSLATE_NOOP("cli", "Repaired; %1 left.\n")};

// orvane-cli playlist.
inline constexpr TrText kCliPlaylistHelp{
    "cli",
    QT_TRANSLATE_NOOP("cli",
                      "playlist new|add|rm|move|import|export ...\n                      makes, "
                      "fills and orders playlists; imports and exports playlist files")};
// Positions count from 1, so the first entry is POSITION 1 and its index in a list counted from 0
// is one less. A key such as /Album/7 can stand for several songs, so one SONG word may add many
// entries.
inline constexpr TrText kCliPlaylistUsage{
    "cli", QT_TRANSLATE_NOOP(
               "cli",
               "orvane-cli: usage: orvane-cli playlist new NAME\n                   orvane-cli "
               "playlist add PLAYLIST SONG...\n                   orvane-cli playlist rm PLAYLIST "
               "POSITION...\n                   orvane-cli playlist move PLAYLIST FROM TO\n        "
               "           orvane-cli playlist import [--name NAME] FILE\n                   "
               "orvane-cli playlist export [--copy] PLAYLIST FILE\nPLAYLIST and SONG are keys as "
               "ls prints them (12 or /Playlist/12; 20, SID_20 or /Album/7 for all its "
               "songs);\nPOSITION, FROM and TO count the playlist's entries from 1.\n")};
// A note and not an error: playlists are addressed by key, so two with the same name can still be
// told apart.
inline constexpr TrText kCliNameTaken{
    "cli",
    QT_TRANSLATE_NOOP("cli", "orvane-cli: note: another playlist is named \"%1\" already\n")};
inline constexpr TrText kCliNoSongsIn{
    "cli",
    QT_TRANSLATE_NOOP("cli", "orvane-cli: %1 names no song of the library; nothing was changed\n")};
inline constexpr TrCountedText kCliAddedToPlaylist{
    "cli", QT_TRANSLATE_N_NOOP("cli", "Added %n entry(s) to the playlist %1\n")};
inline constexpr TrCountedText kCliRemovedFromPlaylist{
    "cli", QT_TRANSLATE_N_NOOP("cli", "Removed %n entry(s) from the playlist %1\n")};
// %1 and %3 are places counted from 1, as in the usage, and %2 is the playlist. Numbered places
// let a translation put them in another order.
inline constexpr TrText kCliMovedInPlaylist{
    "cli", QT_TRANSLATE_NOOP("cli", "Moved entry %1 of the playlist %2 to place %3\n")};
inline constexpr TrCountedText kCliExported{
    "cli", QT_TRANSLATE_N_NOOP("cli", "Exported %n entry(s) to %1\n")};
// "Beside it" refers to the playlist file named in the line above, so this has to be printed after
// that line.
inline constexpr TrCountedText kCliCopiedBeside{
    "cli", QT_TRANSLATE_N_NOOP("cli", "%n song file(s) copied beside it\n")};
inline constexpr TrText kCliExportHelp{
    "cli",
    QT_TRANSLATE_NOOP("cli",
                      "export DEST [VPATH...]\n                      copies songs from the card "
                      "into a folder, with the library's names in their tags")};
// Leaving out VPATH means the whole library, not nothing, so a missing word here starts the
// largest copy possible.
inline constexpr TrText kCliExportUsage{
    "cli",
    QT_TRANSLATE_NOOP("cli",
                      "orvane-cli: usage: orvane-cli export DEST [VPATH...]\nVPATH names songs as "
                      "ls prints them (20, SID_20, /Album/7, /Artist/3, /Genre/2, /Playlist/12);"
                      "\nwithout one, every song of the library is copied.\n")};
// Says "copied" where kCliNoSongsIn says "changed", because export only reads the card and there
// is no change to rule out.
inline constexpr TrText kCliNoSongsToCopy{
    "cli",
    QT_TRANSLATE_NOOP("cli", "orvane-cli: %1 names no song of the library; nothing was copied\n")};
inline constexpr TrCountedText kCliCopiedToComputer{
    "cli", QT_TRANSLATE_N_NOOP("cli", "Copied %n song(s) to %1\n")};
// Counted apart from the copied songs, so that a repeated export that copies nothing still
// accounts for its songs.
inline constexpr TrCountedText kCliAlreadyCopied{
    "cli", QT_TRANSLATE_N_NOOP("cli", "%n song(s) were there already\n")};
inline constexpr TrText kCliPlaylistFileWritten{"cli", QT_TRANSLATE_NOOP("cli", "Playlist: %1\n")};
// Cancelling an export takes nothing back, in contrast to kCliStopped: each song copied is of use
// by itself.
inline constexpr TrText kCliExportCancelled{
    "cli", QT_TRANSLATE_NOOP("cli", "orvane-cli: cancelled; the songs copied so far stay\n")};

}  // namespace orvane::texts
