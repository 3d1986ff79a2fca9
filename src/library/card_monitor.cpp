#include "library/card_monitor.h"

#include "library/card_detection.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

void CardMonitor::MountsChanged() {
    CheckOpenCard();
    LookForNewCard();
}

void CardMonitor::CheckOpenCard() {
    if (!session_.IsConnected()) {
        removalTold_ = false;
        return;
    }
    // A pulled card may leave its empty mount point behind: the library file tells.
    const bool present = session_.Services()
                             .fileSystem.Stat(CardLibraryPath(session_.ConnectedCardFolder()))
                             .has_value();
    if (present) {
        removalTold_ = false;
        return;
    }
    if (removalTold_) {
        return;
    }
    // Set first: the message box lets further changes arrive while it shows.
    removalTold_ = true;
    prompt_.Warn(texts::kTitleOrvane, texts::kCardRemoved);
}

void CardMonitor::LookForNewCard() {
    const bool connected = session_.IsConnected();
    if (!connected && session_.Gate().IsBusy()) {
        return;
    }
    auto& services = session_.Services();
    const QString found = FindPhoneCard(services.volumes, services.fileSystem).value_or(QString());
    if (!connected && !found.isEmpty() && found != knownCard_) {
        session_.SetCardFolder(found);
        AnnouncePhoneCard(services.host);
    }
    knownCard_ = found;
}

}  // namespace orvane
