#include "browser/search_text.h"

#include <QRegularExpression>

namespace orvane {

namespace {

bool IsAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The end of the run of digits that begins at `pos`.
qsizetype DigitsEnd(QStringView text, qsizetype pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

qsizetype ZerosEnd(QStringView text, qsizetype pos, qsizetype end) {
    while (pos < end && text[pos] == u'0') {
        ++pos;
    }
    return pos;
}

}  // namespace

QString SearchForm(QStringView text) {
    // Most names are plain ASCII: a long list is folded far faster without normalizing.
    if (IsAscii(text)) {
        QString folded(text.size(), Qt::Uninitialized);
        QChar* out = folded.data();
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            *out++ = QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
        }
        return folded;
    }
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            bare.append(c);
        }
    }
    return bare.toCaseFolded();
}

QStringList SearchWords(const QString& filter) {
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    QStringList words = SearchForm(filter).split(kSpaces, Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

bool HoldsEveryWord(QStringView text, const QStringList& words) {
    for (const QString& word : words) {
        if (!text.contains(word)) {
            return false;
        }
    }
    return true;
}

int CompareNaturally(QStringView a, QStringView b) {
    // Equal values written with different leading zeros ("7" and "07") sort by the zeros,
    // fewer first, unless anything after them differs.
    int zeros = 0;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const qsizetype aEnd = DigitsEnd(a, i);
            const qsizetype bEnd = DigitsEnd(b, j);
            const qsizetype aStart = ZerosEnd(a, i, aEnd);
            const qsizetype bStart = ZerosEnd(b, j, bEnd);
            // Without their leading zeros, the longer run is the larger number.
            if (aEnd - aStart != bEnd - bStart) {
                return aEnd - aStart < bEnd - bStart ? -1 : 1;
            }
            const int digits = a.sliced(aStart, aEnd - aStart)
                                   .compare(b.sliced(bStart, bEnd - bStart), Qt::CaseSensitive);
            if (digits != 0) {
                return digits < 0 ? -1 : 1;
            }
            if (zeros == 0 && aStart - i != bStart - j) {
                zeros = aStart - i < bStart - j ? -1 : 1;
            }
            i = aEnd;
            j = bEnd;
            continue;
        }
        if (a[i] != b[j]) {
            return a[i].unicode() < b[j].unicode() ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size()) {
        return 1;
    }
    if (j < b.size()) {
        return -1;
    }
    return zeros;
}

}  // namespace orvane
