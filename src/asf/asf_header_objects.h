#pragma once

#include <QByteArrayView>
#include <QList>
#include <optional>

#include "asf/asf_guids.h"

namespace orvane {

inline constexpr qsizetype kAsfHeaderPreamble = 30;  // GUID, size, object count, 2 reserved
inline constexpr qsizetype kAsfObjectPreamble = 24;  // GUID, size

// One object inside an ASF Header Object, viewing the bytes it was split from.
struct AsfHeaderObject {
    QByteArrayView bytes;  // the whole object: GUID, size, body

    bool Is(AsfGuidRow row) const { return GuidEquals(AsfGuid(row), bytes.data()); }
    QByteArrayView Body() const { return bytes.sliced(kAsfObjectPreamble); }
};

// The size a Header Object at the start of `bytes` declares; nothing when `bytes` does not
// begin with a Header Object's preamble or the size is below it.
std::optional<qint64> AsfHeaderSize(QByteArrayView bytes);

// The objects laid end to end in `bytes`, in order. Nothing unless they fill it exactly.
std::optional<QList<AsfHeaderObject>> SplitAsfObjects(QByteArrayView bytes);

// The objects of the Header Object at the start of `bytes`, in order. Nothing unless the
// whole Header Object is in `bytes` and its objects fill it exactly.
std::optional<QList<AsfHeaderObject>> SplitAsfHeader(QByteArrayView bytes);

// The Header Object at the start of the file at `path`; empty when the file cannot be read,
// is no regular file (nothing waits on a pipe) or does not begin with one.
QByteArray ReadAsfHeaderBytes(const QString& path);

}  // namespace orvane
