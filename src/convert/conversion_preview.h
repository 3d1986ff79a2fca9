#pragma once

#include <QByteArray>
#include <QString>

#include "convert/audio_tags.h"
#include "convert/convert_status.h"

namespace orvane {

// What an import needs of a file before converting it: the names its converted file will
// carry, to choose the file's place on the card and to know whether the library holds the
// song already.

// The tags ConvertToWma carries from the file at `path`, without the cover picture, read
// without decoding its audio. Undecodable, with the reader's reason, for a file that is not
// audio FFmpeg reads; `tags` is then left as it was.
ConvertStatus ReadConvertibleTags(const QString& path, AudioTags& tags);

// An ASF file without audio whose header holds `tags` as a conversion writes them
// (WithAsfTags): the header reader takes from it the texts it will take from the converted
// file.
QByteArray AsfFileWithTags(const AudioTags& tags);

}  // namespace orvane
