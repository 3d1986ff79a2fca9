#pragma once

#include "platform/tr_text.h"

// The texts of what the window shows that is not drawing, marked for translation in the context
// "window_model".
namespace orvane::texts {

// The caption and the about box.
inline constexpr TrText kCaptionWithProgress{"window_model",
                                             QT_TRANSLATE_NOOP("window_model", "%1 [%2 - %3%]")};
inline constexpr TrText kAboutText{
    "window_model",
    QT_TRANSLATE_NOOP(
        "window_model",
        "Docomo Orvane - music syncronization client for Docomo Sharp phones.\r\n\r\n              "
        "    "
        "'Sets you free from WMP and MTP'\r\n\r\n                           Version: ")};
inline constexpr TrText kAboutRelease{"window_model",
                                      QT_TRANSLATE_NOOP("window_model", " (beta 3)")};
// The status bar's card figures: the free space, and the songs as the user's locale writes
// their number.
inline constexpr TrCountedText kCardUsage{
    "window_model", QT_TRANSLATE_N_NOOP("window_model", "%1 free, %2 song(s)")};
inline constexpr TrCountedText kCardUnreachable{
    "window_model", QT_TRANSLATE_N_NOOP("window_model", "card not reachable, %1 song(s)")};
// What the empty list says, and the filter box above it.
inline constexpr TrText kHintConnect{
    "window_model",
    QT_TRANSLATE_NOOP("window_model",
                      "Insert the phone's card and choose File > Connect (Ctrl+S)")};
inline constexpr TrText kHintAddSongs{
    "window_model", QT_TRANSLATE_NOOP("window_model",
                                      "To add songs, drop files or folders here, or choose "
                                      "Database > Import WMA files... (Ctrl+O)")};

// The status bar's words for a progress, beside its bar.
inline constexpr TrText kStatusCopied{
    "window_model", QT_TRANSLATE_NOOP("window_model", "copied %1 of %2 files, %3 of %4")};
inline constexpr TrText kStatusConverted{
    "window_model", QT_TRANSLATE_NOOP("window_model", "converted %1 of %2 files")};
inline constexpr TrText kStatusRemovedSongs{
    "window_model", QT_TRANSLATE_NOOP("window_model", "removed %1 of %2 songs")};
inline constexpr TrText kStatusDeletedFiles{
    "window_model", QT_TRANSLATE_NOOP("window_model", "deleted %1 of %2 files")};
inline constexpr TrText kStatusRemovedFolders{
    "window_model", QT_TRANSLATE_NOOP("window_model", "removed %1 of %2 folders")};
inline constexpr TrText kStatusRead{"window_model",
                                    QT_TRANSLATE_NOOP("window_model", "read %1 of %2 files")};
inline constexpr TrText kStatusAdded{
    "window_model", QT_TRANSLATE_NOOP("window_model", "added %1 of %2 files to the library")};
inline constexpr TrText kStatusCount{"window_model",
                                     QT_TRANSLATE_NOOP("window_model", "%1: %2 of %3")};
inline constexpr TrText kStatusOngoing{"window_model", QT_TRANSLATE_NOOP("window_model", "%1...")};

}  // namespace orvane::texts
