#pragma once

#include <QTemporaryDir>
#include <memory>

#include "fake_clock.h"
#include "fake_host.h"
#include "fake_prompt.h"
#include "faulty_file_system.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "library/library_session.h"

namespace orvane::test {

// A library session on a fresh fixture card, with fakes for all it reaches: files that fail
// where the test says, no volumes, a fixed clock, a recording host and prompt. Its own
// program folder, so each fixture is a separate installation.
struct SessionFixture {
    // Connects to the card unless `connect` is false.
    explicit SessionFixture(bool connect = true);

    AppPaths Paths() const { return AppPaths::InFolder(home.filePath(QStringLiteral("home"))); }
    // Another session over the same services and folder: a second program.
    std::unique_ptr<LibrarySession> NewSession();
    LibraryDb& Db() { return session->Db(); }
    // The first column of the first row of `sql` in the open library.
    DbValue Value(const QString& sql) { return Db().QueryRow(sql).value(); }

    QTemporaryDir home;
    FixtureCard card;
    FaultyFileSystem files;
    FixedVolumes volumes;
    FakeHost host;
    FakeClock clock;
    FakePrompt prompt;
    std::unique_ptr<LibrarySession> session;
};

// Disconnects `session` and fails the test when the commit left anything undone (files not
// deleted, folders not removed, a write the card did not confirm). A test that expects that
// reads DisconnectDatabase's report itself.
void DisconnectCleanly(LibrarySession& session, CardTransaction::Overwrite overwrite =
                                                    CardTransaction::Overwrite::IfUnchanged);

}  // namespace orvane::test
