#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

#include "asf/asf_guids.h"

namespace orvane {

// One header object: the GUID of `row`, its size and `body`.
QByteArray AsfObjectBytes(AsfGuidRow row, const QByteArray& body);

// `file` (an ASF Header Object and whatever follows it: the Data Object's preamble, or the rest
// of the file) with the Header Object's objects replaced by `objects`, in order: its size and
// object count say the new ones, and the File Properties Object's file size grows or shrinks by
// the bytes the header does. Its reserved bytes and everything after it are kept. Nothing when
// `file` does not begin with a whole Header Object or `objects` holds no File Properties Object.
std::optional<QByteArray> RebuildAsfHeader(QByteArrayView file, const QList<QByteArray>& objects);

}  // namespace orvane
