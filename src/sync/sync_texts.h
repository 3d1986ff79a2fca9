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
inline constexpr TrText kSyncFileUnreadable{
    "sync",
    QT_TRANSLATE_NOOP(
        "sync",
        "%1\nThe folder is not synchronized: the song of a file that cannot be read would look "
        "gone from it.")};

}  // namespace orvane::texts
