#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

// A picture stored with a song, as a WM/Picture attribute holds it.
struct CoverPicture {
    quint8 type = 3;  // the ID3v2 picture types: 3 is the front cover
    QString mimeType;
    QString description;
    QByteArray data;
};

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
