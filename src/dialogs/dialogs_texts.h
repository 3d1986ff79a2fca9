/*
 * Holds the English source texts of several dialogs: default metadata, import report, folder
 * synchronization and card check. TrText entries are fixed sentences whose %1, %2 and so on are
 * filled with arg; TrCountedText entries carry %n, and forCount picks the plural form for that
 * number. The English text is also the key under which a translation is found, so changing even
 * one character detaches the existing translations. Placeholders must stay in step with the arg
 * calls of the code that uses them.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the dialogs, marked for translation in the context "dialogs".
namespace orvane::texts {

inline constexpr TrText kCancel{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Cancel")};

// The default-metadata dialog.
inline constexpr TrText kMetaDialogHint{
    "dialogs",
    QT_TRANSLATE_NOOP(
        "dialogs",
        "If track has no metadata, or it's metadata for some reason can't used, text in this three "
        "fields will replace missed information.")};
inline constexpr TrText kMetaDialogAlbum{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Album title:")};
inline constexpr TrText kMetaDialogArtist{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Artist name:")};
inline constexpr TrText kMetaDialogGenre{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Genre:")};

// The import's report.
inline constexpr TrText kCopyList{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Copy list")};

// Folder synchronization.
inline constexpr TrText kFolderSyncTitle{"dialogs",
                                         QT_TRANSLATE_NOOP("dialogs", "Folder synchronization")};
inline constexpr TrText kSyncToAdd{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Songs to add: %1")};
inline constexpr TrText kSyncToRemove{"dialogs",
                                      QT_TRANSLATE_NOOP("dialogs", "Songs to remove: %1")};
inline constexpr TrText kSyncInBoth{"dialogs",
                                    QT_TRANSLATE_NOOP("dialogs", "Already on the phone: %1")};
inline constexpr TrText kSyncLeftOut{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "Left out, not music the phone can take: %1")};
inline constexpr TrText kSyncRemoveToo{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "Also remove songs that are not in the folder")};
inline constexpr TrText kSyncChanged{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "Songs whose file changed, to replace: %1")};
inline constexpr TrText kSyncStart{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Synchronize")};
inline constexpr TrText kSyncSong{"dialogs", QT_TRANSLATE_NOOP("dialogs", "%1 - %2 - %3")};

// The card check window.
inline constexpr TrText kCheckTitle{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Check card - %1")};
// Heads the column with what was found, or after a repair, with what was done.
inline constexpr TrText kCheckColumnFound{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Found")};
// After a repair, the rows of completed steps show the title of the finding's kind in this column
// instead of a fix.
inline constexpr TrText kCheckColumnRepair{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Repair")};
// Has the same context and source text as the column heading above, so the two share one
// translation.
inline constexpr TrText kCheckRepairButton{"dialogs", QT_TRANSLATE_NOOP("dialogs", "Repair")};
// Shown only when there are no findings at all; a check with notes but no problems uses the next
// text.
inline constexpr TrText kCheckNothingWrong{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "Nothing is wrong with the card.")};
// The counts: the problems as %n, the notes (check_texts.h) as %1.
inline constexpr TrCountedText kCheckNoProblem{
    "dialogs", QT_TRANSLATE_N_NOOP("dialogs", "No problem found; %n note(s) for information.")};
// For problems without any notes.
inline constexpr TrCountedText kCheckFound{"dialogs",
                                           QT_TRANSLATE_N_NOOP("dialogs", "Found %n problem(s).")};
// A text can have its plural form chosen by one number only. The problems take %n, so the notes
// arrive in %1 as a phrase already counted: 2 problems and 3 notes need two forCount calls.
inline constexpr TrCountedText kCheckFoundWithNotes{
    "dialogs", QT_TRANSLATE_N_NOOP("dialogs", "Found %n problem(s); %1 for information.")};
// Needs both counts at zero after the repair; remaining notes select the next text.
inline constexpr TrText kCheckRepairedAll{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "Repaired: no problem is left.")};
// With no problems left to count, %n stands for the notes here.
inline constexpr TrCountedText kCheckRepairedAllWithNotes{
    "dialogs",
    QT_TRANSLATE_N_NOOP("dialogs", "Repaired: no problem is left; %n note(s) for information.")};
// For problems that remain when there are no notes.
inline constexpr TrCountedText kCheckRepairedSome{
    "dialogs", QT_TRANSLATE_N_NOOP("dialogs", "Repaired, but %n problem(s) left.")};
// Built like the text for problems with notes before a repair: %n counts the problems left and %1
// is the counted phrase for the notes.
inline constexpr TrCountedText kCheckRepairedSomeWithNotes{
    "dialogs",
    QT_TRANSLATE_N_NOOP("dialogs", "Repaired, but %n problem(s) left; %1 for information.")};
// A group of findings: the heading and the count.
inline constexpr TrText kCheckGroup{"dialogs", QT_TRANSLATE_NOOP("dialogs", "%1 (%2)")};
// Replaces the plain heading for kinds that IsInformation marks, so that notes are not taken for
// problems; %1 is the kind's title and %2 the number of findings.
inline constexpr TrText kCheckInformationGroup{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "%1 (%2, for information)")};
// Used as the title inside the plain group heading, so 3 steps give "Done by the repair (3)".
inline constexpr TrText kCheckDoneByRepair{"dialogs",
                                           QT_TRANSLATE_NOOP("dialogs", "Done by the repair")};
// %1 is the failure text of the repair's report. The dialog shows this above the findings from
// before the repair.
inline constexpr TrText kCheckRepairUnfinished{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "The repair did not finish. %1")};
inline constexpr TrText kCheckRepairQuestion{
    "dialogs", QT_TRANSLATE_NOOP("dialogs", "Repair the problems found on the card?")};
// This is what the user agrees to before a repair starts, so it has to be kept in line with what
// RepairCard does to the library and the song files.
inline constexpr TrText kCheckRepairExplained{
    "dialogs", QT_TRANSLATE_NOOP("dialogs",
                                 "Orvane keeps a backup of the card's library first. The repair "
                                 "changes the library only: it "
                                 "removes the records of missing songs and the records nothing "
                                 "uses, points broken records at "
                                 "the default names, and imports the song files the library does "
                                 "not list where they lie. It "
                                 "deletes no song file.")};

}  // namespace orvane::texts
