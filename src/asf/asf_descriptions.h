#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// The largest value an Extended Content Description Object can hold: lengths there are WORDs.
inline constexpr qsizetype kLargestAsfAttribute = 0xFFFF;

// The five texts of a Content Description Object; an empty one is written with length 0.
struct AsfContentTexts {
    QString title;
    QString author;
    QString copyright;
    QString description;
    QString rating;

    bool IsEmpty() const;
};

// The texts of a Content Description Object's body (the object less its GUID and size), each
// less its terminator. Nothing when a text runs past the body.
std::optional<AsfContentTexts> ReadContentTexts(QByteArrayView body);
// A whole Content Description Object holding `texts`. A text too long for its length field
// (which readers take as signed) is cut, never inside a surrogate pair.
QByteArray ContentDescriptionBytes(const AsfContentTexts& texts);

// One attribute of an Extended Content Description Object: its name, value type (0 text,
// 1 bytes, 2 BOOL, 3 DWORD, 4 QWORD, 5 WORD) and value bytes as stored.
struct AsfAttribute {
    QString name;
    quint16 type = 0;
    QByteArray value;

    // A text value, UTF-16 with its terminator, cut as ContentDescriptionBytes cuts but to
    // what a WORD length holds.
    static AsfAttribute Text(const QString& name, const QString& text);
    static AsfAttribute Dword(const QString& name, quint32 value);
};

// The attributes of an Extended Content Description Object's body, in order. Nothing when one
// runs past the body.
std::optional<QList<AsfAttribute>> ReadAttributes(QByteArrayView body);
// A whole Extended Content Description Object holding `attributes`, in order.
// REQUIRES: every value at most kLargestAsfAttribute bytes.
QByteArray ExtendedContentDescriptionBytes(const QList<AsfAttribute>& attributes);

}  // namespace orvane
