/*
 * Holds the messages of the library layer as compile-time constants, each pairing a translation
 * context with an English source text. The QT_TRANSLATE macros only mark a literal for Qt's
 * extraction tools and yield it unchanged, so the translated wording has to be looked up later,
 * when a text is used. The context is written twice in each entry, and the two must agree or the
 * lookup misses the extracted text. The English text is itself the lookup key, so rewording it
 * detaches its existing translations. The numbered placeholders are filled by the code that uses a
 * text, so their numbers and meanings must stay in step with it.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the library layer, marked for translation in the context "library".
namespace orvane::texts {

// Connecting and disconnecting.
inline constexpr TrText kCardAutodetected{
    "library", QT_TRANSLATE_NOOP("library", "Phone microSD card autodetected")};
// The text names a button and a menu, so it has to change when their labels do.
inline constexpr TrText kPressConnect{
    "library", QT_TRANSLATE_NOOP("library", "Press Connect button under File menu to start")};
inline constexpr TrText kClosingConnection{
    "library", QT_TRANSLATE_NOOP("library", "Closing database connection...")};
// Posted by OperationGate::HoldOff when a command is held off during a long operation.
inline constexpr TrText kPleaseWait{
    "library",
    QT_TRANSLATE_NOOP("library", "Please wait until the current operation has finished")};
// Names both steps, reinserting and Disconnect, because putting the card back does not by itself
// write the changes.
inline constexpr TrText kCardRemoved{
    "library",
    QT_TRANSLATE_NOOP(
        "library", "The card was removed; reinsert it, then Disconnect writes your changes back")};

// The card transaction.
inline constexpr TrText kWriteBackFailed{
    "library",
    QT_TRANSLATE_NOOP(
        "library",
        "Could not write the library back to the card: %1\nThe card keeps its previous library.")};
// %1 is the folder of the working files. ORVANE_HOME is the literal name of a setting, so a
// translation must keep it unchanged.
inline constexpr TrText kDataFolderOnCard{
    "library", QT_TRANSLATE_NOOP("library",
                                 "Orvane keeps its working files in %1, which is on the card. "
                                 "Choose a folder on this computer "
                                 "for them (ORVANE_HOME), then connect again.")};
// %1 is the card's library. This text is for a library held by another instance;
// kCardUnreachableLock is for one that cannot be reached at all.
inline constexpr TrText kCardInUse{
    "library", QT_TRANSLATE_NOOP("library",
                                 "The card's library %1 is in use by another Orvane (a window or "
                                 "orvane-cli, perhaps of another "
                                 "user). Close it first, then connect again.")};
// %1 comes after a full stop, so it takes a whole sentence, not a clause.
inline constexpr TrText kCardUnreachableLock{
    "library", QT_TRANSLATE_NOOP("library", "Could not reach the card's library. %1")};
// %1 is the folder in which the new one was to be made, %2 the reason it failed.
inline constexpr TrText kNoSessionFolder{
    "library",
    QT_TRANSLATE_NOOP("library", "Could not make a folder for the working copy in %1: %2")};
// As in kCardUnreachableLock, %1 stands as a sentence of its own.
inline constexpr TrText kCopyInFailed{
    "library", QT_TRANSLATE_NOOP("library", "Could not copy the library from the card. %1")};
// %1 is the library and %2 a clause in mid-sentence. Texts that start in lower case and have no
// full stop, such as kLibraryDamaged, read correctly there.
inline constexpr TrText kLibraryUnusable{
    "library",
    QT_TRANSLATE_NOOP(
        "library", "The card's library %1 cannot be used: %2. Nothing on the card was changed.")};
inline constexpr TrText kNoBackup{
    "library", QT_TRANSLATE_NOOP("library", "Could not keep a backup of the card's library: %1")};
// %1 is the place where the leftover library is now kept.
inline constexpr TrText kLeftoverKept{
    "library",
    QT_TRANSLATE_NOOP("library", "A library left open by an earlier session was kept as %1")};
// The counterpart of kLeftoverKept for a library that remains where it was: %1 is that place, %2
// the reason.
inline constexpr TrText kLeftoverStays{
    "library",
    QT_TRANSLATE_NOOP("library", "A library left open by an earlier session stays at %1: %2")};
// %n is both the number shown and the choice of plural form, so a count of 3 gives "deleted 3 song
// file(s)" in the untranslated text.
inline constexpr TrCountedText kLeftoversDeleted{
    "library", QT_TRANSLATE_N_NOOP("library",
                                   "Finished an earlier session that was cut short: deleted %n "
                                   "song file(s) from the card that no song "
                                   "names")};
inline constexpr TrText kUnsavedChangesKept{
    "library",
    QT_TRANSLATE_NOOP("library", "Changes that were never written to this card are kept in %1")};
// %1 is the note itself, not the files the session copied; those cannot be listed here because the
// note that would name them is unreadable.
inline constexpr TrText kCardNoteDamaged{
    "library",
    QT_TRANSLATE_NOOP(
        "library",
        "Orvane's note of an unfinished session on the card, %1, cannot be read; files that "
        "session copied may be left on the card (a check of the card lists them).")};
// In this text and the two after it, %1 is the place on the card and %2 the target of the link.
inline constexpr TrText kSongFolderIsLink{
    "library",
    QT_TRANSLATE_NOOP("library",
                      "The card's song folder %1 is a link (to %2). Orvane changes only what is on "
                      "the card itself: make it a folder of the card, then connect again.")};
inline constexpr TrText kLibraryFolderIsLink{
    "library",
    QT_TRANSLATE_NOOP("library",
                      "The card's library folder %1 is a link (to %2). Orvane changes only what is "
                      "on the card itself: make it a folder of the card, then connect again.")};
// The advice differs from that of the two folder texts: a file has to be put in place here, not a
// folder made.
inline constexpr TrText kLibraryFileIsLink{
    "library",
    QT_TRANSLATE_NOOP(
        "library",
        "The card's library file %1 is a link (to %2). Orvane changes only what is on the card "
        "itself: put the library file itself in its place, then connect again.")};
// For a folder that could not be created; kFolderLeftCard is for one that is no longer on the
// card.
inline constexpr TrText kCardGoneForFolder{
    "library",
    QT_TRANSLATE_NOOP(
        "library",
        "Could not create the folder %1: the card is not there any more (was the card removed?)")};
inline constexpr TrText kFolderLeftCard{
    "library", QT_TRANSLATE_NOOP(
                   "library", "The folder %1 is not on the card any more (was the card removed?)")};
// %1 is a complete earlier message on a line of its own, %2 the reason the reopening failed, and
// %3 where the library is kept.
inline constexpr TrText kNotReopened{
    "library", QT_TRANSLATE_NOOP("library",
                                 "%1\nThe library could not be opened again (%2); it is kept at %3 "
                                 "until the next connect.")};
// A clause without capital or full stop, to be set into a longer message as its reason; kCardGone
// is worded the same way.
inline constexpr TrText kWorkingCopyJournal{
    "library", QT_TRANSLATE_NOOP("library", "the working copy %1 still has a journal beside it")};
inline constexpr TrText kCardGone{
    "library", QT_TRANSLATE_NOOP("library", "the card is not there any more (was it removed?)")};
// Unlike kWriteBackFailed, this text cannot promise that the card keeps its previous library.
inline constexpr TrText kWrittenLibraryMismatch{
    "library",
    QT_TRANSLATE_NOOP("library",
                      "The library written to the card does not read back as it was written: "
                      "%1\nThe card may not "
                      "keep what is written to it, and its library may be damaged now.")};
// %1 is the card's library. The text reports a refusal to write, so both the card's version and
// the changes made here still exist.
inline constexpr TrText kCardChanged{
    "library",
    QT_TRANSLATE_NOOP(
        "library",
        "The card's library %1 was changed by another program, or by the phone, since it was "
        "connected. Writing this library back would lose those changes, so the card keeps its "
        "library "
        "as it is now.")};
// Two forms, with and without a reason, because a %1 that is never filled would be shown to the
// user as it stands.
inline constexpr TrText kJournalUnfinishedBecause{
    "library", QT_TRANSLATE_NOOP("library", "the journal beside it could not be finished: %1")};
inline constexpr TrText kJournalUnfinished{
    "library", QT_TRANSLATE_NOOP("library", "the journal beside it could not be finished")};

// Why the library written to the card does not read back as it was written (the %1 of
// kWrittenLibraryMismatch).
inline constexpr TrText kReadBackFailed{
    "library", QT_TRANSLATE_NOOP("library", "it could not be read back (%1)")};
// %1 and %2 are lengths and %3 an offset, as in "4000 bytes read, 4096 written, the first
// difference at byte 4000".
inline constexpr TrText kReadBackOtherBytes{
    "library",
    QT_TRANSLATE_NOOP(
        "library",
        "the card gives back other bytes than were written (%1 bytes read, %2 written, the first "
        "difference at byte %3)")};
// %1 is what was read back and %2 what was written, the same order as in kReadBackHighestKey;
// swapping them would reverse the finding.
inline constexpr TrText kReadBackSongCount{
    "library", QT_TRANSLATE_NOOP("library", "it holds %1 songs where %2 were written")};
inline constexpr TrText kReadBackHighestKey{
    "library", QT_TRANSLATE_NOOP("library", "its highest key is %1 where %2 was written")};
inline constexpr TrText kReadBackUnreadable{
    "library", QT_TRANSLATE_NOOP("library", "SQLite cannot read it (%1)")};

// Checking and reading a library.
inline constexpr TrText kLibraryDamaged{
    "library", QT_TRANSLATE_NOOP("library", "it is damaged (SQLite finds: %1)")};
// The names of the missing tables, and as many tables.
inline constexpr TrCountedText kNotAPhoneLibrary{
    "library",
    QT_TRANSLATE_N_NOOP("library", "it is not a phone music library: it has no %1 table(s)")};
// For a dbinfo table without a row; kKeyCounterUnset is for a counter that has no value. dbinfo
// and DB_Last_Key are database names and stay untranslated.
inline constexpr TrText kKeyCounterMissing{
    "library", QT_TRANSLATE_NOOP("library",
                                 "its key counter is missing (the dbinfo table has no row), so new "
                                 "records would take keys that are in use already")};
inline constexpr TrText kKeyCounterUnset{
    "library", QT_TRANSLATE_NOOP("library",
                                 "its key counter (dbinfo.DB_Last_Key) is not set, so new records "
                                 "would take keys that are in use already")};
// %1 is the counter and %2 the highest key: 40 and 57 read "is 40, lower than the highest key in
// use, 57".
inline constexpr TrText kKeyCounterLow{
    "library",
    QT_TRANSLATE_NOOP("library",
                      "its key counter (dbinfo.DB_Last_Key) is %1, lower than the highest key in "
                      "use, %2, so new records would take keys that are in use already")};
// LibrarySnapshot throws this from Take and RestoreInto when the library has no connection.
inline constexpr TrText kLibraryNotOpen{"library",
                                        QT_TRANSLATE_NOOP("library", "the library is not open")};
inline constexpr TrText kOpenStatement{"library", QT_TRANSLATE_NOOP("library", "open %1")};
// Given to the DbErrors of library_snapshot.cpp where a statement is expected, since a page copy
// has no SQL text to name.
inline constexpr TrText kBackupStatement{
    "library", QT_TRANSLATE_NOOP("library", "copy of the whole library for undo")};
// %1 is the failure and %2 the statement, or a description standing in for it.
inline constexpr TrText kDatabaseFailed{
    "library", QT_TRANSLATE_NOOP("library", "The library database failed: %1 (statement: %2)")};
inline constexpr TrText kNoStatement{"library",
                                     QT_TRANSLATE_NOOP("library", "no statement to run")};
inline constexpr TrText kOneStatementOnly{
    "library", QT_TRANSLATE_NOOP("library", "only one statement may be run here")};
// %n is the number the statement takes and picks the plural; %1 is the number given. With 2 and 3
// it reads "takes 2 value(s) but was given 3".
inline constexpr TrCountedText kWrongValueCount{
    "library", QT_TRANSLATE_N_NOOP("library", "the statement takes %n value(s) but was given %1")};
inline constexpr TrText kKeysUsedUp{
    "library", QT_TRANSLATE_NOOP("library", "The library has used up its record keys.")};
// %1 is the value that was refused.
inline constexpr TrText kNotANumber{
    "library", QT_TRANSLATE_NOOP("library", "The value %1 is not a usable number.")};

// Removing songs.
inline constexpr TrText kPathOutsideSongFolder{
    "library",
    QT_TRANSLATE_NOOP(
        "library",
        "Did not delete the song file \"%1\" in \"%2\": that path leads outside the card's song "
        "folder")};

// Progress labels, which the window's status bar words (window_model/progress_text.h).
inline constexpr TrText kProgressDatabaseUpdating{
    "library", QT_TRANSLATE_NOOP("library", "Database updating")};
inline constexpr TrText kProgressRemoving{"library", QT_TRANSLATE_NOOP("library", "Removing...")};
inline constexpr TrText kProgressRemovingFiles{"library",
                                               QT_TRANSLATE_NOOP("library", "Removing files")};
inline constexpr TrText kProgressRemovingFolders{"library",
                                                 QT_TRANSLATE_NOOP("library", "Removing folders")};
inline constexpr TrText kProgressReadingFiles{"library",
                                              QT_TRANSLATE_NOOP("library", "Reading files")};
// The label without counts; kProgressComparingCount is the form that shows them.
inline constexpr TrText kProgressComparingFiles{"library",
                                                QT_TRANSLATE_NOOP("library", "Comparing files")};
// How far the comparison has come, in the status bar and orvane-cli's bar: the counts
// written in the user's language ("4,210").
inline constexpr TrText kProgressComparingCount{
    "library", QT_TRANSLATE_NOOP("library", "Comparing %1 of %2 files")};
inline constexpr TrText kProgressReplacingFiles{"library",
                                                QT_TRANSLATE_NOOP("library", "Replacing files")};
inline constexpr TrText kProgressFilesConverting{"library",
                                                 QT_TRANSLATE_NOOP("library", "Files converting")};
inline constexpr TrText kProgressReadingLibrary{
    "library", QT_TRANSLATE_NOOP("library", "Reading the card's library")};
inline constexpr TrText kProgressWritingLibrary{
    "library", QT_TRANSLATE_NOOP("library", "Writing the library to the card")};

// The phone's playlists.
inline constexpr TrCountedText kNoPlaylistEntry{
    "library",
    QT_TRANSLATE_N_NOOP("library", "The playlist has no entry %1: it holds %n entry(s).")};

}  // namespace orvane::texts
