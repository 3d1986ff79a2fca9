#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "asf/asf_picture.h"
#include "asf/asf_song_tags.h"

namespace orvane {

// The tags a conversion carries from its source into the ASF header: the song's values, its
// copyright and cover. Empty texts and a track number of 0 are not written.
struct AudioTags : AsfSongTags {
    QString copyright;
    std::optional<CoverPicture> picture;
};

}  // namespace orvane
