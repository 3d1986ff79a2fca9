#pragma once

#include <QString>
#include <optional>

#include "asf/asf_picture.h"

namespace orvane {

class LibraryDb;

// The picture in the header of the song's file on the card (`cardFolder` ends in "/"), read
// from that one file's header; nothing when the song, its file or a picture is missing.
// REQUIRES: an open library; a failing statement throws DbError.
std::optional<CoverPicture> ReadSongPicture(LibraryDb& db, const QString& cardFolder,
                                            const QString& songIdText);

}  // namespace orvane
