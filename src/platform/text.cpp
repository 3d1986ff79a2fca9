#include "platform/text.h"

#include <algorithm>
#include <iterator>

namespace orvane {

QString TrimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == u' ') {
        --end;
    }
    return text.mid(begin, end - begin);
}

QString WithNumber(QStringView prefix, qint64 number, QStringView suffix) {
    char16_t digits[20];
    char16_t* start = std::end(digits);
    quint64 magnitude = number < 0 ? 0 - static_cast<quint64>(number) : number;
    do {
        *--start = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const QStringView sign = number < 0 ? u"-" : u"";
    QString text(prefix.size() + sign.size() + (std::end(digits) - start) + suffix.size(),
                 Qt::Uninitialized);
    QChar* out = text.data();
    for (const QStringView part : {prefix, sign, QStringView(start, std::end(digits)), suffix}) {
        out = std::copy(part.begin(), part.end(), out);
    }
    return text;
}

QString ParentFolder(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

QString WithoutLoneSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

}  // namespace orvane
