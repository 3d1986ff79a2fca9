/*
 * Holds the import's user-visible texts as constants that are translated when used, not when
 * defined. The QT_TRANSLATE macros mark each literal for Qt's extraction tool and leave the plain
 * source text behind. That source text is also the lookup key, so any change to it, even to a line
 * break or a letter, loses the existing translations until they are updated. Callers fill %1, %2
 * and so on; the counted texts also carry %n, which selects the plural form.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the import, marked for translation in the context "import".
namespace orvane::texts {

inline constexpr TrText kImportNeedsLibrary{
    "import", QT_TRANSLATE_NOOP("import", "Unable to add tracks - connect to database first.")};
// The line break is part of the lookup key, and a translation may place its own elsewhere.
inline constexpr TrText kInsufficientSpace{
    "import", QT_TRANSLATE_NOOP("import",
                                "Insufficent space for audio files. Free some space by "
                                "deleting\r\nunnesessary files, or chose "
                                "less tracks to add.")};
// Ends with a line break, which belongs to the key as well.
inline constexpr TrText kInternalError{"import",
                                       QT_TRANSLATE_NOOP("import", "Internal error occured.\n")};
// True as soon as the records are written, because the copies go on in a thread of their own while
// the library is usable.
inline constexpr TrText kRecordsWritten{
    "import", QT_TRANSLATE_NOOP("import",
                                "Database update complete. You can browse and edit it while files "
                                "are copying to appropriate "
                                "locations in background")};
// The same while files are converted: their songs join the library one by one.
inline constexpr TrText kRecordsWrittenConverting{
    "import", QT_TRANSLATE_NOOP("import",
                                "Database update complete. You can browse and edit it while files "
                                "are copying in background; converted songs appear in the list as "
                                "each conversion finishes")};
// Why an import leaves a file out, after the file's path and ": ".
inline constexpr TrText kSkipUndecodableName{
    "import",
    QT_TRANSLATE_NOOP(
        "import",
        "its name is not valid UTF-8, so it cannot be opened; rename it and import it again")};
// Matches the size test in ReadImportableSong: 2147483647 bytes still pass, 2147483648 are
// refused.
inline constexpr TrText kSkipTooLarge{
    "import", QT_TRANSLATE_NOOP("import", "it is 2 GiB or larger, more than the library can hold")};
// %1 is the parser's reason, or kSkipNumberTooLarge when a value in the header does not fit.
inline constexpr TrText kSkipUnreadableHeader{
    "import", QT_TRANSLATE_NOOP("import", "header could not be read: %1")};
// %1 is the explanation WhyNotAcceptedAudio gave for the file.
inline constexpr TrText kSkipNotWma9{"import", QT_TRANSLATE_NOOP("import", "not a WMA 9 file: %1")};
// A place below the dropped names that could not be read, after its path and ": ".
inline constexpr TrText kUnreadPlace{
    "import", QT_TRANSLATE_NOOP("import", "it cannot be read, so nothing was imported from it")};
// UnreadPlaceReason picks this when the place was reached as a link, and kUnreadPlace otherwise.
inline constexpr TrText kUnreadLink{
    "import",
    QT_TRANSLATE_NOOP("import",
                      "it is a link that cannot be followed; nothing it leads to was imported")};
// The escapes show the user a single backslash between quotation marks.
inline constexpr TrText kSkipBackslashInPath{
    "import", QT_TRANSLATE_NOOP(
                  "import",
                  "its path on the card holds \"\\\", which the phone's library reads as a folder "
                  "separator; rename the folder or file to import it")};
// Worded to follow another text: inside kSkipUnreadableHeader it reads "header could not be read:
// a number in it is too large for the library", where "it" is the header.
inline constexpr TrText kSkipNumberTooLarge{
    "import", QT_TRANSLATE_NOOP("import", "a number in it is too large for the library")};
// The reason on a file's own line; kNotImportedPresent is the counted form for the summary
// sentence.
inline constexpr TrText kAlreadyInLibrary{"import",
                                          QT_TRANSLATE_NOOP("import", "already in the library")};
// Unlike kDamagedPackets, this one is for a file that was turned down: the song stays as it was.
inline constexpr TrText kNotReplacedDamaged{
    "import", QT_TRANSLATE_NOOP("import",
                                "its new content is damaged: the decoder had to skip part of it; "
                                "its song keeps the file it has")};
inline constexpr TrText kNotReplacedNoFile{
    "import", QT_TRANSLATE_NOOP("import", "its song names no file on the card")};
// %1 is the cause alone, since the path already stands before it on the line.
inline constexpr TrText kNotCopied{"import",
                                   QT_TRANSLATE_NOOP("import", "could not be copied: %1")};
// Follows the file's path on a report line, so it does not name the file; kRecordRefusedFor says
// the same as a sentence of its own and therefore does.
inline constexpr TrText kRecordRefused{
    "import", QT_TRANSLATE_NOOP("import", "its record could not be written to the library: %1")};
inline constexpr TrText kRecordRefusedFor{
    "import",
    QT_TRANSLATE_NOOP("import", "The record of %1 could not be written to the library: %2")};
// For files that were not at fault themselves but lost their records with the rest of the run.
inline constexpr TrText kNotImportedRunUndone{
    "import", QT_TRANSLATE_NOOP("import", "not imported because the run was undone")};
inline constexpr TrText kNotImportedCancelled{
    "import",
    QT_TRANSLATE_NOOP("import", "the import was cancelled before its file was on the card")};
// The end of an import that left files out: "3 files were not imported: 2 skipped, 1 already
// in the library.", the counts of the outcomes joined by ", ", then the files one a line,
// "path: reason".
inline constexpr TrCountedText kNotImported{
    "import", QT_TRANSLATE_N_NOOP("import", "%n file(s) were not imported: %1.")};
// This and the next three are fragments without a full stop: joined by ", " they become %1 of
// kNotImported, whose own %n is the total.
inline constexpr TrCountedText kNotImportedSkipped{"import",
                                                   QT_TRANSLATE_N_NOOP("import", "%n skipped")};
inline constexpr TrCountedText kNotImportedPresent{
    "import", QT_TRANSLATE_N_NOOP("import", "%n already in the library")};
inline constexpr TrCountedText kNotImportedNotCopied{
    "import", QT_TRANSLATE_N_NOOP("import", "%n could not be copied")};
inline constexpr TrCountedText kNotImportedCancelledCount{
    "import", QT_TRANSLATE_N_NOOP("import", "%n cancelled")};
// The separator is translatable too, so a language can punctuate differently. Path "/m/a.wma" with
// kAlreadyInLibrary gives "/m/a.wma: already in the library".
inline constexpr TrText kReportLine{"import", QT_TRANSLATE_NOOP("import", "%1: %2")};
// A song converted from a file the decoder could read only in part, after the file's path and
// ": ", and the sentence over them after the one over the files not imported.
inline constexpr TrCountedText kDamagedPackets{
    "import",
    QT_TRANSLATE_N_NOOP("import",
                        "imported from a damaged file: the decoder skipped %n damaged packet(s)")};
// Has no %n, hence the plain type: the seconds are values to insert and choose no plural form.
inline constexpr TrText kDamagedMissing{
    "import", QT_TRANSLATE_NOOP("import",
                                "imported from a damaged file: only %1 s of the %2 s it declares "
                                "could be read")};
// %n is the packet count and decides the plural; the seconds keep %1 and %2 as in kDamagedMissing.
inline constexpr TrCountedText kDamagedPacketsAndMissing{
    "import", QT_TRANSLATE_N_NOOP("import",
                                  "imported from a damaged file: the decoder skipped %n damaged "
                                  "packet(s); only %1 s of the %2 s it declares could be read")};
inline constexpr TrCountedText kImportedDamaged{
    "import", QT_TRANSLATE_N_NOOP("import", "%n song(s) were imported from damaged file(s).")};
// %1 is the name for which no unused variant was left.
inline constexpr TrText kNoFreeName{
    "import", QT_TRANSLATE_NOOP("import", "Every free name for %1 is taken on the card.")};
// For the worse case in which songs remain in the library without their files; kCopiesFailed is
// for when all of them were taken out.
inline constexpr TrCountedText kCopyAndCleanupFailed{
    "import", QT_TRANSLATE_N_NOOP("import",
                                  "Internal error occured.\n%n file(s) could not be copied to the "
                                  "card, and their songs could not all be "
                                  "taken out of the library.\n%1")};
inline constexpr TrCountedText kCopiesFailed{
    "import",
    QT_TRANSLATE_N_NOOP(
        "import", "%n file(s) could not be copied to the card and left out of the library.\n%1")};
// The success notice; a run with failed copies ends with a warning instead.
inline constexpr TrText kImportComplete{
    "import",
    QT_TRANSLATE_NOOP(
        "import", "Synchonization completed, now you can add even more tracks, or close session")};
inline constexpr TrText kImportPlaylistName{"import",
                                            QT_TRANSLATE_NOOP("import", "Orvane %1/%2/%3 %4")};
// ReadConvertedSong fills in the source path, the target path and the reserve in bytes, in that
// order.
inline constexpr TrText kNotEnoughRoomConverted{
    "import",
    QT_TRANSLATE_NOOP(
        "import",
        "Could not keep %1 converted at %2: not enough free space (%3 bytes must stay free)")};
// %n counts only the songs given up, not those already on the card when the user cancelled.
inline constexpr TrCountedText kImportCancelled{
    "import",
    QT_TRANSLATE_N_NOOP(
        "import", "Import cancelled: %n song(s) not put on the card and left out of the library")};

}  // namespace orvane::texts
