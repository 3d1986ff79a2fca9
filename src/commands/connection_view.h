#pragma once

namespace orvane {

// Where a program shows whether a library is open: the window's status bar and list. A flow
// that closes or opens the library on its way tells it here.
class ConnectionView {
public:
    virtual ~ConnectionView() = default;
    virtual void LibraryOpened() = 0;
    virtual void LibraryClosed() = 0;
};

}  // namespace orvane
