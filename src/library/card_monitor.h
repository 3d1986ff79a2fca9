#pragma once

#include <QString>

namespace orvane {

class LibrarySession;
class Prompt;

// Follows the phone card while the program runs. Told that the system's mount table changed,
// it looks at the volumes again: a phone card that appears while no library is open becomes
// the card folder and is announced as the start-up search announces it; the open library's
// card going away is told at once, before any write to it fails.
class CardMonitor {
public:
    CardMonitor(LibrarySession& session, Prompt& prompt) : session_(session), prompt_(prompt) {}

    // The card the start-up search found (empty: none). A card already known is not
    // announced again.
    void SetKnownCard(const QString& cardFolder) { knownCard_ = cardFolder; }

    // Call after every change of the mount table. While a connect or disconnect runs, a new
    // card is left for the next change: the card folder must not move under it.
    void MountsChanged();

private:
    void CheckOpenCard();
    void LookForNewCard();

    LibrarySession& session_;
    Prompt& prompt_;
    QString knownCard_;
    bool removalTold_ = false;
};

}  // namespace orvane
