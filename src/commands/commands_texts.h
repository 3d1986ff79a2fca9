/*
 * Holds the wording that the shared commands show, as compile-time constants that pair a
 * translation context with a marked literal. A command picks a constant, fills its placeholders
 * where it is used and hands the result to a prompt or a notice: %1 and %2 through arg, and %n in
 * counted texts through forCount. The English literal is also the key by which Qt finds a
 * translation, so rewording one detaches the translations made for it. The context is written
 * twice in an entry, and both must agree. Placeholders have to stay in step with the arg calls
 * that fill them.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the shared commands, marked for translation in the context "commands".
namespace orvane::texts {

// Deleting from the library list.
inline constexpr TrText kDeleteSongQuestion{
    "commands", QT_TRANSLATE_NOOP("commands", "Are you want to delete this song?")};
inline constexpr TrText kDeleteArtistQuestion{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "Are you want to delete this artist (songs and albums will deleted too)?")};
// An album takes only its songs with it, while the artist and genre questions have to name albums
// as well.
inline constexpr TrText kDeleteAlbumQuestion{
    "commands",
    QT_TRANSLATE_NOOP("commands", "Are you want to delete this album (songs will deleted too)?")};
inline constexpr TrText kDeleteGenreQuestion{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "Are you want to delete this genre (songs and albums will deleted too)?")};
// Says nothing of songs, since a playlist can go without them; kNotePlaylistDeleted announces the
// separate question about those.
inline constexpr TrText kDeletePlaylistQuestion{
    "commands", QT_TRANSLATE_NOOP("commands", "Are you want to delete this playlist?")};
// Said under the questions before something is deleted, whose default answer is No.
inline constexpr TrText kNoteNoSongDeleted{
    "commands", QT_TRANSLATE_NOOP("commands", "No song will be deleted.")};
// %n takes the number of songs, and a translation can give its own plural forms for it. The second
// sentence is needed because the songs leave the library before their files leave the card: until
// the write-back the files are still there.
inline constexpr TrCountedText kNoteSongsDeleted{
    "commands", QT_TRANSLATE_N_NOOP(
                    "commands",
                    "%n song(s) and their files on the card will be deleted. The files go when the "
                    "library is written back to the card.")};
// The number is what the playlist holds, not what will be deleted. The text relies on being
// followed by the question about the songs.
inline constexpr TrCountedText kNotePlaylistDeleted{
    "commands", QT_TRANSLATE_N_NOOP("commands",
                                    "The playlist of %n song(s) will be deleted; the next question "
                                    "asks whether its songs go too.")};
// Speaks of every file in the folder and not just of the files of the %n songs, because a clear
// empties the whole song folder, including files that the library does not list.
inline constexpr TrCountedText kNoteLibraryCleared{
    "commands",
    QT_TRANSLATE_N_NOOP(
        "commands",
        "All %n song(s) and every file in the card's song folder will be deleted. The files "
        "go when the library is written back to the card.")};
// The wording for a count of zero. A clear still has an effect then, as files in the song folder
// go, so the user is warned of that instead of reading about 0 songs.
inline constexpr TrText kNoteEmptyLibraryCleared{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "The library holds no songs. Every file in the card's song folder will be "
                      "deleted when the library is written back to the card.")};
inline constexpr TrText kNoteWriteBack{
    "commands", QT_TRANSLATE_NOOP("commands", "The library will be written back to the card.")};
// Here %n counts the song files to be deleted, not the songs in the library; kNoteWriteBack is the
// wording without such files.
inline constexpr TrCountedText kNoteWriteBackAndDelete{
    "commands",
    QT_TRANSLATE_N_NOOP(
        "commands",
        "The library will be written back to the card, and %n song file(s) deleted from it.")};

// Connecting, disconnecting, ejecting.
// A library refused at connect for what the card check repairs, and where to go next.
inline constexpr TrText kRepairWithCheckCard{
    "commands", QT_TRANSLATE_NOOP("commands", "%1\r\nTo repair it, choose Tools > Check card...")};
// Posted by KnownOrFoundCardFolder before its search starts, so it appears even when no card is
// found and kLibraryNotFound follows.
inline constexpr TrText kRescanned{
    "commands", QT_TRANSLATE_NOOP("commands", "Removable media rescanned for phone sd card")};
inline constexpr TrText kLibraryNotFound{
    "commands",
    QT_TRANSLATE_NOOP("commands", "Database not found automatically, use offline connection.")};
// The manual connect warns with this when the chosen file yields no card folder. It returns before
// the session's folder is changed, so a card known earlier stays known.
inline constexpr TrText kInvalidFolderStructure{
    "commands", QT_TRANSLATE_NOOP(
                    "commands", "Invalid folder structure, put db file into WM_SYSTEM directory.")};
inline constexpr TrText kStaysOpen{
    "commands", QT_TRANSLATE_NOOP("commands",
                                  "%1\nThe library stays open with all your changes. Check the "
                                  "card, then disconnect again.")};
// %1 is the commit report's unconfirmed text. The write itself went through and the library is
// closed, so the user is sent to check the card and not to disconnect again, as kStaysOpen does.
inline constexpr TrText kWrittenButUnconfirmed{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands",
        "The library was written to the card, but the card did not confirm that it keeps it: "
        "%1\nCheck "
        "the card before you remove it. Song files waiting to be deleted are deleted at the next "
        "connect.")};
// %n is the number of files left and %1 the reason for the first one only: with 3 files left, one
// reason is shown. forCount comes before arg because it settles the plural form that arg then
// fills.
inline constexpr TrCountedText kWrittenButFilesLeft{
    "commands", QT_TRANSLATE_N_NOOP("commands",
                                    "The library was written to the card, but %n song file(s) it "
                                    "no longer names could not be deleted from the "
                                    "card; the next connect tries again.\n%1")};
// Why the card's library was not written over, then the question.
inline constexpr TrText kOverwriteChangedCard{
    "commands", QT_TRANSLATE_NOOP("commands",
                                  "%1\nWrite your library over it anyway? What changed on the card "
                                  "since you connected will be "
                                  "lost.")};
// Asked with No as the default answer. Yes closes the library but keeps its working copy through
// KeepChanges, which is why the text can promise that the changes are kept on this computer.
inline constexpr TrText kQuitAnyway{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands",
        "The library could not be written back to the card.\nQuit anyway? Your changes are kept on "
        "this computer as an unsaved library, and the card keeps its previous one.")};
// %1 is the path returned by AbandonChanges. OfferToQuitAnyway picks this wording when the session
// copied song files to the card, because the user should know that the next connect takes those
// off again.
inline constexpr TrText kChangesKeptIn{
    "commands", QT_TRANSLATE_NOOP("commands",
                                  "Your changes are kept in %1.\nThe next connect to this card "
                                  "names it again, and takes off the "
                                  "card the songs this session copied.")};
// The same message without the copied songs, for a KeptChanges whose songFilesCopied is false.
// Both wordings take the path as %1, so a single arg call serves either; a placeholder added to
// one must be added to the other.
inline constexpr TrText kChangesKeptNothingCopied{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands", "Your changes are kept in %1.\nThe next connect to this card names it again.")};
inline constexpr TrText kNoCardToEject{
    "commands",
    QT_TRANSLATE_NOOP("commands", "No phone card is known, so there is nothing to eject.")};
inline constexpr TrText kNotRemovable{
    "commands",
    QT_TRANSLATE_NOOP("commands", "%1 is not a removable volume, so it was not ejected.")};
// This and kUnmounted tell the user that the card can be taken out, so they fit only after the
// eject or unmount has succeeded.
inline constexpr TrText kEjected{
    "commands", QT_TRANSLATE_NOOP("commands", "The card was ejected; you can take it out now")};
inline constexpr TrText kUnmounted{
    "commands", QT_TRANSLATE_NOOP("commands", "The card was unmounted; you can take it out now")};
// %1 is where the card is and %2, on a line of its own, the reason. The numbers and not the
// positions tie the values to their places, so a translation may put them in another order.
inline constexpr TrText kNotEjected{
    "commands",
    QT_TRANSLATE_NOOP("commands", "The card at %1 was not ejected and stays mounted.\r\n%2")};

// Editing, removing, clearing.
inline constexpr TrText kNameUnreadable{
    "commands", QT_TRANSLATE_NOOP("commands", "Could not read the current name: %1")};
inline constexpr TrText kDeleteTracksToo{"commands",
                                         QT_TRANSLATE_NOOP("commands", "Delete tracks too?")};
// Each kind of row has its own failure text, so that the message names what was attempted; %1
// takes the reason.
inline constexpr TrText kDeleteSongFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Deleting the song failed: %1")};
inline constexpr TrText kDeleteArtistFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Deleting the artist failed: %1")};
inline constexpr TrText kDeleteAlbumFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Deleting the album failed: %1")};
inline constexpr TrText kDeleteGenreFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Deleting the genre failed: %1")};
inline constexpr TrText kDeletePlaylistFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Deleting the playlist failed: %1")};
// Delete on several selected rows, asked once.
inline constexpr TrCountedText kDeleteSongsQuestion{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Delete these %n song(s)?")};
// Counts the selected albums, not the songs that go with them: 2 albums of 10 songs each read as 2
// here, and the 20 songs belong in kNoteSongsDeleted.
inline constexpr TrCountedText kDeleteAlbumsQuestion{
    "commands",
    QT_TRANSLATE_N_NOOP("commands", "Delete these %n album(s)? Their songs will be deleted too.")};
inline constexpr TrCountedText kDeleteArtistsQuestion{
    "commands",
    QT_TRANSLATE_N_NOOP("commands",
                        "Delete these %n artist(s)? Their albums and songs will be deleted too.")};
inline constexpr TrCountedText kDeleteGenresQuestion{
    "commands",
    QT_TRANSLATE_N_NOOP("commands",
                        "Delete these %n genre(s)? Their albums and songs will be deleted too.")};
inline constexpr TrCountedText kDeletePlaylistsQuestion{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Delete these %n playlist(s)?")};
// %n is the total over all selected playlists: two that hold 5 and 7 different songs give 12.
inline constexpr TrCountedText kNotePlaylistsDeleted{
    "commands", QT_TRANSLATE_N_NOOP("commands",
                                    "The playlists hold %n song(s) in all; the next question asks "
                                    "whether their songs go too.")};
// Promises that nothing was deleted, so it may be used only where a failure takes back the whole
// selection, never after some rows have gone for good.
inline constexpr TrText kDeleteSelectionFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Deleting failed, and nothing was deleted: %1")};
// The first failure's reason. English says one file otherwise than several.
inline constexpr TrCountedText kFilesNotDeleted{
    "commands",
    QT_TRANSLATE_N_NOOP("commands",
                        "%n song file(s) could not be deleted from the card; the first: %1")};
// RunClearCommand shows this before it looks at anything else, because without an open library
// there is no database in which to count songs.
inline constexpr TrText kConnectFirst{
    "commands", QT_TRANSLATE_NOOP("commands", "You must connect to database first.")};
inline constexpr TrText kClearQuestion{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands",
        "Are you want to clear entire music library?\n(This operation will erase all records, and "
        "delete all associated files)")};
// Posted before the tables are touched. The two notices that continue it, kClearedDeleting and
// kClearComplete, come only once the tables have been emptied.
inline constexpr TrText kClearing{"commands",
                                  QT_TRANSLATE_NOOP("commands", "Clearing database...")};
// Serves two failures in RunClearCommand: counting the songs and emptying the tables. Both return
// before the song folder is marked for clearing, and the second discards its change first, which
// the words "nothing was deleted" depend on.
inline constexpr TrText kClearFailed{
    "commands",
    QT_TRANSLATE_NOOP("commands", "The library could not be cleared; nothing was deleted.\n%1")};
inline constexpr TrText kClearedDeleting{
    "commands", QT_TRANSLATE_NOOP("commands", "Database cleared, deleting files...")};
inline constexpr TrText kClearComplete{
    "commands", QT_TRANSLATE_NOOP("commands", "Complete. You library is empty now")};
// A warning after a clear that did succeed, so it says first that the library is empty and then
// gives the folder's error as %1.
inline constexpr TrText kSongFolderNotMade{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands",
        "The library is empty, but the card's song folder could not be made again.\n%1")};

// Importing.
inline constexpr TrText kNoSuitableFiles{"commands",
                                         QT_TRANSLATE_NOOP("commands", "No suitable files found.")};

// Progress labels.
inline constexpr TrText kProgressClearing{"commands",
                                          QT_TRANSLATE_NOOP("commands", "Clearing database")};

// Playlists: made, filled and ordered; imported from other players' files; exported.
inline constexpr TrText kPlaylistChanged{
    "commands", QT_TRANSLATE_NOOP("commands",
                                  "The playlist changed since it was listed, so nothing was "
                                  "changed. Look at it again and repeat.")};
// %1 is the playlist and %2 the reason. The two texts below start in lower case so that they can
// stand after its colon.
inline constexpr TrText kPlaylistUnreadable{
    "commands", QT_TRANSLATE_NOOP("commands", "Could not read the playlist %1: %2")};
inline constexpr TrText kPlaylistTooLarge{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands", "it is larger than any playlist (%1 bytes); choose the playlist file itself")};
inline constexpr TrText kPlaylistIsFolder{
    "commands", QT_TRANSLATE_NOOP("commands", "it is a folder; choose a playlist file")};
// The extensions are part of the sentence, so a playlist format added to the reader has to be
// added here and in the translations too.
inline constexpr TrText kNotAPlaylistFile{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands",
        "%1 is not a playlist file: Orvane reads .m3u, .m3u8, .pls and .xspf playlists.")};
// Why an entry of an imported playlist is not in the new playlist, after its location and
// ": ".
inline constexpr TrText kEntryNotAFile{
    "commands", QT_TRANSLATE_NOOP("commands", "not a file on this computer")};
// Here the entry gave no file at all, while kEntryMissing is for one that names a file which does
// not exist. Both add that looking for the title and artist in the library did not help either.
inline constexpr TrText kEntryNamesNoFile{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "it names no file, and no song of the library has its title and artist")};
inline constexpr TrText kEntryMissing{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "no such file, and no song of the library has its title and artist")};
// Unlike the entries above, this file exists, so the text names the way to get it into the
// library. The menu item is spelled as in kRepairWithCheckCard; if it is renamed, both texts must
// follow.
inline constexpr TrText kEntryUnlistedCardFile{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands",
        "a file on the card that the library does not list; Tools > Check card... takes it in")};
inline constexpr TrText kEntryNotImported{
    "commands", QT_TRANSLATE_NOOP("commands", "its file was not imported")};
// What an imported playlist holds, as both front ends say it: "12 added, 3 not found".
inline constexpr TrText kPlaylistImported{"commands",
                                          QT_TRANSLATE_NOOP("commands", "%1 added, %2 not found")};
// %1 is the song folder. Clearing the library empties that folder, so a playlist exported there
// would be deleted with the songs.
inline constexpr TrText kExportIntoSongFolder{
    "commands",
    QT_TRANSLATE_NOOP(
        "commands",
        "A playlist cannot be exported into the card's song folder %1: choose another folder.")};
inline constexpr TrText kExportNotWritten{
    "commands", QT_TRANSLATE_NOOP("commands", "Could not write the playlist %1: %2")};
// Why an exported playlist leaves an entry out, after the song's file (or kExportEntryNumber).
inline constexpr TrText kExportSongMissing{
    "commands", QT_TRANSLATE_NOOP("commands", "the song's file is not on the card")};
// Labels an entry that has no song file to be named by: with 4 as %1 it reads "entry 4", and
// kExportNoSong can follow as the reason.
inline constexpr TrText kExportEntryNumber{"commands", QT_TRANSLATE_NOOP("commands", "entry %1")};
inline constexpr TrText kExportNoSong{
    "commands", QT_TRANSLATE_NOOP("commands", "it names no song of the library")};
inline constexpr TrText kProgressCopyingSongs{"commands",
                                              QT_TRANSLATE_NOOP("commands", "Copying songs")};
inline constexpr TrText kProgressCopyingToComputer{
    "commands", QT_TRANSLATE_NOOP("commands", "Copying songs to the computer")};
// Wider than kExportIntoSongFolder: copied songs are kept out of the card's folder %1, whereas
// that text keeps a playlist out of the song folder alone.
inline constexpr TrText kExportIntoCardFolder{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "Songs cannot be copied into the card's folder %1: choose a folder on the "
                      "computer.")};
// %1 is the wanted name and %2 the folder it was to go into; swapped, the sentence would present
// the folder as the file.
inline constexpr TrText kExportNoFreeName{
    "commands", QT_TRANSLATE_NOOP("commands", "Every free name for %1 is taken in %2.")};
// Why a song was copied without the library's values, after its file on the card.
inline constexpr TrText kExportHeaderNotRewritten{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "copied as it is: its header could not be read to write the library's "
                      "values into it")};
// Undo and Redo, named after the change they take back or make again.
inline constexpr TrCountedText kUndoEditSongs{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Undo edit of %n song(s)")};
// Each redo text repeats the words and the count of its undo text, so that both name the same
// change: an edit of 3 songs is offered as an undo of 3 and, once taken back, as a redo of 3.
// Change the two together.
inline constexpr TrCountedText kRedoEditSongs{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Redo edit of %n song(s)")};
// The pair without a number, for an edit that has no count of songs to show; delete and import
// have such a pair as well.
inline constexpr TrText kUndoEdit{"commands", QT_TRANSLATE_NOOP("commands", "Undo edit")};
inline constexpr TrText kRedoEdit{"commands", QT_TRANSLATE_NOOP("commands", "Redo edit")};
inline constexpr TrCountedText kUndoDeleteSongs{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Undo delete of %n song(s)")};
inline constexpr TrCountedText kRedoDeleteSongs{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Redo delete of %n song(s)")};
inline constexpr TrText kUndoDelete{"commands", QT_TRANSLATE_NOOP("commands", "Undo delete")};
inline constexpr TrText kRedoDelete{"commands", QT_TRANSLATE_NOOP("commands", "Redo delete")};
// Gives no number, although RunClearCommand records the count of songs in its HistoryAction.
inline constexpr TrText kUndoClear{"commands",
                                   QT_TRANSLATE_NOOP("commands", "Undo clear of the library")};
inline constexpr TrText kRedoClear{"commands",
                                   QT_TRANSLATE_NOOP("commands", "Redo clear of the library")};
inline constexpr TrCountedText kUndoImportSongs{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Undo import of %n song(s)")};
inline constexpr TrCountedText kRedoImportSongs{
    "commands", QT_TRANSLATE_N_NOOP("commands", "Redo import of %n song(s)")};
inline constexpr TrText kUndoImport{"commands", QT_TRANSLATE_NOOP("commands", "Undo import")};
inline constexpr TrText kRedoImport{"commands", QT_TRANSLATE_NOOP("commands", "Redo import")};
inline constexpr TrText kUndoSync{"commands",
                                  QT_TRANSLATE_NOOP("commands", "Undo folder synchronization")};
inline constexpr TrText kRedoSync{"commands",
                                  QT_TRANSLATE_NOOP("commands", "Redo folder synchronization")};
// One wording for playlist changes in general: it does not tell the user whether songs were added,
// moved or something else was done.
inline constexpr TrText kUndoPlaylist{"commands",
                                      QT_TRANSLATE_NOOP("commands", "Undo playlist change")};
inline constexpr TrText kRedoPlaylist{"commands",
                                      QT_TRANSLATE_NOOP("commands", "Redo playlist change")};
inline constexpr TrText kUndoFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Could not take the change back: %1")};
inline constexpr TrText kRedoFailed{
    "commands", QT_TRANSLATE_NOOP("commands", "Could not make the change again: %1")};

// The playlist menu's questions.
inline constexpr TrText kNewPlaylistTitle{"commands",
                                          QT_TRANSLATE_NOOP("commands", "New playlist")};
inline constexpr TrText kNewPlaylistPrompt{
    "commands", QT_TRANSLATE_NOOP("commands", "Name of the new playlist:")};
// A question and not a refusal, because names may repeat: on Yes there are two playlists of the
// same name. The quotes set the name in %1 apart from the sentence.
inline constexpr TrText kPlaylistNameTaken{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "Another playlist is named \"%1\" already. Make one more of that name?")};
inline constexpr TrText kPlaylistNameTakenNote{
    "commands", QT_TRANSLATE_NOOP("commands", "The phone lists both under that name.")};
// Its two answers are labelled by kExportCopySongs and kExportNameCardFiles, so a change to the
// wording here has to be carried over to those.
inline constexpr TrText kExportHowQuestion{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "Copy the playlist's songs beside it, or name their files on the card?")};
inline constexpr TrText kExportHowNote{
    "commands",
    QT_TRANSLATE_NOOP("commands",
                      "Copies play on any computer or player; the card's files play while "
                      "the card is in this computer.")};
inline constexpr TrText kExportNameCardFiles{"commands",
                                             QT_TRANSLATE_NOOP("commands", "Name card files")};
inline constexpr TrText kExportCopySongs{"commands", QT_TRANSLATE_NOOP("commands", "Copy songs")};

}  // namespace orvane::texts
