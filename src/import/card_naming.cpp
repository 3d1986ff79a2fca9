#include "import/card_naming.h"

#include <algorithm>
#include <bitset>

#include "platform/numbers.h"
#include "platform/text.h"

namespace orvane {

namespace {

constexpr int kSuffixCount = 1000;

bool IsUnsafeForCard(QChar c) {
    // Control characters are invalid on the card's FAT file system, and a NUL would cut a
    // host path short.
    return c.unicode() < 0x20 || QStringView(u"\"*?/\\|><:").contains(c);
}

// The first `count` code units of `text`, one fewer where the cut would split a surrogate pair.
QString CutTo(const QString& text, qsizetype count) {
    if (text.size() <= count) {
        return text;
    }
    if (count > 0 && text[count - 1].isHighSurrogate() && text[count].isLowSurrogate()) {
        --count;
    }
    return text.left(count);
}

QString RandomDigits(RandomSource& random) {
    return ZeroPad(RoundToInt32(static_cast<double>(random.Next()) * 1000000000.0), 9);
}

// Cuts, trims and tidies the part of a name before its extension.
QString TidyName(const QString& text, qint32 maxLen, RandomSource& random) {
    QString name = TrimSpaces(CutTo(text, std::max<qint32>(maxLen, 0)));
    while (!name.isEmpty() && QStringView(u",.- &(){}[];").contains(name.back())) {
        name.chop(1);
    }
    return name.isEmpty() ? RandomDigits(random) : name;
}

}  // namespace

QString SanitizeCardName(const QString& text, qint32 maxLen, bool isFileName,
                         RandomSource& random) {
    QString name = text;
    name.removeIf(IsUnsafeForCard);
    if (!isFileName) {
        return TidyName(name, maxLen, random);
    }
    // The phone goes by the extension: it is never cut, only the name before it.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? name.mid(dot) : QStringLiteral(".wma");
    const QString stem = dot >= 0 ? name.left(dot) : name;
    return TidyName(stem, maxLen - static_cast<qint32>(extension.size()), random) + extension;
}

std::optional<QString> UniqueCardPath(const QString& path, FileSystem& fileSystem,
                                      RandomSource& random, const QSet<QString>& reserved) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype split = dot > path.lastIndexOf(u'/') ? dot : path.size();
    const auto candidate = [&](int suffix) {
        return path.left(split) + u'_' + ZeroPad(suffix, 3) + path.mid(split);
    };
    const auto isFree = [&](int suffix) {
        const QString name = candidate(suffix);
        return !reserved.contains(name.toLower()) && !fileSystem.Stat(name);
    };
    // A random draw per try as long as that is likely to find a free name; a scan of what
    // is left then decides, so a nearly full folder cannot keep the search going.
    std::bitset<kSuffixCount> taken;
    for (int draw = 0; draw < kSuffixCount; ++draw) {
        const int suffix = std::clamp(TruncToInt32(random.Next() * 1000.0), 0, kSuffixCount - 1);
        if (taken[suffix]) {
            continue;
        }
        if (isFree(suffix)) {
            return candidate(suffix);
        }
        taken.set(suffix);
    }
    for (int suffix = 0; suffix < kSuffixCount; ++suffix) {
        if (!taken[suffix] && isFree(suffix)) {
            return candidate(suffix);
        }
    }
    return std::nullopt;
}

QString ZeroPad(qint32 n, int width) {
    QString digits = QString::number(n);
    if (digits.size() < width) {
        digits.prepend(QString(width - digits.size(), u'0'));
    }
    return digits;
}

}  // namespace orvane
