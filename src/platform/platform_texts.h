#pragma once

#include "platform/tr_text.h"

// The texts of the platform layer, marked for translation in the context "platform".
namespace orvane::texts {

// The program's names: its window's caption and the titles of its message boxes.
inline constexpr TrText kAppCaption{"platform", QT_TRANSLATE_NOOP("platform", "Docomo Orvane")};
inline constexpr TrText kTitleOrvane{"platform", QT_TRANSLATE_NOOP("platform", "Orvane")};
inline constexpr TrText kTitleDocomo{"platform", QT_TRANSLATE_NOOP("platform", "Docomo Orvane")};
// What separates the items of a list within a sentence ("2 skipped, 1 cancelled").
inline constexpr TrText kListSeparator{"platform", QT_TRANSLATE_NOOP("platform", ", ")};
// Below the program's name and version in --version: the product name, the file version in
// its two forms, and the internal name.
inline constexpr TrText kVersionDetails{
    "platform", QT_TRANSLATE_NOOP("platform", "%1\nFile version %2 (%3), internal name %4\n")};
inline constexpr TrText kBeyond32Bits{
    "platform", QT_TRANSLATE_NOOP("platform", "The number %1 does not fit a 32-bit integer.")};

// Copying files.
inline constexpr TrText kNotEnoughRoom{
    "platform",
    QT_TRANSLATE_NOOP("platform",
                      "Could not copy %1 to %2: not enough free space (%3 bytes must stay free)")};
inline constexpr TrText kCopiesStopped{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not copy %1 to %2: the copies were stopped")};
inline constexpr TrText kProgressFilesCopying{"platform",
                                              QT_TRANSLATE_NOOP("platform", "Files copying")};

// Files and folders.
inline constexpr TrText kCouldNotCopy{"platform",
                                      QT_TRANSLATE_NOOP("platform", "Could not copy %1 to %2")};
inline constexpr TrText kCouldNotCopySameFile{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not copy %1 to %2: they are the same file")};
inline constexpr TrText kCouldNotRead{"platform",
                                      QT_TRANSLATE_NOOP("platform", "Could not read %1")};
// Why a file is not read, after "Could not read X: ".
inline constexpr TrText kNotRegularFifo{
    "platform", QT_TRANSLATE_NOOP("platform", "it is a named pipe (FIFO), not a regular file")};
inline constexpr TrText kNotRegularFolder{
    "platform", QT_TRANSLATE_NOOP("platform", "it is a folder, not a regular file")};
inline constexpr TrText kNotRegularDevice{
    "platform", QT_TRANSLATE_NOOP("platform", "it is a device, not a regular file")};
inline constexpr TrText kNotRegularSocket{
    "platform", QT_TRANSLATE_NOOP("platform", "it is a socket, not a regular file")};
inline constexpr TrText kNotRegularSpecial{
    "platform", QT_TRANSLATE_NOOP("platform", "it is a special file, not a regular file")};
inline constexpr TrText kCouldNotWrite{"platform",
                                       QT_TRANSLATE_NOOP("platform", "Could not write %1")};
inline constexpr TrText kCouldNotDelete{"platform",
                                        QT_TRANSLATE_NOOP("platform", "Could not delete %1")};
inline constexpr TrText kCouldNotCreateFile{"platform",
                                            QT_TRANSLATE_NOOP("platform", "Could not create %1")};
inline constexpr TrText kOutsideFloor{
    "platform",
    QT_TRANSLATE_NOOP("platform",
                      "Left %1 alone: it is not inside %2, and Orvane changes nothing outside it")};
inline constexpr TrText kBeyondLink{
    "platform",
    QT_TRANSLATE_NOOP(
        "platform", "Left %1 alone: %2 is a link (to %3), and Orvane changes nothing outside %4")};
inline constexpr TrText kCouldNotCreateFolder{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not create the folder %1")};
inline constexpr TrText kCouldNotCreateFolderBeside{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not create a folder beside %1")};
inline constexpr TrText kCouldNotRemoveFolder{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not remove the folder %1")};
inline constexpr TrText kCouldNotRename{"platform",
                                        QT_TRANSLATE_NOOP("platform", "Could not rename %1 to %2")};
inline constexpr TrText kCouldNotFlushFolder{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not flush the folder %1")};
inline constexpr TrText kCouldNotFlushFileSystem{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not flush the file system of %1")};
inline constexpr TrText kCouldNotLock{
    "platform", QT_TRANSLATE_NOOP("platform", "Could not lock the folder %1")};
inline constexpr TrText kCardFolderMissing{
    "platform",
    QT_TRANSLATE_NOOP(
        "platform",
        "Could not create the folder %1: the card folder %2 is not there (was the card removed?)")};
inline constexpr TrText kFileInTheWay{
    "platform",
    QT_TRANSLATE_NOOP("platform",
                      "Could not create the folder %1: a file of that name is in the way")};

}  // namespace orvane::texts
