/*
 * Holds the sentences that a card check and a repair show to the user, as constants that the
 * checking code fills with keys, names and paths. The constants pair a translation context with a
 * literal inside a Qt marking macro, which lets Qt's extraction tool find the text and yields the
 * literal unchanged, so the context before the macro must equal the one inside it. A kFindings
 * text heads a kind of finding, a kFound text says what is wrong, and a kFix text what a repair
 * does about it. A translation has to keep the numbered places, because callers pass values by
 * order.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the card check, marked for translation in the context "check".
namespace orvane::texts {

// Checking a card: the headings of the kinds of findings.
inline constexpr TrText kFindingsDamagedLibrary{
    "check", QT_TRANSLATE_NOOP("check", "The library file is damaged")};
// Heads two cases: a write-ahead log with changes and a rollback journal. LibraryFolderFindings
// picks the sentence that tells them apart.
inline constexpr TrText kFindingsPendingJournal{
    "check", QT_TRANSLATE_NOOP("check", "An unfinished change lies beside the library")};
// Heads findings that are information: the table in finding.cpp flags this kind so, and
// CardCheck::Problems leaves them out.
inline constexpr TrText kFindingsUnusualHeader{
    "check", QT_TRANSLATE_NOOP("check", "The library file is laid out unlike the phone's")};
inline constexpr TrText kFindingsTemporaryFile{
    "check", QT_TRANSLATE_NOOP("check", "Temporary files left by Orvane")};
// Concerns song files listed in the note on the card, while the heading above concerns a leftover
// copy of the library itself.
inline constexpr TrText kFindingsUnfinishedSession{
    "check", QT_TRANSLATE_NOOP("check", "Files of an Orvane session that did not finish")};
inline constexpr TrText kFindingsKeyCounter{"check",
                                            QT_TRANSLATE_NOOP("check", "The key counter is wrong")};
// Covers a song whose record gives no usable path as well as one whose path is not on the card.
inline constexpr TrText kFindingsDanglingRecord{
    "check", QT_TRANSLATE_NOOP("check", "Songs whose file is missing")};
inline constexpr TrText kFindingsBrokenReference{
    "check", QT_TRANSLATE_NOOP("check", "Records that name a missing record")};
inline constexpr TrText kFindingsUnusedRecord{
    "check", QT_TRANSLATE_NOOP("check", "Records that nothing uses")};
inline constexpr TrText kFindingsOrphanFile{
    "check", QT_TRANSLATE_NOOP("check", "Song files the library does not list")};
// Also heads files whose song the library already has in another file; SongFileFindings puts both
// cases under this one kind.
inline constexpr TrText kFindingsUnimportableFile{
    "check", QT_TRANSLATE_NOOP("check", "Files the library does not list that cannot be imported")};
inline constexpr TrText kFindingsDuplicateSongs{
    "check", QT_TRANSLATE_NOOP("check", "Songs listed more than once")};

// Checking a card: what it finds, and what a repair does about it.
inline constexpr TrText kLibraryUncheckable{
    "check", QT_TRANSLATE_NOOP("check", "The card's library %1 cannot be checked: %2.")};
// Stands in for the integrity messages when the check throws. It is then set into the next text
// after a colon, hence the lower case and the missing full stop.
inline constexpr TrText kIntegrityCheckFails{
    "check", QT_TRANSLATE_NOOP("check", "the check itself fails: %1")};
// The place takes the messages joined by "; ", at most 20 of them, because the check is run with
// that limit.
inline constexpr TrText kFoundDamage{
    "check", QT_TRANSLATE_NOOP("check", "SQLite's integrity check finds the library damaged: %1")};
// The finding of the damage, then why the records could not all be read.
inline constexpr TrText kFoundRecordsUnexamined{
    "check", QT_TRANSLATE_NOOP("check", "%1 (the records could not all be examined: %2)")};
// Names both steps because the finding is made before it is known which one suffices; MendDamage
// goes on to the whole file only when rebuilt indexes leave errors.
inline constexpr TrText kFixDamage{
    "check", QT_TRANSLATE_NOOP("check",
                               "Rebuild its indexes and, if that is not enough, the whole file, "
                               "keeping every row that can "
                               "be read")};
// Chosen when the log file is not empty. SQLite applies such changes, whereas it rolls back those
// of the next text, so the two must not be swapped.
inline constexpr TrText kFoundLogChanges{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "%1 holds changes that are not in the library file yet; SQLite, and the phone, apply them "
        "when they next open it")};
// Chosen when changes are pending but the log is empty or absent; the place then names the
// rollback journal, relative to the card folder.
inline constexpr TrText kFoundCutShortChange{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "%1 holds a change of the library that was cut short; SQLite, and the phone, roll it back "
        "when they next open the library")};
// Serves both pending cases, so it says "finish" and leaves open whether SQLite applies the
// changes or rolls them back.
inline constexpr TrText kFixPendingJournal{
    "check", QT_TRANSLATE_NOOP("check",
                               "Let SQLite finish it on the card's library, as the phone would, "
                               "before the repaired library "
                               "is written")};
inline constexpr TrText kFoundTemporaryLibrary{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "%1 is a library that an Orvane write-back left when it was cut short; the phone does not "
        "read it")};
inline constexpr TrText kFixTemporaryLibrary{
    "check", QT_TRANSLATE_NOOP("check", "Remove it; the library beside it stays")};
// The first place takes the path of the note, the second the joined list of files: one finding
// covers them together, however many there are.
inline constexpr TrText kFoundUnfinishedSession{
    "check", QT_TRANSLATE_NOOP("check",
                               "An Orvane session that was stopped before it finished noted in %1 "
                               "that it copied or was to delete %2, which no song names")};
// The words in brackets match SurveySongFiles, which passes over a file that a song names before
// it looks at the note.
inline constexpr TrText kFixUnfinishedSession{
    "check", QT_TRANSLATE_NOOP("check",
                               "Finish it as every connect does: take those files off the card (a "
                               "file a song names stays)")};
// Takes the size found, then the expected one: a library with pages of 4096 bytes reads "Its pages
// are 4096 bytes, not the 1024 of a new library".
inline constexpr TrText kFoundPageSize{
    "check",
    QT_TRANSLATE_NOOP(
        "check", "Its pages are %1 bytes, not the %2 of a new library when the phone was made")};
// Takes the encoding found, then UTF-8; SQLite can also report UTF-16le or UTF-16be here.
inline constexpr TrText kFoundEncoding{
    "check",
    QT_TRANSLATE_NOOP("check",
                      "Its text is in %1, not the %2 of a new library when the phone was made")};
inline constexpr TrText kFoundWriteAheadLog{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "It keeps a write-ahead log, which SQLite before 3.7.0 (2010), and so perhaps the phone, "
        "cannot read")};
// Shared by the three layout findings: page size, encoding and write-ahead log.
inline constexpr TrText kFixNothingLayout{
    "check",
    QT_TRANSLATE_NOOP("check", "Nothing: Orvane never changes how the library file is laid out")};
// Kept apart from the next text because the mending differs: without a row one is inserted, with a
// row it is updated.
inline constexpr TrText kFoundKeyCounterMissing{
    "check", QT_TRANSLATE_NOOP("check",
                               "The key counter is missing: the dbinfo table has no row: new "
                               "records would take keys that are in use")};
// Used when dbinfo has a row but reading the counter gives no value, so there is no number to
// show.
inline constexpr TrText kFoundKeyCounterUnset{
    "check", QT_TRANSLATE_NOOP("check",
                               "The key counter (dbinfo.DB_Last_Key) is not set: new records would "
                               "take keys that are in use")};
// Takes the counter, then the highest key, for example 40 and 57. A counter equal to the highest
// key is right and never gets this text.
inline constexpr TrText kFoundKeyCounterLow{
    "check", QT_TRANSLATE_NOOP("check",
                               "The key counter (dbinfo.DB_Last_Key) is %1, lower than the highest "
                               "key in use, %2: new records would take keys that are in use")};
// Names the highest key itself and not the one after it, because the counter holds the last key
// given out: with 57 in use it becomes 57.
inline constexpr TrText kFixKeyCounter{
    "check", QT_TRANSLATE_NOOP("check", "Set it to the highest key in use, %1")};
// A whole sentence with a full stop, since it is thrown as an error that ends the survey and is
// not set into a finding.
inline constexpr TrText kSongFolderUnreadable{
    "check", QT_TRANSLATE_NOOP("check", "Could not read the folder %1 on the card.")};
// The song's key, its quoted title, and the file it names.
inline constexpr TrText kFoundSongWithoutFile{
    "check", QT_TRANSLATE_NOOP("check", "Song %1 %2 names no file in the song folder")};
// The title comes with its quotes already on, added by Quoted, so the text has none; texts further
// down that write quotes around a place expect a bare name.
inline constexpr TrText kFoundSongFileOffCard{
    "check", QT_TRANSLATE_NOOP("check", "Song %1 %2 names %3, which is not on the card")};
// Can promise that no file is touched because RemoveDanglingRecords gives the removal a callback
// that does nothing with a file.
inline constexpr TrText kFixDanglingSong{
    "check", QT_TRANSLATE_NOOP("check",
                               "Remove the song's record as deleting the song does, with the "
                               "records only it used; no file "
                               "is touched")};
// Takes the path, then the reason the import gives for skipping the file.
inline constexpr TrText kFoundUnimportableFile{
    "check", QT_TRANSLATE_NOOP("check", "%1: no song names it, and an import leaves it out: %2")};
// The last place is the key of the song already listed, which is also the key the finding carries.
inline constexpr TrText kFoundSecondCopy{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "%1: no song names it, but the library has its song, %2 by %3 on %4, in another file (song "
        "%5)")};
inline constexpr TrText kFoundOrphanFile{
    "check", QT_TRANSLATE_NOOP("check", "%1: no song names it (%2 by %3 on %4)")};
inline constexpr TrText kFixNothingStays{
    "check", QT_TRANSLATE_NOOP("check", "Nothing: it stays where it is")};
// Says "may" because the match rests on what the file tells of its song, not on a comparison of
// the two files' contents.
inline constexpr TrText kFixNothingSecondCopy{
    "check", QT_TRANSLATE_NOOP("check", "Nothing: it stays where it is; it may be a second copy")};
// ImportInPlace gets the file's present path, so the new song record names the file that is
// already there.
inline constexpr TrText kFixOrphanFile{
    "check",
    QT_TRANSLATE_NOOP("check",
                      "Import it where it lies, as a drop of the file would, without copying it")};
// A song or an album whose link names no record: its key, its name, and what the link names.
inline constexpr TrText kFoundSongLinkBroken{"check",
                                             QT_TRANSLATE_NOOP("check", "Song %1 \"%2\" names %3")};
// The last place takes one of the phrases below, which therefore start in lower case: album 12
// "Blue" with a link to 40 reads 'Album 12 "Blue" names album artist 40, which does not exist'.
inline constexpr TrText kFoundAlbumLinkBroken{
    "check", QT_TRANSLATE_NOOP("check", "Album %1 \"%2\" names %3")};
// What a broken link names: nothing, or the key of a record that does not exist.
inline constexpr TrText kNamesNoArtist{"check", QT_TRANSLATE_NOOP("check", "no artist")};
inline constexpr TrText kNamesNoAlbumArtist{"check", QT_TRANSLATE_NOOP("check", "no album artist")};
inline constexpr TrText kNamesNoGenre{"check", QT_TRANSLATE_NOOP("check", "no genre")};
inline constexpr TrText kNamesNoAlbum{"check", QT_TRANSLATE_NOOP("check", "no album")};
inline constexpr TrText kNamesMissingArtist{
    "check", QT_TRANSLATE_NOOP("check", "artist %1, which does not exist")};
inline constexpr TrText kNamesMissingAlbumArtist{
    "check", QT_TRANSLATE_NOOP("check", "album artist %1, which does not exist")};
inline constexpr TrText kNamesMissingGenre{
    "check", QT_TRANSLATE_NOOP("check", "genre %1, which does not exist")};
inline constexpr TrText kNamesMissingAlbum{
    "check", QT_TRANSLATE_NOOP("check", "album %1, which does not exist")};
inline constexpr TrText kFixLinkArtist{
    "check", QT_TRANSLATE_NOOP("check", "Point it at the artist \"%1\", made if missing")};
// Has no place for a name, unlike the other link fixes, because the name follows from the artist.
inline constexpr TrText kFixLinkAlbumArtist{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "Point it at the album artist named after its artist, made if missing, as an import does")};
inline constexpr TrText kFixLinkGenre{
    "check", QT_TRANSLATE_NOOP("check", "Point it at the genre \"%1\", made if missing")};
inline constexpr TrText kFixLinkAlbum{
    "check", QT_TRANSLATE_NOOP(
                 "check", "Point it at the album \"%1\", made if missing as an import makes it")};
// A playlist entry that names a missing playlist, song or both: the playlist's key and the song's.
inline constexpr TrText kFoundEntryPlaylistMissing{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "A playlist entry (playlist %1, song %2) names playlist %1, which does not exist")};
// The song's number stands twice and one value fills both: playlist 3 and song 12 read "(playlist
// 3, song 12) names song 12, which does not exist".
inline constexpr TrText kFoundEntrySongMissing{
    "check",
    QT_TRANSLATE_NOOP(
        "check", "A playlist entry (playlist %1, song %2) names song %2, which does not exist")};
// A sentence of its own, so that a translation can bend the verb for two missing records.
inline constexpr TrText kFoundEntryBothMissing{
    "check", QT_TRANSLATE_NOOP("check",
                               "A playlist entry (playlist %1, song %2) names playlist %1 and song "
                               "%2, which do not exist")};
inline constexpr TrText kFixBrokenEntry{"check", QT_TRANSLATE_NOOP("check", "Drop the entry")};
// A record no song uses, by its key and name.
inline constexpr TrText kFoundUnusedAlbum{
    "check", QT_TRANSLATE_NOOP("check", "Album %1 \"%2\" is used by no song")};
inline constexpr TrText kFoundUnusedArtist{
    "check", QT_TRANSLATE_NOOP("check", "Artist %1 \"%2\" is used by no song")};
inline constexpr TrText kFoundUnusedAlbumArtist{
    "check", QT_TRANSLATE_NOOP("check", "Album artist %1 \"%2\" is used by no song")};
inline constexpr TrText kFoundUnusedGenre{
    "check", QT_TRANSLATE_NOOP("check", "Genre %1 \"%2\" is used by no song")};
inline constexpr TrText kFixUnusedRecord{"check", QT_TRANSLATE_NOOP("check", "Remove the record")};
// The first place takes the joined keys in rising order, the last the size of one copy, which is
// equal within a group. A missing artist or album record leaves its quotes empty.
inline constexpr TrText kFoundDuplicateSongs{
    "check", QT_TRANSLATE_NOOP(
                 "check", "Songs %1 are the same song: \"%2\" by \"%3\" on \"%4\", %5 bytes each")};
inline constexpr TrText kFixNothingDuplicates{
    "check",
    QT_TRANSLATE_NOOP("check", "Nothing: every copy stays; delete the ones you do not want")};

// Repairing a card: what it did, and why it stopped.
inline constexpr TrText kRepairBusy{
    "check", QT_TRANSLATE_NOOP("check", "Another operation is running; repair the card after it.")};
inline constexpr TrText kRepairedIndexes{
    "check", QT_TRANSLATE_NOOP("check", "Rebuilt the library's indexes")};
// Follows the index step in the same report when that step was not enough, so a repair can list
// both.
inline constexpr TrText kRepairedWholeFile{
    "check", QT_TRANSLATE_NOOP("check", "Rebuilt the whole library file")};
// Thrown by MendDamage after both rebuilding steps. Those steps write to the database they are
// given, so the promise about the card holds only while that database is not the card's own file.
inline constexpr TrText kDamagedBeyondRepair{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "The library is damaged beyond what a repair can mend (SQLite still finds: %1). Nothing on "
        "the card was changed; a backup of an earlier library may serve instead.")};
inline constexpr TrText kRepairedKeyCounter{
    "check", QT_TRANSLATE_NOOP("check", "Set the key counter to %1")};
// Like the finding, takes a title that already has its quotes.
inline constexpr TrText kRepairedDanglingSong{
    "check", QT_TRANSLATE_NOOP("check", "Removed song %1 %2, whose file is missing")};
inline constexpr TrText kRepairedRemoved{"check", QT_TRANSLATE_NOOP("check", "Removed %1")};
inline constexpr TrText kRemovedAlbum{"check",
                                      QT_TRANSLATE_NOOP("check", "Removed album %1 \"%2\"")};
inline constexpr TrText kRemovedArtist{"check",
                                       QT_TRANSLATE_NOOP("check", "Removed artist %1 \"%2\"")};
inline constexpr TrText kRemovedAlbumArtist{
    "check", QT_TRANSLATE_NOOP("check", "Removed album artist %1 \"%2\"")};
inline constexpr TrText kRemovedGenre{"check",
                                      QT_TRANSLATE_NOOP("check", "Removed genre %1 \"%2\"")};
// A mended link: the song or album (a record phrase below), the name of the record it names now,
// and that record's key.
inline constexpr TrText kPointedAtArtist{
    "check", QT_TRANSLATE_NOOP("check", "Pointed %1 at the artist \"%2\" (%3)")};
inline constexpr TrText kPointedAtAlbumArtist{
    "check", QT_TRANSLATE_NOOP("check", "Pointed %1 at the album artist \"%2\" (%3)")};
inline constexpr TrText kPointedAtGenre{
    "check", QT_TRANSLATE_NOOP("check", "Pointed %1 at the genre \"%2\" (%3)")};
inline constexpr TrText kPointedAtAlbum{
    "check", QT_TRANSLATE_NOOP("check", "Pointed %1 at the album \"%2\" (%3)")};
// Lower case, because this phrase fills the first place of the texts above: 'Pointed song 12 "One"
// at the artist "Nova" (40)'.
inline constexpr TrText kSongRecord{"check", QT_TRANSLATE_NOOP("check", "song %1 \"%2\"")};
inline constexpr TrText kAlbumRecord{"check", QT_TRANSLATE_NOOP("check", "album %1 \"%2\"")};
inline constexpr TrText kRepairedEntry{
    "check", QT_TRANSLATE_NOOP("check", "Dropped the playlist entry of playlist %1 and song %2")};
// The number is the key the import gave the new song, so this can be worded only after the import.
inline constexpr TrText kRepairedOrphanFile{
    "check", QT_TRANSLATE_NOOP("check", "Imported %1 where it lies, as song %2")};
inline constexpr TrText kRepairedUnfinished{
    "check", QT_TRANSLATE_NOOP("check", "Took off the card what an unfinished session left: %1")};
inline constexpr TrText kRepairedJournal{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "Let SQLite finish %1 on the card's old library before the repaired one was written")};
// Takes the reason, then where the repaired copy is kept. It fits only a stop before the library
// is written to the card.
inline constexpr TrText kRepairStopped{
    "check", QT_TRANSLATE_NOOP("check",
                               "The repair stopped: %1\nNothing on the card was changed; the "
                               "library as the repair left it "
                               "is kept in %2.")};
// For a failure after the write: it must not claim, as the text above does, that the card is
// unchanged.
inline constexpr TrText kRepairUnconfirmed{
    "check",
    QT_TRANSLATE_NOOP(
        "check",
        "The repaired library was written to the card, but the card did not confirm that it keeps "
        "it: %1")};
// Wraps a whole message in the first place and adds the location on a line of its own.
inline constexpr TrText kRepairedLibraryKept{
    "check", QT_TRANSLATE_NOOP("check", "%1\nThe repaired library is kept in %2.")};
// Tells of a failed second check, not of a failed repair: the write itself has happened.
inline constexpr TrText kRepairNotRechecked{
    "check",
    QT_TRANSLATE_NOOP(
        "check", "The repaired library was written, but the card could not be checked again: %1")};

// The counts the card check window and orvane-cli check give.
inline constexpr TrCountedText kProblemCount{"check",
                                             QT_TRANSLATE_N_NOOP("check", "%n problem(s)")};
// The number goes in at %n and not at %1, because Qt picks the plural form of a translation by it.
inline constexpr TrCountedText kNoteCount{"check", QT_TRANSLATE_N_NOOP("check", "%n note(s)")};

}  // namespace orvane::texts
