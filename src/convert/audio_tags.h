#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "asf/asf_picture.h"

namespace orvane {

// The tags a conversion carries from its source into the ASF header. Empty texts and a track
// number of 0 are not written.
struct AudioTags {
    QString title;
    QString artist;
    QString album;
    QString albumArtist;
    QString genre;
    QString year;
    quint32 trackNumber = 0;
    QString copyright;
    std::optional<CoverPicture> picture;
};

}  // namespace orvane
