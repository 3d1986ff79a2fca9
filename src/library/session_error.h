#pragma once

#include "platform/error.h"

namespace orvane {

// Connecting or disconnecting failed; the message says what happened and what is true now.
// What to do next depends on the program that shows it, which adds that itself.
class SessionError : public Error {
public:
    using Error::Error;
};

// The card's library was refused at connect for what a repair of the card mends: damage
// SQLite finds, or a wrong key counter. Nothing on the card was changed.
class RepairableLibraryError : public SessionError {
public:
    using SessionError::SessionError;
};

// The working copy could not be written back over the card's library: the card keeps its
// previous library, and the working copy is whole.
class WriteBackError : public SessionError {
public:
    using SessionError::SessionError;
};

// The card's library changed since it was connected (another program, or the phone itself):
// writing the working copy back would lose those changes, so it was not written.
class CardChangedError : public WriteBackError {
public:
    using WriteBackError::WriteBackError;
};

}  // namespace orvane
