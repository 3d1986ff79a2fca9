#pragma once

#include <QString>

namespace orvane::texts {

// Every text the user sees, in the window and from orvane-cli. Tests pin them word for word,
// and the established ones keep their spelling, slips included: change one only deliberately,
// together with the tests and the documents that quote it.

// The window.
inline const QString kAppCaption = QStringLiteral("Docomo Orvane");
inline const QString kTitleOrvane = QStringLiteral("Orvane");
inline const QString kTitleDocomo = QStringLiteral("Docomo Orvane");
inline const QString kWindowTitleBeforeLoad = QStringLiteral("Orvane client");
inline const QString kCaptionWithProgress = QStringLiteral("%1 [%2 - %3%]");
inline const QString kPanelConnected = QStringLiteral("Connected");
inline const QString kPanelDisconnected = QStringLiteral("Disconnected");
inline const QString kMenuFile = QStringLiteral("&File");
inline const QString kMenuConnect = QStringLiteral("Connect");
inline const QString kMenuDisconnect = QStringLiteral("Disconnect");
inline const QString kMenuDisconnectAndEject = QStringLiteral("Disconnect and eject");
inline const QString kMenuConnectManual = QStringLiteral("Connect dabase from folder...");
inline const QString kMenuExit = QStringLiteral("Exit");
inline const QString kMenuDatabase = QStringLiteral("&Database");
inline const QString kMenuImportFiles = QStringLiteral("Import WMA files...");
inline const QString kMenuImportFolder = QStringLiteral("Import WMA folder...");
inline const QString kMenuOverrideMetadata = QStringLiteral("Override default metadata...");
inline const QString kMenuTools = QStringLiteral("&Tools");
inline const QString kMenuFolderSync = QStringLiteral("Folder synchronization...");
inline const QString kMenuClearDatabase = QStringLiteral("Clear database...");
inline const QString kMenuCheckCard = QStringLiteral("Check card...");
inline const QString kMenuHelp = QStringLiteral("&Help");
inline const QString kMenuHelpContents = QStringLiteral("Help...");
inline const QString kMenuAbout = QStringLiteral("About...");
inline const QString kChooseLibraryTitle = QStringLiteral("Choose DB file...");
inline const QString kChooseLibraryFilter = QStringLiteral("Docomo Phone Music DB (ldb.db)");
inline const QString kChooseFilesTitle = QStringLiteral("Choose files...");
inline const QString kChooseFilesFilter = QStringLiteral("Windows Media Audio (*.wma)");
inline const QString kChooseMusicFilter =
    QStringLiteral("Music files (*.wma *.mp3 *.m4a *.aac *.flac *.ogg *.oga *.opus *.wav)");
inline const QString kCancel = QStringLiteral("Cancel");
inline const QString kDetailsFrame = QStringLiteral("Song Details");
inline const QString kAlbumArt = QStringLiteral("Album art");
inline const QString kAboutText = QStringLiteral(
    "Docomo Orvane - music syncronization client for Docomo Sharp phones.\r\n\r\n                  "
    "'Sets you free from WMP and MTP'\r\n\r\n                           Version: ");
inline const QString kAboutRelease = QStringLiteral(" (beta 3)");
inline const QString kEngineMissing = QStringLiteral("sqlite3u.dll not found in app directory.");
inline const QString kQuitQuestion =
    QStringLiteral("Are you really want to quit?\r\n(Opened database will close)");
inline const QString kDetailsUnreadable =
    QStringLiteral("The song's details could not be read.\r\n");
inline const QString kListingFailed = QStringLiteral("The library could not be listed.\r\n");
inline const QString kHelpUnopened = QStringLiteral("The help file %1 could not be opened.");
inline const QString kCardUsageOneSong = QStringLiteral("1 song");
inline const QString kCardUsageSongs = QStringLiteral("%1 songs");
inline const QString kCardUnreachable = QStringLiteral("card not reachable, ");
inline const QString kCardUsage = QStringLiteral("%1 free, %2");
inline const QString kBuildSourceUnreadable = QStringLiteral("Could not read %1 - counted as 0");
// What the empty list says, and the filter box above it.
inline const QString kHintConnect =
    QStringLiteral("Insert the phone's card and choose File > Connect (Ctrl+S)");
inline const QString kHintAddSongs = QStringLiteral(
    "To add songs, drop files or folders here, or choose Database > Import WMA files... (Ctrl+O)");
inline const QString kFilterPlaceholder = QStringLiteral("Filter (Ctrl+F)");
inline const QString kChooseFolderTitle = QStringLiteral("Choose folder...");

// The default-metadata dialog.
inline const QString kMetaDialogHint = QStringLiteral(
    "If track has no metadata, or it's metadata for some reason can't used, text in this three "
    "fields will replace missed information.");
inline const QString kMetaDialogAlbum = QStringLiteral("Album title:");
inline const QString kMetaDialogArtist = QStringLiteral("Artist name:");
inline const QString kMetaDialogGenre = QStringLiteral("Genre:");
inline const QString kDefaultArtist = QStringLiteral("Unknown Artist");
inline const QString kDefaultAlbum = QStringLiteral("Unknown Album");
inline const QString kDefaultGenre = QStringLiteral("Unknown Genre");

// The library list and the song details.
inline const QString kUpRow = QStringLiteral("..");
inline const QString kAllSongsRow = QStringLiteral("[All songs]");
inline const QString kDetailTitle = QStringLiteral("Title: ");
inline const QString kDetailAuthor = QStringLiteral("Author: ");
inline const QString kDetailAlbum = QStringLiteral("Album: ");
inline const QString kDetailTrack = QStringLiteral("Track no.: ");
inline const QString kDetailYear = QStringLiteral("Year: ");
inline const QString kDetailGenre = QStringLiteral("Genre: ");
inline const QString kDetailLength = QStringLiteral("Length: ");
inline const QString kDetailAudio = QStringLiteral("Audio: ");
inline const QString kDetailKbps = QStringLiteral("kbps, ");

// The library list's columns, rows and context menus.
inline const QString kColumnRoot = QStringLiteral("Music Database - Root");
inline const QString kColumnItemsCount = QStringLiteral("Items count");
inline const QString kColumnTitle = QStringLiteral("Title");
inline const QString kColumnAuthor = QStringLiteral("Author");
inline const QString kColumnAlbum = QStringLiteral("Album");
inline const QString kColumnGenre = QStringLiteral("Genre");
inline const QString kColumnArtist = QStringLiteral("Artist");
inline const QString kColumnAlbumsCount = QStringLiteral("Albums count");
inline const QString kColumnAlbumName = QStringLiteral("Album Name");
inline const QString kColumnSongsCount = QStringLiteral("Songs count");
inline const QString kColumnPlaylistName = QStringLiteral("Playlist name");
inline const QString kRootAllSongs = QStringLiteral("All songs");
inline const QString kRootArtists = QStringLiteral("Artists");
inline const QString kRootAlbums = QStringLiteral("Albums");
inline const QString kRootGenres = QStringLiteral("Genres");
inline const QString kRootPlaylists = QStringLiteral("Playlists");
inline const QString kMenuEditPlaylistTitle = QStringLiteral("Edit playlist title");
inline const QString kMenuDeletePlaylist = QStringLiteral("Delete playlist...");
inline const QString kMenuEditAlbumTitle = QStringLiteral("Edit album title");
inline const QString kMenuEditAlbumGenre = QStringLiteral("Edit album genre");
inline const QString kMenuDeleteAlbum = QStringLiteral("Delete album...");
inline const QString kMenuEditArtistName = QStringLiteral("Edit artist name");
inline const QString kMenuDeleteArtist = QStringLiteral("Delete artist's songs...");
inline const QString kMenuEditGenreTitle = QStringLiteral("Edit genre title");
inline const QString kMenuDeleteGenre = QStringLiteral("Delete genre...");
inline const QString kMenuEditSongTitle = QStringLiteral("Edit song title");
inline const QString kMenuEditSongArtist = QStringLiteral("Edit song artist");
inline const QString kMenuEditSongAlbum = QStringLiteral("Edit song album");
inline const QString kMenuEditSongGenre = QStringLiteral("Edit song genre");
inline const QString kMenuDeleteSong = QStringLiteral("Delete song...");
inline const QString kDeleteSongQuestion = QStringLiteral("Are you want to delete this song?");
inline const QString kDeleteArtistQuestion =
    QStringLiteral("Are you want to delete this artist (songs and albums will deleted too)?");
inline const QString kDeleteAlbumQuestion =
    QStringLiteral("Are you want to delete this album (songs will deleted too)?");
inline const QString kDeleteGenreQuestion =
    QStringLiteral("Are you want to delete this genre (songs and albums will deleted too)?");
inline const QString kDeletePlaylistQuestion =
    QStringLiteral("Are you want to delete this playlist?");
// Said under the questions before something is deleted, whose default answer is No.
inline const QString kNoteNoSongDeleted = QStringLiteral("No song will be deleted.");
inline const QString kNoteOneSongDeleted = QStringLiteral(
    "1 song and its file on the card will be deleted. The file goes when the "
    "library is written back to the card.");
inline const QString kNoteSongsDeleted = QStringLiteral(
    "%1 songs and their files on the card will be deleted. The files go when the "
    "library is written back to the card.");
inline const QString kNotePlaylistDeleted = QStringLiteral(
    "The playlist of %1 will be deleted; the next question asks whether its songs go too.");
inline const QString kNoteLibraryCleared = QStringLiteral(
    "All %1 and every file in the card's song folder will be deleted. The files "
    "go when the library is written back to the card.");
inline const QString kNoteEmptyLibraryCleared = QStringLiteral(
    "The library holds no songs. Every file in the card's song folder will be "
    "deleted when the library is written back to the card.");
inline const QString kNoteWriteBack =
    QStringLiteral("The library will be written back to the card.");
inline const QString kNoteWriteBackAndDelete =
    QStringLiteral("The library will be written back to the card, and %1 deleted from it.");

// Nouns that messages put in, and their plurals.
inline const QString kAlbum = QStringLiteral("album");
inline const QString kArtist = QStringLiteral("artist");
inline const QString kGenre = QStringLiteral("genre");
inline const QString kPlaylist = QStringLiteral("playlist");
inline const QString kTable = QStringLiteral("table");
inline const QString kTables = QStringLiteral("tables");
inline const QString kValue = QStringLiteral("value");
inline const QString kValues = QStringLiteral("values");

// Connecting, disconnecting, ejecting.
inline const QString kCardAutodetected = QStringLiteral("Phone microSD card autodetected");
inline const QString kPressConnect =
    QStringLiteral("Press Connect button under File menu to start");
inline const QString kRescanned = QStringLiteral("Removable media rescanned for phone sd card");
inline const QString kLibraryNotFound =
    QStringLiteral("Database not found automatically, use offline connection.");
inline const QString kInvalidFolderStructure =
    QStringLiteral("Invalid folder structure, put db file into WM_SYSTEM directory.");
inline const QString kClosingConnection = QStringLiteral("Closing database connection...");
inline const QString kPleaseWait =
    QStringLiteral("Please wait until the current operation has finished");
inline const QString kStaysOpen = QStringLiteral(
    "\nThe library stays open with all your changes. Check the card, then disconnect again.");
inline const QString kWrittenButUnconfirmed = QStringLiteral(
    "The library was written to the card, but the card did not confirm that it keeps it: %1\nCheck "
    "the card before you remove it. Song files waiting to be deleted are deleted at the next "
    "connect.");
inline const QString kWrittenButFilesLeft = QStringLiteral(
    "The library was written to the card, but %1 it no longer names could not be deleted from the "
    "card; the next connect tries again.\n%2");
inline const QString kSongFile = QStringLiteral("song file");
inline const QString kSongFiles = QStringLiteral("song files");
inline const QString kOverwriteChangedCard = QStringLiteral(
    "\nWrite your library over it anyway? What changed on the card since you connected will be "
    "lost.");
inline const QString kQuitAnyway = QStringLiteral(
    "The library could not be written back to the card.\nQuit anyway? Your changes are kept on "
    "this computer as an unsaved library, and the card keeps its previous one.");
inline const QString kChangesKeptIn = QStringLiteral(
    "Your changes are kept in %1.\nThe next connect to this card names it again, and takes off the "
    "card the songs this session copied.");
inline const QString kChangesKeptNothingCopied =
    QStringLiteral("Your changes are kept in %1.\nThe next connect to this card names it again.");
inline const QString kCardRemoved =
    QStringLiteral("The card was removed; reinsert it, then Disconnect writes your changes back");
inline const QString kNoCardToEject =
    QStringLiteral("No phone card is known, so there is nothing to eject.");
inline const QString kNotRemovable =
    QStringLiteral("%1 is not a removable volume, so it was not ejected.");
inline const QString kEjected = QStringLiteral("The card was ejected; you can take it out now");
inline const QString kUnmounted = QStringLiteral("The card was unmounted; you can take it out now");
inline const QString kNotEjected =
    QStringLiteral("The card at %1 was not ejected and stays mounted.\r\n%2");
inline const QString kUDisksNotRunning = QStringLiteral(
    "The system's disk service (UDisks2) is not running; unmount the card with your file manager "
    "or the umount command instead.");
inline const QString kUDisksBusy = QStringLiteral(
    "It is busy: a program still has files or folders open on it. Close them, then eject again.");
inline const QString kUDisksNotAllowed = QStringLiteral("The system did not allow it: %1");
inline const QString kUDisksAnswered =
    QStringLiteral("The system's disk service (UDisks2) answered: %1");
inline const QString kNoMessageBus = QStringLiteral(
    "The system's message bus cannot be reached, so its disk service (UDisks2) cannot be asked; "
    "unmount the card with your file manager or the umount command instead.");
inline const QString kNotMountedByUDisks = QStringLiteral(
    "It was not mounted through the system's disk service (UDisks2); unmount it the way it was "
    "mounted.");
inline const QString kUDisksModuleMissing = QStringLiteral(
    "Orvane's disk-service module is not installed (looked for %1); unmount the card with your "
    "file manager or the umount command instead.");
inline const QString kUDisksModuleUnloadable = QStringLiteral(
    "Orvane's disk-service module did not load: %1; unmount the card with your file manager or "
    "the umount command instead.");

// The card transaction.
inline const QString kWriteBackFailed = QStringLiteral(
    "Could not write the library back to the card: %1\nThe card keeps its previous library.");
inline const QString kDataFolderOnCard = QStringLiteral(
    "Orvane keeps its working files in %1, which is on the card. Choose a folder on this computer "
    "for them (ORVANE_HOME), then connect again.");
inline const QString kCardInUse = QStringLiteral(
    "The card's library %1 is in use by another Orvane (a window or orvane-cli, perhaps of another "
    "user). Close it first, then connect again.");
inline const QString kCardUnreachableLock =
    QStringLiteral("Could not reach the card's library. %1");
inline const QString kNoSessionFolder =
    QStringLiteral("Could not make a folder for the working copy in %1: %2");
inline const QString kCopyInFailed = QStringLiteral("Could not copy the library from the card. %1");
inline const QString kLibraryUnusable =
    QStringLiteral("The card's library %1 cannot be used: %2. Nothing on the card was changed.");
inline const QString kNoBackup =
    QStringLiteral("Could not keep a backup of the card's library: %1");
inline const QString kLeftoverKept =
    QStringLiteral("A library left open by an earlier session was kept as %1");
inline const QString kLeftoverStays =
    QStringLiteral("A library left open by an earlier session stays at %1: %2");
inline const QString kLeftoversDeleted = QStringLiteral(
    "Finished an earlier session that was cut short: deleted %1 from the card that no song "
    "names");
inline const QString kUnsavedChangesKept =
    QStringLiteral("Changes that were never written to this card are kept in %1");
inline const QString kCardGoneForFolder = QStringLiteral(
    "Could not create the folder %1: the card is not there any more (was the card removed?)");
inline const QString kFolderLeftCard =
    QStringLiteral("The folder %1 is not on the card any more (was the card removed?)");
inline const QString kNotReopened = QStringLiteral(
    "\nThe library could not be opened again (%1); it is kept at %2 until the next connect.");
inline const QString kWorkingCopyJournal =
    QStringLiteral("the working copy %1 still has a journal beside it");
inline const QString kCardGone = QStringLiteral("the card is not there any more (was it removed?)");
inline const QString kWrittenLibraryMismatch = QStringLiteral(
    "The library written to the card does not read back as it was written: %1\nThe card may not "
    "keep what is written to it, and its library may be damaged now.");
inline const QString kCheckingCard = QStringLiteral("Checking the card...");
inline const QString kCardChanged = QStringLiteral(
    "The card's library %1 was changed by another program, or by the phone, since it was "
    "connected. Writing this library back would lose those changes, so the card keeps its library "
    "as it is now.");
inline const QString kJournalUnfinishedBecause =
    QStringLiteral("the journal beside it could not be finished: %1");
inline const QString kJournalUnfinished =
    QStringLiteral("the journal beside it could not be finished");

// Why the library written to the card does not read back as it was written (the %1 of
// kWrittenLibraryMismatch).
inline const QString kReadBackFailed = QStringLiteral("it could not be read back (%1)");
inline const QString kReadBackOtherBytes = QStringLiteral(
    "the card gives back other bytes than were written (%1 bytes read, %2 written, the first "
    "difference at byte %3)");
inline const QString kReadBackSongCount = QStringLiteral("it holds %1 songs where %2 were written");
inline const QString kReadBackHighestKey =
    QStringLiteral("its highest key is %1 where %2 was written");
inline const QString kReadBackUnreadable = QStringLiteral("SQLite cannot read it (%1)");

// Checking and reading a library.
inline const QString kLibraryDamaged = QStringLiteral("it is damaged (SQLite finds: %1)");
inline const QString kNotAPhoneLibrary =
    QStringLiteral("it is not a phone music library: it has no %1 %2");
inline const QString kKeyCounterMissing =
    QStringLiteral("its key counter is missing (the dbinfo table has no row)");
inline const QString kKeyCounterUnset =
    QStringLiteral("its key counter (dbinfo.DB_Last_Key) is not set");
inline const QString kKeyCounterLow = QStringLiteral(
    "its key counter (dbinfo.DB_Last_Key) is %1, lower than the highest key in use, %2");
inline const QString kKeysWouldCollide =
    QStringLiteral(", so new records would take keys that are in use already");
inline const QString kLibraryNotOpen = QStringLiteral("the library is not open");
inline const QString kOpenStatement = QStringLiteral("open %1");
inline const QString kDatabaseFailed =
    QStringLiteral("The library database failed: %1 (statement: %2)");
inline const QString kNoStatement = QStringLiteral("no statement to run");
inline const QString kOneStatementOnly = QStringLiteral("only one statement may be run here");
inline const QString kWrongValueCount = QStringLiteral("the statement takes %1 but was given %2");
inline const QString kKeysUsedUp = QStringLiteral("The library has used up its record keys.");
inline const QString kNotANumber = QStringLiteral("The value %1 is not a usable number.");
inline const QString kBeyond32Bits = QStringLiteral("The number %1 does not fit a 32-bit integer.");

// Editing, removing, clearing.
inline const QString kNoLongerInLibrary = QStringLiteral("The %1 %2 is no longer in the library.");
inline const QString kSongOrArtistGone =
    QStringLiteral("The song %1 or its artist is no longer in the library.");
inline const QString kEditNotSavedClosed =
    QStringLiteral("The change was not saved: no library is open.");
inline const QString kEditNotSaved = QStringLiteral("The change was not saved: %1");
inline const QString kNameUnreadable = QStringLiteral("Could not read the current name: %1");
inline const QString kDeleteTracksToo = QStringLiteral("Delete tracks too?");
inline const QString kDeleteFailed = QStringLiteral("Deleting the %1 failed: %2");
inline const QString kOneFileNotDeleted =
    QStringLiteral("A song file could not be deleted from the card: %1");
inline const QString kFilesNotDeleted =
    QStringLiteral("%1 song files could not be deleted from the card; the first: %2");
inline const QString kPathOutsideSongFolder = QStringLiteral(
    "Did not delete the song file \"%1\" in \"%2\": that path leads outside the card's song "
    "folder");
inline const QString kConnectFirst = QStringLiteral("You must connect to database first.");
inline const QString kClearQuestion = QStringLiteral(
    "Are you want to clear entire music library?\n(This operation will erase all records, and "
    "delete all associated files)");
inline const QString kClearing = QStringLiteral("Clearing database...");
inline const QString kClearFailed =
    QStringLiteral("The library could not be cleared; nothing was deleted.\n%1");
inline const QString kClearedDeleting = QStringLiteral("Database cleared, deleting files...");
inline const QString kClearComplete = QStringLiteral("Complete. You library is empty now");
inline const QString kSongFolderNotMade =
    QStringLiteral("The library is empty, but the card's song folder could not be made again.\n%1");

// Importing.
inline const QString kImportNeedsLibrary =
    QStringLiteral("Unable to add tracks - connect to database first.");
inline const QString kInsufficientSpace = QStringLiteral(
    "Insufficent space for audio files. Free some space by deleting\r\nunnesessary files, or chose "
    "less tracks to add.");
inline const QString kInternalError = QStringLiteral("Internal error occured.\n");
inline const QString kRecordsWritten = QStringLiteral(
    "Database update complete. You can browse and edit it while files are copying to appropriate "
    "locations in background");
// Why an import leaves a file out, after the file's path and ": ".
inline const QString kSkipUndecodableName = QStringLiteral(
    "its name is not valid UTF-8, so it cannot be opened; rename it and import it again");
inline const QString kSkipTooLarge =
    QStringLiteral("it is 2 GiB or larger, more than the library can hold");
inline const QString kSkipUnreadableHeader = QStringLiteral("header could not be read: %1");
inline const QString kSkipNotWma9 = QStringLiteral("not a WMA 9 file: %1");
// A place below the dropped names that could not be read, after its path and ": ".
inline const QString kUnreadPlace =
    QStringLiteral("it cannot be read, so nothing was imported from it");
inline const QString kUnreadLink =
    QStringLiteral("it is a link that cannot be followed; nothing it leads to was imported");
inline const QString kSkipBackslashInPath = QStringLiteral(
    "its path on the card holds \"\\\", which the phone's library reads as a folder "
    "separator; rename the folder or file to import it");
inline const QString kSkipNumberTooLarge =
    QStringLiteral("a number in it is too large for the library");
inline const QString kAlreadyInLibrary = QStringLiteral("already in the library");
inline const QString kNotCopied = QStringLiteral("could not be copied: %1");
inline const QString kRecordRefused =
    QStringLiteral("its record could not be written to the library: %1");
inline const QString kRecordRefusedFor =
    QStringLiteral("The record of %1 could not be written to the library: %2");
inline const QString kNotImportedRunUndone =
    QStringLiteral("not imported because the run was undone");
inline const QString kNotImportedCancelled =
    QStringLiteral("the import was cancelled before its file was on the card");
// The end of an import that left files out: "3 files were not imported: 2 skipped, 1 already
// in the library.", then the files one a line, "path: reason".
inline const QString kNotImportedOne = QStringLiteral("1 file was not imported: %1.");
inline const QString kNotImportedMany = QStringLiteral("%1 files were not imported: %2.");
inline const QString kNotImportedSkipped = QStringLiteral("%1 skipped");
inline const QString kNotImportedPresent = QStringLiteral("%1 already in the library");
inline const QString kNotImportedNotCopied = QStringLiteral("%1 could not be copied");
inline const QString kNotImportedCancelledCount = QStringLiteral("%1 cancelled");
inline const QString kReportLine = QStringLiteral("%1: %2");
inline const QString kCopyList = QStringLiteral("Copy list");
inline const QString kNoFreeName = QStringLiteral("Every free name for %1 is taken on the card.");
inline const QString kCopyAndCleanupFailed = QStringLiteral(
    "Internal error occured.\n%1 could not be copied to the card, and their songs could not all be "
    "taken out of the library.\n%2");
inline const QString kCopiesFailed =
    QStringLiteral("%1 could not be copied to the card and left out of the library.\n%2");
inline const QString kFile = QStringLiteral("file");
inline const QString kFiles = QStringLiteral("files");
inline const QString kImportComplete =
    QStringLiteral("Synchonization completed, now you can add even more tracks, or close session");
inline const QString kNoSuitableFiles = QStringLiteral("No suitable files found.");
inline const QString kImportPlaylistName = QStringLiteral("Orvane %1/%2/%3 %4");
inline const QString kNotEnoughRoom =
    QStringLiteral("Could not copy %1 to %2: not enough free space (%3 bytes must stay free)");
inline const QString kCopiesStopped =
    QStringLiteral("Could not copy %1 to %2: the copies were stopped");
inline const QString kNotEnoughRoomConverted = QStringLiteral(
    "Could not keep %1 converted at %2: not enough free space (%3 bytes must stay free)");
inline const QString kImportCancelled =
    QStringLiteral("Import cancelled: %1 not put on the card and left out of the library");

// Progress labels.
inline const QString kProgressDatabaseUpdating = QStringLiteral("Database updating");
inline const QString kProgressFilesCopying = QStringLiteral("Files copying");
inline const QString kProgressRemoving = QStringLiteral("Removing...");
inline const QString kProgressRemovingFiles = QStringLiteral("Removing files");
inline const QString kProgressRemovingFolders = QStringLiteral("Removing folders");
inline const QString kProgressReadingFiles = QStringLiteral("Reading files");
inline const QString kProgressFilesConverting = QStringLiteral("Files converting");
inline const QString kProgressReadingLibrary = QStringLiteral("Reading the card's library");
inline const QString kProgressWritingLibrary = QStringLiteral("Writing the library to the card");
inline const QString kProgressClearing = QStringLiteral("Clearing database");

// The status bar's words for a progress, beside its bar.
inline const QString kStatusCopied = QStringLiteral("copied %1 of %2 files, %3 of %4");
inline const QString kStatusConverted = QStringLiteral("converted %1 of %2 files");
inline const QString kStatusRemovedSongs = QStringLiteral("removed %1 of %2 songs");
inline const QString kStatusDeletedFiles = QStringLiteral("deleted %1 of %2 files");
inline const QString kStatusRemovedFolders = QStringLiteral("removed %1 of %2 folders");
inline const QString kStatusRead = QStringLiteral("read %1 of %2 files");
inline const QString kStatusAdded = QStringLiteral("added %1 of %2 files to the library");
inline const QString kStatusCount = QStringLiteral("%1: %2 of %3");
inline const QString kStatusOngoing = QStringLiteral("%1...");

// Folder synchronization.
inline const QString kFolderSyncTitle = QStringLiteral("Folder synchronization");
inline const QString kFolderSyncHelp = QStringLiteral(
    "Folder synchronization keeps the phone in step with a music folder on this computer.\n\n"
    "Choose the folder; Orvane then shows the songs in it that the phone's library lacks, and "
    "adds them, converting music that is not Windows Media Audio. A song counts as on the phone "
    "when the library holds its title by its artist on its album.\n\nSongs on the phone that "
    "are not in the folder stay, unless you tick \"Also remove songs that are not in the "
    "folder\": then they are removed with their files.");
inline const QString kChooseSyncFolderTitle = QStringLiteral("Choose the music folder...");
inline const QString kSyncToAdd = QStringLiteral("Songs to add: %1");
inline const QString kSyncToRemove = QStringLiteral("Songs to remove: %1");
inline const QString kSyncInBoth = QStringLiteral("Already on the phone: %1");
inline const QString kSyncLeftOut = QStringLiteral("Left out, not music the phone can take: %1");
inline const QString kSyncRemoveToo =
    QStringLiteral("Also remove songs that are not in the folder");
inline const QString kSyncStart = QStringLiteral("Synchronize");
inline const QString kSyncRemoveQuestion =
    QStringLiteral("Remove the songs on the phone that are not in the folder?");
inline const QString kSyncSong = QStringLiteral("%1 - %2 - %3");
inline const QString kSyncComplete =
    QStringLiteral("Folder synchronization complete: %1 added, %2 removed");
inline const QString kSyncFolderUnreadable = QStringLiteral("The folder %1 cannot be read.");
inline const QString kSyncLinkUnfollowable = QStringLiteral(
    "The link %1 cannot be followed: what it leads to is not there or cannot be read.");
inline const QString kSyncFileUnreadable = QStringLiteral(
    "%1\nThe folder is not synchronized: the song of a file that cannot be read would look "
    "gone from it.");

// Files and settings.
inline const QString kCouldNotCopy = QStringLiteral("Could not copy %1 to %2");
inline const QString kSameFile = QStringLiteral(": they are the same file");
inline const QString kCouldNotRead = QStringLiteral("Could not read %1");
// Why a file is not read: "Could not read X: it is a named pipe (FIFO), not a regular file".
inline const QString kNotRegularFile = QStringLiteral("it is %1, not a regular file");
inline const QString kKindFifo = QStringLiteral("a named pipe (FIFO)");
inline const QString kKindFolder = QStringLiteral("a folder");
inline const QString kKindDevice = QStringLiteral("a device");
inline const QString kKindSocket = QStringLiteral("a socket");
inline const QString kKindSpecial = QStringLiteral("a special file");
inline const QString kCouldNotWrite = QStringLiteral("Could not write %1");
inline const QString kCouldNotDelete = QStringLiteral("Could not delete %1");
inline const QString kCouldNotCreateFolder = QStringLiteral("Could not create the folder %1");
inline const QString kCouldNotCreateFolderBeside =
    QStringLiteral("Could not create a folder beside %1");
inline const QString kCouldNotRemoveFolder = QStringLiteral("Could not remove the folder %1");
inline const QString kCouldNotRename = QStringLiteral("Could not rename %1 to %2");
inline const QString kCouldNotFlushFolder = QStringLiteral("Could not flush the folder %1");
inline const QString kCouldNotFlushFileSystem =
    QStringLiteral("Could not flush the file system of %1");
inline const QString kCouldNotLock = QStringLiteral("Could not lock the folder %1");
inline const QString kCardFolderMissing = QStringLiteral(
    "Could not create the folder %1: the card folder %2 is not there (was the card removed?)");
inline const QString kFileInTheWay =
    QStringLiteral("Could not create the folder %1: a file of that name is in the way");
inline const QString kSettingsNotSaved = QStringLiteral("Could not save the settings to %1");
inline const QString kBuildStateDamaged =
    QStringLiteral("%1 is damaged; delete it to start counting afresh");
inline const QString kBuildCountersOverflow = QStringLiteral("The build counters have run past %1");

// Reading ASF headers and converting.
inline const QString kMalformedAsf = QStringLiteral("Malformed ASF header: ");
// Why a file is not one the phone plays, after "not a WMA 9 file: ".
inline const QString kNoWindowsMediaHeader = QStringLiteral("it has no Windows Media header");
inline const QString kStreamCount =
    QStringLiteral("it has %1; the phone plays files with one audio stream");
inline const QString kStream = QStringLiteral("stream");
inline const QString kStreams = QStringLiteral("streams");
inline const QString kStreamNotAudio = QStringLiteral("its one stream is not audio");
inline const QString kNoAudioFormat = QStringLiteral("its audio format is not given");
inline const QString kAudioFormatIs = QStringLiteral("it is in %1");
inline const QString kFormatWma1 = QStringLiteral("Windows Media Audio 1");
inline const QString kFormatWmaPro = QStringLiteral("Windows Media Audio 9 Professional");
inline const QString kFormatWmaLossless = QStringLiteral("Windows Media Audio 9 Lossless");
inline const QString kFormatWmaVoice = QStringLiteral("Windows Media Audio 9 Voice");
inline const QString kFormatOther = QStringLiteral("audio format 0x%1");
inline const QString kAsfHeaderTooSmall =
    QStringLiteral("header size %1 is below its 30-byte preamble");
inline const QString kAsfObjectCutOff =
    QStringLiteral("the object at file offset %1 is cut off by the end of the header");
inline const QString kAsfObjectTooSmall =
    QStringLiteral("the object at file offset %1 declares %2 bytes, below its 24-byte preamble");
inline const QString kAsfObjectTooLarge =
    QStringLiteral("the object at file offset %1 (%2 bytes) runs past the end of the header");
inline const QString kAsfFieldPastBody =
    QStringLiteral("%1: a field at offset %2 runs past its %3-byte body");
inline const QString kAsfPacketCountTooLarge =
    QStringLiteral("DataPacketsCount %1 does not fit 32 bits");
inline const QString kAsfPacketSizeOverflows =
    QStringLiteral("MaximumDataPacketSize less the packet overhead overflows");
inline const QString kAsfPayloadOverflows = QStringLiteral("the payload size overflows");
inline const QString kAsfNoBitrate = QStringLiteral("MaximumBitrate is 0");
inline const QString kAsfDurationOverflows = QStringLiteral("CalcDuration overflows");
inline const QString kAsfPaddingTooLarge =
    QStringLiteral("the first data packet's padding length is too large");
inline const QString kFfmpegError = QStringLiteral("error %1");
inline const QString kCouldNotCreate = QStringLiteral("Could not create \"%1\": %2");
inline const QString kOutOfMemory = QStringLiteral("Could not write \"%1\": out of memory");
inline const QString kCouldNotWriteQuoted = QStringLiteral("Could not write \"%1\": %2");
inline const QString kUnexpectedMuxerHeader =
    QStringLiteral("the ASF muxer wrote a header of an unexpected form");
inline const QString kMuxerHeaderResized =
    QStringLiteral("the ASF muxer changed the size of its header");
inline const QString kNotAudio = QStringLiteral("Could not read \"%1\" as audio: %2");
inline const QString kNoAudio = QStringLiteral("\"%1\" holds no audio.");
inline const QString kFfmpegModuleMissing = QStringLiteral(
    "Music cannot be converted here: Orvane's FFmpeg module is not installed (looked for %1).");
inline const QString kFfmpegModuleUnloadable =
    QStringLiteral("Music cannot be converted here: Orvane's FFmpeg module did not load: %1");
inline const QString kNoWmaEncoder =
    QStringLiteral("FFmpeg here has no Windows Media Audio 2 encoder");
inline const QString kNotWma2 = QStringLiteral("the written file is no Windows Media Audio 2 file");
inline const QString kCouldNotDecode = QStringLiteral("Could not decode \"%1\": %2");
inline const QString kCouldNotConvert = QStringLiteral("Could not convert \"%1\" to \"%2\": %3");
inline const QString kConversionCancelled =
    QStringLiteral("The conversion of \"%1\" was cancelled.");

// Checking a card: the headings of the kinds of findings.
inline const QString kFindingsDamagedLibrary = QStringLiteral("The library file is damaged");
inline const QString kFindingsPendingJournal =
    QStringLiteral("An unfinished change lies beside the library");
inline const QString kFindingsUnusualHeader =
    QStringLiteral("The library file is laid out unlike the phone's");
inline const QString kFindingsTemporaryFile = QStringLiteral("Temporary files left by Orvane");
inline const QString kFindingsKeyCounter = QStringLiteral("The key counter is wrong");
inline const QString kFindingsDanglingRecord = QStringLiteral("Songs whose file is missing");
inline const QString kFindingsBrokenReference =
    QStringLiteral("Records that name a missing record");
inline const QString kFindingsUnusedRecord = QStringLiteral("Records that nothing uses");
inline const QString kFindingsOrphanFile = QStringLiteral("Song files the library does not list");
inline const QString kFindingsUnimportableFile =
    QStringLiteral("Files the library does not list that cannot be imported");
inline const QString kFindingsDuplicateSongs = QStringLiteral("Songs listed more than once");

// Checking a card: what it finds, and what a repair does about it.
inline const QString kLibraryUncheckable =
    QStringLiteral("The card's library %1 cannot be checked: %2.");
inline const QString kIntegrityCheckFails = QStringLiteral("the check itself fails: ");
inline const QString kFoundDamage =
    QStringLiteral("SQLite's integrity check finds the library damaged: %1");
inline const QString kFoundRecordsUnexamined =
    QStringLiteral(" (the records could not all be examined: %1)");
inline const QString kFixDamage = QStringLiteral(
    "Rebuild its indexes and, if that is not enough, the whole file, keeping every row that can "
    "be read");
inline const QString kFoundLogChanges = QStringLiteral(
    "%1 holds changes that are not in the library file yet; SQLite, and the phone, apply them "
    "when they next open it");
inline const QString kFoundCutShortChange = QStringLiteral(
    "%1 holds a change of the library that was cut short; SQLite, and the phone, roll it back "
    "when they next open the library");
inline const QString kFixPendingJournal = QStringLiteral(
    "Let SQLite finish it on the card's library, as the phone would, before the repaired library "
    "is written");
inline const QString kFoundTemporaryLibrary = QStringLiteral(
    "%1 is a library that an Orvane write-back left when it was cut short; the phone does not "
    "read it");
inline const QString kFixTemporaryLibrary =
    QStringLiteral("Remove it; the library beside it stays");
inline const QString kFoundPageSize =
    QStringLiteral("Its pages are %1 bytes, not the %2 of a new library when the phone was made");
inline const QString kFoundEncoding =
    QStringLiteral("Its text is in %1, not the %2 of a new library when the phone was made");
inline const QString kFoundWriteAheadLog = QStringLiteral(
    "It keeps a write-ahead log, which SQLite before 3.7.0 (2010), and so perhaps the phone, "
    "cannot read");
inline const QString kFixNothingLayout =
    QStringLiteral("Nothing: Orvane never changes how the library file is laid out");
inline const QString kFoundKeyCounterMissing =
    QStringLiteral("The key counter is missing: the dbinfo table has no row");
inline const QString kFoundKeyCounterUnset =
    QStringLiteral("The key counter (dbinfo.DB_Last_Key) is not set");
inline const QString kFoundKeyCounterLow = QStringLiteral(
    "The key counter (dbinfo.DB_Last_Key) is %1, lower than the highest key in use, %2");
inline const QString kFoundKeysInUse =
    QStringLiteral(": new records would take keys that are in use");
inline const QString kFixKeyCounter = QStringLiteral("Set it to the highest key in use, %1");
inline const QString kSongFolderUnreadable =
    QStringLiteral("Could not read the folder %1 on the card.");
inline const QString kFoundDanglingSong = QStringLiteral("Song %1 %2 names %3");
inline const QString kNoFileInSongFolder = QStringLiteral("no file in the song folder");
inline const QString kNotOnTheCard = QStringLiteral(", which is not on the card");
inline const QString kFixDanglingSong = QStringLiteral(
    "Remove the song's record as deleting the song does, with the records only it used; no file "
    "is touched");
inline const QString kFoundUnimportableFile =
    QStringLiteral("%1: no song names it, and an import leaves it out: %2");
inline const QString kFoundSecondCopy = QStringLiteral(
    "%1: no song names it, but the library has its song, %2 by %3 on %4, in another file (song "
    "%5)");
inline const QString kFoundOrphanFile = QStringLiteral("%1: no song names it (%2 by %3 on %4)");
inline const QString kFixNothingStays = QStringLiteral("Nothing: it stays where it is");
inline const QString kFixNothingSecondCopy =
    QStringLiteral("Nothing: it stays where it is; it may be a second copy");
inline const QString kFixOrphanFile =
    QStringLiteral("Import it where it lies, as a drop of the file would, without copying it");
inline const QString kAlbumArtist = QStringLiteral("album artist");
// The record's noun, key and name: song 12 "One".
inline const QString kRecordNamed = QStringLiteral("%1 %2 \"%3\"");
inline const QString kFoundBrokenLink = QStringLiteral("%1 names %2");
inline const QString kLinkNamesNone = QStringLiteral("no %1");
inline const QString kLinkNamesMissing = QStringLiteral("%1 %2, which does not exist");
inline const QString kFixLinkArtist =
    QStringLiteral("Point it at the artist \"%1\", made if missing");
inline const QString kFixLinkAlbumArtist = QStringLiteral(
    "Point it at the album artist named after its artist, made if missing, as an import does");
inline const QString kFixLinkGenre =
    QStringLiteral("Point it at the genre \"%1\", made if missing");
inline const QString kFixLinkAlbum =
    QStringLiteral("Point it at the album \"%1\", made if missing as an import makes it");
inline const QString kFoundBrokenEntry =
    QStringLiteral("A playlist entry (playlist %1, song %2) names %3, which %4 not exist");
inline const QString kEntryPlaylist = QStringLiteral("playlist %1");
inline const QString kEntrySong = QStringLiteral("song %1");
inline const QString kEntryAnd = QStringLiteral(" and ");
inline const QString kEntryDoes = QStringLiteral("does");
inline const QString kEntryDo = QStringLiteral("do");
inline const QString kFixBrokenEntry = QStringLiteral("Drop the entry");
inline const QString kFoundUnusedRecord = QStringLiteral("%1 is used by no song");
inline const QString kFixUnusedRecord = QStringLiteral("Remove the record");
inline const QString kFoundDuplicateSongs =
    QStringLiteral("Songs %1 are the same song: \"%2\" by \"%3\" on \"%4\", %5 bytes each");
inline const QString kFixNothingDuplicates =
    QStringLiteral("Nothing: every copy stays; delete the ones you do not want");

// Repairing a card: what it did, and why it stopped.
inline const QString kRepairBusy =
    QStringLiteral("Another operation is running; repair the card after it.");
inline const QString kRepairedIndexes = QStringLiteral("Rebuilt the library's indexes");
inline const QString kRepairedWholeFile = QStringLiteral("Rebuilt the whole library file");
inline const QString kDamagedBeyondRepair = QStringLiteral(
    "The library is damaged beyond what a repair can mend (SQLite still finds: %1). Nothing on "
    "the card was changed; a backup of an earlier library may serve instead.");
inline const QString kRepairedKeyCounter = QStringLiteral("Set the key counter to %1");
inline const QString kRepairedDanglingSong =
    QStringLiteral("Removed song %1 %2, whose file is missing");
inline const QString kRepairedRemoved = QStringLiteral("Removed %1");
inline const QString kRepairedLink = QStringLiteral("Pointed %1 at the %2 \"%3\" (%4)");
inline const QString kRepairedEntry =
    QStringLiteral("Dropped the playlist entry of playlist %1 and song %2");
inline const QString kRepairedOrphanFile = QStringLiteral("Imported %1 where it lies, as song %2");
inline const QString kRepairedJournal = QStringLiteral(
    "Let SQLite finish %1 on the card's old library before the repaired one was written");
inline const QString kRepairStopped = QStringLiteral(
    "The repair stopped: %1\nNothing on the card was changed; the library as the repair left it "
    "is kept in %2.");
inline const QString kRepairUnconfirmed = QStringLiteral(
    "The repaired library was written to the card, but the card did not confirm that it keeps "
    "it: %1");
inline const QString kRepairedLibraryKept =
    QStringLiteral("%1\nThe repaired library is kept in %2.");
inline const QString kRepairNotRechecked =
    QStringLiteral("The repaired library was written, but the card could not be checked again: %1");

// The card check window, and the counts it and orvane-cli check give.
inline const QString kProblem = QStringLiteral("problem");
inline const QString kProblems = QStringLiteral("problems");
inline const QString kNote = QStringLiteral("note");
inline const QString kNotes = QStringLiteral("notes");
inline const QString kCheckTitle = QStringLiteral("Check card - %1");
inline const QString kCheckColumnFound = QStringLiteral("Found");
inline const QString kCheckColumnRepair = QStringLiteral("Repair");
inline const QString kCheckRepairButton = QStringLiteral("Repair");
inline const QString kCheckNothingWrong = QStringLiteral("Nothing is wrong with the card.");
inline const QString kCheckNoProblem = QStringLiteral("No problem found%1.");
inline const QString kCheckFound = QStringLiteral("Found %1%2.");
inline const QString kCheckNotes = QStringLiteral("; %1 for information");
// A group of findings: the heading, the count, and kCheckGroupInformation or nothing.
inline const QString kCheckGroup = QStringLiteral("%1 (%2%3)");
inline const QString kCheckGroupInformation = QStringLiteral(", for information");
inline const QString kCheckDoneByRepair = QStringLiteral("Done by the repair");
inline const QString kCheckRepairUnfinished = QStringLiteral("The repair did not finish. %1");
inline const QString kCheckRepairedAll = QStringLiteral("Repaired: no problem is left%1.");
inline const QString kCheckRepairedSome = QStringLiteral("Repaired, but %1 left%2.");
inline const QString kCheckRepairQuestion =
    QStringLiteral("Repair the problems found on the card?");
inline const QString kCheckRepairExplained = QStringLiteral(
    "Orvane keeps a backup of the card's library first. The repair changes the library only: it "
    "removes the records of missing songs and the records nothing uses, points broken records at "
    "the default names, and imports the song files the library does not list where they lie. It "
    "deletes no song file.");

// orvane-cli.
inline const QString kCliHelpHead = QStringLiteral(
    "Usage: orvane-cli [--card DIR] COMMAND [ARGS]\nManages the music library of a Docomo SH-01B "
    "phone card.\n\nOptions:\n  --card DIR   the card folder (holding WM_SYSTEM/ldb.db) or the "
    "card's root;\n               without it the mounted removable volumes are searched\n  --help  "
    "     shows this text\n  --version    shows the version\n\nCommands:\n");
inline const QString kCliHelpTail =
    QStringLiteral("\nExit status: 0 done, 1 the operation failed, 2 a usage error.\n");
inline const QString kCliVersion = QStringLiteral("orvane-cli %1\n");
inline const QString kCliMessage = QStringLiteral("orvane-cli: %1\n");
inline const QString kCliCardNeedsFolder = QStringLiteral("orvane-cli: --card needs a folder\n");
inline const QString kCliUnknownCommand =
    QStringLiteral("orvane-cli: unknown command '%1' (see orvane-cli --help)\n");
inline const QString kCliNoCommand =
    QStringLiteral("orvane-cli: no command given (see orvane-cli --help)\n");
inline const QString kCliUnknownOption = QStringLiteral("orvane-cli: %1: unknown option '%2'\n");
inline const QString kCliNoLibraryIn = QStringLiteral(
    "orvane-cli: no phone library in %1 (looked for WM_SYSTEM/ldb.db and "
    "PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db)\n");
inline const QString kCliNoCardFound = QStringLiteral(
    "orvane-cli: no phone card found on the mounted removable volumes; give its folder with --card "
    "DIR\n");
inline const QString kCliUnconfirmed = QStringLiteral(
    "orvane-cli: the library was written to the card, but the card did not confirm that it keeps "
    "it: %1\nCheck the card; files waiting to be deleted are deleted at the next run.\n");
inline const QString kCliFilesLeft = QStringLiteral(
    "orvane-cli: the library was written to the card, but %1 it no longer names could not be "
    "deleted; the next run tries again: %2\n");
inline const QString kCliChangesKept = QStringLiteral(
    "orvane-cli: your changes are kept in %1; the next run on this card takes off it the songs "
    "this run copied.\n");
inline const QString kCliChangesKeptNothingCopied =
    QStringLiteral("orvane-cli: your changes are kept in %1.\n");
inline const QString kCliCardHelp =
    QStringLiteral("card                prints the phone card folder that commands work on");
inline const QString kCliCardUsage = QStringLiteral("orvane-cli: card takes no arguments\n");
inline const QString kCliInfoHelp =
    QStringLiteral("info [--json]       prints the library's counts and its last key");
inline const QString kCliInfoUsage =
    QStringLiteral("orvane-cli: usage: orvane-cli info [--json]\n");
inline const QString kCliInfo =
    QStringLiteral("songs: %1\nartists: %2\nalbums: %3\ngenres: %4\nplaylists: %5\nlast key: %6\n");
inline const QString kCliLsHelp =
    QStringLiteral("ls [--json] [VPATH] lists one level of the library as the window shows it");
inline const QString kCliLsUsage =
    QStringLiteral("orvane-cli: usage: orvane-cli ls [--json] [VPATH]\n");
inline const QString kCliNoLevel = QStringLiteral(
    "orvane-cli: \"%1\" names no level of the library; levels begin with /All songs, /Artist, "
    "/Album, /Genre or /Playlist, or are the root /\n");
inline const QString kCliImportHelp = QStringLiteral(
    "import [--no-convert] PATH...\n"
    "                      imports music files and folders, copying the songs to the card\n"
    "                      (converting other audio to .wma unless --no-convert)");
inline const QString kCliImportUsage =
    QStringLiteral("orvane-cli: usage: orvane-cli import [--no-convert] PATH...\n");
inline const QString kCliNoWmaFiles =
    QStringLiteral("orvane-cli: no Windows Media Audio files (.wma) among the given paths\n");
inline const QString kCliNoMusicFiles = QStringLiteral(
    "orvane-cli: no music files (.wma .mp3 .m4a .aac .flac .ogg .oga .opus .wav) among the given "
    "paths\n");
inline const QString kCliImported =
    QStringLiteral("%1 accepted, %2 skipped, %3 already in the library, %4 failed to copy\n");
inline const QString kCliRmHelp = QStringLiteral(
    "rm song|album|artist|genre ID | rm playlist ID [--with-tracks]\n                      removes "
    "the item with its songs and their files");
inline const QString kCliRmUsage = QStringLiteral(
    "orvane-cli: usage: orvane-cli rm song|album|artist|genre ID\n                   orvane-cli rm "
    "playlist ID [--with-tracks]\n");
inline const QString kCliNoSuchItem =
    QStringLiteral("orvane-cli: there is no %1 with ID %2; nothing was changed\n");
inline const QString kCliRemoved = QStringLiteral("Removed the %1 %2 and %3\n");
inline const QString kCliRemovalUnsaved =
    QStringLiteral("The removal of the %1 %2 and %3 is kept unsaved; the card still holds them\n");
inline const QString kCliNoSuchItemAfterRecovery = QStringLiteral(
    "orvane-cli: there is no %1 with ID %2; besides finishing the earlier session, nothing was "
    "changed\n");
inline const QString kSong = QStringLiteral("song");
inline const QString kSongs = QStringLiteral("songs");
inline const QString kCliFilesLeftOnCard = QStringLiteral("orvane-cli: %1 left on the card: %2\n");
inline const QString kSongFileWas = QStringLiteral("song file was");
inline const QString kSongFilesWere = QStringLiteral("song files were");
inline const QString kCliClearHelp =
    QStringLiteral("clear --yes         erases the whole library and the card's song files");
inline const QString kCliClearUsage = QStringLiteral(
    "orvane-cli: clear erases every record of the library and every song file on the card; confirm "
    "with: orvane-cli clear --yes\n");
inline const QString kCliAsfHelp =
    QStringLiteral("asf [--json] FILE... prints the ASF header properties of each file");
inline const QString kCliAsfUsage =
    QStringLiteral("orvane-cli: usage: orvane-cli asf [--json] FILE...\n");
inline const QString kCliFileProblem = QStringLiteral("orvane-cli: %1: %2\n");
inline const QString kCliNoAsfHeader =
    QStringLiteral("no ASF header read (not an ASF file, too short, or unreadable)");
inline const QString kCliCheckHelp = QStringLiteral(
    "check [--json] [--repair]\n"
    "                      lists what is wrong with the card; --repair mends it");
inline const QString kCliCheckUsage =
    QStringLiteral("orvane-cli: usage: orvane-cli check [--json] [--repair]\n");
inline const QString kCliEjectHelp =
    QStringLiteral("eject               unmounts the phone card and powers it off for removal");
inline const QString kCliEjectUsage = QStringLiteral("orvane-cli: eject takes no arguments\n");
inline const QString kCliSyncHelp = QStringLiteral(
    "sync [--dry-run] [--delete] FOLDER\n"
    "                      adds the folder's songs the library lacks; --delete also removes\n"
    "                      the songs the folder lacks; --dry-run only lists the plan");
inline const QString kCliSyncUsage =
    QStringLiteral("orvane-cli: usage: orvane-cli sync [--dry-run] [--delete] FOLDER\n");
inline const QString kCliSyncAdd = QStringLiteral("add\t%1\n");
inline const QString kCliSyncRemove = QStringLiteral("remove\t%1\t%2\t%3\t%4\n");
inline const QString kCliSyncPlan =
    QStringLiteral("%1 to add, %2 to remove, %3 already in the library\n");
inline const QString kCliSyncRemoved = QStringLiteral("%1 removed\n");
inline const QString kCliNotAFolder = QStringLiteral("orvane-cli: %1 is not a folder\n");

// orvane-cli check.
// A finding: its kind's name, kCliInformation or nothing, what is found, the fix.
inline const QString kCliFinding = QStringLiteral("%1%2: %3\n  repair: %4\n");
inline const QString kCliInformation = QStringLiteral(" (information)");
inline const QString kCliCheckCounts = QStringLiteral("%1, %2");
inline const QString kCliCheckProblems =
    QStringLiteral("%1; orvane-cli check --repair mends the problems.\n");
inline const QString kCliCheckNoProblems = QStringLiteral("%1.\n");
inline const QString kCliRepairStep = QStringLiteral("repaired %1: %2\n");
inline const QString kCliNothingToRepair = QStringLiteral("Nothing to repair; %1 left.\n");
inline const QString kCliRepaired = QStringLiteral("Repaired; %1 left.\n");

}  // namespace orvane::texts
