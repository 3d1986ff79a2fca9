#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// The picture in a WM/Picture value: the picture type byte, the image's length as a DWORD,
// the MIME type and the description as NUL-terminated UTF-16LE texts, then the image bytes.
// Nothing when the value is cut short or a text lacks its terminator. Bytes after the image
// are ignored.
std::optional<CoverPicture> DecodeWmPicture(QByteArrayView value);

// The first WM/Picture attribute of an ASF Header Object (`header` begins with it): in the
// Extended Content Description Object, or in a Metadata Library Object of the Header
// Extension (where pictures of 64 KiB or more go). Nothing when there is none, when it is
// malformed, or when the objects around it do not fill their parent exactly.
std::optional<CoverPicture> FindWmPicture(QByteArrayView header);

// FindWmPicture over the header of the ASF file at `path`, reading the header alone. Nothing
// when the file cannot be read.
std::optional<CoverPicture> ReadWmPicture(const QString& path);

}  // namespace orvane
