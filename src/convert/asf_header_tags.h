#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "asf/asf_descriptions.h"
#include "convert/audio_tags.h"

namespace orvane {

// `header` (an ASF Header Object and whatever follows it, such as the Data Object's preamble)
// with its Content Description and Extended Content Description objects replaced by ones that
// hold `tags`, placed after all its other objects; the File Properties Object's file size
// grows by the bytes the header grows. Title, artist (as author) and copyright go to the Content
// Description Object; WM/AlbumTitle, WM/AlbumArtist, WM/Genre, WM/Year, WM/TrackNumber (a DWORD)
// and WM/Picture to the extended one, in this order. A text too long for its length field is cut; a
// picture whose value exceeds kLargestAsfAttribute is left out. What follows the Header Object is
// kept. Nothing when the Header Object cannot be walked or has no File Properties Object.
std::optional<QByteArray> WithAsfTags(QByteArrayView header, const AudioTags& tags);

}  // namespace orvane
