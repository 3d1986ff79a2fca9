#pragma once

namespace orvane {

class LibrarySession;
class Prompt;

// The Clear command: after the user confirms, empties the library's tables and deletes the
// card's whole song folder, then makes it again empty. Returns true when the library was
// cleared, so that the window goes back to the library's root. Files that could not be
// deleted are reported through `prompt`; a failing statement is reported and clears nothing.
bool RunClearCommand(LibrarySession& session, Prompt& prompt);

}  // namespace orvane
