#pragma once

#include "commands/connection_view.h"

namespace orvane {

class LibrarySession;
class Prompt;
class RandomSource;
struct CardCheck;
struct DefaultNames;

// How a program shows a card check: the window's dialog, which offers the repair; orvane-cli's
// lines.
class CardCheckView : public ConnectionView {
public:
    // The check begins (the window says so in its status bar).
    virtual void CheckStarts() = 0;
    virtual void ShowCheck(const CardCheck& check) = 0;
};

// "Check card...": the card's own library is checked, so one open is written back first
// (RunDisconnectCommand; nothing is checked while it stays open) and opened again afterwards
// (RunConnectCommand). A card not known yet is searched for (KnownOrFoundCardFolder). A check
// that fails is told through `prompt`. Held off while another operation runs. True when the
// check was shown.
bool RunCardCheckCommand(LibrarySession& session, Prompt& prompt, const DefaultNames& defaults,
                         RandomSource& random, CardCheckView& view);

}  // namespace orvane
