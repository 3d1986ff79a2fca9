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

QString AsciiSearchForm(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        *out++ = QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    }
    return folded;
}

constexpr char16_t kVoicedMark = 0x3099;      // combining dakuten: が is か and this
constexpr char16_t kSemiVoicedMark = 0x309A;  // combining handakuten: ぱ is は and this
constexpr char16_t kKatakanaToHiragana = 0x60;

// ァ to ヶ, and the iteration marks ヽ and ヾ: the katakana with a hiragana twin.
bool HasHiraganaTwin(char16_t unit) {
    return (unit >= 0x30A1 && unit <= 0x30F6) || unit == 0x30FD || unit == 0x30FE;
}

// The compatibility decomposition folds full-width letters and half-width katakana into plain
// ones, and splits accents and voiced marks off. Under the Japanese rules katakana then become
// hiragana, and the voiced marks join their kana again.
QString FoldedSearchForm(QStringView text, TextRules rules) {
    const bool japanese = rules == TextRules::Japanese;
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        char16_t unit = c.unicode();
        if (c.category() == QChar::Mark_NonSpacing &&
            !(japanese && (unit == kVoicedMark || unit == kSemiVoicedMark))) {
            continue;
        }
        if (japanese && HasHiraganaTwin(unit)) {
            unit -= kKatakanaToHiragana;
        }
        folded.append(QChar(unit));
    }
    return (japanese ? folded.normalized(QString::NormalizationForm_C) : folded).toCaseFolded();
}

}  // namespace

TextRules TextRulesFor(QLocale::Language language) {
    return language == QLocale::Japanese ? TextRules::Japanese : TextRules::Plain;
}

QString SearchForm(QStringView text, TextRules rules) {
    // Most names are plain ASCII: a long list is folded far faster without normalizing.
    if (IsAscii(text)) {
        return AsciiSearchForm(text);
    }
    return FoldedSearchForm(text, rules);
}

QStringList SearchWords(const QString& filter, TextRules rules) {
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    QStringList words = SearchForm(filter, rules).split(kSpaces, Qt::SkipEmptyParts);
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
