/*
 * Turns a bare number such as "20" into "SID_20" and passes song row keys and paths through
 * unchanged.
 */
#include "cli/row_words.h"

#include "browser/row_keys.h"

namespace orvane::cli {

std::optional<QString> RowKeyOf(const QString& word) {
    bool ok = false;
    word.toInt(&ok);
    if (ok) {
        return QStringLiteral("SID_") + word;
    }
    if (IsSongRowKey(word) || word.startsWith(u'/')) {
        return word;
    }
    return std::nullopt;
}

}  // namespace orvane::cli
