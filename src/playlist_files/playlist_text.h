#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// The text of a playlist file with a byte-order mark (UTF-8, UTF-16), or of one that is
// valid UTF-8; nothing for any other bytes.
std::optional<QString> DecodeUnicodeText(const QByteArray& bytes);

// The texts `bytes` give in the legacy encodings other players write playlists in (Windows'
// Western and Japanese code pages), each only where the bytes are valid in it; the user's
// language's encoding first.
QList<QString> DecodeLegacyText(const QByteArray& bytes);

}  // namespace orvane
