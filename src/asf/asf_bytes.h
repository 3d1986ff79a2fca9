#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace orvane {

// Appends `value` as ASF stores numbers: little-endian, sizeof(T) bytes.
template <typename T>
void AppendLittleEndian(QByteArray& bytes, T value) {
    char field[sizeof(T)];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

// Appends the text's UTF-16LE code units and a 2-byte NUL terminator.
inline void AppendUtf16z(QByteArray& bytes, QStringView text) {
    for (QChar c : text) {
        AppendLittleEndian<quint16>(bytes, c.unicode());
    }
    AppendLittleEndian<quint16>(bytes, 0);
}

}  // namespace orvane
