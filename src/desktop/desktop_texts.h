/*
 * Holds the sentences that explain why a card was not ejected, or not powered off after its
 * unmount. QT_TRANSLATE_NOOP only marks the English text for extraction; the translation is found
 * by context and source text, so rewording a string here leaves its existing translation
 * unmatched.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the system's disk service, marked for translation in the context "desktop".
namespace orvane::texts {

// Why the card was not ejected.
inline constexpr TrText kUDisksNotRunning{
    "desktop", QT_TRANSLATE_NOOP("desktop",
                                 "The system's disk service (UDisks2) is not running; unmount the "
                                 "card with your file manager "
                                 "or the umount command instead.")};
inline constexpr TrText kUDisksBusy{
    "desktop", QT_TRANSLATE_NOOP("desktop",
                                 "It is busy: a program still has files or folders open on it. "
                                 "Close them, then eject again.")};
// %1 takes the error message from the D-Bus reply, which stays in the words the service sent.
inline constexpr TrText kUDisksNotAllowed{
    "desktop", QT_TRANSLATE_NOOP("desktop", "The system did not allow it: %1")};
// The fallback for error names that have no sentence of their own.
inline constexpr TrText kUDisksAnswered{
    "desktop", QT_TRANSLATE_NOOP("desktop", "The system's disk service (UDisks2) answered: %1")};
inline constexpr TrText kNoMessageBus{
    "desktop",
    QT_TRANSLATE_NOOP("desktop",
                      "The system's message bus cannot be reached, so its disk service (UDisks2) "
                      "cannot be asked; "
                      "unmount the card with your file manager or the umount command instead.")};
inline constexpr TrText kNotMountedByUDisks{
    "desktop",
    QT_TRANSLATE_NOOP(
        "desktop",
        "It was not mounted through the system's disk service (UDisks2); unmount it the way it was "
        "mounted.")};

}  // namespace orvane::texts
