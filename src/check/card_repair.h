#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "check/finding.h"

namespace orvane {

class LibrarySession;
class RandomSource;
struct DefaultNames;

// What a repair did, and the card as a check finds it afterwards.
struct RepairReport {
    CardCheck before;
    // What was done, in order; empty when nothing reached the card.
    QList<RepairStep> steps;
    // Why the repair stopped, and what is true now; empty when it ran through.
    QString failure;
    // Something to look into although the repair ran through (the card did not confirm that
    // it keeps the library).
    QString warning;
    CardCheck after;

    // Ran through, and the check afterwards finds no problem left.
    bool Complete() const { return failure.isEmpty() && after.Problems() == 0; }
};

// Checks the card and, when it finds problems, mends them through one card transaction of
// `session`: connects (admitting a damaged library or a wrong key counter), mends the working
// copy (damage, key counter, records of missing files, unused records, broken links, song files
// no record names, imported where they lie), and writes it back with the verified write-back,
// which also finishes a journal beside the card's library and replaces a leftover temporary
// library. Then checks the card again. Never deletes a song file. A card without problems is
// left untouched. A failure leaves the card's library as it was and keeps the working copy
// among the backups (RepairReport::failure says where). `onProgress` runs with the units done
// and their total, between which window messages run. An open library of the session is written
// back first, as connecting does. Held off (nothing done) while the session is busy.
[[nodiscard]] RepairReport RepairCard(
    LibrarySession& session, const QString& cardFolder, const DefaultNames& defaults,
    RandomSource& random, const std::function<void(int done, int total)>& onProgress = {});

}  // namespace orvane
