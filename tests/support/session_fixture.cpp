#include "session_fixture.h"

namespace orvane::test {

SessionFixture::SessionFixture(bool connect) : session(NewSession()) {
    if (connect) {
        session->ConnectDatabase(card.CardFolder());
        host = FakeHost();  // what connecting showed is no part of the test
    }
}

std::unique_ptr<LibrarySession> SessionFixture::NewSession() {
    return std::make_unique<LibrarySession>(SessionServices{files, volumes, host, clock, Paths()});
}

}  // namespace orvane::test
