#pragma once

#include <QString>
#include <optional>

#include "platform/file_system.h"

namespace orvane {

// What tells one phone card from every other, wherever it is mounted and whoever mounts it:
// the UUID of its file system when the card is a whole file system and the system names one
// (/dev/disk/by-uuid), else an id Orvane keeps on the card (CardIdPath). Never the mount
// path: a card comes back at another path after a pull, or to another account. Records the
// program keeps about a card in its own folder are keyed by it (doc/card-transaction.md).
struct CardIdentity {
    enum class Source { FileSystemUuid, CardId };
    Source source = Source::CardId;
    QString value;  // the UUID, or the card's id

    // A name for the card in records and file names: "uuid-<UUID>" or "id-<id>", of ASCII
    // letters, digits, "-" and "_" only. Equal identities give equal keys.
    QString Key() const;
    friend bool operator==(const CardIdentity&, const CardIdentity&) = default;
};

// The identity of the card whose card folder is `cardFolder`; reads only. Nothing when its
// file system gives no UUID and no id is kept on it yet.
std::optional<CardIdentity> ReadCardIdentity(FileSystem& fileSystem, const QString& cardFolder);

// As ReadCardIdentity, but a card without an identity gets an id of its own first: random,
// written on the card through `cardFiles` (flushed). REQUIRES: the card held by a card
// transaction, whose `cardFiles` keep the write on the card. Fails when the id cannot be
// written.
IoStatus EstablishCardIdentity(FileSystem& cardFiles, const QString& cardFolder,
                               CardIdentity& identity);

}  // namespace orvane
