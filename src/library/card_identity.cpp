/*
 * Works out which card is mounted, first from the file system's UUID and otherwise from an id file
 * in the card's own folder. Reading leaves the card untouched; establishing reads first and writes
 * a random id when that finds nothing. The key made from the result is fit for use in file names.
 */
#include "library/card_identity.h"

#include <QRegularExpression>
#include <QUuid>

#include "library/card_layout.h"
#include "platform/folder_path.h"

namespace orvane {

namespace {

// What an id on the card may hold: written by Orvane, so anything else is damage.
bool IsCardId(const QString& text) {
    static const QRegularExpression kId(QStringLiteral("^[0-9A-Za-z-]{8,64}$"));
    return kId.match(text).hasMatch();
}

}  // namespace

QString CardIdentity::Key() const {
    QString key =
        (source == Source::FileSystemUuid ? QStringLiteral("uuid-") : QStringLiteral("id-")) +
        value;
    // Replaces what a file name might not take: a UUID of "AB.12" gives the key "uuid-AB_12".
    for (QChar& c : key) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-')) {
            c = u'_';
        }
    }
    return key;
}

std::optional<CardIdentity> ReadCardIdentity(FileSystem& fileSystem, const QString& cardFolder) {
    // An empty UUID counts as none and falls through to the id file.
    if (const std::optional<QString> uuid = fileSystem.VolumeUuid(VolumeRootOf(cardFolder));
        uuid && !uuid->isEmpty()) {
        return CardIdentity{CardIdentity::Source::FileSystemUuid, *uuid};
    }
    QByteArray content;
    if (!fileSystem.Stat(CardIdPath(cardFolder)) ||
        !fileSystem.ReadFile(CardIdPath(cardFolder), content).ok()) {
        return std::nullopt;
    }
    // Trimming removes the newline that EstablishCardIdentity writes after the id, which the
    // pattern would otherwise have to allow for.
    const QString id = QString::fromLatin1(content).trimmed();
    if (!IsCardId(id)) {
        return std::nullopt;
    }
    return CardIdentity{CardIdentity::Source::CardId, id};
}

IoStatus EstablishCardIdentity(FileSystem& cardFiles, const QString& cardFolder,
                               CardIdentity& identity) {
    if (const std::optional<CardIdentity> known = ReadCardIdentity(cardFiles, cardFolder)) {
        identity = *known;
        return {};
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The id file's folder has to exist before the atomic write.
    IoStatus status = CreateFolderPath(cardFiles, CardOwnFolder(cardFolder), cardFolder);
    if (status.ok()) {
        status = cardFiles.WriteFileAtomically(CardIdPath(cardFolder), id.toLatin1() + '\n');
    }
    // Set after the write has succeeded, so on failure the caller's identity stays as it was.
    if (status.ok()) {
        identity = CardIdentity{CardIdentity::Source::CardId, id};
    }
    return status;
}

}  // namespace orvane
