#pragma once

#include <QString>

namespace orvane {

// The plain window caption; progress is shown as a bracketed suffix of it.
inline const QString kAppCaption = QStringLiteral("Docomo Orvane");
// Message box titles.
inline const QString kTitleOrvane = QStringLiteral("Orvane");
inline const QString kTitleDocomo = QStringLiteral("Docomo Orvane");

}  // namespace orvane
