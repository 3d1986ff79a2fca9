#pragma once

namespace orvane {

class ConnectionView;
class LibrarySession;
class Prompt;
class VolumeEjector;

// "Disconnect and eject": writes the open library back as Disconnect does, then EjectCard. Nothing
// is ejected when the write-back fails (the library stays open). `view`, when given, shows the
// library closed before the system is asked. Returns true when the card was ejected.
bool RunEjectCommand(LibrarySession& session, Prompt& prompt, VolumeEjector& ejector,
                     ConnectionView* view = nullptr);

// Has `ejector` unmount the volume of the session's card folder and power its drive off, and
// queues a notice that the card can be taken out. Nothing is ejected when no card is known or
// when the card's volume is not a removable one; each is told through `prompt`, and so is a
// refusal of the system, which leaves the card mounted. Returns true when the card was ejected.
// REQUIRES: no library open.
bool EjectCard(LibrarySession& session, Prompt& prompt, VolumeEjector& ejector);

}  // namespace orvane
