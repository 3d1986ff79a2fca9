#include "library/operation_gate.h"

#include "platform/host.h"

namespace orvane {

bool OperationGate::HoldOff() {
    if (!IsBusy()) {
        return false;
    }
    host_.AddNotifyMessage(QStringLiteral("Please wait until the current operation has finished"),
                           20);
    return true;
}

bool OperationGate::HoldOffEdit() {
    return editable_ == 0 && HoldOff();
}

}  // namespace orvane
