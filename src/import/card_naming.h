#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "platform/file_system.h"
#include "platform/random_source.h"

namespace orvane {

// Makes one path component safe for the card: removes the characters the card cannot hold
// ("*?/\|><: and control characters), cuts to `maxLen` UTF-16 code units (never inside a
// surrogate pair), trims spaces at both ends, then drops trailing characters of
// ",.- &(){}[];". An empty result becomes nine random digits. With `isFileName` the text from
// the last "." on is an extension kept whole, ".wma" for a name without "."; the cut and the
// tidying apply to the text before it, which an extension of `maxLen` or more leaves no room
// (it then becomes the random digits).
QString SanitizeCardName(const QString& text, qint32 maxLen, bool isFileName, RandomSource& random);

// Gives a host path ("/"-separated) a random three-digit suffix no existing file has, nor
// any path of `reserved` (lower-case paths promised to files not written yet; the card's
// file system ignores letter case). Nothing when all 1,000 suffixes of that name are taken
// (it must end, never loop for ever). A path without "." (in its last component) gets its
// suffix at the end.
std::optional<QString> UniqueCardPath(const QString& path, FileSystem& fileSystem,
                                      RandomSource& random, const QSet<QString>& reserved = {});

// The decimal digits of `n` with "0" put in front until the text is `width` long.
QString ZeroPad(qint32 n, int width);

}  // namespace orvane
