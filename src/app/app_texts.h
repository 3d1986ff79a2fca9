/*
 * Holds the user-visible texts as compile-time constants, each pairing the translation context
 * "app" with an English source text. The QT_TRANSLATE macros leave the literal as it is and only
 * mark it for Qt's lupdate, so the translation is looked up later, at run time. The source text is
 * also the key of that lookup: rewording one leaves its existing translation unmatched until the
 * translation files follow. The context stands twice in each entry, once for the lookup and once
 * for lupdate, and the two must agree. Texts whose wording hangs on a number hold %n and are
 * TrCountedText.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the window, marked for translation in the context "app".
namespace orvane::texts {

// Its menus, panels and messages.
inline constexpr TrText kWindowTitleBeforeLoad{"app", QT_TRANSLATE_NOOP("app", "Orvane client")};
inline constexpr TrText kPanelConnected{"app", QT_TRANSLATE_NOOP("app", "Connected")};
inline constexpr TrText kPanelDisconnected{"app", QT_TRANSLATE_NOOP("app", "Disconnected")};
// The ampersand marks the letter after it as the menu's Alt key. The four texts that have one use
// F, D, T and H, so none collide; a translation has to keep its own letters apart as well.
inline constexpr TrText kMenuFile{"app", QT_TRANSLATE_NOOP("app", "&File")};
inline constexpr TrText kMenuConnect{"app", QT_TRANSLATE_NOOP("app", "Connect")};
inline constexpr TrText kMenuDisconnect{"app", QT_TRANSLATE_NOOP("app", "Disconnect")};
inline constexpr TrText kMenuDisconnectAndEject{"app",
                                                QT_TRANSLATE_NOOP("app", "Disconnect and eject")};
// By desktop convention the dots tell the user that a dialog asks for more before anything
// happens, which is why kMenuConnect has none.
inline constexpr TrText kMenuConnectManual{
    "app", QT_TRANSLATE_NOOP("app", "Connect dabase from folder...")};
inline constexpr TrText kMenuExit{"app", QT_TRANSLATE_NOOP("app", "Exit")};
inline constexpr TrText kMenuDatabase{"app", QT_TRANSLATE_NOOP("app", "&Database")};
inline constexpr TrText kMenuImportFiles{"app", QT_TRANSLATE_NOOP("app", "Import WMA files...")};
inline constexpr TrText kMenuImportFolder{"app", QT_TRANSLATE_NOOP("app", "Import WMA folder...")};
inline constexpr TrText kMenuOverrideMetadata{
    "app", QT_TRANSLATE_NOOP("app", "Override default metadata...")};
inline constexpr TrText kMenuConvertOther{"app",
                                          QT_TRANSLATE_NOOP("app", "Convert other music to WMA 9")};
inline constexpr TrText kMenuTools{"app", QT_TRANSLATE_NOOP("app", "&Tools")};
inline constexpr TrText kMenuFolderSync{"app",
                                        QT_TRANSLATE_NOOP("app", "Folder synchronization...")};
inline constexpr TrText kMenuClearDatabase{"app", QT_TRANSLATE_NOOP("app", "Clear database...")};
inline constexpr TrText kMenuCheckCard{"app", QT_TRANSLATE_NOOP("app", "Check card...")};
inline constexpr TrText kMenuHelp{"app", QT_TRANSLATE_NOOP("app", "&Help")};
inline constexpr TrText kMenuHelpContents{"app", QT_TRANSLATE_NOOP("app", "Help...")};
inline constexpr TrText kMenuAbout{"app", QT_TRANSLATE_NOOP("app", "About...")};
inline constexpr TrText kChooseLibraryTitle{"app", QT_TRANSLATE_NOOP("app", "Choose DB file...")};
// Qt's file dialog reads the patterns between the parentheses. This one is a whole file name, so
// no other files are offered. A translation may change the words in front but has to keep the
// pattern.
inline constexpr TrText kChooseLibraryFilter{
    "app", QT_TRANSLATE_NOOP("app", "Docomo Phone Music DB (ldb.db)")};
inline constexpr TrText kChooseFilesTitle{"app", QT_TRANSLATE_NOOP("app", "Choose files...")};
inline constexpr TrText kChooseFilesFilter{"app",
                                           QT_TRANSLATE_NOOP("app", "Windows Media Audio (*.wma)")};
// Spaces separate the nine patterns of this single filter; a double semicolon would begin a second
// filter in the dialog's list.
inline constexpr TrText kChooseMusicFilter{
    "app", QT_TRANSLATE_NOOP(
               "app", "Music files (*.wma *.mp3 *.m4a *.aac *.flac *.ogg *.oga *.opus *.wav)")};
inline constexpr TrText kDetailsFrame{"app", QT_TRANSLATE_NOOP("app", "Song Details")};
inline constexpr TrText kAlbumArt{"app", QT_TRANSLATE_NOOP("app", "Album art")};
inline constexpr TrText kEngineMissing{
    "app", QT_TRANSLATE_NOOP("app", "sqlite3u.dll not found in app directory.")};
// The line break is part of the lookup key, so the translation's source entry must hold it in the
// same form.
inline constexpr TrText kQuitQuestion{
    "app",
    QT_TRANSLATE_NOOP("app", "Are you really want to quit?\r\n(Opened database will close)")};
inline constexpr TrText kStopAndQuit{
    "app", QT_TRANSLATE_NOOP("app", "An operation is running. Stop it and quit?")};
// A promise about the state after a stop: finished work stays and no half-written file is left on
// the card. Code that stops an operation has to keep to it, or this text must change too.
inline constexpr TrText kStopAndQuitNote{
    "app", QT_TRANSLATE_NOOP("app",
                             "What is done so far is kept and written back to the card; the file "
                             "under way is finished or taken off the card again.")};
// %1 follows the line break, so the detail stands on its own line below the sentence, however long
// it is.
inline constexpr TrText kDetailsUnreadable{
    "app", QT_TRANSLATE_NOOP("app", "The song's details could not be read.\r\n%1")};
inline constexpr TrText kListingFailed{
    "app", QT_TRANSLATE_NOOP("app", "The library could not be listed.\r\n%1")};
inline constexpr TrText kHelpUnopened{
    "app", QT_TRANSLATE_NOOP("app", "The help file %1 could not be opened.")};
inline constexpr TrText kHelpWindowTitle{"app", QT_TRANSLATE_NOOP("app", "Orvane Help")};
// Tells the user that what could not be read went into the count as 0, and so did not stop it.
inline constexpr TrText kBuildSourceUnreadable{
    "app", QT_TRANSLATE_NOOP("app", "Could not read %1 - counted as 0")};
// The shortcut is written into the text, so a change of key has to be made here and in each
// translation.
inline constexpr TrText kFilterPlaceholder{"app", QT_TRANSLATE_NOOP("app", "Filter (Ctrl+F)")};
inline constexpr TrText kChooseFolderTitle{"app", QT_TRANSLATE_NOOP("app", "Choose folder...")};

// The program's command line, answered without a window.
inline constexpr TrText kAppHelp{
    "app",
    QT_TRANSLATE_NOOP(
        "app",
        "Usage: orvane [FILE|FOLDER]...\nThe Orvane window: manages the music library of a Docomo "
        "SH-01B phone card.\nFiles and folders given are imported into the card's library after "
        "a question.\n\nOptions:\n  --help       shows this text\n  --version    shows the "
        "version\nQt's own options, such as -platform NAME, are taken too; orvane-cli runs the "
        "same operations without a window.\n")};
// The text brings its own line break, as kAppHelp does, so the code that prints it adds none.
inline constexpr TrText kAppVersion{"app", QT_TRANSLATE_NOOP("app", "orvane %1\n")};
// Names the program was started with, before they are imported: the files, the folders, or
// both (the files counted by kFileCount).
inline constexpr TrCountedText kOpenFilesQuestion{
    "app", QT_TRANSLATE_N_NOOP("app",
                               "Import the %n file(s) given to Orvane into the phone's "
                               "library?")};
// %n is both the number shown and what picks the plural form from the translation. The "(s)" of
// the source appears only where no translation supplies proper forms.
inline constexpr TrCountedText kOpenFoldersQuestion{
    "app", QT_TRANSLATE_N_NOOP("app",
                               "Import the music of the %n folder(s) given to Orvane into "
                               "the phone's library?")};
// A text can bend to only one %n, so the folders take it and the files arrive through %1, already
// worded by kFileCount. Three files and two folders read "Import 3 file(s) and the music of 2
// folder(s)".
inline constexpr TrCountedText kOpenFilesAndFoldersQuestion{
    "app", QT_TRANSLATE_N_NOOP("app",
                               "Import %1 and the music of %n folder(s) given to Orvane "
                               "into the phone's library?")};
// A fragment without a full stop: it is placed inside kOpenFilesAndFoldersQuestion, so its
// translation has to fit the grammar of that sentence.
inline constexpr TrCountedText kFileCount{"app", QT_TRANSLATE_N_NOOP("app", "%n file(s)")};

// Checking the card.
inline constexpr TrText kCheckingCard{"app", QT_TRANSLATE_NOOP("app", "Checking the card...")};

// Folder synchronization.
inline constexpr TrText kFolderSyncHelp{
    "app",
    QT_TRANSLATE_NOOP(
        "app",
        "Folder synchronization keeps the phone in step with a music folder on this computer.\n\n"
        "Choose the folder; Orvane then shows the songs in it that the phone's library lacks, and "
        "adds them, converting music that is not Windows Media Audio. A song counts as on the "
        "phone "
        "when the library holds its title by its artist on its album.\n\nSongs on the phone that "
        "are not in the folder stay, unless you tick \"Also remove songs that are not in the "
        "folder\": then they are removed with their files.")};
inline constexpr TrText kChooseSyncFolderTitle{
    "app", QT_TRANSLATE_NOOP("app", "Choose the music folder...")};
inline constexpr TrText kSyncRemoveQuestion{
    "app", QT_TRANSLATE_NOOP("app", "Remove the songs on the phone that are not in the folder?")};
// Neither number is %n, since "added" and "removed" stay the same for 1 and for 5. The places are
// numbered, so a translation may put %2 before %1.
inline constexpr TrText kSyncComplete{
    "app", QT_TRANSLATE_NOOP("app", "Folder synchronization complete: %1 added, %2 removed")};

// Playlists.
inline constexpr TrText kMenuImportPlaylist{"app", QT_TRANSLATE_NOOP("app", "Import playlist...")};
inline constexpr TrText kRemoveOrDeleteQuestion{
    "app",
    QT_TRANSLATE_NOOP(
        "app", "Remove this song from the playlist, or delete it from the library and the card?")};
inline constexpr TrText kRemoveOrDeleteNote{
    "app",
    QT_TRANSLATE_NOOP(
        "app",
        "Removing it from the playlist keeps the song in the library and its file on the card.")};
// The counterpart of kRemoveOrDeleteQuestion for several songs, kept apart so that the question
// about one can say "this song".
inline constexpr TrCountedText kRemoveOrDeleteSongsQuestion{
    "app", QT_TRANSLATE_N_NOOP("app",
                               "Remove these %n song(s) from the playlist, or delete them from the "
                               "library and the card?")};
// Goes with a counted question but needs no count itself: "them" reads the same for 2 songs as for
// 200.
inline constexpr TrText kRemoveOrDeleteSongsNote{
    "app", QT_TRANSLATE_NOOP("app",
                             "Removing them from the playlist keeps the songs in the library and "
                             "their files on the card.")};
inline constexpr TrCountedText kAddedToPlaylist{
    "app", QT_TRANSLATE_N_NOOP("app", "%n entry(s) added to the playlist \"%1\"")};
// Moving an entry by one place has a meaning only while the rows stand in the playlist's order.
// Sorted by title, the neighbour on the screen is not the neighbour in the playlist, so the hint
// names the way back.
inline constexpr TrText kMoveNeedsPlaylistOrder{
    "app",
    QT_TRANSLATE_NOOP(
        "app", "Entries move in the playlist's own order: click the number column's header first")};
inline constexpr TrText kChoosePlaylistTitle{"app", QT_TRANSLATE_NOOP("app", "Import playlist")};
// One filter with four patterns, so that playlists of the different kinds are listed together.
inline constexpr TrText kChoosePlaylistFilter{
    "app", QT_TRANSLATE_NOOP("app", "Playlists (*.m3u *.m3u8 *.pls *.xspf)")};
inline constexpr TrText kExportPlaylistTitle{"app", QT_TRANSLATE_NOOP("app", "Export playlist")};
// Narrower than kChoosePlaylistFilter: only M3U8 is offered for export. It is M3U in UTF-8, so
// Japanese titles fit in it.
inline constexpr TrText kExportPlaylistFilter{"app",
                                              QT_TRANSLATE_NOOP("app", "M3U playlists (*.m3u8)")};
inline constexpr TrText kChoosePlaylistFirst{
    "app",
    QT_TRANSLATE_NOOP(
        "app", "Select a playlist in the Playlists list, or open one, and export it again.")};
inline constexpr TrText kExportDone{"app",
                                    QT_TRANSLATE_NOOP("app", "The playlist was exported to %1")};
// The colon announces a list, so the entries left out have to follow it; kExportDone is the form
// that stands alone.
inline constexpr TrText kExportLeftOut{
    "app",
    QT_TRANSLATE_NOOP("app", "The playlist was exported to %1, but these entries are not in it:")};
// True only if cancelling leaves no partly written playlist behind.
inline constexpr TrText kExportCancelled{
    "app", QT_TRANSLATE_NOOP("app", "The export was cancelled; no playlist was written.")};
inline constexpr TrText kCopyToComputerTitle{"app", QT_TRANSLATE_NOOP("app", "Copy to computer")};
// A whole sentence, so that a second can follow it: 5 new copies and 2 old ones read "5 song(s)
// copied to Music. 2 song(s) were there already." Two counts need two texts.
inline constexpr TrCountedText kCopiedToComputer{
    "app", QT_TRANSLATE_N_NOOP("app", "%n song(s) copied to %1.")};
// After kCopiedToComputer.
inline constexpr TrCountedText kCopiesThereAlready{
    "app", QT_TRANSLATE_N_NOOP("app", "%n song(s) were there already.")};
inline constexpr TrCountedText kCopyCancelled{
    "app", QT_TRANSLATE_N_NOOP("app", "Copying was cancelled after %n song(s).")};
// %1 takes a finished sentence with its own full stop, such as kCopiedToComputer; the colon leads
// on to the songs concerned.
inline constexpr TrText kCopyLeftOut{
    "app", QT_TRANSLATE_NOOP("app", "%1 Some songs need your attention:")};
// The playlist's name, then kPlaylistImported.
inline constexpr TrText kPlaylistMade{"app",
                                      QT_TRANSLATE_NOOP("app", "The playlist \"%1\" was made: %2")};
// The full stop after %2 is written here, so the text put in its place must not end with one.
inline constexpr TrText kPlaylistImportReport{
    "app",
    QT_TRANSLATE_NOOP("app", "The playlist \"%1\" was made: %2. These entries are not in it:")};
// A notice, not a refusal: by its wording two playlists now share the name, so a name alone does
// not tell them apart.
inline constexpr TrText kPlaylistNameWasTaken{
    "app", QT_TRANSLATE_NOOP("app", "Another playlist is named \"%1\" as well.")};

// Several songs edited at once, and the Database menu's Undo and Redo (named by the change
// once there is one).
inline constexpr TrCountedText kMenuEditSongs{"app",
                                              QT_TRANSLATE_N_NOOP("app", "Edit %n song(s)…")};
// The words of kMenuEditSongs without the ellipsis, which would announce a dialog that is already
// open. The two are separate keys and are translated separately.
inline constexpr TrCountedText kEditSongsTitle{"app",
                                               QT_TRANSLATE_N_NOOP("app", "Edit %n song(s)")};
// The rule the dialog has to keep: only boxes the user changed are applied, so songs whose values
// differ keep their own.
inline constexpr TrText kEditSongsNote{
    "app", QT_TRANSLATE_NOOP("app",
                             "The songs take the values you type; a box you leave as it is "
                             "changes nothing.")};
inline constexpr TrText kEditSongsArtist{"app", QT_TRANSLATE_NOOP("app", "Artist:")};
inline constexpr TrText kEditSongsAlbum{"app", QT_TRANSLATE_NOOP("app", "Album:")};
inline constexpr TrText kEditSongsAlbumArtist{"app", QT_TRANSLATE_NOOP("app", "Album artist:")};
inline constexpr TrText kEditSongsGenre{"app", QT_TRANSLATE_NOOP("app", "Genre:")};
// Describes a field rather than filling it, with parentheses to set it off from a real name. It
// must not be stored as a value.
inline constexpr TrText kValuesDiffer{"app",
                                      QT_TRANSLATE_NOOP("app", "(differs between the songs)")};
inline constexpr TrText kMenuUndo{"app", QT_TRANSLATE_NOOP("app", "Undo")};
inline constexpr TrText kMenuRedo{"app", QT_TRANSLATE_NOOP("app", "Redo")};

}  // namespace orvane::texts
