/*
 * Loads the window's stored geometry and settings, and writes them back. On reading, the size is
 * settled before the position, because centring and moving back onto the screen both depend on the
 * final width and height. Each axis goes through the same helpers on its own.
 */
#include "window_model/window_settings.h"

#include "platform/error.h"
#include "platform/leading_number.h"
#include "platform/numbers.h"
#include "settings/settings.h"

namespace orvane {

namespace {

// A number out of range becomes 0 here, so a damaged setting cannot stop the window from opening.
int NumberOf(const QString& text) {
    try {
        return RoundToInt32(LeadingNumber(text));
    } catch (const RangeError&) {
        return 0;
    }
}

int Centred(int size, double screenLength) {
    // Halves go to the even neighbour: a height of 640 on a screen of 1081 gives 220.5, so 220.
    return static_cast<int>(RoundHalfEven((screenLength - size) / 2));
}

// A position off the screen (negative, or past its far edge) is centred with the window's size.
int OnScreen(int position, int size, double screenLength) {
    if (screenLength < position || position < 0) {
        return Centred(size, screenLength);
    }
    return position;
}

// A size past the screen (saved at another scale, or on a larger screen) shrinks to it, never
// below the floor.
int FittedSize(int size, int floor, double screenLength) {
    return screenLength >= floor ? std::min(size, static_cast<int>(screenLength)) : size;
}

// A window that starts on the screen but reaches past its far edge moves back onto it.
int FittedPosition(int position, int size, double screenLength) {
    if (position >= 0 && position < screenLength && position + size > screenLength) {
        // A window of 800 at 1500 on a screen of 1920 would end at 2300, so it moves to 1120. The
        // 0 keeps the near edge visible when the window is larger than the screen.
        return std::max(0, static_cast<int>(screenLength) - size);
    }
    return position;
}

}  // namespace

WindowSettings ReadWindowSettings(Settings& settings, QSizeF screen) {
    WindowSettings values;
    values.folderSyncHelp = NumberOf(settings.GetItem(QStringLiteral("FSHelp")));
    const QString storedWidth = settings.GetItem(QStringLiteral("wsx"));
    const QString storedHeight = settings.GetItem(QStringLiteral("wsy"));
    const QString storedLeft = settings.GetItem(QStringLiteral("wpx"));
    const QString storedTop = settings.GetItem(QStringLiteral("wpy"));
    // Read before the first-start return below, so that the names are filled in on both paths.
    values.names = DefaultNames::Read(settings);
    // One stored size is enough to leave the first-start path: a width of 800 without a height
    // gives 800 x 400 where the screen has room.
    if (storedWidth.isEmpty() && storedHeight.isEmpty()) {
        const int width = FittedSize(kFirstWidth, kFloorWidth, screen.width());
        const int height = FittedSize(kFirstHeight, kFloorHeight, screen.height());
        // Centring a window larger than the screen gives a negative position, which is raised to
        // 0.
        values.geometry = QRect(std::max(0, Centred(width, screen.width())),
                                std::max(0, Centred(height, screen.height())), width, height);
        return values;
    }
    const int width =
        FittedSize(std::max(NumberOf(storedWidth), kFloorWidth), kFloorWidth, screen.width());
    const int height =
        FittedSize(std::max(NumberOf(storedHeight), kFloorHeight), kFloorHeight, screen.height());
    // OnScreen runs first, so FittedPosition gets a centred position in place of a negative one:
    // -50 with a width of 960 on 1920 becomes 480, which then fits.
    const int left = FittedPosition(OnScreen(NumberOf(storedLeft), width, screen.width()), width,
                                    screen.width());
    const int top = FittedPosition(OnScreen(NumberOf(storedTop), height, screen.height()), height,
                                   screen.height());
    values.geometry = QRect(left, top, width, height);
    return values;
}

IoStatus SaveWindowSettings(Settings& settings, const WindowSettings& values) {
    settings.SetItem(QStringLiteral("FSHelp"), QString::number(values.folderSyncHelp));
    settings.SetItem(QStringLiteral("wsx"), QString::number(values.geometry.width()));
    settings.SetItem(QStringLiteral("wsy"), QString::number(values.geometry.height()));
    settings.SetItem(QStringLiteral("wpx"), QString::number(values.geometry.x()));
    settings.SetItem(QStringLiteral("wpy"), QString::number(values.geometry.y()));
    values.names.Write(settings);
    return settings.SaveStore();
}

}  // namespace orvane
