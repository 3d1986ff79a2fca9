#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "asf/asf_descriptions.h"

namespace orvane {

// What a song's header says of it. Empty texts and a track number of 0 are not written.
struct AsfSongTags {
    QString title;
    QString artist;
    QString album;
    QString albumArtist;
    QString genre;
    QString year;
    quint32 trackNumber = 0;
};

// The Extended Content Description attributes of `tags`, in the order readers look for them:
// WM/AlbumTitle, WM/AlbumArtist, WM/Genre, WM/Year, WM/TrackNumber (a DWORD).
QList<AsfAttribute> SongAttributes(const AsfSongTags& tags);

// `file` (a whole ASF file, or its Header Object and whatever follows) with `tags` written in
// its header: the Content Description Object's title and author, and SongAttributes first in
// the Extended Content Description Object, in place of the attributes of those names and of
// WM/Track (letter case ignored), so that the file says nothing else; a value left empty there
// is taken out. The other texts and attributes, every other object and everything after the
// Header Object are kept byte for byte; a description object the file lacks is added after
// its other objects. The header's size and object count and the file size the File Properties
// Object gives follow. Nothing when the Header Object cannot be walked, has no File Properties
// Object or holds a description object that cannot be read.
std::optional<QByteArray> WithSongTags(QByteArrayView file, const AsfSongTags& tags);

}  // namespace orvane
