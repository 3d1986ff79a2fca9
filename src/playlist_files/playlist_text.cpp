/*
 * Turns a playlist's raw bytes into text, strictly: bytes that do not fit an encoding give no text
 * rather than one with replacement characters. The Unicode reading yields one text or none, the
 * legacy reading a list of candidates.
 */
#include "playlist_files/playlist_text.h"

#include <QLocale>
#include <QStringDecoder>

namespace orvane {

namespace {

// Gives nothing both for bytes invalid in the encoding and for an encoding name this Qt has no
// converter for.
std::optional<QString> Decode(QByteArrayView bytes, const char* encoding) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (!decoder.isValid() || decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<QString> DecodeUnicodeText(const QByteArray& bytes) {
    if (const std::optional<QStringConverter::Encoding> bom =
            QStringConverter::encodingForData(bytes);
        bom && *bom != QStringConverter::Utf8) {
        // The mark itself settles the encoding here.
        QStringDecoder decoder(*bom, QStringConverter::Flag::Stateless);
        return decoder(bytes);
    }
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF")) {
        text = text.sliced(3);
    }
    return Decode(text, "UTF-8");
}

// The same bytes can be valid in both code pages, so the list holds none, one or two texts, and
// its order is the preference.
QList<QString> DecodeLegacyText(const QByteArray& bytes) {
    QList<const char*> encodings = {"windows-1252", "windows-31j"};
    if (QLocale::system().language() == QLocale::Japanese) {
        std::swap(encodings[0], encodings[1]);
    }
    QList<QString> texts;
    for (const char* encoding : encodings) {
        if (std::optional<QString> text = Decode(bytes, encoding)) {
            texts.append(std::move(*text));
        }
    }
    return texts;
}

}  // namespace orvane
