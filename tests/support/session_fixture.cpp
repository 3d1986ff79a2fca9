/*
 * Starts library sessions on the fixture's fakes and temporary folders, and ends them with a check
 * of the commit report.
 */
#include "session_fixture.h"

#include <QTest>

namespace orvane::test {

// NewSession reads the other members, so `session` must stay declared last: it is then built after
// them and destroyed before them.
SessionFixture::SessionFixture(bool connect) : session(NewSession()) {
    if (connect) {
        session->ConnectDatabase(card.CardFolder());
        host = FakeHost();  // what connecting showed is no part of the test
    }
}

std::unique_ptr<LibrarySession> SessionFixture::NewSession() {
    return std::make_unique<LibrarySession>(SessionServices{files, volumes, host, clock, Paths()});
}

void DisconnectCleanly(LibrarySession& session, CardTransaction::Overwrite overwrite) {
    const CommitReport report = session.DisconnectDatabase(overwrite);
    QCOMPARE(report.filesNotDeleted, 0);
    QCOMPARE(report.foldersNotRemoved, 0);
    QCOMPARE(report.firstFailure, QString());
    QCOMPARE(report.unconfirmed, QString());
}

}  // namespace orvane::test
