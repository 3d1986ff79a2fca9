/*
 * Converts the two ASF description objects between their stored bytes and Qt values. Reading walks
 * a body through FieldReader, whose failure is sticky, so the readers check it once at the end and
 * return nothing instead of partial results. Writing builds a body of little-endian lengths and
 * UTF-16 texts, then has AsfObjectBytes make the whole object. Texts are cut to fit their length
 * fields before those lengths are written.
 */
#include "asf/asf_descriptions.h"

#include <QtEndian>

#include "asf/asf_bytes.h"
#include "asf/asf_guids.h"
#include "asf/asf_header_writing.h"

namespace orvane {

namespace {

// Code units of a text that fits its byte length with the terminator: a WORD in the Extended
// Content Description Object, and half that in the Content Description Object, whose lengths
// some readers take as signed.
constexpr qsizetype kLongestAttributeText = (kLargestAsfAttribute - 2) / 2;
// Gives 16382 units, or 32766 bytes with the terminator. The attribute limit above gives 32766
// units, or 65534 bytes.
constexpr qsizetype kLongestDescriptionText = (0x7FFF - 2) / 2;

QByteArray Utf16z(const QString& text, qsizetype longest) {
    QStringView kept = QStringView(text).left(longest);
    // A high surrogate at the end of a cut text has lost its other half, so it is dropped as well.
    // A text that was not cut keeps its last unit whatever it is.
    if (kept.size() < text.size() && !kept.isEmpty() && kept.back().isHighSurrogate()) {
        kept.chop(1);
    }
    QByteArray bytes;
    AppendUtf16z(bytes, kept);
    return bytes;
}

// UTF-16 text of `bytes` bytes, less the terminating NULs (an odd last byte is left out).
QString TextOf(QByteArrayView bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
    // Several NULs at the end all go; one inside the text stays.
    while (text.endsWith(QChar(u'\0'))) {
        text.chop(1);
    }
    return text;
}

// Reads the fields of a body in order; any read past its end makes `ok` false for good.
class FieldReader {
public:
    // Holds only a view, so the body's bytes must outlive the reader.
    explicit FieldReader(QByteArrayView body) : body_(body) {}

    bool ok() const { return ok_; }
    quint16 U16() {
        const QByteArrayView field = Bytes(2);
        // A failed read counts as 0, so lengths and counts read after a failure ask for nothing
        // more.
        return ok_ ? qFromLittleEndian<quint16>(field.data()) : 0;
    }
    QByteArrayView Bytes(qsizetype size) {
        // Comparing with what is left avoids adding to `pos_`. With 10 bytes and `pos_` at 8, a
        // size of 2 fits and 3 fails.
        if (!ok_ || size > body_.size() - pos_) {
            ok_ = false;
            return {};
        }
        const QByteArrayView field = body_.sliced(pos_, size);
        pos_ += size;
        return field;
    }

private:
    QByteArrayView body_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

}  // namespace

bool AsfContentTexts::IsEmpty() const {
    return title.isEmpty() && author.isEmpty() && copyright.isEmpty() && description.isEmpty() &&
           rating.isEmpty();
}

std::optional<AsfContentTexts> ReadContentTexts(QByteArrayView body) {
    FieldReader reader(body);
    // All five lengths come before the first text, so they are read in full first.
    quint16 lengths[5];
    for (quint16& length : lengths) {
        length = reader.U16();
    }
    AsfContentTexts texts;
    // The same order as in ContentDescriptionBytes; the two lists must change together.
    QString* fields[] = {&texts.title, &texts.author, &texts.copyright, &texts.description,
                         &texts.rating};
    for (int i = 0; i < 5; ++i) {
        *fields[i] = TextOf(reader.Bytes(lengths[i]));
    }
    // Bytes left over after the fifth text are ignored.
    return reader.ok() ? std::optional(texts) : std::nullopt;
}

QByteArray ContentDescriptionBytes(const AsfContentTexts& texts) {
    QByteArray lengths;
    QByteArray strings;
    for (const QString* text :
         {&texts.title, &texts.author, &texts.copyright, &texts.description, &texts.rating}) {
        // An empty text gets no terminator, so its length is 0 and not 2. "Hi" takes 6 bytes.
        const QByteArray bytes =
            text->isEmpty() ? QByteArray() : Utf16z(*text, kLongestDescriptionText);
        AppendLittleEndian<quint16>(lengths, static_cast<quint16>(bytes.size()));
        strings += bytes;
    }
    return AsfObjectBytes(AsfGuidRow::ContentDescriptionObject, lengths + strings);
}

AsfAttribute AsfAttribute::Text(const QString& name, const QString& text) {
    // Unlike the content texts, an empty value still stores its terminator, 2 bytes.
    return {name, 0, Utf16z(text, kLongestAttributeText)};
}

AsfAttribute AsfAttribute::Dword(const QString& name, quint32 value) {
    QByteArray bytes;
    AppendLittleEndian<quint32>(bytes, value);
    return {name, 3, bytes};
}

std::optional<QList<AsfAttribute>> ReadAttributes(QByteArrayView body) {
    FieldReader reader(body);
    const quint16 count = reader.U16();
    QList<AsfAttribute> attributes;
    // Testing ok() ends the loop at the first overrun, however large the declared count. The
    // damaged attribute may be appended, but the whole list is then dropped.
    for (quint16 i = 0; i < count && reader.ok(); ++i) {
        AsfAttribute attribute;
        attribute.name = TextOf(reader.Bytes(reader.U16()));
        attribute.type = reader.U16();
        // Copies the bytes, so the attributes do not depend on `body` staying alive.
        attribute.value = reader.Bytes(reader.U16()).toByteArray();
        attributes.append(std::move(attribute));
    }
    return reader.ok() ? std::optional(attributes) : std::nullopt;
}

QByteArray ExtendedContentDescriptionBytes(const QList<AsfAttribute>& attributes) {
    QByteArray body;
    // The count is a WORD, so the list may hold at most 65535 attributes.
    AppendLittleEndian<quint16>(body, static_cast<quint16>(attributes.size()));
    for (const AsfAttribute& attribute : attributes) {
        // Names are encoded and cut here, while values are already stored bytes and go in
        // unchanged.
        const QByteArray name = Utf16z(attribute.name, kLongestAttributeText);
        AppendLittleEndian<quint16>(body, static_cast<quint16>(name.size()));
        body += name;
        AppendLittleEndian<quint16>(body, attribute.type);
        AppendLittleEndian<quint16>(body, static_cast<quint16>(attribute.value.size()));
        body += attribute.value;
    }
    return AsfObjectBytes(AsfGuidRow::ExtendedContentDescriptionObject, body);
}

}  // namespace orvane
