/*
 * Decides whether a command must wait for a running operation, and tells the user so.
 */
#include "library/operation_gate.h"

#include "library/library_texts.h"
#include "platform/host.h"

namespace orvane {

bool OperationGate::HoldOff() {
    if (!IsBusy()) {
        return false;
    }
    host_.AddNotifyMessage(texts::kPleaseWait, 20);
    return true;
}

bool OperationGate::HoldOffEdit() {
    // Testing `editable_` first keeps an allowed edit from posting the notice.
    return editable_ == 0 && HoldOff();
}

}  // namespace orvane
