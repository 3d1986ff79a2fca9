/*
 * Holds the messages as constants, each pairing a translation context with its English source.
 * QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged, so the
 * translation has to be looked up where a text is used.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of folder synchronization, marked for translation in the context "sync".
namespace orvane::texts {

inline constexpr TrText kSyncFolderUnreadable{
    "sync", QT_TRANSLATE_NOOP("sync", "The folder %1 cannot be read.")};
inline constexpr TrText kSyncLinkUnfollowable{
    "sync",
    QT_TRANSLATE_NOOP(
        "sync",
        "The link %1 cannot be followed: what it leads to is not there or cannot be read.")};
// %1 stands on a line of its own above the explanation.
inline constexpr TrText kSyncFileUnreadable{
    "sync",
    QT_TRANSLATE_NOOP(
        "sync",
        "%1\nThe folder is not synchronized: the song of a file that cannot be read would look "
        "gone from it.")};

inline constexpr TrText kSyncIndexBuilt{
    "sync",
    QT_TRANSLATE_NOOP("sync",
                      "This card had no index of the files its songs came from: songs were "
                      "matched by their tags, and synchronizing builds the index from them.")};
inline constexpr TrText kSyncReplaced{
    "sync", QT_TRANSLATE_NOOP("sync", "%1 songs were given their changed file.")};
// The numbered places let a translation reorder the count, the song and the reason.
inline constexpr TrText kSyncNotReplaced{
    "sync", QT_TRANSLATE_NOOP("sync", "%1 songs kept their old file. The first, %2: %3")};

}  // namespace orvane::texts
