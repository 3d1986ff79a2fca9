#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace orvane {

class LibrarySession;

// What the status bar tells of the connected card: its room and the library's size.
struct CardUsage {
    // Bytes still free on the card; nothing when the card's library cannot be reached (the
    // card was pulled).
    std::optional<quint64> freeBytes;
    qint32 songs = 0;
};

// REQUIRES: a connected session. A failing count throws DbError.
CardUsage ReadCardUsage(LibrarySession& session);

// "1.2 GB free, 345 songs", sizes in decimal units as `locale` writes them.
QString CardUsageText(const CardUsage& usage, const QLocale& locale);

}  // namespace orvane
