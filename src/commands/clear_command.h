#pragma once

namespace orvane {

class LibrarySession;
class Prompt;

// The Clear command: after the user confirms, empties the library's tables and has every
// file and folder in the card's song folder deleted once the empty library is on the card
// (the song folder itself stays, or is made again). Returns true when the library was
// cleared, so that the window goes back to the library's root. A failing statement is
// reported through `prompt` and clears nothing.
bool RunClearCommand(LibrarySession& session, Prompt& prompt);

}  // namespace orvane
