#pragma once

namespace orvane {

class Host;

// Keeps commands from running inside one another. Long operations let window messages run
// after each unit of work, so the user can browse meanwhile; a command that would change the
// library while one runs is held off with a short notice instead of running nested
// (doc/architecture.md). Scopes nest.
class OperationGate {
public:
    explicit OperationGate(Host& host) : host_(host) {}
    OperationGate(const OperationGate&) = delete;
    OperationGate& operator=(const OperationGate&) = delete;

    // Marks a long operation for its scope.
    class BusyScope {
    public:
        explicit BusyScope(OperationGate& gate) : gate_(gate) { ++gate_.busy_; }
        ~BusyScope() { --gate_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        OperationGate& gate_;
    };

    // The part of a long operation during which the records may still be edited in place: an
    // import copying its files, whose records are already written.
    class EditableScope {
    public:
        explicit EditableScope(OperationGate& gate) : gate_(gate) { ++gate_.editable_; }
        ~EditableScope() { --gate_.editable_; }
        EditableScope(const EditableScope&) = delete;
        EditableScope& operator=(const EditableScope&) = delete;

    private:
        OperationGate& gate_;
    };

    bool IsBusy() const { return busy_ > 0; }
    // True, with a short notice, when a command must wait for the operation that runs.
    [[nodiscard]] bool HoldOff();
    // As HoldOff, for an in-place edit: it need not wait inside an EditableScope.
    [[nodiscard]] bool HoldOffEdit();

private:
    Host& host_;
    int busy_ = 0;
    int editable_ = 0;
};

}  // namespace orvane
