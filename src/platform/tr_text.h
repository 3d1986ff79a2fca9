#pragma once

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <climits>
#include <utility>

namespace orvane {

// A text the user sees, as QT_TRANSLATE_NOOP marks it for the catalogues in translations/: the
// context (the layer that owns the text) and the English source. Where it is used it becomes the
// text of the catalogue installed for the user's language (platform/translations.h), else the
// English source. Constants of it are made before any catalogue is installed, so the lookup
// waits for the use: keep a TrText, not the QString it gives, in tables and other constants.
struct TrText {
    const char* context = nullptr;
    const char* source = nullptr;  // nothing: the empty text

    QString toString() const {
        return source ? QCoreApplication::translate(context, source) : QString();
    }
    operator QString() const { return toString(); }
    template <typename... Args>
    QString arg(Args&&... args) const {
        return toString().arg(std::forward<Args>(args)...);
    }
};

// A counted text, as QT_TRANSLATE_N_NOOP marks it ("%n song(s)"): the catalogue gives each count
// its form, the English one too ("1 song", "2 songs").
struct TrCountedText {
    const char* context;
    const char* source;

    // The form for `count`, with %n replaced by it.
    QString forCount(qint64 count) const {
        return QCoreApplication::translate(context, source, nullptr,
                                           static_cast<int>(std::clamp<qint64>(count, 0, INT_MAX)));
    }
};

}  // namespace orvane
